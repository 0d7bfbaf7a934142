/*
 * Holds the rules of At School with no widgets in them: the tables of days, periods, subjects,
 * timetable cells and the 65 statements, and the functions that turn them into text, wave file
 * names, places in twips and verdicts. QuestionPool draws statements without repeats until its
 * range is used up. SchoolGame keeps the running state of a game: NewGame resets it, NextQuestion
 * starts each round, WalkStep moves the monster on each tick until Answer stops it or it catches a
 * man, and EatStep then runs the meal. A lost life only moves the monster back at the next
 * NextQuestion.
 */
#include "games/at_school/school_rules.h"

#include <algorithm>
#include <cstdio>

namespace school {

namespace {

// Indexed by the Day enum below, so index 0 is Sunday.
constexpr std::array<const char*, DayCount> DayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Each period holds the heading text followed by the spoken time. PeriodOf reads it at period - 1.
constexpr std::array<Period, PeriodCount> Periods = {{
    {"9:00", "nine o'clock"},
    {"10:00", "ten o'clock"},
    {"11:00", "eleven o'clock"},
    {"12:00", "twelve o'clock"},
    {"1:00", "one o'clock"},
    {"2:00", "two o'clock"},
    {"3:00", "three o'clock"},
}};

// Each subject holds its text, its wave number and the pause in ms after its wave. The wave
// numbers do not follow the list order: maths is wave 3.
constexpr std::array<Subject, SubjectCount> Subjects = {{
    {"maths", 3, 1100},
    {"English", 1, 1100},
    {"French", 2, 1100},
    {"history", 5, 1300},
    {"geography", 6, 1400},
    {"music", 8, 1200},
    {"science", 4, 1200},
    {"art", 7, 1000},
    {"physical education", 10, 2000},
    {"computing", 11, 1500},
    {"religious education", 9, 2000},
    {"social education", 13, 1800},
    {"lunchtime", 12, 1200},
}};

// The cells by period (rows) and day (columns, Monday .. Friday).
// clang-format off
constexpr std::array<std::array<int, SchoolDays>, PeriodCount> Timetable = {{
  { 0, 16,  7, 23, 13},   // 9:00   maths, geography, English, art, French
  { 5, 22, 19,  3, 29},   // 10:00  English, art, music, maths, social education
  {26, 24,  2,  8, 17},   // 11:00  computing, physical education, maths, English, geography
  {14, 11, 28, 25,  4},   // 12:00  history, French, religious education, physical education, maths
  {30, 31, 32, 33, 34},   // 1:00   lunchtime
  {10,  1, 20, 15,  9},   // 2:00   French, maths, science, history, English
  {18,  6, 12, 27, 21},   // 3:00   music, English, French, computing, science
}};

// The first cell of each subject: the cells are numbered subject by subject.
constexpr std::array<int, SubjectCount + 1> FirstCellOf = {0, 5, 10, 14, 16, 18, 20, 22, 24, 26, 28, 29, 30, 35};

// The values match the indexes of DayNames.
enum Day { Sun, Mon, Tue, Wed, Thu, Fri, Sat };
// Subjects are numbered from 1, which matches SubjectOf(subject - 1) and the positions in
// FirstCellOf.
enum SubjectNumber { Maths = 1, English, French, History, Geography, Music, Science, Art, PE,
                     Computing, RE, Social, Lunch };

// Each entry is {day, period, subject}. The false statements include Saturday and Sunday, when the
// timetable has no lessons.
constexpr std::array<Question, QuestionCount> Questions = {{
  // False statements, 0..32.
  {Sun, 3, English}, {Mon, 1, French}, {Tue, 1, Music}, {Wed, 1, Social}, {Thu, 1, Science},
  {Fri, 1, Maths}, {Sat, 1, Geography}, {Mon, 2, Art}, {Tue, 2, History}, {Wed, 2, Geography},
  {Thu, 5, English}, {Fri, 2, French}, {Fri, 7, Art}, {Mon, 3, History}, {Tue, 3, French},
  {Wed, 3, PE}, {Thu, 3, French}, {Fri, 3, English}, {Tue, 5, Maths}, {Mon, 4, Computing},
  {Tue, 4, Lunch}, {Wed, 4, English}, {Thu, 4, History}, {Fri, 4, Lunch}, {Fri, 6, Maths},
  {Mon, 6, Science}, {Tue, 6, Music}, {Wed, 6, PE}, {Thu, 6, RE}, {Tue, 7, Computing},
  {Wed, 7, Maths}, {Thu, 7, Art}, {Mon, 7, Science},
  // True statements, 33..64.
  {Mon, 1, Maths}, {Tue, 1, Geography}, {Wed, 1, English}, {Thu, 1, Art}, {Fri, 1, French},
  {Thu, 5, Lunch}, {Mon, 2, English}, {Tue, 2, Art}, {Wed, 2, Music}, {Thu, 2, Maths},
  {Fri, 2, Social}, {Mon, 5, Lunch}, {Mon, 3, Computing}, {Tue, 3, PE}, {Wed, 3, Maths},
  {Thu, 3, English}, {Fri, 3, Geography}, {Wed, 7, French}, {Mon, 4, History}, {Tue, 4, French},
  {Wed, 4, RE}, {Thu, 4, PE}, {Fri, 4, Maths}, {Wed, 6, Science}, {Mon, 6, French},
  {Tue, 6, Maths}, {Thu, 6, History}, {Fri, 6, English}, {Mon, 7, Music}, {Tue, 7, English},
  {Thu, 7, Computing}, {Fri, 7, Science},
}};
// clang-format on

constexpr std::array<int, PeriodCount> RowTops = {390, 1215, 2040, 2865, 3690, 4050, 4875};
// Neighbouring columns and rows overlap by 15 twips: for example, 780 + 1935 = 2715 against the
// next left edge of 2700.
constexpr std::array<int, SchoolDays> ColumnLefts = {780, 2700, 4620, 6540, 8460};
// The lunch row is the short one, only 375 twips high.
constexpr int CellWidth = 1935, CellHeight = 840, LunchHeight = 375;

// VerdictSound, IsTwoLineVerdict and ThirdMistakePause recognise these texts by their openings
// ("You must", "That's not"), so changing an opening breaks the sound and the layout of that
// verdict.
constexpr const char* YesNoText = "You must answer\n\"yes\" or \"no\"!";
constexpr const char* NotADayText = "That's not a day!";
constexpr const char* YesItIsText = "Yes it is!";
constexpr const char* NoItIsntText = "No, it isn't!";

// The wave names number Monday 1 .. Friday 5, Saturday 6 and Sunday 7.
int DayDigit(int day) { return day == Sun ? 7 : day; }

// Zero-pads n to the given number of digits. For example, ("e20", 13, ".wav", 2) gives
// "e2013.wav". Snprintf cuts anything longer than 31 characters.
std::string Numbered(const char* prefix, int n, const char* suffix, int digits) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s%0*d%s", prefix, digits, n, suffix);
  return buffer;
}

// When text is shorter than start, compare looks at the whole of text and finds no match.
bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// Only Monday to Friday count here, and the name must match exactly, capital letter included.
bool IsWeekdayName(const std::string& text) {
  for (int day = Mon; day <= Fri; ++day)
    if (text == DayNames[static_cast<std::size_t>(day)]) return true;
  return false;
}

// Matches any of the seven names, weekend days included.
bool IsDayName(const std::string& text) {
  return std::find_if(DayNames.begin(), DayNames.end(),
                      [&](const char* name) { return text == name; }) != DayNames.end();
}

// LunchQuestions lists the statements whose day does not matter for the answer.
bool IsLunchQuestion(int index) {
  return std::find(LunchQuestions.begin(), LunchQuestions.end(), index) != LunchQuestions.end();
}

}  // namespace

