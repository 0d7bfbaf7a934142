// A bare Qt program to measure against: one window with a button filling it, which hides it
// and shows a second plain window of a game screen's size; a click there goes back. Nothing
// is drawn but Qt's own buttons, so the time from a click to the second window on screen is
// what the display and Qt take for a new top-level window.
#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QSize size(1020, 700);
  QPushButton first("Open the second window");
  QPushButton second("Back");
  for (QPushButton* window : {&first, &second}) window->resize(size);
  QObject::connect(&first, &QPushButton::clicked, [&] {
    second.show();
    first.hide();
  });
  QObject::connect(&second, &QPushButton::clicked, [&] {
    first.show();
    second.hide();
  });
  first.show();
  return QApplication::exec();
}
