#pragma once

// Small helpers for windows that lay out their controls in code, as the stored layouts
// give them: a control placed in one expression, a compiled-in picture, a font.

#include <QImage>
#include <QString>

#include "platform/forms/picture.h"
#include "platform/forms/surface.h"

namespace forms {

// The Arabic character set of the stored fonts.
inline constexpr int kArabicFontCharset = 178;

// Moves c to its place in its container's units and hands it back.
template <class T>
T* Place(T* c, double left, double top, double width, double height) {
  c->Move(left, top, width, height);
  return c;
}

// A picture compiled into the program; empty when the path names none.
inline Picture Resource(const char* path) {
  const QImage image(QString::fromLatin1(path));
  return image.isNull() ? Picture() : Picture::FromImage(image);
}

// A stored window's font: bold and in the Arabic character set unless told otherwise.
inline FontSpec StoredFont(const QString& name, double size, bool bold = true, int charset = kArabicFontCharset) {
  FontSpec f;
  f.name = name;
  f.size = size;
  f.bold = bold;
  f.charset = charset;
  return f;
}

}  // namespace forms