// --- Days, periods and subjects -----------------------------------------------------------

const char* DayName(int day) {
  // A day outside 0 to 6 gives an empty name instead of failing.
  return day >= 0 && day < DayCount ? DayNames[static_cast<std::size_t>(day)] : "";
}

// at() throws std::out_of_range for any period outside 1 to PeriodCount, and SubjectOf does the
// same for subjects.
const Period& PeriodOf(int period) { return Periods.at(static_cast<std::size_t>(period - 1)); }

const Subject& SubjectOf(int subject) { return Subjects.at(static_cast<std::size_t>(subject - 1)); }

std::string SmallPictureName(int subject) { return "Subject" + std::to_string(subject) + ".gif"; }
std::string LargePictureName(int subject) { return "Subj" + std::to_string(subject) + ".gif"; }
std::string LearningSound(int subject) { return "Subjects" + std::to_string(subject) + ".wav"; }

// --- The timetable ------------------------------------------------------------------------

int CellAt(int period, int column) {
  // Both indexes are checked by at(). The period counts from 1 and the column from 0.
  return Timetable.at(static_cast<std::size_t>(period - 1)).at(static_cast<std::size_t>(column));
}

// A linear search of the 35 cells. An unknown cell gives period 0, which CellRect treats as "not
// found".
CellPlace PlaceOfCell(int cell) {
  for (int period = 1; period <= PeriodCount; ++period)
    for (int column = 0; column < SchoolDays; ++column)
      if (CellAt(period, column) == cell) return {period, column};
  return {0, 0};
}

