#pragma once
// The controls the options dialogs are built from: frames, option buttons, check boxes,
// labels, the horizontal scroll bars and the accuracy frame that four of them share. Each
// control gets its name as objectName and its caption as accessible name.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <array>
#include <functional>

// Option buttons and check boxes are followed by their checked state, not by their clicks: a
// screen reader's toggle action, a key or the program change the state without a click.
// WhenChecked runs `act` each time `button` becomes checked, however that came about.
void WhenChecked(QAbstractButton* button, QObject* receiver, std::function<void()> act);
// WhenTouched runs `act` on each change of `button`'s checked state, and also on a click that
// changes nothing (on the option button already selected).
void WhenTouched(QAbstractButton* button, QObject* receiver, std::function<void()> act);

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, double left,
                     double top, double width, double height);
QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption,
                         double left, double top, double width, double height);
QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption, double left,
                     double top, double width, double height);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, double left,
                  double top, double width, double height);
// The scale above a scroll bar: its text's words spread over the label's width, the first at
// the left end, the last at the right end, the others evenly between them.
class ScaleLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* e) override;
};
ScaleLabel* MakeScale(QWidget* parent, const char* name, const QString& caption, double left,
                      double top, double width, double height);

// A scroll bar that takes the keyboard focus (arrows: small step, Page Up/Down: large step).
QScrollBar* MakeScrollBar(QWidget* parent, const char* name, const QString& accessibleName,
                          double left, double top, double width, double height);

// Sets a label's text and keeps its accessible name in step.
void SetCaption(QLabel* label, const QString& text);
void SetCaption(QGroupBox* frame, const QString& text);

// "Accuracy level (harder game)": Level(1) "Level 1 e.g." and Level(2) "Level 2 e.g.", each
// followed by a label with an example of an answer accepted at that level.
struct AccuracyFrame {
  QGroupBox* frame = nullptr;
  std::array<QRadioButton*, 3> Level{};  // [1], [2]; [0] unused
  std::array<QLabel*, 3> example{};      // beside Level(1), Level(2)

  // Puts the two examples beside the buttons (and into their descriptions).
  void setExamples(const QString& level1, const QString& level2);
  // Selects Level(level); a level outside 1..2 selects Level(2), the exact one.
  void select(int level);
  // 1 when Level(1) is selected, otherwise 2.
  int selected() const;
};

AccuracyFrame MakeAccuracyFrame(QWidget* parent, const char* frameName, const char* example1Name,
                                const char* example2Name, double left, double top,
                                double width);
