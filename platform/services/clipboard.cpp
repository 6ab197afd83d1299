/*
 * Gives callers one clipboard to talk to, the desktop's or a replacement set through SetClipboard.
 * QtClipboard keeps a copy of the picture it last set, together with the mark stored beside it;
 * while the clipboard still carries that mark, GetPicture answers from the copy, and otherwise it
 * converts the image found there. FakeClipboard keeps its content in plain fields and can hand out
 * queued pictures first.
 */
#include "platform/services/clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace services {

using forms::Picture;

namespace {

Clipboard* g_replacement = nullptr;

QClipboard* System() { return QGuiApplication::clipboard(); }

}  // namespace

Clipboard& clipboard() {
  static QtClipboard real;
  return g_replacement ? *g_replacement : real;
}

void SetClipboard(Clipboard* replacement) { g_replacement = replacement; }

// ---------------------------------------------------------------- the desktop's clipboard

// Our pictures carry a private mark (process and serial number), so we can tell that the
// clipboard still holds the one we put there even where another program's content would
// be handed to us through the same kind of object.
namespace {

const QString kMarkFormat = QStringLiteral("application/x-sabbura-picture");

// Process 4711 marks its third picture "4711:3". The process number tells two running programs
// apart, the serial an older picture from the current one.
QByteArray NextMark() {
  static quint64 serial = 0;
  return QByteArray::number(QCoreApplication::applicationPid()) + ':' + QByteArray::number(++serial);
}

}  // namespace

bool QtClipboard::StillOurs() const {
  // No mark means that we have no picture there, so the desktop need not be asked.
  if (mark_.isEmpty()) return false;
  const QMimeData* data = System()->mimeData();
  return data != nullptr && data->hasFormat(kMarkFormat) && data->data(kMarkFormat) == mark_;
}

void QtClipboard::Clear() {
  System()->clear();
  mark_.clear();
  picture_ = Picture();
}

void QtClipboard::SetPicture(const Picture& picture) {
  if (picture.isEmpty()) {
    Clear();
    return;
  }
  auto* data = new QMimeData;
  data->setImageData(picture.image());
  mark_ = NextMark();
  data->setData(kMarkFormat, mark_);
  System()->setMimeData(data);  // the clipboard owns it from here
  picture_ = picture;
}

Picture QtClipboard::GetPicture() {
  if (StillOurs() && !picture_.isEmpty()) return picture_;
  const QMimeData* data = System()->mimeData();
  if (data == nullptr || !data->hasImage()) return Picture();
  return Picture::FromImage(qvariant_cast<QImage>(data->imageData()));
}

bool QtClipboard::HasPicture() {
  if (StillOurs()) return !picture_.isEmpty();
  const QMimeData* data = System()->mimeData();
  return data != nullptr && data->hasImage();
}

void QtClipboard::SetText(const QString& text) {
  System()->setText(text);
  // The text has replaced our picture, so the mark and the copy go together, as in Clear.
  mark_.clear();
  picture_ = Picture();
}

QString QtClipboard::GetText() { return System()->text(); }

// ---------------------------------------------------------------- the fake

void FakeClipboard::Clear() {
  calls << QStringLiteral("Clear");
  picture = Picture();
  text.clear();
}

void FakeClipboard::SetPicture(const Picture& p) {
  calls << QStringLiteral("SetPicture");
  picture = p;
  text.clear();
}

Picture FakeClipboard::GetPicture() {
  calls << QStringLiteral("GetPicture");
  // Queued pictures go first and are used up one by one; Clear, SetPicture and SetText change only
  // the held content and leave the queue alone.
  if (!scripted_.empty()) {
    Picture next = scripted_.front();
    scripted_.pop_front();
    return next;
  }
  return picture;
}

// Adds nothing to calls, unlike the overrides around it.
bool FakeClipboard::HasPicture() { return !scripted_.empty() || !picture.isEmpty(); }

void FakeClipboard::SetText(const QString& t) {
  calls << QStringLiteral("SetText");
  text = t;
  picture = Picture();
}

QString FakeClipboard::GetText() {
  calls << QStringLiteral("GetText");
  return text;
}

void FakeClipboard::HoldPicture(const Picture& p) {
  picture = p;
  text.clear();
}

void FakeClipboard::HoldText(const QString& t) {
  text = t;
  picture = Picture();
}

}  // namespace services
