#include <QApplication>
#include <QCoreApplication>
#include <QPalette>
#include <QWidget>

#include "platform/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  platform::RegisterSymbolFont(QCoreApplication::applicationDirPath() + "/Cursors");

  QWidget board;
  board.setObjectName("ds");
  board.setWindowTitle(QString::fromUtf8("السبورة"));
  QPalette pal = board.palette();
  pal.setColor(QPalette::Window, Qt::white);
  board.setPalette(pal);
  board.setAutoFillBackground(true);
  board.showMaximized();
  return app.exec();
}
