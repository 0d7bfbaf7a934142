#pragma once
// Stop, Thief!'s rules, free of any toolkit: the eight colours, the ten garments of the two
// robbers and their descriptions, the draw of a robbery, the reading of a typed colour, the
// questions, the score and its verdict, and the screen that rises on the robbers and falls
// again. Places and sizes are in twips, delays in milliseconds.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace thief {

// --- Colours ------------------------------------------------------------------------------

inline constexpr int ColourCount = 8;  // colour numbers 1..8; 0 is the scene's background
inline constexpr int Blank = 0;

enum Colour { Black = 1, Brown, Grey, Blue, Green, Red, Yellow, White };

// The colour's word ("black" .. "white"); "" for 0.
const char* ColourWord(int colour);
// The colour as &H00BBGGRR& (red in the lowest byte); colour 0 is the background's cyan.
std::uint32_t ColourValue(int colour);
// The outline lines over a garment of this colour: white over black and brown, where black
// lines would vanish, black elsewhere.
std::uint32_t OutlineValue(int colour);

// --- Garments -----------------------------------------------------------------------------

inline constexpr int GarmentCount = 10;     // the robbers' garments 1..10
inline constexpr int DescriptionOffset = 10;  // garment g + 10 describes garment g
inline constexpr int ManGarments = 5;       // 1..5 the man's, 6..10 the woman's

enum Garment { Shirt = 1, Tie, Trousers, Gloves, ManShoes, Jumper, Skirt, Hat, Tights, LadyShoes };

// The robber garment (1..10) that garment 1..20 is or describes.
int RobberGarment(int garment);
// "his shirt" .. "her shoes", for garments 1..20.
const char* GarmentName(int garment);
// Whether the garment is named in the plural ("his trousers", "her tights").
bool IsPlural(int garment);
bool IsMans(int garment);

// The hover areas over the garments (`Clicker(0..21)`): 0..10 on the robbers, 11..21 on the
// description figures; the man's gloves have two areas each (3 and 4, 14 and 15).
inline constexpr int ClickerCount = 22;
int ClickerGarment(int clicker);

// What a garment (1..20) shows, for a learner who cannot see it: "His shirt was green.",
// "Her tights were black."; a description's garment not yet answered (colour 0): "His shirt:
// no colour yet."
std::string GarmentInWords(int garment, int colour);

// --- Questions and answers ----------------------------------------------------------------

// "What colour was his shirt?", "What colour were her tights?" for garments 11..20.
std::string Question(int garment);
// Whether the question's bubble takes its two-line layout (the longer questions).
bool QuestionTakesTwoLines(int garment);
// "e5001.wav" .. "e5010.wav": the question about garment 11..20.
std::string QuestionWave(int garment);
// The answer line's start: "It was" for a singular garment, "They were" for a plural one.
std::string AnswerStart(int garment);
// The answer line once answered: "It was red." ("." added unless the answer has one).
std::string AnsweredLine(const std::string& start, const std::string& typed);

// The longest answer the box takes.
inline constexpr int AnswerLength = 30;
// What a typed key leaves in the answer box: a capital A..Z becomes its small letter, a..z
// and the full stop pass, anything else is refused (0) with a beep.
char32_t FilterKey(char32_t code);
// The colour a typed answer names, or 0 when it is not a colour word: one final full stop is
// dropped, then the text must be the word exactly ("gray" reads as grey).
int ReadColour(const std::string& typed);

// --- Texts and sounds ---------------------------------------------------------------------

inline constexpr const char* BankText = "You're at the bank.";
inline constexpr const char* PoliceStationText = "You're at the police station.";
inline constexpr const char* RobbersText = "Here are the robbers.\nHave a good look at them!";
inline constexpr const char* DescribeManText = "Describe the man, please.";
inline constexpr const char* DescribeWomanText = "Describe the woman, please.";
inline constexpr const char* PerfectText = "Well done! The robbers have been arrested!";

inline constexpr const char* BankWave = "e5101.wav";
inline constexpr const char* RobbersWave = "e5102.wav";
inline constexpr const char* PoliceStationWave = "e5103.wav";
inline constexpr const char* DescribeManWave = "e5104.wav";
inline constexpr const char* DescribeWomanWave = "e5105.wav";
inline constexpr const char* NotUnderstoodWave = "eg001.wav";

