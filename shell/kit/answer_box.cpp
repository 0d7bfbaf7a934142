#include "shell/kit/answer_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QValidator>

#include "shell/services.h"

namespace {

bool IsLineBreak(QChar c) {
  return c == '\n' || c == '\r' || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85);
}

// Cleans whatever reaches the box other than by a typed key (pasting, dropping).
class CleanValidator : public QValidator {
 public:
  CleanValidator(QObject* parent, const QLineEdit* box) : QValidator(parent), m_box(box) {}
  State validate(QString& input, int& pos) const override {
    const QString clean = CleanTyped(input, m_box->maxLength());
    if (clean != input) {
      pos = std::min(static_cast<int>(CleanTyped(input.left(pos), m_box->maxLength()).size()),
                     static_cast<int>(clean.size()));
      input = clean;
    }
    return Acceptable;
  }

 private:
  const QLineEdit* m_box;
};

// Whether a key types something: not an editing key such as Backspace or Delete.
bool Printable(const QString& typed) {
  if (typed.isEmpty()) return false;
  for (QChar c : typed)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  return true;
}

// More than any box holds; what a paste brings beyond it is never looked at.
constexpr int MaxPasted = 32767;

}  // namespace

QString CleanTyped(const QString& text, int maxLength) {
  QString out;
  bool afterBreak = false;
  for (QChar c : text) {
    if (IsLineBreak(c)) {
      if (!afterBreak) out += ' ';
      afterBreak = true;
      continue;
    }
    afterBreak = false;
    if (c == '\t')
      out += ' ';
    else if (c.category() != QChar::Other_Control)
      out += c;
  }
  out.truncate(maxLength);
  if (!out.isEmpty() && out.back().isHighSurrogate()) out.chop(1);
  return out;
}

AnswerBox::AnswerBox(QWidget* parent, const char* objectName, CapitalRule rule, int maxLength)
    : QLineEdit(parent), m_rule(rule) {
  setObjectName(objectName);
  setMaxLength(maxLength);
  setValidator(new CleanValidator(this, this));
}

void SetBoxLook(QLineEdit* box, BoxLook look) {
  if (look == BoxLook::Flat) {
    box->setFrame(false);
    box->setStyleSheet("QLineEdit { background: white; color: black; border: none; }"
                       "QLineEdit:disabled { color: #404040; }");
  } else {
    box->setStyleSheet(
        "QLineEdit { background: white; color: black; border: 2px inset #808080; }"
        "QLineEdit:disabled { background: #F4F4F4; color: #404040; }");
  }
}

void AnswerBox::ready() {
  clear();
  setEnabled(true);
  show();
  setFocus();
}

void AnswerBox::selectToRetype() {
  setEnabled(true);
  setFocus();
  selectAll();
}

QChar AnswerBox::capitalised(QChar c, std::optional<QChar> before) const {
  if (!(c.unicode() < 128 && c.isLetter())) return c;
  if (!m_keepCapitals) c = c.toLower();
  const bool wordStart = m_rule != CapitalRule::None &&
                         (!before || (m_rule == CapitalRule::EachWord && *before == ' '));
  return wordStart && c.isLower() ? c.toUpper() : c;
}

QString AnswerBox::asTyped(const QString& text, int at, bool* refused) const {
  // Filtered first and cut to the box's room afterwards (by the insert), as keys typed one by
  // one would be: a refused character takes no room.
  const QString clean = CleanTyped(text, MaxPasted);
  QString out;
  bool dropped = false;
  for (qsizetype i = 0; i < clean.size(); ++i) {
    const QChar c = clean[i];
    const int landsAt = at + static_cast<int>(out.size());
    if (keyFilter) {
      // A character outside the basic plane comes as two halves, and no filter takes it.
      if (c.isSurrogate()) {
        dropped = true;
        if (c.isHighSurrogate() && i + 1 < clean.size()) ++i;
        continue;
      }
      const std::optional<QChar> kept = keyFilter(c, landsAt == 0);
      if (kept)
        out += *kept;
      else
        dropped = true;
      continue;
    }
    std::optional<QChar> before;
    if (!out.isEmpty())
      before = out.back();
    else if (at > 0 && at <= this->text().size())
      before = this->text().at(at - 1);
    out += capitalised(c, before);
  }
  if (refused) *refused = dropped;
  return out;
}

void AnswerBox::insertAsTyped(const QString& text) {
  if (isReadOnly() || text.isEmpty()) return;
  const int at = hasSelectedText() ? selectionStart() : cursorPosition();
  bool refused = false;
  const QString typed = asTyped(text, at, &refused);
  if (!typed.isEmpty()) insert(typed);
  if (refused) Beep();
}

void AnswerBox::paste() { insertAsTyped(QApplication::clipboard()->text(QClipboard::Clipboard)); }

void AnswerBox::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    if (text().isEmpty() && m_beepOnEmptyEnter)
      Beep();
    else if (onEnter)
      onEnter();
    return;
  }
  if (e->matches(QKeySequence::Paste)) {
    e->accept();
    paste();
    return;
  }
  const QString typed = e->text();
  const bool plain =
      !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (keyFilter && plain && Printable(typed) && !isReadOnly()) {
    e->accept();
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    // A character outside the basic plane arrives as two halves: no filter takes it.
    const std::optional<QChar> c = typed.size() == 1 ? keyFilter(typed[0], at == 0) : std::nullopt;
    if (c)
      insert(QString(*c));
    else
      Beep();
    return;
  }
  if (plain && typed.size() == 1 && !isReadOnly()) {
    QChar c = typed[0];
    if (c.unicode() < 128 && c.isLetter()) {
      // Where the letter lands: typing over a selection replaces it from its start.
      const int at = hasSelectedText() ? selectionStart() : cursorPosition();
      insert(QString(capitalised(c, at == 0 ? std::nullopt : std::optional<QChar>(text().at(at - 1)))));
      e->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

void AnswerBox::mouseReleaseEvent(QMouseEvent* e) {
  // The middle button pastes the primary selection on X11.
  if (e->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() &&
      !isReadOnly()) {
    e->accept();
    deselect();
    setCursorPosition(cursorPositionAt(e->position().toPoint()));
    insertAsTyped(QApplication::clipboard()->text(QClipboard::Selection));
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

void AnswerBox::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's "Paste" pastes as typed too.
  for (QAction* action : menu->actions()) {
    if (action->objectName() != QLatin1String("edit-paste")) continue;
    action->disconnect();
    connect(action, &QAction::triggered, this, [this] { paste(); });
  }
  menu->popup(e->globalPos());
}

void AnswerBox::dropEvent(QDropEvent* e) {
  // Text moved within the box has been typed already.
  if (e->source() == this) {
    QLineEdit::dropEvent(e);
    return;
  }
  if (isReadOnly() || !e->mimeData()->hasText()) {
    e->ignore();
    return;
  }
  e->setDropAction(Qt::CopyAction);
  e->accept();
  deselect();
  setCursorPosition(cursorPositionAt(e->position().toPoint()));
  insertAsTyped(e->mimeData()->text());
  setFocus();
}

void AnswerBox::inputMethodEvent(QInputMethodEvent* e) {
  // A word an input method commits is typed text; what it is still composing is only shown.
  if (e->commitString().isEmpty() || !e->preeditString().isEmpty() ||
      e->replacementLength() != 0) {
    QLineEdit::inputMethodEvent(e);
    return;
  }
  e->accept();
  insertAsTyped(e->commitString());
}
