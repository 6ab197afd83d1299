// The board's file keys. Pages go to a hidden temporary file in their folder first and are
// then renamed into place without replacing anything, so a failed write never costs a
// page and a title that names a file names the one that holds the board.

#include "board_keys/keys_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <cstdio>
#include <optional>

#include "board/Texts.h"
#include "board/ds.h"
#include "board_keys/BoardKeys.h"
#include "platform/basic.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/picture.h"
#include "platform/jpeg/jpeg.h"
#include "platform/services/msgbox.h"
#include "platform/services/paths.h"

namespace board_keys {

namespace {

using platform::StepFailure;
using platform::TryStep;

// How many numbers F6 tries past a taken one before it gives up.
constexpr int kNumberTries = 1000;
// The page counter is a 16-bit whole number.
constexpr int kLargestPageNumber = INT16_MAX;

[[noreturn]] void Fail(const char* why) { throw StepFailure(why); }

void SayNotSaved() {
  services::msgbox().MsgBox(PageNotSavedText(), services::vbOKOnly | services::vbExclamation);
}

QString PagePath(const QString& folder, const QString& baseName, int number) {
  return QDir::toNativeSeparators(QDir(folder).filePath(PageFileName(baseName, number)));
}

// The file at position i of a file list, as titles show it.
QString Entry(const forms::FileListBox& list, int i) { return ds::ListedFile(list.Path(), list.List(i)); }

// Up and Down: a step through the saved-picture list with wrap, then its picture.
void ShowSaved(ds& b, int step) {
  const int count = b.File2->ListCount();
  int i = b.File2Index + step;
  if (i < 0) i = count - 1;
  if (i > count - 1) i = 0;
  b.File2Index = platform::CInt(i);
  const QString path = Entry(*b.File2, b.File2Index);
  b.setPicture(forms::LoadPicture(path));
  b.SetPictureTitle(path);
}

// PgUp and PgDn: every step is tried on its own.
void ShowListed(ds& b, int step) {
  TryStep([&] {
    const int count = b.File1->ListCount();
    int i = b.File1Index + step;
    if (step > 0 && i > count - 1) i = 1;  // past the end the list goes on at its second entry
    if (step < 0 && i < 0) i = count - 1;
    b.File1Index = platform::CInt(i);
  });
  QString path;
  std::optional<forms::Picture> pic;
  TryStep([&] {
    path = Entry(*b.File1, b.File1Index);
    pic = forms::LoadPicture(path);
  });
  if (pic) {
    if (!b.Picture1->Visible()) b.setPicture(*pic);
    b.Picture2->setPicture(*pic);
    b.Picture1->setPicture(*pic);
  }
  if (!path.isEmpty()) b.SetPictureTitle(path);
}

}  // namespace

QString PageNotSavedText() { return QStringLiteral("تعذر حفظ الصورة"); }

QString PageFileName(const QString& baseName, int number) {
  // QString::number never uses locale digits, signs of its own or group separators.
  return baseName + (number < 10 ? QStringLiteral("0") : QString()) + QString::number(number) +
         QStringLiteral(".jpg");
}

bool IsFolderName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  // The lists trim the paths they are given, so a folder "geo " would be made and then
  // never found again.
  if (name != name.trimmed()) return false;
  if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0))) return false;
  // The folder is refused when its pages could not be named: the page name is the folder's
  // name and a number of up to five digits.
  return QFile::encodeName(PageFileName(name, kLargestPageNumber)).size() <= NAME_MAX;
}

QImage BoardPixels(ds& b) {
  const int w = platform::CInt(b.ScaleWidth()), h = platform::CInt(b.ScaleHeight());
  QImage im = b.Image().image();
  if (im.width() != w || im.height() != h) im = im.copy(0, 0, w, h);
  if (im.isNull()) Fail("no board image");
  return im;
}

// -------------------------------------------------------------------------- F6

void SavePage(ds& b) {
  // A name is asked for until a page has been written.
  if (b.JpegFolderSet == 0) {
    const QString answer = services::msgbox().InputBox(QStringLiteral("ادخل اسم المجلد"));
    b.JpegBaseName = answer;
    b.JpegFolder = QDir::toNativeSeparators(QDir(services::paths().DriveRoot()).filePath(answer));
    // A name that is no single folder under the root is refused like one that exists.
    if (!IsFolderName(answer)) Fail("no folder name");
    if (QFile::encodeName(PagePath(b.JpegFolder, answer, kLargestPageNumber)).size() >= PATH_MAX) Fail("path too long");
    if (!QDir(services::paths().DriveRoot()).mkdir(answer)) Fail("folder not made");
  } else {
    b.JpegFolder = QDir::toNativeSeparators(QDir(services::paths().DriveRoot()).filePath(b.JpegBaseName));
  }
  // The saved-picture list follows; a new folder sets the counter from its count. From
  //    here on the teacher expects a page, so a failure says that none was written (the
  //    folder may have gone since the last page).
  QImage pixels;
  try {
    b.Drive2->setDrive(QStringLiteral("c"));
    b.Dir2->setPath(b.JpegFolder);
    b.Dir2->Refresh();
    b.File2->Refresh();
    pixels = BoardPixels(b);
  } catch (const StepFailure&) {
    SayNotSaved();
    throw;
  }
  // The first free number from the counter on.
  const QString temp = jpeg::WriteTemporaryPage(pixels, b.JpegFolder, false);
  if (temp.isEmpty()) {
    SayNotSaved();
    Fail("page not written");
  }
  QString written;
  int used = b.JpegCounter;
  for (int n = b.JpegCounter; n < b.JpegCounter + kNumberTries && n < INT16_MAX; ++n) {
    const QString path = PagePath(b.JpegFolder, b.JpegBaseName, n);
    const jpeg::WriteResult r = jpeg::MoveIntoPlace(temp, path);
    if (r == jpeg::WriteResult::Exists) continue;
    if (r == jpeg::WriteResult::Written) {
      written = path;
      used = n;
    }
    break;
  }
  if (written.isEmpty()) {
    QFile::remove(temp);
    SayNotSaved();
    Fail("page not written");
  }
  b.SetPictureTitle(written);
  b.JpegCounter = platform::CInt(used + 1);
  b.File2->Refresh();
  b.JpegFolderSet = 1;
}

