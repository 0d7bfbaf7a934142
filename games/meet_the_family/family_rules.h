#pragma once
// Meet the Family's rules, free of any toolkit: the ten people of Peter's album with their
// words, pictures and waves, the family words a question is read for, the reading of a typed
// question, the draw of the two hidden people, the score of a question, the album's pages,
// the word list of the easy game and the keys the question box takes.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "shell/rules/waves.h"

namespace family {

enum class Mode { Easy = 1, Harder = 2, Album = 3 };

// --- The people -------------------------------------------------------------------------

inline constexpr int PersonCount = 10;

// People are numbered 1..10 in album order; every function below gives "" or 0 outside it.
// "grandmother", "grandfather", "mother", "father", "aunt", "uncle", "sister", "brother",
// "cousin", "friend".
const char* PersonWord(int person);
// "Person0.gif" .. "Person9.gif".
std::string PictureName(int person);
// "They're my ..." (e7001 .. e7010) and "... and my ..." (e7101 .. e7110).
std::string FirstPersonSound(int person);
std::string SecondPersonSound(int person);
// "My grandmother": the title under a photo.
std::string PhotoTitle(int person);
// The pause after a person's name before the next wave: the two longest names need more.
int NamePauseMs(int person);

// --- Reading a question -----------------------------------------------------------------

struct FamilyWord {
  const char* word;
  int person;
};

// The words a question is searched for, in the order they are tried: the ten standard words,
// then the short and familiar ones. A longer word comes before the shorter word inside it
// ("grandmother" before "mother", "grandad" before "dad"), so the longer one is found first.
// clang-format off
inline constexpr std::array<FamilyWord, 19> FamilyWords = {{
  {"grandmother", 1}, {"grandfather", 2}, {"mother", 3}, {"father", 4}, {"aunt", 5},
  {"uncle", 6}, {"sister", 7}, {"brother", 8}, {"cousin", 9}, {"friend", 10},
  {"grandad", 2}, {"grandpa", 2}, {"gran", 1}, {"mum", 3}, {"mama", 3}, {"mom", 3},
  {"dad", 4}, {"pap", 4}, {"nan", 1},
}};
// clang-format on

// Only the letters, in small letters (any other character, a letter of another alphabet
// included, goes); then the three shortcuts, the first that applies replacing the whole text:
// grandparents, siblings, parents. The harder game takes them only after "your".
std::string NormaliseQuestion(const std::string& typed, Mode mode);

// What a normalised question asks.
struct Reading {
  enum class Kind {
    TwoPeople,      // `first` and `second`, different people, in the order they were named
    NotUnderstood,  // no family word at all
    NotTwo,         // one person, or the same person twice
    MustUseYour,    // the harder game: a person named without "your"
  };
  Kind kind = Kind::NotUnderstood;
  int first = 0;
  int second = 0;
};
Reading ReadQuestion(const std::string& normalised, Mode mode);

// --- Scoring ------------------------------------------------------------------------------

inline constexpr int QuestionLimit = 6;

struct HiddenPeople {
  int first = 1;
  int second = 2;
  bool operator==(const HiddenPeople&) const = default;
};

// Two different people, each the whole part of 10 times a draw, plus 1; a second that equals
// the first is drawn again. `draw` gives uniform numbers in [0, 1).
HiddenPeople PickHiddenPeople(const std::function<double()>& draw);

// How many of the two named people are among the hidden two: 0, 1 or 2.
int ScoreQuestion(int first, int second, const HiddenPeople& hidden);

// The question as the table records it: "Your brother and your aunt?".
std::string QuestionRowText(int first, int second);

// The typed question as it is read: with a "?" at the end.
std::string WithQuestionMark(const std::string& typed);

// --- Peter's words --------------------------------------------------------------------------

inline constexpr const char* GreetingText = "Who are these two people?";
inline constexpr const char* GreetingSound = "e7201.wav";
inline constexpr const char* NotTwoText = "Two people, please!";
inline constexpr const char* NotTwoSound = "e7202.wav";
inline constexpr const char* MustUseYourText = "You must use \"your\".";
inline constexpr const char* MustUseYourSound = "e7203.wav";
inline constexpr const char* NotUnderstoodText = "I don't understand!\nTry again.";
inline constexpr const char* NotUnderstoodSound = "eg001.wav";
inline constexpr const char* NoneRightText = "Bad luck!\nTry again.";
inline constexpr const char* NoneRightSound = "e7205.wav";
inline constexpr const char* OneRightText = "One is correct ...\nBut which one?";
inline constexpr const char* OneRightSound = "e7206.wav";
inline constexpr const char* WonText = "Well done!\nYou win.";
inline constexpr const char* WonSound = "e7207.wav";
inline constexpr const char* LostText = "I win this time!";
inline constexpr const char* LostSound = "e7208.wav";

// --- The timed steps, in ms -----------------------------------------------------------------

using ::WaveDelayMs;                        // a sound timer: the bubble is up before the voice
inline constexpr int ReopenBoxMs = 2000;    // an answer's wave to the emptied question box
inline constexpr int RevealDelayMs = 1000;  // the last row to the photos
inline constexpr int AgainDelayMs = 1600;   // the final wave to "Same again?"

// --- The album ------------------------------------------------------------------------------

struct AlbumPage {
  int page;   // 1, 3, 5, 7, 9
  int left;   // the people on it
  int right;
  const char* firstSound;  // "Meet my ..." for the left person
};
inline constexpr std::array<AlbumPage, 5> AlbumPages = {{
    {1, 4, 3, "e7301.wav"},
    {3, 8, 7, "e7303.wav"},
    {5, 6, 5, "e7305.wav"},
    {7, 10, 9, "e7307.wav"},
    {9, 2, 1, "e7309.wav"},
}};
inline constexpr int FirstAlbumPage = 1;
inline constexpr int LastAlbumPage = 9;
// The page numbered `page`; any other number gives the first page.
const AlbumPage& AlbumPageAt(int page);

// The album's two photos in words, for a learner who cannot see them: "Page 3 of the album: my
// aunt on the left, my uncle on the right."
std::string AlbumPageInWords(const AlbumPage& page);
// The game's two photos: "Two photos, turned away." while the people are hidden (`left` or
// `right` not a person), "My aunt on the left, my uncle on the right." once turned round.
std::string PhotosInWords(int left, int right);

// --- The easy game's word list ----------------------------------------------------------------

// The captions of the labels Person(0) .. Person(11), blanks included: " and ", the ten people
// as "your father" .. "your cousin", and "Are they ".
inline constexpr int HelpWordCount = 12;
const char* HelpWordCaption(int index);
// What a double-click on label `index` puts into the box, or nothing when the box refuses it
// (" and " in an empty box). A person begins the question with a capital: "Your father".
std::optional<std::string> HelpWordToInsert(int index, bool boxEmpty);

// --- Keys typed into the question box ----------------------------------------------------------

// The character a typed key puts into the box, or nothing when the box refuses it with the
// beep: capitals A to Z become small, a small letter at the very start becomes a capital, and
// a blank may not begin the question. Every other character is taken as typed.
std::optional<char32_t> FilterKey(char32_t typed, bool atStart);

// --- A game as a value ---------------------------------------------------------------------

// Peter's reply to a question entered in the box.
struct Reply {
  enum class Kind {
    Answered,  // a new row; Peter says how many are right and waits for the next question
    Last,      // a new row that ends the game: both named, or the sixth question
    Refused,   // a message and its wave; the question stays in the box and counts for nothing
    NotNow,    // no game is waiting for a question
  };
  Kind kind = Kind::NotNow;
  int row = -1;          // Answered and Last: the table's row 0..5
  std::string rowText;   // "Your brother and your aunt?"
  int result = 0;        // 0, 1 or 2
  std::string text;      // Answered: Peter's bubble; Refused: the message
  std::string sound;     // the wave that goes with it
  bool cursorBeforeMark = false;  // Refused: the cursor goes before the final "?"
};

// A row of the table as the question box says it when it takes the focus back after Peter's
// answer: "Your brother and your aunt? 1 correct. 5 questions left." (the row's question, its
// result, and what is left of the six).
std::string AnswerInWords(const Reply& reply);

// The end of a game: the two photos turned round and named, and the verdict.
struct Ending {
  HiddenPeople hidden;
  bool won = false;
  std::string firstSound, secondSound;  // "They're my ..." and "... and my ..."
  int firstPauseMs = 0;   // after the first name, before the second
  int secondPauseMs = 0;  // after the second name, before the verdict's bubble
  std::string text;       // "Well done!\nYou win." or "I win this time!"
  std::string sound;
};

class FamilyGame {
 public:
  // A new game in the easy or harder mode: two new hidden people, no question asked yet.
  void Begin(Mode mode, const std::function<double()>& draw);
  // Puts an end to the game in progress; questions are no longer taken.
  void Stop() { m_running = false; }

