/*
 * Checks Pongo's rules against fixed expectations: the word table, the reading and judging of
 * answers, the figure's fill rows and hover areas, the time bar, the flight, the night sky and
 * whole games. Draws are fed from scripted lists of numbers, so each game asks known parts in a
 * known order, and a seeded generator covers many games at once. ScriptedGame feeds one part per
 * question, and the draw helpers turn a wanted part or star column back into the number in [0, 1)
 * that yields it.
 */
#include "games/pongo/pongo_rules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

#include "shell/rules/scripted_draw.h"

using namespace pongo;

namespace {

using kit::ScriptedDraw;

// The draw that gives part p (1..14).
double DrawFor(int part) { return (part - 0.5) / PartCount; }

// A game whose questions ask `parts` in turn.
struct ScriptedGame {
  // One game, kept across the questions, so its marks of asked parts and its answer counts carry
  // from one Next to the next.
  PongoGame game;
  // The parts still to be asked, front first; each must be unmarked when asked, since only one
  // number is offered for it.
  std::deque<int> parts;
  int Next() {
    ScriptedDraw draw;
    // Pushes at most one number, since the loop stops once the list holds one; with no parts left
    // the draw is handed over empty.
    while (!parts.empty() && draw.numbers.empty()) {
      draw.numbers.push_back(DrawFor(parts.front()));
      parts.pop_front();
    }
    return game.NextQuestion(std::ref(draw));
  }
};

// The draw that starts the shooting star at `left`.
double ShootingStarDraw(int left) { return (left / 15 - 1 + 0.5) / 760; }

}  // namespace

// --- The words --------------------------------------------------------------------------

TEST(PongoWords, EveryPartThatCanHurtLightsItsOwnRegionAndIsRightForItself) {
  // Word numbers 1..14 and the region numbers share their values (Arm 3 is RightArm 3, Ear 6 is
  // LeftEar 6, Hand 11 is LeftHand 11), so a part word lights the region of its own number.
  for (int n = 1; n <= PartCount; ++n) {
    EXPECT_EQ(WordOf(n).region, n) << WordOf(n).word;
    EXPECT_EQ(WordOf(n).rightFor, n) << WordOf(n).word;
  }
  // The further words: which region each lights and which part it names rightly.
  const std::map<int, std::pair<int, int>> further = {
      {Teeth, {MouthRegion, Mouth}}, {Tummy, {StomachRegion, Stomach}},
      {Face, {HeadRegion, Head}},    {Foot, {RightFoot, 0}},
      {Eye, {LeftEye, 0}},           {Throat, {NeckRegion, Neck}}};
  // Foot and Eye name no part (rightFor 0): they light one foot or one eye but are never a right
  // answer, not even for Feet or Eyes.
  for (const auto& [n, expected] : further) {
    EXPECT_EQ(WordOf(n).region, expected.first) << WordOf(n).word;
    EXPECT_EQ(WordOf(n).rightFor, expected.second) << WordOf(n).word;
  }
  std::set<std::string> words;
  for (int n = 1; n <= WordCount; ++n) {
    words.insert(WordOf(n).word);
    // The stored words are small letters without spaces, so a normalised answer can be compared
    // with them as it stands.
    EXPECT_EQ(NormaliseAnswer(WordOf(n).word), WordOf(n).word) << "the words are in typed form";
    // Exactly four words take "hurt": Feet 12, Hands 13, Eyes 14 and Teeth 15.
    EXPECT_EQ(WordOf(n).plural, n >= Feet && n <= Teeth) << WordOf(n).word;
  }
  // All twenty words differ, so no typed text can be read as two words.
  EXPECT_EQ(words.size(), 20u);
  // Numbers outside 1..20 throw rather than give a word.
  EXPECT_THROW(WordOf(0), std::out_of_range);
  EXPECT_THROW(WordOf(21), std::out_of_range);
}

// The list holds the same fourteen words as parts 1..14, in some order of its own.
TEST(PongoWords, TheWordListHoldsTheFourteenPartsInItsColumns) {
  std::set<std::string> listed(WordList().begin(), WordList().end());
  std::set<std::string> parts;
  for (int n = 1; n <= PartCount; ++n) parts.insert(WordOf(n).word);
  EXPECT_EQ(listed, parts);
  // With columns of five, five and four, indices 0, 5 and 10 head the columns and 13 ends the
  // third.
  EXPECT_STREQ(WordList()[0], "mouth");
  EXPECT_STREQ(WordList()[5], "head");   // the second column
  EXPECT_STREQ(WordList()[10], "nose");  // the third
  EXPECT_STREQ(WordList()[13], "feet");
}

TEST(PongoWords, WaveNamesHaveTwoDigits) {
  // The number is written with two digits after "e00", so word 12 gives "e0012".
  EXPECT_EQ(WordSound(1), "e0001.wav");
  EXPECT_EQ(WordSound(12), "e0012.wav");
  EXPECT_EQ(WordSound(20), "e0020.wav");
}

// --- Reading and judging ------------------------------------------------------------------

