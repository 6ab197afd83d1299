#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Board pages as JPEG files: baseline JFIF 1.01 (no units, density 1 x 1, no thumbnail),
// quality 75 on the standard example tables, Y 2 x 2 / Cb 1 x 1 / Cr 1 x 1, Huffman tables
// optimised per image, one scan. The image is taken as 24-bit pixels; alpha is ignored.
//
// Nothing here ever replaces or truncates an existing file, and a failed write leaves no
// file of its own behind.
namespace jpeg {

enum class WriteResult {
  Written,
  Exists,  // the name is taken by a file, folder or link; it was left untouched
  Failed,  // nothing could be encoded or written; nothing was left behind
};

// The page as JPEG bytes; empty when the image is null or too large for the format.
QByteArray EncodePage(const QImage& image);

// Writes the page into a new file at path, which must not exist yet.
WriteResult WritePage(const QImage& image, const QString& path);

// Writes the page into a new hidden temporary file in folder, named so that no picture
// list shows it. Returns its path, or an empty string on failure. Flush it to disk when it
// is to stand in for a file that will then be deleted, so a power cut cannot lose both.
QString WriteTemporaryPage(const QImage& image, const QString& folder, bool flushToDisk = true);

// Gives the file at from the name to, in the same folder, never replacing an existing to.
// On failure (Exists included) the file at from stays where it is.
WriteResult MoveIntoPlace(const QString& from, const QString& to);

// A temporary page in the target's folder moved into place: the target appears complete
// or not at all. An existing target gives Exists and stays as it was. Since this replaces
// nothing, the page is not forced to disk.
WriteResult WritePageAtomically(const QImage& image, const QString& targetPath);

}  // namespace jpeg
