/*
 * A one-line answer field that keeps its text to a single line of printable characters. Typed keys
 * go through an optional key filter or the letter-case rules, while anything else that reaches the
 * text (a paste, a drop) is cleaned by CleanValidator through CleanTyped. ready() clears, enables,
 * shows and focuses the box. Enter calls onEnter, or beeps on an empty box when m_beepOnEmptyEnter
 * is set.
 */
#include "shell/answer_box.h"

#include <QKeyEvent>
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
      // The cursor moves to where its old position lands in the cleaned text. For example,
      // "a\r\nb" with the cursor at 3 cleans "a\r\n" to "a ", so the cursor goes to 2.
      pos = std::min(static_cast<int>(CleanTyped(input.left(pos), m_box->maxLength()).size()),
                     static_cast<int>(clean.size()));
      input = clean;
    }
    return Acceptable;
  }

 private:
  const QLineEdit* m_box;
};

}  // namespace

QString CleanTyped(const QString& text, int maxLength) {
  QString out;
  bool afterBreak = false;
  for (QChar c : text) {
    if (IsLineBreak(c)) {
      // A run of line breaks collapses to one space, so "a\r\nb" becomes "a b".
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
  // Truncating can split a surrogate pair, so a lone high half left at the end is dropped.
  if (!out.isEmpty() && out.back().isHighSurrogate()) out.chop(1);
  return out;
}

AnswerBox::AnswerBox(QWidget* parent, const char* objectName, CapitalRule rule, int maxLength)
    : QLineEdit(parent), m_rule(rule) {
  setObjectName(objectName);
  setMaxLength(maxLength);
  setValidator(new CleanValidator(this, this));
}

void AnswerBox::ready() {
  clear();
  setEnabled(true);
  show();
  setFocus();
}

void AnswerBox::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    if (text().isEmpty() && m_beepOnEmptyEnter)
      Beep();
    else if (onEnter)
      onEnter();
    return;
  }
  const QString typed = e->text();
  const bool plain =
      !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  // The filter gets only printable keys pressed without Ctrl, Alt or Meta. An empty optional from
  // the filter beeps and inserts nothing.
  if (m_keyFilter && plain && !typed.isEmpty() && typed[0].category() != QChar::Other_Control &&
      !isReadOnly()) {
    e->accept();
    if (const std::optional<QString> kept = m_keyFilter(typed))
      insert(*kept);
    else
      Beep();
    return;
  }
  if (plain && typed.size() == 1 && !isReadOnly()) {
    QChar c = typed[0];
    if (c.unicode() < 128 && c.isLetter()) {
      if (!m_keepCapitals) c = c.toLower();
      // Where the letter lands: typing over a selection replaces it from its start.
      const int at = hasSelectedText() ? selectionStart() : cursorPosition();
      // Under EachWord, "y" typed after "new " becomes "Y". Otherwise only the first position is
      // capitalised, and unless m_keepCapitals is set, other letters are lowered.
      const bool wordStart =
          at == 0 || (m_rule == CapitalRule::EachWord && text().at(at - 1) == ' ');
      if (wordStart && c.isLower()) c = c.toUpper();
      insert(QString(c));
      e->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}
