/*
 * Presents one real folder as drive c: and keeps a current folder on it. DriveParts resolves a
 * text into a list of folder names, starting from the current folder when the text is relative,
 * and JoinUnder places that list below the drive's root. ChDir and MapDrivePath both use this
 * pair, so they read drive-style paths alike.
 */
#include "platform/services/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace services {

namespace {

Paths* g_override = nullptr;

// The parts of a drive-style text below its drive, with "." and ".." resolved; nothing
// for another drive.
std::optional<QStringList> DriveParts(const QString& text, const QString& current) {
  QString t = text.trimmed();
  QStringList parts;
  const bool hasDrive = t.size() >= 2 && t[1] == ':';
  if (hasDrive) {
    if (t[0].toLower() != 'c') return std::nullopt;
    t = t.mid(2);
  }
  const bool fromRoot = t.startsWith('\\') || t.startsWith('/');
  if (!fromRoot) {
    // "c:x" and "x" both go from the current folder of drive c.
    parts = current.mid(2).split(QRegularExpression(R"([\\/])"), Qt::SkipEmptyParts);
  }
  // With the current folder c:\a\b, the text "..\x" starts from a, b, loses b and ends as a, x.
  for (const QString& p : t.split(QRegularExpression(R"([\\/])"), Qt::SkipEmptyParts)) {
    if (p == ".") continue;
    if (p == "..") {
      // At the top there is nothing to remove, so c:\..\x means the same as c:\x.
      if (!parts.isEmpty()) parts.removeLast();
      continue;
    }
    parts << p;
  }
  return parts;
}

QString JoinUnder(const QString& root, const QStringList& parts) {
  QDir dir(root);
  QString path = dir.absolutePath();
  for (const QString& p : parts) path = QDir(path).filePath(p);
  return QDir::cleanPath(path);
}

}  // namespace

bool Paths::ChDrive(const QString& drive) {
  const QString d = drive.trimmed();
  if (d.isEmpty() || d[0].toLower() != 'c') return false;
  return true;  // the one drive: its current folder stays
}

bool Paths::ChDir(const QString& folder) {
  const auto parts = DriveParts(folder, current_);
  if (!parts) return false;
  // Checked before current_ is changed, so a failed call keeps the old folder.
  if (!QFileInfo(JoinUnder(DriveRoot(), *parts)).isDir()) return false;
  // An empty list gives "c:\", the root itself.
  current_ = QStringLiteral("c:\\") + parts->join('\\');
  return true;
}

QString DesktopPaths::ProgramFolder() const {
  return program_.isEmpty() ? QCoreApplication::applicationDirPath() : program_;
}

QString DesktopPaths::DriveRoot() const {
  return root_.isEmpty() ? QDir::homePath() : root_;
}

bool FakePaths::ChDrive(const QString& drive) {
  calls << "ChDrive " + drive;
  return Paths::ChDrive(drive);
}

bool FakePaths::ChDir(const QString& folder) {
  calls << "ChDir " + folder;
  return Paths::ChDir(folder);
}

DesktopPaths& desktopPaths() {
  static DesktopPaths real;
  return real;
}

Paths& paths() { return g_override ? *g_override : desktopPaths(); }

void SetPaths(Paths* p) { g_override = p; }

QString MapDrivePath(const QString& text) {
  // A leading slash marks a real path, which bypasses the drive mapping.
  if (text.startsWith('/')) return QDir::cleanPath(text);
  const Paths& p = paths();
  const auto parts = DriveParts(text, p.CurrentFolder());
  // Another drive gives an empty text; an empty input gives the current folder.
  if (!parts) return {};
  return JoinUnder(p.DriveRoot(), *parts);
}

}  // namespace services
