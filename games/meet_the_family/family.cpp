/*
 * Builds and runs the Meet the Family screen with Qt widgets: a room background, Peter's photo
 * album, a table of questions and scores, a word list for the easy game, a question box, page-turn
 * buttons and a play-again panel. The game itself is m_game, and this file turns its replies into
 * widget changes, sounds and timed sequences. A game runs NewGame, then QuestionEntered for each
 * question, then Refused or Answered, then ReopenQuestionBox. The last answer runs RevealPeople
 * and then ShowVerdict, which leads to the again panel. "See the photos" runs OpenAlbum and
 * TurnPage instead. StopGame hides everything and shows the album cover again, and Describe keeps
 * the screen-reader texts in step throughout.
 */
#include "games/meet_the_family/family.h"

#include <cmath>
#include <QMouseEvent>
#include <QPixmap>
#include <vector>

#include "games/meet_the_family/family_art.h"
#include "games/meet_the_family/family_portraits.h"
#include "shell/kit/art.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/message_box.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

using family::Mode;
using family::Reply;

namespace {

// The question box takes questions of any length.
constexpr int QuestionLength = 32767;

// Unpacks a TwipsRect into the four values that the global PlaceTwips takes.
void PlaceTwips(QWidget* w, const family_art::TwipsRect& r) {
  ::PlaceTwips(w, r.left, r.top, r.width, r.height);
}

// The word list from the top: "Are they ", the ten people, then " and ".
std::vector<int> WordOrder() {
  // The same order lays out the word list and sets the tab order, so moving through the words with
  // the keyboard goes top to bottom.
  std::vector<int> order = {11};
  for (int i = 1; i <= family::PersonCount; ++i) order.push_back(i);
  order.push_back(0);
  return order;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& at, double points,
                  Qt::Alignment align) {
  // The label is placed at `at` in pixels, not twips.
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(VbFont("Comic Sans MS", points));
  label->setAlignment(align);
  label->setGeometry(at);
  return label;
}

}  // namespace

// --- Building the screen ----------------------------------------------------------------

Family::Family() : GameScreen(6) {
  auto* room = new family_art::RoomView(Background);
  room->setGeometry(Background->rect());
  // Lowered so the room stays behind the album, table and word list built after it.
  room->lower();
  BuildAlbum();
  BuildTable();
  // Must run before BuildControls, which chains the tab order through m_words.
  BuildWordList();
  BuildControls();
}

void Family::BuildAlbum() {
  m_albumPage = new family_art::AlbumPageView(Background);
  m_albumPage->setAccessibleName("The photos");
  PlaceTwips(m_albumPage, family_art::AlbumRect);
  // Slot 0 is the left photo and slot 1 the right. Each slot has a photo, a turned-away back and a
  // title; the photo and the back share PhotoRect, so the back covers the place of the hidden
  // photo.
  for (int i = 0; i < 2; ++i) {
    const auto at = static_cast<std::size_t>(i);
    auto* photo = new QLabel(m_albumPage);
    photo->setObjectName(QString("Photo(%1)").arg(i));
    photo->setGeometry(family_art::PhotoRect(i));
    photo->hide();
    m_photos[at] = photo;

    auto* back = new family_art::PhotoBack(m_albumPage);
    back->setObjectName(QString("Question(%1)").arg(i));
    back->setAccessibleName(i == 0 ? "The left photo, turned away" : "The right photo, turned away");
    back->setGeometry(family_art::PhotoRect(i));
    back->hide();
    m_questionMarks[at] = back;

    QLabel* title = MakeLabel(m_albumPage, QString("Title(%1)").arg(i), family_art::TitleRect(i),
                              14.25, Qt::AlignCenter);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, QColor("#FFF6C8"));
    title->setPalette(palette);
    m_titles[at] = title;
  }
  m_albumPage->hide();

  m_cover = new family_art::CoverView(Background);
  m_cover->setAccessibleName("Peter's photo album");
  // The cover fills the same AlbumRect as the page and is what shows while no game or album is
  // open.
  PlaceTwips(m_cover, family_art::AlbumRect);
}

