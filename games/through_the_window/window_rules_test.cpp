/*
 * Checks the toolkit-free rules of Through the Window through their public functions and the
 * WindowGame class, using GoogleTest. The table tests tie place texts, furniture, pictures, sounds
 * and example sentences to one another. The draw tests feed ChoosePlacements either a seeded
 * generator or a ScriptedDraw whose numbers pick known objects and places. One table of typed
 * answers is run through ReadAnswer at both accuracy levels. The WindowRound fixture starts a
 * round with five known placements, and its tests call StartRound, then AskQuestions, then
 * OkEnabled, PressEnter and CheckAnswers, with PointerMoved tried while looking and afterwards.
 */
#include "games/through_the_window/window_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

#include "shell/rules/scripted_draw.h"
#include "shell/testing/sound_manifest.h"

using namespace window;

namespace {

using kit::ScriptedDraw;

// The draw that gives object k (0..5).
double ObjectDraw(int k) { return (k + 0.5) / ObjectCount; }
// The draw that gives place p (1..15).
double PlaceDraw(int p) { return (p - 0.5) / PlaceCount; }

// Builds a prepositionOn array from a list: slot 0 stays false and each listed preposition sets
// the slot of its enum value, so {In, On} sets slots 4 and 5.
std::array<bool, 8> Prepositions(std::initializer_list<Preposition> on) {
  std::array<bool, 8> flags{};
  for (Preposition p : on) flags[static_cast<std::size_t>(p)] = true;
  return flags;
}

// Middle of a span, rounded down by integer division; used to tell which side of a piece's middle
// an object stands.
int CentreX(int left, int width) { return left + width / 2; }

}  // namespace

// --- Tables -----------------------------------------------------------------------------

TEST(WindowTables, EachPlaceTextNamesItsPrepositionAndFurniture) {
  // Counts places per preposition for the spread checked at the end, and collects texts so a
  // repeated text would shrink the set below fifteen.
  std::map<Preposition, int> perPreposition;
  std::set<std::string> texts;
  for (int p = 1; p <= PlaceCount; ++p) {
    const Place& place = PlaceAt(p);
    ++perPreposition[place.preposition];
    texts.insert(place.text);
    // The text must be exactly the preposition words, " the " and the first piece's name, with "
    // and the " and the second name only for between.
    std::string expected = std::string(PrepositionWords(place.preposition)) + " the " +
                           PieceOf(place.first).name;
    if (place.preposition == Preposition::Between)
      expected += std::string(" and the ") + PieceOf(place.second).name;
    else
      EXPECT_EQ(place.second, Furniture::None) << p;
    EXPECT_EQ(place.text, expected) << p;
    // Places 13 to 15 are the only "between" places and 9 and 10 the only ones behind furniture;
    // the draw tests expect the second picture exactly for 9 and 10.
    EXPECT_EQ(IsBetween(p), p >= 13) << p;
    EXPECT_EQ(IsBehind(p), p == 9 || p == 10) << p;
    // PlaceFor must invert the table: each place's own preposition and furniture lead back to its
    // number.
    EXPECT_EQ(PlaceFor(place.preposition, place.first, place.second), p);
  }
  EXPECT_EQ(texts.size(), 15u);
  for (int k = 1; k <= PrepositionCount; ++k)
    EXPECT_EQ(perPreposition[static_cast<Preposition>(k)], k == 7 ? 3 : 2) << k;
  // A preposition and piece that form no place give 0, the value ReadAnswer reports for an answer
  // like "in the chair".
  EXPECT_EQ(PlaceFor(Preposition::In, Furniture::Chair), 0);
  // Between accepts its pieces in either order: table then box finds place 15, whose text names
  // the box first.
  EXPECT_EQ(PlaceFor(Preposition::Between, Furniture::Table, Furniture::Box), 15);
  // Two pieces with no place listed between them also give 0.
  EXPECT_EQ(PlaceFor(Preposition::Between, Furniture::Cupboard, Furniture::Box), 0);
}

TEST(WindowTables, EveryObjectStandsInTheRoomWhereItsPlaceSays) {
  for (int p = 1; p <= PlaceCount; ++p) {
    SCOPED_TRACE(PlaceAt(p).text);
    const Place& place = PlaceAt(p);
    EXPECT_GE(place.left, 0);
    EXPECT_GE(place.top, 0);
    // Each object picture, ArticleSize square, must fit inside the room's picture.
    EXPECT_LE(place.left + ArticleSize, WindowFrameWidth);
    EXPECT_LE(place.top + ArticleSize, WindowFrameHeight);
    // x is the horizontal middle of the object's picture; only the horizontal position is checked
    // against the furniture.
    const int x = place.left + ArticleSize / 2;
    const Rect& first = PieceOf(place.first).picture;
    switch (place.preposition) {
      case Preposition::Between: {
        const Rect& second = PieceOf(place.second).picture;
        // A between object's middle lies strictly between the middles of its two pieces, the first
        // piece being the left one.
        EXPECT_GT(x, CentreX(first.left, first.width));
        EXPECT_LT(x, CentreX(second.left, second.width));
        break;
      }
      case Preposition::Beside:
        // Beside means the object's middle falls outside the piece's span, on either side.
        EXPECT_TRUE(x < first.left || x > first.left + first.width);
        break;
      case Preposition::Behind:  // peeping out from behind, so overlapping the piece
        EXPECT_LT(place.left, first.left + first.width);
        EXPECT_GT(place.left + ArticleSize, first.left);
        break;
      default:
        // In, on, under and in front of keep the object's middle within the piece's span, edges
        // included.
        EXPECT_GE(x, first.left);
        EXPECT_LE(x, first.left + first.width);
    }
  }
  // The furniture stands left to right without overlapping.
  for (int f = 1; f < FurnitureCount; ++f) {
    // Pieces are numbered left to right, so each must end before the next begins.
    const Rect& a = PieceOf(static_cast<Furniture>(f)).picture;
    const Rect& b = PieceOf(static_cast<Furniture>(f + 1)).picture;
    EXPECT_LT(a.left + a.width, b.left) << f;
  }
}

