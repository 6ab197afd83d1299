#include <QApplication>

#include "board/ds.h"
#include "palette/palko.h"
#include "platform/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  palette::Install();

  // The board is the program: its load is the start-up, and the program ends with it.
  ds& board = board::Board();
  QObject::connect(&board, &QObject::destroyed, &app, &QCoreApplication::quit);
  board.Show();
  return app.exec();
}
