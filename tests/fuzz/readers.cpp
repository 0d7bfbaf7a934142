#include "tests/fuzz/readers.h"

#include "controls/animated_picture/gif_reader.h"
#include "games/in_town/town_rules.h"
#include "games/meet_the_family/family_rules.h"
#include "games/pongo/pongo_rules.h"
#include "games/stop_thief/thief_rules.h"
#include "games/three_in_a_row/three_row_rules.h"
#include "games/through_the_window/window_rules.h"
#include "games/at_the_shops/shop_rules.h"
#include "games/at_school/school_rules.h"
#include "games/uk_tour/tour_rules.h"
#include "games/men_at_work/work_rules.h"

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

// A colour answer given, as typed and as pasted, to every question of a robbery.
void ThiefColour(std::string_view bytes) {
  const std::string text(bytes);
  std::string typed;
  for (unsigned char c : text)
    if (const char32_t kept = thief::FilterKey(c)) typed += static_cast<char>(kept);
  thief::ThiefGame game;
  game.NewRobbery([] { return 0.5; });
  game.StartDescription();
  for (int i = 0; i <= thief::GarmentCount; ++i) {
    game.Advance();
    game.Give(text);
    game.Give(typed);
    thief::AnsweredLine(thief::AnswerStart(game.CurrentGarment()), text);
  }
}

// A request at every shop's counter at both accuracy levels, over a list of five that the
// request may buy from, then asked again once bought.
void ShopRequest(std::string_view bytes) {
  const std::string text(bytes);
  shops::NormaliseRequest(text);
  for (int level : {1, 2}) {
    shops::ListDraw draws;
    shops::ShopGame game;
    unsigned seed = 12345;
    game.Begin(shops::Mode::Harder, 5, level, draws, [&seed] {
      seed = seed * 1103515245u + 12345u;
      return (seed >> 8) % 1000 / 1000.0;
    });
    for (int round = 0; round < 2; ++round)
      for (int shop = 1; shop <= shops::ShopCount; ++shop) game.AnswerRequest(text, shop);
    game.EndCaption();
  }
}

// An answer typed key by key through the box's filter and pasted as it is, in both games, for
// every statement, and a whole game of such answers.
void SchoolAnswer(std::string_view bytes) {
  const std::string pasted(bytes);
  for (auto mode : {school::Mode::Easy, school::Mode::Harder}) {
    std::string typed;
    for (unsigned char c : bytes)
      if (const auto kept = school::FilterKey(mode, c, typed.empty()); kept && typed.size() < 9)
        typed += static_cast<char>(*kept);
    for (int index = 0; index < school::QuestionCount; index += 7) {
      school::CheckAnswer(mode, index, typed);
      school::CheckAnswer(mode, index, pasted);
    }
    school::SchoolGame game;
    game.NewGame(mode);
    for (int i = 0; i < 40 && !game.over(); ++i) {
      game.NextQuestion([] { return 0.5; });
      if (game.Answer(i % 2 ? typed : pasted).thirdMistake) game.AfterThirdMistake();
      if (i % 3 == 0) {
        while (!game.WalkStep()) {
        }
        while (!game.EatStep().over) {
        }
      }
    }
  }
  school::NameAccepted(pasted);
  school::BestScoreText(pasted, 34);
}

// A sum answered with the text in both games, then (after a right answer and a throw of
// four) Glasgow named with it; each character also goes through the answer box's filter.
void TourAnswer(std::string_view bytes) {
  const std::string text(bytes);
  for (char c : text)
    for (int limit : {tour::DigitsLimit, tour::WordLimit, tour::TownLimit})
      tour::FilterKey(static_cast<unsigned char>(c), tour::Mode::Harder, limit, true);
  for (auto mode : {tour::Mode::Easy, tour::Mode::Harder}) {
    tour::TourRace race;
    race.NewRace({mode, tour::AllSums, "Anna", "Ben"}, [] { return 0.1; });  // 3 + 3
    race.Answer(text);
    tour::TourRace town;
    town.NewRace({mode, 1, "Anna", "Ben"}, [] { return 0.1; });
    town.Answer(mode == tour::Mode::Easy ? "6" : "six");
    town.Throw([] { return 0.6; });
    while (town.Tick().kind == tour::MoveTick::Kind::Step) {
    }
    town.NameTypedTown(text);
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
      {"thief_colours", &ThiefColour},
      {"shop_requests", &ShopRequest},
      {"school_answers", &SchoolAnswer},
      {"tour_answers_and_towns", &TourAnswer},
      {"work_answers", &WorkAnswer},
      {"gif_files", &GifFile},
  };
  return readers;
}