TEST(WindowTables, ObjectsQuestionsLabelsAndPictures) {
  // Entry n holds object n's expected question and label; singular objects take "'s" and plural
  // ones "are".
  const char* questions[] = {"The pencil's", "The pens are", "The books are",
                             "The ball's",   "The cat's",    "The ruler's"};
  const char* labels[] = {" the pencil ", " the pens ", " the books ",
                          " the ball ",   " the cat ",  " the ruler "};
  std::set<std::string> pictures;
  for (int n = 0; n < ObjectCount; ++n) {
    EXPECT_EQ(QuestionWords(n), questions[n]);
    EXPECT_EQ(ObjectLabelText(n), labels[n]);
    // Object n's first picture is Article(n) and its behind picture Article(n + 6).
    EXPECT_EQ(PictureOf(n, false), n);
    EXPECT_EQ(PictureOf(n, true), n + 6);
    EXPECT_EQ(ObjectOfPicture(n + 6), n);
    pictures.insert(PictureName(n));
    pictures.insert(PictureName(n + 6));
  }
  // Twelve different names show that no two pictures share an artwork key.
  EXPECT_EQ(pictures.size(), 12u);
  EXPECT_EQ(PictureName(0), "pencil");
  EXPECT_EQ(PictureName(10), "cat_behind");
  EXPECT_STREQ(ThingLabel(Thing::Picture), " the picture ");
  EXPECT_STREQ(ThingLabel(Thing::Carpet), " the carpet ");
}

TEST(WindowTables, TheExamplesShowEachObjectOnceWithTheirSentences) {
  // Collects the shown objects through ObjectOfPicture, so a behind picture counts as its object.
  std::set<int> objects;
  for (const ShownArticle& a : ExampleArticles()) objects.insert(ObjectOfPicture(a.picture));
  EXPECT_EQ(objects.size(), 6u);
  // Picture 6 is PictureOf(0, true), the pencil's second picture.
  EXPECT_EQ(ExampleArticles()[5].picture, 6);  // the pencil behind the cupboard
  for (int i = 0; i < 6; ++i) {
    // The first six sentences carry a space at each end, as the labels do; the seventh, checked
    // below, does not.
    const std::string sentence = ExampleSentences()[static_cast<std::size_t>(i)];
    EXPECT_EQ(sentence.front(), ' ');
    EXPECT_EQ(sentence.back(), ' ');
  }
  // Each example stands where its sentence says, with its second picture only behind.
  for (const ShownArticle& a : ExampleArticles()) {
    const std::string subject = std::string(" ") + ObjectAt(ObjectOfPicture(a.picture)).subjectWords;
    // Finds the sentence starting with the example's subject; rfind from position 0 is a
    // starts-with test.
    const auto sentence = std::find_if(
        ExampleSentences().begin(), ExampleSentences().end(),
        [&](const char* s) { return std::string(s).rfind(subject, 0) == 0; });
    ASSERT_NE(sentence, ExampleSentences().end()) << subject;
    const std::string words = std::string(" ") + PrepositionWords(a.preposition) + " the ";
    // The sentence must hold the example's preposition words set off by spaces, such as " behind
    // the ".
    EXPECT_NE(std::string(*sentence).find(words), std::string::npos) << *sentence;
    // A second picture (index 6 or more) is used exactly when the example stands behind furniture.
    EXPECT_EQ(a.picture >= ObjectCount, a.preposition == Preposition::Behind) << *sentence;
  }
  EXPECT_STREQ(ExampleSentences()[6], "The box is between the chair and the table");
}

TEST(WindowTables, EveryWaveTheGamePlaysIsMade) {
  // The manifest must list something before each played wave is looked up in it.
  const std::set<std::string> waves = ManifestWaves();
  ASSERT_FALSE(waves.empty());
  // Every sound the rules can name: three fixed sounds, then one per object and one per place.
  std::vector<std::string> played = {LookSound, AllRightSound, NotUnderstoodSound};
  for (int n = 0; n < ObjectCount; ++n) played.push_back(ObjectSound(n));
  for (int p = 1; p <= PlaceCount; ++p) played.push_back(PlaceSound(p));
  for (const std::string& w : played) EXPECT_TRUE(waves.count(w)) << w;
  // Sound names carry two digits: object 4 is e8004 and place 7 is e8107.
  EXPECT_EQ(ObjectSound(4), "e8004.wav");
  EXPECT_EQ(PlaceSound(7), "e8107.wav");
  EXPECT_EQ(PlaceSound(13), "e8113.wav");
}

