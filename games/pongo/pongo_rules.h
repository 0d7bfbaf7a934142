#pragma once
// Pongo's rules, free of any toolkit: the twenty body-part words and the regions of the
// figure they light, the figure's fill rows, the hover areas of "See the words", the reading
// and judging of typed answers, the draw of the aching parts, the time bar, Pongo's flight,
// the night sky's draws, and a game of five questions as a value whose verbs say what
// happened. Places and sizes are in twips (the figure's own coordinates for the figure),
// delays in milliseconds.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace pongo {

// --- The words --------------------------------------------------------------------------

inline constexpr int WordCount = 20;
inline constexpr int PartCount = 14;  // words 1..14 name the parts that can hurt
inline constexpr int QuestionCount = 5;

// Word numbers (`BodyPartNumber`).
enum Word {
  Mouth = 1, Stomach, Arm, Neck, Head, Ear, Leg, Shoulder, Nose, Chest, Hand, Feet, Hands,
  Eyes, Teeth, Tummy, Face, Foot, Eye, Throat
};

struct BodyWord {
  const char* word;
  int region;    // the region lit when the word is named
  int rightFor;  // the aching part the word names rightly; 0 for none
  bool plural;   // "hurt" rather than "hurts"
};
// Words 1..20.
const BodyWord& WordOf(int number);

// "e0001.wav" .. "e0020.wav": the doctor's sentence for word n.
std::string WordSound(int number);

// The fourteen parts that can hurt, as the easy game's word list shows them:
// BodyPart(0..13), three columns of five, five and four.
const std::array<const char*, PartCount>& WordList();
inline constexpr int WordListRows = 5;

// --- Reading and judging a typed answer ---------------------------------------------------

inline constexpr int AnswerLength = 8;

// What a typed key leaves in the answer box: capitals become small letters; codes of 64 or
// less and 91 to 96 (digits, spaces, punctuation) are refused (0); codes from 123 up pass.
char32_t FilterKey(char32_t code);

// Capitals A to Z become small letters, spaces go; every other character stays.
std::string NormaliseAnswer(const std::string& typed);

// The word a common misspelling stands for ("sholder" is "shoulder"), or the text itself.
std::string CorrectSpelling(const std::string& normalised);

// The word number of a typed answer, or 0 when it is not understood. `tolerant` (the easy
// game, or accuracy level 1) puts the common misspellings right first. "legs", "arms" and
// "ears" are read as "leg", "arm" and "ear".
int Recognise(const std::string& typed, bool tolerant);

// Whether word `named` says rightly that part `aching` (1..14) hurts.
bool IsRight(int named, int aching);

// " hurts." or " hurt." after word n.
std::string VerbEnding(int number);
// "Oh, I see!" and, on a second line, "Pongo's <word> hurts." (or "hurt.").
std::string DoctorReply(int named);
// A line of the report card: "Pongo's <word> hurts." for a part got wrong.
std::string ReportLine(int aching);

// Pongo's figure in words, for a learner who cannot see it flash: where the aching part
// (1..14) is on him, told by its place so that the word the learner must find is not given
// away ("Pongo stands on the left. Flashing: ..."); 0 for no part flashing.
std::string FigureDescription(int flashingPart);

// --- Texts and sounds ---------------------------------------------------------------------

inline constexpr const char* HelloText = "Hello! My name's Pongo.\nI'm from the planet Xarion.";
inline constexpr const char* HelloSound = "e0101.wav";
inline constexpr const char* ItHurtsText = "It hurts!";
inline constexpr const char* ItHurtsSound = "e0108.wav";
inline constexpr const char* ThankYouText = "Thank you!  Now I can go back to Xarion.";
inline constexpr const char* ThankYouSound = "e0104.wav";
inline constexpr const char* OhISeeSound = "e0102.wav";
inline constexpr const char* FlightSound = "Pongo.wav";
inline constexpr const char* YouScoredSound = "eg006.wav";
inline constexpr const char* AnswerBeginning = "His ";
inline constexpr const char* TimeUpText = "Your time is up!";

// --- The figure ---------------------------------------------------------------------------

inline constexpr int BodyWidth = 2415, BodyHeight = 5415;
inline constexpr int RegionCount = 20;  // 0..19
inline constexpr int RestRegionCount = 18;  // the figure at rest: regions 0..17
inline constexpr int RowStep = 15;          // one fill row a pixel

