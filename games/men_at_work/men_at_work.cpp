#include "games/men_at_work/men_at_work.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <algorithm>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

#include "games/men_at_work/work_board.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/kit/feedback.h"
#include "shell/forms.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"
#include "shell/window_frame.h"

using work::Mode;

namespace {

constexpr double BoardLeft = 240, BoardTop = 1200;
// The right-hand column: the answers or the answer strip, then the reply bubble.
constexpr double PanelLeft = 5880, PanelWidth = 5280;
constexpr double TurnTop = 5880;
constexpr double TurnPoints = 15.75;
constexpr int MinTurnPixels = 12;
constexpr double NumberBoxGap = 240;  // from the turn label to the box-number box
// The reply and the winner are said by the foreman, the hard hat at the left of the players'
// card: the bubble stands just above the card, its tail down at the hat.
constexpr double BubbleHeight = 1080;
constexpr double PlayersTop = 4560;
constexpr std::uint32_t GreyLabel = 0x0099A8AC;  // the answer label once the answer is in

// A box is won 20 ms after the reply; "Next" comes 1 s after a reply or a box won; the winner
// 2 s after the deciding box, and "Same again?" 0.8 s after the winner.
constexpr int WinBoxDelayMs = 20;
constexpr int ContinueDelayMs = 1000;
constexpr int WinGameDelayMs = 2000;
constexpr int AgainDelayMs = 800;

QString ColourStyle(const QColor& c) {
  return QString("QLabel { color: %1; background: transparent; }").arg(c.name());
}

}  // namespace

// --- Building the screen ----------------------------------------------------------------

MenAtWork::MenAtWork() : GameScreen(10) {
  BuildBoard();
  BuildQuestion();
  BuildTurn();
  Background->installEventFilter(this);
  // The window can be resized, but never below what holds the whole panel: the panel is
  // centred as if the window's frame were part of it, so the frame's size comes on top.
  setMinimumSize(Background->size() + QSize(NominalFrameWidth, NominalFrameHeight));
  ClearQuestion();
}

void MenAtWork::BuildBoard() {
  m_board = new work_art::BoardView(Background);
  PlaceTwips(m_board, BoardLeft, BoardTop, work::BoardWidth, work::BoardHeight);
  for (int box = 1; box <= work::BoxCount; ++box) {
    const auto at = static_cast<std::size_t>(box - 1);
    const work::BoxPlace place = *work::LocateBox(box);
    auto* number = new QLabel(QString::number(box), m_board);
    number->setObjectName(QString("NumberLabel(%1)").arg(box - 1));
    number->setFont(VbFont("Comic Sans MS", 14.25));
    number->setAlignment(Qt::AlignCenter);
    number->setAttribute(Qt::WA_TransparentForMouseEvents);
    number->setStyleSheet("QLabel { color: #202830; background: transparent; }");
    PlaceTwips(number, place.left + 330 - 187.5, place.top + 455 - 187.5, 375, 375);
    m_numbers[at] = number;

    auto* area = new work_art::BoxArea(m_board, box);
    PlaceTwips(area, place.left + 10, place.top + 20, 660, 885);
    area->onPicked = [this, box] { BoxPicked(box); };
    area->onChosen = [this, box] { BoxChosen(box); };
    m_areas[at] = area;
  }
  m_sign = new work_art::RoadSign(Background);
  PlaceTwips(m_sign, PanelLeft, BoardTop, PanelWidth, PlayersTop - BoardTop - 60);
  m_players = new work_art::PlayersView(Background);
  PlaceTwips(m_players, PanelLeft, PlayersTop, PanelWidth, BoardTop + work::BoardHeight - PlayersTop);
}

