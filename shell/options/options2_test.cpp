// The two-player options: names, colours, question kinds, arithmetic and accuracy, and the
// names check of the two-player screens.
#include "shell/options/options2.h"

#include <QClipboard>
#include <QGuiApplication>

#include "shell/menu.h"
#include "shell/options/options_test_fixture.h"

namespace {
// Game numbers passed to options() and Screen(); each picks a two-player game with its own lower
// frame.
constexpr int ThreeRow = 8, Tour = 9, AtWork = 10;

class Options2Test : public OptionsTest {
 protected:
  Options2& dlg() { return Form<Options2>(); }
  AnswerBox* box(int i) { return dlg().TextBox[static_cast<std::size_t>(i)]; }
  QRadioButton* colour(int player, int row) {
    return (player == 1 ? dlg().Option1 : dlg().Option2)[static_cast<std::size_t>(row)];
  }
  ColourSwatch* swatch(int player, int row) {
    return (player == 1 ? dlg().Label2 : dlg().Label3)[static_cast<std::size_t>(row)];
  }
  void clickSwatch(int player, int row) {
    // A left press sent straight to the swatch goes through ColourSwatch::mousePressEvent instead
    // of the option's own click.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(swatch(player, row), &press);
  }
  // Opens the options of `game` with both names filled in.
  void optionsWithNames(int game) {
    s.Player1Name = "Anna";
    s.Player2Name = "Ben";
    options(game);
  }
  // The full colour rule: each player's chosen row alone is checked, and the other player's button
  // of that row, and only it, is disabled, checked over all seven rows.
  void expectColours(int c1, int c2, const std::string& step) {
    EXPECT_EQ(dlg().ChosenColour1, c1) << step;
    EXPECT_EQ(dlg().ChosenColour2, c2) << step;
    for (int row = 0; row < 7; ++row) {
      EXPECT_EQ(colour(1, row)->isChecked(), row == c1) << step << " row " << row;
      EXPECT_EQ(colour(2, row)->isChecked(), row == c2) << step << " row " << row;
      EXPECT_EQ(colour(1, row)->isEnabled(), row != c2) << step << " row " << row;
      EXPECT_EQ(colour(2, row)->isEnabled(), row != c1) << step << " row " << row;
    }
  }
};
}  // namespace

TEST_F(Options2Test, TheSwatchesFollowThePlayerColoursInOrder) {
  optionsWithNames(ThreeRow);
  const char* names[] = {"red", "blue", "magenta", "yellow", "cyan", "green", "orange"};
  for (int player = 1; player <= 2; ++player)
    for (int row = 0; row < 7; ++row) {
      ColourSwatch* sw = swatch(player, row);
      EXPECT_EQ(sw->objectName(), QString("Label%1(%2)").arg(player + 1).arg(row));
      EXPECT_EQ(sw->palette().color(QPalette::Window),
                VbColour(PlayerColours[static_cast<std::size_t>(row)]));
      EXPECT_EQ(sw->accessibleName(), names[row]);
      EXPECT_EQ(colour(player, row)->accessibleName(), names[row]);
    }
}

