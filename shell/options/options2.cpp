/*
 * Builds the two-player options dialog: two player frames, each with a name box and seven colour
 * buttons paired with clickable swatches, above one lower frame that is either the accuracy levels
 * or four tick boxes. SetUpFor keeps a copy of the PlayersPanel and picks the lower frame. Prepare
 * then runs on Timer1's tick and loads the settings into the controls, and Accept writes the
 * names, colours and either the tick sum or the level back. Choosing a colour for one player
 * disables that row for the other, and OK is enabled only while both names are non-empty.
 */
#include "shell/options/options2.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>

#include "shell/forms.h"
#include "shell/settings.h"
#include "shell/kit/ui.h"

namespace {
// Any stored row outside 0..6 falls back to 0 (9 gives 0), so it can index the seven-entry arrays.
int ClampRow(int row) { return row >= 0 && row <= 6 ? row : 0; }
}  // namespace

ColourSwatch::ColourSwatch(QWidget* parent, int row) : QLabel(parent) {
  // `row` must be 0..6: it indexes PlayerColours and PlayerColourNames unchecked.
  PaintBackground(this, PlayerColours[static_cast<std::size_t>(row)]);
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setAccessibleName(PlayerColourNames[static_cast<std::size_t>(row)]);
}

void ColourSwatch::mousePressEvent(QMouseEvent* e) {
  // Only a left press with a handler set is taken here; any other press keeps QLabel's own
  // handling.
  if (e->button() == Qt::LeftButton && onClick) {
    e->accept();
    onClick();
    return;
  }
  QLabel::mousePressEvent(e);
}

