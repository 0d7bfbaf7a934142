#pragma once
// The Stop, Thief! screen: the two robbers at the bank behind a screen that rises for the
// viewing time and falls again; at the police station the two blank figures, the questions
// garment by garment with the answer line (and the easy game's colour box), the figures
// stepping apart to show the robbers again, the score and "Same again?". The rules
// (ThiefGame) decide; this screen paints what they decide and plays it out in timed steps.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "games/stop_thief/thief_art.h"
#include "games/stop_thief/thief_rules.h"
#include "shell/kit/game_screen.h"
#include "shell/steps.h"
#include "shell/timer.h"

class AgainPanel;
class AnswerBox;
class QFrame;
class SpeechBubble;

namespace thief_screen {
class FigureView;
class SceneView;
class ColourWord;
}  // namespace thief_screen

class StopThief : public GameScreen {
  Q_OBJECT
 public:
  StopThief();

  const thief::ThiefGame& game() const { return m_game; }
  // The screen's height in twips (ScreenDown when it hides the robbers).
  int screenHeight() const { return m_screen.height; }
  // Whether the screen stands at the bank (rather than the police station).
  bool atBank() const { return m_place == thief_art::Place::Bank; }

  // The pointer over a figure: a garment's hover area (clicker 0..21), or -1 elsewhere.
  void PointerOnFigure(int clicker);
  // The pointer over colour word 0..7 of the colour box.
  void PointerOnColour(int word);
  // The pointer over the background, the screen or the colour box outside its words.
  void PointerOffGarments();
  // The arrow keys on `figure` went to garment 1..20: named with its colour where it can be
  // seen, and its label shown as the pointer shows it.
  void GarmentFocused(QWidget* figure, int garment);
  // A click on the background, a figure, the screen or the colour box.
  void ClickedAside(bool bringsAgainForward);
  // A double click (or press) of colour word 0..7, or of "Choose:" (8).
  void ColourChosen(int word);

 protected:
  void StopGame() override;
  void HideBubbles() override;
  void StartGame(int mode) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildScene();
  void BuildBubbles();
  void BuildAnswerLine();
  void BuildColourBox();

  void NewRobbery();
  void OkClicked();
  void LiftTick();
  void DropTick();
  void FillTick();
  void AskQuestion();
  void AnswerEntered();
  void RestoreAnswerLine();
  void EndDescription();
  void SidewaysTick();
  void ShowResult();
  void AskSameAgain();
  void SameAgain();

  void StartAsking(int ms);
  void PaintFigures();
  void PlaceScreen();
  void PlaceAnswerBox();
  void SetPlace(thief_art::Place place);
  void HideHelpLabels();
  void DescribeForScreenReaders();

  thief::ThiefGame m_game;
  thief::RisingScreen m_screen;
  thief::Descriptions m_descriptions;
  thief_art::Place m_place = thief_art::Place::Bank;
  int m_mode = 1;
  bool m_labelsActive = false;  // LabelsActive
  int m_lastClicker = -1;       // LastClicker
  int m_lastColourWord = -1;    // LastColourWord
  QString m_answerStart;        // the answer line's caption before the answer

  thief_screen::SceneView* m_scene = nullptr;
  std::array<thief_screen::FigureView*, 2> m_robbers{};       // Picture1(0), Picture2(0)
  std::array<thief_screen::FigureView*, 2> m_descriptionFigures{};  // Picture1(1), Picture2(1)
  QWidget* m_screenView = nullptr;  // Scrn
  QLabel* m_placeLabel = nullptr;   // Label3
  QPushButton* m_ok = nullptr;      // Command4
  SpeechBubble* m_robbersBubble = nullptr;  // Bubble1
  SpeechBubble* m_manBubble = nullptr;      // Bubble2
  SpeechBubble* m_womanBubble = nullptr;    // Bubble4
  SpeechBubble* m_resultBubble = nullptr;   // Bubble5
  QFrame* m_answerLine = nullptr;           // DescBox
  QLabel* m_answerStartLabel = nullptr;     // DescText
  AnswerBox* m_answerBox = nullptr;         // Text1
  QFrame* m_colourBox = nullptr;            // Picture3
  std::array<thief_screen::ColourWord*, 9> m_colourWords{};  // Label(0..8)
  QLabel* m_swatch = nullptr;               // ColourLabel
  QLabel* m_garmentLabel = nullptr;         // ClothesLabel
  AgainPanel* m_again = nullptr;

  Timer m_lift{thief::Tick};  // TimerLift
  Timer m_drop;               // TimerDrop
  Timer m_sideways{thief::Tick};  // TimerMoveSideways
  Steps m_fill{&Pending};         // TimerFill
  Steps m_againTimer{&Pending};   // TimerAgain
  Steps m_labelTimer{&Pending};   // TimerLabel
  Steps m_colourTimer{&Pending};  // TimerColour
  Steps m_questionWave{&Pending};  // SoundTimer1
  Steps m_ask{&Pending};           // SoundTimer2
  Steps m_robbersWave{&Pending};   // SoundTimer3
  Steps m_resultWave{&Pending};    // SoundTimer4
  Steps m_describeWave{&Pending};  // SoundTimer6
};