TEST_F(Options2Test, ThePlayersNeverShareAColour) {
  // Each step is a click and the colours expected after it; a click on a row the other player
  // holds leaves both colours as they were.
  struct Step {
    int player, row;
    bool bySwatch;
    int colour1, colour2;
  } steps[] = {
      {2, 0, false, 0, 1},  // player 1's red: the button is disabled
      {2, 0, true, 0, 1},   // ... and so is its swatch
      {1, 1, true, 0, 1},   // player 2's blue, the other way round
      {1, 3, false, 3, 1},  // player 1 moves to yellow
      {2, 0, true, 3, 0},   // player 2 may now take red by its swatch
      {1, 0, true, 3, 0},   // but player 1 cannot go back to it
      {1, 6, true, 6, 0},   // player 1 takes orange by its swatch
      {2, 3, false, 6, 3},  // player 2 takes player 1's old yellow by its button
      {2, 6, false, 6, 3},
  };
  optionsWithNames(Tour);
  expectColours(0, 1, "at opening");
  for (const auto& st : steps) {
    const std::string what = "player " + std::to_string(st.player) + " row " +
                             std::to_string(st.row) + (st.bySwatch ? " swatch" : " button");
    if (st.bySwatch)
      clickSwatch(st.player, st.row);
    else
      colour(st.player, st.row)->click();
    expectColours(st.colour1, st.colour2, what);
  }
  // OK stores the last pair, 6 and 3, and the reopening runs Prepare, which checks them again.
  dlg().Command1->click();
  EXPECT_EQ(s.Player1Colour, 6);
  EXPECT_EQ(s.Player2Colour, 3);
  optionsWithNames(Tour);  // the next opening loads them again
  expectColours(6, 3, "reopened");
}

TEST_F(Options2Test, ArrowKeysDoNotReachTheOtherPlayersColour) {
  optionsWithNames(ThreeRow);
  QRadioButton* blue = colour(2, 1);
  blue->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), blue);
  // Up would land on red, disabled for player 2, so nothing changes; Down then reaches magenta
  // (row 2), and player 1's row 2 becomes disabled.
  key(blue, Qt::Key_Up);  // red above is player 1's
  expectColours(0, 1, "after Up");
  key(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(dlg().ChosenColour2, 2);
  EXPECT_TRUE(colour(2, 2)->isChecked());
  EXPECT_FALSE(colour(1, 2)->isEnabled());
}

TEST_F(Options2Test, CancelWritesNothing) {
  optionsWithNames(Tour);
  // Written(s) snapshots the settings; after Cancel, the colour, name and tick changes must leave
  // it unchanged.
  const auto before = Written(s);
  colour(1, 4)->click();
  box(0)->setText("Zoe");
  dlg().Check[3]->setChecked(true);
  dlg().Command2->click();
  EXPECT_FALSE(dlg().isVisible());
  EXPECT_EQ(Written(s), before);
}

TEST_F(Options2Test, OkIsEnabledExactlyWhenBothNamesAreGiven) {
  struct Case {
    const char *name1, *name2;
    bool ok;
  } cases[] = {{"", "", false}, {"Anna", "", false}, {"", "Ben", false}, {"Anna", "Ben", true},
               {" ", "B", true}};
  options(ThreeRow);
  for (const auto& c : cases) {
    box(0)->setText(c.name1);
    box(1)->setText(c.name2);
    EXPECT_EQ(dlg().Command1->isEnabled(), c.ok) << c.name1 << "/" << c.name2;
    EXPECT_EQ(dlg().ChosenName1, c.name1);
    EXPECT_EQ(dlg().ChosenName2, c.name2);
  }
}

TEST_F(Options2Test, TheOpeningLoadsTheNamesWithTheCaretAfterPlayerOnes) {
  s.Player1Name = "Anna Smith";
  s.Player2Name = "Ben";
  options(AtWork);
  EXPECT_EQ(box(0)->text(), "Anna Smith");
  EXPECT_EQ(box(1)->text(), "Ben");
  // 10 is the length of "Anna Smith", the caret's place at the end.
  EXPECT_EQ(box(0)->cursorPosition(), 10);
  EXPECT_EQ(dlg().focusWidget(), box(0));
  EXPECT_TRUE(dlg().Command1->isEnabled());
}