TEST(PongoAnswers, TheKeyFilterLetsLettersAndOtherAlphabetsThrough) {
  // Edges traced from the cases: '@' is 64 and refused, '[' 91, '_' 95 and '`' 96 are refused, '{'
  // 123 and '~' 126 pass, as do letters of codes far above 123.
  struct Case {
    char32_t typed, kept;
  };
  const Case cases[] = {
      {U'a', U'a'}, {U'z', U'z'},  {U'A', U'a'}, {U'Z', U'z'}, {U'@', 0}, {U' ', 0},
      {U'7', 0},    {U'\'', 0},    {U'-', 0},    {U'[', 0},    {U'`', 0}, {U'_', 0},
      {U'{', U'{'}, {U'~', U'~'},  {U'\u00e9', U'\u00e9'},      {U'\u0436', U'\u0436'},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FilterKey(c.typed), c.kept) << static_cast<unsigned>(c.typed);
}

TEST(PongoAnswers, NormalisingTakesCapitalsAndSpacesOnly) {
  // Capitals are lowered and every space goes, wherever it stands, so "Le G s" and " NOSE " become
  // plain words.
  EXPECT_EQ(NormaliseAnswer("Le G s"), "legs");
  EXPECT_EQ(NormaliseAnswer(" NOSE "), "nose");
  // Digits and punctuation are left alone here; only the key filter keeps them out of the box.
  EXPECT_EQ(NormaliseAnswer("ear-1!"), "ear-1!");
  // Bytes outside A to Z are not lowered, so a capital beyond that range stays a capital and the
  // word is not read.
  EXPECT_EQ(NormaliseAnswer("\xc3\x89ye"), "\xc3\x89ye") << "letters beyond A to Z stay as they are";
  EXPECT_EQ(NormaliseAnswer(""), "");
}

// Every edge of the reading, tolerant (the easy game, or level 1) and exact (level 2).
TEST(PongoAnswers, ReadingAtBothLevels) {
  struct Case {
    const char* typed;
    int tolerant, exact;  // the word number, 0 when not understood
  };
  // Each case gives the reading at both levels; a tolerant reading differs only where the exact
  // one finds no word.
  const Case cases[] = {
      {"mouth", Mouth, Mouth},
      {"Legs", Leg, Leg},
      {"LEGS", Leg, Leg},
      {"l e g", Leg, Leg},
      {"arms", Arm, Arm},
      {"ears", Ear, Ear},
      {"eyes", Eyes, Eyes},   // its own word, not "eye" with an s
      {"eye", Eye, Eye},
      {"hands", Hands, Hands},  // a part of its own, not "hand" with an s
      {"hand", Hand, Hand},
      {"foot", Foot, Foot},
      {"feet", Feet, Feet},
      {"foots", 0, 0},
      {"necks", 0, 0},   // only leg, arm and ear take an s
      {"noses", 0, 0},
      {"teeth", Teeth, Teeth},
      {"tummy", Tummy, Tummy},
      {"face", Face, Face},
      {"throat", Throat, Throat},
      {"sholder", Shoulder, 0},
      {"Sholder", Shoulder, 0},
      {"stumach", Stomach, 0},
      {"stumack", Stomach, 0},
      {"stomack", Stomach, 0},
      {"feat", Feet, 0},
      {"fase", Face, 0},
      {"eer", Ear, 0},
      {"eers", 0, 0},  // a misspelling is put right only as a whole word
      {"hed", Head, 0},
      {"noze", Nose, 0},
      {"teath", Teeth, 0},
      {"toe", 0, 0},
      {"finger", 0, 0},
      {"", 0, 0},
      {"his leg", 0, 0},
      {"leg.", 0, 0},
      {"\xd0\xbd\xd0\xbe\xd1\x81", 0, 0},  // Cyrillic
  };
  // Each typed text is read twice, once tolerant and once exact, so one table covers both levels.
  for (const Case& c : cases) {
    EXPECT_EQ(Recognise(c.typed, true), c.tolerant) << "tolerant: " << c.typed;
    EXPECT_EQ(Recognise(c.typed, false), c.exact) << "exact: " << c.typed;
  }
}

