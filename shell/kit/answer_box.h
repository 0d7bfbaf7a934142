#pragma once
// The one box for typed answers and names. Typed capitals A to Z become small letters unless
// the box keeps the learner's case; a small letter becomes a capital at the start of the text
// (except in a box that finishes a sentence begun beside it), and, in a name box, after a
// space (so "anna smith" reads "Anna Smith"). "At the start" is where the typed letter lands:
// before the caret, or before the selection it replaces. Text that arrives in one piece
// (pasted, dropped, the middle button's selection, an input method's word) loses its line
// breaks (one space each) and control characters and then goes through the same rules as
// typed keys, character by character: a pasted "friday" reads as a typed one would. The
// length limit holds. Enter is never typed: it goes to `onEnter`, or beeps when the box is
// empty and the box asks for that.
#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>

enum class CapitalRule {
  FirstLetter,  // answers and commands: "Take the second on the left"
  EachWord,     // names: "Anna Smith"
  None,         // answers that go on a sentence already begun: "The cat's" "on the table"
};

// The white box with black letters the games ask in: sunken into the screen, or flat on a
// panel of its own without a frame; either dimmed while it waits.
enum class BoxLook { Sunken, Flat };
void SetBoxLook(QLineEdit* box, BoxLook look);

class AnswerBox : public QLineEdit {
  Q_OBJECT
 public:
  AnswerBox(QWidget* parent, const char* objectName, CapitalRule rule, int maxLength);

  void setCapitalRule(CapitalRule rule) { m_rule = rule; }
  CapitalRule capitalRule() const { return m_rule; }
  // Typed capitals stay capitals (name boxes of the options); by default they become small.
  void setKeepsCapitals(bool keep) { m_keepCapitals = keep; }
  // Enter in an empty box beeps instead of calling `onEnter`.
  void setBeepsOnEmptyEnter(bool beep) { m_beepOnEmptyEnter = beep; }
  std::function<void()> onEnter;
  // A game's own rule for the characters typed into its box, used instead of the capital
  // rule: given the character and whether it lands at the start of the text, it gives the
  // character the box takes, or nothing when the box refuses the key with the beep. Keys
  // that type nothing (Backspace, Delete, the arrows) and Enter never reach it.
  std::function<std::optional<QChar>(QChar typed, bool atStart)> keyFilter;

  // Empties, enables, shows and focuses the box.
  void ready();
  // Gives the box the focus with its text selected, so that what the learner types next
  // replaces an answer the game did not take.
  void selectToRetype();
  // Pastes the clipboard as typed text (see above); hides QLineEdit::paste, which would take
  // it as it is.
  void paste();
  // `text` as this box takes it at position `at` when it arrives in one piece: cleaned, then
  // each character through the key filter or the capital rule; `refused` tells whether a
  // character was dropped.
  QString asTyped(const QString& text, int at, bool* refused = nullptr) const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;

 private:
  // The letter the capital rule makes of `c` typed after `before` (nothing before: the start).
  QChar capitalised(QChar c, std::optional<QChar> before) const;
  // Inserts `text` as typed over the selection or at the caret; beeps once if a character
  // was refused.
  void insertAsTyped(const QString& text);

  CapitalRule m_rule;
  bool m_keepCapitals = false;
  bool m_beepOnEmptyEnter = true;
};

// Text as a box keeps it when pasted: line breaks become one space, tabs a space, other
// control characters go, and at most `maxLength` characters stay (without a broken surrogate
// pair at the end).
QString CleanTyped(const QString& text, int maxLength);
