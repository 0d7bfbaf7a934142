#pragma once
// Through the Window's rules, free of any toolkit: the room (its furniture, hover areas and
// fifteen places), the six objects, the draw of a round's placements, the blind, the name
// labels under the pointer, the questions and the easy game's word box, the reading of typed
// answers at both accuracy levels, the verdict and the spoken report of the wrong answers.
// Places and sizes are in twips, colours &H00BBGGRR&, delays in milliseconds.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace window {

inline constexpr int ObjectCount = 6;
inline constexpr int PlaceCount = 15;
inline constexpr int MaxLines = 5;  // answer lines on the screen; ItemsToRemember is 3..5

// Numbered as the PrepositionOn flags are.
enum class Preposition { InFrontOf = 1, Under, Behind, In, On, Beside, Between };
inline constexpr int PrepositionCount = 7;
enum class Furniture { None = 0, Cupboard, Chair, Box, Table };
inline constexpr int FurnitureCount = 4;

// --- The room ---------------------------------------------------------------------------

struct Rect {
  int left, top, width, height;
};

inline constexpr int BackgroundWidth = 11400, BackgroundHeight = 8700;
inline constexpr std::uint32_t BackgroundColour = 0x0090FF00;
inline constexpr int WindowFrameWidth = 10815, WindowFrameHeight = 4455;  // the room's picture

struct FurniturePiece {
  const char* name;       // "cupboard": the key of its artwork
  const char* answerWord; // "the cupboard": its word in the easy game's word box
  Rect picture;           // inside the room
};
// Cupboard, chair, box and table, left to right.
const FurniturePiece& PieceOf(Furniture f);

// The things that show a name label when the pointer rests on them, in the order of their
// labels Furniture(0) to Furniture(7).
enum class Thing { Picture = 0, Cupboard, Chair, Box, Table, Clock, Wall, Carpet };
inline constexpr int ThingCount = 8;
// " the cupboard " and so on, with a space either side.
const char* ThingLabel(Thing thing);

// --- The objects and the places ---------------------------------------------------------

struct RoomObject {
  const char* name;          // "pencil": the key of its two pictures
  const char* subjectWords;  // "The pencil"
  bool plural;               // "The pens are" rather than "The pencil's"
};
const RoomObject& ObjectAt(int object);  // 0..5

inline constexpr int ArticleCount = 12;  // Article(0..11): the six, then the six behind furniture
inline constexpr int ArticleSize = 720;
// Article(n) for n 0..5, Article(n + 6) when the object stands behind a piece of furniture.
int PictureOf(int object, bool behind);
int ObjectOfPicture(int picture);
// "pencil", or "pencil_behind" for its second picture.
std::string PictureName(int picture);

struct Place {
  const char* text;  // "between the cupboard and the chair"
  Preposition preposition;
  Furniture first, second;  // second only for "between"
  int left, top;            // the object picture's top-left corner in the room
};
const Place& PlaceAt(int place);  // 1..15
bool IsBetween(int place);
bool IsBehind(int place);
// The place with this preposition and furniture (either order for "between"), or 0.
int PlaceFor(Preposition p, Furniture first, Furniture second = Furniture::None);

// "in front of", "under" and so on.
const char* PrepositionWords(Preposition p);

std::string TwoDigits(int n);
std::string ObjectSound(int object);  // "e8000.wav" .. "e8005.wav"
std::string PlaceSound(int place);    // "e8101.wav" .. "e8115.wav"

// --- Texts and sounds -------------------------------------------------------------------

inline constexpr const char* LookText = "Have a good look at the room!";
inline constexpr const char* LookSound = "e8202.wav";
inline constexpr const char* AllRightText = "Well done!  You got them all right.";
inline constexpr const char* AllRightSound = "e8201.wav";
inline constexpr const char* NotUnderstoodText = "I don't understand!\nTry again.";
inline constexpr const char* NotUnderstoodSound = "eg001.wav";
inline constexpr const char* SameAgainText = "Same again?";
inline constexpr const char* SeeTheWordsCaption = " See the words";

inline constexpr std::uint32_t AnswerColour = 0x00000000;       // black
inline constexpr std::uint32_t NotUnderstoodColour = 0x000000FF; // red
inline constexpr std::uint32_t AnsweredColour = 0x00C0C0C0;      // the whole sentences, grey

