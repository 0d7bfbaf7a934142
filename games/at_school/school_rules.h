#pragma once
// At School's rules, free of any toolkit: the timetable with its subjects and cells, the 65
// statements about it, the draws without repeats, the texts and waves of a question, the keys
// the answer box takes, the checking of an answer and its verdict, the monster's walk and meal,
// and a game of three lives as a value whose verbs say what happened. Places are in twips on
// the screen's background, times in milliseconds.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace school {

enum class Mode { Easy = 1, Harder = 2, Words = 3 };

// --- Days, periods and subjects -----------------------------------------------------------

inline constexpr int DayCount = 7;     // DayNumber 0 Sunday .. 6 Saturday
inline constexpr int PeriodCount = 7;  // 1 = nine o'clock .. 7 = three o'clock
inline constexpr int SchoolDays = 5;   // the timetable's columns, Monday .. Friday
inline constexpr int LunchPeriod = 5;
inline constexpr int SubjectCount = 13;

// "Sunday" .. "Saturday" by DayNumber; "" outside 0..6.
const char* DayName(int day);

struct Period {
  const char* heading;   // "9:00"
  const char* timeText;  // "nine o'clock"
};
// Periods 1..7.
const Period& PeriodOf(int period);

struct Subject {
  const char* text;  // "maths", "English", ...
  int waveNumber;    // the spoken questions' number (e21nn, e22nn)
  int pauseMs;       // after the subject's wave in the harder game
};
// Subjects by SubjectNumber 1..13 (their pictures' and learning words' order).
const Subject& SubjectOf(int subject);

// "Subject7.gif" (over a pressed cell), "Subj7.gif" ("See the words"), "Subjects7.wav".
std::string SmallPictureName(int subject);
std::string LargePictureName(int subject);
std::string LearningSound(int subject);

// --- The timetable ------------------------------------------------------------------------

inline constexpr int CellCount = 35;

// The cell at `period` 1..7 and `column` 0..4 (Monday .. Friday).
int CellAt(int period, int column);
struct CellPlace {
  int period;
  int column;
};
CellPlace PlaceOfCell(int cell);
// The SubjectNumber taught in a cell: the cells are numbered subject by subject.
int SubjectOfCell(int cell);

struct Rect {
  int left, top, width, height;
};
// Where a cell lies on the background; neighbouring cells share their border.
Rect CellRect(int cell);
Rect DayHeadingRect(int column);
Rect TimeHeadingRect(int period);
inline constexpr Rect CornerRect = {60, 45, 735, 360};
inline constexpr const char* CornerText = "Time";

// The five column headings: the whole day in the easy game, its initial in the harder game.
std::array<std::string, SchoolDays> DayHeadings(Mode mode);

// --- The statements -------------------------------------------------------------------------

inline constexpr int QuestionCount = 65;
inline constexpr int FirstTrue = 33;  // 0..32 are false, 33..64 true
inline constexpr std::array<int, 2> LunchQuestions = {38, 44};

struct Question {
  int day;      // DayNumber
  int period;   // 1..7
  int subject;  // SubjectNumber
};
// Statement 0..64.
const Question& QuestionAt(int index);

// The two lines of the question bubble.
std::string QuestionText(Mode mode, int index);

// One wave of a spoken question and the pause before the next one (0 after the last).
struct SpokenWave {
  std::string name;
  int pauseMs;
};
std::vector<SpokenWave> SpokenQuestion(Mode mode, int index);

// The statements not yet asked in this cycle of a pool: 0..64 in the easy game, 33..64 in the
// harder game. A pool that is used up starts again with every statement unasked.
class QuestionPool {
 public:
  void Clear() { m_asked.fill(false); }
  // Draws an unasked statement of the mode's pool and marks it. `draw` gives uniform numbers in
  // [0, 1); a draw that lands on an asked statement is drawn again (and after many such, the
  // first unasked statement is taken, so a stuck generator cannot hang the game).
  int Draw(Mode mode, const std::function<double()>& draw);
  bool asked(int index) const { return m_asked.at(static_cast<std::size_t>(index)); }

 private:
  std::array<bool, QuestionCount> m_asked{};
};

// --- Answers ------------------------------------------------------------------------------

inline constexpr int EasyAnswerLength = 3;
inline constexpr int HarderAnswerLength = 9;
inline constexpr int NameLength = 12;
int AnswerLength(Mode mode);

// The key the answer box takes for a typed character while a question is open: letters A to Z
// only, in small letters, except that the harder game's first letter is a capital. Nothing for
// a key the box refuses with the beep.
std::optional<char32_t> FilterKey(Mode mode, char32_t typed, bool atStart);

struct Verdict {
  bool correct = false;
  std::string text;
  std::string sound;
  int wrongDayWave = 0;  // 6 (Monday) .. 10 (Friday) after a harder game's answer
};
Verdict CheckAnswer(Mode mode, int index, const std::string& typed);

// The wave that speaks a verdict's text.
std::string VerdictSound(const std::string& text, int wrongDayWave);
// The two-line "You must answer" verdict stands higher in its bubble.
bool IsTwoLineVerdict(const std::string& text);
// After a third mistake's verdict, the pause before "Three mistakes!", sized to the verdict.
int ThirdMistakePause(const std::string& text);