void MenAtWork::BuildQuestion() {
  m_question = new QLabel(Background);
  m_question->setObjectName("QuestionBox");
  // Its accessible name is the question it shows, so a screen reader reads the question.
  m_question->setFont(VbFont("Comic Sans MS", 15.75));
  m_question->setAlignment(Qt::AlignCenter);
  m_question->setWordWrap(true);
  m_question->setAutoFillBackground(true);
  PaintBackground(m_question, Teal);
  m_question->setToolTip("Click to hear the question again");
  // The keyboard reaches it with Tab, and Enter or Space says the question again.
  m_question->setFocusPolicy(Qt::TabFocus);
  m_question->setAccessibleDescription("Press Enter to hear the question again");
  PlaceTwips(m_question, 240, 240, 10920, 720);
  m_question->installEventFilter(this);

  m_optionsPanel = new QFrame(Background);
  m_optionsPanel->setObjectName("Picture1");
  m_optionsPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  m_optionsPanel->setAutoFillBackground(true);
  PaintBackground(m_optionsPanel, Teal);
  PlaceTwips(m_optionsPanel, PanelLeft, BoardTop, PanelWidth, 3240);
  for (int k = 0; k < 5; ++k) {
    auto* option = new QRadioButton(m_optionsPanel);
    option->setObjectName(QString("AnswerBox(%1)").arg(k));
    option->setFont(VbFont("Comic Sans MS", 14.25));
    PlaceTwips(option, 240, 150 + k * 480, PanelWidth - 480, 465);
    connect(option, &QRadioButton::toggled, this,
            [this, k](bool checked) { OptionToggled(k + 1, checked); });
    option->installEventFilter(this);
    m_options[static_cast<std::size_t>(k)] = option;
  }
  m_ok = MakeButton(m_optionsPanel, "Command3", "OK", LightGrey, (PanelWidth - 1575) / 2, 2580,
                    1575, 555);
  connect(m_ok, &QPushButton::clicked, this, [this] { OkClicked(); });
  m_ok->installEventFilter(this);
  m_optionsPanel->installEventFilter(this);

  m_inputStrip = new QFrame(Background);
  m_inputStrip->setObjectName("InputBoxes");
  m_inputStrip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  m_inputStrip->setAutoFillBackground(true);
  PaintBackground(m_inputStrip, 0x00FFFFFF);
  PlaceTwips(m_inputStrip, PanelLeft, BoardTop, PanelWidth, 600);
  m_inputLabel = new QLabel(m_inputStrip);
  m_inputLabel->setObjectName("InputLabel");
  m_inputLabel->setFont(VbFont("Comic Sans MS", 14.25));
  PlaceTwips(m_inputLabel, 30, 30, 1500, 540);
  m_input = new AnswerBox(m_inputStrip, "InputText", CapitalRule::None, 32);
  m_input->setAccessibleName("Your answer");
  m_input->setFont(VbFont("Comic Sans MS", 14.25));
  SetBoxLook(m_input, BoxLook::Flat);
  // Where the key lands, not the box's text: a paste is filtered before any of it is in the box.
  m_input->keyFilter = [](QChar typed, bool atStart) -> std::optional<QChar> {
    const std::optional<char32_t> key = work::FilterAnswerKey(typed.unicode(), atStart);
    if (!key) return std::nullopt;
    return QChar(static_cast<char16_t>(*key));
  };
  m_input->onEnter = [this] { AnswerEntered(); };

  m_bubble = new SpeechBubble(Background, "Bubble1", BubbleTail::DownLeft);
  m_bubble->setFont(VbFont("Comic Sans MS", 12.75));
  PlaceTwips(m_bubble, PanelLeft, PlayersTop - BubbleHeight, PanelWidth, BubbleHeight);
}

