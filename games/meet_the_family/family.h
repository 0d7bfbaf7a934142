#pragma once
// The Meet the Family screen: Peter beside his photo album, two photos turned away, the table
// of six questions, the question box, the easy game's word list, the album's turn buttons for
// "See the photos", Peter's bubble and "Same again?". The rules decide (FamilyGame,
// AlbumView); this screen shows what they decide and speaks it in timed steps.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "games/meet_the_family/family_rules.h"
#include "shell/kit/game_screen.h"
#include "shell/steps.h"

class AgainPanel;
class AnswerBox;
class SpeechBubble;
namespace family_art {
class WordChoice;
}  // namespace family_art

class Family : public GameScreen {
  Q_OBJECT
 public:
  Family();

  // The game in hand and the album's page, for whoever needs to read them.
  const family::FamilyGame& game() const { return m_game; }
  const family::AlbumView& album() const { return m_album; }

 protected:
  void StopGame() override;
  void HideBubbles() override;
  void StartGame(int mode) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  // What Peter's bubble says, so that a click on it replays the right wave.

  void BuildAlbum();
  void BuildTable();
  void BuildWordList();
  void BuildControls();

  void NewGame(family::Mode mode);
  void QuestionEntered();
  void Refused(const family::Reply& reply);
  void Answered(const family::Reply& reply);
  void SayAnswer();
  void ReopenQuestionBox();
  void RevealPeople();
  void ShowVerdict();
  void SayVerdict();
  void WordChosen(int index);

  void OpenAlbum();
  void TurnPage(int step);
  void ShowAlbumPage(const family::AlbumPage& page);

  void ShowPhoto(int index, int person);
  void HidePhotos();
  void ShowQuestionMarks(bool shown);
  void ClearTable();
  void FocusQuestionBox();

  family::FamilyGame m_game;
  family::AlbumView m_album;

  QWidget* m_albumPage = nullptr;
  QWidget* m_cover = nullptr;
  std::array<QLabel*, 2> m_photos{};
  std::array<QLabel*, 2> m_questionMarks{};
  std::array<QLabel*, 2> m_titles{};
  QWidget* m_table = nullptr;
  std::array<QLabel*, family::QuestionLimit> m_numbers{};
  std::array<QLabel*, family::QuestionLimit> m_guesses{};
  std::array<QLabel*, family::QuestionLimit> m_scores{};
  SpeechBubble* m_bubble = nullptr;
  AnswerBox* m_questionBox = nullptr;
  QWidget* m_wordList = nullptr;
  std::array<family_art::WordChoice*, family::HelpWordCount> m_words{};
  QWidget* m_turnButtons = nullptr;
  QPushButton* m_back = nullptr;
  QPushButton* m_shut = nullptr;
  QPushButton* m_next = nullptr;
  AgainPanel* m_again = nullptr;

  // Peter's answer and, two seconds later, the emptied question box.
  Steps m_answer{&Pending};
  // The end of a game: the photos turned round and named, the verdict, "Same again?".
  Steps m_ending{&Pending};
  // An album page's two waves.
  Steps m_albumSpeech{&Pending};
};
