// The board's tools that move pictures and text rather than ink: a marked region taken as
// a floating stamp picture (or saved to a file), stamps from it and from an opened picture,
// the clipboard's picture pasted at half or one and a half times, and the waiting text
// printed where the pointer is released. The mouse handlers call these at their steps.

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include "board/BoardState.h"
#include "board/ds.h"
#include "platform/basic.h"
#include "platform/jpeg/jpeg.h"
#include "platform/services/clipboard.h"
#include "platform/services/msgbox.h"
#include "platform/services/paths.h"

namespace {

using platform::TryStep;

constexpr platform::Colour kRed = 0x000000FFu;
constexpr platform::Colour kGreen = 0x0000FF00u;
constexpr int kDottedBorder = 3;

const QString kRegionFilter = QStringLiteral(
    "Bitmaps (.bmp)|*.bmp|Jpeg (.jpg)|*.jpg|Icons (.ico)|*.ico|Cursor (.cur)|*.cur|"
    "Windows Meta File (.wmf)|*.wmf|Enhanced Windows Meta File (.emf)|*.emf|All Files (*.*)|*.*");

bool On(int16_t flag) { return flag != 0; }

// Where a saved region goes and in which format: the chosen extension where we can write
// that format, otherwise a bitmap under the name with ".bmp" added.
struct RegionTarget {
  QString path;
  const char* format;
  bool renamed;
};

RegionTarget TargetFor(const QString& path) {
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == QLatin1String("bmp")) return {path, "bmp", false};
  if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return {path, "jpg", false};
  if (ext == QLatin1String("png")) return {path, "png", false};
  return {path + QStringLiteral(".bmp"), "bmp", true};
}