void MenAtWork::BuildTurn() {
  m_turnLabel = new QLabel(Background);
  m_turnLabel->setObjectName("Label1");
  m_turnLabel->setFont(VbFont("Comic Sans MS", TurnPoints));
  // A dark edge keeps a yellow or cyan name readable on the light background.
  auto* edge = new QGraphicsDropShadowEffect(m_turnLabel);
  edge->setOffset(1, 1);
  edge->setBlurRadius(0);
  edge->setColor(QColor(0x20, 0x20, 0x30));
  m_turnLabel->setGraphicsEffect(edge);
  m_turnLabel->move(Px(BoardLeft), Px(TurnTop));

  m_numberBox = new QLineEdit(Background);
  m_numberBox->setObjectName("Text1");
  m_numberBox->setAccessibleName("Box number");
  m_numberBox->setFont(VbFont("Comic Sans MS", 14.25));
  m_numberBox->setAlignment(Qt::AlignCenter);
  m_numberBox->setMaxLength(2);
  m_numberBox->setValidator(
      new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), m_numberBox));
  SetBoxLook(m_numberBox, BoxLook::Sunken);
  m_numberBox->resize(Px(660), Px(495));
  m_numberBox->installEventFilter(this);

  m_next = MakeButton(Background, "Command4", "Next", Teal, (11400 - 1575) / 2.0,
                      8700 - 555 - 120, 1575, 555);
  connect(m_next, &QPushButton::clicked, this, [this] { NextClicked(); });
  m_next->hide();

  m_again = new AgainPanel(Background, PanelLeft + (PanelWidth - 1950) / 2, 5940);
  m_again->onYes = [this] {
    m_again->hide();
    stopButton()->show();
    NewWorkGame(m_game.CurrentMode());
  };
  m_again->onNo = [this] {
    m_again->hide();
    StopGame();
  };
  m_again->hide();
}

// --- Start and stop ---------------------------------------------------------------------

void MenAtWork::SetUp() {
  stopButton()->hide();
  m_numberBox->hide();
  m_turnLabel->hide();
  DrawPlayerEdges();
  GameScreen::SetUp();
}

void MenAtWork::OptionsClosed() { DrawPlayerEdges(); }

void MenAtWork::StartGame(int mode) {
  if (mode == 3)
    SeeTheAnswers();
  else
    NewWorkGame(mode == 2 ? Mode::Harder : Mode::Easy);
}

void MenAtWork::HideBubbles() { m_bubble->hide(); }

void MenAtWork::StopGame() {
  PlaySound("Blank.wav");
  m_again->hide();
  ClearQuestion();
  m_optionsActive = false;
  ClearBoard();
  DrawPlayerEdges();
  m_next->hide();
  m_numberBox->hide();
  m_turnLabel->hide();
  m_players->setCurrent(0);
  GameScreen::StopGame();  // cancels every step still waiting, shows the idle buttons
}

void MenAtWork::SeeTheAnswers() {
  HideIdleButtons();
  auto& list = Form<work_art::Vocab>();
  list.Fill(settings().HelpLanguage);
  list.Open(this, [this] { ShowIdleButtons(true); });
}

// --- Turns ------------------------------------------------------------------------------

void MenAtWork::NewWorkGame(Mode mode) {
  ShowPlayingButtons();
  ClearQuestion();
  ClearBoard();
  DrawPlayerEdges();
  const Settings& s = settings();
  const int first = m_game.NewGame(mode, s.Player1Name, s.Player2Name);
  Describe(m_board, QStr(m_game.Description()));
  NextPlayerTurn(first);
}

void MenAtWork::NextPlayerTurn(int player) {
  ClearQuestion();
  m_speech.cancel();
  const Settings& s = settings();
  m_turnLabel->setStyleSheet(ColourStyle(PlayerColourOf(player)));
  ShowTurnLabel(QStr(player == 1 ? s.Player1Name : s.Player2Name) + "'s turn. Choose a number:");
  m_players->setCurrent(player);
  PlaySound(work::ChooseNumberSound);
  ShowNumberBox();
}