TEST(WindowTables, ReportWavesEndBeforeTheNextOneStarts) {
  // TimingPauses maps a wave name to its pause, compared here with the step delays in
  // milliseconds.
  const std::map<std::string, int> pauses = TimingPauses();
  for (int n = 0; n < ObjectCount; ++n) {
    ASSERT_TRUE(pauses.count(ObjectSound(n))) << ObjectSound(n);
    // An object's wave must end within PlaceSoundDelay, when its place's wave starts.
    EXPECT_LE(pauses.at(ObjectSound(n)), PlaceSoundDelay);
  }
  for (int p = 1; p <= PlaceCount; ++p) {
    ASSERT_TRUE(pauses.count(PlaceSound(p))) << PlaceSound(p);
    // A place wave may run until the next report line's object wave, which follows after
    // ReportLineDelay and ObjectSoundDelay: 2000 + 20 = 2020 ms.
    EXPECT_LE(pauses.at(PlaceSound(p)), ReportLineDelay + ObjectSoundDelay);
  }
}

// --- The blind --------------------------------------------------------------------------

TEST(WindowCurtain, RisesInFortyFiveTicksAndFallsInNinety) {
  // Starts down, at CurtainDown (4320).
  Curtain c;
  // Counts calls to Rise, including the last one that returns true.
  int rise = 1;
  while (!c.Rise()) ++rise;
  // From 4320 up to 270 at 90 a tick: 4050 / 90 = 45 ticks.
  EXPECT_EQ(rise, 45);
  EXPECT_EQ(c.height, CurtainUp);
  int fall = 0, starts = 0;
  for (;;) {
    // The fall covers the same 4050 at 45 a tick: 90 ticks back to 4320.
    const Curtain::FallStep step = c.Fall();
    ++fall;
    // Only the first tick from the top may report startsFalling, so the labels are hidden once.
    starts += step.startsFalling;
    if (fall == 1) {
      EXPECT_TRUE(step.startsFalling);
    }
    if (step.down) break;
  }
  EXPECT_EQ(fall, 90);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(c.height, CurtainDown);
}

// --- The draw ---------------------------------------------------------------------------

TEST(WindowDraw, EveryRoundRespectsTheOptionsForEveryChoiceOfPrepositions) {
  // A fixed seed, so each run draws the same rounds.
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  auto draw = [&] { return uniform(gen); };
  int maxBetween[6] = {};
  // Each of the 128 masks switches prepositions 1 to 7 by its bits, bit k - 1 for preposition k.
  for (int mask = 0; mask < 128; ++mask) {
    std::array<bool, 8> on{};
    int count = 0;
    for (int k = 1; k <= 7; ++k) {
      on[static_cast<std::size_t>(k)] = ((mask >> (k - 1)) & 1) != 0;
      count += on[static_cast<std::size_t>(k)] ? 1 : 0;
    }
    // Fewer than three are skipped: On with Between alone gives 2 + at most 2 places, too few for
    // five. With three or more, even two ordinary prepositions and between leave 2 + 2 + 2 = 6
    // usable places.
    if (count < 3) continue;
    for (int n = 3; n <= 5; ++n) {
      WindowOptions options;
      options.itemsToRemember = n;
      options.prepositionOn = on;
      for (int round = 0; round < 40; ++round) {
        const auto lines = ChoosePlacements(options, draw);
        ASSERT_TRUE(lines) << "mask " << mask << " n " << n;
        ASSERT_EQ(lines->size(), static_cast<std::size_t>(n));
        std::set<int> objects, places;
        int between = 0;
        for (const Placement& l : *lines) {
          ASSERT_GE(l.object, 0);
          ASSERT_LT(l.object, ObjectCount);
          ASSERT_GE(l.place, 1);
          ASSERT_LE(l.place, PlaceCount);
          objects.insert(l.object);
          places.insert(l.place);
          EXPECT_TRUE(on[static_cast<std::size_t>(PlaceAt(l.place).preposition)]) << l.place;
          // The behind picture is chosen exactly for places 9 and 10.
          EXPECT_EQ(l.picture, PictureOf(l.object, IsBehind(l.place)));
          between += IsBetween(l.place);
        }
        EXPECT_EQ(objects.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(places.size(), static_cast<std::size_t>(n));
        // Records the most between places seen for each round size, checked after all masks.
        maxBetween[n] = std::max(maxBetween[n], between);
      }
    }
  }
  // Five objects: at most two between furniture; three or four objects may have three.
  EXPECT_EQ(maxBetween[5], 2);
  // Three or four objects may take all three between places, and forty seeded rounds per mask
  // reach that.
  EXPECT_EQ(maxBetween[4], 3);
  EXPECT_EQ(maxBetween[3], 3);
}

TEST(WindowDraw, WithOnlyInOnAndUnderEveryObjectIsOnInOrUnderSomething) {
  std::mt19937 gen(9);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  WindowOptions options;
  options.itemsToRemember = 5;
  // In, on and under give places 1 to 6, none behind, so each picture is a first picture.
  options.prepositionOn = Prepositions({Preposition::In, Preposition::On, Preposition::Under});
  for (int round = 0; round < 200; ++round) {
    const auto lines = ChoosePlacements(options, [&] { return uniform(gen); });
    ASSERT_TRUE(lines);
    for (const Placement& l : *lines) {
      EXPECT_LE(l.place, 6);
      EXPECT_LT(l.picture, 6);
    }
  }
}

TEST(WindowDraw, RepeatedObjectsSwitchedOffPlacesAndAThirdBetweenAreDrawnAgain) {
  WindowOptions options;
  options.itemsToRemember = 5;
  options.prepositionOn[static_cast<std::size_t>(Preposition::On)] = false;
  ScriptedDraw draw{{
      ObjectDraw(4), ObjectDraw(4), ObjectDraw(1), ObjectDraw(0), ObjectDraw(1), ObjectDraw(3),
      ObjectDraw(4), ObjectDraw(2),
      PlaceDraw(13), PlaceDraw(1),  // "on" is off
      PlaceDraw(9), PlaceDraw(13),  // taken
      PlaceDraw(15), PlaceDraw(14), // a third "between" among five
      PlaceDraw(2), PlaceDraw(10), PlaceDraw(5),
  }};
  // Objects come first: 4, 4 (repeat), 1, 0, 1 (repeat), 3, 4 (repeat), 2 keep 4, 1, 0, 3, 2.
  // Places then go 13, 1 (on, off), 9, 13 (taken), 15, 14 (third between), 2 (on the chair, also
  // off), 10, 5.
  const auto lines = ChoosePlacements(options, std::ref(draw));
  ASSERT_TRUE(lines);
  // Each scripted number is used, so no repeat was kept and no number was left over.
  EXPECT_TRUE(draw.numbers.empty());
  const int objects[] = {4, 1, 0, 3, 2}, places[] = {13, 9, 15, 10, 5};
  // Objects 1 and 3 stand behind furniture at places 9 and 10, so their pictures are 1 + 6 = 7 and
  // 3 + 6 = 9.
  const int pictures[] = {4, 7, 0, 9, 2};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ((*lines)[i].object, objects[i]) << i;
    EXPECT_EQ((*lines)[i].place, places[i]) << i;
    EXPECT_EQ((*lines)[i].picture, pictures[i]) << i;
  }
}