// Written beside the target and renamed into place, so a failed write leaves any earlier
// file as it was.
bool WriteRegion(const QImage& image, const RegionTarget& target) {
  QByteArray bytes;
  if (qstrcmp(target.format, "jpg") == 0) {
    bytes = jpeg::EncodePage(image);
  } else {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, target.format).write(image.convertToFormat(QImage::Format_RGB32))) return false;
  }
  if (bytes.isEmpty()) return false;
  QSaveFile file(target.path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

void ds::LayOutRegionTools() {
  Shp->setBorderColor(kRed);
  Shp->setBorderStyle(kDottedBorder);
  shpTemp->setBorderColor(kGreen);
  shpTemp->setBorderStyle(kDottedBorder);
  lblMove->setBackStyle(0);
  // The waiting text and the stamp trail the pointer: its moves, and the press that stamps
  // or the release that prints, must reach the board even where they lie under it.
  lbltxt->setBackStyle(0);
  lbltxt->setAttribute(Qt::WA_TransparentForMouseEvents);
  Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Image1->setBorderStyle(1);
  // The capture box holds exactly the region's pixels.
  pich->setBorderStyle(0);
  pich->setScaleMode(forms::kScalePixels);
  pich->setAutoRedraw(true);

  lblMove->MouseDown = [this](int Button, int Shift, float X, float Y) { lblMove_MouseDown(Button, Shift, X, Y); };
  lblMove->MouseMove = [this](int Button, int Shift, float X, float Y) { lblMove_MouseMove(Button, Shift, X, Y); };
}

// ============================================================================ region

void ds::RegionOutlineFollows(int Button, float X, float Y) {
  const BoardState& s = board::State();
  Image1->setWidth(Shp->Width());
  if (!s.SaveRegionMode) Image1->Move(X + 5, Y);
  if (Button != 1) return;
  // The background picture then holds everything drawn so far, for the capture to read.
  services::Clipboard& clip = services::clipboard();
  clip.Clear();
  clip.SetPicture(Image());
  // A clipboard that lost the picture must not wipe the drawing.
  if (const forms::Picture p = clip.GetPicture(); !p.isEmpty()) setPicture(p);
  Shp->setWidth(std::abs(X - Shp->Left()));
  Shp->setHeight(std::abs(Y - Shp->Top()));
  Image1->setTop(Shp->Top());
  Image1->setHeight(Shp->Height());
}

void ds::CaptureRegion(int Button, bool again) {
  Image1->show();
  // From here a failing statement is skipped.
  RegionDragging = kFalse16;
  if (again && Button == 2) {
    Shp->hide();
    Image1->hide();
  }
  CaptureShpIntoImage1();
}

void ds::CaptureShpIntoImage1() {
  const double L = Shp->Left(), T = Shp->Top(), W = Shp->Width(), H = Shp->Height();
  TryStep([&] { pich->Cls(); });
  TryStep([&] { pich->setWidth(W); });
  TryStep([&] { pich->setHeight(H); });
  // The pixels just inside the outline's corner on.
  TryStep([&] { pich->PaintPicture(picture(), 0, 0, W + 1, H + 1, L + 1, T + 1, W + 1, H + 1); });
  services::Clipboard& clip = services::clipboard();
  TryStep([&] { clip.Clear(); });
  TryStep([&] {
    const forms::Picture region = pich->Image();
    if (region.width() > 0 && region.height() > 0) clip.SetPicture(region);
  });
  TryStep([&] {
    const forms::Picture p = clip.GetPicture();
    Image1->setPicture(p);
    Image1->setWidth(p.width());
    Image1->setHeight(p.height());
  });
}

void ds::SaveRegion(int) {
  // The capture, without the right button's hiding.
  Image1->show();
  RegionDragging = kFalse16;
  CaptureShpIntoImage1();
  cd.Filter = kRegionFilter;
  cd.Flags |= services::cdlOFNOverwritePrompt;
  bool chosen = false;
  TryStep([&] { chosen = cd.ShowSave(); });
  // A cancel writes nothing.
  if (chosen) {
    const forms::Picture region = Image1->picture();
    const QString path = services::MapDrivePath(cd.FileName);
    bool written = false;
    bool declined = false;
    if (!region.isEmpty() && !path.isEmpty()) {
      const RegionTarget target = TargetFor(path);
      // The dialog asked about the name it was given, not about the one with ".bmp" added.
      if (target.renamed && QFileInfo::exists(target.path)) {
        declined = services::msgbox().MsgBox(QStringLiteral("الملف %1 موجود، هل تريد استبداله؟")
                                                 .arg(QFileInfo(target.path).fileName()),
                                             services::vbYesNo + services::vbQuestion) != services::vbYes;
      }
      if (!declined) written = TryStep([&] {
        if (!WriteRegion(region.image(), target)) throw platform::StepFailure("region not written");
      });
    }
    if (!written && !declined)
      services::msgbox().MsgBox(QStringLiteral("تعذر حفظ الصورة"), services::vbExclamation);
  }
  ResetAfterSave();
}

void ds::ResetAfterSave() {
  BoardState& s = board::State();
  board::CustomPointer(*this, QStringLiteral("pencil.cur"));
  for (forms::Control* c : std::initializer_list<forms::Control*>{Shape1, lbltxt, Shp, Line1, Line2, Line3, Label1,
                                                                  Image1, lblMove, shpTemp})
    c->setVisible(false);
  s.StampMode = kFalse16;
  s.EraserLocked = false;
  s.RegionMode = kFalse16;
  s.TriangleTool = false;
  s.CircleTool = false;
  s.LineTool = kFalse16;
  s.PencilMode = true;
  s.SelectMode = 0;
  setMousePointer(forms::kPointerCross);
  s.SaveRegionMode = false;
}

// ============================================================================ stamps

void ds::StartStamping() {
  BoardState& s = board::State();
  if (On(s.FileStampMode)) Image1->setPicture(Image5->picture());
  s.RegionMode = kFalse16;
  s.StampMode = kTrue16;
}

void ds::StampFollows(float X, float Y) {
  Image1->Move(X + 1, Y);
  Image1->show();
  board::CustomPointer(*this, QStringLiteral("handgrab.cur"));
}

void ds::PaintStamp(float X, float Y) {
  const double w = Image1->Width(), h = Image1->Height();
  TryStep([&] { PaintPicture(Image1->picture(), X, Y, w, h, 0, 0, w, h); });
}

void ds::PaintOpenedPicture(float X, float Y) {
  TryStep([&] { PaintPicture(Image5->picture(), X, Y, Image6->Width(), Image6->Height()); });
}

void ds::OpenedPictureFollows(float X, float Y) {
  Image1->Move(X + 5, Y, Image6->Width(), Image6->Height());
  Image1->setPicture(Image5->picture());
  Image1->setStretch(true);
}

// ============================================================================ paste

void ds::PastePicture(const forms::Picture& picture, float X, float Y, double scale) {
  // Failing statements of the paste are skipped; the size is that of the last capture.
  const double w = pich->Width(), h = pich->Height();
  TryStep([&] { PaintPicture(picture, X + 5, Y, w * scale, h * scale, 0, 0, w, h); });
  board::State().RegionMode = kFalse16;
}

forms::Picture ds::PictureBeforeChord() {
  // While the Ctrl key's undo copy still lies on the clipboard, the chord means what it
  // pushed off: a capture, or a picture copied in another program.
  const forms::Picture held = services::clipboard().GetPicture();
  if (keyUndoCopy_ != 0 && held.image().cacheKey() == keyUndoCopy_) return beforeKeyUndoCopy_;
  return held;
}

// ============================================================================ text

void ds::PrintWaitingText() {
  BoardState& s = board::State();
  TryStep([&] { Print(Text1->Text()); });
  s.TextState = kTextPrinted;
  s.TextBuffer.clear();
  lbltxt->show();
  Command15->show();
}
