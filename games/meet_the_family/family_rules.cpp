/*
 * Turns person numbers 1..10 into words and picture and wave names, reads a typed question into
 * two people, and keeps one game's state. A question goes NormaliseQuestion, then ReadQuestion,
 * then ScoreQuestion inside FamilyGame::Ask. Ask counts only understood questions and ends the
 * game at two right or at QuestionLimit, after which TheEnd builds the ending from the same hidden
 * pair. Begin must run before Ask gives anything but NotNow, and it resets every per-game field.
 * AlbumView keeps only a page number and steps over the odd pages 1..9.
 */
#include "games/meet_the_family/family_rules.h"

#include <algorithm>
#include <cmath>

#include "shell/rules/typed_text.h"

namespace family {

namespace {

// Indexed by person − 1, so the order must stay in step with the person numbers of the first ten
// FamilyWords (grandmother 1 .. friend 10).
constexpr std::array<const char*, PersonCount> Words = {
    "grandmother", "grandfather", "mother", "father", "aunt",
    "uncle",       "sister",      "brother", "cousin", "friend"};

bool IsPerson(int person) { return person >= 1 && person <= PersonCount; }

// 3 gives "03" and 10 gives "10", so FirstPersonSound(3) is "e7003.wav".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// A family word found in a text, and where.
struct Find {
  const FamilyWord* word = nullptr;
  std::size_t at = 0;
  // Needs a non-null word; FirstFamilyWord only builds a Find from a table entry.
  std::size_t length() const { return std::char_traits<char>::length(word->word); }
};

// The first word of FamilyWords, in table order, that occurs anywhere in `text`.
std::optional<Find> FirstFamilyWord(const std::string& text) {
  // The table's order wins over position in the text. For "yourdadandyourgrandmother",
  // "grandmother" is found first although "dad" comes earlier, which is why ReadQuestion reorders
  // by position.
  for (const FamilyWord& w : FamilyWords) {
    const std::size_t at = text.find(w.word);
    if (at != std::string::npos) return Find{&w, at};
  }
  return std::nullopt;
}

// A person drawn as the whole part of 10 times a draw, plus 1 (a draw of 1 or more, which a
// uniform generator never gives, counts as the last person).
int DrawPerson(const std::function<double()>& draw) {
  const double d = draw();
  // A draw of 0.35 gives floor(4.5) = 4, the father; 0 gives 1 and 0.999 gives 10. The clamp also
  // lifts a negative draw to 1.
  const int person = static_cast<int>(std::floor(d * PersonCount + 1));
  return std::clamp(person, 1, PersonCount);
}

}  // namespace

// --- The people -------------------------------------------------------------------------

const char* PersonWord(int person) {
  return IsPerson(person) ? Words[static_cast<std::size_t>(person - 1)] : "";
}

std::string PictureName(int person) {
  // File names count from zero: person 1 is "Person0.gif".
  return IsPerson(person) ? "Person" + std::to_string(person - 1) + ".gif" : "";
}

std::string FirstPersonSound(int person) {
  return IsPerson(person) ? "e70" + TwoDigits(person) + ".wav" : "";
}

std::string SecondPersonSound(int person) {
  return IsPerson(person) ? "e71" + TwoDigits(person) + ".wav" : "";
}

std::string PhotoTitle(int person) {
  return IsPerson(person) ? std::string("My ") + PersonWord(person) : "";
}

// Persons 1 and 2 get 1500 ms; every other number, even one outside 1..10, gets 1200.
int NamePauseMs(int person) { return person == 1 || person == 2 ? 1500 : 1200; }

// --- Reading a question -----------------------------------------------------------------

std::string NormaliseQuestion(const std::string& typed, Mode mode) {
  // Blanks are gone, so the shortcuts are matched on run-together letters. "grandparents" is
  // tested before "parents" because the easy game's bare "parents" would also match inside it. The
  // replacements name father before mother, so "yourparents" reads as 4 then 3.
  const std::string text = kit::LowerLettersOnly(typed);
  const bool easy = mode == Mode::Easy;
  if (Contains(text, "yourgrandparents") || (easy && Contains(text, "grandparents")))
    return "yourgrandfatheryourgrandmother";
  if (Contains(text, "yoursiblings") || (easy && Contains(text, "siblings")))
    return "yourbrotheryoursister";
  if (Contains(text, "yourparents") || (easy && Contains(text, "parents")))
    return "yourfatheryourmother";
  return text;
}

Reading ReadQuestion(const std::string& t, Mode mode) {
  using Kind = Reading::Kind;
  const bool harder = mode == Mode::Harder;
  if (harder && !Contains(t, "your")) return {Kind::MustUseYour};

  const std::optional<Find> one = FirstFamilyWord(t);
  if (!one) return {Kind::NotUnderstood};
  // Cutting out the first find stops it, or a shorter word inside it such as "mother" in
  // "grandmother", from being found again. For "yourgrandmotheryourmum", rest is "youryourmum" and
  // "mum" is found at 8.
  std::string rest = t;
  rest.erase(one->at, one->length());
  const std::optional<Find> two = FirstFamilyWord(rest);
  if (!two) return {Kind::NotTwo};

  // Where the second find lies in the question itself: the first find was cut out before it
  // (a word that spans the cut, made by the cut, ends after it).
  const std::size_t cut = one->at, cutLength = one->length();
  // In that example 8 ≥ cut 4, so twoStart = 8 + 11 = 19, the position of "mum" in the question
  // itself.
  const std::size_t twoStart = two->at < cut ? two->at : two->at + cutLength;
  const std::size_t twoEnd =
      two->at + two->length() <= cut ? two->at + two->length() : two->at + two->length() + cutLength;

  // The two people in the order they were named.
  const bool oneFirst = twoStart > one->at;
  const int first = oneFirst ? one->word->person : two->word->person;
  const int second = oneFirst ? two->word->person : one->word->person;
  // "mumandmother" names person 3 twice and is refused like a single person.
  if (first == second) return {Kind::NotTwo};

  if (harder) {
    // Each person must be named with "your": one before the end of the first person's word,
    // one after it.
    const std::size_t split = oneFirst ? one->at + one->length() : twoEnd;
    if (!Contains(t.substr(0, split), "your") || !Contains(t.substr(split), "your"))
      return {Kind::MustUseYour};
  }
  return {Kind::TwoPeople, first, second};
}

// --- Scoring ------------------------------------------------------------------------------

HiddenPeople PickHiddenPeople(const std::function<double()>& draw) {
  HiddenPeople hidden;
  hidden.first = DrawPerson(draw);
  // A generator stuck on one number (as a test's can be) must not hold the game up for ever.
  constexpr int Attempts = 1000;
  for (int i = 0; i < Attempts; ++i) {
    hidden.second = DrawPerson(draw);
    if (hidden.second != hidden.first) return hidden;
  }
  // The fallback takes the next person round: a first of 3 gives 4, and 10 gives 1, so it never
  // equals the first.
  hidden.second = hidden.first % PersonCount + 1;
  return hidden;
}

int ScoreQuestion(int first, int second, const HiddenPeople& hidden) {
  // ReadQuestion only passes two different people, so a score of 2 means both hidden people are
  // named.
  auto isHidden = [&](int person) { return person == hidden.first || person == hidden.second; };
  return (isHidden(first) ? 1 : 0) + (isHidden(second) ? 1 : 0);
}

std::string QuestionRowText(int first, int second) {
  return std::string("Your ") + PersonWord(first) + " and your " + PersonWord(second) + "?";
}

std::string WithQuestionMark(const std::string& typed) {
  // An empty text becomes "?".
  return !typed.empty() && typed.back() == '?' ? typed : typed + "?";
}

// --- The album ------------------------------------------------------------------------------

std::string PhotosInWords(int left, int right) {
  if (!IsPerson(left) || !IsPerson(right)) return "Two photos, turned away.";
  return PhotoTitle(left) + " on the left, my " + PersonWord(right) + " on the right.";
}

std::string AnswerInWords(const Reply& reply) {
  // Row 0 leaves 5; row 5 leaves 0, which still reads "questions left".
  const int left = QuestionLimit - 1 - reply.row;
  return reply.rowText + " " + std::to_string(reply.result) + " correct. " + std::to_string(left) +
         (left == 1 ? " question left." : " questions left.");
}

std::string AlbumPageInWords(const AlbumPage& page) {
  return "Page " + std::to_string(page.page) + " of the album: my " + PersonWord(page.left) +
         " on the left, my " + PersonWord(page.right) + " on the right.";
}

const AlbumPage& AlbumPageAt(int page) {
  // A number that is not a page, such as 2, falls through to page 1.
  for (const AlbumPage& p : AlbumPages)
    if (p.page == page) return p;
  return AlbumPages.front();
}

// --- The easy game's word list ----------------------------------------------------------------

const char* HelpWordCaption(int index) {
  // Index 0 is " and " and 11 is "Are they ". Indexes 1..10 hold the people in their own order,
  // father first, not in person-number order.
  static constexpr std::array<const char*, HelpWordCount> Captions = {
      " and ",          "your father",      "your mother", "your brother",
      "your sister",    "your grandfather", "your grandmother", "your uncle",
      "your aunt",      "your friend",      "your cousin", "Are they "};
  return index >= 0 && index < HelpWordCount ? Captions[static_cast<std::size_t>(index)] : "";
}

std::optional<std::string> HelpWordToInsert(int index, bool boxEmpty) {
  if (index < 0 || index >= HelpWordCount) return std::nullopt;
  std::string caption = HelpWordCaption(index);
  // " and " is refused in an empty box. "Are they " (11) lies outside 1..PersonCount, so it goes
  // in unchanged. A person caption is capitalised in an empty box: "your father" becomes "Your
  // father".
  if (index == 0 && boxEmpty) return std::nullopt;
  if (index >= 1 && index <= PersonCount && boxEmpty) caption[0] = 'Y';
  return caption;
}

// --- Keys typed into the question box ----------------------------------------------------------

std::optional<char32_t> FilterKey(char32_t typed, bool atStart) {
  // Capitals are lowered first and a small letter at the start is then raised, so 'a' and 'A' both
  // give 'A' at the start and 'a' elsewhere. Digits and punctuation pass as typed.
  if (typed >= U'A' && typed <= U'Z') typed = typed - U'A' + U'a';
  if (atStart && typed >= U'a' && typed <= U'z') return typed - U'a' + U'A';
  if (atStart && typed == U' ') return std::nullopt;
  return typed;
}

// --- A game as a value ---------------------------------------------------------------------

void FamilyGame::Begin(Mode mode, const std::function<double()>& draw) {
  m_mode = mode;
  m_hidden = PickHiddenPeople(draw);
  m_questionCount = 0;
  m_won = false;
  m_answerSound.clear();
  m_running = true;
}

Reply FamilyGame::Refuse(const char* text, const char* sound, bool cursorBeforeMark) const {
  Reply reply;
  reply.kind = Reply::Kind::Refused;
  reply.text = text;
  reply.sound = sound;
  reply.cursorBeforeMark = cursorBeforeMark;
  return reply;
}

Reply FamilyGame::Ask(const std::string& typed) {
  // No game started, one ended, or album mode: the default Reply is NotNow and nothing is counted.
  if (!m_running || m_mode == Mode::Album) return {};
  const Reading reading = ReadQuestion(NormaliseQuestion(typed, m_mode), m_mode);
  switch (reading.kind) {
    case Reading::Kind::MustUseYour:
      return Refuse(MustUseYourText, MustUseYourSound);
    case Reading::Kind::NotUnderstood:
      return Refuse(NotUnderstoodText, NotUnderstoodSound);
    case Reading::Kind::NotTwo:
      return Refuse(NotTwoText, NotTwoSound, true);
    case Reading::Kind::TwoPeople:
      break;
  }
  Reply reply;
  // Every refusal has returned before this line, so refusals never use up one of the six
  // questions.
  reply.row = m_questionCount++;
  reply.rowText = QuestionRowText(reading.first, reading.second);
  reply.result = ScoreQuestion(reading.first, reading.second, m_hidden);
  // A sixth question ends the game even with 0 or 1 right, but it is only won at 2. A Last reply
  // carries no bubble text or sound and leaves m_answerSound as it was.
  if (reply.result == 2 || m_questionCount == QuestionLimit) {
    m_won = reply.result == 2;
    m_running = false;
    reply.kind = Reply::Kind::Last;
    return reply;
  }
  reply.kind = Reply::Kind::Answered;
  reply.text = reply.result == 1 ? OneRightText : NoneRightText;
  reply.sound = reply.result == 1 ? OneRightSound : NoneRightSound;
  m_answerSound = reply.sound;
  return reply;
}

Ending FamilyGame::TheEnd() const {
  Ending end;
  end.hidden = m_hidden;
  end.won = m_won;
  // The first hidden person's name comes from the e70 series and the second's from the e71 series.
  end.firstSound = FirstPersonSound(m_hidden.first);
  end.secondSound = SecondPersonSound(m_hidden.second);
  end.firstPauseMs = NamePauseMs(m_hidden.first);
  end.secondPauseMs = NamePauseMs(m_hidden.second);
  end.text = m_won ? WonText : LostText;
  end.sound = m_won ? WonSound : LostSound;
  return end;
}

// --- The album view -------------------------------------------------------------------------

const AlbumPage& AlbumView::Open() {
  // Opening always starts again at page 1, wherever the album was left.
  m_page = FirstAlbumPage;
  return page();
}

const AlbumPage& AlbumView::Turn(int step) {
  // Only the sign of step counts: Turn(5) acts like Turn(1) and 0 stays put. Pages move by 2 over
  // the odd numbers, and the clamp holds 1 and 9 at the ends.
  m_page = std::clamp(m_page + 2 * (step > 0 ? 1 : step < 0 ? -1 : 0), FirstAlbumPage, LastAlbumPage);
  return page();
}

}  // namespace family
