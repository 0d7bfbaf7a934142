/*
 * Implements the header's rules: tables of colours and garment names, builders for texts and wave
 * names, the steppers for the screen and the figures, and ThiefGame's state. Every name lookup
 * goes through RobberGarment, which folds description garments 11..20 onto 1..10. NewRobbery draws
 * the robbers' colours, and StartDescription clears the answers. Advance then moves the current
 * garment through 11..20 and on to 21, while Give scores at most once per question and only while
 * asking.
 */
#include "games/stop_thief/thief_rules.h"

#include <algorithm>
#include <cctype>

namespace thief {

namespace {

struct ColourRow {
  const char* word;
  std::uint32_t value;  // &H00BBGGRR&
};

// Row 0 is Blank, so a colour number indexes its own row directly; that is why there are
// ColourCount + 1 rows.
constexpr std::array<ColourRow, ColourCount + 1> Colours = {{
    {"", 0x00FFFF00},
    {"black", 0x00000000},
    {"brown", 0x00004080},
    {"grey", 0x00C0C0C0},
    {"blue", 0x00FF0000},
    {"green", 0x0000FF00},
    {"red", 0x000000FF},
    {"yellow", 0x0000FFFF},
    {"white", 0x00FFFFFF},
}};

struct GarmentRow {
  const char* name;
  bool plural;
};

constexpr std::array<GarmentRow, GarmentCount> Garments = {{
    {"his shirt", false},
    {"his tie", false},
    {"his trousers", true},
    {"his gloves", true},
    {"his shoes", true},
    {"her jumper", false},
    {"her skirt", false},
    {"her hat", false},
    {"her tights", true},
    {"her shoes", true},
}};

// A generator that keeps giving a colour already taken (a stuck one, as a test's can be)
// must not hold the game up: after this many draws the next free colour is taken.
constexpr int MaxDraws = 1000;

bool ValidColour(int colour) { return colour >= 0 && colour <= ColourCount; }

const GarmentRow& RowOf(int garment) {
  return Garments[static_cast<std::size_t>(RobberGarment(garment) - 1)];
}

}  // namespace

const char* ColourWord(int colour) {
  return ValidColour(colour) ? Colours[static_cast<std::size_t>(colour)].word : "";
}

// Any number outside 0..8 falls back to Blank's row.
std::uint32_t ColourValue(int colour) {
  return Colours[static_cast<std::size_t>(ValidColour(colour) ? colour : Blank)].value;
}

std::uint32_t OutlineValue(int colour) {
  return colour == Black || colour == Brown ? 0x00FFFFFF : 0x00000000;
}

// Descriptions lose the offset, and the clamp bounds anything else. 13 gives 3 (trousers), 0 gives
// 1, and 25 gives 15 clamped to 10.
int RobberGarment(int garment) {
  const int g = garment > DescriptionOffset ? garment - DescriptionOffset : garment;
  return std::clamp(g, 1, GarmentCount);
}

const char* GarmentName(int garment) { return RowOf(garment).name; }
bool IsPlural(int garment) { return RowOf(garment).plural; }
bool IsMans(int garment) { return RobberGarment(garment) <= ManGarments; }

// Areas 0..10 and 11..21 share the same table through clicker % 11. Clicker 14 gives index 3,
// Gloves, plus 10, which is 14. A clicker outside 0..21 names no garment (0).
int ClickerGarment(int clicker) {
  // Each figure's areas: shirt, tie, trousers, two for the gloves, then one a garment.
  constexpr std::array<int, 11> OnFigure = {Shirt,   Tie,   Trousers, Gloves, Gloves, ManShoes,
                                            Jumper, Skirt, Hat,      Tights, LadyShoes};
  if (clicker < 0 || clicker >= ClickerCount) return 0;
  const bool description = clicker >= 11;
  return OnFigure[static_cast<std::size_t>(clicker % 11)] + (description ? DescriptionOffset : 0);
}

std::string Question(int garment) {
  return std::string("What colour ") + (IsPlural(garment) ? "were " : "was ") + GarmentName(garment) + "?";
}

bool QuestionTakesTwoLines(int garment) {
  switch (RobberGarment(garment)) {
    case Trousers:
    case Gloves:
    case Jumper:
    case Tights:
    case LadyShoes:
      return true;
    default:
      return false;
  }
}

// The garment number is padded to two digits: 3 gives "e5003.wav", 10 gives "e5010.wav".
std::string QuestionWave(int garment) {
  const int n = RobberGarment(garment);
  return "e50" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".wav";
}

std::string GarmentInWords(int garment, int colour) {
  std::string name = GarmentName(garment);
  if (name.empty()) return {};
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  // Blank and any number outside 1..8 count as not yet answered.
  if (colour < 1 || colour > ColourCount) return name + ": no colour yet.";
  return name + (IsPlural(garment) ? " were " : " was ") + ColourWord(colour) + ".";
}

std::string AnswerStart(int garment) { return IsPlural(garment) ? "They were" : "It was"; }

std::string AnsweredLine(const std::string& start, const std::string& typed) {
  std::string line = start + " " + typed;
  // "red." keeps its own full stop, while "red" or an empty answer gains one.
  if (typed.empty() || typed.back() != '.') line += '.';
  return line;
}

char32_t FilterKey(char32_t code) {
  if (code >= U'A' && code <= U'Z') return code - U'A' + U'a';
  if ((code >= U'a' && code <= U'z') || code == U'.') return code;
  return 0;
}

// Matching is case-sensitive; FilterKey already turns capitals to small letters as they are typed.
// "red." becomes "red", which is 6 (Red), while "." alone becomes empty and gives 0.
int ReadColour(const std::string& typed) {
  std::string text = typed;
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text.empty()) return 0;
  if (text == "gray") return Grey;
  for (int c = 1; c <= ColourCount; ++c)
    if (text == Colours[static_cast<std::size_t>(c)].word) return c;
  return 0;
}