// The regions, as numbered on the figure (left and right as seen on the screen).
enum Region {
  Trunk = 0, MouthRegion, StomachRegion, RightArm, NeckRegion, HeadRegion, LeftEar, LeftLeg,
  ShoulderRegion, NoseRegion, ChestRegion, LeftHand, BothFeet, BothHands, BothEyes, RightEar,
  LeftArm, RightLeg, RightFoot, LeftEye
};

// One horizontal fill line: row y between `left` and `right` (the last rows of a narrowing
// region may have crossed edges; the line still runs between them).
struct Span {
  int y;
  double left, right;
};
// The fill lines of a region (two spans a row where the region has two halves).
std::vector<Span> RegionSpans(int region);

struct Point {
  double x, y;
};
using Triangle = std::array<Point, 3>;
enum class Feature { Mouth, Nose, LeftEye, RightEye };
Triangle FeatureTriangle(Feature feature);
// The black feature outlines drawn after region `region` is filled, so the features stay
// visible over the fill.
std::vector<Feature> OutlinesAfter(int region);

// --- "See the words" ----------------------------------------------------------------------

inline constexpr int HoverAreaCount = 23;
struct HoverArea {
  int left, top, width, height;  // on the figure
  const char* word;
};
// Clicker(0..22).
const std::array<HoverArea, HoverAreaCount>& HoverAreas();
// "his nose", "his foot (2 feet)" and so on.
std::string HoverText(int area);
// The head's four areas lie under the features' areas that they overlap.
bool IsHeadArea(int area);
inline constexpr int HoverLabelDelay = 600;

struct HoverOutcome {
  bool hideLabel = false;
  bool stopTimer = false;
  bool startTimer = false;  // the label shows `text` when the timer fires
  std::string text;
};
// The hover labels of "See the words": the pointer came over an area or left them.
class HoverLabels {
 public:
  void SwitchOn() { m_on = true; }
  void SwitchOff() { m_on = false; }
  bool on() const { return m_on; }
  // The pointer moved over area `area`; `labelShown` says whether the label is showing.
  HoverOutcome Over(int area, bool labelShown);
  // The pointer moved over the figure outside the areas, the background or the window.
  HoverOutcome Elsewhere() const;
  int lastHovered() const { return m_lastHovered; }

 private:
  bool m_on = false;
  int m_lastHovered = -1;
};

// --- The time bar -------------------------------------------------------------------------

inline constexpr int CounterWidth = 10815;
inline constexpr int CounterStep = 15;
// The interval of the bar's ticks: Int((ViewTime / 100 + 120) / 6) ms.
int CounterInterval(int viewTime);

// The bar grows a step for each interval of play. Its width is worked out from the time
// played on the steady clock, not from the ticks counted, so ticks that come late on a busy
// machine give the learner no more time than the options say.
struct TimeBar {
  int width = 0;
  // Widens the bar by a step; true when the time is up (the bar wider than CounterWidth).
  bool Tick();
  bool Full() const { return width > CounterWidth; }

  // The clock of play (ms on the steady clock); a pause (a message to read) does not count.
  void Run(long long nowMs);
  void Pause(long long nowMs);
  long long PlayedMs(long long nowMs) const;
  // Sets the width to a step for each `interval` played by `nowMs`; true when the time is up.
  bool Update(long long nowMs, int interval);

 private:
  long long m_played = 0;
  long long m_runningSince = -1;  // -1 while paused
};

// The time bar in words, for a learner who cannot see it fill: "Plenty of time left." until
// half the bar is filled, "Half the time is gone." until four fifths, then "Time is running
// out!", so that it changes only twice in a game.
std::string TimeLeftText(int barWidth);

// --- Pongo's flight -----------------------------------------------------------------------

inline constexpr int ArriveInterval = 100, DepartInterval = 50;
inline constexpr int BodyLeft = 2520, BodyTop = 840;  // the figure on the background

// The flying picture's place and size on the background.
struct Flight {
  double left, top, width, height;

  static Flight Arrival();    // small, at the top right of the sky
  static Flight Departure();  // over the figure
  // One tick of each flight; true when it is over (landed, or far away).
  bool ArriveTick();
  bool DepartTick();
};

// --- The night sky ------------------------------------------------------------------------