int SubjectOfCell(int cell) {
  if (cell < 0 || cell >= CellCount) return 0;
  // upper_bound finds the first starting cell greater than cell, and its index is the 1-based
  // subject. For example, cell 16 finds 18 at index 5, which is geography, and cell 34 finds 35 at
  // index 13, which is lunchtime.
  const auto next = std::upper_bound(FirstCellOf.begin(), FirstCellOf.end(), cell);
  return static_cast<int>(next - FirstCellOf.begin());
}

Rect CellRect(int cell) {
  const CellPlace at = PlaceOfCell(cell);
  // An unknown cell gets an empty rectangle at the origin.
  if (at.period == 0) return {0, 0, 0, 0};
  return {ColumnLefts[static_cast<std::size_t>(at.column)],
          RowTops[static_cast<std::size_t>(at.period - 1)], CellWidth,
          at.period == LunchPeriod ? LunchHeight : CellHeight};
}

Rect DayHeadingRect(int column) {
  // The headings stand above the first row: 45 + 360 = 405, which reaches 15 twips into the first
  // row at 390.
  return {ColumnLefts.at(static_cast<std::size_t>(column)), 45, CellWidth, 360};
}

Rect TimeHeadingRect(int period) {
  return {60, RowTops.at(static_cast<std::size_t>(period - 1)), 735,
          period == LunchPeriod ? LunchHeight : CellHeight};
}

std::array<std::string, SchoolDays> DayHeadings(Mode mode) {
  std::array<std::string, SchoolDays> headings;
  for (int column = 0; column < SchoolDays; ++column) {
    // column + 1 skips Sunday. In Harder mode each heading becomes its initial and a full stop, so
    // Tuesday and Thursday both read "T.".
    const std::string day = DayNames[static_cast<std::size_t>(column + 1)];
    headings[static_cast<std::size_t>(column)] =
        mode == Mode::Harder ? day.substr(0, 1) + "." : day;
  }
  return headings;
}

// --- The statements -------------------------------------------------------------------------

const Question& QuestionAt(int index) { return Questions.at(static_cast<std::size_t>(index)); }

std::string QuestionText(Mode mode, int index) {
  const Question& q = QuestionAt(index);
  const std::string day = DayName(q.day);
  const std::string time = PeriodOf(q.period).timeText;
  const std::string subject = SubjectOf(q.subject).text;
  // Harder mode leaves the day out, since the player must type it. For example, statement 33 reads
  // "It's maths.\nIt's nine o'clock.".
  if (mode == Mode::Harder) return "It's " + subject + ".\nIt's " + time + ".";
  // Statement 33 in Easy mode reads "Monday at nine o'clock.\nIs it maths?".
  return day + " at " + time + ".\nIs it " + subject + "?";
}

std::vector<SpokenWave> SpokenQuestion(Mode mode, int index) {
  const Question& q = QuestionAt(index);
  const Subject& subject = SubjectOf(q.subject);
  const int timeDigit = q.period - 1;
  if (mode == Mode::Harder)
    return {{Numbered("e22", subject.waveNumber, ".wav", 2), subject.pauseMs},
            {Numbered("e230", timeDigit, ".wav", 1), DayQuestionPauseMs},
            {"e2401.wav", 0}};
  // The Easy wave joins the time and the day into two digits. For statement 33, period 1 gives 0
  // and Monday gives 1, so the waves are "e2001.wav" and then "e2103.wav". The Harder waves would
  // be "e2203.wav", then "e2300.wav", then "e2401.wav".
  return {{Numbered("e20", timeDigit * 10 + DayDigit(q.day), ".wav", 2), EasyQuestionPauseMs},
          {Numbered("e21", subject.waveNumber, ".wav", 2), 0}};
}