TEST(WindowDraw, OptionsThatLeaveTooFewPlacesGiveNoRoundInsteadOfDrawingForever) {
  // Throws rather than answer, so that a draw for an impossible round fails instead of hanging.
  auto never = []() -> double { throw std::logic_error("drew for an impossible round"); };
  WindowOptions options;
  options.itemsToRemember = 5;
  options.prepositionOn = Prepositions({Preposition::On, Preposition::Between});
  EXPECT_FALSE(ChoosePlacements(options, never));  // 2 + at most 2 places for 5 objects
  options.itemsToRemember = 4;
  std::mt19937 gen(1);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  EXPECT_TRUE(ChoosePlacements(options, [&] { return uniform(gen); }));  // 2 + 3 places
  WindowGame game;
  // Six items, more than the five answer lines, give no round either; `never` shows nothing was
  // drawn, and the game stays Idle.
  EXPECT_FALSE(game.StartRound(Mode::Easy, WindowOptions{6}, never).started);
  EXPECT_EQ(game.CurrentPhase(), Phase::Idle);
}

// --- The word box -----------------------------------------------------------------------

TEST(WindowWordBox, PrepositionsFillTwoColumnsAndAndFollowsBetween) {
  using P = Preposition;
  // One word-box case: the prepositions switched on and where " and " must land.
  struct Case {
    std::array<bool, 8> on;
    int andLeft, andTop;
    bool andShown;
  };
  // Shown prepositions fill the first column's four rows and then the second. " and " sits one row
  // below Between and 60 twips to its left: Between fifth, at (1680, 60), puts it at (1620, 420).
  // With Between fourth, at (120, 1140), it goes to (1620, 600) instead.
  const Case cases[] = {
      {Prepositions({P::In, P::On, P::Between}), 60, 1140, true},
      {Prepositions({P::In, P::On, P::Under, P::Between}), 1620, 600, true},
      {Prepositions({P::InFrontOf, P::In, P::On, P::Under, P::Between}), 1620, 420, true},
      {Prepositions({P::InFrontOf, P::In, P::On, P::Under, P::Beside, P::Between}), 1620, 780,
       true},
      {Prepositions({P::InFrontOf, P::Under, P::Behind, P::In, P::On, P::Beside, P::Between}),
       1620, 1140, true},
      {Prepositions({P::In, P::On, P::Under}), 60, 1140, false},
  };
  for (const Case& c : cases) {
    const auto labels = WordBoxLayout(c.on);
    std::vector<const WordLabel*> shown;
    for (int k = 0; k < 7; ++k) {
      const WordLabel& l = labels[static_cast<std::size_t>(k)];
      // Preposition labels 0 to 6 follow the enum at k + 1 and show only when switched on; each
      // text ends with a space.
      EXPECT_EQ(l.visible, c.on[static_cast<std::size_t>(k + 1)]) << k;
      EXPECT_EQ(l.text, std::string(PrepositionWords(static_cast<P>(k + 1))) + " ");
      if (l.visible) shown.push_back(&l);
    }
    const int tops[] = {60, 420, 780, 1140};
    // Visible labels are packed in enum order, skipping hidden ones, so the fifth one shown opens
    // the second column.
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i]->left, i < 4 ? 120 : 1680) << i;
      EXPECT_EQ(shown[i]->top, tops[i % 4]) << i;
    }
    const WordLabel& andLabel = labels[11];
    EXPECT_EQ(andLabel.text, " and ");
    EXPECT_EQ(andLabel.visible, c.andShown);
    if (c.andShown) {
      EXPECT_EQ(andLabel.left, c.andLeft) << shown.size();
      EXPECT_EQ(andLabel.top, c.andTop) << shown.size();
    }
    // Furniture labels 7 to 10 always show, in a third column at 3000, one per row.
    for (int f = 0; f < 4; ++f) {
      const WordLabel& l = labels[static_cast<std::size_t>(7 + f)];
      EXPECT_TRUE(l.visible);
      EXPECT_EQ(l.text, PieceOf(static_cast<Furniture>(f + 1)).answerWord);
      EXPECT_EQ(l.left, 3000);
      EXPECT_EQ(l.top, tops[f]);
    }
  }
}

// --- Reading answers --------------------------------------------------------------------