// The label and the box-number box after it stay on the panel whatever the name: a long name
// of wide letters takes a smaller font.
void MenAtWork::ShowTurnLabel(const QString& text) {
  const int room = Background->width() - Px(BoardLeft) - Px(NumberBoxGap) -
                   m_numberBox->width() - Px(BoardLeft);
  QFont font = VbFont("Comic Sans MS", TurnPoints);
  for (int size = QFontInfo(font).pixelSize();
       size > MinTurnPixels && QFontMetrics(font).horizontalAdvance(text) > room;)
    font.setPixelSize(--size);
  m_turnLabel->setFont(font);
  m_turnLabel->setText(text);
  m_turnLabel->adjustSize();
  if (m_turnLabel->width() > room) m_turnLabel->resize(room, m_turnLabel->height());
  m_turnLabel->show();
  // Qt tells of a label that appears, but screen readers say only what is announced; the box
  // number box that takes the focus next says whose turn it is as well.
  Announce(m_turnLabel);
  m_numberBox->setAccessibleDescription(text);
}

void MenAtWork::ShowNumberBox() {
  m_numberBox->clear();
  m_numberBox->move(m_turnLabel->geometry().right() + 1 + Px(NumberBoxGap),
                    m_turnLabel->geometry().center().y() - m_numberBox->height() / 2);
  m_numberBox->show();
  m_numberBox->setEnabled(true);
  m_numberBox->setFocus();
}

void MenAtWork::NumberEntered() {
  const QString text = m_numberBox->text();
  switch (m_game.CheckNumber(text.toStdString())) {
    case work::NumberEntry::Empty:
      Beep();
      return;
    case work::NumberEntry::OutOfRange:
      Beep();
      m_numberBox->clear();
      return;
    case work::NumberEntry::Taken:
      Beep();
      m_numberBox->clear();
      m_numberBox->setFocus();
      return;
    case work::NumberEntry::Chosen:
      Background->setFocus();
      BoxChosen(text.toInt());
      return;
  }
}

void MenAtWork::BoxPicked(int box) {
  if (m_numberBox->isHidden() || !m_numberBox->isEnabled() || !m_game.IsFree(box)) return;
  m_numberBox->setText(QString::number(box));
  m_numberBox->setCursorPosition(static_cast<int>(m_numberBox->text().size()));
  m_numberBox->setFocus();
}

void MenAtWork::BoxChosen(int box) {
  if (m_numberBox->isHidden() || !m_numberBox->isEnabled() || !m_game.IsFree(box)) return;
  m_numberBox->setText(QString::number(box));
  m_numberBox->setEnabled(false);
  Randomize();
  m_game.ChooseBox(box, [] { return Rnd(); });
  AskOccupation();
}

// --- The question and the answer --------------------------------------------------------

void MenAtWork::AskOccupation() {
  const work::Question& q = m_game.CurrentQuestion();
  if (m_game.CurrentMode() == Mode::Easy) {
    for (std::size_t k = 0; k < m_options.size(); ++k) {
      QRadioButton* option = m_options[k];
      option->setAutoExclusive(false);
      option->setChecked(false);
      option->setAutoExclusive(true);
      option->setText(QStr(work::OptionCaption(static_cast<int>(k) + 1, q.offered[k])));
    }
    m_chosenOption = 0;
    m_ok->setEnabled(false);
    m_optionsPanel->show();
    m_optionsActive = true;
    m_options[0]->setFocus();
  } else {
    m_input->clear();
    m_inputLabel->setText(QStr(work::InputLabelText(q.asked)));
    // Said with the box, which takes the focus: the answer's beginning is already written.
    m_input->setAccessibleDescription(m_inputLabel->text().trimmed());
    m_inputLabel->adjustSize();
    m_inputLabel->move(m_inputLabel->x(), (m_inputStrip->height() - m_inputLabel->height()) / 2);
    const int left = m_inputLabel->geometry().right() + 1;
    m_input->setGeometry(left, m_inputLabel->y(), m_inputStrip->width() - left - Px(60),
                         m_inputLabel->height());
    m_inputStrip->show();
    m_input->setEnabled(true);
    m_inputLabel->setStyleSheet("QLabel { color: black; }");
    m_input->setFocus();
  }
  m_question->setText(QStr(work::QuestionText(q.asked)));
  m_question->setFocusPolicy(Qt::TabFocus);
  Announce(m_question);
  m_sign->hide();
  const work::TwoWaves waves = work::QuestionWaves(q.asked);
  m_questionWaves = {{WaveDelayMs, waves.first}, {waves.pauseMs, waves.second}};
  SpeakQuestion();
}