TEST(PongoAnswers, JudgingAcceptsTheOtherWordsForTheSamePartOnly) {
  struct Case {
    int named, aching;
    bool right;
  };
  // "Other words" means those whose rightFor is the aching part: Teeth 15 is right for Mouth 1,
  // but Mouth is not right for Teeth, which is no part that can ache.
  const Case cases[] = {
      {Leg, Leg, true},         {Teeth, Mouth, true},  {Tummy, Stomach, true},
      {Face, Head, true},       {Throat, Neck, true},  {Foot, Feet, false},
      {Eye, Eyes, false},       {Hand, Hands, false},  {Hands, Hand, false},
      {Mouth, Teeth, false},    {Nose, Mouth, false},  {Feet, Feet, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsRight(c.named, c.aching), c.right) << WordOf(c.named).word << " for " << c.aching;
  // Word 0, the result for an answer not understood, is right for no part.
  EXPECT_FALSE(IsRight(0, Mouth));
}

TEST(PongoAnswers, TheVerbGoesByTheWordNotByTheRegion) {
  // Teeth lights the mouth's region yet takes "hurt", and Eye lights one eye and takes "hurts":
  // the plural flag of the named word decides.
  EXPECT_EQ(DoctorReply(Teeth), "Oh, I see!\nPongo's teeth hurt.");
  EXPECT_EQ(DoctorReply(Eye), "Oh, I see!\nPongo's eye hurts.");
  EXPECT_EQ(DoctorReply(Stomach), "Oh, I see!\nPongo's stomach hurts.");
  EXPECT_EQ(DoctorReply(Feet), "Oh, I see!\nPongo's feet hurt.");
  EXPECT_EQ(VerbEnding(Hands), " hurt.");
  EXPECT_EQ(VerbEnding(Eyes), " hurt.");
  EXPECT_EQ(VerbEnding(Hand), " hurts.");
  EXPECT_EQ(ReportLine(Shoulder), "Pongo's shoulder hurts.");
  EXPECT_EQ(ReportLine(Eyes), "Pongo's eyes hurt.");
}

TEST(PongoAnswers, TheReplyNamesTheListWordNotTheTypedText) {
  PongoGame game;
  // Level 1 in the harder game reads tolerantly, so "stumach" is put right before it is judged.
  game.Begin(Mode::Harder, 1);
  ScriptedDraw draw{{DrawFor(Stomach)}};
  game.NextQuestion(std::ref(draw));
  const Answer a = game.Give("stumach");
  // The reply and the sound come from the word number read, so the learner hears and sees the
  // right spelling, here word 2's wave.
  EXPECT_EQ(a.reply, "Oh, I see!\nPongo's stomach hurts.");
  EXPECT_EQ(a.sound, "e0002.wav");
  EXPECT_TRUE(a.right);
}

// --- The figure -----------------------------------------------------------------------------

TEST(PongoFigure, RegionsFillTheirRowsAsTheTableGives) {
  struct Case {
    int region;
    std::size_t rows;
    Span first, last;
  };
  // Row counts follow from the first and last rows at a step of 15: the trunk runs 2055 to 3810,
  // (3810 - 2055) / 15 + 1 = 118 rows; the nose 1095 to 1215 gives 9.
  const Case cases[] = {
      {Trunk, 118, {2055, 263, 2152}, {3810, 1199, 1216}},
      {MouthRegion, 11, {1335, 1100.2, 1314.8}, {1485, 1202.2, 1212.8}},
      {RightArm, 103, {2055, 2162.8, 2167.2}, {3585, 1938.4, 2391.6}},
      {HeadRegion, 82, {500, 385, 2030}, {1715, 1195, 1220}},
      {LeftLeg, 146, {3215, 838.4, 841.6}, {5390, 606.4, 1073.6}},
      {NoseRegion, 9, {1095, 1130.5, 1304.5}, {1215, 1214.5, 1220.5}},
      {RightFoot, 22, {5070, 2260, 2280}, {5385, 1840, 2280}},
      {LeftEye, 14, {750, 993.4, 1006.6}, {945, 907.6, 1092.4}},
  };
  // The size is asserted first, so front() and back() are never taken from an empty list.
  for (const Case& c : cases) {
    const auto spans = RegionSpans(c.region);
    ASSERT_EQ(spans.size(), c.rows) << c.region;
    EXPECT_EQ(spans.front().y, c.first.y) << c.region;
    EXPECT_NEAR(spans.front().left, c.first.left, 1e-9) << c.region;
    EXPECT_NEAR(spans.front().right, c.first.right, 1e-9) << c.region;
    EXPECT_EQ(spans.back().y, c.last.y) << c.region;
    EXPECT_NEAR(spans.back().left, c.last.left, 1e-9) << c.region;
    EXPECT_NEAR(spans.back().right, c.last.right, 1e-9) << c.region;
  }
}

TEST(PongoFigure, TwoPartRegionsFillBothHalvesOnEveryRow) {
  // The feet give 44 = 2 × 22 spans: each row gives the left foot first and then the right, whose
  // 2260..2280 is the first row of RightFoot itself.
  const auto feet = RegionSpans(BothFeet);
  ASSERT_EQ(feet.size(), 44u);
  EXPECT_EQ(feet[0].left, 135);  // the left foot
  EXPECT_EQ(feet[0].right, 155);
  EXPECT_EQ(feet[1].left, 2260);  // the right foot
  EXPECT_EQ(feet[1].right, 2280);
  // The eyes likewise give 2 × 14 spans, one for each LeftEye row and its partner on the right.
  const auto eyes = RegionSpans(BothEyes);
  ASSERT_EQ(eyes.size(), 28u);
  EXPECT_NEAR(eyes[1].left, 1418.4, 1e-9);  // the right eye is a little wider on its right
  EXPECT_NEAR(eyes[1].right, 1446.6, 1e-9);
  // "Both" regions hold their one-sided regions.
  const auto hands = RegionSpans(BothHands), leftHand = RegionSpans(LeftHand);
  // A "both" region is twice its one-sided region, with the one-sided spans at the even places.
  ASSERT_EQ(hands.size(), 2 * leftHand.size());
  for (std::size_t i = 0; i < leftHand.size(); ++i) {
    EXPECT_EQ(hands[2 * i].left, leftHand[i].left);
    EXPECT_EQ(hands[2 * i].right, leftHand[i].right);
  }
}

TEST(PongoFigure, EarsPointOutwardsAndNarrowAgain) {
  // Each ear runs 31 rows, from 255 to 705: (705 - 255) / 15 + 1.
  const auto left = RegionSpans(LeftEar), right = RegionSpans(RightEar);
  ASSERT_EQ(left.size(), 31u);
  ASSERT_EQ(right.size(), 31u);
  EXPECT_EQ(left.front().y, 255);
  EXPECT_EQ(left.back().y, 705);
  double widest = 0;
  // The left ear keeps its right edge at 360 and the right ear its left edge at 2055, so only the
  // outer edges move.
  for (std::size_t i = 0; i < left.size(); ++i) {
    EXPECT_EQ(left[i].right, 360);
    EXPECT_EQ(right[i].left, 2055);
    EXPECT_EQ(360 - left[i].left, right[i].right - 2055) << "the ears mirror each other";
    widest = std::max(widest, 360 - left[i].left);
  }
  EXPECT_EQ(widest, 225);  // on row 480
  // Row 480 is the sixteenth row, 255 + 15 × 15, where the ear reaches its widest.
  EXPECT_EQ(left[15].y, 480);
  EXPECT_EQ(left[16].left, 150);  // row 495 starts narrowing at 210
  // The last row has zero width, left and right both at 360.
  EXPECT_EQ(left.back().left, 360);
}

TEST(PongoFigure, EveryRegionLiesInsideTheFigure) {
  // Every one of regions 0..19 gives at least one span, and all of them stay within BodyWidth by
  // BodyHeight.
  for (int r = 0; r < RegionCount; ++r) {
    const auto spans = RegionSpans(r);
    EXPECT_FALSE(spans.empty()) << r;
    for (const Span& s : spans) {
      EXPECT_GE(s.left, 0) << r;
      EXPECT_LE(s.right, BodyWidth) << r;
      EXPECT_GE(s.y, 0) << r;
      EXPECT_LE(s.y, BodyHeight) << r;
    }
  }
  // A region number past the last gives no spans rather than failing.
  EXPECT_TRUE(RegionSpans(20).empty());
  // The shoulder's last row has crossed edges: it is still drawn, between them.
  const Span last = RegionSpans(ShoulderRegion).back();
  EXPECT_EQ(last.y, 2850);
  EXPECT_EQ(last.left, 687);
  EXPECT_EQ(last.right, 683);
}

TEST(PongoFigure, FeatureOutlinesFollowTheirFills) {
  EXPECT_EQ(OutlinesAfter(MouthRegion), std::vector<Feature>{Feature::Mouth});
  EXPECT_EQ(OutlinesAfter(NoseRegion), std::vector<Feature>{Feature::Nose});
  EXPECT_EQ(OutlinesAfter(LeftEye), std::vector<Feature>{Feature::LeftEye});
  EXPECT_EQ(OutlinesAfter(BothEyes), (std::vector<Feature>{Feature::LeftEye, Feature::RightEye}));
  // Filling the head covers all four features, so all four outlines are drawn again after it.
  EXPECT_EQ(OutlinesAfter(HeadRegion).size(), 4u);
  EXPECT_TRUE(OutlinesAfter(Trunk).empty());
  EXPECT_TRUE(OutlinesAfter(BothFeet).empty());
  // Each triangle's middle lies on its feature's fill (the eyes' on the eyes, and so on).
  const std::map<Feature, int> fills = {{Feature::Mouth, MouthRegion},
                                        {Feature::Nose, NoseRegion},
                                        {Feature::LeftEye, LeftEye},
                                        {Feature::RightEye, BothEyes}};
  // A triangle's centroid counts as covered when some span is within one row (15) of it and spans
  // its x.
  for (const auto& [feature, region] : fills) {
    const Triangle t = FeatureTriangle(feature);
    const double x = (t[0].x + t[1].x + t[2].x) / 3;
    const double y = (t[0].y + t[1].y + t[2].y) / 3;
    bool covered = false;
    for (const Span& s : RegionSpans(region))
      covered = covered || (std::abs(s.y - y) <= 15 && x >= s.left && x <= s.right);
    EXPECT_TRUE(covered) << region;
  }
}

TEST(PongoFigure, EveryHoverAreaLiesOverItsPart) {
  // The region each area's word points at, by the area's side of the figure.
  const std::array<int, HoverAreaCount> regionOf = {
      NoseRegion, StomachRegion, RightArm, NeckRegion, HeadRegion, MouthRegion, LeftLeg,
      ChestRegion, ShoulderRegion, LeftEar, LeftEye, BothFeet, BothFeet, LeftHand,
      BothHands, BothEyes, RightEar, LeftArm, RightLeg, Trunk, HeadRegion, HeadRegion,
      HeadRegion};
  for (int a = 0; a < HoverAreaCount; ++a) {
    const HoverArea& area = HoverAreas()[static_cast<std::size_t>(a)];
    bool over = false;
    // An area lies over its part when some row inside [top, top + height) has a span overlapping
    // [left, left + width).
    for (const Span& s : RegionSpans(regionOf[static_cast<std::size_t>(a)]))
      over = over || (s.y >= area.top && s.y < area.top + area.height &&
                      s.right >= area.left && s.left < area.left + area.width);
    EXPECT_TRUE(over) << "area " << a << " (" << area.word << ")";
  }
  EXPECT_EQ(HoverText(0), "his nose");
  EXPECT_EQ(HoverText(11), "his foot (2 feet)");
  EXPECT_EQ(HoverText(22), "his head");
  int headAreas = 0;
  // The four head areas are those that other areas overlap; the count guards the rule that they
  // stay underneath.
  for (int a = 0; a < HoverAreaCount; ++a) headAreas += IsHeadArea(a);
  EXPECT_EQ(headAreas, 4);
}

TEST(PongoFigure, AHoverLabelWaitsForThePointerToRest) {
  HoverLabels labels;
  // With the labels off, pointing at an area starts nothing.
  EXPECT_FALSE(labels.Over(0, false).startTimer) << "the labels are off";
  labels.SwitchOn();
  // The first area entered hides any label and starts the wait of HoverLabelDelay with that area's
  // text.
  HoverOutcome first = labels.Over(0, false);
  EXPECT_TRUE(first.hideLabel && first.startTimer);
  EXPECT_EQ(first.text, "his nose");
  // Still moving over the nose before the label shows: the wait starts again.
  EXPECT_TRUE(labels.Over(0, false).startTimer);
  // Shown: moving within the area leaves it.
  HoverOutcome same = labels.Over(0, true);
  EXPECT_FALSE(same.hideLabel || same.startTimer);
  EXPECT_TRUE(same.stopTimer);
  // Another area: hidden, and shown again after the wait with the new word.
  HoverOutcome other = labels.Over(5, true);
  EXPECT_TRUE(other.hideLabel && other.startTimer);
  EXPECT_EQ(other.text, "his mouth");
  EXPECT_EQ(labels.lastHovered(), 5);
  HoverOutcome away = labels.Elsewhere();
  EXPECT_TRUE(away.hideLabel && away.stopTimer && !away.startTimer);
}

// --- The time bar and the flight ------------------------------------------------------------

TEST(PongoClock, TheBarShowsTheTimePlayedHoweverFewTicksCame) {
  TimeBar bar;
  bar.Run(1000);
  EXPECT_FALSE(bar.Update(1000 + 10 * 30 + 29, 30));
  EXPECT_EQ(bar.width, 10 * 15) << "a step per whole interval played";
  // Paused at 1400 with 400 ms played: the update at 9000 still sees 400 ms, 13 intervals, 195
  // wide.
  bar.Pause(1400);  // 400 ms played; a message is read
  EXPECT_FALSE(bar.Update(9000, 30));
  EXPECT_EQ(bar.width, 13 * 15) << "a pause does not count";
  bar.Run(10000);
  // 21659 ms played gives 721 intervals, 10815 wide, equal to CounterWidth and so not yet past it.
  EXPECT_FALSE(bar.Update(10000 + 21660 - 400 - 1, 30));
  EXPECT_EQ(bar.width, 721 * 15);
  // One ms later 21660 / 30 = 722 intervals, 10830 wide, which is past CounterWidth.
  EXPECT_TRUE(bar.Update(10000 + 21660 - 400, 30)) << "722 intervals played in all";
  EXPECT_TRUE(bar.Update(99999999, 30));
  EXPECT_EQ(bar.width, 722 * 15) << "never wider than one step past the end";
}

TEST(PongoClock, TheBarIsFullAfter722TicksAtEveryTimeAllowed) {
  struct Case {
    int viewTime, interval;
  };
  // The interval is truncated: 6200 gives (62 + 120) / 6 = 30.33 and so 30, and 23800 gives 358 /
  // 6 = 59.67 and so 59.
  const Case cases[] = {{6000, 30}, {15000, 45}, {24000, 60}, {6200, 30}, {6600, 31}, {23800, 59}};
  for (const Case& c : cases) EXPECT_EQ(CounterInterval(c.viewTime), c.interval) << c.viewTime;
  TimeBar bar;
  int ticks = 0;
  while (!bar.Tick()) ++ticks;
  EXPECT_EQ(ticks + 1, 722);
  EXPECT_EQ(bar.width, 10830);
  // 21.7, 32.5 and 43.3 seconds, as the options' scale "20 30 45" says roughly.
  EXPECT_EQ(722 * CounterInterval(6000), 21660);
  EXPECT_EQ(722 * CounterInterval(15000), 32490);
  EXPECT_EQ(722 * CounterInterval(24000), 43320);
}

TEST(PongoFlight, PongoLandsOnTheFigureAfter25TicksAndLeavesIn24) {
  // The count starts at 1 so that the tick which reports landing is counted as well.
  Flight f = Flight::Arrival();
  int ticks = 1;
  while (!f.ArriveTick()) ++ticks;
  EXPECT_EQ(ticks, 25);
  EXPECT_DOUBLE_EQ(f.left, BodyLeft);
  EXPECT_DOUBLE_EQ(f.top, BodyTop);
  // Width and height are compared loosely, since the picture grows by fractions over the 25 ticks.
  EXPECT_NEAR(f.width, BodyWidth, 1);
  EXPECT_NEAR(f.height, BodyHeight, 11) << "the picture then covers the figure's place";
  // The departure ends at top 120 with the picture still of some size, so it stops in the sky
  // rather than shrinking to nothing.
  Flight away = Flight::Departure();
  ticks = 1;
  while (!away.DepartTick()) ++ticks;
  EXPECT_EQ(ticks, 24);
  EXPECT_DOUBLE_EQ(away.top, 120);
  EXPECT_GT(away.width, 0);
  EXPECT_GT(away.height, 0);
}

// --- The night sky ------------------------------------------------------------------------

TEST(PongoSky, StarsTwinkleAnywhereInTheSkyForOneToFiveSeconds) {
  // Draws of 0 put the star one 15-twip pixel in from the sky's edge; draws just below 1 put it at
  // pixel 755 across and 575 down.
  EXPECT_EQ(StarPlace(0, 0).left, 15);
  EXPECT_EQ(StarPlace(0, 0).top, 15);
  EXPECT_EQ(StarPlace(0.99999, 0.99999).left, 755 * 15);
  EXPECT_EQ(StarPlace(0.99999, 0.99999).top, 575 * 15);
  // The rest is a whole number of seconds, 1000 for a draw of 0 and 5000 just below 1.
  EXPECT_EQ(StarRest(0), 1000);
  EXPECT_EQ(StarRest(0.99999), 5000);
}

TEST(PongoSky, TheShootingStarKeepsClearOfPongoAndHisBubble) {
  ShootingStar star;
  EXPECT_EQ(star.interval, 20000);
  // The first draw falls over Pongo (left 3000): drawn again.
  ScriptedDraw draw{{ShootingStarDraw(3000), ShootingStarDraw(6000)}};
  // With the bubble up the first column, 3000, lies over the figure's 2520..4935 and is drawn
  // again at 6000.
  star.Tick(true, std::ref(draw));
  EXPECT_TRUE(star.shown);
  EXPECT_EQ(star.left, 6000);
  EXPECT_EQ(star.top, 1820) << "below Pongo's bubble";
  EXPECT_EQ(star.interval, 20);
  ShootingStar clear;
  ScriptedDraw draw2{{ShootingStarDraw(6000)}};
  // With the bubble down the star starts higher, at 900.
  clear.Tick(false, std::ref(draw2));
  EXPECT_EQ(clear.top, 900);
  int ticks = 0;
  while (clear.shown) {
    // The same draw, its one number already given at the start, is passed to every falling tick.
    clear.Tick(false, std::ref(draw2));
    ++ticks;
  }
  EXPECT_EQ(ticks, 131);  // 900 down to 8760 by 60
  // Once fallen the timer waits ShootingStarRest before the next start.
  EXPECT_EQ(clear.interval, 10000);
}

// --- A game ---------------------------------------------------------------------------------

TEST(PongoDraw, HandAndHandsAreMarkedTogetherAndNeverBothAsked) {
  // A fresh table: every part unmarked.
  std::array<bool, PartCount + 1> used{};
  ScriptedDraw draw{{DrawFor(Hands)}};
  EXPECT_EQ(DrawAchingPart(used, std::ref(draw)), Hands);
  EXPECT_TRUE(used[Hand] && used[Hands]);
  // Drawn parts that are marked are drawn again.
  ScriptedDraw again{{DrawFor(Hand), DrawFor(Hands), DrawFor(Nose)}};
  // Hand and Hands are both marked by the first draw, so both are drawn again and all three
  // numbers are used up.
  EXPECT_EQ(DrawAchingPart(used, std::ref(again)), Nose);
  EXPECT_TRUE(again.numbers.empty());

  // A fixed seed keeps the 300 games the same from run to run.
  std::mt19937 generator(7);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  auto rnd = [&] { return uniform(generator); };
  PongoGame game;
  for (int g = 0; g < 300; ++g) {
    game.Begin(Mode::Harder, 2);
    std::set<int> asked;
    for (int q = 1; q <= QuestionCount; ++q) {
      const int part = game.NextQuestion(rnd);
      ASSERT_GE(part, 1) << "game " << g;
      EXPECT_TRUE(asked.insert(part).second) << "asked twice in game " << g;
      // Each question is answered with its own word, so every answer is understood and the game
      // reaches its fifth question.
      game.Give(WordOf(part).word);
    }
    EXPECT_FALSE(asked.count(Hand) && asked.count(Hands)) << "game " << g;
    // Finish ends each game; the marks stay for the next Begin, which clears them only when too
    // few parts are left.
    game.Finish();
  }
}

TEST(PongoDraw, MarksAreClearedOnlyWhenTooFewPartsAreLeft) {
  struct Case {
    std::vector<int> marked;
    bool cleared;
  };
  // Counting hand and hands as one: eight marked leaves six parts; nine without hand leaves 10,
  // 11, 12, 13, 14, which are four; nine with both leaves 8, 9, 10, 12, 14, five.
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8}, false},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, true},            // nine without hand: four left
      {{1, 2, 3, 4, 5, 6, 7, 11, 13}, false},         // nine with hand and hands: five left
      {{1, 2, 3, 4, 5, 6, 7, 8, 11, 13}, true},       // ten
  };
  for (const Case& c : cases) {
    std::array<bool, PartCount + 1> used{};
    for (int p : c.marked) used[static_cast<std::size_t>(p)] = true;
    EXPECT_EQ(MustClearMarks(used), c.cleared) << c.marked.size();
    PongoGame game;
    // The marks are set before Begin, so Begin decides whether to clear them; the first marked
    // part shows which way it went.
    game.MarkUsed(c.marked);
    game.Begin(Mode::Easy, 2);
    EXPECT_EQ(game.used(c.marked.front()), !c.cleared);
  }
}

