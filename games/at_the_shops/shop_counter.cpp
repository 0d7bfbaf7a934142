#include <QEvent>
#include <QKeyEvent>

#include "games/at_the_shops/at_the_shops.h"
#include "games/at_the_shops/shop_art.h"
#include "games/at_the_shops/shop_goods.h"
#include "games/at_the_shops/shops_screen_parts.h"
#include "shell/kit/accessibility.h"
#include "shell/kit/again_panel.h"
#include "shell/kit/answer_box.h"
#include "shell/kit/feedback.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/kit/speech_bubble.h"
#include "shell/kit/ui.h"

using shops::Mode;
using shops_screen::SoundDelay;

namespace {

constexpr int SecondHalf = 1000;   // "There you are" / "I'm sorry" to the item's wave
constexpr int ReplyLasts = 3000;   // a reply closes 3 s after the request
constexpr int HoverRest = 1000;    // a list entry's picture after a second of rest

}  // namespace

// --- The counter ------------------------------------------------------------------------

SpeechBubble* AtTheShops::SideBubble() const { return m_street.side() == 1 ? m_leftKeeper : m_rightKeeper; }

void AtTheShops::ShowReply(const QString& caption) { SideBubble()->say(caption, ReplyWaves()); }

// The waves of the reply `m_replyCode` stands for, as SoundReply and SecondHalfOfReply play
// them; a click on the bubble plays them again, and nothing else.
std::vector<Wave> AtTheShops::ReplyWaves() const {
  const int code = m_replyCode;
  if (code == shops::Description) return {{SoundDelay, shops::ShopSound(m_describedShop)}};
  std::vector<Wave> waves{{SoundDelay, shops::ReplySound(code, m_describedShop)}};
  if (code == shops::NotSoldHere)
    waves.push_back({SecondHalf, shops::ReplySecondSound(shops::NotSoldHere, m_askedItem)});
  else if (code >= shops::HandedOver)
    waves.push_back({SecondHalf, shops::ReplySecondSound(code, 0)});
  return waves;
}

void AtTheShops::EnterShop() {
  if (m_game.mode() == Mode::Walk) {
    m_describedShop = ShopAtCounter();
    m_replyCode = shops::Description;
    ShowReply(QStr(shops::DescribeShop(m_describedShop)));
    m_reply.cancel();
    m_reply.after(SoundDelay, [this] { SoundDescription(); });
    return;
  }
  m_replyCode = shops::Greeting;
  m_reply.cancel();
  m_reply.after(SoundDelay, [this] { SoundReply(); });
  ShowReply(QStr(shops::ReplyCaption(shops::Greeting, 0, 0)));
  m_request->setEnabled(true);
  m_request->setFocus();
}

void AtTheShops::LeaveCounter() {
  // The request box loses the keyboard to the background, never to "Stop".
  if (m_request->hasFocus()) Background->setFocus();
  m_replyEnd.cancel();
  m_request->clear();
  m_request->setEnabled(false);
  m_ok->setEnabled(false);
  HideBubbles();
  m_itemPicture->hide();
  m_goodsPicture->hide();
}

void AtTheShops::RequestChanged() {
  const bool any = !m_request->text().isEmpty();
  m_ok->setEnabled(any);
  if (any) HideBubbles();
}

void AtTheShops::RequestEntered() {
  Background->setFocus();
  m_request->setEnabled(false);
  m_ok->setEnabled(false);
  AnswerRequest();
}

void AtTheShops::AnswerRequest() {
  m_leftKeeper->setText({});
  m_rightKeeper->setText({});
  const shops::Reply reply = m_game.AnswerRequest(m_request->text().toStdString(), ShopAtCounter());
  m_replyCode = reply.code;
  if (reply.askedItem) m_askedItem = reply.askedItem;
  // One sound chain at a time: a greeting still to be heard gives way to the reply.
  m_reply.cancel();
  if (reply.code == shops::Description) {
    m_describedShop = reply.shopNumber;
    ShowReply(QStr(reply.caption));
    m_reply.after(SoundDelay, [this] { SoundDescription(); });
  } else {
    ShowReply(QStr(reply.caption));
    m_reply.after(SoundDelay, [this] { SoundReply(); });
  }
  if (reply.boughtPosition) {
    QLabel* entry = m_entries[static_cast<std::size_t>(reply.boughtPosition - 1)];
    entry->clear();
    entry->setAccessibleName({});
    // The keeper's bubble says what was handed over; the list is read on request.
    Describe(m_listBox, ListInWords(), false);
  }
  if (reply.listDone) {
    StopWalking();
    EnableArrows(false);
  }
  const QString points = QString("Score: %1").arg(m_game.score());
  if (m_points->text() != points) {
    m_points->setText(points);
    Announce(m_points);
  }
  m_replyEnd.cancel();
  m_replyEnd.after(ReplyLasts, [this] { EndOfReply(); });
}