inline constexpr const char* CorrectText = "Correct!";
inline constexpr const char* LivesText = "Three mistakes! You lose a life.";
inline constexpr const char* LivesSound = "e2413.wav";
inline constexpr const char* ChampionSound = "e2414.wav";
inline constexpr const char* NoChampionSound = "e2415.wav";
inline constexpr const char* LionSound = "lion.wav";
inline constexpr const char* NameQuestion = "What's your name?";
inline constexpr const char* ChampionText = "Well done!\nYou're champion.";
// "Anna scored \n27 points!", "Anna scored \n1 point!"
std::string BestScoreText(const std::string& champion, int best);
// A name is taken when it is not empty and does not end in a space.
bool NameAccepted(const std::string& name);

// --- The monster --------------------------------------------------------------------------

inline constexpr int MonsterLeft = 10560;
inline constexpr int MonsterWidth = 495, MonsterHeight = 420;
inline constexpr int MonsterStartTop = 75;
inline constexpr int MonsterStep = 75;
inline constexpr int CatchTop = 6975;
inline constexpr int ThirdMistakeTop = 6300;
inline constexpr int EatenTop = 7650;  // the monster standing where the man was
inline constexpr std::array<int, 6> EatingTops = {7125, 7215, 7305, 7395, 7485, 7575};
inline constexpr int EatingSteps = 8;
inline constexpr int LionStep = 2;
inline constexpr int ManEatenStep = 6;
inline constexpr int StartLives = 3;
inline constexpr int ManTop = 7485;
inline constexpr int ManWidth = 255, ManHeight = 495;
inline constexpr std::array<int, 3> ManLefts = {10665, 10245, 9825};

// Where the monster starts again after eating a man, with `livesLeft` men still there.
int RestartTop(int livesLeft);
// Points for a correct answer with the monster's top at `top`: the further away, the more.
int Points(int top);
// Monster steps from `top` until he catches the man.
int StepsToCatch(int top);
// The monster and the men in words, for a learner who cannot see them: how many little men
// are left and how near the monster is, told in a few steps of distance ("far away", "half
// way down", "close", "very close") so that it changes as often as a learner can listen.
std::string SceneDescription(int monsterTop, int lives);

// The wave of a third mistake must end before the lion roars, two steps into the meal. The walk
// that follows it waits, when needed, so that the roar never comes earlier than it does at the
// default speed from the height the monster jumps to.
inline constexpr int LivesWaveMs = 2750;
int ThirdMistakeWalkDelay(int top, int monsterDelay);

// --- The timed steps, in ms -------------------------------------------------------------------

inline constexpr int VerdictDelayMs = 350; // the answer to its verdict's wave
inline constexpr int EndDelayMs = 200;     // the end of a game to its wave
inline constexpr int AgainDelayMs = 2000;  // "Game over!" to "Same again?"
inline constexpr int NameAgainDelayMs = 20;
inline constexpr int EasyQuestionPauseMs = 2000;
inline constexpr int DayQuestionPauseMs = 1400;

// --- A game -------------------------------------------------------------------------------

// What an entered answer did.
struct AnswerOutcome {
  Verdict verdict;
  int points = 0;
  bool thirdMistake = false;
};

// What a step of the meal did.
struct MealStep {
  int step = 0;          // 1..8
  bool roar = false;     // the lion's wave
  bool manGone = false;  // the nearest man disappears
  bool over = false;     // the meal is finished (step 8)
  bool gameOver = false; // ... and it was the last man
};

// A game of three lives: the questions, the monster, the mistakes and the score.
class SchoolGame {
 public:
  // A new game in `mode`: every statement unasked, the monster at the top, three lives.
  void NewGame(Mode mode);
  // The next question: draws a statement and lets the monster walk while the learner thinks.
  // After a lost life the monster starts again further down.
  int NextQuestion(const std::function<double()>& draw);
  // One step of the walk; true when the monster has caught the man (the walk is over and the
  // meal begins).
  bool WalkStep();
  // The learner's answer: the monster stops; a right answer scores by the monster's height, a
  // wrong one counts as a mistake.
  AnswerOutcome Answer(const std::string& typed);
  // After a third mistake's "You lose a life": the mistakes start again and the monster jumps
  // down to ThirdMistakeTop unless he is lower already.
  void AfterThirdMistake();
  // One step of the meal.
  MealStep EatStep();
  // The end of the game: the monster stops for good.
  void End() { m_mayWalk = false; }

  Mode mode() const { return m_mode; }
  int question() const { return m_question; }
  int score() const { return m_score; }
  int lives() const { return m_lives; }
  int mistakes() const { return m_mistakes; }
  int monsterTop() const { return m_top; }
  // The walking frame shown (1 or 2; 0 before the first step) and, during the meal, 2 + step.
  int walkFrame() const { return m_walkFrame; }
  bool mayWalk() const { return m_mayWalk; }
  bool lifeLost() const { return m_lifeLost; }
  bool over() const { return m_lives <= 0; }

 private:
  Mode m_mode = Mode::Easy;
  QuestionPool m_pool;
  int m_question = 0;
  int m_score = 0;
  int m_lives = StartLives;
  int m_mistakes = 0;
  int m_top = MonsterStartTop;
  int m_walkFrame = 0;
  bool m_mayWalk = false;
  bool m_lifeLost = false;
};

}  // namespace school
