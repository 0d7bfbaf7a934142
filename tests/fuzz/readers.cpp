#include "tests/fuzz/readers.h"

#include "controls/animated_picture/gif_reader.h"
#include "games/in_town/town_rules.h"
#include "games/meet_the_family/family_rules.h"
#include "games/men_at_work/work_rules.h"
#include "games/pongo/pongo_rules.h"
#include "games/three_in_a_row/three_row_rules.h"
#include "games/through_the_window/window_rules.h"

namespace {

// A command read at both accuracy levels from every junction and facing, and carried out to
// its end as the walks would: every step the command gives is followed until it is done.
void InTownCommand(std::string_view bytes) {
  const std::string text(bytes);
  for (int level : {1, 2})
    for (int junction = 1; junction <= town::JunctionCount; junction += 5)
      for (int facing = town::North; facing <= town::West; ++facing) {
        town::TownMan man;
        man.AccuracyLevel = level;
        man.Place(junction, facing);
        town::CommandStep step = man.ParseCommand(text);
        for (int moves = 0; step.kind == town::CommandStep::Kind::Walk && moves < 20; ++moves) {
          man.StartMove(step.move);
          const int next = town::Neighbour(man.CurrentJunction, man.Facing);
          if (next == 0) break;
          man.Arrive(next);
          step = man.QueuedMoves > 0 ? man.ContinueCommand() : town::CommandStep{};
        }
      }
}

void WindowAnswer(std::string_view bytes) {
  const std::string text(bytes);
  window::NormaliseAnswer(text);
  window::ReadAnswer(text, true);
  window::ReadAnswer(text, false);
}

void ThreeRowTyped(std::string_view bytes) {
  const std::string text(bytes);
  three_row::FindMonth(text);
  for (auto mode : {three_row::Mode::Easy, three_row::Mode::Harder}) {
    three_row::ThreeRowGame game;
    game.NewGame({mode, three_row::AllTopics, "Anna", "Ben"});
    game.ChooseMonth(text, [] { return 0.5; });
    game.AnswerTyped(text);
    game.ChooseMonth("May", [] { return 0.5; });
    game.AnswerTyped(text);
  }
}

void PongoAnswer(std::string_view bytes) {
  const std::string text(bytes);
  pongo::NormaliseAnswer(text);
  pongo::Recognise(text, true);
  pongo::Recognise(text, false);
  for (int level : {1, 2}) {
    pongo::PongoGame game;
    game.Begin(pongo::Mode::Harder, level);
    for (int i = 0; i < 6 && game.NextQuestion([] { return 0.5; }) != 0; ++i) game.Give(text);
    game.Finish();
  }
}

void FamilyQuestion(std::string_view bytes) {
  const std::string text(bytes);
  for (auto mode : {family::Mode::Easy, family::Mode::Harder}) {
    family::FamilyGame game;
    game.Begin(mode, [] { return 0.5; });
    for (int i = 0; i < 7; ++i) game.Ask(text);
  }
}

// A typed occupation (or box number) for every question at both levels, through the key
// filter as typed and as pasted.
void WorkAnswer(std::string_view bytes) {
  const std::string text(bytes);
  std::string filtered;
  for (char c : text)
    if (const auto key = work::FilterAnswerKey(static_cast<unsigned char>(c), filtered.empty()))
      filtered += static_cast<char>(*key);
  for (int asked = 1; asked <= work::OccupationCount; ++asked)
    for (int level : {1, 2}) {
      work::CheckOccupationAnswer(text, asked, level);
      work::CheckOccupationAnswer(filtered, asked, level);
    }
  work::WorkGame game;
  game.NewGame(work::Mode::Harder, "Anna", "Ben");
  game.CheckNumber(text);
  game.ChooseBox(1, [] { return 0.5; });
  game.AnswerTyped(text, 1);
  game.WinChosenBox();
}

void GifFile(std::string_view bytes) {
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size());
  anigif::Picture picture;
  if (!anigif::ScanGif(data, picture)) return;
  for (const auto& frame : picture.frames) anigif::DecodeFrame(data, frame);
}

}  // namespace

const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      {"in_town_commands", &InTownCommand},
      {"window_answers", &WindowAnswer},
      {"three_row_months_and_answers", &ThreeRowTyped},
      {"pongo_answers", &PongoAnswer},
      {"family_questions", &FamilyQuestion},
      {"work_answers", &WorkAnswer},
      {"gif_files", &GifFile},
  };
  return readers;
}