void MenAtWork::OptionToggled(int position, bool checked) {
  if (!checked || !m_optionsActive) return;
  m_chosenOption = position;
  m_ok->setEnabled(true);
}

// While the answers are shown the screen takes the keys first: 1 to 5 pick an answer, Up and
// Down move from one to the next (round from the last to the first), Enter and Space confirm
// it, and nothing else is typed (Tab still leaves for "Stop").
bool MenAtWork::OptionKey(int key) {
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
    if (m_ok->isEnabled()) OkClicked();
    return true;
  }
  if (!m_optionsActive) return true;
  int position = 0;
  if (key >= Qt::Key_1 && key <= Qt::Key_5) position = key - Qt::Key_1 + 1;
  const int count = static_cast<int>(m_options.size());
  if (key == Qt::Key_Down) position = m_chosenOption % count + 1;
  if (key == Qt::Key_Up) position = m_chosenOption <= 1 ? count : m_chosenOption - 1;
  if (position != 0) {
    QRadioButton* option = m_options[static_cast<std::size_t>(position - 1)];
    option->setChecked(true);
    option->setFocus();
  }
  return true;
}

void MenAtWork::OkClicked() {
  if (!m_optionsActive || m_chosenOption == 0) return;
  m_numberBox->hide();
  m_optionsActive = false;
  ShowReply(m_game.AnswerOption(m_chosenOption));
}

void MenAtWork::AnswerEntered() {
  if (m_input->text().isEmpty() || !m_input->isEnabled()) return;
  m_input->setEnabled(false);
  m_inputLabel->setStyleSheet(ColourStyle(VbColour(GreyLabel)));
  QString typed = m_input->text();
  const work::Reply reply = m_game.AnswerTyped(typed.toStdString(), settings().AccuracyLevel);
  // The answer stays in view with exactly one full stop at its end.
  if (typed.endsWith('.')) typed.chop(1);
  m_input->setText(typed + ".");
  ShowReply(reply);
}

void MenAtWork::ShowReply(const work::Reply& reply) {
  // The keyboard waits on the background for "Next", not on "Stop".
  Background->setFocus();
  m_numberBox->hide();
  m_optionsPanel->hide();
  m_turnLabel->hide();
  m_speech.cancel();
  Say(m_speech, *m_bubble, QStr(reply.text),
      {{WaveDelayMs, reply.waves.first}, {reply.waves.pauseMs, reply.waves.second}});
  const int box = m_game.ChosenBox();
  if (reply.right && box >= 1 && box <= work::BoxCount) {
    m_numbers[static_cast<std::size_t>(box - 1)]->hide();
    m_turnEnd.after(WinBoxDelayMs, [this] { WinBox(); });
  } else {
    m_turnEnd.after(ContinueDelayMs, [this] { OfferNext(); });
  }
}

void MenAtWork::WinBox() {
  const int box = m_game.ChosenBox();
  if (box < 1 || box > work::BoxCount) return;
  const int player = m_game.CurrentPlayer();
  work_art::BoxArea* area = m_areas[static_cast<std::size_t>(box - 1)];
  area->setEnabled(false);
  const work::BoxWon won = m_game.WinChosenBox();
  m_board->fillBox(box, PlayerColourOf(player));
  Describe(m_board, QStr(m_game.Description()));
  const Settings& s = settings();
  area->setAccessibleName(QString("Box %1, won by %2")
                              .arg(box)
                              .arg(QStr(player == 1 ? s.Player1Name : s.Player2Name)));
  if (won.winner != 0) {
    m_board->markChain(work::WinningChain(m_game.Board(), won.winner), won.winner);
    m_turnEnd.after(WinGameDelayMs, [this, text = won.winnerText] { AnnounceWinner(text); });
  } else {
    m_turnEnd.after(ContinueDelayMs, [this] { OfferNext(); });
  }
}