void AtTheShops::SoundReply() {
  const int code = m_replyCode;
  if (code == shops::Description) {
    SoundDescription();
    return;
  }
  PlaySound(shops::ReplySound(code, m_describedShop));
  if (code == shops::NotSoldHere || code >= shops::HandedOver)
    m_reply.after(SecondHalf, [this] { SecondHalfOfReply(); });
  if (code >= shops::HandedOver) {
    m_itemPicture->setAccessibleName(QStr(shops::ItemCaption(code - shops::HandedOver + 1)));
    const int item = code - shops::HandedOver + 1;
    ShowPicture(m_itemPicture, shops::ReplyPicture(code, 0),
                [item](QSize pixels) { return shop_art::ItemImage(item, pixels); });
    m_itemPicture->raise();
  }
}

void AtTheShops::SoundDescription() {
  m_goodsPicture->setAccessibleName(QStr(shops::DescribeShop(m_describedShop)));
  const int shop = m_describedShop;
  ShowPicture(m_goodsPicture, shops::ShopPicture(shop),
              [shop](QSize pixels) { return shop_art::ShopGoodsImage(shop, pixels); });
  m_replyCode = shops::Description;
  PlaySound(shops::ShopSound(m_describedShop));
}

void AtTheShops::SecondHalfOfReply() {
  if (m_leftKeeper->isHidden() && m_rightKeeper->isHidden()) return;
  if (!HandingOverShown())
    PlaySound(shops::ReplySecondSound(shops::NotSoldHere, m_askedItem));
  else
    PlaySound(shops::ReplySecondSound(m_replyCode, 0));
}

// "There you are: ..." stands in a keeper's bubble.
bool AtTheShops::HandingOverShown() const {
  return m_replyCode >= shops::HandedOver && (!m_leftKeeper->isHidden() || !m_rightKeeper->isHidden());
}

void AtTheShops::EndOfReply() {
  const bool notUnderstood = m_replyCode == shops::NotUnderstood;
  // A shop's description stays until the learner types or leaves.
  if (m_replyCode != shops::Description) {
    HideBubbles();
    m_itemPicture->hide();
    m_goodsPicture->hide();
  }
  if (!m_game.listDone()) {
    // After "I don't understand." the request stays in the box to be put right.
    if (!notUnderstood) m_request->clear();
    m_request->setEnabled(true);
    m_request->setFocus();
    m_ok->setEnabled(!m_request->text().isEmpty());
  } else {
    EndShopping();
  }
}

void AtTheShops::EndShopping() {
  for (QWidget* w : {m_listBox, m_phraseBox, m_arrowBox, m_scoreBoard, static_cast<QWidget*>(m_ok),
                     static_cast<QWidget*>(m_request)})
    w->hide();
  Background->setFocus();
  m_closing->setText(QStr(m_game.EndCaption()));
  m_closingSound.after(SoundDelay,
                       [this, caption = QStr(m_game.EndCaption()), wave = m_game.EndWave()] {
                         SoundClosing(caption, wave);
                       });
}

// A click on the closing bubble says its wave again, and only that: "Same again?" is asked
// once, by the end of the game, and a replay never asks it again (nor into the next game).
void AtTheShops::SoundClosing(const QString& caption, const std::string& wave) {
  if (!wave.empty()) PlaySound(wave);
  // A game that ended without points has nothing to say: no empty bubble.
  if (!caption.isEmpty()) m_closing->say(caption, wave.empty() ? std::vector<Wave>{} : std::vector<Wave>{{0, wave}});
  stopButton()->hide();
  m_again->ask();
}

// --- The list, its pictures and the easy game's phrases ---------------------------------

void AtTheShops::FillList() {
  for (int p = 0; p < shops::ListLength; ++p) {
    QLabel* entry = m_entries[static_cast<std::size_t>(p)];
    const int item = m_game.shoppingList()[static_cast<std::size_t>(p)];
    entry->setText(QStr(shops::ItemCaption(item)));
    entry->setAccessibleName(entry->text());
  }
}

