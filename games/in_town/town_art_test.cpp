#include "games/in_town/town_art.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "games/in_town/town_rules.h"
#include "shell/kit/ui.h"

namespace {

using town_art::DoorArea;
using town_art::JunctionPoint;
using town_art::LabelRect;
using town_art::ManRect;
using town_art::NameBoardArea;
using town_art::NoEntrySignArea;
using town_art::PlaceArea;

const QColor WindowGreen(0xC0, 0xDC, 0xB8);
const QRect Panel(0, 0, town_art::PlanWidth, town_art::PlanHeight);

QRect Twips(double left, double top, double width, double height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

// What the screen puts over the bottom of the plan while a label may be showing.
struct Reserved {
  const char* name;
  QRect area;
};
const std::array<Reserved, 5> Overlays = {{
    {"the man's speech bubble", Twips(120, 6360, 4380, 1380)},
    {"the verdict bubble", Twips(6780, 5865, 4500, 1185)},
    {"the move buttons and the command box", Twips(4650, 7110, 6600, 555)},
    {"the \"Same again?\" panel", Twips(4620, 6300, 1950, 1425)},
    {"the frame's buttons", Twips(240, 7785, 10920, 555)},
}};

class TownArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "town-art-tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
      new QApplication(argc, argv);
      InstallFontSubstitutes();
    }
  }

  // A map label made the way the screen makes it: Arial 9.75 in a one-pixel box, 6 pixels
  // wider than its text needs and 18 high.
  static std::unique_ptr<QLabel> MapLabel(int place) {
    auto label = std::make_unique<QLabel>(town::PlaceAt(place).mapLabel);
    label->setFont(VbFont("Arial", 9.75));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setStyleSheet(QString("QLabel { background: %1; color: black; border: 1px solid black; }")
                             .arg(WindowGreen.name()));
    label->resize(label->sizeHint().width() + 6, 18);
    return label;
  }

  static QImage Plan(qreal ratio = 1) {
    return town_art::TownPlan({town_art::PlanWidth, town_art::PlanHeight}, ratio).toImage();
  }

  // The plan as the learner sees it on arrival at `place`: the man in his arrival pose and
  // the place's label. Written to $BW_TOWN_ART_PNG_DIR for a look, with the overlays outlined.
  static void WritePicture(int place, const QRect& labelRect, QLabel& label) {
    const QString dir = qEnvironmentVariable("BW_TOWN_ART_PNG_DIR");
    if (dir.isEmpty()) return;
    QPixmap picture = town_art::TownPlan({town_art::PlanWidth, town_art::PlanHeight}, 1);
    {
      QPainter p(&picture);
      const std::array<int, 5> standing = {0, 3, 8, 0, 6};
      p.drawPixmap(ManRect(place).topLeft(),
                   town_art::ManPicture(standing[static_cast<std::size_t>(town::PlaceAt(place).arrivalFacing)], 1));
      p.setPen(QPen(QColor(0xC0, 0x90, 0x00), 1, Qt::DashLine));
      p.setBrush(Qt::NoBrush);
      for (const Reserved& r : Overlays) p.drawRect(r.area.adjusted(0, 0, -1, -1));
    }
    label.render(&picture, labelRect.topLeft());
    picture.save(QDir(dir).filePath(QString("place%1.png").arg(place, 2, 10, QChar('0'))));
  }
};

// A label at `r` stands inside the panel beside the man at its place's junction, clear of
// him, of every no-entry sign and door, and of what the screen lays over the plan.
void ExpectLabelClear(int place, const QRect& r) {
  EXPECT_TRUE(Panel.contains(r)) << "outside the panel";
  EXPECT_FALSE(r.intersects(ManRect(place))) << "over the man";
  EXPECT_TRUE(r.adjusted(-4, -4, 4, 4).intersects(ManRect(place))) << "not beside the man";
  EXPECT_TRUE(r.adjusted(-4, -4, 4, 4).intersects(PlaceArea(place))) << "not by its place";
  for (int j = 1; j <= town::JunctionCount; ++j) {
    EXPECT_FALSE(r.intersects(NoEntrySignArea(j))) << "over the no-entry sign at junction " << j;
    EXPECT_FALSE(r.intersects(DoorArea(j))) << "over the door of " << town::PlaceAt(j).shortName;
  }
  for (const Reserved& o : Overlays) EXPECT_FALSE(r.intersects(o.area)) << "under " << o.name;
}

TEST_F(TownArtTest, EveryLabelStandsBesideTheManClearOfWhatItMustNotHide) {
  for (int place = 1; place <= town::JunctionCount; ++place) {
    SCOPED_TRACE(town::PlaceAt(place).mapLabel);
    auto label = MapLabel(place);
    const QRect r = LabelRect(place, label->size());
    EXPECT_EQ(r.size(), label->size());
    ExpectLabelClear(place, r);
    WritePicture(place, r, *label);
  }
}