int QuestionPool::Draw(Mode mode, const std::function<double()>& draw) {
  const bool harder = mode == Mode::Harder;
  const int first = harder ? FirstTrue : 0;
  const auto from = m_asked.begin() + first;
  // Harder mode draws only from the true statements. Once every statement in the range has been
  // asked, the pool is cleared and starts again.
  if (std::find(from, m_asked.end(), false) == m_asked.end()) Clear();

  // Drawing again until an unasked statement turns up ends at once with a fair generator; a
  // generator stuck on asked statements gets the first unasked one after a while.
  constexpr int Tries = 10000;
  int index = -1;
  for (int i = 0; i < Tries && index < 0; ++i) {
    const double d = draw();
    // draw() is scaled to 0 to 64 in Easy mode or 33 to 64 in Harder mode. For example, 0.5 gives
    // 32 in Easy mode and 49 in Harder mode. A value of 1.0 falls outside the range and is simply
    // drawn again.
    const int n = harder ? static_cast<int>(32 * d + 33) : static_cast<int>(65 * d);
    if (n >= first && n < QuestionCount && !m_asked[static_cast<std::size_t>(n)]) index = n;
  }
  if (index < 0) index = static_cast<int>(std::find(from, m_asked.end(), false) - m_asked.begin());
  m_asked[static_cast<std::size_t>(index)] = true;
  return index;
}

// --- Answers ------------------------------------------------------------------------------

int AnswerLength(Mode mode) { return mode == Mode::Harder ? HarderAnswerLength : EasyAnswerLength; }

std::optional<char32_t> FilterKey(Mode mode, char32_t typed, bool atStart) {
  // Only ASCII letters pass. They are lowered first and then capitalised only at the start of a
  // Harder answer, which makes a typed day name match DayNames.
  if (typed >= U'A' && typed <= U'Z') typed = typed - U'A' + U'a';
  if (typed < U'a' || typed > U'z') return std::nullopt;
  if (mode == Mode::Harder && atStart) typed = typed - U'a' + U'A';
  return typed;
}

Verdict CheckAnswer(Mode mode, int index, const std::string& typed) {
  Verdict v;
  if (mode == Mode::Harder) {
    const std::string day = DayName(QuestionAt(index).day);
    // The wrong-day wave is 5 plus the correct day, so a Monday statement gives "e2406.wav".
    v.wrongDayWave = 5 + QuestionAt(index).day;
    // Lunchtime falls at 1:00 on every weekday, so for a lunch statement any weekday name counts
    // as correct.
    v.correct = typed == day || (IsLunchQuestion(index) && IsWeekdayName(typed));
    if (v.correct)
      v.text = CorrectText;
    else if (IsDayName(typed))
      v.text = "No, it's " + day + "!";
    else
      v.text = NotADayText;
  } else {
    const bool isTrue = index >= FirstTrue;
    // Statements from FirstTrue onwards are true. Any answer other than "yes" or "no" gets the
    // two-line reminder.
    v.correct = (isTrue && typed == "yes") || (!isTrue && typed == "no");
    if (v.correct)
      v.text = CorrectText;
    else if (typed == "yes")
      v.text = NoItIsntText;
    else if (typed == "no")
      v.text = YesItIsText;
    else
      v.text = YesNoText;
  }
  // The sound is worked out from the verdict text, so the text and its wave cannot disagree.
  v.sound = VerdictSound(v.text, v.wrongDayWave);
  return v;
}

// A text that matches none of these gets an empty file name.
std::string VerdictSound(const std::string& text, int wrongDayWave) {
  if (text == CorrectText) return "e2402.wav";
  if (text == YesItIsText) return "e2403.wav";
  if (text == NoItIsntText) return "e2404.wav";
  if (text.find("You must") != std::string::npos) return "e2405.wav";
  if (StartsWith(text, "No, it's")) return Numbered("e24", wrongDayWave, ".wav", 2);
  if (StartsWith(text, "That's not")) return "e2412.wav";
  return "";
}

bool IsTwoLineVerdict(const std::string& text) { return StartsWith(text, "You must"); }

// The pause is chosen by the opening of the verdict text: the two-line reminder waits longest, and
// "Yes it is!" or "No, it isn't!" fall through to 1000.
int ThirdMistakePause(const std::string& text) {
  if (StartsWith(text, "You must")) return 2500;
  if (StartsWith(text, "No, it's")) return 1500;
  if (StartsWith(text, "That's not")) return 1200;
  return 1000;
}

std::string BestScoreText(const std::string& champion, int best) {
  // Keeps a space before the line break and uses "point!" only for a best score of 1.
  return champion + " scored \n" + std::to_string(best) + (best == 1 ? " point!" : " points!");
}

// Rejects an empty name and any name ending in a space.
bool NameAccepted(const std::string& name) { return !name.empty() && name.back() != ' '; }

// --- The monster --------------------------------------------------------------------------

int RestartTop(int livesLeft) { return 3000 - 900 * livesLeft; }