void Family::BuildTable() {
  m_table = new family_art::TableView(Background);
  m_table->setAccessibleName("Your questions");
  PlaceTwips(m_table, family_art::TableRect);
  // One row per question up to QuestionLimit: a 1-based number, the guess and its score.
  for (int row = 0; row < family::QuestionLimit; ++row) {
    const auto at = static_cast<std::size_t>(row);
    m_numbers[at] = MakeLabel(m_table, QString("Number(%1)").arg(row), family_art::NumberRect(row),
                              12, Qt::AlignCenter);
    m_numbers[at]->setText(QString::number(row + 1));
    m_guesses[at] = MakeLabel(m_table, QString("Guess(%1)").arg(row), family_art::GuessRect(row),
                              12, Qt::AlignLeft | Qt::AlignVCenter);
    m_scores[at] = MakeLabel(m_table, QString("Score(%1)").arg(row), family_art::ScoreRect(row),
                             12, Qt::AlignCenter);
  }
  m_table->hide();
}

void Family::BuildWordList() {
  m_wordList = new family_art::WordListView(Background);
  m_wordList->setAccessibleName("Words for your question");
  PlaceTwips(m_wordList, family_art::WordListRect);
  // The words are stacked 23 px apart from y = 20, each as wide as the list less 18 px.
  int y = 20;
  for (int index : WordOrder()) {
    const QString caption = family::HelpWordCaption(index);
    auto* word = new family_art::WordChoice(m_wordList, caption);
    word->setObjectName(QString("Person(%1)").arg(index));
    word->setAccessibleName(caption.trimmed());
    word->setAccessibleDescription("Double-click, or press Enter, to put it into your question");
    word->setToolTip("Double-click to put \"" + caption.trimmed() + "\" into your question");
    word->setGeometry(8, y, m_wordList->width() - 18, 23);
    y += 23;
    // The index is passed, not the caption, so that HelpWordToInsert decides what goes into the
    // box.
    connect(word, &QAbstractButton::clicked, this, [this, index] { WordChosen(index); });
    // Indexed by word index, so m_words[0] is " and " and m_words[11] is "Are they ".
    m_words[static_cast<std::size_t>(index)] = word;
  }
  m_wordList->hide();
}

void Family::BuildControls() {
  m_bubble = new SpeechBubble(Background, "Bubble1", BubbleTail::DownLeft);
  PlaceTwips(m_bubble, family_art::BubbleRect);

  m_questionBox = new AnswerBox(Background, "Text1", CapitalRule::FirstLetter, QuestionLength);
  m_questionBox->setAccessibleName("Your question");
  m_questionBox->setFont(VbFont("Comic Sans MS", 12));
  SetBoxLook(m_questionBox, BoxLook::Sunken);
  PlaceTwips(m_questionBox, family_art::QuestionBoxRect);
  // FilterKey may refuse a key (nullopt) or give back a different character; the result is
  // narrowed to a single UTF-16 unit for the box.
  m_questionBox->keyFilter = [](QChar typed, bool atStart) -> std::optional<QChar> {
    const std::optional<char32_t> key = family::FilterKey(typed.unicode(), atStart);
    if (!key) return std::nullopt;
    return QChar(static_cast<char16_t>(*key));
  };
  m_questionBox->onEnter = [this] { QuestionEntered(); };
  // Peter waits while the learner types.
  connect(m_questionBox, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Empty text does not hide the bubble, so ReopenQuestionBox clearing the box leaves Peter's
    // answer on show.
    if (!text.isEmpty()) m_bubble->hide();
  });
  m_questionBox->hide();
  // The keyboard goes from the box down the word list, as the eye does.
  QWidget* previous = m_questionBox;
  for (int index : WordOrder()) {
    QWidget* word = m_words[static_cast<std::size_t>(index)];
    QWidget::setTabOrder(previous, word);
    previous = word;
  }

  m_turnButtons = new QWidget(Background);
  m_turnButtons->setObjectName("Picture1");
  PlaceTwips(m_turnButtons, family_art::TurnButtonsRect);
  // Positions are in twips within the 5580-wide strip: each button is 1650 wide, so Close sits
  // centred at (5580 - 1650) / 2 = 1965 and Turn > at 3930.
  m_back = MakeButton(m_turnButtons, "ComBack", "< Turn ", Teal, 0, 0, 1650, 555);
  m_shut = MakeButton(m_turnButtons, "ComShut", "Close", Teal, (5580 - 1650) / 2.0, 0, 1650, 555);
  m_next = MakeButton(m_turnButtons, "ComNext", " Turn >", Teal, 5580 - 1650, 0, 1650, 555);
  m_back->setAccessibleName("Turn back");
  m_shut->setAccessibleName("Close the album");
  m_next->setAccessibleName("Turn over");
  connect(m_back, &QPushButton::clicked, this, [this] { TurnPage(-1); });
  connect(m_next, &QPushButton::clicked, this, [this] { TurnPage(1); });
  connect(m_shut, &QPushButton::clicked, this, [this] { StopGame(); });
  m_turnButtons->hide();

  m_again = new AgainPanel(Background, family_art::AgainLeft, family_art::AgainTop);
  // Yes starts a new game in the same mode as the game just finished.
  m_again->onYes = [this] { NewGame(m_game.mode()); };
  m_again->onNo = [this] { StopGame(); };
}