// -------------------------------------------------------------------------- F7

void RewritePage(ds& b) {
  const QString old = b.CurrentPictureFile;
  if (old.isEmpty()) Fail("no current picture file");
  const QFileInfo oldInfo(old);
  if (!oldInfo.isFile()) Fail("current picture file missing");
  // Only the teacher's own files are rewritten, never one above "c:\".
  if (!forms::UnderDriveRoot(old)) {
    SayNotSaved();
    Fail("outside the drive root");
  }
  const QString target = old.left(old.size() - 4) + QStringLiteral(".jpg");
  const bool sameName = QFileInfo(target).absoluteFilePath() == oldInfo.absoluteFilePath();
  // Another file holding the target's name is left alone, and so is the old file.
  if (!sameName && (QFileInfo::exists(target) || QFileInfo(target).isSymLink())) {
    SayNotSaved();
    Fail("target taken");
  }
  // Forced to disk: the old file goes once this one stands in for it.
  const QString temp = jpeg::WriteTemporaryPage(BoardPixels(b), QFileInfo(target).absolutePath());
  if (temp.isEmpty()) {
    SayNotSaved();
    Fail("page not written");
  }
  if (sameName) {
    // One rename replaces the page, so at every moment one of the two is on disk.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
      QFile::remove(temp);
      SayNotSaved();
      Fail("page not written");
    }
    return;
  }
  if (jpeg::MoveIntoPlace(temp, target) != jpeg::WriteResult::Written) {
    QFile::remove(temp);
    SayNotSaved();
    Fail("page not written");
  }
  QFile::remove(old);
}

// -------------------------------------------------------------------------- F12

void ToggleViewer(ds& b) {
  b.SetPlainTitle(board::ViewerHint());
  b.VScroll1->setVisible(!b.VScroll1->Visible());
  b.HScroll1->setVisible(!b.HScroll1->Visible());
  b.Picture2->setVisible(b.VScroll1->Visible());
}

// -------------------------------------------------------------------------- Up, Down

void PreviousSaved(ds& b) { ShowSaved(b, -1); }
void NextSaved(ds& b) { ShowSaved(b, +1); }

// -------------------------------------------------------------------------- PgUp, PgDn

void NextListed(ds& b) { ShowListed(b, +1); }
void PreviousListed(ds& b) { ShowListed(b, -1); }

// -------------------------------------------------------------------------- Insert

void PaintViewer(ds& b) {
  b.setPicture(forms::Picture());
  // An empty viewer fails here.
  b.PaintPicture(b.Picture2->picture(), 0, 0, 1000, 750);
  // The title names the list's first entry, not the viewer's picture, so F7 has no file
  // to rewrite.
  QString first;
  TryStep([&] { first = b.File1->List(0); });
  b.SetPlainTitle(ds::ListedFile(b.Dir1->Path(), first));
}

// -------------------------------------------------------------------------- Enter

void PaintPartners(ds& b, double top, double heightCut) {
  const QString n = b.File1->List(b.File1Index);
  if (!n.startsWith(QLatin1Char('g')) && !n.startsWith(QLatin1Char('G'))) return;
  const QString tail = n.mid(1);
  for (int i = 0; i < b.File1->ListCount(); ++i) {
    if (i == b.File1Index || b.File1->List(i).mid(1) != tail) continue;
    b.pich->setPicture(forms::LoadPicture(Entry(*b.File1, i)));
    b.PaintPicture(b.pich->picture(), 0, top, b.Picture2->Width(), b.Picture2->Height() - heightCut);
  }
}

// -------------------------------------------------------------------------- the key order

void FillFileKeys(BoardKeys& keys, ds& b) {
  keys.Fill(KeySlot::ToggleViewer, [&b] { ToggleViewer(b); });
  keys.Fill(KeySlot::SavePage, [&b] { SavePage(b); });
  keys.Fill(KeySlot::PreviousSaved, [&b] { PreviousSaved(b); });
  keys.Fill(KeySlot::NextSaved, [&b] { NextSaved(b); });
  keys.Fill(KeySlot::RewritePage, [&b] { RewritePage(b); });
  keys.Fill(KeySlot::NextListed, [&b] { NextListed(b); });
  keys.Fill(KeySlot::PreviousListed, [&b] { PreviousListed(b); });
  keys.Fill(KeySlot::PaintViewer, [&b] { PaintViewer(b); });
  keys.Fill(KeySlot::PaintPartnersShifted, [&b] { PaintPartners(b, 300, 300); });
  keys.Fill(KeySlot::PaintPartners, [&b] { PaintPartners(b, 240, 0); });
}

}  // namespace board_keys