// The higher the monster still is, the more points an answer earns. For example, a top of 3000
// gives 3900 / 200 = 19 after truncation, and any top at or below 6900 gives 0.
int Points(int top) { return std::max(0, (6900 - top) / 200); }

int StepsToCatch(int top) {
  // The number of steps is rounded up, so any distance short of CatchTop, however small, still
  // counts as one step.
  return top >= CatchTop ? 0 : (CatchTop - top + MonsterStep - 1) / MonsterStep;
}

std::string SceneDescription(int monsterTop, int lives) {
  static const char* const Men[] = {"No little man is left.", "One little man is left.",
                                    "Two little men are left.", "Three little men are left."};
  // The count of lives is clamped into the four sentences, so negative or excess counts do not
  // index past the table.
  std::string out = Men[std::clamp(lives, 0, StartLives)];
  if (lives <= 0) return out;
  const int steps = StepsToCatch(monsterTop);
  if (steps == 0) return out + " The monster has caught a little man.";
  // Steps above 60 read "far away", 31 to 60 "half way down", 11 to 30 "close", and 1 to 10 "very
  // close".
  const char* distance = steps > 60 ? "far away" : steps > 30 ? "half way down" : steps > 10 ? "close" : "very close";
  return out + " The monster is " + distance + ".";
}

int ThirdMistakeWalkDelay(int top, int monsterDelay) {
  // The time to the roar is the remaining steps (at least 1) plus the meal's steps up to LionStep,
  // each taking monsterDelay. The returned delay brings the total up to at least LivesWaveMs, and
  // is never negative.
  const int untilRoar = (std::max(StepsToCatch(top), 1) + LionStep) * monsterDelay;
  return std::max(0, LivesWaveMs - untilRoar);
}

// --- A game -------------------------------------------------------------------------------

void SchoolGame::NewGame(Mode mode) {
  m_mode = mode;
  m_pool.Clear();
  m_top = MonsterStartTop;
  m_score = 0;
  m_lives = StartLives;
  m_mistakes = 0;
  m_lifeLost = false;
  // The monster may not walk until a question has been asked.
  m_mayWalk = false;
  m_walkFrame = 0;
}

int SchoolGame::NextQuestion(const std::function<double()>& draw) {
  m_mayWalk = true;
  m_question = m_pool.Draw(m_mode, draw);
  m_walkFrame = 0;
  // A life lost in the last meal moves the monster back only now, using the number of lives that
  // are left.
  if (m_lifeLost) {
    m_lifeLost = false;
    m_top = RestartTop(m_lives);
  }
  return m_question;
}

bool SchoolGame::WalkStep() {
  // The frames alternate 1, 2, 1 and so on. From 0 the first step shows frame 1.
  m_walkFrame = m_walkFrame == 1 ? 2 : 1;
  m_top += MonsterStep;
  if (m_top < CatchTop) return false;
  // Caught: the question is closed, so speaking it again cannot set the monster walking.
  m_mayWalk = false;
  // Frame 2 is left in place, so the first EatStep that follows gives step 1, shown as frame 3.
  m_walkFrame = 2;
  return true;
}

AnswerOutcome SchoolGame::Answer(const std::string& typed) {
  // Any answer stops the walk, and the points are scored from where the monster stands at that
  // moment.
  m_mayWalk = false;
  AnswerOutcome out;
  out.verdict = CheckAnswer(m_mode, m_question, typed);
  if (out.verdict.correct) {
    out.points = Points(m_top);
    m_score += out.points;
  } else {
    ++m_mistakes;
    // Mistakes build up across questions. thirdMistake is set only when the count reaches exactly
    // 3, and AfterThirdMistake must reset it.
    out.thirdMistake = m_mistakes == 3;
  }
  return out;
}

void SchoolGame::AfterThirdMistake() {
  m_mistakes = 0;
  // The monster jumps down to ThirdMistakeTop if it is higher than that, but it never moves back
  // up.
  m_top = std::max(m_top, ThirdMistakeTop);
}

MealStep SchoolGame::EatStep() {
  ++m_walkFrame;
  MealStep out;
  // The step number assumes that WalkStep left the frame at 2 after the catch.
  out.step = m_walkFrame - 2;
  out.roar = out.step == LionStep;
  out.manGone = out.step == ManEatenStep;
  if (out.step == 7) m_top = EatenTop;
  // Each call from EatingSteps onwards takes another life, so callers must stop once over is set.
  if (out.step >= EatingSteps) {
    out.over = true;
    --m_lives;
    out.gameOver = m_lives <= 0;
    m_lifeLost = !out.gameOver;
  }
  return out;
}

}  // namespace school