namespace {
constexpr int NU = -1;  // not understood; 0 = understood but no such place

struct AnswerCase {
  const char* typed;
  int exact;     // easy game, and the harder game at accuracy level 2
  int tolerant;  // the harder game at accuracy level 1
};

// clang-format off
const AnswerCase AnswerCases[] = {
  {"on the table",                         1,  1},
  {"ON THE   TABLE",                       1,  1},
  {"on the table.",                        1,  1},
  {"It's on the table",                    1,  1},
  {"on table",                            NU,  1},
  {"on teh tabel",                        NU,  1},
  {"in front of the cupboard",             8,  8},
  {"front of cupboard",                   NU,  8},
  {"in front the box",                     5,  7},   // exactly, "in" is all there is
  {"behind the box",                       9,  9},
  {"bhind the box",                        5,  5},   // its letters hold "in"
  {"behnd the box",                       NU,  9},
  {"undr the table",                      NU,  3},
  {"under the chare",                     NU,  4},
  {"besid the table",                     NU, 12},
  {"in the cuboard",                      NU,  6},
  {"in the cubbard",                      NU,  6},
  {"in the cubard",                       NU,  6},
  {"in the cuberd",                       NU,  6},
  {"in box",                              NU,  5},
  {"between the cupboard and the chair",  13, 13},
  {"between the chair and the cupboard",  13, 13},
  {"between the table and the box",       15, 15},
  {"betwen the box and the table",        NU, 15},
  {"between chair and box",               NU, 14},
  {"between the box and chair",           NU, 14},   // either order, also mixing the lists
  {"betwin the box and the table",         5,  5},   // its letters hold "in" too
  {"in the chair",                         0,  0},   // no such place: wrong, not misunderstood
  {"on the cupboard",                      0,  0},
  {"between the cupboard and the box",     0,  0},
  {"between the box and the box",          0,  0},
  {"between the box",                     NU, NU},
  {"the table",                           NU, NU},
  {"on the",                              NU, NU},
  {"",                                    NU, NU},
  {"   ",                                 NU, NU},
  {"sur la table",                        NU, NU},
  {"\xff\xfe front",                      NU, NU},
};
// clang-format on

int Read(const char* typed, bool tolerant) {
  // Folds a reading into one number, so each table row states its outcome as NU, 0 for no such
  // place, or the place.
  const AnswerReading r = ReadAnswer(typed, tolerant);
  return r.understood ? r.place : NU;
}
}  // namespace

TEST(WindowAnswers, EveryCaseAtBothAccuracyLevels) {
  for (const AnswerCase& c : AnswerCases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\"");
    // The easy game and level 2 read exactly; level 1 of the harder game also accepts misspelt and
    // missing words, as the table shows.
    EXPECT_EQ(Read(c.typed, false), c.exact);
    EXPECT_EQ(Read(c.typed, true), c.tolerant);
  }
}

TEST(WindowAnswers, EveryPlaceTextReadsAsItsPlaceAtBothLevels) {
  for (int p = 1; p <= PlaceCount; ++p) {
    SCOPED_TRACE(PlaceAt(p).text);
    // Each place's own text must read back as that place at both levels.
    EXPECT_EQ(Read(PlaceAt(p).text, false), p);
    EXPECT_EQ(Read(PlaceAt(p).text, true), p);
    // What the easy game's word box builds: "in front of " then "the box".
    const Place& place = PlaceAt(p);
    // answerWord already holds "the", so a single space joins it to the preposition.
    std::string built = std::string(PrepositionWords(place.preposition)) + " " +
                        PieceOf(place.first).answerWord;
    if (place.second != Furniture::None)
      built += std::string(" and ") + PieceOf(place.second).answerWord;
    EXPECT_EQ(Read(built.c_str(), false), p);
  }
}

TEST(WindowAnswers, ACurlyApostropheReadsAsAStraightOne) {
  // "The cat’s under the table", as a phone or a word processor writes it: the answers are
  // read by their prepositions and furniture, whatever the mark before them.
  const char* const marks[] = {"\u2019", "\u2018", "\u02BC"};
  for (int p = 1; p <= PlaceCount; ++p)
    for (const char* before : {"The cat'", "it'", "'", "The pens are '"})
      for (const char* mark : marks)
        for (bool tolerant : {false, true}) {
          // Each `before` holds one apostrophe and place texts hold none, so find locates the one
          // mark to replace.
          std::string straight = std::string(before) + "s " + PlaceAt(p).text;
          std::string curly = straight;
          // The marks are UTF-8 sequences of several bytes, so the string grows; the reading must
          // still match the straight one.
          curly.replace(curly.find('\''), 1, mark);
          SCOPED_TRACE(curly);
          EXPECT_EQ(Read(curly.c_str(), tolerant), Read(straight.c_str(), tolerant));
          EXPECT_EQ(Read(curly.c_str(), tolerant), p);
        }
}

// --- A round ----------------------------------------------------------------------------

namespace {

// Five objects in known places: the cat between the cupboard and the chair, the pens behind
// the box, the pencil between the box and the table, the ball on the table, the books on the
// chair.
class WindowRound : public ::testing::Test {
 protected:
  void Start(Mode mode, int accuracyLevel = 2) {
    WindowOptions options;
    options.itemsToRemember = 5;
    options.accuracyLevel = accuracyLevel;
    // The script draws objects 4, 1, 0, 3, 2 and then places 13, 9, 15, 1, 2, all different and
    // allowed, so no number is spent on a repeat.
    ScriptedDraw draw{{ObjectDraw(4), ObjectDraw(1), ObjectDraw(0), ObjectDraw(3),
                       ObjectDraw(2), PlaceDraw(13), PlaceDraw(9), PlaceDraw(15), PlaceDraw(1),
                       PlaceDraw(2)}};
    // std::ref passes the script itself, so its numbers are taken from this local object.
    const RoundStart start = game.StartRound(mode, options, std::ref(draw));
    // A failed assertion here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(start.started);
    EXPECT_EQ(start.bubble, "Have a good look at the room!");
    EXPECT_EQ(start.sound, "e8202.wav");
    ASSERT_EQ(start.placements.size(), 5u);
  }

