/*
 * Holds the fixed tables of the room and the rules of one round of Through the Window.
 * WindowGame::StartRound draws distinct objects onto allowed places through ChoosePlacements.
 * AskQuestions builds the question beginnings and the easy game's word box. CheckAnswers reads
 * each typed line with ReadAnswer and turns the verdicts into a CheckOutcome of sentences, report
 * lines and timed steps. The phase goes from Looking to Answering to Result, so these calls must
 * come in that order, and PointerMoved lets name labels show only while Looking. Most tables keep
 * an empty entry at index 0 so that enum values and place numbers index them directly.
 */
#include "games/through_the_window/window_rules.h"

#include <algorithm>

#include "shell/rules/typed_text.h"

namespace window {

namespace {

// clang-format off
const std::array<FurniturePiece, FurnitureCount + 1> Pieces = {{
  {"", "", {0, 0, 0, 0}},
  {"cupboard", "the cupboard", {960, 2280, 1200, 1410}},
  {"chair",    "the chair",    {3240, 1920, 1020, 1650}},
  {"box",      "the box",      {5280, 2520, 1050, 1065}},
  {"table",    "the table",    {7440, 2040, 2490, 1560}},
}};

const std::array<const char*, ThingCount> ThingLabels = {
  " the picture ", " the cupboard ", " the chair ", " the box ", " the table ",
  " the clock ", " the wall ", " the carpet "};

// Objects are numbered 0 to 5 by position; the third field picks " are" over "'s" in
// QuestionWords.
const std::array<RoomObject, ObjectCount> Objects = {{
  {"pencil", "The pencil", false},
  {"pens",   "The pens",   true},
  {"books",  "The books",  true},
  {"ball",   "The ball",   false},
  {"cat",    "The cat",    false},
  {"ruler",  "The ruler",  false},
}};

using P = Preposition;
using F = Furniture;
// Place numbers run from 1 to PlaceCount, and entry 0 is a placeholder so that 0 can mean no
// place. Only the between places name a second piece.
const std::array<Place, PlaceCount + 1> Places = {{
  {"", P::On, F::None, F::None, 0, 0},
  {"on the table",                       P::On,        F::Table,    F::None,  8280, 1350},
  {"on the chair",                       P::On,        F::Chair,    F::None,  3420, 1980},
  {"under the table",                    P::Under,     F::Table,    F::None,  8400, 2860},
  {"under the chair",                    P::Under,     F::Chair,    F::None,  3405, 2820},
  {"in the box",                         P::In,        F::Box,      F::None,  5460, 2760},
  {"in the cupboard",                    P::In,        F::Cupboard, F::None,  1365, 2790},
  {"in front of the box",                P::InFrontOf, F::Box,      F::None,  5520, 3480},
  {"in front of the cupboard",           P::InFrontOf, F::Cupboard, F::None,  1440, 3480},
  {"behind the box",                     P::Behind,    F::Box,      F::None,  6000, 2520},
  {"behind the cupboard",                P::Behind,    F::Cupboard, F::None,  1800, 2520},
  {"beside the cupboard",                P::Beside,    F::Cupboard, F::None,   180, 2790},
  {"beside the table",                   P::Beside,    F::Table,    F::None,  9840, 2790},
  {"between the cupboard and the chair", P::Between,   F::Cupboard, F::Chair, 2400, 2880},
  {"between the chair and the box",      P::Between,   F::Chair,    F::Box,   4410, 2880},
  {"between the box and the table",      P::Between,   F::Box,      F::Table, 6720, 2880},
}};

// Indexed by Preposition value, in the same order as the options dialog's flags.
const std::array<const char*, PrepositionCount + 1> PrepositionTexts = {
  "", "in front of", "under", "behind", "in", "on", "beside", "between"};

// The first field is a picture number, not an object number: 6 is the pencil's behind picture,
// PictureOf(0, true).
const std::array<ShownArticle, 6> Examples = {{
  {1, 5460, 2760, P::In},         // the pens in the box
  {2, 9840, 2790, P::Beside},     // the books beside the table
  {3, 3405, 2820, P::Under},      // the ball under the chair
  {4, 8280, 1350, P::On},         // the cat on the table
  {5, 1440, 3240, P::InFrontOf},  // the ruler in front of the cupboard
  {6,  480, 2520, P::Behind},     // the pencil behind the cupboard
}};

// The first six sentences describe the Examples entries in reverse order. The seventh has no
// example picture, and ExamplesInWords supplies its missing full stop.
const std::array<const char*, 7> ExampleTexts = {
  " The pencil's behind the cupboard ", " The ruler's in front of the cupboard ",
  " The ball's under the chair ", " The pens are in the box ", " The cat's on the table ",
  " The books are beside the table ", "The box is between the chair and the table"};

// The words an answer is read by, as written; they are looked for in normalised form.
struct Word {
  const char* text;
  int standsFor;  // a Preposition or a Furniture
};

// Order matters because matching is by substring. "in front of" must come before "in" and "on",
// which occur inside "infrontof", and "behind" before "in", or "behind the box" would read as
// "in".
const std::array<Word, 7> ExactPrepositions = {{
  {"in front of", 1}, {"under", 2}, {"behind", 3}, {"in", 4}, {"on", 5}, {"beside", 6},
  {"between", 7}}};
// Tried after the exact words, in the harder game at accuracy level 1 only.
const std::array<Word, 7> TolerantPrepositions = {{
  {"front", 1}, {"und", 2}, {"beh", 3}, {"in", 4}, {"on", 5}, {"bes", 6}, {"betw", 7}}};

// The exact words include "the", while the tolerant ones below do not and add common misspellings
// for the same pieces.
const std::array<Word, 4> ExactFurniture = {{
  {"the cupboard", 1}, {"the chair", 2}, {"the box", 3}, {"the table", 4}}};
const std::array<Word, 10> TolerantFurniture = {{
  {"cupboard", 1}, {"cuboard", 1}, {"cubb", 1}, {"cubar", 1}, {"cuber", 1},
  {"chare", 2}, {"chair", 2}, {"box", 3}, {"tabel", 4}, {"table", 4}}};
// clang-format on

bool Contains(const std::string& text, const std::string& word) {
  // A plain substring test, so a word matches inside a longer one.
  return text.find(word) != std::string::npos;
}

// The first word of the exact list, then of the tolerant one, that occurs anywhere in `t`.
template <std::size_t A, std::size_t B>
const Word* FirstWordIn(const std::string& t, const std::array<Word, A>& exact,
                        const std::array<Word, B>& loose, bool tolerant) {
  // Any exact word wins over a tolerant one, wherever each occurs in the text.
  for (const Word& w : exact)
    if (Contains(t, NormaliseAnswer(w.text))) return &w;
  if (tolerant)
    for (const Word& w : loose)
      if (Contains(t, NormaliseAnswer(w.text))) return &w;
  return nullptr;
}

// Finds a piece of furniture in `t` and cuts its word out.
Furniture TakeFurniture(std::string& t, bool tolerant) {
  const Word* w = FirstWordIn(t, ExactFurniture, TolerantFurniture, tolerant);
  if (w == nullptr) return Furniture::None;
  const std::string word = NormaliseAnswer(w->text);
  // The word was just found in t by FirstWordIn, so find cannot miss here, and only its first
  // occurrence is cut.
  t.erase(t.find(word), word.size());
  return static_cast<Furniture>(w->standsFor);
}

// A whole number 0..n-1 from a uniform draw in [0, 1); a draw of 1 or more is kept in range.
int Whole(int n, const std::function<double()>& draw) {
  // For example, n = 6 and a draw of 0.99 give 5, and a draw of 1.0 gives 6, which is clamped to
  // 5.
  const int k = static_cast<int>(n * draw());
  return std::clamp(k, 0, n - 1);
}

bool PrepositionAllowed(int place, const std::array<bool, 8>& prepositionOn) {
  // prepositionOn is indexed by Preposition value 1 to 7, and index 0 is never read.
  return prepositionOn[static_cast<std::size_t>(PlaceAt(place).preposition)];
}

// Among five objects at most two stand between two pieces of furniture.
int BetweenLimit(int objects) { return objects == 5 ? 2 : objects; }

int PlacesAvailable(const WindowOptions& options) {
  int single = 0, between = 0;
  for (int p = 1; p <= PlaceCount; ++p)
    if (PrepositionAllowed(p, options.prepositionOn)) ++(IsBetween(p) ? between : single);
  // For example, with only on, under and between allowed and five items, the 4 single places plus
  // min(3, 2) between places give 6, enough for 5.
  return single + std::min(between, BetweenLimit(options.itemsToRemember));
}

std::string TrimBlanks(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // Only spaces are trimmed, and an all-blank string gives "".
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

// --- Tables -----------------------------------------------------------------------------

const FurniturePiece& PieceOf(Furniture f) { return Pieces[static_cast<std::size_t>(f)]; }

const char* ThingLabel(Thing thing) { return ThingLabels[static_cast<std::size_t>(thing)]; }

const RoomObject& ObjectAt(int object) { return Objects[static_cast<std::size_t>(object)]; }

// For example, PictureOf(2, true) is 8, and ObjectOfPicture(8) gives 2 back.
int PictureOf(int object, bool behind) { return behind ? object + ObjectCount : object; }
int ObjectOfPicture(int picture) { return picture % ObjectCount; }

std::string PictureName(int picture) {
  // Picture 8 is named "books_behind", and picture 2 "books".
  return std::string(ObjectAt(ObjectOfPicture(picture)).name) +
         (picture >= ObjectCount ? "_behind" : "");
}

const Place& PlaceAt(int place) { return Places[static_cast<std::size_t>(place)]; }
bool IsBetween(int place) { return PlaceAt(place).preposition == Preposition::Between; }
bool IsBehind(int place) { return PlaceAt(place).preposition == Preposition::Behind; }

int PlaceFor(Preposition p, Furniture first, Furniture second) {
  for (int n = 1; n <= PlaceCount; ++n) {
    const Place& place = PlaceAt(n);
    if (place.preposition != p) continue;
    if (place.first == first && place.second == second) return n;
    // Between two pieces the order they are found in does not matter. The exact words are
    // found in table order anyway, but with the tolerant words "between the box and chair"
    // finds the box (an exact word) before the chair and must still be place 14.
    if (p == Preposition::Between && place.first == second && place.second == first) return n;
  }
  // 0 when no place has this combination, as in "on the box". ReadAnswer still reports such an
  // answer as understood, and since 0 is never a drawn place the line is judged wrong.
  return 0;
}

const char* PrepositionWords(Preposition p) {
  return PrepositionTexts[static_cast<std::size_t>(p)];
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string ObjectSound(int object) { return "e800" + std::to_string(object) + ".wav"; }
// For example, place 7 gives "e8107.wav" and object 3 gives "e8003.wav".
std::string PlaceSound(int place) { return "e81" + TwoDigits(place) + ".wav"; }

std::string QuestionWords(int object) {
  const RoomObject& o = ObjectAt(object);
  // "The pens are" for a plural object and "The ball's" otherwise.
  return std::string(o.subjectWords) + (o.plural ? " are" : "'s");
}

std::string ObjectLabelText(int object) {
  std::string words = ObjectAt(object).subjectWords;
  // Turns the capital of "The" into lower case, so "The cat" becomes " the cat "; every subject in
  // the table starts with "The".
  words[0] = 't';
  return " " + words + " ";
}

const std::array<ShownArticle, 6>& ExampleArticles() { return Examples; }
const std::array<const char*, 7>& ExampleSentences() { return ExampleTexts; }

// --- The blind --------------------------------------------------------------------------

bool Curtain::Rise() {
  // Rising lowers the height value; the result is true once it has come down to CurtainUp or
  // below.
  height -= CurtainRiseStep;
  return height <= CurtainUp;
}

Curtain::FallStep Curtain::Fall() {
  // The first field is taken before the step and tells whether this fall began from fully raised.
  FallStep step{height == CurtainUp, false};
  height += CurtainFallStep;
  step.down = height >= CurtainDown;
  return step;
}

// --- Answers ----------------------------------------------------------------------------

std::string NormaliseAnswer(const std::string& typed) { return kit::DropBlanksAndLower(typed); }

AnswerReading ReadAnswer(const std::string& typed, bool tolerant) {
  std::string t = NormaliseAnswer(typed);
  // Any "front" is read as "in front of". The blank in the prefix stays, so the preposition's
  // removal below leaves its last letter: harmless, as no furniture word begins with "f".
  if (tolerant && Contains(t, "front")) t = " infrontof" + t;

  const Word* prep = FirstWordIn(t, ExactPrepositions, TolerantPrepositions, tolerant);
  // Without a preposition the default reading is not understood.
  if (prep == nullptr) return {};
  // The preposition is expected at the start of the answer.
  t.erase(0, std::min(t.size(), NormaliseAnswer(prep->text).size()));
  const auto preposition = static_cast<Preposition>(prep->standsFor);

  const Furniture first = TakeFurniture(t, tolerant);
  if (first == Furniture::None) return {};
  Furniture second = Furniture::None;
  // A second piece is looked for only after "between"; with other prepositions further furniture
  // words are ignored.
  if (preposition == Preposition::Between) {
    second = TakeFurniture(t, tolerant);
    if (second == Furniture::None) return {};
  }
  // Understood even when PlaceFor finds no matching place and returns 0.
  return {true, PlaceFor(preposition, first, second)};
}

// --- The word box -----------------------------------------------------------------------

std::array<WordLabel, WordLabelCount> WordBoxLayout(const std::array<bool, 8>& prepositionOn) {
  // Value-initialised, so an unticked preposition keeps its text but stays invisible at position
  // 0, 0.
  std::array<WordLabel, WordLabelCount> labels{};
  int shown = 0;
  for (int p = 1; p <= PrepositionCount; ++p) {
    WordLabel& label = labels[static_cast<std::size_t>(p - 1)];
    label.text = std::string(PrepositionTexts[static_cast<std::size_t>(p)]) + " ";
    if (!prepositionOn[static_cast<std::size_t>(p)]) continue;
    label.visible = true;
    // The first four ticked prepositions fill the left column and the rest the second. With six
    // ticked, the fifth sits at 1680, 60 and the sixth at 1680, 420.
    label.left = shown < 4 ? 120 : 1680;
    label.top = 60 + 360 * (shown % 4);
    ++shown;
  }
  for (int f = 1; f <= FurnitureCount; ++f) {
    // Furniture takes slots 7 to 10 and is always shown, in a third column.
    WordLabel& label = labels[static_cast<std::size_t>(6 + f)];
    label = {PieceOf(static_cast<Furniture>(f)).answerWord, true, 3000, 60 + 360 * (f - 1)};
  }
  WordLabel& andLabel = labels[11];
  andLabel.text = " and ";
  andLabel.visible = prepositionOn[static_cast<std::size_t>(Preposition::Between)];
  // With fewer than four prepositions shown, "and" goes low in the first column. With exactly four
  // it heads the second column, and with seven it lands at 1620, 1140 under "between ".
  if (shown < 4) {
    andLabel.left = 60;
    andLabel.top = 1140;
  } else if (shown == 4) {
    andLabel.left = 1620;
    andLabel.top = 600;
  } else {
    andLabel.left = 1620;  // below "between ", the last in the second column
    andLabel.top = 60 + 360 * (shown - 4);
  }
  return labels;
}

// --- The draw ---------------------------------------------------------------------------

std::optional<std::vector<Placement>> ChoosePlacements(const WindowOptions& options,
                                                       const std::function<double()>& draw) {
  const int n = options.itemsToRemember;
  // Too few allowed places is refused up front, so the place loop below can normally find a place
  // for every line.
  if (n < 1 || n > MaxLines || PlacesAvailable(options) < n) return std::nullopt;

  // A generator that keeps giving what cannot be used (a stuck one) must not hang the
  // game: after this many draws the first choice that fits is taken.
  constexpr int MaxDraws = 1000;
  std::vector<Placement> lines(static_cast<std::size_t>(n));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto used = [&](int object) {
      // Only the lines already filled are compared.
      return std::any_of(lines.begin(), lines.begin() + static_cast<long>(i),
                         [&](const Placement& l) { return l.object == object; });
    };
    int object = Whole(ObjectCount, draw);
    for (int tries = 0; used(object); ++tries)
      object = tries < MaxDraws ? Whole(ObjectCount, draw) : (object + 1) % ObjectCount;
    lines[i].object = object;
  }

  int betweenCount = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto fits = [&](int place) {
      const bool taken = std::any_of(lines.begin(), lines.begin() + static_cast<long>(i),
                                     [&](const Placement& l) { return l.place == place; });
      const bool tooManyBetween = IsBetween(place) && betweenCount >= BetweenLimit(n);
      return !taken && PrepositionAllowed(place, options.prepositionOn) && !tooManyBetween;
    };
    // Places are drawn from 1 to PlaceCount, never the placeholder 0.
    int place = Whole(PlaceCount, draw) + 1;
    for (int tries = 0; !fits(place); ++tries) {
      // After MaxDraws random draws, PlaceCount sequential steps visit every place once, so going
      // past both means nothing fits.
      if (tries > MaxDraws + PlaceCount) return std::nullopt;  // no place fits at all
      // The sequential step wraps from place PlaceCount back to 1.
      place = tries < MaxDraws ? Whole(PlaceCount, draw) + 1 : place % PlaceCount + 1;
    }
    lines[i].place = place;
    // Behind places use the object's second picture, numbered ObjectCount higher.
    lines[i].picture = PictureOf(lines[i].object, IsBehind(place));
    if (IsBetween(place)) ++betweenCount;
  }
  return lines;
}

// --- The sentences ----------------------------------------------------------------------

std::string WholeSentence(const std::string& beginning, const std::string& answer) {
  const std::string a = TrimBlanks(answer);
  // For example, "The ball's" with "  under the chair " gives "The ball's under the chair.", and
  // an answer already ending in "." gets no second stop.
  return beginning + " " + a + (!a.empty() && a.back() == '.' ? "" : ".");
}

std::string ReportLine(int object, int place) {
  // A between place starts a new indented line, which is why Result adds BetweenExtraHeight for
  // each wrong between line.
  return QuestionWords(object) + (IsBetween(place) ? "\n       " : " ") + PlaceAt(place).text +
         ".";
}

// --- The game ---------------------------------------------------------------------------

RoundStart WindowGame::StartRound(Mode mode, const WindowOptions& options,
                                  const std::function<double()>& draw) {
  RoundStart start;
  auto lines = ChoosePlacements(options, draw);
  // A failed draw leaves mode, options, placements and phase as they were, and started stays
  // false.
  if (!lines) return start;
  m_mode = mode;
  m_options = options;
  m_placements = *lines;
  m_answerRight.assign(m_placements.size(), false);
  m_phase = Phase::Looking;
  start.started = true;
  start.placements = m_placements;
  return start;
}

void WindowGame::ShowWords() {
  m_mode = Mode::SeeTheWords;
  m_phase = Phase::SeeingWords;
}

void WindowGame::Stop() { m_phase = Phase::Idle; }

bool WindowGame::Tolerant() const {
  // Tolerant words are used only in the harder game at accuracy level 1.
  return m_mode == Mode::Harder && m_options.accuracyLevel == 1;
}

bool WindowGame::AnswerRight(int line) const {
  return line >= 0 && line < static_cast<int>(m_answerRight.size()) &&
         m_answerRight[static_cast<std::size_t>(line)];
}

Questions WindowGame::AskQuestions() {
  m_phase = Phase::Answering;
  Questions q;
  for (const Placement& l : m_placements) q.beginnings.push_back(QuestionWords(l.object));
  q.questionBoxHeight =
      static_cast<int>(m_placements.size()) * QuestionLineHeight + QuestionBoxMargin;
  // Only the easy game shows the word box.
  q.showWordBox = m_mode == Mode::Easy;
  if (q.showWordBox) q.wordBox = WordBoxLayout(m_options.prepositionOn);
  return q;
}

bool WindowGame::OkEnabled(const std::vector<std::string>& answers) const {
  if (answers.size() < m_placements.size()) return false;
  return std::all_of(answers.begin(), answers.begin() + static_cast<long>(m_placements.size()),
                     [](const std::string& a) { return !a.empty(); });
}

EnterOutcome WindowGame::PressEnter(int line, const std::vector<std::string>& answers) const {
  const int n = static_cast<int>(m_placements.size());
  if (line < 0 || line >= n || line >= static_cast<int>(answers.size()))
    return EnterOutcome::Ignored;
  if (answers[static_cast<std::size_t>(line)].empty()) return EnterOutcome::Ignored;
  // Enter on a filled box moves to the next one, and on the last box it checks.
  return line < n - 1 ? EnterOutcome::NextBox : EnterOutcome::Check;
}

CheckOutcome WindowGame::CheckAnswers(const std::vector<std::string>& answers) {
  // Every check judges every line by what it says now: a line put right earlier and changed
  // while another was corrected must not keep its old verdict.
  m_answerRight.assign(m_placements.size(), false);
  for (std::size_t i = 0; i < m_placements.size(); ++i) {
    // A missing answer reads as empty, which holds no preposition and stops the check. So Result
    // only runs when every line has an answer.
    const std::string typed = i < answers.size() ? answers[i] : std::string();
    const AnswerReading reading = ReadAnswer(typed, Tolerant());
    // The check stops at the first line that cannot be read. Later lines keep false, and the phase
    // stays Answering so the learner can correct it.
    if (!reading.understood) {
      CheckOutcome out;
      out.kind = CheckOutcome::Kind::NotUnderstood;
      out.line = static_cast<int>(i);
      out.message = NotUnderstoodText;
      out.sound = NotUnderstoodSound;
      return out;
    }
    m_answerRight[i] = reading.place == m_placements[i].place;
  }
  m_phase = Phase::Result;
  return Result(answers);
}

CheckOutcome WindowGame::Result(const std::vector<std::string>& answers) const {
  CheckOutcome out;
  std::vector<std::size_t> wrong;
  int wrongBetween = 0;
  for (std::size_t i = 0; i < m_placements.size(); ++i) {
    const Placement& l = m_placements[i];
    out.sentences.push_back(WholeSentence(QuestionWords(l.object), answers[i]));
    if (m_answerRight[i]) {
      ++out.rightCount;
      continue;
    }
    wrong.push_back(i);
    if (IsBetween(l.place)) ++wrongBetween;
  }
  if (wrong.empty()) {
    out.kind = CheckOutcome::Kind::AllRight;
    out.bubble = AllRightText;
    out.steps = AllRightSteps();
    return out;
  }
  out.kind = CheckOutcome::Kind::SomeWrong;
  // Each wrong line takes one line height, and each wrong between line one extra height for its
  // second line.
  out.reportBoxHeight = static_cast<int>(wrong.size()) * QuestionLineHeight +
                        wrongBetween * BetweenExtraHeight + QuestionBoxMargin;
  for (std::size_t k = 0; k < wrong.size(); ++k) {
    const Placement& l = m_placements[wrong[k]];
    out.reportLines.push_back(ReportLine(l.object, l.place));
    // Each wrong line is written, then its object and its place are spoken. The last field is the
    // line's index in reportLines.
    out.steps.push_back(
        {ResultStep::Kind::WriteReportLine, ReportLineDelay, "", static_cast<int>(k)});
    out.steps.push_back({ResultStep::Kind::PlaySound, ObjectSoundDelay, ObjectSound(l.object), 0});
    out.steps.push_back({ResultStep::Kind::PlaySound, PlaceSoundDelay, PlaceSound(l.place), 0});
  }
  // After every wrong line, the offer to play again comes last.
  out.steps.push_back({ResultStep::Kind::ShowAgain, AgainDelay, "", 0});
  return out;
}

std::vector<ResultStep> WindowGame::AllRightSteps() const {
  return {{ResultStep::Kind::PlaySound, AllRightSoundDelay, AllRightSound, 0},
          {ResultStep::Kind::ShowAgain, AgainDelay, "", 0}};
}

PointerOutcome WindowGame::PointerMoved(PointerOver over, std::optional<Thing> thing,
                                        std::optional<Thing> shownThing) const {
  // Names show only while the learner is looking at the room.
  const bool labelsAllowed = m_phase == Phase::Looking;
  PointerOutcome out;
  switch (over) {
    case PointerOver::Thing:
      out.hideObjectLabel = true;
      // No new label is asked for when this thing's label is already showing.
      if (labelsAllowed && thing && shownThing != thing) {
        out.hideThingLabels = true;
        out.showThingLabel = thing;
      }
      break;
    case PointerOver::Object:
      out.hideThingLabels = true;
      out.showObjectLabel = labelsAllowed;
      break;
    case PointerOver::CurtainOrBackground:
      // Leaving for the curtain or background also cancels any label still waiting to show.
      out.hideObjectLabel = out.hideThingLabels = out.stopLabelTimers = true;
      break;
    case PointerOver::Edge:
      // The edge hides thing names but leaves an object's name showing.
      out.hideThingLabels = true;
      break;
  }
  return out;
}

// --- The room in words ------------------------------------------------------------------

namespace {

// Appends `text` to `words` as one sentence: runs of blanks and line feeds become one space,
// with one space between sentences.
void AppendSentence(std::string& words, const std::string& text, bool fullStop) {
  // blank means a space is owed before the next visible character; it is never owed at the very
  // start.
  bool blank = !words.empty();
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      blank = !words.empty();
      continue;
    }
    if (blank) words += ' ';
    blank = false;
    words += c;
  }
  // A full stop is added only when asked for and when the text does not already end with one.
  if (fullStop && !words.empty() && words.back() != '.') words += '.';
}

}  // namespace

std::string RoomInWords(const std::vector<Placement>& placements) {
  std::string words;
  // No full stop is asked for, as ReportLine already ends each line with one, and its "\n       "
  // collapses to a single space.
  for (const Placement& line : placements) AppendSentence(words, ReportLine(line.object, line.place), false);
  return words;
}

std::string ExamplesInWords() {
  std::string words;
  // For example, " The pencil's behind the cupboard " becomes "The pencil's behind the cupboard.".
  for (const char* sentence : ExampleTexts) AppendSentence(words, sentence, true);
  return words;
}

}  // namespace window
