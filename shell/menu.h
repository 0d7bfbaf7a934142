#pragma once
// The main menu: the town picture with a button per registered game, "End", "Notes" and
// "Music on / off", and the tune that plays while the menu is in front.
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "shell/timer.h"

class Menu : public QWidget {
  Q_OBJECT
 public:
  Menu();

  QWidget* Background;
  // SelectGame[i] opens game i + 1; null where no game of that number is registered.
  std::vector<QPushButton*> SelectGame;
  QPushButton* Command1;  // End
  QPushButton* Command7;  // Notes
  QPushButton* Command9;  // Music on / off
  Timer Timer1{20};
  Timer MusicTimer{20};

  void SelectGameClicked(int index);
  void MusicClicked();
  void EndClicked();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void MusicTick();
};