TEST(PongoDraw, AStuckDrawStillFindsAFreePart) {
  std::array<bool, PartCount + 1> used{};
  used[Mouth] = true;
  // A draw always 0 would give the marked Mouth every time; the next free part, Stomach, is
  // expected instead.
  EXPECT_EQ(DrawAchingPart(used, [] { return 0.0; }), Stomach);
}

TEST(PongoGameplay, FiveRightAnswersSendPongoHome) {
  ScriptedGame s{{}, {Leg, Mouth, Stomach, Head, Neck}};
  s.game.Begin(Mode::Harder, 2);
  // Each answer is the other word for its part: "legs" read as leg, teeth for the mouth, tummy,
  // face and throat.
  const char* answers[] = {"legs", "teeth", "tummy", "face", "throat"};
  for (int q = 0; q < QuestionCount; ++q) {
    s.Next();
    const Answer a = s.game.Give(answers[q]);
    EXPECT_EQ(a.kind, Answer::Kind::Understood);
    EXPECT_TRUE(a.right) << answers[q];
    // Only the fifth answer is the last one.
    EXPECT_EQ(a.last, q == 4);
  }
  const Ending e = s.game.Finish();
  EXPECT_EQ(e.kind, ReportKind::AllRight);
  EXPECT_EQ(e.pongoLine, "Thank you!  Now I can go back to Xarion.");
  EXPECT_EQ(e.waves, std::vector<std::string>{"e0104.wav"});
  EXPECT_TRUE(e.wrongParts.empty());
}