// --- Start and stop ---------------------------------------------------------------------

void Family::StartGame(int mode) {
  // Any mode other than Album or Harder starts the easy game.
  if (mode == static_cast<int>(Mode::Album))
    OpenAlbum();
  else
    NewGame(mode == static_cast<int>(Mode::Harder) ? Mode::Harder : Mode::Easy);
}

void Family::HideBubbles() { m_bubble->hide(); }

void Family::StopGame() {
  // Stopping the game first means steps that check running(), such as ReopenQuestionBox, do
  // nothing.
  m_game.Stop();
  ShowQuestionMarks(false);
  HidePhotos();
  m_table->hide();
  m_wordList->hide();
  m_again->hide();
  m_bubble->clear();
  m_questionBox->clear();
  Describe(m_questionBox, {}, false);
  m_questionBox->hide();
  m_turnButtons->hide();
  Describe(m_albumPage, {});
  m_albumPage->hide();
  m_cover->show();
  GameScreen::StopGame();  // cancels every step still to come
}

void Family::mousePressEvent(QMouseEvent* e) {
  // A click on the window, the album, the table or the word list is a click beside the
  // question box: the focus goes back to it.
  FocusQuestionBox();
  GameScreen::mousePressEvent(e);
}

void Family::FocusQuestionBox() {
  // The focus is only taken while the box is shown and enabled, so a click while Peter is
  // answering does not move it.
  if (!m_questionBox->isHidden() && m_questionBox->isEnabled()) m_questionBox->setFocus();
}

// --- A game -------------------------------------------------------------------------------

void Family::NewGame(Mode mode) {
  ShowPlayingButtons();
  HidePhotos();
  // Randomize seeds Rnd before Begin draws the hidden people with it.
  Randomize();
  m_game.Begin(mode, [] { return Rnd(); });
  ClearTable();
  ShowQuestionMarks(true);
  m_cover->hide();
  m_albumPage->show();
  // (0, 0) describes both photos as still turned away.
  Describe(m_albumPage, QStr(family::PhotosInWords(0, 0)));
  m_table->show();
  // The word list is shown only in the easy game.
  m_wordList->setVisible(mode == Mode::Easy);
  m_turnButtons->hide();
  Describe(m_questionBox, {}, false);
  PlaySound(family::GreetingSound);
  m_bubble->say(family::GreetingText, {{family::WaveDelayMs, family::GreetingSound}});
  m_questionBox->ready();
}

void Family::QuestionEntered() {
  // Enter is ignored when no game runs or while the box is disabled waiting for Peter.
  if (!m_game.running() || !m_questionBox->isEnabled()) return;
  // The text with its question mark is written back, so the box shows what was asked; on a
  // refusal, the cursor position can then be set relative to that mark.
  const std::string question = family::WithQuestionMark(m_questionBox->text().toStdString());
  m_questionBox->setText(QStr(question));
  // The focus goes to the background before the box is disabled: a focused box that is
  // disabled hands the focus on to the next control (the word list's first word, or a frame
  // button), a focus change that a screen reader would follow and announce.
  Background->setFocus();
  m_questionBox->setEnabled(false);
  Describe(m_questionBox, {}, false);
  const Reply reply = m_game.Ask(question);
  switch (reply.kind) {
    case Reply::Kind::Refused:
      Refused(reply);
      return;
    case Reply::Kind::Answered:
      Answered(reply);
      return;
    case Reply::Kind::Last: {
      // Answered fills in the last row and then returns early, without a bubble or a reopened box,
      // because a Last reply is not of the Answered kind.
      Answered(reply);
      const family::Ending end = m_game.TheEnd();
      // The steps run in the order listed, each after its delay: the photos turn over, two sounds
      // play, then the verdict.
      m_ending.sequence({
          {family::RevealDelayMs, [this] { RevealPeople(); }},
          {family::WaveDelayMs, [sound = end.firstSound] { PlaySound(sound); }},
          {end.firstPauseMs, [sound = end.secondSound] { PlaySound(sound); }},
          {end.secondPauseMs, [this] { ShowVerdict(); }},
      });
      return;
    }
    case Reply::Kind::NotNow:
      return;
  }
}