inline constexpr int StarCount = 3;
inline constexpr std::array<int, StarCount> FirstStarIntervals = {2000, 3000, 4000};
inline constexpr int StarShownInterval = 500;
inline constexpr int FirstShootingStarInterval = 20000;
inline constexpr int ShootingStarFall = 20, ShootingStarRest = 10000;

struct SkyPoint {
  int left, top;
};
// A twinkling star's place from two draws (left, then top).
SkyPoint StarPlace(double drawLeft, double drawTop);
// How long a star stays away: 1 to 5 whole seconds.
int StarRest(double draw);

// The shooting star: a timer at 20 ms while it falls, otherwise waiting to start.
struct ShootingStar {
  int left = 0, top = 0;
  bool shown = false;
  int interval = FirstShootingStarInterval;

  // One tick of its timer; `bubbleShown` says whether Pongo's bubble is up; `draw` gives
  // uniform numbers in [0, 1).
  void Tick(bool bubbleShown, const std::function<double()>& draw);
};

// --- A game -------------------------------------------------------------------------------

enum class Mode { Easy = 1, Harder = 2, SeeTheWords = 3 };

struct Answer {
  enum class Kind { NotUnderstood, Understood };
  Kind kind = Kind::NotUnderstood;
  int named = 0;       // the word number
  int litRegion = 0;   // the region of the named word
  bool right = false;
  std::string reply;   // the doctor's bubble
  std::string sound;   // the named word's wave, after "Oh, I see!"
  bool last = false;   // the fifth answer: the bar stops and the game ends after the doctor
};

enum class ReportKind {
  None = 0,
  AllRight = 1,        // Pongo thanks the learner and flies home
  SomeWrong = 2,       // five answers, not all right
  TimeUpAllRight = 4,  // time up, every answer given right
  TimeUpSomeWrong = 5, // time up, some answer given wrong
};

struct Ending {
  ReportKind kind = ReportKind::None;
  std::string pongoLine;  // AllRight: Pongo's bubble
  std::string firstLine, secondLine;  // the report card's two lines
  // AllRight: Pongo's thank-you; otherwise the score: "You scored", the number and
  // "out of ...".
  std::vector<std::string> waves;
  // The parts got wrong, in question order, that the card lists one by one (empty when
  // every answer given was right).
  std::vector<int> wrongParts;
};

class PongoGame {
 public:
  // A new game of five questions in the easy or the harder game. The parts asked in earlier
  // games stay marked unless too few are left for five questions.
  void Begin(Mode mode, int accuracyLevel);
  // Draws the next aching part (reseed the draws first); 0 once the time is up.
  int NextQuestion(const std::function<double()>& draw);
  // The learner's answer to the question in hand.
  Answer Give(const std::string& typed);
  // The time bar is full: the game ends now.
  Ending TimeUp();
  // The doctor has replied to the fifth answer: the game ends.
  Ending Finish();

  Mode mode() const { return m_mode; }
  bool tolerant() const { return m_mode == Mode::Easy || m_accuracyLevel == 1; }
  int questionNumber() const { return m_questionNumber; }
  int achingPart() const;
  int answersGiven() const { return m_answersGiven; }
  int rightAnswers() const { return m_rightAnswers; }
  bool timeIsUp() const { return m_timeUp; }
  bool used(int part) const { return m_partUsed.at(static_cast<std::size_t>(part)); }
  // Marks parts as asked already (`parts` 1..14), as earlier games would have.
  void MarkUsed(const std::vector<int>& parts);

 private:
  Ending Score(ReportKind kind) const;
  std::vector<int> WrongParts() const;

  Mode m_mode = Mode::Easy;
  int m_accuracyLevel = 2;
  int m_questionNumber = 0;
  std::array<int, QuestionCount + 1> m_achingPart{};      // questions 1..5
  std::array<bool, QuestionCount + 1> m_answeredRight{};  // questions 1..5
  std::array<bool, PartCount + 1> m_partUsed{};           // parts 1..14, kept across games
  int m_answersGiven = 0;
  int m_rightAnswers = 0;
  bool m_timeUp = false;
};

// Whether the marks of earlier games must be cleared before a new game: more than nine parts
// asked, or nine without "hand" (whose pair "hands" counts as one with it).
bool MustClearMarks(const std::array<bool, PartCount + 1>& used);
// Draws an unmarked part, marks it ("hand" and "hands" together) and gives it.
int DrawAchingPart(std::array<bool, PartCount + 1>& used, const std::function<double()>& draw);

}  // namespace pongo
