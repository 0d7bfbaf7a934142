/*
 * Runs the Three in a Row screen. A calendar of month squares, each with a name label and a number
 * label, sits under a turn bubble, a verdict bubble, a player strip, an entry box, True/False
 * buttons, a Continue button and an Again panel. m_game holds the rules; this class feeds it the
 * learner's input and shows each outcome it returns. A turn runs BeginTurn, then MonthEntered and
 * ChooseMonth, SpeakStatement, AskForAnswer, the answer, and ShowVerdict. After that comes either
 * ContinueClicked and NextTurn, or ShowResult and the Again panel. Delayed steps hang on m_speech,
 * m_ending and m_continueStep, and these are cancelled whenever a newer step takes over.
 */
#include "games/three_in_a_row/three_row.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

#include "games/three_in_a_row/three_row_board.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/answer_box.h"
#include "shell/kit/feedback.h"
#include "shell/kit/line_breaks.h"
#include "shell/message_box.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

using three_row::BubbleLayout;
using three_row::Mode;
using three_row::Phase;
using three_row::Player;
using three_row_art::MonthSquare;

namespace {

// The turn bubble keeps its bottom edge (its tail points at the players below it) and takes
// the size of the text it holds: one long line, or two shorter ones.
constexpr double TurnBubbleLeft = 120;
// SayInTurnBubble places the bubble at this bottom minus its height, so a taller bubble grows
// upward and its tail stays put.
constexpr double TurnBubbleBottom = 6960;
// The bubble's padding around the text, so that a text breaks where its layout says.
constexpr double BubblePaddingWidth = 420;
constexpr double BubblePaddingHeight = 600;
// The widest the turn bubble grows, short of the month box beside it.
constexpr double TurnBubbleMaxWidth = 4440;

}  // namespace

// --- Building the screen ----------------------------------------------------------------

ThreeRow::ThreeRow() : GameScreen(8) {
  // The board comes first: BuildControls chains the tab order through m_squares, which must
  // already exist. The filter on Background lets a click on it return the focus to the box.
  BuildBoard();
  BuildBubbles();
  BuildControls();
  Background->installEventFilter(this);
}

void ThreeRow::BuildBoard() {
  auto* calendar = new three_row_art::CalendarView(Background);
  calendar->setGeometry(Background->rect());
  // Lowered beneath its siblings so the squares, labels and bubbles all draw above it.
  calendar->lower();
  calendar->setAccessibleName("The calendar");
  m_calendar = calendar;

  for (int i = 0; i < three_row::SquareCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    auto* square = new MonthSquare(Background, i);
    square->setAccessibleName(three_row::MonthName(i));
    square->setAccessibleDescription("Double-click or press Enter to choose this month");
    // A click, or Enter on a focused square, only fills the box (SquareChosen); the month is taken
    // when the box is entered.
    connect(square, &QAbstractButton::clicked, this, [this, i] { SquareChosen(i); });
    square->onArrow = [this, i](int rows, int columns) { MoveFocus(i, rows, columns); };
    m_squares[at] = square;

    // The name and the number lie in the same place; mouse clicks go through them to the
    // square beneath.
    const three_row::TwipsRect r = three_row::MonthLabelRect(i);
    // Both labels share the square's label rectangle and let clicks through to the square. They
    // start hidden, and ShowSquare later shows the one that suits the mode.
    auto makeLabel = [&](const QString& text, const QString& name) {
      auto* label = new QLabel(text, Background);
      label->setObjectName(name);
      label->setFont(VbFont("Comic Sans MS", 14.25));
      label->setAlignment(Qt::AlignCenter);
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
      PlaceTwips(label, r.left, r.top, r.width, r.height);
      label->hide();
      return label;
    };
    m_monthNames[at] = makeLabel(three_row::MonthName(i), QString("Months(%1)").arg(i));
    m_monthNumbers[at] = makeLabel(QStr(three_row::MonthNumberText(i)), QString("Mnth(%1)").arg(i));
  }
  // Created after the squares, so it stacks above them, and it spans the whole background to draw
  // across any three squares.
  m_winningLine = new three_row_art::LineMark(Background);
  m_winningLine->setGeometry(Background->rect());
  ClearBoard();
}