void Family::Refused(const Reply& reply) {
  PlaySound(reply.sound);
  // The question stays in the box for the learner to put right.
  ShowMessage(this, QStr(reply.text), [this, beforeMark = reply.cursorBeforeMark] {
    m_questionBox->setEnabled(true);
    // Puts the cursor just before the final question mark, e.g. at 12 in "Are they Tom?", which is
    // 13 characters long.
    if (beforeMark) m_questionBox->setCursorPosition(static_cast<int>(m_questionBox->text().size()) - 1);
    m_questionBox->setFocus();
  });
}

void Family::Answered(const Reply& reply) {
  const auto row = static_cast<std::size_t>(reply.row);
  m_guesses[row]->setText(QStr(reply.rowText));
  m_scores[row]->setText(QString::number(reply.result));
  // Screen readers read "3 correct" rather than a bare number.
  m_scores[row]->setAccessibleName(QString("%1 correct").arg(reply.result));
  if (reply.kind != Reply::Kind::Answered) return;
  m_bubble->say(QStr(reply.text), {{family::WaveDelayMs, m_game.answerSound()}});
  // Peter's bubble is a notification, which a screen reader still busy with the learner's
  // typing may drop, and which the box taking the focus back two seconds later cuts short:
  // the box then says the row itself, read with the focus, which is never dropped.
  Describe(m_questionBox, QStr(family::AnswerInWords(reply)), false);
  SayAnswer();
}

void Family::SayAnswer() {
  // Any answer sequence still pending is dropped, so two answers' sounds and reopenings never
  // overlap.
  m_answer.cancel();
  m_answer.sequence({
      {family::WaveDelayMs, [sound = m_game.answerSound()] { PlaySound(sound); }},
      {family::ReopenBoxMs, [this] { ReopenQuestionBox(); }},
  });
}

void Family::ReopenQuestionBox() {
  // Also skips reopening once the game has stopped or ended.
  if (!m_game.running()) return;
  // The box takes the focus before it is emptied: a screen reader that reads the emptying of
  // a box it finds focused takes that box for the focus silently, and would then say nothing
  // of the box coming back (nor of the row it says).
  m_questionBox->setEnabled(true);
  m_questionBox->show();
  m_questionBox->setFocus();
  m_questionBox->clear();
  m_questionBox->setCursorPosition(0);
}

// --- The end of a game --------------------------------------------------------------------

void Family::RevealPeople() {
  ShowQuestionMarks(false);
  // These are the two people the game hid, shown in the left and right slots.
  const family::HiddenPeople& hidden = m_game.hidden();
  ShowPhoto(0, hidden.first);
  ShowPhoto(1, hidden.second);
  Describe(m_albumPage, QStr(family::PhotosInWords(hidden.first, hidden.second)));
  // No more questions can be asked, so the word list and the box go.
  m_wordList->hide();
  m_questionBox->hide();
}

void Family::ShowVerdict() {
  m_bubble->say(QStr(m_game.TheEnd().text), {{family::WaveDelayMs, m_game.TheEnd().sound}});
  SayVerdict();
}

void Family::SayVerdict() {
  // m_ending is used again: cancel drops anything still queued on it before the verdict's sound
  // and the again panel are queued.
  m_ending.cancel();
  m_ending.sequence({
      {family::WaveDelayMs, [sound = m_game.TheEnd().sound] { PlaySound(sound); }},
      {family::AgainDelayMs,
       [this] {
         // While the again panel asks, the stop button is hidden, so No on the panel is the way to
         // stop.
         stopButton()->hide();
         m_again->ask();
       }},
  });
}

// --- The easy game's word list --------------------------------------------------------------

