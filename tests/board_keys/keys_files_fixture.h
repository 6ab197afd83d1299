#pragma once

// A small board (64 x 48, a red stroke and a printed word) with "c:\" in a temporary
// folder, a scripted input box and a recorded message box.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

#include "board/Texts.h"
#include "board/ds_test_fixture.h"
#include "board_keys/keys_files.h"
#include "common/immutable.h"
#include "platform/basic.h"
#include "platform/forms/file_lists.h"
#include "platform/services/clipboard.h"
#include "platform/services/msgbox.h"

namespace file_keys {

// One key command as the dispatcher runs it: true when it went to its end.
inline bool Press(const std::function<void()>& command) { return platform::TryStep(command); }

inline QImage Solid(QRgb c, int w = 16, int h = 12) {
  QImage im(w, h, QImage::Format_RGB32);
  im.fill(c);
  return im;
}

inline int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

inline QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using ::SetImmutable;

class FileKeys : public ds_test::BoardWithFakePalette {
 protected:
  void SetUp() override {
    BoardWithFakePalette::SetUp();
    services::SetClipboard(&clip);
    services::SetMsgBox(&boxes);
    // "c:\" one level down, so a name that climbs out of it stays in the test's folder.
    QDir(root.path()).mkdir("c");
    drive = QDir(root.path()).filePath("c");
    paths.driveRoot = drive;
    oldRoot = forms::DriveRoot();
    forms::SetDriveRoot(drive);
  }
  void TearDown() override {
    for (const QString& f : locked) SetImmutable(f, false);
    BoardWithFakePalette::TearDown();
    services::SetClipboard(nullptr);
    services::SetMsgBox(nullptr);
    forms::SetDriveRoot(oldRoot);
  }

  // The board with a red stroke and a printed word.
  ds& Board(int w = 64, int h = 48) {
    ds& b = board::Board();
    b.SetClientSize(w * 15, h * 15);
    b.setDrawWidth(3);
    b.Line(4, 4, 40, 30, 0x000000FF);
    b.setForeColor(0x00800000);
    b.setFontSize(10);
    b.setCurrentX(30);
    b.setCurrentY(4);
    b.Print(QStringLiteral("ab"));
    return b;
  }
  QString Path(const QString& rel) const { return QDir::toNativeSeparators(QDir(drive).filePath(rel)); }
  // Every file of the test's folder, hidden ones included, relative to the drive root.
  QStringList AllFiles() const {
    QStringList out;
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(drive).relativeFilePath(it.next());
    out.sort();
    return out;
  }
  bool Lock(const QString& folder) {
    if (!SetImmutable(folder, true)) return false;
    locked << folder;
    return true;
  }
  // Messages shown so far (not the input boxes).
  QStringList Messages() const {
    QStringList out;
    for (const auto& c : boxes.calls)
      if (!c.input) out << c.prompt;
    return out;
  }
  int Questions() const {
    int n = 0;
    for (const auto& c : boxes.calls) n += c.input ? 1 : 0;
    return n;
  }
  // F6 with this answer at the prompt, should it ask.
  bool F6(ds& b, std::optional<QString> answer = std::nullopt) {
    if (answer) boxes.inputs.push_back(answer);
    return Press([&] { board_keys::SavePage(b); });
  }

  services::FakeClipboard clip;
  services::FakeMessageBoxes boxes;
  QString oldRoot;
  QString drive;
  QStringList locked;
};

}  // namespace file_keys