TEST_F(Options2Test, TypedNamesTakeCapitalsAtTheStartAndAfterASpace) {
  struct Case {
    const char* typed;
    // The box keeps capitals already typed ("ANNA"), and capitalises only a to z at the start or
    // after a space, so "1st" stays and "place" becomes "Place".
    const char* kept;
  } cases[] = {
      {"anna smith", "Anna Smith"},
      {"mary  jane o'neil", "Mary  Jane O'neil"},
      {"ANNA smith", "ANNA Smith"},
      {"x", "X"},
      {"émile zola", "émile Zola"},  // letters beyond a to z are kept as typed
      {"łucja ßtraße", "łucja ßtraße"},
      {"1st place", "1st Place"},
  };
  options(ThreeRow);
  for (const auto& c : cases) {
    box(0)->clear();
    type(box(0), QString::fromUtf8(c.typed));
    EXPECT_EQ(box(0)->text(), QString::fromUtf8(c.kept)) << c.typed;
  }
  // A letter typed just after a space takes a capital even mid-name; "n" typed at 2 is not after a
  // space and stays small.
  box(0)->setText("Anna mith");
  box(0)->setCursorPosition(5);  // after the space, in the middle of the name
  type(box(0), "s");
  EXPECT_EQ(box(0)->text(), "Anna Smith");
  box(0)->setCursorPosition(2);
  type(box(0), "n");
  EXPECT_EQ(box(0)->text(), "Annna Smith");
}

TEST_F(Options2Test, ANameBoxKeepsTwentyFiveCharactersOnOneLine) {
  // A paste reads as the same keys typed (each word gets its capital); text set straight into
  // the box is only cleaned.
  struct Case {
    QString pasted;
    QString kept;
    QString inserted;
  } cases[] = {
      {"Anna\nSmith", "Anna Smith", "Anna Smith"},
      {"Anna\r\nSmith\r\n", "Anna Smith ", "Anna Smith "},
      {"Bartholomew Montgomery-Fitzwilliam the Third", "Bartholomew Montgomery-Fi",
       "Bartholomew Montgomery-Fi"},
      {"Tab\tbed\x01\x7f", "Tab Bed", "Tab bed"},
      {QString(24, 'a') + QString::fromUtf8("😀"), "A" + QString(23, 'a'), QString(24, 'a')},
      {QString::fromUtf8("Zoë Łukasz Weiß"), QString::fromUtf8("Zoë Łukasz Weiß"),
       QString::fromUtf8("Zoë Łukasz Weiß")},
  };
  options(Tour);
  for (const auto& c : cases) {
    box(1)->clear();
    QGuiApplication::clipboard()->setText(c.pasted);
    box(1)->paste();
    EXPECT_EQ(box(1)->text(), c.kept) << c.pasted.toStdString();
    box(1)->clear();
    box(1)->insert(c.pasted);
    EXPECT_EQ(box(1)->text(), c.inserted) << c.pasted.toStdString();
  }
  // Text set straight into the box is cut to 25 characters, and a full box takes no more typing.
  box(0)->setText(QString(30, 'x'));
  EXPECT_EQ(box(0)->text().size(), 25);
  type(box(0), "abc");
  EXPECT_EQ(box(0)->text(), QString(25, 'x'));
  // A line break set straight into the box becomes a space, and the stored name shows it.
  box(1)->setText("Line\nbreak");
  dlg().Command1->click();
  EXPECT_EQ(s.Player1Name, std::string(25, 'x'));
  EXPECT_EQ(s.Player2Name, "Line break");
}

TEST_F(Options2Test, EnterMovesFromPlayerOneToPlayerTwoAndActsAsOkFromThere) {
  options(ThreeRow);
  type(box(0), "anna");
  enter(box(0));
  EXPECT_EQ(dlg().focusWidget(), box(1));
  // Enter moves focus on and never enters a character into player 1's name.
  EXPECT_EQ(box(0)->text(), "Anna");  // Enter is never typed
  enter(box(1));  // "OK" still disabled: back to player 1
  EXPECT_EQ(dlg().focusWidget(), box(0));
  EXPECT_TRUE(dlg().isVisible());
  box(1)->setFocus();
  type(box(1), "ben");
  enter(box(1));
  EXPECT_FALSE(dlg().isVisible());
  EXPECT_EQ(s.Player1Name, "Anna");
  EXPECT_EQ(s.Player2Name, "Ben");
}

