#include <QApplication>

#include "board/ds.h"
#include "board_keys/BoardKeys.h"
#include "board_keys/CompletePhrase.h"
#include "board_keys/typing.h"
#include "palette/aydalh.h"
#include "palette/completion.h"
#include "palette/frmSplash.h"
#include "palette/mkdemh.h"
#include "palette/palko.h"
#include "platform/fonts.h"
#include "platform/forms/file_lists.h"
#include "platform/services/paths.h"
#include "platform/toolkit_language.h"
#include "topics/common/registry.h"
#include "topics/common/topic_list.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  platform::InstallToolkitArabic(app);
  // The file lists and the paths service mean the same folder by "c:\".
  forms::SetDriveRoot(services::paths().DriveRoot());
  palette::Install();
  // The palette's letter keys complete with the board's own table.
  palette::SetPhraseCompletion(board_keys::CompletePhrase);
  topics::RegisterTopicWindows(topics::Topics());
  // Windows that nothing else opens.
  topics::Topics().AddHeld(QStringLiteral("aydalh"), topics::OtherWindowsSubject(), QString::fromUtf8("رسم دالة"),
                           [] { return palette::AydalhSlot().get(); });
  topics::Topics().AddHeld(QStringLiteral("mkdemh"), topics::OtherWindowsSubject(), QString::fromUtf8("المقدمة"),
                           [] { return palette::IntroSlot().get(); });
  topics::Topics().AddHeld(QStringLiteral("frmSplash"), topics::OtherWindowsSubject(),
                           QString::fromUtf8("شاشة البداية"), [] { return palette::SplashSlot().get(); });

  // The board is the program: its load is the start-up, and the program ends with it.
  ds& board = board::Board();
  QObject::connect(&board, &QObject::destroyed, &app, &QCoreApplication::quit);
  board_keys::Install(board);
  board_keys::InstallTyping(board);
  // After the board's key commands, onto which it chains.
  topics::AddTopicListKey(board);
  board.Show();
  return app.exec();
}