Options2::Options2() : OkCancelDialog("Options2", "Options", 6585, 5385) {
  // Both player frames come from one loop: p picks the names and the x offset, 120 for player 1
  // and 3345 for player 2.
  for (int p = 0; p < 2; ++p) {
    QGroupBox* frame = MakeFrame(this, p == 0 ? "Frame1" : "Frame2",
                                 p == 0 ? "Player 1" : "Player 2", 120 + p * 3225, 60, 3105, 3300);
    (p == 0 ? Frame1 : Frame2) = frame;
    MakeLabel(frame, "Label5", "Name:", 120, 360, 735, 375);
    // A name: "anna smith" reads "Anna Smith"; capitals typed stay (McDonald); Enter moves on.
    auto* box = new AnswerBox(frame, "", CapitalRule::EachWord, PlayerNameLength);
    box->setKeepsCapitals(true);
    box->setBeepsOnEmptyEnter(false);
    box->setObjectName(QString("TextBox(%1)").arg(p));
    box->setAccessibleName(QString("Player %1 Name:").arg(p + 1));
    PlaceTwips(box, 840, 345, 2145, 405);
    // Every edit reruns NameChanged, so ChosenName1/2 and OK's enabled state follow the text.
    connect(box, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    TextBox[static_cast<std::size_t>(p)] = box;

    // One group per frame makes a player's seven buttons exclusive among themselves, apart from
    // the other player's; each button's id is its row.
    auto* group = new QButtonGroup(frame);
    for (int row = 0; row < 7; ++row) {
      const auto r = static_cast<std::size_t>(row);
      // Rows are 330 apart from 870, so row 6 sits at 2850.
      const double top = 870 + row * 330;
      auto* option = MakeOption(frame, QString("Option%1(%2)").arg(p + 1).arg(row), "", 420,
                                top, 300, 285);
      option->setAccessibleName(PlayerColourNames[r]);
      group->addButton(option, row);
      auto* swatch = new ColourSwatch(frame, row);
      swatch->setObjectName(QString("Label%1(%2)").arg(p + 2).arg(row));
      PlaceTwips(swatch, 780, top + 15, 1920, 255);
      if (p == 0) {
        Option1[r] = option;
        Label2[r] = swatch;
        WhenChecked(option, this, [this, row] { Colour1Chosen(row); });
      } else {
        Option2[r] = option;
        Label3[r] = swatch;
        WhenChecked(option, this, [this, row] { Colour2Chosen(row); });
      }
      // The swatch acts through option->click(), so the same chosen handler runs; a disabled row,
      // held by the other player, ignores its swatch as well.
      swatch->onClick = [option] {
        if (option->isEnabled()) option->click();
      };
    }
  }
  Option1[0]->setChecked(true);
  Option2[1]->setChecked(true);
  // Enter in player 1's box moves on; in player 2's it accepts only while OK is enabled and
  // otherwise returns to player 1, so Enter never accepts an empty name.
  TextBox[0]->onEnter = [this] { TextBox[1]->setFocus(); };
  TextBox[1]->onEnter = [this] {
    if (Command1->isEnabled())
      OkClicked();
    else
      TextBox[0]->setFocus();
  };

  Accuracy = MakeAccuracyFrame(this, "Frame3", "Label1", "Label4", 120, 3480, 4335);
  Frame3 = Accuracy.frame;
  // Levels 1 and 2 are the frame's two buttons; index 0 is not used here.
  for (int i = 1; i <= 2; ++i)
    WhenChecked(Accuracy.Level[static_cast<std::size_t>(i)], this, [this, i] { ChosenLevel = i; });

  // Frame4 sits where Frame3 does; SetUpFor shows exactly one of them.
  Frame4 = MakeFrame(this, "Frame4", "", 120, 3480, 4335, 1215);
  for (int k = 0; k < 4; ++k) {
    // k % 2 picks the column and k / 2 the row: Check3 (k = 2) is in the left column at 780.
    Check[static_cast<std::size_t>(k)] =
        MakeCheck(Frame4, QString("Check%1").arg(k + 1), "", 120 + (k % 2) * 2100,
                  360 + (k / 2) * 420, 2040, 375);
  }
  Frame4->hide();

  Command1 = MakeButton(this, "Command1", "OK", Teal, 4680, 3720, 1695, 495, 12);
  Command2 = MakeButton(this, "Command2", "Cancel", Teal, 4680, 4320, 1695, 495, 12);
  Command1->setEnabled(false);
  SetButtons(Command1, Command2);
  Timer1.onTick([this] { Prepare(); });
}

void Options2::SetUpFor(const PlayersPanel& panel) {
  // The panel is copied, but its ticks pointer is dereferenced later by Prepare, Refusal and
  // Accept.
  m_panel = panel;
  if (panel.ticks) {
    Frame4->show();
    Frame3->hide();
  } else {
    Accuracy.setExamples(panel.level1Example, panel.level2Example);
    Frame3->show();
    Frame4->hide();
  }
}

void Options2::Colour1Chosen(int row) {
  // Every row's state is set each time, so the row given up is freed: player 1 moving from 0 to 3
  // re-enables player 2's row 0 and disables row 3.
  for (int i = 0; i < 7; ++i) Option2[static_cast<std::size_t>(i)]->setEnabled(i != row);
  ChosenColour1 = row;
}

void Options2::Colour2Chosen(int row) {
  for (int i = 0; i < 7; ++i) Option1[static_cast<std::size_t>(i)]->setEnabled(i != row);
  ChosenColour2 = row;
}

void Options2::SetChecks(const TickBoxes& ticks, int bits) {
  SetCaption(Frame4, ticks.caption);
  for (int k = 0; k < 4; ++k) {
    QCheckBox* c = Check[static_cast<std::size_t>(k)];
    const char* name = ticks.names[static_cast<std::size_t>(k)];
    c->setText(name);
    c->setAccessibleName(QString(name).trimmed());
    // Bit k ticks box k: 5 (1 + 4) ticks the first and third.
    c->setChecked(bits & (1 << k));
  }
}

void Options2::Prepare() {
  Timer1.setEnabled(false);
  const Settings& s = settings();
  const int colour1 = ClampRow(s.Player1Colour);
  int colour2 = ClampRow(s.Player2Colour);
  // Equal stored colours move player 2 to the next row, wrapping: both 6 gives player 2 row 0;
  // stored 9 and 0 both clamp to 0, so player 2 gets 1.
  if (colour2 == colour1) colour2 = (colour1 + 1) % 7;
  Option1[static_cast<std::size_t>(colour1)]->setChecked(true);
  Option2[static_cast<std::size_t>(colour2)]->setChecked(true);

  if (m_panel.ticks) {
    // The member pointer reads the game's own tick setting.
    SetChecks(*m_panel.ticks, s.*(m_panel.ticks->setting));
  } else {
    Accuracy.select(s.AccuracyLevel);
    // ChosenLevel is taken from what the frame selects, not from the stored value itself.
    ChosenLevel = Accuracy.selected();
  }

  TextBox[0]->setText(QString::fromStdString(s.Player1Name));
  TextBox[1]->setText(QString::fromStdString(s.Player2Name));
  // Called directly because setText emits textChanged only when the text changes, as on reopening
  // with the same names.
  NameChanged();
  // The caret goes after player 1's name: "Anna Smith" puts it at 10.
  TextBox[0]->setCursorPosition(static_cast<int>(TextBox[0]->text().size()));
  TextBox[0]->setFocus();
}

void Options2::NameChanged() {
  ChosenName1 = TextBox[0]->text();
  ChosenName2 = TextBox[1]->text();
  // Only emptiness is checked, so a name of one space enables OK.
  Command1->setEnabled(!ChosenName1.isEmpty() && !ChosenName2.isEmpty());
}

int Options2::TickedSum() const {
  int sum = 0;
  // The inverse of SetChecks: the first and fourth boxes give 1 + 8 = 9.
  for (int k = 0; k < 4; ++k)
    if (Check[static_cast<std::size_t>(k)]->isChecked()) sum += 1 << k;
  return sum;
}

QString Options2::Refusal() const {
  // The game's allOff text when a tick panel has every box cleared; empty for the accuracy panel.
  if (m_panel.ticks && TickedSum() == 0) return m_panel.ticks->allOff;
  return {};
}

void Options2::Accept() {
  Settings& s = settings();
  if (m_panel.ticks)
    s.*(m_panel.ticks->setting) = TickedSum();
  else
    s.AccuracyLevel = ChosenLevel == 1 ? 1 : 2;
  s.Player1Name = ChosenName1.toStdString();
  s.Player2Name = ChosenName2.toStdString();
  s.Player1Colour = ChosenColour1;
  s.Player2Colour = ChosenColour2;
}

void OpenOptions2(const PlayersPanel& panel, QWidget* over, std::function<void()> then) {
  Options2& dialog = Form<Options2>();
  // SetUpFor must come before Open so that the right lower frame shows.
  dialog.SetUpFor(panel);
  dialog.Open(over, std::move(then));
}