  std::vector<std::string> RightAnswers() const {
    std::vector<std::string> answers;
    // The right answers are the place texts, in answer-line order.
    for (const Placement& l : game.Placements()) answers.push_back(PlaceAt(l.place).text);
    return answers;
  }

  WindowGame game;
};

std::vector<std::pair<ResultStep::Kind, int>> Shape(const std::vector<ResultStep>& steps) {
  std::vector<std::pair<ResultStep::Kind, int>> shape;
  // Keeps only kind and delay, so timelines compare without their sounds and report indices.
  for (const ResultStep& s : steps) shape.emplace_back(s.kind, s.delay);
  return shape;
}

}  // namespace

TEST_F(WindowRound, QuestionsAskAboutEachObjectAndTheEasyGameShowsTheWordBox) {
  Start(Mode::Easy);
  // Right after StartRound the phase is Looking.
  EXPECT_EQ(game.CurrentPhase(), Phase::Looking);
  const Questions q = game.AskQuestions();
  EXPECT_EQ(game.CurrentPhase(), Phase::Answering);
  const std::vector<std::string> expected = {"The cat's", "The pens are", "The pencil's",
                                             "The ball's", "The books are"};
  // Beginnings follow the placements' line order, not the object numbers.
  EXPECT_EQ(q.beginnings, expected);
  // One 360-twip line per question plus the margin: 5 × 360 + 255 = 2055.
  EXPECT_EQ(q.questionBoxHeight, 5 * 360 + 255);
  EXPECT_TRUE(q.showWordBox);
  EXPECT_TRUE(q.wordBox[0].visible);

  // Starting again replaces the round; only the easy game shows the word box.
  Start(Mode::Harder);
  EXPECT_FALSE(game.AskQuestions().showWordBox);
}

TEST_F(WindowRound, OkNeedsEveryLineAndEnterMovesOnOrChecks) {
  Start(Mode::Easy);
  game.AskQuestions();
  std::vector<std::string> answers = {"a", "b", "", "d", "e"};
  EXPECT_FALSE(game.OkEnabled(answers));
  // Enter in an empty box does nothing.
  EXPECT_EQ(game.PressEnter(2, answers), EnterOutcome::Ignored);
  // Enter in a filled box that is not the last moves on to the next box.
  EXPECT_EQ(game.PressEnter(1, answers), EnterOutcome::NextBox);
  // Enter in the last box checks even with an earlier box empty: the check finds it.
  EXPECT_EQ(game.PressEnter(4, answers), EnterOutcome::Check);
  EXPECT_EQ(game.CheckAnswers(answers).line, 0);
  answers[2] = "c";
  EXPECT_TRUE(game.OkEnabled(answers));
}

TEST_F(WindowRound, AllRightPraisesThenAsksSameAgain) {
  Start(Mode::Easy);
  game.AskQuestions();
  std::vector<std::string> answers = RightAnswers();
  // A capital and a full stop still read as "on the table".
  answers[3] = "On the table.";
  const CheckOutcome out = game.CheckAnswers(answers);
  EXPECT_EQ(out.kind, CheckOutcome::Kind::AllRight);
  EXPECT_EQ(game.CurrentPhase(), Phase::Result);
  EXPECT_EQ(out.rightCount, 5);
  EXPECT_EQ(out.bubble, "Well done!  You got them all right.");
  EXPECT_EQ(out.sentences[0], "The cat's between the cupboard and the chair.");
  // The learner's own words are kept, and no second full stop is added.
  EXPECT_EQ(out.sentences[3], "The ball's On the table.");
  EXPECT_TRUE(out.reportLines.empty());
  ASSERT_EQ(out.steps.size(), 2u);
  EXPECT_EQ(out.steps[0].sound, "e8201.wav");
  // Praise sounds 20 ms after the check, then "Same again?" follows 3000 ms later.
  EXPECT_EQ(Shape(out.steps), Shape({{ResultStep::Kind::PlaySound, 20, "", 0},
                                      {ResultStep::Kind::ShowAgain, 3000, "", 0}}));
}

