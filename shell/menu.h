#pragma once
// The main menu: the town picture with a button per game, "End", "Notes" and
// "Music on / off", and the tune that plays while the menu is in front.
#include <QPushButton>
#include <QWidget>
#include <array>

#include "shell/timer.h"

class Menu : public QWidget {
  Q_OBJECT
 public:
  Menu();

  QWidget* Background;
  std::array<QPushButton*, 10> SelectGame{};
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