void ThreeRow::BuildBubbles() {
  m_turnBubble = new SpeechBubble(Background, "Bubble1", BubbleTail::DownLeft);
  // Sized for an empty two-line layout before it is hidden, so the bubble has a place before any
  // turn begins.
  SayInTurnBubble({}, BubbleLayout::TwoLines);
  m_turnBubble->hide();

  m_verdictBubble = new SpeechBubble(Background, "Bubble2", BubbleTail::None);
  PlaceTwips(m_verdictBubble, 7020, 5460, 4260, 960);

  m_players = new three_row_art::PlayersView(Background);
  PlaceTwips(m_players, 120, 7020, 4380, 900);
}

void ThreeRow::BuildControls() {
  m_box = new AnswerBox(Background, "Text1", CapitalRule::FirstLetter, three_row::MonthLimit);
  m_box->setAccessibleName("Month");
  m_box->setFont(VbFont("Comic Sans MS", 14.25));
  m_box->setAlignment(Qt::AlignCenter);
  SetBoxLook(m_box, BoxLook::Sunken);
  PlaceTwips(m_box, 4650, 5580, 2100, 495);
  // An empty box takes no Enter, and says nothing about it.
  m_box->setBeepsOnEmptyEnter(false);
  // FilterKey is told whether a month is being chosen, whether the caret is at the start and
  // whether the box is empty. Anything other than Accept drops the key (nullopt); otherwise the
  // key it returns is typed, which may differ from the one pressed.
  m_box->keyFilter = [this](QChar typed, bool atStart) -> std::optional<QChar> {
    const three_row::KeyResult key =
        three_row::FilterKey(typed.unicode(), m_game.CurrentPhase() == Phase::ChoosingMonth,
                             atStart, m_box->text().isEmpty());
    if (key.action != three_row::KeyAction::Accept) return std::nullopt;
    return QChar(static_cast<char16_t>(key.key));
  };
  m_box->onEnter = [this] { BoxEntered(); };
  m_box->hide();
  // Tab goes from the box to square 0 and then through the squares in index order.
  QWidget::setTabOrder(m_box, m_squares[0]);
  for (std::size_t i = 1; i < m_squares.size(); ++i)
    QWidget::setTabOrder(m_squares[i - 1], m_squares[i]);

  m_true = MakeButton(Background, "ComTrue", "True", Teal, 6900, 6720, 2055, 555);
  m_false = MakeButton(Background, "ComFalse", "False", Teal, 9225, 6720, 2055, 555);
  connect(m_true, &QPushButton::clicked, this, [this] { AnswerClicked(true); });
  connect(m_false, &QPushButton::clicked, this, [this] { AnswerClicked(false); });
  ShowAnswerButtons(false);

  // Centred on the 11400-twip background: (11400 − 1935) / 2 = 4732.5.
  m_continue = MakeButton(Background, "ComContinue", "Continue", Teal, (11400 - 1935) / 2.0,
                          6360, 1935, 555);
  connect(m_continue, &QPushButton::clicked, this, [this] { ContinueClicked(); });
  m_continue->hide();

  m_again = new AgainPanel(Background, (11400 - 1950) / 2.0, 6120);
  // Cancels the pending end sequence and shows Stop again, since ShowResult hid it, then starts a
  // new game in the same mode.
  m_again->onYes = [this] {
    m_ending.cancel();
    m_turnBubble->clear();
    ClearBoard();
    stopButton()->show();
    NewGame(m_game.CurrentMode());
  };
  m_again->onNo = [this] { StopGame(); };
}

// --- Start and stop ---------------------------------------------------------------------