TEST(PongoGameplay, FiveAnswersWithTwoWrongListTheWrongPartsInOrder) {
  ScriptedGame s{{}, {Feet, Eyes, Arm, Hand, Ear}};
  s.game.Begin(Mode::Easy, 2);
  // Foot is wrong for Feet, and "sholder", put right to shoulder, is wrong for Arm; eyes, hand and
  // "eer" (ear) are right: three of five.
  for (const char* typed : {"foot", "eyes", "sholder", "hand", "eer"}) {
    s.Next();
    EXPECT_EQ(s.game.Give(typed).kind, Answer::Kind::Understood) << typed;
  }
  const Ending e = s.game.Finish();
  EXPECT_EQ(e.kind, ReportKind::SomeWrong);
  EXPECT_EQ(e.firstLine, "You scored 3 out of 5.");
  EXPECT_EQ(e.secondLine, "");
  // The waves read out the score: "You scored", then e400N for N right and e020M for "out of M".
  EXPECT_EQ(e.waves, (std::vector<std::string>{"eg006.wav", "e4003.wav", "e0205.wav"}));
  EXPECT_EQ(e.wrongParts, (std::vector<int>{Feet, Arm}));
}

TEST(PongoGameplay, TimeUpScoresTheAnswersGiven) {
  struct Case {
    const char* what;
    std::vector<const char*> answers;  // to the questions mouth, nose, chest, ...
    ReportKind kind;
    const char* secondLine;
    std::vector<std::string> waves;
    std::vector<int> wrong;
  };
  // When every answer given was right the score is out of five; otherwise it is out of the answers
  // given, as 2 out of 3 and 0 out of 1 show.
  const Case cases[] = {
      {"no answer", {}, ReportKind::TimeUpAllRight, "You scored 0 out of 5.",
       {"eg006.wav", "e4000.wav", "e0205.wav"}, {}},
      {"three right", {"mouth", "nose", "chest"}, ReportKind::TimeUpAllRight,
       "You scored 3 out of 5.", {"eg006.wav", "e4003.wav", "e0205.wav"}, {}},
      {"two right of three", {"mouth", "ear", "chest"}, ReportKind::TimeUpSomeWrong,
       "You scored 2 out of 3.", {"eg006.wav", "e4002.wav", "e0203.wav"}, {Nose}},
      {"one wrong of one", {"eye"}, ReportKind::TimeUpSomeWrong, "You scored 0 out of 1.",
       {"eg006.wav", "e4000.wav", "e0201.wav"}, {Mouth}},
  };
  for (const Case& c : cases) {
    ScriptedGame s{{}, {Mouth, Nose, Chest, Leg, Neck}};
    s.game.Begin(Mode::Harder, 2);
    s.Next();
    // Each answer is followed by the next question, so one question is always open when the time
    // runs out.
    for (const char* typed : c.answers) {
      s.game.Give(typed);
      s.Next();
    }
    // A question still open when the time runs out is not listed.
    const Ending e = s.game.TimeUp();
    EXPECT_EQ(e.kind, c.kind) << c.what;
    EXPECT_EQ(e.firstLine, "Your time is up!") << c.what;
    EXPECT_EQ(e.secondLine, c.secondLine) << c.what;
    EXPECT_EQ(e.waves, c.waves) << c.what;
    EXPECT_EQ(e.wrongParts, c.wrong) << c.what;
    EXPECT_EQ(s.game.NextQuestion([] { return 0.5; }), 0) << "no question once the time is up";
  }
}

