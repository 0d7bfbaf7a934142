/*
 * Runs DrawPictures into the one folder given, exiting 0 on success, 1 when a picture failed, 2 on
 * wrong arguments.
 */
#include <QGuiApplication>
#include <cstdio>

#include "tools/picture_tool.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  if (DrawPictures(QString::fromLocal8Bit(argv[1]) + "/")) return 0;
  std::fprintf(stderr, "%s: could not write every picture\n", argv[0]);
  return 1;
}