void ThreeRow::StartGame(int mode) {
  ShowPlayingButtons();
  // Mode 2 is the harder game; any other number plays the easy one.
  NewGame(mode == 2 ? Mode::Harder : Mode::Easy);
}

void ThreeRow::HideBubbles() {
  m_turnBubble->hide();
  m_verdictBubble->hide();
}

void ThreeRow::StopGame() {
  // The rules stop first, so a delayed step that still runs before GameScreen::StopGame cancels it
  // finds the game stopped.
  m_game.Stop();
  PlaySound("Blank.wav");
  m_box->hide();
  m_again->hide();
  m_turnBubble->clear();
  m_verdictBubble->clear();
  ShowAnswerButtons(false);
  m_continue->hide();
  m_players->hide();
  ClearBoard();
  GameScreen::StopGame();  // cancels every step still waiting
}

bool ThreeRow::eventFilter(QObject* watched, QEvent* event) {
  // A click on the background hands the focus back to the entry box while it takes text.
  if (watched == Background && event->type() == QEvent::MouseButtonPress &&
      !m_box->isHidden() && m_box->isEnabled())
    m_box->setFocus();
  return GameScreen::eventFilter(watched, event);
}

// --- Turns ------------------------------------------------------------------------------

void ThreeRow::NewGame(Mode mode) {
  const Settings& s = settings();
  const three_row::TurnStart turn =
      m_game.NewGame({mode, s.ThreeRowTopics, s.Player1Name, s.Player2Name});
  auto badge = [](const std::string& name, int colour) {
    // The colour setting is clamped to 0..6 before it indexes PlayerColourNames; for example, 9
    // reads row 6. PlayerColour still receives the raw value.
    const auto row = static_cast<std::size_t>(std::clamp(colour, 0, 6));
    return three_row_art::PlayerBadge{QStr(name), VbColour(PlayerColour(colour)),
                                      PlayerColourNames[row]};
  };
  m_players->setPlayers(badge(s.Player1Name, s.Player1Colour),
                        badge(s.Player2Name, s.Player2Colour));
  m_players->show();
  // Redraws every square for the new mode: names in the easy game, numbers in the harder one.
  for (int i = 0; i < three_row::SquareCount; ++i) ShowSquare(i);
  DescribeCalendar();
  m_turnBubble->say({});
  BeginTurn(turn);
}

void ThreeRow::BeginTurn(const three_row::TurnStart& turn) {
  m_verdictBubble->clear();
  m_continue->hide();
  ShowAnswerButtons(false);
  m_players->setCurrent(static_cast<int>(turn.player));
  // The turn's wave goes to the bubble as well as to PlayWaves, which says it now after stopping
  // any speech still running.
  SayInTurnBubble(QStr(turn.text), turn.layout, {{WaveDelayMs, turn.sound}});
  m_speech.cancel();
  PlayWaves(m_speech, {{WaveDelayMs, turn.sound}});
  // Restores the limit, name and placeholder that AskForAnswer changes for a typed true/false
  // answer.
  m_box->setMaxLength(turn.boxLimit);
  m_box->setAccessibleName("Month");
  m_box->setPlaceholderText({});
  ReadyBox(true);
}

void ThreeRow::BoxEntered() {
  // Only the two input phases act on Enter; in any other phase the text is left as it is.
  if (m_box->text().isEmpty()) return;
  if (m_game.CurrentPhase() == Phase::ChoosingMonth)
    MonthEntered();
  else if (m_game.CurrentPhase() == Phase::Answering)
    AnswerEntered();
}

namespace {
// A statement's two waves, the second after its pause.
std::vector<Wave> StatementWaves(int number) {
  const three_row::Statement& statement = three_row::StatementAt(number);
  // The second wave is given the statement's firstPauseMs as its delay.
  return {{WaveDelayMs, statement.firstWave}, {statement.firstPauseMs, statement.secondWave}};
}
}  // namespace

