// The board's picture list (Drive1, Dir1, File1), its saved-picture list (Drive2, Dir2,
// File2) and the scrollable viewer Picture2 with its two bars.
//
// Every step that touches a file or a picture is tried on its own: a folder that vanished,
// a file that is no picture (metafiles included) or a list that is empty skips that step,
// and no handler ever ends the program.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>

#include "board/ds.h"
#include "platform/basic.h"
#include "platform/forms/picture.h"
#include "platform/services/msgbox.h"

namespace {

using platform::Colour;
using platform::TryStep;

constexpr Colour kWhite = 0x00FFFFFFu;

forms::FontSpec ListFont(double size, bool arabic) {
  forms::FontSpec f;
  if (arabic) {
    f.name = QStringLiteral("Arabic Transparent");
    f.charset = 178;
  }
  f.size = size;
  f.bold = true;
  return f;
}

// Loads a picture, or nothing when the file cannot be read as one.
std::optional<forms::Picture> TryLoad(const QString& path) {
  std::optional<forms::Picture> out;
  TryStep([&] { out = forms::LoadPicture(path); });
  return out;
}

// Deletes the entry `name` of the file list, and only when it still is a regular file
// listed in the list's own folder under the drive root: no folder, no link (nor what it
// points at), no name that leads elsewhere. False when nothing was deleted.
bool DeleteListedFile(const forms::FileListBox& list, const QString& name) {
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return false;
  if (name == QLatin1String(".") || name == QLatin1String("..")) return false;
  const QString folder = list.Path();
  if (!forms::UnderDriveRoot(folder)) return false;
  if (!forms::MatchingFiles(folder, list.Pattern()).contains(name)) return false;
  const QFileInfo info(QDir(folder).filePath(name));
  if (info.isSymLink() || !info.isFile()) return false;
  return QFile::remove(info.filePath());
}

// The viewer loses the focus only to another control of the program: a switch to another
// window (the palette taking keys, a message box, another program) takes the focus away
// without the viewer losing it, so the board is not cleared by that.
class FocusStaysWithTheViewer : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
  }
};

}  // namespace

// -------------------------------------------------------------------------- layout

void ds::SetUpBrowsers() {
  // The board is still in twips here, as the stored layout is.
  Drive1->Move(2808, 0, 2940, 432);
  Drive1->setBackColor(0x000000FFu);
  Drive1->setForeColor(0x0000FFFFu);
  Drive1->setFontSpec(ListFont(13.5, true));
  Dir1->Move(2820, 504, 3000, 5610);
  Dir1->setBackColor(0x00C00000u);
  Dir1->setForeColor(kWhite);
  Dir1->setFontSpec(ListFont(13.5, true));
  File1->Move(5895, 570, 3525, 3060);
  File1->setBackColor(0x00C0FFFFu);
  File1->setForeColor(platform::SystemColour(platform::kInactiveCaption));
  File1->setFontSpec(ListFont(14.25, true));

  Drive2->Move(6420, 5475, 3255, 345);
  Drive2->setFontSpec(ListFont(9.75, false));
  Dir2->Move(6465, 6495, 3135, 1365);
  Dir2->setFontSpec(ListFont(9.75, false));
  File2->Move(4170, 6465, 2250, 1215);
  File2->setFontSpec(ListFont(9.75, false));

  Picture2->setBackColor(0);
  Picture2->setForeColor(0x000000C0u);
  Picture2->setScaleMode(forms::kScalePixels);
  Picture2->setAutoRedraw(true);
  Picture2->setDrawWidth(3);

  VScroll1->Move(60, 60, 480, 9675);
  VScroll1->setMin(0);
  VScroll1->setMax(2000);
  VScroll1->setSmallChange(10);
  VScroll1->setLargeChange(100);
  HScroll1->Move(360, 9720, 14775, 645);
  HScroll1->setMin(0);
  HScroll1->setMax(1000);
  HScroll1->setSmallChange(10);
  HScroll1->setLargeChange(100);
  HScroll1->ZOrder(0);  // it lies over the viewer's lower edge

  Picture1->Move(0, 0, 14655, 2895);
  Picture1->setScaleMode(forms::kScaleTwips);

  Drive1->Change = [this] { Drive1_Change(); };
  Dir1->Change = [this] { Dir1_Change(); };
  File1->Click = [this] { File1_Click(); };
  File1->DblClick = [this] { File1_DblClick(); };
  File1->MouseDown = [this](int Button, int Shift, float X, float Y) { File1_MouseDown(Button, Shift, X, Y); };
  Drive2->Change = [this] { Drive2_Change(); };
  Dir2->Change = [this] { Dir2_Change(); };
  File2->Click = [this] { File2_Click(); };
  HScroll1->Change = [this] { HScroll1_Change(); };
  HScroll1->Scroll = [this] { HScroll1_Scroll(); };
  VScroll1->Change = [this] { VScroll1_Change(); };
  VScroll1->Scroll = [this] { VScroll1_Scroll(); };
  Picture2->Resize = [this] { Picture2_Resize(); };
  Picture2->LostFocus = [this] { Picture2_LostFocus(); };
  Picture2->installEventFilter(new FocusStaysWithTheViewer(Picture2));
  Picture2->MouseDown = [this](int Button, int Shift, float X, float Y) { Picture2_MouseDown(Button, Shift, X, Y); };
  Picture2->MouseMove = [this](int Button, int Shift, float X, float Y) { Picture2_MouseMove(Button, Shift, X, Y); };
  Picture2->KeyDown = [this](int& KeyCode, int& Shift) { Picture2_KeyDown(KeyCode, Shift); };
  Picture2->Click = [this] { Picture2_Click(); };
}