// "The pens are", "The pencil's".
std::string QuestionWords(int object);
// " the pencil ": the label shown beside an object under the pointer.
std::string ObjectLabelText(int object);
inline constexpr int ObjectLabelLeftOffset = -180, ObjectLabelTopOffset = -240;
inline constexpr int LabelDelay = 600;  // the pointer rests this long before a label shows

// --- "See the words" --------------------------------------------------------------------

struct ShownArticle {
  int picture, left, top;
  Preposition preposition;  // where it stands, so that the furniture hides what it should
};
// The six objects in their example places, Article(1) to Article(6).
const std::array<ShownArticle, 6>& ExampleArticles();
// WordsLabel(0) to WordsLabel(6).
const std::array<const char*, 7>& ExampleSentences();

// --- The blind --------------------------------------------------------------------------

inline constexpr int CurtainWidth = 10560;
inline constexpr int CurtainDown = 4320, CurtainUp = 270;
inline constexpr int CurtainTick = 20;  // both the rise and the fall
inline constexpr int CurtainRiseStep = 90, CurtainFallStep = 45;

struct Curtain {
  int height = CurtainDown;

  // One tick of the rise; true when the blind is up and the rise stops.
  bool Rise();
  struct FallStep {
    bool startsFalling;  // the first tick from the top: hide the name labels and examples
    bool down;           // the blind is down: stop falling and ask the questions
  };
  // One tick of the fall, which starts ViewTime after the rise began.
  FallStep Fall();
  void Lower() { height = CurtainDown; }
};

// --- Answers ----------------------------------------------------------------------------

// Small letters for A to Z and no spaces; every other character stays.
std::string NormaliseAnswer(const std::string& typed);

struct AnswerReading {
  bool understood = false;
  int place = 0;  // the place the answer names; 0 when it names none (such as "in the chair")
};
// Reads an answer; `tolerant` is the harder game at accuracy level 1.
AnswerReading ReadAnswer(const std::string& typed, bool tolerant);

// --- The word box of the easy game ------------------------------------------------------

struct WordLabel {
  std::string text;
  bool visible = false;
  int left = 0, top = 0;
};
// PrepLabel(0..6) the prepositions, (7..10) the furniture, (11) " and ".
inline constexpr int WordLabelCount = 12;
inline constexpr int WordBoxWidth = 4575, WordBoxHeight = 1635;
// The word box for the prepositions switched on (`prepositionOn` indexed 1..7).
std::array<WordLabel, WordLabelCount> WordBoxLayout(const std::array<bool, 8>& prepositionOn);

// --- A round ----------------------------------------------------------------------------

enum class Mode { Easy = 1, Harder = 2, SeeTheWords = 3 };

struct WindowOptions {
  int itemsToRemember = 4;  // 3..5
  std::array<bool, 8> prepositionOn{false, true, true, true, true, true, true, true};  // 1..7
  int accuracyLevel = 2;    // 1 tolerant, 2 exact
};

// One object of a round, on answer line i (0-based here).
struct Placement {
  int object = 0;   // 0..5
  int place = 0;    // 1..15
  int picture = 0;  // Article index 0..11
};

// Draws the round's objects (all different) and places (all different, with their
// preposition switched on, at most two "between" places among five objects). `draw` gives
// uniform numbers in [0, 1). Empty when the options leave too few places for the objects.
std::optional<std::vector<Placement>> ChoosePlacements(const WindowOptions& options,
                                                       const std::function<double()>& draw);

inline constexpr int QuestionLineHeight = 360, QuestionBoxMargin = 255;
inline constexpr int QuestionBoxWidth = 5895;
inline constexpr int AnswerGap = 210;         // between a question and its answer box
inline constexpr int AnswerLineWidth = 5745;  // question plus answer box
inline constexpr int ReportBoxWidth = 4695;
inline constexpr int ReportTextTop = 90;
inline constexpr int BetweenExtraHeight = 300;  // a "between" report line takes two lines

enum class Phase { Idle, Looking, Answering, Result, SeeingWords };

struct RoundStart {
  bool started = false;  // false only when the options leave too few places
  std::vector<Placement> placements;
  std::string bubble = LookText;
  std::string sound = LookSound;
};