void ThreeRow::MonthEntered() {
  using Kind = three_row::MonthOutcome::Kind;
  // The box is disabled at once so a second Enter cannot send the month again while the outcome is
  // shown.
  m_box->setEnabled(false);
  Randomize();
  const three_row::MonthOutcome out =
      m_game.ChooseMonth(m_box->text().toStdString(), [] { return Rnd(); });
  switch (out.kind) {
    case Kind::Chosen:
      // The box keeps the month in view while the statement is spoken.
      Background->setFocus();
      SayInTurnBubble(QStr(out.text), out.layout, StatementWaves(m_game.StatementNumber()));
      SpeakStatement();
      return;
    case Kind::NotAMonth:
      // The text stays in the box for the learner to put right.
      PlaySound(out.sound);
      // ReadyBox(false) keeps the text in the box, while ReadyBox(true) after a taken square
      // empties it for a new month.
      ShowMessage(this, out.message, [this] { ReadyBox(false); });
      return;
    case Kind::MissTurn:
      PlaySound(out.sound);
      // After the message the turn passes on, and NextTurn gives the next turn.
      ShowMessage(this, out.message, [this] { BeginTurn(m_game.NextTurn()); });
      return;
    case Kind::Taken:
      PlaySound(out.sound);
      ShowMessage(this, out.message, [this] { ReadyBox(true); });
      return;
    case Kind::NotNow:
      ReadyBox(false);
      return;
  }
}

void ThreeRow::SquareChosen(int square) {
  // Works only while the box takes text, so a click during a statement or a verdict does nothing.
  if (m_box->isHidden() || !m_box->isEnabled()) return;
  const std::optional<std::string> month = m_game.MonthForDoubleClick(square);
  if (!month) return;
  m_box->setText(QStr(*month));
  // The caret goes to the end so further typing or Enter continues from the filled month.
  m_box->setCursorPosition(static_cast<int>(m_box->text().size()));
  m_box->setFocus();
}

void ThreeRow::MoveFocus(int from, int rows, int columns) {
  // Clamped rather than wrapped: an arrow off the board's edge leaves the focus on the edge
  // square. The index is row × BoardColumns + column.
  const int row = std::clamp(three_row::RowOf(from) + rows, 0, three_row::BoardRows - 1);
  const int column =
      std::clamp(three_row::ColumnOf(from) + columns, 0, three_row::BoardColumns - 1);
  m_squares[static_cast<std::size_t>(row * three_row::BoardColumns + column)]->setFocus(
      Qt::OtherFocusReason);
}

// --- The statement and the answer -------------------------------------------------------

void ThreeRow::SpeakStatement() {
  m_speech.cancel();
  const three_row::Statement& statement = three_row::StatementAt(m_game.StatementNumber());
  // After the two waves and the statement's secondPauseMs, AskForAnswer is called.
  PlayWaves(m_speech, StatementWaves(m_game.StatementNumber()), statement.secondPauseMs,
            [this] { AskForAnswer(); });
}

void ThreeRow::AskForAnswer() {
  // The callback can arrive after the phase has moved on, for example after Stop, so it acts only
  // while an answer is awaited.
  if (m_game.CurrentPhase() != Phase::Answering) return;
  if (m_game.CurrentMode() == Mode::Easy) {
    ShowAnswerButtons(true);
    m_true->setFocus();
  } else {
    // The harder game takes a typed answer, so the box gets the answer's own limit and accessible
    // name.
    m_box->setMaxLength(m_game.BoxLimit());
    m_box->setAccessibleName("True or false");
    // The question is spoken; the empty box shows it too.
    m_box->setPlaceholderText("true or false?");
    ReadyBox(true);
  }
  PlaySound(three_row::QuestionSound);
}