TEST_F(WindowRound, FiveWrongWithTwoBetweenReportsEachObjectThenItsPlace) {
  Start(Mode::Easy);
  game.AskQuestions();
  // No placement is in the box (place 5), so all five lines are wrong.
  const CheckOutcome out = game.CheckAnswers(std::vector<std::string>(5, "in the box"));
  EXPECT_EQ(out.kind, CheckOutcome::Kind::SomeWrong);
  EXPECT_EQ(out.rightCount, 0);
  // Two of the right places are between, each adding 300: 5 × 360 + 2 × 300 + 255 = 2655.
  EXPECT_EQ(out.reportBoxHeight, 5 * 360 + 2 * 300 + 255);
  const std::vector<std::string> lines = {
      "The cat's\n       between the cupboard and the chair.", "The pens are behind the box.",
      "The pencil's\n       between the box and the table.", "The ball's on the table.",
      "The books are on the chair."};
  EXPECT_EQ(out.reportLines, lines);
  // The grey sentences keep the learner's answers, here "in the box" with a full stop.
  EXPECT_EQ(out.sentences[1], "The pens are in the box.");

  // Three steps per wrong line and one ShowAgain: 5 × 3 + 1 = 16.
  ASSERT_EQ(out.steps.size(), 16u);
  const char* sounds[][2] = {{"e8004.wav", "e8113.wav"}, {"e8001.wav", "e8109.wav"},
                             {"e8000.wav", "e8115.wav"}, {"e8003.wav", "e8101.wav"},
                             {"e8002.wav", "e8102.wav"}};
  // Each wrong line writes its report line after 2000 ms, says its object 20 ms later and its
  // place 900 ms after that, pairing object 4 with place 13 and so on through the round.
  for (std::size_t k = 0; k < 5; ++k) {
    const ResultStep& write = out.steps[3 * k];
    const ResultStep& object = out.steps[3 * k + 1];
    const ResultStep& place = out.steps[3 * k + 2];
    EXPECT_EQ(write.kind, ResultStep::Kind::WriteReportLine);
    EXPECT_EQ(write.reportLine, static_cast<int>(k));
    EXPECT_EQ(write.delay, 2000);
    EXPECT_EQ(object.sound, sounds[k][0]);
    EXPECT_EQ(object.delay, 20);
    EXPECT_EQ(place.sound, sounds[k][1]);
    EXPECT_EQ(place.delay, 900);
  }
  EXPECT_EQ(out.steps.back().kind, ResultStep::Kind::ShowAgain);
  EXPECT_EQ(out.steps.back().delay, 3000);
}

TEST_F(WindowRound, OnlyTheWrongLinesAreReported) {
  Start(Mode::Easy);
  game.AskQuestions();
  std::vector<std::string> answers = RightAnswers();
  // Between the chair and the box is place 14, a real place but not the cat's.
  answers[0] = "between the chair and the box";  // the cat was between cupboard and chair
  answers[4] = "in the chair";                   // no such place
  const CheckOutcome out = game.CheckAnswers(answers);
  EXPECT_EQ(out.rightCount, 3);
  // Only the cat's right place is between: 2 × 360 + 300 + 255 = 1275.
  EXPECT_EQ(out.reportBoxHeight, 2 * 360 + 1 * 300 + 255);
  ASSERT_EQ(out.reportLines.size(), 2u);
  EXPECT_EQ(out.reportLines[1], "The books are on the chair.");
  // Two wrong lines make 2 × 3 + 1 = 7 steps.
  EXPECT_EQ(out.steps.size(), 7u);
}

TEST_F(WindowRound, NotUnderstoodStopsTheCheckAndEachCheckJudgesEveryLineAfresh) {
  Start(Mode::Easy);
  game.AskQuestions();
  std::vector<std::string> answers = RightAnswers();
  // No place phrase here, so the check stops at this line.
  answers[2] = "in the middle";
  CheckOutcome out = game.CheckAnswers(answers);
  EXPECT_EQ(out.kind, CheckOutcome::Kind::NotUnderstood);
  EXPECT_EQ(out.line, 2);
  EXPECT_EQ(out.message, "I don't understand!\nTry again.");
  EXPECT_EQ(out.sound, "eg001.wav");
  // A check that stops leaves the phase at Answering, so the learner can edit and check again.
  EXPECT_EQ(game.CurrentPhase(), Phase::Answering);
  EXPECT_TRUE(game.AnswerRight(0));
  EXPECT_TRUE(game.AnswerRight(1));
  EXPECT_FALSE(game.AnswerRight(4));  // not checked yet

  // While putting line 2 right the learner changes the cat's line, right before, to a wrong
  // place: the cat's line is now wrong and is reported, and there is no praise.
  answers[0] = "under the table";
  answers[2] = PlaceAt(15).text;
  out = game.CheckAnswers(answers);
  EXPECT_EQ(out.kind, CheckOutcome::Kind::SomeWrong);
  EXPECT_EQ(out.rightCount, 4);
  EXPECT_FALSE(game.AnswerRight(0));
  EXPECT_EQ(out.sentences[0], "The cat's under the table.");
  EXPECT_EQ(out.reportLines,
            std::vector<std::string>{"The cat's\n       between the cupboard and the chair."});

  // A wrong line put right before the next check counts as right.
  Start(Mode::Easy);
  game.AskQuestions();
  answers = RightAnswers();
  answers[1] = "in the box";
  answers[2] = "in the middle";
  ASSERT_EQ(game.CheckAnswers(answers).kind, CheckOutcome::Kind::NotUnderstood);
  answers[1] = "behind the box";
  answers[2] = PlaceAt(15).text;
  EXPECT_EQ(game.CheckAnswers(answers).kind, CheckOutcome::Kind::AllRight);

  // A new round forgets the old judgements.
  Start(Mode::Easy);
  EXPECT_FALSE(game.AnswerRight(0));
}

TEST_F(WindowRound, OnlyTheHarderGameAtLevelOneTolerates) {
  // Misspelt or shortened forms of the five right places, readable only by the tolerant reading.
  std::vector<std::string> sloppy = {"between cubbard and chare", "beh box", "betw box and tabel",
                                     "on tabel", "on chair"};
  struct Case {
    Mode mode;
    int level;
    bool tolerant;
  };
  // The easy game at level 1 still reads exactly; only Harder at level 1 tolerates.
  for (const Case c : {Case{Mode::Easy, 1, false}, Case{Mode::Harder, 2, false},
                       Case{Mode::Harder, 1, true}}) {
    Start(c.mode, c.level);
    game.AskQuestions();
    EXPECT_EQ(game.Tolerant(), c.tolerant);
    const CheckOutcome out = game.CheckAnswers(sloppy);
    // The exact reading stops at the first sloppy line rather than marking it wrong.
    EXPECT_EQ(out.kind, c.tolerant ? CheckOutcome::Kind::AllRight
                                   : CheckOutcome::Kind::NotUnderstood);
  }
}