TEST(PongoGameplay, AnAnswerNotUnderstoodCostsNothing) {
  ScriptedGame s{{}, {Shoulder}};
  s.game.Begin(Mode::Harder, 2);
  s.Next();
  // Level 2 in the harder game is exact, so "sholder" is not put right; an empty answer and a
  // multi-byte character are not understood either.
  for (const char* typed : {"sholder", "toe", "", "\xe2\x82\xac"}) {
    const Answer a = s.game.Give(typed);
    EXPECT_EQ(a.kind, Answer::Kind::NotUnderstood) << typed;
  }
  // Answers not understood count for nothing: the question stays open for another try.
  EXPECT_EQ(s.game.answersGiven(), 0);
  const Answer a = s.game.Give("shoulder");
  EXPECT_TRUE(a.right);
  EXPECT_EQ(a.litRegion, ShoulderRegion);
  EXPECT_EQ(s.game.answersGiven(), 1);
  EXPECT_EQ(s.game.rightAnswers(), 1);
}

TEST(PongoGameplay, ToleranceComesWithTheEasyGameOrLevelOne) {
  struct Case {
    Mode mode;
    int level;
    bool tolerant;
  };
  // Only the harder game at level 2 is exact; each case then checks whether "feat" is read as
  // Feet.
  for (const Case& c : {Case{Mode::Easy, 2, true}, Case{Mode::Easy, 1, true},
                        Case{Mode::Harder, 1, true}, Case{Mode::Harder, 2, false}}) {
    PongoGame game;
    game.Begin(c.mode, c.level);
    EXPECT_EQ(game.tolerant(), c.tolerant);
    ScriptedDraw draw{{DrawFor(Feet)}};
    game.NextQuestion(std::ref(draw));
    EXPECT_EQ(game.Give("feat").kind == Answer::Kind::Understood, c.tolerant);
  }
}

