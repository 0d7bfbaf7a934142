/*
 * The game's rules, kept apart from the screen: the body-part words and how a typed answer is
 * matched to one, the figure's regions as rows of spans in twips, the feature triangles, the "See
 * the words" hover areas, the time bar, the saucer's flight, the sky's stars and the scoring of a
 * game. A game runs as Begin, then NextQuestion and Give for each question, and ends with Finish,
 * or with TimeUp if the bar fills first; both build their Ending through Score. The parts drawn as
 * aching are marked in m_partUsed and stay marked across games until MustClearMarks finds too many
 * marked, so later games avoid repeating parts.
 */
#include "games/pongo/pongo_rules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "shell/rules/typed_text.h"

namespace pongo {

namespace {

// clang-format off
const std::array<BodyWord, WordCount + 1> Words = {{
  {"",         0,              0,        false},
  {"mouth",    MouthRegion,    Mouth,    false},
  {"stomach",  StomachRegion,  Stomach,  false},
  {"arm",      RightArm,       Arm,      false},
  {"neck",     NeckRegion,     Neck,     false},
  {"head",     HeadRegion,     Head,     false},
  {"ear",      LeftEar,        Ear,      false},
  {"leg",      LeftLeg,        Leg,      false},
  {"shoulder", ShoulderRegion, Shoulder, false},
  {"nose",     NoseRegion,     Nose,     false},
  {"chest",    ChestRegion,    Chest,    false},
  {"hand",     LeftHand,       Hand,     false},
  {"feet",     BothFeet,       Feet,     true},
  {"hands",    BothHands,      Hands,    true},
  {"eyes",     BothEyes,       Eyes,     true},
  {"teeth",    MouthRegion,    Mouth,    true},
  {"tummy",    StomachRegion,  Stomach,  false},
  {"face",     HeadRegion,     Head,     false},
  {"foot",     RightFoot,      0,        false},
  {"eye",      LeftEye,        0,        false},
  {"throat",   NeckRegion,     Neck,     false},
}};

// The words in the on-screen list, in display order; the index here is a list position, not a word
// number.
const std::array<const char*, PartCount> ListWords = {
  "mouth", "stomach", "arm", "neck", "ear",
  "head", "leg", "eyes", "hands", "shoulder",
  "nose", "chest", "hand", "feet"};

struct Misspelling {
  const char* typed;
  const char* meant;
};
// A whole normalised answer must equal `typed` exactly to be mended; parts of words are never
// corrected.
const std::array<Misspelling, 10> Misspellings = {{
  {"stumach", "stomach"}, {"stumack", "stomach"}, {"stomack", "stomach"},
  {"feat", "feet"}, {"fase", "face"}, {"eer", "ear"}, {"hed", "head"},
  {"noze", "nose"}, {"teath", "teeth"}, {"sholder", "shoulder"},
}};

// Each area gives its left, top, width and height in twips, then the word HoverText puts after
// "his ". The indices matter: IsHeadArea names 4, 20, 21 and 22, the four "head" rows.
const std::array<HoverArea, HoverAreaCount> Areas = {{
  {1080, 1080,  255,  150, "nose"},
  { 840, 3000,  735,  735, "stomach"},
  {1980, 2280,  375, 1335, "arm"},
  {1080, 1740,  255,  315, "neck"},
  { 360,  480, 1695,  375, "head"},
  {1080, 1350,  255,  215, "mouth"},
  { 660, 3720,  375, 1695, "leg"},
  { 840, 2040,  735,  735, "chest"},
  { 360, 2040,  495,  495, "shoulder"},
  { 165,  285,  255,  375, "ear"},
  { 885,  720,  255,  255, "eye"},
  { 120, 5160,  495,  255, "foot (2 feet)"},
  {1800, 5160,  495,  255, "foot (2 feet)"},
  {   0, 3600,  495,  375, "hand"},
  {1920, 3600,  495,  375, "hand"},
  {1320,  720,  255,  255, "eye"},
  {1995,  285,  255,  375, "ear"},
  {  60, 2280,  375, 1335, "arm"},
  {1380, 3720,  375, 1695, "leg"},
  {1560, 2040,  495,  495, "shoulder"},
  { 630,  840, 1095,  375, "head"},
  { 840, 1170,  735,  375, "head"},
  {1080, 1440,  255,  375, "head"},
}};
// clang-format on

// A region filled row by row: rows `first` to `last` (15 twips apart), offset v = k x step
// on row k (the first row is k = 1), and the row's edges from v.
struct Rows {
  // Rows' y values in twips, both ends included.
  int first, last;
  // How much the offset v grows from one row to the next.
  double step;
};

template <class Edges>
void AddRows(std::vector<Span>& spans, Rows rows, Edges edges) {
  // k starts at 1, so even the first row is already inset. HeadRegion {500, 1715, 10} with
  // Edge(375, 1, 2040, -1) gives a first row at y 500 from 385 to 2030 and a second at y 515 from
  // 395 to 2020.
  int k = 1;
  for (int y = rows.first; y <= rows.last; y += RowStep, ++k) edges(spans, y, k * rows.step);
}

// The ears: triangles pointing outwards, widening for sixteen rows and narrowing for fifteen.
template <class Edges>
void AddEar(std::vector<Span>& spans, Edges edges) {
  // Sixteen widening rows from y 255 with v from 0 to 225, then fifteen narrowing rows from y 495
  // with v from 210 to 0. At 15 twips a row the second run picks up right after the first run's
  // last row at 480.
  for (int i = 0; i <= 15; ++i) edges(spans, 255 + i * RowStep, i * 15.0);
  for (int i = 0; i <= 14; ++i) edges(spans, 495 + i * RowStep, 210.0 - i * 15.0);
}

// One edge pair: left = l0 + lSign v, right = r0 + rSign v.
auto Edge(double l0, int lSign, double r0, int rSign) {
  // A sign of 0 holds that edge still: LeftEar's right edge stays at 360 while its left edge moves
  // out by v. The edges are not sorted, so a reader of a span takes the smaller one as its start.
  return [=](std::vector<Span>& spans, int y, double v) {
    spans.push_back({y, l0 + lSign * v, r0 + rSign * v});
  };
}
template <class A, class B>
auto Both(A a, B b) {
  // Two spans on the same row with the same v, for the regions drawn as a pair.
  return [=](std::vector<Span>& spans, int y, double v) {
    a(spans, y, v);
    b(spans, y, v);
  };
}

}  // namespace

const BodyWord& WordOf(int number) {
  // Throws for 0, so callers check for an unrecognised answer before looking a word up.
  if (number < 1 || number > WordCount) throw std::out_of_range("no such body-part word");
  return Words[static_cast<std::size_t>(number)];
}

std::string WordSound(int number) {
  // Two digits with a leading zero: word 7 gives "107", then "07", then "e0007.wav".
  const std::string digits = std::to_string(100 + number).substr(1);
  return "e00" + digits + ".wav";
}

const std::array<const char*, PartCount>& WordList() { return ListWords; }

char32_t FilterKey(char32_t code) {
  // Code points up to 64 (controls, space, digits, most punctuation) and 91 to 96 return 0, which
  // the answer box takes as a dropped key. A to Z become lower case by adding 32, and everything
  // from 97 up passes through unchanged.
  if (code <= 64 || (code >= 91 && code <= 96)) return 0;
  if (code <= 90) return code + 32;
  return code;
}

std::string NormaliseAnswer(const std::string& typed) { return kit::DropBlanksAndLower(typed); }

std::string CorrectSpelling(const std::string& normalised) {
  for (const Misspelling& m : Misspellings)
    if (normalised == m.typed) return m.meant;
  return normalised;
}

// Matching follows word-number order and the first match wins; an empty or unknown answer gives 0.
// Misspellings are mended only when `tolerant` is set.
int Recognise(const std::string& typed, bool tolerant) {
  std::string text = NormaliseAnswer(typed);
  if (tolerant) text = CorrectSpelling(text);
  for (int n = 1; n <= WordCount; ++n) {
    const std::string word = WordOf(n).word;
    if (text == word) return n;
    // Only these three words also match with a trailing "s", so "legs", "arms" and "ears" are
    // recognised.
    const bool takesS = n == Leg || n == Arm || n == Ear;
    if (takesS && text == word + "s") return n;
  }
  return 0;
}

// Several words share a part, so "tummy" is right wherever "stomach" is, and "teeth" is right for
// the mouth.
bool IsRight(int named, int aching) { return named >= 1 && WordOf(named).rightFor == aching; }

// "feet" gives " hurt." and "leg" gives " hurts.".
std::string VerbEnding(int number) { return WordOf(number).plural ? " hurt." : " hurts."; }

std::string DoctorReply(int named) {
  return std::string("Oh, I see!\nPongo's ") + WordOf(named).word + VerbEnding(named);
}

std::string ReportLine(int aching) {
  return std::string("Pongo's ") + WordOf(aching).word + VerbEnding(aching);
}

std::string TimeLeftText(int barWidth) {
  // Integer comparisons in place of fractions: four fifths of CounterWidth or more counts as
  // running out, and half or more as half gone.
  if (barWidth * 5 >= CounterWidth * 4) return "Time is running out!";
  if (barWidth * 2 >= CounterWidth) return "Half the time is gone.";
  return "Plenty of time left.";
}

std::string FigureDescription(int flashingPart) {
  // Left and right as seen on the screen, as the figure's regions are.
  static const std::array<const char*, PartCount + 1> Places = {
      "",
      "the lower middle of his face, below his nose",
      "the middle of his body, below his chest",
      "the long part from his shoulder down to his hand, on the right",
      "the short part between his head and his shoulders",
      "the round top of him, above his neck",
      "the side of his head, on the left",
      "the long part from his body down to his foot, on the left",
      "the top of his body, where both arms begin",
      "the middle of his face, between his eyes and his mouth",
      "the upper front of his body, below his neck",
      "the end of his arm, on the left",
      "the ends of both legs, on the ground",
      "the ends of both arms",
      "the two parts of his face that see",
  };
  std::string out = "Pongo stands on the left.";
  // Places is indexed by part number, and any other value (BodyView passes 0) leaves only the
  // first sentence.
  if (flashingPart >= 1 && flashingPart <= PartCount)
    out += std::string(" Flashing: ") + Places[static_cast<std::size_t>(flashingPart)] + ".";
  return out;
}

// --- The figure -------------------------------------------------------------------------

std::vector<Span> RegionSpans(int region) {
  std::vector<Span> s;
  // An unknown region gives no spans. Each span is one row at y, and a later fill is drawn over an
  // earlier one.
  switch (region) {
    case Trunk: AddRows(s, {2055, 3810, 8}, Edge(255, 1, 2160, -1)); break;
    case MouthRegion: AddRows(s, {1335, 1485, 10.2}, Edge(1090, 1, 1325, -1)); break;
    case StomachRegion: AddRows(s, {2865, 3810, 8}, Edge(685, 1, 1735, -1)); break;
    case RightArm: AddRows(s, {2055, 3585, 2.2}, Edge(2165, -1, 2165, 1)); break;
    case NeckRegion: AddRows(s, {1760, 2030, 10}, Edge(1200, -1, 1200, 1)); break;
    case HeadRegion: AddRows(s, {500, 1715, 10}, Edge(375, 1, 2040, -1)); break;
    case LeftEar: AddEar(s, Edge(360, -1, 360, 0)); break;
    case LeftLeg: AddRows(s, {3215, 5390, 1.6}, Edge(840, -1, 840, 1)); break;
    case ShoulderRegion: AddRows(s, {2055, 2850, 8}, Edge(255, 1, 1115, -1)); break;
    case NoseRegion: AddRows(s, {1095, 1220, 10.5}, Edge(1120, 1, 1315, -1)); break;
    case ChestRegion: AddRows(s, {2055, 2835, 10}, Edge(1210, -1, 1210, 1)); break;
    case LeftHand: AddRows(s, {3630, 3945, 10}, Edge(245, -1, 245, 1)); break;
    // The left foot grows rightwards from 135 and the right foot leftwards from 2280; RightFoot
    // alone is the second of these two.
    case BothFeet: AddRows(s, {5070, 5390, 20}, Both(Edge(135, 0, 135, 1), Edge(2280, -1, 2280, 0))); break;
    case BothHands: AddRows(s, {3630, 3945, 10}, Both(Edge(245, -1, 245, 1), Edge(2165, -1, 2165, 1))); break;
    // The second eye's right edge starts at 1440 rather than 1425, so each of its rows is 15 twips
    // wider than the first eye's.
    case BothEyes: AddRows(s, {750, 945, 6.6}, Both(Edge(1000, -1, 1000, 1), Edge(1425, -1, 1440, 1))); break;
    case RightEar: AddEar(s, Edge(2055, 0, 2055, 1)); break;
    case LeftArm: AddRows(s, {2055, 3585, 2.2}, Edge(245, -1, 245, 1)); break;
    case RightLeg: AddRows(s, {3215, 5390, 1.6}, Edge(1570, -1, 1570, 1)); break;
    case RightFoot: AddRows(s, {5070, 5390, 20}, Edge(2280, -1, 2280, 0)); break;
    case LeftEye: AddRows(s, {750, 945, 6.6}, Edge(1000, -1, 1000, 1)); break;
    default: break;
  }
  return s;
}

Triangle FeatureTriangle(Feature feature) {
  switch (feature) {
    // Corners in twips. The mouth and nose have their lone corner below their base, so they point
    // down; the eyes have theirs above (y 720), so they point up.
    case Feature::Mouth: return {{{1085, 1320}, {1325, 1320}, {1205, 1500}}};
    case Feature::Nose: return {{{1105, 1080}, {1315, 1080}, {1210, 1220}}};
    case Feature::LeftEye: return {{{880, 960}, {1090, 960}, {985, 720}}};
    case Feature::RightEye: return {{{1320, 960}, {1530, 960}, {1425, 720}}};
  }
  // Reached only for a value outside the four named features.
  return {};
}

std::vector<Feature> OutlinesAfter(int region) {
  // The triangles to draw again after a region is filled, so the fill never hides them. The head's
  // fill covers all four.
  switch (region) {
    case MouthRegion: return {Feature::Mouth};
    case NoseRegion: return {Feature::Nose};
    case BothEyes: return {Feature::LeftEye, Feature::RightEye};
    case LeftEye: return {Feature::LeftEye};
    case HeadRegion: return {Feature::Mouth, Feature::Nose, Feature::LeftEye, Feature::RightEye};
    default: return {};
  }
}

// --- "See the words" --------------------------------------------------------------------

const std::array<HoverArea, HoverAreaCount>& HoverAreas() { return Areas; }

std::string HoverText(int area) {
  // at() throws for an area outside the table.
  return std::string("his ") + Areas.at(static_cast<std::size_t>(area)).word;
}

bool IsHeadArea(int area) { return area == 4 || area == 20 || area == 21 || area == 22; }

HoverOutcome HoverLabels::Over(int area, bool labelShown) {
  HoverOutcome out;
  // When the labels are off, the outcome is left at its defaults and the last-hovered area is not
  // updated.
  if (!m_on) return out;
  // Moving onto a new area, or back onto one whose label is hidden, hides the label, sets its text
  // and restarts the delay. Staying over the area whose label already shows only stops the timer.
  if (area != m_lastHovered || !labelShown) {
    out.hideLabel = true;
    out.startTimer = true;
    out.text = HoverText(area);
    m_lastHovered = area;
  } else {
    out.stopTimer = true;
  }
  return out;
}

HoverOutcome HoverLabels::Elsewhere() const {
  // Applies whether or not labels are on.
  HoverOutcome out;
  out.hideLabel = true;
  out.stopTimer = true;
  return out;
}

// --- The time bar -----------------------------------------------------------------------

int CounterInterval(int viewTime) {
  // viewTime 6000 gives (60 + 120) / 6 = 30 ms a step; 24000 gives 360 / 6 = 60 ms.
  return static_cast<int>(std::floor((viewTime / 100.0 + 120.0) / 6.0));
}

bool TimeBar::Tick() {
  width += CounterStep;
  return Full();
}

void TimeBar::Run(long long nowMs) {
  // A second Run while running is ignored, so the start time is not moved forward.
  if (m_runningSince < 0) m_runningSince = nowMs;
}

void TimeBar::Pause(long long nowMs) {
  // Banks the time played so far; paused, PlayedMs returns the banked total, so pausing twice
  // loses nothing.
  m_played = PlayedMs(nowMs);
  m_runningSince = -1;
}

long long TimeBar::PlayedMs(long long nowMs) const {
  // The max keeps a reading taken before the start from counting as negative time.
  return m_played + (m_runningSince < 0 ? 0 : std::max(0LL, nowMs - m_runningSince));
}

bool TimeBar::Update(long long nowMs, int interval) {
  if (interval > 0) {
    // The width comes from the time played rather than the ticks counted, so late ticks catch up.
    // At 30 ms a step, 900 ms played gives 30 steps, and the count is capped at one step past
    // CounterWidth / CounterStep.
    const long long steps = PlayedMs(nowMs) / interval;
    width = static_cast<int>(std::min<long long>(steps, CounterWidth / CounterStep + 1)) * CounterStep;
  }
  return Full();
}

// --- Pongo's flight ---------------------------------------------------------------------

Flight Flight::Arrival() { return {8520, 90, 60, 135}; }

Flight Flight::Departure() { return {BodyLeft, BodyTop, BodyWidth, BodyHeight}; }

bool Flight::ArriveTick() {
  // Each tick grows the picture and moves it 240 twips left and 30 down; from a top of 90 it is 90
  // + 30n after n ticks.
  width += 94.2;
  height += 210.8;
  top += 30;
  left -= 240;
  return top >= BodyTop;
}

bool Flight::DepartTick() {
  // The arrival's steps in reverse, ending once the top is back at 120 or above.
  width -= 94.2;
  height -= 210.8;
  top -= 30;
  left += 240;
  return top <= 120;
}

// --- The night sky ----------------------------------------------------------------------

SkyPoint StarPlace(double drawLeft, double drawTop) {
  // A draw in [0, 1) maps to pixel 1..755 across and 1..575 down, then times 15 to twips; drawLeft
  // 0.5 gives (377 + 1) × 15 = 5670.
  return {(static_cast<int>(drawLeft * 755) + 1) * 15, (static_cast<int>(drawTop * 575) + 1) * 15};
}

// Whole seconds only, from 1000 to 5000 ms.
int StarRest(double draw) { return (static_cast<int>(draw * 5) + 1) * 1000; }

void ShootingStar::Tick(bool bubbleShown, const std::function<double()>& draw) {
  // At rest, one tick places and shows the star and switches to falling; while falling, each tick
  // moves it 60 twips down until it passes 8700 and rests again.
  if (interval != ShootingStarFall) {
    // Never over Pongo; below his bubble while it shows.
    do {
      // Left runs from 15 to 11400 twips and is drawn again while it falls in 2400 to 4455. A draw
      // of 0.5 gives 5715, outside that band, and it starts at 1820 if the bubble shows, since
      // 5715 lies in 5040 to 8580.
      left = (static_cast<int>(draw() * 760) + 1) * 15;
    } while (left >= 2400 && left <= 4455);
    top = (left >= 5040 && left <= 8580 && bubbleShown) ? 1820 : 900;
    shown = true;
    interval = ShootingStarFall;
    return;
  }
  top += 60;
  if (top > 8700) {
    shown = false;
    interval = ShootingStarRest;
  }
}

// --- A game -----------------------------------------------------------------------------

bool MustClearMarks(const std::array<bool, PartCount + 1>& used) {
  // Entry 0 is skipped. Marks are cleared at ten or more, or at nine when Hand is not among them.
  const auto marked = std::count(used.begin() + 1, used.end(), true);
  return marked > 9 || (marked == 9 && !used[Hand]);
}

int DrawAchingPart(std::array<bool, PartCount + 1>& used, const std::function<double()>& draw) {
  // The draws find a free part at once in practice; a generator stuck on marked parts falls
  // back to the first free one rather than drawing for ever.
  int part = 0;
  // draw() in [0, 1) gives 1..PartCount; the range check also rejects a draw of 1.0 or more.
  for (int tries = 0; tries < 1000 && part == 0; ++tries) {
    const int drawn = static_cast<int>(draw() * PartCount) + 1;
    if (drawn >= 1 && drawn <= PartCount && !used[static_cast<std::size_t>(drawn)]) part = drawn;
  }
  // Falls back to the first free part. When every part is used, 0 comes back and nothing is
  // marked.
  for (int p = 1; part == 0 && p <= PartCount; ++p)
    if (!used[static_cast<std::size_t>(p)]) part = p;
  if (part == 0) return 0;
  used[static_cast<std::size_t>(part)] = true;
  // Hand and Hands are marked together, so drawing one keeps the other out of later questions.
  if (part == Hand || part == Hands) used[Hand] = used[Hands] = true;
  return part;
}

void PongoGame::Begin(Mode mode, int accuracyLevel) {
  m_mode = mode;
  m_accuracyLevel = accuracyLevel;
  // Marks from earlier games carry over unless too many are set.
  if (MustClearMarks(m_partUsed)) m_partUsed.fill(false);
  m_answeredRight.fill(false);
  m_achingPart.fill(0);
  m_questionNumber = 0;
  m_rightAnswers = 0;
  m_answersGiven = 0;
  m_timeUp = false;
}

void PongoGame::MarkUsed(const std::vector<int>& parts) {
  for (int p : parts) m_partUsed.at(static_cast<std::size_t>(p)) = true;
}

int PongoGame::achingPart() const {
  // Gives 0 before the first question and after an out-of-range number.
  return m_questionNumber >= 1 && m_questionNumber <= QuestionCount
             ? m_achingPart[static_cast<std::size_t>(m_questionNumber)]
             : 0;
}

int PongoGame::NextQuestion(const std::function<double()>& draw) {
  // Gives 0 once time is up or all QuestionCount questions are asked, and the question number then
  // stays put.
  if (m_timeUp || m_questionNumber >= QuestionCount) return 0;
  ++m_questionNumber;
  const int part = DrawAchingPart(m_partUsed, draw);
  m_achingPart[static_cast<std::size_t>(m_questionNumber)] = part;
  return part;
}

Answer PongoGame::Give(const std::string& typed) {
  Answer out;
  out.named = Recognise(typed, tolerant());
  // An unrecognised answer comes back at its defaults and is not counted as given.
  if (out.named == 0) return out;
  out.kind = Answer::Kind::Understood;
  out.litRegion = WordOf(out.named).region;
  out.reply = DoctorReply(out.named);
  out.sound = WordSound(out.named);
  out.right = IsRight(out.named, achingPart());
  if (out.right) {
    ++m_rightAnswers;
    m_answeredRight[static_cast<std::size_t>(m_questionNumber)] = true;
  }
  ++m_answersGiven;
  // The game is over once answers given reach QuestionCount.
  out.last = m_answersGiven == QuestionCount;
  return out;
}

Ending PongoGame::TimeUp() {
  m_timeUp = true;
  // With every answer given right, including when none were given, the report takes the all-right
  // form.
  return Score(m_rightAnswers == m_answersGiven ? ReportKind::TimeUpAllRight
                                                : ReportKind::TimeUpSomeWrong);
}

Ending PongoGame::Finish() {
  return Score(m_rightAnswers == QuestionCount ? ReportKind::AllRight : ReportKind::SomeWrong);
}

Ending PongoGame::Score(ReportKind kind) const {
  Ending out;
  out.kind = kind;
  const std::string score = "You scored " + std::to_string(m_rightAnswers) + " out of ";
  const std::string scoreSound = "e400" + std::to_string(m_rightAnswers) + ".wav";
  // A perfect game returns early with only Pongo's thanks, so its wrongParts stays empty. The
  // others build the card's lines and list the sounds for "You scored", the score and the total.
  switch (kind) {
    case ReportKind::AllRight:
      out.pongoLine = ThankYouText;
      out.waves = {ThankYouSound};
      return out;
    case ReportKind::SomeWrong:
      out.firstLine = score + "5.";
      out.waves = {YouScoredSound, scoreSound, "e0205.wav"};
      break;
    case ReportKind::TimeUpAllRight:
      out.firstLine = TimeUpText;
      out.secondLine = score + "5.";
      out.waves = {YouScoredSound, scoreSound, "e0205.wav"};
      break;
    case ReportKind::TimeUpSomeWrong:
      out.firstLine = TimeUpText;
      out.secondLine = score + std::to_string(m_answersGiven) + ".";
      out.waves = {YouScoredSound, scoreSound, "e020" + std::to_string(m_answersGiven) + ".wav"};
      break;
    case ReportKind::None:
      break;
  }
  out.wrongParts = WrongParts();
  return out;
}

std::vector<int> PongoGame::WrongParts() const {
  std::vector<int> parts;
  // Only questions that were answered are checked, so questions left unasked when time ran out are
  // not listed.
  for (int q = 1; q <= m_answersGiven; ++q)
    if (!m_answeredRight[static_cast<std::size_t>(q)])
      parts.push_back(m_achingPart[static_cast<std::size_t>(q)]);
  return parts;
}

}  // namespace pongo