  // The question in the box (any text) has been entered; `typed` ends in "?".
  Reply Ask(const std::string& typed);

  // The end of the game as it is now.
  Ending TheEnd() const;

  Mode mode() const { return m_mode; }
  bool running() const { return m_running; }
  const HiddenPeople& hidden() const { return m_hidden; }
  int questionCount() const { return m_questionCount; }
  bool won() const { return m_won; }
  // The wave of the latest answer ("Bad luck!" or "One is correct"), for a replay.
  const std::string& answerSound() const { return m_answerSound; }

 private:
  Reply Refuse(const char* text, const char* sound, bool cursorBeforeMark = false) const;

  Mode m_mode = Mode::Easy;
  bool m_running = false;
  HiddenPeople m_hidden;
  int m_questionCount = 0;
  bool m_won = false;
  std::string m_answerSound;
};

// Leafing through the album in "See the photos".
class AlbumView {
 public:
  // Opens at the first page.
  const AlbumPage& Open();
  // Turns one page on (`step` 1) or back (-1); at either end the page stays.
  const AlbumPage& Turn(int step);
  const AlbumPage& page() const { return AlbumPageAt(m_page); }
  bool canGoBack() const { return m_page > FirstAlbumPage; }
  bool canGoOn() const { return m_page < LastAlbumPage; }

 private:
  int m_page = FirstAlbumPage;
};

}  // namespace family
