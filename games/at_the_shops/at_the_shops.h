#pragma once
// The At the Shops screen: the street with two shop fronts at a time, the man walked by the
// five arrows or the arrow keys, the car in the road, and at the counters the shopkeeper's
// bubbles, the shopping list, the request box and the score. The rules decide (ShopGame,
// Street, Car); this screen draws what they decide and plays it out on its timers.
#include <QLabel>
#include <QPushButton>
#include <array>
#include <optional>

#include "games/at_the_shops/shop_rules.h"
#include "games/at_the_shops/shop_street.h"
#include "shell/kit/art.h"
#include "shell/kit/feedback.h"
#include "shell/kit/game_screen.h"
#include "shell/steps.h"
#include "shell/timer.h"

class AgainPanel;
class AnswerBox;
class SpeechBubble;
class StreetView;

class AtTheShops : public GameScreen {
  Q_OBJECT
 public:
  AtTheShops();

  const shops::ShopGame& game() const { return m_game; }
  const shops::Street& street() const { return m_street; }
  const shops::ListDraw& draws() const { return m_draws; }

  // The arrow buttons' action (0 stop, 1 up, 2 right, 3 down, 4 left).
  void ArrowClicked(int index);

 protected:
  void StopGame() override;
  void HideBubbles() override;
  void StartGame(int mode) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildStreet();
  void BuildCounter();
  void BuildList();
  void BuildArrows();

  void StartShopping(shops::Mode mode);

  // The street.
  void ShowManPicture(int index);
  void HideMan();
  void StopWalking();
  bool WalkingSideways(int direction) const;
  void VerticalTick();
  void StrideTick();
  void StandTick();
  void Apply(const shops::StepOutcome& out);
  void ShowDoors(int side, bool closed, bool ajar);
  void CloseAllDoors();
  void ChangeSection();
  void ShowSection();
  // The street's words for where the man is and the shops in view, announced when they change.
  void DescribeStreet(bool announce = true);
  void RunOver();
  void CarTick();
  void EnableArrows(bool enabled);
  bool ArrowKey(int key);

  // The counter.
  void EnterShop();
  void LeaveCounter();
  SpeechBubble* SideBubble() const;
  void ShowReply(const QString& caption);
  void RequestEntered();
  void AnswerRequest();
  void SoundReply();
  void SoundDescription();
  void SecondHalfOfReply();
  void EndOfReply();
  void EndShopping();
  void SoundClosing(const QString& caption, const std::string& wave);
  std::vector<Wave> ReplyWaves() const;
  bool HandingOverShown() const;
  void RequestChanged();

  // The list and the easy game's phrases.
  void FillList();
  // The entries still to buy, as the list is read: "a loaf of bread, a bar of soap."
  QString ListInWords() const;
  void AnnounceStart();
  void HoverEntry(int index);
  void HoverAway();
  void InsertEntry(int index);
  void InsertPhrase(int index);
  // The picture `file` in `box`, drawn again by `draw` on a scaled screen.
  void ShowPicture(QLabel* box, const std::string& file, const PictureDrawer& draw);

  int ShopAtCounter() const { return shops::ShopOf(m_street.section(), m_street.side()); }

  shops::ListDraw m_draws;
  shops::ShopGame m_game;
  shops::Street m_street;
  std::optional<shops::Car> m_car;
  int m_replyCode = 0;
  int m_askedItem = 0;
  int m_describedShop = 0;
  int m_hoverItem = 0;
  int m_carLeft = shops::CarStart;

  StreetView* m_streetView = nullptr;
  std::array<QLabel*, 2> m_signboards{};
  std::array<QLabel*, 2> m_closedDoors{};  // Door2
  std::array<QLabel*, 2> m_ajarDoors{};    // Door1
  std::array<QLabel*, 2> m_roofs{};
  QLabel* m_house = nullptr;
  QWidget* m_coverUp = nullptr;
  std::array<QLabel*, 10> m_manPictures{};
  QLabel* m_carPicture = nullptr;
  QLabel* m_deadMan = nullptr;
  QWidget* m_arrowBox = nullptr;
  std::array<QPushButton*, 5> m_arrows{};

  SpeechBubble* m_leftKeeper = nullptr;   // Bubble1
  SpeechBubble* m_rightKeeper = nullptr;  // Bubble2
  SpeechBubble* m_closing = nullptr;      // Bubble3
  QWidget* m_listBox = nullptr;           // Picture1
  std::array<QLabel*, 5> m_entries{};     // Item(0..4)
  QWidget* m_phraseBox = nullptr;         // Picture2
  std::array<QLabel*, 2> m_phrases{};     // Speak(0), Speak(1)
  QLabel* m_itemPicture = nullptr;        // Picture3
  QLabel* m_goodsPicture = nullptr;       // Picture4
  QWidget* m_scoreBoard = nullptr;
  QLabel* m_points = nullptr;
  AnswerBox* m_request = nullptr;         // Text1
  QPushButton* m_ok = nullptr;            // Command3
  AgainPanel* m_again = nullptr;

  Timer m_verticalWalk{shops::VerticalInterval};  // TimerMoveMan1
  Timer m_stride{shops::StrideInterval};          // TimerMoveMan2
  Timer m_stand{shops::StandInterval};            // TimerMoveMan3
  Timer m_carTimer{shops::CarInterval};
  Steps m_doors{&Pending};
  Steps m_cover{&Pending};
  Steps m_reply{&Pending};        // the reply's sounds and its second half
  Steps m_replyEnd{&Pending};     // the end of a reply, 3 s after the request
  Steps m_hoverPicture{&Pending}; // a list entry's picture after a second of rest
  Steps m_closingSound{&Pending};
};