TEST_F(Options2Test, EachGameShowsItsOwnLowerFrame) {
  struct Case {
    int game;
    bool accuracy;
    const char* caption;
    std::array<const char*, 4> checks;
  } cases[] = {
      {ThreeRow, false, "Questions relating to:", {" Months", " Seasons", " Geography", " Weather"}},
      {Tour, false, "Arithmetic to be used:", {" Addition", " Subtraction", " Multiplication", " Division"}},
      {AtWork, true, "", {}},
  };
  for (const auto& c : cases) {
    // Both names are filled, so the lower frame is the only thing that varies from game to game.
    optionsWithNames(c.game);
    EXPECT_EQ(shown(dlg().Frame3), c.accuracy) << c.game;
    EXPECT_EQ(shown(dlg().Frame4), !c.accuracy) << c.game;
    if (c.accuracy) {
      // In the accuracy case Label1 and Label4 show that game's two level examples.
      EXPECT_EQ(child<QLabel>(&dlg(), "Label1")->text(), "secratery");
      EXPECT_EQ(child<QLabel>(&dlg(), "Label4")->text(), "secretary");
    } else {
      EXPECT_EQ(dlg().Frame4->title(), c.caption);
      for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(dlg().Check[k]->text(), c.checks[k]);
        EXPECT_EQ(dlg().Check[k]->objectName(), QString("Check%1").arg(k + 1));
      }
    }
    dlg().Command2->click();
  }
}

TEST_F(Options2Test, TheCheckBoxesLoadAndStoreTheirBits) {
  // 5 is bits 1 and 4, so the first and third boxes open ticked; clearing the first and ticking
  // the fourth stores 4 + 8 = 12.
  s.ThreeRowTopics = 5;
  optionsWithNames(ThreeRow);
  EXPECT_TRUE(dlg().Check[0]->isChecked());
  EXPECT_FALSE(dlg().Check[1]->isChecked());
  EXPECT_TRUE(dlg().Check[2]->isChecked());
  EXPECT_FALSE(dlg().Check[3]->isChecked());
  dlg().Check[0]->click();
  dlg().Check[3]->click();
  dlg().Command1->click();
  EXPECT_EQ(s.ThreeRowTopics, 12);
  // TourSums keeps its value: OK in one game writes only that game's tick setting.
  EXPECT_EQ(s.TourSums, 1);

  optionsWithNames(Tour);  // TourSums 1: only " Addition"
  EXPECT_TRUE(dlg().Check[0]->isChecked());
  EXPECT_FALSE(dlg().Check[3]->isChecked());
  dlg().Check[0]->click();
  dlg().Check[3]->click();  // only " Division"
  dlg().Command1->click();
  EXPECT_EQ(s.TourSums, 8);
  EXPECT_EQ(s.ThreeRowTopics, 12);
  // Neither tick game writes AccuracyLevel, which stays at 2.
  EXPECT_EQ(s.AccuracyLevel, 2);
}

TEST_F(Options2Test, OnlyMenAtWorkWritesTheAccuracyLevel) {
  optionsWithNames(AtWork);
  EXPECT_TRUE(child<QRadioButton>(&dlg(), "Level(2)")->isChecked());
  child<QRadioButton>(&dlg(), "Level(1)")->click();
  dlg().Command1->click();
  EXPECT_EQ(s.AccuracyLevel, 1);
  s.AccuracyLevel = 2;
  optionsWithNames(AtWork);
  dlg().Command1->click();
  EXPECT_EQ(s.AccuracyLevel, 2);
  optionsWithNames(ThreeRow);
  // For a tick game Accept writes the tick sum instead, so the hidden level is never stored.
  child<QRadioButton>(&dlg(), "Level(1)")->click();  // hidden here; ignored
  dlg().Command1->click();
  EXPECT_EQ(s.AccuracyLevel, 2);
}