struct Questions {
  std::vector<std::string> beginnings;  // one per line
  int questionBoxHeight = 0;
  bool showWordBox = false;  // the easy game
  std::array<WordLabel, WordLabelCount> wordBox{};
};

enum class EnterOutcome { Ignored, NextBox, Check };

// A step of what follows a check, each after `delay` ms from the step before.
struct ResultStep {
  enum class Kind { PlaySound, WriteReportLine, ShowAgain };
  Kind kind = Kind::PlaySound;
  int delay = 0;
  std::string sound;   // PlaySound
  int reportLine = 0;  // WriteReportLine: index into CheckOutcome::reportLines
};

struct CheckOutcome {
  enum class Kind { NotUnderstood, AllRight, SomeWrong };
  Kind kind = Kind::NotUnderstood;
  // NotUnderstood: the line to turn red, select and focus, and the message and its sound.
  int line = -1;
  std::string message, sound;
  // AllRight and SomeWrong:
  std::vector<std::string> sentences;   // the whole sentences, shown in grey
  int rightCount = 0;
  std::string bubble;                   // AllRightText when all are right
  int reportBoxHeight = 0;              // SomeWrong
  std::vector<std::string> reportLines; // SomeWrong: one per wrong line, in line order
  std::vector<ResultStep> steps;        // the timed sounds, report lines and "Same again?"
};

// What the pointer came to rest on in the room.
enum class PointerOver { Thing, Object, CurtainOrBackground, Edge /* skirting, frame, sill */ };

struct PointerOutcome {
  bool hideObjectLabel = false;
  bool hideThingLabels = false;
  bool stopLabelTimers = false;
  std::optional<Thing> showThingLabel;  // after LabelDelay
  bool showObjectLabel = false;         // after LabelDelay, at the object (see ObjectLabelText)
};

class WindowGame {
 public:
  // A new round of the easy or the harder game. The blind then rises at once and falls
  // ViewTime after that; when it is down, AskQuestions.
  RoundStart StartRound(Mode mode, const WindowOptions& options,
                        const std::function<double()>& draw);
  // "See the words": the examples stay until Stop.
  void ShowWords();
  void Stop();

  Questions AskQuestions();
  // "OK" is enabled exactly when every line holds some text.
  bool OkEnabled(const std::vector<std::string>& answers) const;
  // Enter in answer box `line`.
  EnterOutcome PressEnter(int line, const std::vector<std::string>& answers) const;
  // Checks all lines, each by its text now; a line not understood stops the check there.
  CheckOutcome CheckAnswers(const std::vector<std::string>& answers);

  // The pointer came to rest on something; `shownThing` is the name label now shown, if any.
  PointerOutcome PointerMoved(PointerOver over, std::optional<Thing> thing,
                              std::optional<Thing> shownThing) const;

  Phase CurrentPhase() const { return m_phase; }
  Mode CurrentMode() const { return m_mode; }
  const std::vector<Placement>& Placements() const { return m_placements; }
  bool AnswerRight(int line) const;
  bool Tolerant() const;

 private:
  CheckOutcome Result(const std::vector<std::string>& answers) const;
  std::vector<ResultStep> AllRightSteps() const;

  Phase m_phase = Phase::Idle;
  Mode m_mode = Mode::Easy;
  WindowOptions m_options;
  std::vector<Placement> m_placements;
  std::vector<bool> m_answerRight;
};

// Timings of what follows a check.
inline constexpr int AllRightSoundDelay = 20;
inline constexpr int ReportLineDelay = 2000;
inline constexpr int ObjectSoundDelay = 20;
inline constexpr int PlaceSoundDelay = 900;
inline constexpr int AgainDelay = 3000;

// The whole sentence shown after the check: the beginning, a space and the answer with a
// full stop unless it has one.
std::string WholeSentence(const std::string& beginning, const std::string& answer);
// A report line: "The cat's on the table." or, for a "between" place, the place on a second
// line indented by seven spaces.
std::string ReportLine(int object, int place);


// What the open room shows, for a learner who cannot see it: each object's sentence, one after
// the other on one line: "The ball's in the box. The cat's under the table."
std::string RoomInWords(const std::vector<Placement>& placements);
// "See the words": the example sentences, each with its full stop.
std::string ExamplesInWords();

}  // namespace window