void MenAtWork::OfferNext() {
  m_numberBox->hide();
  m_turnLabel->hide();
  m_next->show();
  m_next->raise();
  m_next->setFocus();
}

void MenAtWork::NextClicked() {
  m_numberBox->hide();
  m_turnLabel->hide();
  m_bubble->hide();
  m_inputStrip->hide();
  m_next->hide();
  NextPlayerTurn(m_game.NextTurn());
}

void MenAtWork::AnnounceWinner(const std::string& text) {
  m_speech.cancel();
  // The winner's bubble says nothing again: its wave leads on to "Same again?".
  m_bubble->say(QStr(text));
  m_players->setCurrent(m_game.CurrentPlayer());
  PlaySound(work::WinnerSound);
  m_turnEnd.after(AgainDelayMs, [this] {
    m_inputStrip->hide();
    stopButton()->hide();
    m_again->ask();
  });
}

// --- Speech -----------------------------------------------------------------------------

void MenAtWork::SpeakQuestion() {
  m_speech.cancel();
  PlayWaves(m_speech, m_questionWaves);
}

// --- What the controls show -------------------------------------------------------------

void MenAtWork::ClearQuestion() {
  for (QRadioButton* option : m_options) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
    option->setText({});
  }
  m_chosenOption = 0;
  m_bubble->clear();
  m_question->clear();
  // An empty strip has nothing to say again: Tab passes it by.
  m_question->setFocusPolicy(Qt::NoFocus);
  m_questionWaves.clear();
  m_sign->show();
  m_optionsPanel->hide();
  m_inputLabel->clear();
  m_input->clear();
  m_inputStrip->hide();
  m_ok->setEnabled(false);
}

void MenAtWork::ClearBoard() {
  m_board->clearBoxes();
  Describe(m_board, work_art::BoardView::IdleDescription);
  for (int box = 1; box <= work::BoxCount; ++box) {
    const auto at = static_cast<std::size_t>(box - 1);
    m_numbers[at]->show();
    m_areas[at]->setEnabled(true);
    m_areas[at]->setAccessibleName(QString("Box %1").arg(box));
  }
}

void MenAtWork::DrawPlayerEdges() {
  m_board->setEdgeColours(PlayerColourOf(1), PlayerColourOf(2));
  const Settings& s = settings();
  m_players->setPlayers(QStr(s.Player1Name), PlayerColourOf(1), QStr(s.Player2Name),
                        PlayerColourOf(2));
}

QColor MenAtWork::PlayerColourOf(int player) const {
  const Settings& s = settings();
  return VbColour(PlayerColour(player == 1 ? s.Player1Colour : s.Player2Colour));
}

bool MenAtWork::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == m_question && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress)) {
    if (type == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
    }
    // Only a question on show is spoken again; an empty strip has no waves.
    if (m_bubble->isHidden()) SpeakQuestion();
    return type == QEvent::KeyPress;
  }
  if (watched == m_numberBox && type == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      NumberEntered();
      return true;
    }
    const bool typed = (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Backspace ||
                       key == Qt::Key_Tab || key == Qt::Key_Backtab;
    return !typed;
  }
  const bool inOptions = watched == Background || watched == m_optionsPanel || watched == m_ok ||
                         std::find(m_options.begin(), m_options.end(), watched) != m_options.end();
  if (inOptions && !m_optionsPanel->isHidden()) {
    if (type == QEvent::KeyPress) return OptionKey(static_cast<QKeyEvent*>(event)->key());
    if (type == QEvent::MouseButtonDblClick && watched != Background && watched != m_ok &&
        watched != m_optionsPanel && m_optionsActive) {
      static_cast<QRadioButton*>(watched)->setChecked(true);
      OkClicked();
      return true;
    }
  }
  return GameScreen::eventFilter(watched, event);
}
