/*
 * Builds the controls of the options dialogs. Each Make function creates a child of `parent`, sets
 * its objectName, gives it an accessible name taken from its caption and places it in twips
 * through PlaceTwips. WhenChecked and WhenTouched connect callbacks to a button's toggled signal,
 * and WhenTouched also to clicked. `receiver` is the context of each connection, so the connection
 * ends when `receiver` does. ScaleLabel paints its text word by word in place of the label's usual
 * painting. MakeAccuracyFrame builds a frame with an exclusive group of two option rows, and
 * AccuracyFrame's methods set and read the selected row by index 1 or 2.
 */
#include "shell/options/option_controls.h"

#include <QButtonGroup>
#include <QPainter>

#include "shell/kit/ui.h"

void WhenChecked(QAbstractButton* button, QObject* receiver, std::function<void()> act) {
  // `act` is moved into the lambda, so the connection holds the only copy. An option button that
  // is deselected emits toggled(false), and that case is ignored here.
  QObject::connect(button, &QAbstractButton::toggled, receiver, [act = std::move(act)](bool on) {
    if (on) act();
  });
}

void WhenTouched(QAbstractButton* button, QObject* receiver, std::function<void()> act) {
  // Both lambdas copy `act` and drop the signal's bool. A click that changes the state emits
  // toggled and then clicked, so `act` runs twice for it. A click on an option button that is
  // already selected emits only clicked.
  QObject::connect(button, &QAbstractButton::toggled, receiver, [act] { act(); });
  QObject::connect(button, &QAbstractButton::clicked, receiver, [act] { act(); });
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, double left,
                     double top, double width, double height) {
  auto* f = new QGroupBox(caption, parent);
  f->setObjectName(name);
  f->setAccessibleName(caption);
  PlaceTwips(f, left, top, width, height);
  return f;
}

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption,
                         double left, double top, double width, double height) {
  auto* b = new QRadioButton(caption, parent);
  b->setObjectName(name);
  // Spaces around the caption stay in the text on screen but are left out of the accessible name.
  b->setAccessibleName(caption.trimmed());
  // StrongFocus lets both Tab and a click give the control the focus.
  b->setFocusPolicy(Qt::StrongFocus);
  PlaceTwips(b, left, top, width, height);
  return b;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption, double left,
                     double top, double width, double height) {
  auto* c = new QCheckBox(caption, parent);
  c->setObjectName(name);
  c->setAccessibleName(caption.trimmed());
  c->setFocusPolicy(Qt::StrongFocus);
  PlaceTwips(c, left, top, width, height);
  return c;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, double left,
                  double top, double width, double height) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->setAccessibleName(caption);
  PlaceTwips(l, left, top, width, height);
  return l;
}

void ScaleLabel::paintEvent(QPaintEvent*) {
  // QLabel::paintEvent is never called, so the text appears only as these spread words. Empty or
  // all-space text leaves the label blank.
  const QStringList words = text().split(' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return;
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics fm(font());
  const int inset = 2, span = width() - 2 * inset;
  // The text's ascent-plus-descent box is centred vertically. For example, height 20, ascent 12
  // and descent 3 give a baseline of (20+12-3)/2 = 14.
  const int baseline = (height() + fm.ascent() - fm.descent()) / 2;
  for (int i = 0; i < words.size(); ++i) {
    const int w = fm.horizontalAdvance(words[i]);
    int x;
    // The first word starts at the left inset and the last word ends at the right inset. A middle
    // word i is centred at inset + span*i/(n-1). For example, width 104 with three words gives
    // span 100, so the middle word is centred at 2+100*1/2 = 52. A single word takes the first
    // branch.
    if (i == 0)
      x = inset;
    else if (i == words.size() - 1)
      x = width() - inset - w;
    else
      x = inset + span * i / (static_cast<int>(words.size()) - 1) - w / 2;
    p.drawText(x, baseline, words[i]);
  }
}

ScaleLabel* MakeScale(QWidget* parent, const char* name, const QString& caption, double left,
                      double top, double width, double height) {
  auto* l = new ScaleLabel(caption, parent);
  l->setObjectName(name);
  l->setAccessibleName(caption);
  PlaceTwips(l, left, top, width, height);
  return l;
}

QScrollBar* MakeScrollBar(QWidget* parent, const char* name, const QString& accessibleName,
                          double left, double top, double width, double height) {
  auto* s = new QScrollBar(Qt::Horizontal, parent);
  s->setObjectName(name);
  s->setAccessibleName(accessibleName);
  s->setFocusPolicy(Qt::StrongFocus);
  s->setInvertedControls(false);  // Right and Page Up towards the maximum
  // No range is set here, so these steps count against whatever range the caller sets.
  s->setSingleStep(200);
  s->setPageStep(1000);
  PlaceTwips(s, left, top, width, height);
  return s;
}

void SetCaption(QLabel* label, const QString& text) {
  label->setText(text);
  label->setAccessibleName(text);
}

void SetCaption(QGroupBox* frame, const QString& text) {
  frame->setTitle(text);
  frame->setAccessibleName(text);
}

void AccuracyFrame::setExamples(const QString& level1, const QString& level2) {
  // Only indices 1 and 2 are used; index 0 of both arrays stays null.
  SetCaption(example[1], level1);
  SetCaption(example[2], level2);
  Level[1]->setAccessibleDescription(level1);
  Level[2]->setAccessibleDescription(level2);
}

void AccuracyFrame::select(int level) { Level[level == 1 ? 1 : 2]->setChecked(true); }

// Only Level(1) is read, so this returns 2 when neither button is checked.
int AccuracyFrame::selected() const { return Level[1]->isChecked() ? 1 : 2; }

AccuracyFrame MakeAccuracyFrame(QWidget* parent, const char* frameName, const char* example1Name,
                                const char* example2Name, double left, double top,
                                double width) {
  AccuracyFrame a;
  // The height is fixed at 1215 twips; only the width comes from the caller.
  a.frame = MakeFrame(parent, frameName, "Accuracy level (harder game)", left, top, width, 1215);
  auto* group = new QButtonGroup(a.frame);
  // The empty entry at index 0 lines names[i] up with levels 1 and 2.
  const char* names[] = {"", example1Name, example2Name};
  for (int i = 1; i <= 2; ++i) {
    const double rowTop = 360 + (i - 1) * 420;
    auto* b = MakeOption(a.frame, QString("Level(%1)").arg(i), QString("Level %1 e.g.").arg(i),
                         180, rowTop, 1815, 375);
    // The group is a child of the frame and is deleted with it. Each button's id is its level.
    group->addButton(b, i);
    a.Level[static_cast<std::size_t>(i)] = b;
    // The label starts at 2040, just right of the button (180+1815 = 1995). Its width of
    // width-2160 leaves 120 twips to the frame's right edge.
    a.example[static_cast<std::size_t>(i)] = MakeLabel(a.frame, names[i], "", 2040, rowTop,
                                                        width - 2160, 375);
  }
  return a;
}