QString AtTheShops::ListInWords() const {
  QStringList left;
  for (int item : m_game.shoppingList())
    if (item != 0) left << QStr(shops::ItemCaption(item));
  return left.isEmpty() ? QString() : left.join(", ") + ".";
}

void AtTheShops::ShowPicture(QLabel* box, const std::string& file, const PictureDrawer& draw) {
  const QPixmap picture = LoadPicture(settings().PictureDir + file, box->devicePixelRatioF(), draw);
  // A missing picture leaves the box empty and hidden.
  if (picture.isNull()) {
    box->clear();
    box->hide();
    return;
  }
  box->setPixmap(picture);
  box->show();
  box->raise();
  m_request->raise();
}

void AtTheShops::HoverEntry(int index) {
  const int item = m_game.listItems()[static_cast<std::size_t>(index)];
  if (m_hoverPicture.pending() || item == m_hoverItem || HandingOverShown()) return;
  m_itemPicture->hide();
  // An item bought, or a position the list does not use, shows nothing.
  if (m_game.shoppingList()[static_cast<std::size_t>(index)] == 0) return;
  m_hoverItem = item;
  m_itemPicture->setAccessibleName(QStr(shops::ItemCaption(item)));
  const std::string file = shops::ItemPicture(item);
  m_hoverPicture.after(HoverRest, [this, file, item] {
    ShowPicture(m_itemPicture, file,
                [item](QSize pixels) { return shop_art::ItemImage(item, pixels); });
  });
}

void AtTheShops::HoverAway() {
  m_hoverPicture.cancel();
  m_hoverItem = 0;
  if (!HandingOverShown()) m_itemPicture->hide();
}

void AtTheShops::InsertEntry(int index) {
  m_itemPicture->hide();
  m_goodsPicture->hide();
  m_hoverPicture.cancel();
  if (!m_request->isEnabled()) return;
  // What the list still holds at `index`, from the game: a bought item is gone from it.
  const QString caption =
      QStr(shops::ItemCaption(m_game.shoppingList()[static_cast<std::size_t>(index)]));
  if (caption.isEmpty()) return;
  m_request->insert(caption);
  QString text = m_request->text();
  // A small first letter becomes a capital.
  if (!text.isEmpty() && text[0] >= QChar('a') && text[0] <= QChar('z')) {
    text[0] = QChar(text[0].unicode() - 32);
    m_request->setText(text);
  }
  m_ok->setEnabled(!m_request->text().isEmpty());
  m_request->end(false);
  m_request->setFocus();
}

void AtTheShops::InsertPhrase(int index) {
  m_itemPicture->hide();
  m_goodsPicture->hide();
  if (!m_request->isEnabled()) return;
  m_request->insert(index == 0 ? "I'd like " : " please");
  m_request->setFocus();
}

bool AtTheShops::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_request) m_goodsPicture->hide();
    const int k = key->key();
    if ((k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) && ArrowKey(k))
      return true;
    // The list entries and phrases answer Enter and Space as they answer a double-click.
    const bool choose = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    for (int i = 0; i < shops::ListLength && choose; ++i)
      if (watched == m_entries[static_cast<std::size_t>(i)]) {
        if (m_game.mode() == Mode::Easy) InsertEntry(i);
        return true;
      }
    for (int i = 0; i < 2 && choose; ++i)
      if (watched == m_phrases[static_cast<std::size_t>(i)]) {
        if (m_game.mode() == Mode::Easy) InsertPhrase(i);
        return true;
      }
    return GameScreen::eventFilter(watched, event);
  }
  if (type == QEvent::MouseButtonDblClick && m_game.mode() == Mode::Easy) {
    for (int i = 0; i < shops::ListLength; ++i)
      if (watched == m_entries[static_cast<std::size_t>(i)]) InsertEntry(i);
    for (int i = 0; i < 2; ++i)
      if (watched == m_phrases[static_cast<std::size_t>(i)]) InsertPhrase(i);
  }
  if (type == QEvent::MouseMove || type == QEvent::FocusIn) {
    for (int i = 0; i < shops::ListLength; ++i)
      if (watched == m_entries[static_cast<std::size_t>(i)]) HoverEntry(i);
    if (watched == m_listBox || watched == m_streetView || watched == Background ||
        (watched->objectName() == "Label1" && watched->parent() == m_listBox))
      HoverAway();
    for (QLabel* phrase : m_phrases)
      if (watched == phrase) {
        if (!HandingOverShown()) m_itemPicture->hide();
      }
  }
  return GameScreen::eventFilter(watched, event);
}