TEST(WindowSentences, AFullStopIsAddedOnlyWhenMissing) {
  EXPECT_EQ(WholeSentence("The cat's", "on the table"), "The cat's on the table.");
  EXPECT_EQ(WholeSentence("The cat's", "on the table."), "The cat's on the table.");
  // A trailing space is dropped before the full stop.
  EXPECT_EQ(WholeSentence("The cat's", "on the table "), "The cat's on the table.");
  EXPECT_EQ(ReportLine(1, 7), "The pens are in front of the box.");
  // A between place goes on a second line, after a line break and seven spaces.
  EXPECT_EQ(ReportLine(5, 14), "The ruler's\n       between the chair and the box.");
}

// --- Name labels ------------------------------------------------------------------------

TEST_F(WindowRound, NameLabelsShowOnlyWhileLooking) {
  Start(Mode::Easy);
  // While looking, over the chair with no label shown: the object label and thing labels are
  // hidden, and the chair's label is due after LabelDelay.
  PointerOutcome out = game.PointerMoved(PointerOver::Thing, Thing::Chair, std::nullopt);
  EXPECT_TRUE(out.hideObjectLabel);
  EXPECT_TRUE(out.hideThingLabels);
  EXPECT_EQ(out.showThingLabel, Thing::Chair);
  // Already showing its label: nothing hides it or starts again.
  out = game.PointerMoved(PointerOver::Thing, Thing::Chair, Thing::Chair);
  EXPECT_FALSE(out.hideThingLabels);
  EXPECT_FALSE(out.showThingLabel);
  // Over an object, the thing labels go and the object's label is due.
  out = game.PointerMoved(PointerOver::Object, std::nullopt, Thing::Chair);
  EXPECT_TRUE(out.hideThingLabels);
  EXPECT_TRUE(out.showObjectLabel);
  // Over the curtain or background everything is hidden and the label timers stop.
  out = game.PointerMoved(PointerOver::CurtainOrBackground, std::nullopt, Thing::Chair);
  EXPECT_TRUE(out.hideObjectLabel && out.hideThingLabels && out.stopLabelTimers);
  // Over an edge only the thing labels are hidden; an object label stays.
  out = game.PointerMoved(PointerOver::Edge, std::nullopt, Thing::Chair);
  EXPECT_TRUE(out.hideThingLabels);
  EXPECT_FALSE(out.hideObjectLabel);

  // Once the questions are asked, no label is offered for things or objects, and the same holds
  // while seeing the words.
  game.AskQuestions();
  EXPECT_FALSE(game.PointerMoved(PointerOver::Thing, Thing::Box, std::nullopt).showThingLabel);
  EXPECT_FALSE(game.PointerMoved(PointerOver::Object, std::nullopt, std::nullopt).showObjectLabel);
  // ShowWords moves the game to SeeingWords.
  game.ShowWords();
  EXPECT_EQ(game.CurrentPhase(), Phase::SeeingWords);
  EXPECT_FALSE(game.PointerMoved(PointerOver::Thing, Thing::Box, std::nullopt).showThingLabel);
  EXPECT_FALSE(game.PointerMoved(PointerOver::Object, std::nullopt, std::nullopt).showObjectLabel);
}

TEST(WindowDraw, AStuckGeneratorStillGivesARoundOfDifferentThingsAtAllowedPlaces) {
  // A stuck value draws the same object and place again and again, so the test passes only if the
  // choice does not wait for a fresh number to get past a repeat.
  for (double stuck : {0.0, 0.5, 0.999}) {
    for (int items = 3; items <= 5; ++items) {
      WindowOptions options;
      options.itemsToRemember = items;
      // Default options: every preposition on.
      const auto lines = ChoosePlacements(options, [stuck] { return stuck; });
      ASSERT_TRUE(lines) << stuck << " " << items;
      std::set<int> objects, places;
      for (const Placement& l : *lines) {
        objects.insert(l.object);
        places.insert(l.place);
      }
      EXPECT_EQ(objects.size(), static_cast<std::size_t>(items));
      EXPECT_EQ(places.size(), static_cast<std::size_t>(items));
    }
  }
}

// The open room in words for a learner who cannot see it: the report's sentences on one line,
// a "between" place without its line break and indent.
TEST(WindowSentences, TheRoomIsDescribedInWords) {
  const struct {
    std::vector<Placement> placements;
    std::string words;
  } cases[] = {
      {{}, ""},
      {{{1, 7, 0}}, "The pens are in front of the box."},
      {{{1, 7, 0}, {5, 14, 0}},
       "The pens are in front of the box. The ruler's between the chair and the box."},
  };
  // An empty list gives an empty string; sentences join with one space, and a between place keeps
  // no line break or indent.
  for (const auto& c : cases) EXPECT_EQ(RoomInWords(c.placements), c.words);
  // The seven example sentences in order, without their padding spaces, each ending with a full
  // stop.
  EXPECT_EQ(ExamplesInWords(),
            "The pencil's behind the cupboard. The ruler's in front of the cupboard. The ball's "
            "under the chair. The pens are in the box. The cat's on the table. The books are "
            "beside the table. The box is between the chair and the table.");
}