TEST_F(TownArtTest, TheManHidesNoDoorNameOrNoEntrySign) {
  for (int j = 1; j <= town::JunctionCount; ++j) {
    const QRect man = ManRect(j);
    EXPECT_TRUE(Panel.contains(man)) << j;
    for (int k = 1; k <= town::JunctionCount; ++k) {
      EXPECT_FALSE(man.intersects(DoorArea(k))) << "at " << j << ": the door of " << k;
      EXPECT_FALSE(man.intersects(NameBoardArea(k))) << "at " << j << ": the name of " << k;
      EXPECT_FALSE(man.intersects(NoEntrySignArea(k))) << "at " << j << ": the sign at " << k;
    }
  }
}

// The bubbles and buttons hide no building and never the man. (The "Same again?" panel
// touches the faint last row of his shadow at the police station, hence the pixel spared.)
TEST_F(TownArtTest, PlacesAndTheManStayOutFromUnderTheOverlays) {
  for (int n = 1; n <= town::JunctionCount; ++n) {
    for (const Reserved& o : Overlays) {
      EXPECT_FALSE(PlaceArea(n).intersects(o.area)) << town::PlaceAt(n).shortName << " under " << o.name;
      EXPECT_FALSE(ManRect(n).adjusted(1, 1, -1, -1).intersects(o.area))
          << "the man at " << n << " under " << o.name;
    }
  }
}

QPointF Towards(int direction) {
  switch (direction) {
    case town::North: return {0, -1};
    case town::East: return {1, 0};
    case town::South: return {0, 1};
    default: return {-1, 0};
  }
}

bool IsAsphalt(QColor c) {
  return std::abs(c.red() - 0x80) <= 8 && std::abs(c.green() - 0x80) <= 8 &&
         std::abs(c.blue() - 0x86) <= 8;
}

// The plan shows a street, or a no-entry road, leaving a junction exactly where the rules
// have one; its no-entry sign stands beside that road, off the carriageway.
TEST_F(TownArtTest, StreetsAndNoEntrySignsFollowTheRules) {
  const QImage plan = Plan();
  for (int j = 1; j <= town::JunctionCount; ++j) {
    for (int d : {town::North, town::East, town::South, town::West}) {
      const bool road = town::Neighbour(j, d) != 0 || town::NoEntryDirection(j) == d;
      const QPointF u = Towards(d);
      // Just past the crossing, off the white dashes in the middle of the road.
      const QPointF at = JunctionPoint(j) + u * 24 + QPointF(u.y(), u.x()) * 5;
      EXPECT_EQ(IsAsphalt(plan.pixelColor(at.toPoint())), road) << "junction " << j << " direction " << d;
    }
    const QRect sign = NoEntrySignArea(j);
    const int d = town::NoEntryDirection(j);
    EXPECT_EQ(sign.isEmpty(), d == 0) << "junction " << j;
    if (d == 0) continue;
    const QPointF offset = QPointF(sign.center().x(), sign.top() + 8) - JunctionPoint(j);
    const QPointF u = Towards(d);
    const qreal along = QPointF::dotProduct(offset, u);
    const qreal across = std::abs(QPointF::dotProduct(offset, QPointF(u.y(), u.x())));
    EXPECT_GT(along, 20) << "junction " << j;
    EXPECT_LT(along, 60) << "junction " << j;
    EXPECT_GE(across, 11 + 8) << "the sign stands on the road at junction " << j;
    EXPECT_LE(across, 30) << "the sign stands off its road at junction " << j;
  }
}

// The window around the panel is the same green: no edge may show where they meet.
TEST_F(TownArtTest, ThePlanMeetsTheWindowInItsOwnGreen) {
  for (qreal ratio : {1.0, 2.0}) {
    const QImage plan = Plan(ratio);
    int wrong = 0;
    QPoint first(-1, -1);
    auto check = [&](int x, int y) {
      if (plan.pixelColor(x, y) == WindowGreen) return;
      if (wrong++ == 0) first = {x, y};
    };
    for (int x = 0; x < plan.width(); ++x) {
      check(x, 0);
      check(x, plan.height() - 1);
    }
    for (int y = 0; y < plan.height(); ++y) {
      check(0, y);
      check(plan.width() - 1, y);
    }
    EXPECT_EQ(wrong, 0) << "at ratio " << ratio << ", first at " << first.x() << "," << first.y()
                        << ": " << plan.pixelColor(first).name().toStdString();
  }
}

}  // namespace
