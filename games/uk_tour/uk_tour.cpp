#include "games/uk_tour/uk_tour.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImageReader>
#include <QKeyEvent>
#include <algorithm>
#include <QPainter>
#include <QPixmap>

#include "controls/animated_picture/ani_gif.h"
#include "games/uk_tour/tour_map.h"
#include "games/uk_tour/tour_pictures.h"
#include "games/uk_tour/uk_tour_layout.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/art.h"
#include "shell/kit/answer_box.h"
#include "shell/message_box.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

using tour::BubbleLayout;
using tour::Mode;
using tour::Player;
using namespace uk_tour_screen;

namespace {

// A player's name of up to 25 wide letters ("WWW...") is wider than a bubble or a name label
// at the usual size: the text then takes the largest smaller size at which it fits, and at
// the smallest, the rest is cut with "...". Every other text keeps the usual size.
constexpr double NamePoints = 12;
constexpr int SmallestPixels = 8;
// The room a bubble keeps free inside its edge, on each side, in pixels.
constexpr int BubbleInsetX = 14, BubbleInsetY = 6;

QFont FittingFont(const QStringList& words, int room) {
  QFont font = VbFont("Comic Sans MS", NamePoints);
  auto widest = [&words](const QFont& f) {
    const QFontMetrics metrics(f);
    int most = 0;
    for (const QString& word : words) most = std::max(most, metrics.horizontalAdvance(word));
    return most;
  };
  while (widest(font) > room && font.pixelSize() > SmallestPixels)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

// Says `text` in `bubble` in a size at which its widest word fits; a click on the bubble
// plays `waves` again.
void SayFitted(SpeechBubble* bubble, const QString& text, std::vector<Wave> waves = {}) {
  bubble->setFont(FittingFont(QString(text).replace('\n', ' ').split(' ', Qt::SkipEmptyParts),
                              bubble->width() - 2 * BubbleInsetX));
  bubble->say(text, std::move(waves));
}

// "What's", the first number, the operation and the second number.
std::vector<Wave> QuestionWaves(const tour::Sum& sum) {
  return {{tour::QuestionStartMs, tour::WhatsSound},
          {tour::FirstNumberAfterMs, tour::FirstNumberWave(sum.first)},
          {tour::OperationAfterMs(sum.first), tour::OperationWave(sum.kind)},
          {tour::SecondNumberAfterMs(sum.kind), tour::SecondNumberWave(sum.second)}};
}

// The waves of the sequence the race is at, from the answer on (see PlaySequence).
std::vector<Wave> SequenceWaves(const tour::TourRace& race) {
  const tour::Sum& sum = race.CurrentSum();
  switch (race.CurrentSequence()) {
    case tour::Sequence::None: return {};
    case tour::Sequence::Right:
      return {{tour::AnswerSoundMs, tour::CorrectSound}, {tour::ThrowAfterMs, tour::ThrowSound}};
    case tour::Sequence::WrongSum:
      return {{tour::AnswerSoundMs, tour::WrongSound},
              {tour::ItsAfterMs, tour::ItsSound},
              {tour::RightAnswerAfterMs, tour::SecondNumberWave(sum.answer)}};
    case tour::Sequence::NameTown: return {{tour::AnswerSoundMs, tour::NameTownSound}};
    case tour::Sequence::Winning:
      return {{tour::AnswerSoundMs, tour::WellDoneSound}, {tour::LondonAfterMs, tour::LondonSound}};
  }
  return {};
}

// Shows a player's name in its label, as large as it fits.
void ShowName(QLabel* label, const QString& name) {
  const int room = label->contentsRect().width();
  const QFont font = FittingFont({name}, room);
  label->setFont(font);
  label->setText(QFontMetrics(font).elidedText(name, Qt::ElideRight, room));
  label->setAccessibleName(name);
}

}  // namespace

// The controls are made in uk_tour_layout.cpp; the dice and the move are in uk_tour_dice.cpp.

// --- Options, start and stop ------------------------------------------------------------

void UkTour::OptionsClosed() {
  ApplyPlayerColours();
  ShowName(m_playerNames[0], QStr(settings().Player1Name));
  ShowName(m_playerNames[1], QStr(settings().Player2Name));
}

void UkTour::ApplyPlayerColours() {
  const Settings& s = settings();
  const qreal ratio = devicePixelRatioF();
  // The file of player 1's colour holds a picture for each colour of player 2's.
  QImageReader tokens(QStr(s.PictureDir + "TwoTokens" + std::to_string(s.Player1Colour) + ".ico"));
  m_twoTokens->setPixmap(tokens.jumpToImage(s.Player2Colour) ? QPixmap::fromImage(tokens.read())
                                                               : QPixmap());
  const std::array<int, 2> colours = {s.Player1Colour, s.Player2Colour};
  for (std::size_t n = 0; n < 2; ++n) {
    const QColor colour = VbColour(PlayerColour(colours[n]));
    m_bikes[n]->setPixmap(tour_art::BikePicture(colour, Px(tour::BikeSize), ratio));
    m_colourDisks[n]->setPixmap(tour_art::DiskPicture(colour, m_colourDisks[n]->width(), ratio));
    m_colourDisks[n]->setAccessibleName(
        QString("Player %1's colour: %2")
            .arg(n + 1)
            .arg(PlayerColourNames[static_cast<std::size_t>(std::clamp(colours[n], 0, 6))]));
  }
}

void UkTour::StartGame(int mode) {
  ShowPlayingButtons();
  if (mode == 3) {
    for (QLabel* label : m_townNames) {
      label->show();
      label->raise();
    }
    stopButton()->setFocus();
    return;
  }
  m_race.Stop();
  m_raceMode = mode == 2 ? Mode::Harder : Mode::Easy;
  NewTourGame();
}

void UkTour::HideBubbles() {
  m_turnBubble->hide();
  m_sumBubble->hide();
}

void UkTour::StopGame() {
  m_race.Stop();
  m_box->hide();
  HideBubbles();
  m_again->hide();
  m_continue->hide();
  m_throw->hide();
  HideDice();
  for (QLabel* label : m_townNames) label->hide();
  ShowRaceMarkers(false);
  for (QLabel* bike : m_bikes) bike->hide();
  m_twoTokens->hide();
  Describe(m_map, {});
  m_optionFrame->hide();
  m_nameFrame->hide();
  GameScreen::StopGame();  // cancels every step still waiting and the move timer
}

bool UkTour::eventFilter(QObject* watched, QEvent* event) {
  // A double-click on a town's option acts as "OK".
  if (event->type() == QEvent::MouseButtonDblClick)
    for (QRadioButton* option : m_townButtons)
      if (watched == option) {
        option->setChecked(true);
        TownOkClicked();
        return true;
      }
  // By keyboard the towns are one group of options: the arrows choose the town before or
  // after (in the order of the list, round from the last to the first), and Enter answers
  // with the town that has the focus, as "OK" does.
  if (event->type() == QEvent::KeyPress) {
    const auto* press = static_cast<QKeyEvent*>(event);
    const auto& order = tour::TownsAlphabetical();
    const auto row = std::find_if(order.begin(), order.end(), [&](int town) {
      return m_townButtons[static_cast<std::size_t>(town)] == watched;
    });
    if (row != order.end() && press->modifiers() == Qt::NoModifier) {
      auto* option = static_cast<QRadioButton*>(watched);
      const auto at = static_cast<int>(row - order.begin());
      switch (press->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          option->setChecked(true);
          TownOkClicked();
          return true;
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_Down:
        case Qt::Key_Right: {
          const bool back = press->key() == Qt::Key_Up || press->key() == Qt::Key_Left;
          const int next = (at + (back ? tour::TownCount - 1 : 1)) % tour::TownCount;
          QRadioButton* chosen = m_townButtons[static_cast<std::size_t>(order[static_cast<std::size_t>(next)])];
          chosen->setFocus();
          chosen->setChecked(true);
          return true;
        }
        default:
          break;
      }
    }
  }
  // A click on the screen, the background or the map hands the focus back to the box.
  if ((watched == this || watched == Background || watched == m_map) &&
      event->type() == QEvent::MouseButtonPress && !m_box->isHidden() && m_box->isEnabled())
    m_box->setFocus();
  return GameScreen::eventFilter(watched, event);
}

// --- Turns ------------------------------------------------------------------------------

void UkTour::NewTourGame() {
  ShowRaceMarkers(true);
  PutBikesOnBelfast();
  const Settings& s = settings();
  Randomize();
  const tour::TurnStart turn =
      m_race.NewRace({m_raceMode, s.TourSums, s.Player1Name, s.Player2Name}, [] { return Rnd(); });
  DescribeCourse();
  BeginTurn(turn);
}

void UkTour::NextTurn() {
  Randomize();
  BeginTurn(m_race.NextTurn([] { return Rnd(); }));
}

void UkTour::BeginTurn(const tour::TurnStart& turn) {
  m_continue->hide();
  SayFitted(m_turnBubble, QStr(turn.turnText));
  SaySum(QStr(turn.question), turn.layout, QuestionWaves(m_race.CurrentSum()));
  SpeakQuestion();
  ShowAnswerBox(turn.boxLimit);
}

void UkTour::SpeakQuestion() {
  m_question.cancel();
  PlayWaves(m_question, QuestionWaves(m_race.CurrentSum()));
}

void UkTour::BoxEntered() {
  if (m_box->text().isEmpty()) return;
  m_box->setEnabled(false);
  Background->setFocus();
  if (m_race.CurrentPhase() == tour::Phase::NamingTown)
    TownChecked(m_race.NameTypedTown(m_box->text().toStdString()));
  else
    CheckSumAnswer();
}

void UkTour::CheckSumAnswer() {
  using Kind = tour::AnswerOutcome::Kind;
  const tour::AnswerOutcome out = m_race.Answer(m_box->text().toStdString());
  // Whatever the answer, the rest of the question would talk over what follows it.
  m_question.cancel();
  switch (out.kind) {
    case Kind::Right:
      SayFitted(m_turnBubble, tour::CorrectText, SequenceWaves(m_race));
      m_sumBubble->hide();
      m_box->hide();
      PlaySequence();
      return;
    case Kind::Wrong:
      SayFitted(m_turnBubble, tour::WrongText, SequenceWaves(m_race));
      SaySum(QStr(out.explanation), out.layout, SequenceWaves(m_race));
      PlaySequence();
      return;
    case Kind::NotUnderstood:
      ShowNotUnderstood(this, [this] { ShowAnswerBox(m_race.BoxLimit()); });
      return;
    case Kind::NotNow:
      return;
  }
}

// The waves after an answer, by what the screen shows: "Correct!" and the dice; "No, that's
// wrong!" and the right answer; "Name the town."; or the winning sequence.
void UkTour::PlaySequence() {
  m_answer.cancel();
  switch (m_race.CurrentSequence()) {
    case tour::Sequence::None:
      return;
    case tour::Sequence::Right:
      m_answer.sequence({
          {tour::AnswerSoundMs, [] { PlaySound(tour::CorrectSound); }},
          {tour::ThrowAfterMs,
           [this] {
             m_diceStop->setPixmap(LoadPicture(
                 settings().PictureDir + "DiceStop" + std::to_string(m_stillFace) + ".gif",
                 m_diceStop->devicePixelRatioF()));
             m_diceStop->setAccessibleName(
                 QString("The dice, showing %1").arg(QStr(tour::NumberToWord(m_stillFace))));
             m_diceStop->show();
             m_diceShown = m_stillFace;
             DescribeCourse();
             m_throw->show();
             m_throw->raise();
             m_throw->setFocus();
             PlaySound(tour::ThrowSound);
           }},
      });
      return;
    case tour::Sequence::WrongSum: {
      auto step = [this](std::string wave) {
        return [this, wave] {
          PlaySound(wave);
          m_continue->show();
          m_continue->raise();
          m_continue->setFocus();
        };
      };
      m_answer.sequence({
          {tour::AnswerSoundMs, step(tour::WrongSound)},
          {tour::ItsAfterMs, step(tour::ItsSound)},
          {tour::RightAnswerAfterMs, step(tour::SecondNumberWave(m_race.CurrentSum().answer))},
      });
      return;
    }
    case tour::Sequence::NameTown:
      m_answer.after(tour::AnswerSoundMs, [] { PlaySound(tour::NameTownSound); });
      return;
    case tour::Sequence::Winning:
      m_answer.sequence({
          {tour::AnswerSoundMs, [] { PlaySound(tour::WellDoneSound); }},
          {tour::LondonAfterMs,
           [this] {
             PlaySound(tour::LondonSound);
             m_ending.cancel();
             m_ending.after(tour::AgainAfterMs, [this] {
               // Nothing is said again while "Same again?" asks.
               m_sumBubble->setWaves({});
               stopButton()->hide();
               m_again->ask();
             });
           }},
      });
      return;
  }
}

void UkTour::ContinueClicked() {
  m_continue->hide();
  m_answer.cancel();
  NextTurn();
}

// --- The town question ------------------------------------------------------------------

void UkTour::AskTown() {
  m_turnBubble->hide();
  if (m_race.CurrentMode() == Mode::Easy) {
    ClearTownOptions();
    m_townOk->setEnabled(false);
    m_optionFrame->show();
    m_optionFrame->raise();
    m_townButtons[static_cast<std::size_t>(tour::TownsAlphabetical()[0])]->setFocus();
  } else {
    m_nameFrame->show();
    m_nameFrame->raise();
    ShowAnswerBox(tour::TownLimit);
  }
  PlaySequence();
}

void UkTour::TownOkClicked() {
  if (m_optionFrame->isHidden()) return;
  TownChecked(m_race.NameTown(m_chosenTown));
}

void UkTour::TownChecked(const tour::TownOutcome& out) {
  using Kind = tour::TownOutcome::Kind;
  if (out.kind == Kind::NotNow) return;
  m_optionFrame->hide();
  Background->setFocus();
  for (QLabel* label : m_townNames) label->hide();
  switch (out.kind) {
    case Kind::Right:
      m_nameFrame->hide();
      m_box->hide();
      SayFitted(m_turnBubble, tour::CorrectText, SequenceWaves(m_race));
      PlaySequence();
      return;
    case Kind::NotUnderstood:
      ShowNotUnderstood(this, [this] { ShowAnswerBox(tour::TownLimit); });
      return;
    case Kind::Wrong:
      m_nameFrame->hide();
      m_box->hide();
      m_answer.cancel();
      SaySum(QStr(out.text), BubbleLayout::OneLine, {{tour::TownNameAfterMs, out.wave}});
      SayTownName();
      m_continue->show();
      m_continue->raise();
      m_continue->setFocus();
      return;
    case Kind::NotNow:
      return;
  }
}

void UkTour::SayTownName() {
  m_townName.cancel();
  m_townName.after(tour::TownNameAfterMs,
                   [town = m_race.TownHere()] { PlaySound(tour::TownWave(town)); });
}

void UkTour::ClearTownOptions() {
  m_townOptions->setExclusive(false);
  for (QRadioButton* option : m_townButtons) option->setChecked(false);
  m_townOptions->setExclusive(true);
  m_chosenTown = -1;
}

// --- The end of a race ------------------------------------------------------------------

void UkTour::AnnounceWinner() {
  m_turnBubble->hide();
  SaySum(QStr(m_race.WinnerText()), BubbleLayout::TwoLines, SequenceWaves(m_race));
  PlaySequence();
}

// --- What the controls show -------------------------------------------------------------

void UkTour::ShowAnswerBox(int limit) {
  // A town's name is typed under the list of towns.
  if (limit == tour::TownLimit)
    PlaceTwips(m_box, FrameLeft + (FrameWidth - BoxWidth) / 2, FrameTop + 2700, BoxWidth, BoxHeight);
  else
    PlaceTwips(m_box, BoxLeft, BoxTop, BoxWidth, BoxHeight);
  m_box->setMaxLength(limit);
  m_box->setAccessibleName(limit == tour::TownLimit ? "Name of the town" : "Your answer");
  m_box->ready();
  m_box->raise();
}

// The lower bubble takes the size of its text's layout: one long line, or two shorter ones.
void UkTour::SaySum(const QString& text, BubbleLayout layout, std::vector<Wave> waves) {
  const tour::TwipsRect label = tour::LabelRect(layout);
  const double width = label.width + 2 * label.left;
  const double height = label.height + 2 * label.top;
  PlaceTwips(m_sumBubble, BubbleLeft + (3885 - width) / 2, SumBubbleTop, width, height);
  if (text.isEmpty()) return;
  SayFitted(m_sumBubble, text, std::move(waves));
}

void UkTour::ShowRaceMarkers(bool shown) {
  for (QLabel* spot : m_spots) spot->setVisible(shown);
  for (QLabel* disk : m_colourDisks) disk->setVisible(shown);
  for (QLabel* name : m_playerNames) name->setVisible(shown);
  if (!shown) return;
  ShowName(m_playerNames[0], QStr(settings().Player1Name));
  ShowName(m_playerNames[1], QStr(settings().Player2Name));
}

void UkTour::PutBikesOnBelfast() {
  const tour::TwipsPoint start = tour::SquarePlace(0);
  for (QLabel* bike : m_bikes) {
    bike->move(Px(start.left), Px(start.top));
    bike->setAccessibleName(QString("Bike on Belfast"));
    bike->show();
    bike->raise();
  }
  m_twoTokens->move(Px(start.left), Px(start.top));
  m_twoTokens->show();
  m_twoTokens->raise();
  m_bikeSquares = {0, 0};
}

void UkTour::DescribeCourse(bool announce) {
  Describe(m_map,
           QStr(tour::CourseDescription(m_race.NameOf(Player::One), m_bikeSquares[0],
                                        m_race.NameOf(Player::Two), m_bikeSquares[1], m_diceShown)),
           announce);
}
