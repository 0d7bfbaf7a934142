/*
 * Tests the rules of a guessing game where the learner names two hidden family members in typed
 * questions, apart from any window. Typed text passes through NormaliseQuestion and then
 * ReadQuestion, and both depend on the mode. FamilyGame joins these to a draw of two hidden
 * people, made at Begin from a supplied generator, to ScoreQuestion, and to the texts and waves of
 * each Reply and of the Ending. Further tests hold the word table, texts and sound names against a
 * sound manifest and its timing pauses. Others check album paging, the helper word list, key
 * filtering and the sentences read to assistive technology.
 */
#include "games/meet_the_family/family_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "shell/testing/sound_manifest.h"

using namespace family;

namespace {

// Small letters only: how a bubble's text and the words of its wave are compared.
std::string LettersOf(const std::string& text) {
  // Each byte is cast to unsigned char before isalpha and tolower, since a negative char is not a
  // valid argument to them. In the default C locale the bytes of a multi-byte UTF-8 character are
  // not letters, so they drop out.
  std::string out;
  for (char c : text)
    if (std::isalpha(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// One typed question with the reading expected in each mode. The two people are compared only when
// that mode's expected kind is TwoPeople.
struct ReadCase {
  const char* typed;
  Reading::Kind easy;  // the reading in the easy game
  Reading::Kind harder;
  // The zero defaults let one-person and unreadable cases leave the people out.
  int first = 0;  // the people of a reading of two, in both modes
  int second = 0;
};

using K = Reading::Kind;
// A short alias that keeps the rows of the case table on one line each.
constexpr K Two = K::TwoPeople;

// clang-format off
const ReadCase ReadCases[] = {
  // Named in the order of the question, not of the word table.
  {"Are they your mother and your grandmother?", Two, Two, 3, 1},
  {"Are they your grandmother and your mother?", Two, Two, 1, 3},
  {"Are they your brother and your mother?",     Two, Two, 8, 3},
  {"Are they your father and your grandfather?", Two, Two, 4, 2},
  {"Are they your grandfather and your father?", Two, Two, 2, 4},
  {"Are they your sister and your brother?",     Two, Two, 7, 8},
  {"Are they your cousin and your friend",       Two, Two, 9, 10},
  {"Are they your uncle and your aunt?",         Two, Two, 6, 5},
  // The familiar words stand for their people.
  {"Are they your mum and your dad?",            Two, Two, 3, 4},
  {"Are they your nan and your brother?",        Two, Two, 1, 8},
  {"Are they your gran and your sister?",        Two, Two, 1, 7},
  {"Are they your grandpa and your mama?",       Two, Two, 2, 3},
  {"Are they your mom and your pap?",            Two, Two, 3, 4},
  {"Are they your aunty and your daddy?",        Two, Two, 5, 4},
  // "grandad" is cut out before "gran" is looked for, and still ordered by its place.
  {"Are they your grandad and your gran?",       Two, Two, 2, 1},
  {"Are they your gran and your grandad?",       Two, Two, 1, 2},
  // Capitals, blanks and punctuation count for nothing.
  {"ARE THEY YOUR AUNT AND YOUR UNCLE",          Two, Two, 5, 6},
  {"  your...Father,  your  MOTHER!!",           Two, Two, 4, 3},
  // The shortcuts: only after "your" in the harder game.
  {"Are they your parents?",                     Two, Two, 4, 3},
  {"Are they your Parents?",                     Two, Two, 4, 3},
  {"Are they parents?",                          Two, K::MustUseYour, 4, 3},
  {"Are they your grandparents?",                Two, Two, 2, 1},
  {"Are they grandparents?",                     Two, K::MustUseYour, 2, 1},
  {"Are they your siblings?",                    Two, Two, 8, 7},
  {"Are they siblings?",                         Two, K::MustUseYour, 8, 7},
  {"Your grandparents and your uncle?",          Two, Two, 2, 1},
  // Each person needs "your" of their own in the harder game.
  {"Are they your brother and aunt?",            Two, K::MustUseYour, 8, 5},
  {"Are they brother and your aunt?",            Two, K::MustUseYour, 8, 5},
  {"Are they brother your and aunt?",            Two, K::MustUseYour, 8, 5},
  {"Are they brother and aunt?",                 Two, K::MustUseYour, 8, 5},
  // One person, or the same one twice.
  {"Is it your father?",                         K::NotTwo, K::NotTwo},
  {"Are they your father and your dad?",         K::NotTwo, K::NotTwo},
  {"Are they your mum and your mother?",         K::NotTwo, K::NotTwo},
  {"Are they your nan and your gran?",           K::NotTwo, K::NotTwo},
  // No family word at all: the harder game asks for "your" first.
  {"Is it your dog?",                            K::NotUnderstood, K::NotUnderstood},
  {"Hello!",                                     K::NotUnderstood, K::MustUseYour},
  {"?!.,;",                                      K::NotUnderstood, K::MustUseYour},
  {"",                                           K::NotUnderstood, K::MustUseYour},
  // Other alphabets and accents are not letters of a question.
  {"Это твоя мама и твой папа?",                 K::NotUnderstood, K::MustUseYour},
  {"Are they your Großmutter and your mum?",     K::NotTwo, K::NotTwo},
};
// clang-format on

std::string Shown(const Reading& r) {
  // Indexed by the enum's underlying value. Both sides of a comparison go through this same table,
  // so a wrong order of names would only mislabel the failure message.
  const char* kinds[] = {"two people", "not understood", "not two", "must use your"};
  // Kind and both people go into one string, so a single comparison checks all three, as in "two
  // people 3,1".
  return std::string(kinds[static_cast<int>(r.kind)]) + " " + std::to_string(r.first) + "," +
         std::to_string(r.second);
}

// A game whose two hidden people are known.
FamilyGame GameHiding(int first, int second, Mode mode = Mode::Easy) {
  // Each draw sits in the middle of its person's tenth of the range. For first = 8 that is 0.7 +
  // 0.05 = 0.75, which falls to person 8, as the draw tests below show values are mapped.
  std::vector<double> draws = {(first - 1) / 10.0 + 0.05, (second - 1) / 10.0 + 0.05};
  std::size_t next = 0;
  FamilyGame game;
  // The generator refers to locals of this function, so it is valid only while Begin runs. The
  // helper needs both draws to be taken there.
  game.Begin(mode, [&] { return draws[next++]; });
  return game;
}

}  // namespace

TEST(FamilyWords, StandardWordsComeFirstThenTheFamiliarOnes) {
  ASSERT_EQ(FamilyWords.size(), 19u);
  // The first PersonCount entries are the standard words, in person order, so an entry's index
  // plus one is its person.
  for (int p = 1; p <= PersonCount; ++p) {
    EXPECT_STREQ(FamilyWords[static_cast<std::size_t>(p - 1)].word, PersonWord(p));
    EXPECT_EQ(FamilyWords[static_cast<std::size_t>(p - 1)].person, p);
  }
  // Every word found inside a longer word comes after it, so the longer one is found first.
  for (std::size_t i = 0; i < FamilyWords.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_EQ(std::string(FamilyWords[i].word).find(FamilyWords[j].word), std::string::npos)
          << FamilyWords[i].word << " holds the earlier " << FamilyWords[j].word;
}

TEST(FamilyQuestions, NormalisingKeepsOnlyTheLettersInSmallLetters) {
  // Blanks, capitals and punctuation all go, leaving only lower-case letters.
  EXPECT_EQ(NormaliseQuestion("Are they your dad and your aunt?", Mode::Harder),
            "aretheyyourdadandyouraunt");
  // The digits and the non-ASCII "Ü" are dropped, which leaves "ber" of "Über".
  EXPECT_EQ(NormaliseQuestion("It's  Über-MUM 42!", Mode::Easy), "itsbermum");
  // A shortcut replaces the whole text, the first that applies winning.
  EXPECT_EQ(NormaliseQuestion("your parents and your grandparents", Mode::Harder),
            "yourgrandfatheryourgrandmother");
  // "siblings" wins over "parents". Above, "grandparents" won although "parents" stood first in
  // the text, so the winner follows the shortcuts' own order rather than their place in the text.
  EXPECT_EQ(NormaliseQuestion("your siblings and your parents", Mode::Harder),
            "yourbrotheryoursister");
  // In the harder game a shortcut without "your" is left alone, so that ReadQuestion can answer
  // MustUseYour. The easy game replaces it anyway.
  EXPECT_EQ(NormaliseQuestion("parents", Mode::Harder), "parents");
  EXPECT_EQ(NormaliseQuestion("parents", Mode::Easy), "yourfatheryourmother");
}

TEST(FamilyQuestions, EveryCaseOfReadingAQuestionInBothModes) {
  for (const ReadCase& c : ReadCases) {
    for (Mode mode : {Mode::Easy, Mode::Harder}) {
      const K expected = mode == Mode::Easy ? c.easy : c.harder;
      // Each case goes through both stages, normalising and then reading, in both modes.
      const Reading r = ReadQuestion(NormaliseQuestion(c.typed, mode), mode);
      // The people are zeroed unless two are expected, to match the zeros a reading of another
      // kind carries.
      const std::string want = Shown({expected, expected == Two ? c.first : 0,
                                      expected == Two ? c.second : 0});
      EXPECT_EQ(Shown(r), want) << '"' << c.typed << "\" in the "
                                << (mode == Mode::Easy ? "easy" : "harder") << " game";
    }
  }
}

TEST(FamilyQuestions, AnyTextGetsAReadingAndNeverACrash) {
  // A fixed seed keeps the 3000 random texts the same on every run.
  std::mt19937 random(7);
  // Fragments such as "d" + "ad" and "sib" + "lings" can join into family words. The Cyrillic, "ß"
  // and whitespace pieces must simply vanish in normalising.
  const std::string pieces[] = {"your", "mum", "gran", "d", "ad", "and", "?", " ", "ß", "мама",
                                "grandparents", "sib", "lings", "pap", "nan", "\t", "\n"};
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    // Up to 39 pieces, and sometimes none, which gives an empty text.
    const int length = static_cast<int>(random() % 40);
    for (int k = 0; k < length; ++k) text += pieces[random() % std::size(pieces)];
    for (Mode mode : {Mode::Easy, Mode::Harder}) {
      const Reading r = ReadQuestion(NormaliseQuestion(text, mode), mode);
      // Only a reading of two people carries persons, so the range and difference checks apply to
      // that kind alone.
      if (r.kind == Two) {
        EXPECT_NE(r.first, r.second) << text;
        EXPECT_GE(std::min(r.first, r.second), 1) << text;
        EXPECT_LE(std::max(r.first, r.second), PersonCount) << text;
      }
    }
  }
  // Fifty family words in a row: the first word of the table that occurs is found twice.
  std::string fifty;
  // Even i gives "your uncle " and odd i gives "your aunt ", so both words recur 25 times.
  for (int i = 0; i < 50; ++i) fifty += i % 2 ? "your aunt " : "your uncle ";
  EXPECT_EQ(ReadQuestion(NormaliseQuestion(fifty, Mode::Harder), Mode::Harder).kind, K::NotTwo);
  // A word that only the cut of the first find joins up stands where its first letter does.
  EXPECT_EQ(Shown(ReadQuestion("yourdmotherad", Mode::Easy)), Shown({Two, 4, 3}));
  // The harder game answers MustUseYour here, since the text holds one "your" for two people.
  EXPECT_EQ(ReadQuestion("yourdmotherad", Mode::Harder).kind, K::MustUseYour);
}

TEST(FamilyDraws, TheTwoHiddenPeopleDifferAndEveryPairComesInEitherOrder) {
  std::set<std::pair<int, int>> pairs;
  // Each seed starts a fresh generator, giving 3000 independent draws.
  for (unsigned seed = 0; seed < 3000; ++seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const HiddenPeople h = PickHiddenPeople([&] { return uniform(random); });
    ASSERT_NE(h.first, h.second);
    ASSERT_GE(std::min(h.first, h.second), 1);
    ASSERT_LE(std::max(h.first, h.second), PersonCount);
    pairs.insert({h.first, h.second});
  }
  // 10 people times 9 others makes 90 ordered pairs, so reaching 90 shows that every pair came up
  // in both orders.
  EXPECT_EQ(pairs.size(), 90u);
}

TEST(FamilyDraws, ASecondDrawOfTheFirstPersonIsDrawnAgain) {
  // 0.0 gives person 1. 0.05 and 0.09 also fall to person 1, and each is drawn again, until 0.999
  // gives person 10.
  std::vector<double> draws = {0.0, 0.05, 0.09, 0.999};
  std::size_t next = 0;
  // All four values are used up, which shows that only repeats of the first person are redrawn.
  EXPECT_EQ(PickHiddenPeople([&] { return draws[next++]; }), (HiddenPeople{1, 10}));
  EXPECT_EQ(next, 4u);
  // A generator stuck on one number still gives two people.
  EXPECT_EQ(PickHiddenPeople([] { return 0.5; }), (HiddenPeople{6, 7}));
  EXPECT_EQ(PickHiddenPeople([] { return 0.95; }), (HiddenPeople{10, 1}));
}

TEST(FamilyScores, CountsTheNamedPeopleAmongTheHiddenTwo) {
  const HiddenPeople hidden{8, 5};
  // The score counts the named people among the hidden ones, whatever the order of either pair.
  EXPECT_EQ(ScoreQuestion(8, 5, hidden), 2);
  EXPECT_EQ(ScoreQuestion(5, 8, hidden), 2);
  EXPECT_EQ(ScoreQuestion(8, 3, hidden), 1);
  EXPECT_EQ(ScoreQuestion(1, 5, hidden), 1);
  EXPECT_EQ(ScoreQuestion(1, 2, hidden), 0);
  // The table row uses the standard word for each person, with "Your" capitalised.
  EXPECT_EQ(QuestionRowText(8, 5), "Your brother and your aunt?");
  EXPECT_EQ(QuestionRowText(3, 4), "Your mother and your father?");
}

TEST(FamilyGames, AGameWonOnTheThirdQuestion) {
  // Hides the brother (8) and the aunt (5).
  FamilyGame game = GameHiding(8, 5);
  // "mum" and "dad" read as persons 3 and 4, neither of them hidden, so the result is 0 and the
  // reply fills row 0.
  Reply r = game.Ask("Are they your mum and your dad?");
  EXPECT_EQ(r.kind, Reply::Kind::Answered);
  EXPECT_EQ(r.row, 0);
  EXPECT_EQ(r.rowText, "Your mother and your father?");
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.text, "Bad luck!\nTry again.");
  EXPECT_EQ(r.sound, "e7205.wav");

  // Refusals use up no question.
  EXPECT_EQ(game.Ask("Is it your brother?").kind, Reply::Kind::Refused);
  // A NotTwo refusal asks for the cursor before the question mark, so the second person can be
  // typed there.
  EXPECT_TRUE(game.Ask("Is it your brother?").cursorBeforeMark);
  EXPECT_EQ(game.Ask("What?").text, "I don't understand!\nTry again.");
  // Of four asks, three were refusals, so only one question counts.
  EXPECT_EQ(game.questionCount(), 1);

  // Only the brother is hidden, which gives 1.
  r = game.Ask("Are they your brother and your uncle?");
  EXPECT_EQ(r.kind, Reply::Kind::Answered);
  EXPECT_EQ(r.row, 1);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.text, "One is correct ...\nBut which one?");
  // answerSound gives the wave of the latest answer.
  EXPECT_EQ(game.answerSound(), "e7206.wav");

  // The reversed order still scores 2. Naming both ends the game, so the reply is Last.
  r = game.Ask("Are they your aunt and your brother?");
  EXPECT_EQ(r.kind, Reply::Kind::Last);
  EXPECT_EQ(r.row, 2);
  EXPECT_EQ(r.result, 2);
  EXPECT_TRUE(game.won());
  EXPECT_FALSE(game.running());
  // Once the game is over, Ask answers NotNow and the game holds no further rows.
  EXPECT_EQ(game.Ask("Are they your aunt and your brother?").kind, Reply::Kind::NotNow);

  const Ending end = game.TheEnd();
  EXPECT_EQ(end.hidden, (HiddenPeople{8, 5}));
  // The first wave names the first hidden person (8) and the second wave names the other (5).
  EXPECT_EQ(end.firstSound, "e7008.wav");
  EXPECT_EQ(end.secondSound, "e7105.wav");
  EXPECT_EQ(end.firstPauseMs, 1200);
  EXPECT_EQ(end.secondPauseMs, 1200);
  EXPECT_EQ(end.text, "Well done!\nYou win.");
  EXPECT_EQ(end.sound, "e7207.wav");
}

TEST(FamilyGames, SixQuestionsWithoutBothNamedLose) {
  // Hides the grandfather (2) and the grandmother (1) in the harder game.
  FamilyGame game = GameHiding(2, 1, Mode::Harder);
  // The refusal uses up none of the six questions.
  EXPECT_EQ(game.Ask("Are they brother and aunt?").text, "You must use \"your\".");
  // Each of these questions names the hidden grandfather, so each scores 1 without ending the
  // game.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(game.Ask("Are they your grandfather and your aunt?").kind, Reply::Kind::Answered);
  const Reply last = game.Ask("Are they your sister and your brother?");
  EXPECT_EQ(last.kind, Reply::Kind::Last);
  // Row 5 is the sixth row, and its reply is Last whatever its score.
  EXPECT_EQ(last.row, 5);
  EXPECT_EQ(last.result, 0);
  EXPECT_FALSE(game.won());
  const Ending end = game.TheEnd();
  EXPECT_EQ(end.firstSound, "e7002.wav");
  EXPECT_EQ(end.secondSound, "e7101.wav");
  // These pauses differ from the 1200 ms of the brother-and-aunt game, which shows that the pause
  // depends on the people named.
  EXPECT_EQ(end.firstPauseMs, 1500);
  EXPECT_EQ(end.secondPauseMs, 1500);
  EXPECT_EQ(end.text, "I win this time!");
  EXPECT_EQ(end.sound, "e7208.wav");

  // A new game starts afresh.
  std::vector<double> draws = {0.35, 0.75};
  std::size_t next = 0;
  // Begin clears the earlier game's count and state on the same object.
  game.Begin(Mode::Easy, [&] { return draws[next++]; });
  EXPECT_EQ(game.hidden(), (HiddenPeople{4, 8}));
  EXPECT_EQ(game.questionCount(), 0);
  EXPECT_TRUE(game.running());
  // After Stop the game is no longer running, so Ask refuses with NotNow.
  game.Stop();
  EXPECT_EQ(game.Ask("Are they your father and your brother?").kind, Reply::Kind::NotNow);
}

TEST(FamilyTexts, EachPersonHasAWordAPictureTwoWavesAndATitle) {
  EXPECT_STREQ(PersonWord(1), "grandmother");
  EXPECT_STREQ(PersonWord(10), "friend");
  // Picture files are numbered from 0 while persons are numbered from 1.
  EXPECT_EQ(PictureName(1), "Person0.gif");
  EXPECT_EQ(PictureName(10), "Person9.gif");
  EXPECT_EQ(FirstPersonSound(3), "e7003.wav");
  EXPECT_EQ(SecondPersonSound(10), "e7110.wav");
  EXPECT_EQ(PhotoTitle(6), "My uncle");
  // A number outside 1 to 10 gives empty texts rather than reading past the table.
  for (int outside : {0, 11, -1}) {
    EXPECT_STREQ(PersonWord(outside), "");
    EXPECT_EQ(PictureName(outside), "");
    EXPECT_EQ(PhotoTitle(outside), "");
  }
  EXPECT_EQ(WithQuestionMark("Are they your mum and dad"), "Are they your mum and dad?");
  EXPECT_EQ(WithQuestionMark("Are they your mum and dad?"), "Are they your mum and dad?");
  // Only a final "?" counts. A trailing blank means another "?" is added after it.
  EXPECT_EQ(WithQuestionMark("Your mum? "), "Your mum? ?");
}

TEST(FamilyTexts, EveryWaveSaysWhatItsBubbleShows) {
  // Maps each wave file's name to the words it speaks.
  const auto words = ManifestWords();
  // A wave missing from the manifest gives a text that no letters can equal, so it fails.
  // Comparing letters alone hides differences of capitals, apostrophes and line breaks.
  auto says = [&](const std::string& wave) {
    const auto it = words.find(wave);
    return it == words.end() ? std::string("(missing)") : LettersOf(it->second);
  };
  for (int p = 1; p <= PersonCount; ++p) {
    EXPECT_EQ(says(FirstPersonSound(p)), LettersOf(std::string("They're my ") + PersonWord(p)));
    EXPECT_EQ(says(SecondPersonSound(p)), LettersOf(std::string("and my ") + PersonWord(p)));
  }
  const std::pair<const char*, const char*> bubbles[] = {
      {GreetingText, GreetingSound},     {NotTwoText, NotTwoSound},
      {MustUseYourText, MustUseYourSound}, {NotUnderstoodText, NotUnderstoodSound},
      {NoneRightText, NoneRightSound},   {OneRightText, OneRightSound},
      {WonText, WonSound},               {LostText, LostSound}};
  for (auto [text, wave] : bubbles) EXPECT_EQ(says(wave), LettersOf(text)) << wave;
  // Each album page's first wave introduces its left-hand person.
  for (const AlbumPage& page : AlbumPages)
    EXPECT_EQ(says(page.firstSound), LettersOf(std::string("Meet my ") + PersonWord(page.left)));
}

TEST(FamilyTexts, EveryNameEndsBeforeTheWaveAfterIt) {
  // Maps each wave to its pause, as read from timing.txt.
  const auto pauses = TimingPauses();
  auto pauseOf = [&](const std::string& wave) {
    const auto it = pauses.find(wave);
    EXPECT_NE(it, pauses.end()) << wave << " has no pause in timing.txt";
    // A missing pause gives 0, so only the check above reports it and the comparisons below pass.
    return it == pauses.end() ? 0 : it->second;
  };
  for (int p = 1; p <= PersonCount; ++p) {
    // The first name, then the second; the second, then the verdict's 20 ms sound timer.
    EXPECT_LE(pauseOf(FirstPersonSound(p)), NamePauseMs(p)) << p;
    EXPECT_LE(pauseOf(SecondPersonSound(p)), NamePauseMs(p) + WaveDelayMs) << p;
  }
  for (const AlbumPage& page : AlbumPages)
    EXPECT_LE(pauseOf(page.firstSound), NamePauseMs(page.right)) << page.page;
}

TEST(FamilyAlbum, FivePagesOfTwoPeopleTurnedInBothDirections) {
  std::set<int> people;
  // Five pages hold ten places, so ten distinct people means that each person appears on exactly
  // one page.
  for (const AlbumPage& page : AlbumPages) people.insert({page.left, page.right});
  EXPECT_EQ(people.size(), 10u);

  AlbumView album;
  // Pages are numbered 1, 3, 5, 7, 9, one number for each spread of two photos.
  EXPECT_EQ(album.Open().page, 1);
  EXPECT_FALSE(album.canGoBack());
  EXPECT_TRUE(album.canGoOn());
  // Turning back from the first page stays there, and the fifth forward turn stays on page 9.
  EXPECT_EQ(album.Turn(-1).page, 1);
  for (int expected : {3, 5, 7, 9, 9}) EXPECT_EQ(album.Turn(1).page, expected);
  EXPECT_FALSE(album.canGoOn());
  EXPECT_TRUE(album.canGoBack());
  // The last page holds the grandfather (2) on the left and the grandmother (1) on the right.
  EXPECT_EQ(album.page().left, 2);
  EXPECT_EQ(album.page().right, 1);
  EXPECT_EQ(album.Turn(-1).page, 7);
  EXPECT_EQ(album.Open().page, 1);
  // A number that belongs to no page, here 4, yields page 1.
  EXPECT_EQ(AlbumPageAt(4).page, 1);
}

TEST(FamilyWordList, DoubleClickedWordsGoIntoTheQuestion) {
  // Caption 11 opens a question, caption 0 joins two people, and captions 1 to 10 are "your" with
  // a person's word.
  EXPECT_STREQ(HelpWordCaption(11), "Are they ");
  EXPECT_STREQ(HelpWordCaption(0), " and ");
  EXPECT_STREQ(HelpWordCaption(1), "your father");
  EXPECT_STREQ(HelpWordCaption(10), "your cousin");
  // Every person of the album has a word in the list.
  std::set<std::string> named;
  // substr(5) drops the five characters of "your ", which leaves the person's word.
  for (int i = 1; i <= PersonCount; ++i) named.insert(std::string(HelpWordCaption(i)).substr(5));
  for (int p = 1; p <= PersonCount; ++p) EXPECT_TRUE(named.count(PersonWord(p))) << p;

  // At the start of the box " and " cannot come first, and a person's word gets a capital "Your".
  EXPECT_EQ(HelpWordToInsert(0, true), std::nullopt);
  EXPECT_EQ(HelpWordToInsert(0, false), " and ");
  EXPECT_EQ(HelpWordToInsert(11, true), "Are they ");
  EXPECT_EQ(HelpWordToInsert(1, true), "Your father");
  EXPECT_EQ(HelpWordToInsert(1, false), "your father");
  // An index outside 0 to 11 gives nothing to insert.
  EXPECT_EQ(HelpWordToInsert(12, false), std::nullopt);
  EXPECT_EQ(HelpWordToInsert(-1, false), std::nullopt);
}

TEST(FamilyKeys, TheQuestionBeginsWithACapitalAndNoBlank) {
  struct KeyCase {
    char32_t typed;
    bool atStart;
    std::optional<char32_t> taken;
  };
  // At the start, lower-case ASCII letters are capitalised and a blank is refused. Elsewhere a
  // capital is lowered, as Q becomes q. Accented letters, other alphabets, digits and punctuation
  // pass unchanged, so é stays é even at the start.
  const KeyCase cases[] = {
      {U'a', true, U'A'},   {U'A', true, U'A'},   {U'Q', false, U'q'},  {U'q', false, U'q'},
      {U' ', true, {}},     {U' ', false, U' '},  {U'?', true, U'?'},   {U'7', true, U'7'},
      {U'é', true, U'é'},   {U'Ж', false, U'Ж'},  {U'\'', false, U'\''}, {U'z', true, U'Z'},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(FilterKey(c.typed, c.atStart), c.taken)
        << static_cast<unsigned>(c.typed) << (c.atStart ? " at the start" : "");
}

// What the photos show, in words for a learner who cannot see them: turned away until the end
// of a game, then the two people; in the album, the page and its two people.
TEST(FamilyAlbum, ThePhotosAreDescribedInWords) {
  // The photos stay turned away unless both people lie within 1 to 10, so a 0 or an 11 hides them.
  const struct {
    int left, right;
    const char* words;
  } photos[] = {
      {0, 0, "Two photos, turned away."},
      {5, 0, "Two photos, turned away."},
      {5, 6, "My aunt on the left, my uncle on the right."},
      {1, 10, "My grandmother on the left, my friend on the right."},
      {11, 3, "Two photos, turned away."},
  };
  for (const auto& c : photos) EXPECT_EQ(PhotosInWords(c.left, c.right), c.words) << c.left << "," << c.right;
  const struct {
    int page;
    const char* words;
  } pages[] = {
      {1, "Page 1 of the album: my father on the left, my mother on the right."},
      {5, "Page 5 of the album: my uncle on the left, my aunt on the right."},
      {9, "Page 9 of the album: my grandfather on the left, my grandmother on the right."},
  };
  // A page's description gives its number, then its left and right people.
  for (const auto& c : pages) EXPECT_EQ(AlbumPageInWords(AlbumPageAt(c.page)), c.words) << c.page;
}

// What the question box says of the last row when it takes the focus back: the question, its
// result and the questions left, so that a learner who missed Peter's answer still hears it.
TEST(FamilyAnswers, TheLastRowIsSaidInWords) {
  // The questions left are 6 minus (row + 1): row 0 leaves 5, row 3 leaves 2, and row 4 leaves 1,
  // which takes the singular "question".
  const struct {
    int row, result;
    const char* words;
  } rows[] = {
      {0, 1, "Your brother and your aunt? 1 correct. 5 questions left."},
      {3, 0, "Your brother and your aunt? 0 correct. 2 questions left."},
      {4, 1, "Your brother and your aunt? 1 correct. 1 question left."},
  };
  for (const auto& c : rows) {
    Reply reply;
    reply.kind = Reply::Kind::Answered;
    reply.row = c.row;
    reply.rowText = "Your brother and your aunt?";
    reply.result = c.result;
    EXPECT_EQ(AnswerInWords(reply), c.words) << c.row;
  }
}