namespace {
// The two-player screens as the menu opens them, with their names check.
class NamesCheckTest : public Options2Test {
 protected:
  OptionsScreen& arrive(int game) {
    s.CurrentGame = game;
    auto& screen = static_cast<OptionsScreen&>(Screen(game));
    // The screen's timer is started by hand; the two advances let its set-up run, then the
    // dialog's Prepare.
    screen.Timer1.setEnabled(true);
    screen.show();
    advance(20);  // the screen's set-up
    advance(20);  // the dialog's
    return screen;
  }
};
}  // namespace

TEST_F(NamesCheckTest, CancellingTheNamesGoesBackToTheMenu) {
  for (int game : {ThreeRow, Tour, AtWork}) {
    // Tour has player 1's name, but player 2's is empty, so the dialog still opens.
    s.Player1Name = game == Tour ? "Anna" : "";
    OptionsScreen& screen = arrive(game);
    EXPECT_TRUE(dlg().isVisible()) << game;
    EXPECT_EQ(dlg().parentWidget(), &screen);
    EXPECT_EQ(dlg().focusWidget(), box(0));
    box(1)->setText("Ben");
    dlg().Command2->click();
    EXPECT_FALSE(screen.isVisible()) << game;
    EXPECT_TRUE(Form<Menu>().isVisible()) << game;
    EXPECT_EQ(s.CurrentGame, 0);
    // Player 2's name stays empty because Cancel wrote nothing, even though "Ben" was typed.
    EXPECT_EQ(s.Player2Name, "");
    EXPECT_EQ(screen.optionsClosed, 1);
    Form<Menu>().hide();
  }
}

TEST_F(NamesCheckTest, ConfirmedNamesOpenTheScreenWithStartFocused) {
  for (int game : {ThreeRow, Tour, AtWork}) {
    s.Player1Name.clear();
    s.Player2Name.clear();
    OptionsScreen& screen = arrive(game);
    ASSERT_TRUE(dlg().isVisible()) << game;
    type(box(0), "anna");
    enter(box(0));
    type(box(1), "ben");
    // Enter in player 2's box accepts once both names are there, so the screen opens without OK
    // being clicked.
    enter(box(1));
    EXPECT_FALSE(dlg().isVisible());
    EXPECT_TRUE(screen.isVisible()) << game;
    EXPECT_FALSE(FormLoaded<Menu>() && Form<Menu>().isVisible());
    for (QPushButton* b : {screen.startButton(), screen.optionsButton(), screen.notesButton(), screen.menuButton()})
      EXPECT_TRUE(shown(b)) << game << " " << b->text().toStdString();
    EXPECT_EQ(screen.focusWidget(), screen.startButton()) << game;
    EXPECT_EQ(s.Player1Name, "Anna");
    EXPECT_EQ(s.Player2Name, "Ben");
    EXPECT_EQ(screen.optionsClosed, 1);
    screen.hide();
  }
}

TEST_F(NamesCheckTest, WithBothNamesTheOptionsStayClosed) {
  s.Player1Name = "Anna";
  s.Player2Name = "Ben";
  OptionsScreen& screen = arrive(Tour);
  // With both names stored the dialog never opens, so optionsClosed stays 0.
  EXPECT_FALSE(FormLoaded<Options2>() && dlg().isVisible());
  EXPECT_TRUE(shown(screen.startButton()));
  EXPECT_EQ(screen.optionsClosed, 0);
}

TEST_F(NamesCheckTest, ADialogUnloadedWithItsScreenDoesNotSendTheScreenToTheMenu) {
  OptionsScreen& screen = arrive(ThreeRow);
  ASSERT_TRUE(dlg().isVisible());
  // The message's callback must not run when every form is unloaded, and the menu must not be
  // loaded in its place.
  ShowMessage(&dlg(), "Cannot switch off all questions!", [] { ADD_FAILURE() << "ran"; });
  UnloadAllForms();  // as at the end of the run
  EXPECT_FALSE(FormLoaded<Menu>());
  (void)screen;
}