void ThreeRow::AnswerClicked(bool answerTrue) {
  // The focus leaves the pressed button before it hides: it would pass over "Stop" on its way,
  // which a screen reader reads out.
  Background->setFocus();
  ShowAnswerButtons(false);
  const three_row::AnswerOutcome out = m_game.Answer(answerTrue);
  // Only a judged answer changes the board. The buttons are hidden whatever the outcome.
  if (out.kind == three_row::AnswerOutcome::Kind::Judged) ShowVerdict(out.claim);
}

void ThreeRow::AnswerEntered() {
  // Disabled until the outcome is known. On NotUnderstood the box is readied empty after the
  // message.
  m_box->setEnabled(false);
  const three_row::AnswerOutcome out = m_game.AnswerTyped(m_box->text().toStdString());
  switch (out.kind) {
    case three_row::AnswerOutcome::Kind::Judged:
      ShowVerdict(out.claim);
      return;
    case three_row::AnswerOutcome::Kind::NotUnderstood:
      PlaySound(out.sound);
      ShowMessage(this, out.message, [this] { ReadyBox(true); });
      return;
    case three_row::AnswerOutcome::Kind::NotNow:
      return;
  }
}

void ThreeRow::ShowVerdict(const three_row::Claim& claim) {
  // The claimed square is redrawn and the calendar's description refreshed before the verdict is
  // spoken.
  ShowSquare(claim.square);
  DescribeCalendar();
  Background->setFocus();
  m_speech.cancel();
  Say(m_speech, *m_verdictBubble, claim.verdict.text, {{WaveDelayMs, claim.verdict.sound}});
  if (claim.winner != three_row::Winner::None) {
    // A win or a draw goes to the result after ResultDelayMs, on m_ending so that Again or Stop
    // can cancel it. Otherwise Continue appears after ContinueDelayMs.
    m_ending.after(three_row::ResultDelayMs, [this] { ShowResult(); });
  } else {
    m_continueStep.after(three_row::ContinueDelayMs, [this] {
      m_continue->show();
      m_continue->raise();
      m_continue->setFocus();
    });
  }
}

void ThreeRow::ContinueClicked() {
  m_continue->hide();
  m_speech.cancel();
  // Speech still running from the verdict is cut off before the next turn's wave.
  BeginTurn(m_game.NextTurn());
}

// --- The end of a game ------------------------------------------------------------------

void ThreeRow::ShowResult() {
  const three_row::GameResult result = m_game.ShowResult();
  // A click says the result again as it lands.
  SayInTurnBubble(QStr(result.text), result.layout, {{0, result.sound}});
  m_box->hide();
  m_verdictBubble->clear();
  MarkWinningLine();
  // The arrow points at the winner, or at nobody after a draw.
  m_players->setCurrent(result.winner == three_row::Winner::PlayerOne   ? 1
                        : result.winner == three_row::Winner::PlayerTwo ? 2
                                                                        : 0);
  // The result sound plays after WaveDelayMs, replacing any speech. Later, Stop is hidden and the
  // Again panel asks.
  m_ending.sequence({
      {WaveDelayMs,
       [this, sound = result.sound] {
         m_speech.cancel();
         PlaySound(sound);
       }},
      {result.againDelayMs,
       [this] {
         stopButton()->hide();
         m_again->ask();
       }},
  });
}

// --- What the controls show -------------------------------------------------------------

void ThreeRow::ReadyBox(bool empty) {
  // When empty is false the text is kept for the learner to correct.
  if (empty) m_box->clear();
  m_box->setEnabled(true);
  m_box->show();
  m_box->setFocus();
}

void ThreeRow::ShowAnswerButtons(bool shown) {
  m_true->setVisible(shown);
  m_false->setVisible(shown);
}

