#include "games/uk_tour/tour_map.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <string>

#include "games/uk_tour/tour_rules.h"
#include "shell/testing/screen_test.h"

namespace {

const tour_art::Shape* ShapeNamed(const std::string& name) {
  for (const tour_art::Shape& shape : tour_art::Shapes())
    if (name == shape.name) return &shape;
  return nullptr;
}

// How far `p` lies outside the outline (0 inside), in twips.
double DistanceOutside(const tour_art::Shape& shape, QPointF p) {
  const QPolygonF outline(QList<QPointF>(shape.points.begin(), shape.points.end()));
  if (outline.containsPoint(p, Qt::OddEvenFill)) return 0;
  double best = 1e9;
  for (qsizetype i = 0; i < outline.size(); ++i) {
    const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    best = std::min(best, QLineF(p, a + t * ab).length());
  }
  return best;
}

// The fitted coastline puts every town on its own land: Belfast in Ireland, the others in
// Great Britain, the ports on their coast (within a bike's width of it).
TEST(TourMap, EveryTownStandsOnItsLand) {
  const tour_art::Shape* britain = ShapeNamed("Great Britain");
  const tour_art::Shape* ireland = ShapeNamed("Ireland");
  ASSERT_NE(britain, nullptr);
  ASSERT_NE(ireland, nullptr);
  for (int i = 0; i < tour::TownCount; ++i) {
    const tour::Town& town = tour::TownAt(i);
    const QPointF centre(town.dot.left + town.dot.width / 2.0, town.dot.top + town.dot.height / 2.0);
    const tour_art::Shape& land = i == 0 ? *ireland : *britain;
    EXPECT_LT(DistanceOutside(land, centre), tour::BikeSize) << town.name;
    const tour_art::Shape& other = i == 0 ? *britain : *ireland;
    EXPECT_GT(DistanceOutside(other, centre), 500) << town.name << " on the wrong island";
  }
  // Inland towns are well inside.
  for (int i : {4, 5, 7})
    EXPECT_EQ(DistanceOutside(*britain, QPointF(tour::TownAt(i).dot.left, tour::TownAt(i).dot.top)), 0)
        << tour::TownAt(i).name;
}

// The names are measured in the fonts the screens use.
class TourMapNames : public ScreenTest {};

// The names on the map and the towns' labels that "See the towns" shows over it: none covers
// another, and all stand inside the map.
TEST_F(TourMapNames, NoNameCoversAnother) {
  std::vector<std::pair<std::string, QRectF>> labels;
  for (const tour_art::MapName& name : tour_art::MapNames())
    labels.emplace_back(name.text.toStdString(), name.box);
  for (int i = 0; i < tour::TownCount; ++i) {
    const tour::TwipsRect r = tour::TownAt(i).label;
    labels.emplace_back(tour::TownAt(i).name, QRectF(r.left, r.top, r.width, r.height));
  }
  const QRectF map(0, 0, tour::MapWidth, tour::MapHeight);
  for (std::size_t a = 0; a < labels.size(); ++a) {
    EXPECT_TRUE(map.contains(labels[a].second)) << labels[a].first;
    for (std::size_t b = a + 1; b < labels.size(); ++b)
      EXPECT_FALSE(labels[a].second.intersects(labels[b].second))
          << labels[a].first << " and " << labels[b].first;
  }
}

// Belfast lies in Northern Ireland, and the map says so.
TEST_F(TourMapNames, NorthernIrelandIsNamed) {
  const std::vector<tour_art::MapName> names = tour_art::MapNames();
  EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const tour_art::MapName& name) {
    return name.text.simplified() == "NORTHERN IRELAND";
  }));
}

}  // namespace