// --- The figure in words ------------------------------------------------------------------

// A learner who cannot see Pongo hears where the flashing part is on him, never a word that
// would answer the question for that part (the learner must still find it).
TEST(PongoFigureDescription, TellsThePlaceWithoutGivingTheAnswerAway) {
  struct Case {
    int part;
    const char* said;
  };
  // Part 0, or one past 14, gives the opening sentence alone.
  const Case cases[] = {
      {0, "Pongo stands on the left."},
      {99, "Pongo stands on the left."},
      {Mouth, "Pongo stands on the left. Flashing: the lower middle of his face, below his nose."},
      {Hand, "Pongo stands on the left. Flashing: the end of his arm, on the left."},
      {Eyes, "Pongo stands on the left. Flashing: the two parts of his face that see."},
  };
  for (const Case& c : cases) EXPECT_EQ(FigureDescription(c.part), c.said) << c.part;

  std::set<std::string> places;
  // All fourteen descriptions differ, and none holds a word that IsRight for its part, as a whole
  // word.
  for (int part = 1; part <= PartCount; ++part) {
    const std::string said = FigureDescription(part);
    EXPECT_TRUE(places.insert(said).second) << "two parts told alike: " << said;
    std::string words = " ";
    // Letters are kept and everything else turns to a space, with a space at each end, so " word "
    // finds a word anywhere, even first or last.
    for (char c : said) words += std::isalpha(static_cast<unsigned char>(c)) ? c : ' ';
    words += ' ';
    for (int word = 1; word <= WordCount; ++word) {
      if (!IsRight(word, part)) continue;
      EXPECT_EQ(words.find(std::string(" ") + WordOf(word).word + " "), std::string::npos)
          << said << " gives away \"" << WordOf(word).word << "\"";
    }
  }
}

// The time bar is told in three steps, the last before the time is up.
TEST(PongoTimeLeft, ChangesTwiceAsTheBarFills) {
  struct Case {
    int width;
    const char* said;
  };
  // CounterWidth is 10815: half is 5407.5, so 5407 is still plenty and 5408 is half gone; four
  // fifths is 8652 exactly, so 8651 is half gone and 8652 running out.
  const Case cases[] = {
      {0, "Plenty of time left."},
      {CounterWidth / 2 - 1, "Plenty of time left."},
      {(CounterWidth + 1) / 2, "Half the time is gone."},
      {CounterWidth * 4 / 5 - 1, "Half the time is gone."},
      {(CounterWidth * 4 + 4) / 5, "Time is running out!"},
      {CounterWidth + 15, "Time is running out!"},
  };
  // The full bar, one step past CounterWidth, still says time is running out.
  for (const Case& c : cases) EXPECT_EQ(TimeLeftText(c.width), c.said) << c.width;
}