// "Well done! ..." for ten right; else "You scored ", a line feed and "7 out of 10.".
std::string ResultText(int score);
// "police.wav" for ten right; else "Score7.wav".
std::string ResultWave(int score);
// What a click on the result bubble plays again: the score's wave below ten, nothing ("")
// for ten, where the siren has had its say.
std::string ResultReplayWave(int score);

// --- Timing and places --------------------------------------------------------------------

inline constexpr int Tick = 20;               // the screen's and the figures' steps
inline constexpr int RobbersSoundDelay = 500;  // "Here are the robbers." once the screen is up
inline constexpr int FillDelay = 1000;         // the next question after an answer
inline constexpr int FirstQuestionDelay = 2000;  // from "Describe the man/woman" to the question
inline constexpr int AgainDelay = 3500;        // "Same again?" after the result
inline constexpr int NameLabelDelay = 600;     // a garment's name after the pointer rests
inline constexpr int SwatchDelay = 1200;       // a colour's swatch after the pointer rests

inline constexpr int ScreenDown = 3975, ScreenUp = 135;
inline constexpr int RiseStep = 45, FallStep = 60;
inline constexpr int ScreenWidth = 3315;

inline constexpr int ManLeft = 4320, WomanLeft = 6000;  // where the robbers stand
inline constexpr int SidewaysStep = 90;
inline constexpr int ManStopsAt = 2640;  // the description man's Left when the steps end

inline constexpr int ColourBoxForMan = 7560, ColourBoxForWoman = 1140;

// The screen in front of the robbers: its height in twips, rising and falling a step a tick.
struct RisingScreen {
  int height = ScreenDown;
  // One step up; true once it is up (ScreenUp or less).
  bool Rise();
  // One step down; true once it is down (ScreenDown or more).
  bool Fall();
  void Lower() { height = ScreenDown; }
};

// The description figures stepping apart to show the robbers between them.
struct Descriptions {
  int manLeft = ManLeft, womanLeft = WomanLeft;
  // One step each; true once the man has gone far enough.
  bool StepApart();
  void Return() { manLeft = ManLeft, womanLeft = WomanLeft; }
};

// --- A robbery and its description --------------------------------------------------------

using Draw = std::function<double()>;  // uniform in [0, 1)

// What the police station's timer does after an answer.
enum class FillStep {
  Ask,             // the next question about the same robber
  DescribeWoman,   // the man is done: "Describe the woman, please.", then her first question
  EndDescription,  // the tenth answer is in
};

struct Answer {
  enum class Kind { Colour, NotAColour, Ignored } kind = Kind::Ignored;
  int colour = 0;
  bool right = false;
};

class ThiefGame {
 public:
  // Score 0; each robber's five garments take five different colours (the man and the woman
  // may share colours).
  void NewRobbery(const Draw& draw);
  // At the police station: the description figures are blank, no question yet.
  void StartDescription();
  // The police's next step: the current garment moves on and says what comes of it.
  FillStep Advance();
  // The learner's answer about the current garment. A colour paints it and scores when it is
  // the robber's colour of the same garment; any other text changes nothing. Only the first
  // colour for each question counts.
  Answer Give(const std::string& typed);
  // The robbers have been shown again beside their descriptions.
  void EndRobbery() { m_showingRobbery = false; }
  void Stop();

  // 10 before the first question, 11..20 while asking, 21 once all are answered.
  int CurrentGarment() const { return m_current; }
  bool Asking() const { return m_current > DescriptionOffset && m_current <= 2 * GarmentCount; }
  bool Answered() const { return m_answered; }
  int Score() const { return m_score; }
  bool ShowingRobbery() const { return m_showingRobbery; }
  // The colour of garment 1..20: the robbers' as drawn, the descriptions' as answered.
  int ColourOf(int garment) const;

 private:
  std::array<int, GarmentCount> m_robbery{};
  std::array<int, GarmentCount> m_description{};
  int m_current = DescriptionOffset;
  int m_score = 0;
  bool m_answered = false;
  bool m_showingRobbery = false;
};

// A figure's five garments in words: `first` is 1 (the man), 6 (the woman), 11 or 16 (the
// description figures), each garment with the colour the game gives it.
std::string FigureInWords(const ThiefGame& game, int first);

}  // namespace thief