void ThreeRow::SayInTurnBubble(const QString& text, BubbleLayout layout, std::vector<Wave> waves) {
  const three_row::TwipsSize label = three_row::LabelSize(layout);
  // A text that does not fit its layout's lines (a long name of wide letters) widens the
  // bubble as far as the month box; the bubble shrinks a word still too wide.
  const QFontMetrics metrics(m_turnBubble->font());
  const int lineWidth = Px(label.width);
  // The text is broken at the layout's label width, converted with Px, and measured in the
  // bubble's own font.
  const std::vector<std::string> lines =
      BreakLines(text.toStdString(), lineWidth, [&](const std::string& line) {
        return metrics.horizontalAdvance(QStr(line));
      });
  const std::size_t layoutLines = layout == BubbleLayout::OneLine ? 1 : 2;
  // The text fits only if it needs no more lines than the layout allows and no line is wider than
  // the label. For example, a one-line layout whose text breaks into two lines makes the bubble
  // 4440 twips wide.
  const bool fits = lines.size() <= layoutLines &&
                    std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
                      return metrics.horizontalAdvance(QStr(line)) <= lineWidth;
                    });
  const double width = fits ? label.width + BubblePaddingWidth : TurnBubbleMaxWidth;
  // The height follows the layout alone, and the bubble widens only when the text does not fit.
  const double height = label.height + BubblePaddingHeight;
  PlaceTwips(m_turnBubble, TurnBubbleLeft, TurnBubbleBottom - height, width, height);
  m_turnBubble->say(text, std::move(waves));
}

void ThreeRow::ShowSquare(int square) {
  const auto at = static_cast<std::size_t>(square);
  MonthSquare* box = m_squares[at];
  const bool easy = m_game.CurrentMode() == Mode::Easy;
  // The harder game hides the month's name, so screen readers hear "Month 1" … "Month 12" instead.
  const QString month = easy ? QString(three_row::MonthName(square))
                             : QString("Month %1").arg(square + 1);
  const Player owner = m_game.OwnerOf(square);
  if (owner == Player::None) {
    // A free square shows its picture above the name in the easy game and no picture in the harder
    // one, with the matching label shown.
    box->showFree(easy ? MonthSquare::Picture::AboveName : MonthSquare::Picture::None);
    m_monthNames[at]->setVisible(easy);
    m_monthNumbers[at]->setVisible(!easy);
    box->setAccessibleName(month);
    return;
  }
  const Settings& s = settings();
  const bool first = owner == Player::One;
  // A claimed square takes its owner's colour and hides both labels.
  box->showClaimed(VbColour(PlayerColour(first ? s.Player1Colour : s.Player2Colour)));
  m_monthNames[at]->hide();
  m_monthNumbers[at]->hide();
  box->setAccessibleName(month + ", won by " + QStr(first ? s.Player1Name : s.Player2Name));
}

void ThreeRow::MarkWinningLine() {
  const std::optional<three_row::WinLine> line = three_row::WinningLine(m_game.Squares());
  // No winning line (after a draw) leaves the mark hidden.
  if (!line) return;
  auto centre = [this](int square) {
    return QRectF(m_squares[static_cast<std::size_t>(square)]->geometry()).center();
  };
  // The line runs from the centre of the first square to the centre of the third. Its accessible
  // text names all three months.
  m_winningLine->mark(QLineF(centre((*line)[0]), centre((*line)[2])),
                      QString("Three in a row: %1, %2, %3")
                          .arg(three_row::MonthName((*line)[0]), three_row::MonthName((*line)[1]),
                               three_row::MonthName((*line)[2])));
}

// Between games the calendar shows only its pictures.
void ThreeRow::ClearBoard() {
  m_winningLine->hide();
  for (int i = 0; i < three_row::SquareCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Each square shows only its picture, its accessible name is reset to the month, and both
    // labels are hidden.
    m_squares[at]->showFree(MonthSquare::Picture::Alone);
    m_squares[at]->setAccessibleName(three_row::MonthName(i));
    m_monthNames[at]->hide();
    m_monthNumbers[at]->hide();
  }
  Describe(m_calendar, "Twelve months, each with its picture.");
}

// The calendar's accessible description is taken from the rules' current description.
void ThreeRow::DescribeCalendar() { Describe(m_calendar, QStr(m_game.Description())); }