void Family::WordChosen(int index) {
  // A click counts only while the box is shown and enabled.
  if (m_questionBox->isHidden() || !m_questionBox->isEnabled()) return;
  // Whether the box is empty is passed in, since the words to insert may depend on it; nullopt
  // means the word cannot go in now, and a beep answers.
  const std::optional<std::string> words =
      family::HelpWordToInsert(index, m_questionBox->text().isEmpty());
  if (!words) {
    Beep();
    return;
  }
  m_questionBox->insert(QStr(*words));
  // The focus goes back to the box so the learner can type on.
  m_questionBox->setFocus();
}

// --- "See the photos" -------------------------------------------------------------------------

void Family::OpenAlbum() {
  HideIdleButtons();
  stopButton()->hide();
  ShowQuestionMarks(false);
  m_cover->hide();
  m_albumPage->show();
  ShowAlbumPage(m_album.Open());
  // The album opens on its first page, so only Turn > is enabled and takes the focus.
  m_back->setEnabled(false);
  m_next->setEnabled(true);
  m_turnButtons->show();
  m_next->setFocus();
}

void Family::TurnPage(int step) {
  // Read before the buttons are enabled or disabled, because disabling a focused button moves the
  // focus elsewhere.
  const bool hadFocus = m_back->hasFocus() || m_next->hasFocus();
  ShowAlbumPage(m_album.Turn(step));
  m_back->setEnabled(m_album.canGoBack());
  m_next->setEnabled(m_album.canGoOn());
  // At either end the focus stays on a button that still turns the page.
  if (hadFocus) (m_next->isEnabled() ? m_next : m_back)->setFocus();
}

void Family::ShowAlbumPage(const family::AlbumPage& page) {
  ShowPhoto(0, page.left);
  ShowPhoto(1, page.right);
  Describe(m_albumPage, QStr(family::AlbumPageInWords(page)));
  // The previous page's names are dropped so that turning quickly does not overlap them.
  m_albumSpeech.cancel();
  // The first name plays after WaveDelayMs, and the second person's sound after a pause that
  // depends on who is on the right.
  m_albumSpeech.sequence({
      {family::WaveDelayMs, [sound = std::string(page.firstSound)] { PlaySound(sound); }},
      {family::NamePauseMs(page.right),
       [sound = family::SecondPersonSound(page.right)] { PlaySound(sound); }},
  });
}

// --- What the controls show ---------------------------------------------------------------

void Family::ShowPhoto(int index, int person) {
  const auto at = static_cast<std::size_t>(index);
  QLabel* photo = m_photos[at];
  // A picture that cannot be loaded leaves the mount empty.
  const qreal ratio = photo->devicePixelRatioF();
  QPixmap picture = LoadPicture(settings().PictureDir + family::PictureName(person), ratio,
                                [person, ratio](QSize) {
                                  // The lambda draws the person's portrait at the pixel ratio
                                  // rounded up, e.g. 1.5 gives 2.
                                  return family_art::Portrait(person, static_cast<int>(std::ceil(ratio)));
                                });
  if (picture.isNull()) {
    photo->clear();
  } else {
    // Scaled to the photo size in device pixels, e.g. twice PhotoWidth at ratio 2, keeping the
    // aspect ratio. The ratio set afterwards makes it show at its logical size.
    picture = picture.scaled(QSize(family_art::PhotoWidth, family_art::PhotoHeight) * ratio,
                             Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    photo->setPixmap(picture);
  }
  // One title serves both as the screen-reader name of the photo and as the caption under it.
  const QString title = QStr(family::PhotoTitle(person));
  photo->setAccessibleName(title);
  photo->show();
  m_titles[at]->setText(title);
}

void Family::HidePhotos() {
  for (std::size_t i = 0; i < 2; ++i) {
    m_photos[i]->hide();
    // The picture is cleared as well as hidden, so the previous person does not show when the slot
    // appears again.
    m_photos[i]->clear();
    m_titles[i]->clear();
  }
}

void Family::ShowQuestionMarks(bool shown) {
  for (QLabel* back : m_questionMarks) back->setVisible(shown);
}

void Family::ClearTable() {
  for (std::size_t row = 0; row < m_guesses.size(); ++row) {
    m_guesses[row]->clear();
    m_scores[row]->clear();
    // The score's accessible name is reset too, so a screen reader does not read a previous game's
    // score for an empty row.
    m_scores[row]->setAccessibleName({});
  }
}