std::string ResultText(int score) {
  if (score == GarmentCount) return PerfectText;
  return "You scored \n" + std::to_string(score) + " out of 10.";
}

std::string ResultWave(int score) {
  if (score == GarmentCount) return "police.wav";
  // Scores below ten are clamped to 0..9, so only Score0.wav to Score9.wav are named.
  return "Score" + std::to_string(std::clamp(score, 0, GarmentCount - 1)) + ".wav";
}

std::string ResultReplayWave(int score) { return score == GarmentCount ? "" : ResultWave(score); }

// From 3975 in steps of 45, the 86th step reaches 105 and first returns true, so the height may
// pass beyond ScreenUp.
bool RisingScreen::Rise() {
  height -= RiseStep;
  return height <= ScreenUp;
}

bool RisingScreen::Fall() {
  height += FallStep;
  return height >= ScreenDown;
}

// From 4320 in steps of 90, the 19th step brings the man to 2610 and the woman to 7710.
bool Descriptions::StepApart() {
  manLeft -= SidewaysStep;
  womanLeft += SidewaysStep;
  return manLeft <= ManStopsAt;
}

void ThiefGame::NewRobbery(const Draw& draw) {
  m_score = 0;
  m_current = DescriptionOffset;
  m_answered = false;
  m_description.fill(Blank);
  for (int first : {1, ManGarments + 1}) {
    for (int g = first; g < first + ManGarments; ++g) {
      auto taken = [&](int colour) {
        for (int earlier = first; earlier < g; ++earlier)
          if (m_robbery[static_cast<std::size_t>(earlier - 1)] == colour) return true;
        return false;
      };
      int colour = 0;
      for (int tries = 0; colour == 0 || taken(colour); ++tries) {
        if (tries < MaxDraws) {
          const int drawn = static_cast<int>(draw() * ColourCount + 1);
          colour = std::clamp(drawn, 1, ColourCount);
        } else {
          colour = colour % ColourCount + 1;
        }
      }
      m_robbery[static_cast<std::size_t>(g - 1)] = colour;
    }
  }
  m_showingRobbery = true;
}

void ThiefGame::StartDescription() {
  m_description.fill(Blank);
  m_current = DescriptionOffset;
  m_answered = false;
}

// The current garment is capped at 21. 10 to 11 returns Ask, 15 to 16 (10 + 5 + 1) returns
// DescribeWoman, and 20 to 21 or any later call returns EndDescription.
FillStep ThiefGame::Advance() {
  m_current = std::min(m_current + 1, 2 * GarmentCount + 1);
  m_answered = false;
  if (m_current > 2 * GarmentCount) return FillStep::EndDescription;
  if (m_current == DescriptionOffset + ManGarments + 1) return FillStep::DescribeWoman;
  return FillStep::Ask;
}

// Outside a question, or after its colour is in, this returns the default Ignored answer.
// NotAColour leaves the question open for another try. g runs 1..10 and indexes both arrays alike.
Answer ThiefGame::Give(const std::string& typed) {
  if (!Asking() || m_answered) return {};
  const int colour = ReadColour(typed);
  if (colour == 0) return {Answer::Kind::NotAColour, 0, false};
  const int g = m_current - DescriptionOffset;
  m_description[static_cast<std::size_t>(g - 1)] = colour;
  const bool right = m_robbery[static_cast<std::size_t>(g - 1)] == colour;
  if (right) ++m_score;
  m_answered = true;
  return {Answer::Kind::Colour, colour, right};
}

void ThiefGame::Stop() {
  m_current = DescriptionOffset;
  m_answered = false;
  m_showingRobbery = false;
}

// Garments 1..10 read the drawn robbery and 11..20 the answers; anything else is Blank.
int ThiefGame::ColourOf(int garment) const {
  if (garment < 1 || garment > 2 * GarmentCount) return Blank;
  if (garment <= GarmentCount) return m_robbery[static_cast<std::size_t>(garment - 1)];
  return m_description[static_cast<std::size_t>(garment - DescriptionOffset - 1)];
}

// The five sentences are joined with single spaces. first 11 describes garments 11..15, each with
// its answered colour or "no colour yet".
std::string FigureInWords(const ThiefGame& game, int first) {
  std::string words;
  for (int g = first; g < first + ManGarments; ++g) {
    if (!words.empty()) words += ' ';
    words += GarmentInWords(g, game.ColourOf(g));
  }
  return words;
}

}  // namespace thief
