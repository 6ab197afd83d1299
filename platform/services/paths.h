#pragma once

#include <QString>
#include <QStringList>

namespace services {

// Where the program's files and the user's "c:\" are. Drive-style texts ("c:\x\y") are the
// windows' own; the service turns them into real paths. The process-wide working folder is
// never changed: the current drive and folder live here.
class Paths {
 public:
  virtual ~Paths() = default;
  // The folder that holds Cursors/.
  virtual QString ProgramFolder() const = 0;
  // The real folder that stands for "c:\".
  virtual QString DriveRoot() const = 0;
  // The Windows folder as the windows read it (drive-style text).
  virtual QString WindowsFolder() const { return QStringLiteral("c:\\windows"); }
  // The current folder, drive-style ("c:\" at first).
  virtual QString CurrentFolder() const { return current_; }
  // Only drive c exists; false for any other, which changes nothing.
  virtual bool ChDrive(const QString& drive);
  // Accepts drive-style texts, relative ones from the current folder too; false (and no
  // change) when the folder does not exist.
  virtual bool ChDir(const QString& folder);

 private:
  QString current_ = QStringLiteral("c:\\");
};

// By default the executable's folder and the user's home; both settable (tests point the
// drive root at a temporary folder).
class DesktopPaths : public Paths {
 public:
  QString ProgramFolder() const override;
  QString DriveRoot() const override;
  void SetProgramFolder(const QString& folder) { program_ = folder; }
  void SetDriveRoot(const QString& folder) { root_ = folder; }

 private:
  QString program_;
  QString root_;
};

// Settable folders, and a log of the drive and folder changes.
class FakePaths : public Paths {
 public:
  QString programFolder;
  QString driveRoot;
  QStringList calls;  // "ChDrive c", "ChDir c:\"
  QString ProgramFolder() const override { return programFolder; }
  QString DriveRoot() const override { return driveRoot; }
  bool ChDrive(const QString& drive) override;
  bool ChDir(const QString& folder) override;
};

Paths& paths();
// nullptr brings the real one back.
void SetPaths(Paths* p);
// The real paths object, for setting its folders.
DesktopPaths& desktopPaths();

// "c:\x\y" (any case, either slash) as a path under the drive root; a text without a drive
// goes from the current folder; ".." never climbs above the root, as at a drive's root.
// A text that is already an absolute real path ("/...") is returned cleaned. Empty for
// another drive.
QString MapDrivePath(const QString& text);

}  // namespace services