// -------------------------------------------------------------------------- titles

void ds::SetPictureTitle(const QString& path) {
  setCaption(path);
  CurrentPictureFile = path;
}

void ds::SetPlainTitle(const QString& title) {
  setCaption(title);
  CurrentPictureFile.clear();
}

QString ds::ListedFile(const QString& folder, const QString& name) {
  return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

QString ds::TitleForEntry(const QString& folder, const QString& name) {
  const QString path = ListedFile(folder, name);
  if (name.isEmpty()) {
    SetPlainTitle(path);  // a folder, no picture file
  } else {
    SetPictureTitle(path);
  }
  return path;
}

// -------------------------------------------------------------------------- picture list

void ds::Drive1_Change() {
  TryStep([this] { Dir1->setPath(Drive1->Drive()); });
}

void ds::Dir1_Change() {
  TryStep([this] { File1->setPath(Dir1->Path()); });
  SetPlainTitle(QDir::toNativeSeparators(File1->Path()));
}

void ds::File1_Click() {
  File1Index = static_cast<int16_t>(File1->ListIndex());
  // From here on a failing step is skipped.
  // What was drawn can come back with the undo copy.
  TryStep([this] {
    if (Picture1->Visible()) return;
    const forms::Picture loaded = forms::LoadPicture(ListedFile(Dir1->Path(), File1->List(File1Index)));
    TakeUndoSnapshot();
    setPicture(loaded);
  });
  const std::optional<forms::Picture> chosen = TryLoad(ListedFile(Dir1->Path(), File1->FileName()));
  if (!chosen) return;
  Picture2->setPicture(*chosen);
  Picture1->setPicture(*chosen);
}

void ds::File1_DblClick() {
  const int answer = services::msgbox().MsgBox(QStringLiteral("هل تريد مسح الملفات"),
                                               services::vbYesNo | services::vbQuestion,
                                               QStringLiteral("مسح الملفات"));
  if (answer != services::vbYes) return;
  if (!DeleteListedFile(*File1, File1->FileName())) {
    services::msgbox().MsgBox(QStringLiteral("تعذر مسح الملف"), services::vbOKOnly | services::vbExclamation);
  }
  TryStep([this] { File1->Refresh(); });
}

void ds::File1_MouseDown(int Button, int, float, float) {
  if (Button == 2) {
    Dir1->hide();
    Drive1->hide();
    File1->hide();
  }
  TitleForEntry(Dir1->Path(), File1->FileName());
}

// -------------------------------------------------------------------------- saved-picture list

void ds::Drive2_Change() {
  TryStep([this] { Dir2->setPath(Drive2->Drive()); });
}

void ds::Dir2_Change() {
  if (!TryStep([this] { File2->setPath(Dir2->Path()); })) return;
  TryStep([this] {
    const int16_t count = platform::CInt(File2->ListCount());
    File2Index = count;
    JpegCounter = count;
  });
}

void ds::File2_Click() {
  JpegFolderSet = 0;
  const QString path = TitleForEntry(File2->Path(), File2->FileName());
  // What was drawn can come back with the undo copy.
  if (const std::optional<forms::Picture> loaded = TryLoad(path)) {
    TakeUndoSnapshot();
    setPicture(*loaded);
  }
  File2Index = static_cast<int16_t>(File2->ListIndex());
}

// -------------------------------------------------------------------------- viewer

void ds::PaintViewerPart() {
  const double w = Picture2->Width(), h = Picture2->Height();
  Picture2->PaintPicture(Picture2->picture(), 0, 0, w, h, HScroll1->Value(), VScroll1->Value(), w, h);
}

void ds::PaintViewerPartOnBoard() {
  const double w = Picture2->Width(), h = Picture2->Height();
  PaintPicture(Picture2->picture(), 0, 0, w, h, HScroll1->Value(), VScroll1->Value(), w, h);
}

void ds::ViewerRepaint() {
  TryStep([this] { PaintViewerPart(); });
  TryStep([this] { PaintViewerPartOnBoard(); });
}

void ds::HScroll1_Change() { ViewerRepaint(); }
void ds::HScroll1_Scroll() { ViewerRepaint(); }
void ds::VScroll1_Change() { ViewerRepaint(); }
void ds::VScroll1_Scroll() { ViewerRepaint(); }
void ds::Picture2_Resize() { ViewerRepaint(); }

void ds::Picture2_LostFocus() {
  TryStep([this] { PaintViewerPart(); });
  // What was drawn can come back with the undo copy.
  TryStep([this] {
    TakeUndoSnapshot();
    setPicture(forms::Picture());
  });
  TryStep([this] { PaintViewerPartOnBoard(); });
}

void ds::Picture2_MouseDown(int, int, float X, float Y) {
  // Setting the bar to 0 and back repaints the viewer twice when it was not at 0.
  Picture2->setCurrentX(X);
  Picture2->setCurrentY(Y);
  const int noted = HScroll1->Value();
  TryStep([this] { HScroll1->setValue(0); });
  TryStep([this, noted] { HScroll1->setValue(noted); });
}

void ds::Picture2_MouseMove(int Button, int, float X, float Y) {
  if (Button != 1) return;
  TryStep([this, X, Y] { Picture2->LineTo(X, Y); });
  Picture2->setCurrentX(X);
  Picture2->setCurrentY(Y);
}

void ds::Picture2_KeyDown(int& KeyCode, int&) {
  if (KeyCode == 46) Picture2->Cls();
}

void ds::Picture2_Click() {
  Dir1->hide();
  Drive1->hide();
  File1->hide();
}
