#pragma once

// Drive, folder and file lists. Setting a Path runs the list's Change (PathChange for the
// file list) at once, so handlers chained the usual way (the drive's Change sets the
// folder list's Path, whose Change sets the file list's Path) all run inside the first
// assignment. Paths are the system's own; the drive "c:" stands for the drive root.

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

#include "platform/forms/controls.h"

namespace forms {

// The folder that "c:" and "c:\" stand for; the user's home folder unless set.
QString DriveRoot();
void SetDriveRoot(const QString& folder);

// True for the drive root itself and whatever lies below it, judged on the cleaned
// absolute path: the lists never show, and the board never writes or deletes, anything
// above it.
bool UnderDriveRoot(const QString& path);

// A path as the lists take it: "c:", "c:\x\y" under the drive root, others as they are;
// relative ones against base. Cleaned and absolute.
QString ResolveListPath(const QString& path, const QString& base);

class DriveListBox : public ControlWidget<QComboBox>, public TextLook {
  Q_OBJECT
 public:
  DriveListBox(QWidget* container, const QString& name, int index = -1);

  QString Drive() const { return QStringLiteral("c:"); }
  // Only drive c exists; any other is a failed step.
  void setDrive(const QString& drive);
  int ListCount() const { return count(); }
  QString List(int i) const { return itemText(i); }
  int ListIndex() const { return currentIndex(); }

  std::function<void()> Change;

 protected:
  void LookChanged() override;
};

// What the folder and file lists share: a path, the look, the mouse of their viewport.
class FolderList : public ControlWidget<QListWidget>, public TextLook {
  Q_OBJECT
 public:
  QString Path() const { return path_; }

 protected:
  // Starts at the drive root.
  FolderList(QWidget* container, const QString& name, int index);
  // Points the list at a folder; one that does not exist or lies outside the drive root
  // is a failed step. True when it differs from the one before.
  bool ChangePath(const QString& path);
  bool viewportEvent(QEvent* e) override;
  void LookChanged() override;
  // Called at the viewport's mouse press, before the list reacts.
  virtual void PressStarts() {}

 private:
  QString path_;
};

class DirListBox : public FolderList {
  Q_OBJECT
 public:
  DirListBox(QWidget* container, const QString& name, int index = -1);

  // A folder that does not exist is a failed step; a different folder runs Change.
  void setPath(const QString& path);
  // The subfolders of Path (0 .. ListCount - 1, full paths in name order); -1 is Path itself,
  // -2 its parent and so on up to the drive root.
  int ListCount() const { return static_cast<int>(subfolders_.size()); }
  QString List(int i) const;
  int ListIndex() const { return listIndex_; }
  void setListIndex(int i);
  void Refresh();

  std::function<void()> Change;

 private:
  void Fill();
  QStringList ancestors_;  // the root first, Path last
  QStringList subfolders_;
  int listIndex_ = -1;
};

class FileListBox : public FolderList {
  Q_OBJECT
 public:
  // Lists the drive root until a Path is set.
  FileListBox(QWidget* container, const QString& name, int index = -1);

  // Reads the folder anew; a folder that does not exist is a failed step. A different
  // folder runs PathChange.
  void setPath(const QString& path);
  // Masks separated by ";", matched without regard to case ("*.bmp;*.jpg").
  QString Pattern() const { return pattern_; }
  void setPattern(const QString& pattern);
  // Reads the folder anew.
  void Refresh();

  int ListCount() const { return count(); }
  QString List(int i) const;
  int ListIndex() const { return currentRow(); }
  // A different entry runs Click; -1 chooses none.
  void setListIndex(int i);
  // The chosen entry's name, "" when none.
  QString FileName() const;

  std::function<void()> PathChange;
  std::function<void()> PatternChange;

 protected:
  void PressStarts() override { changedSincePress_ = false; }

 private:
  void Fill();
  QString pattern_ = QStringLiteral("*.*");
  bool changedSincePress_ = false;
};

// The names in folder matching any of the ";"-separated masks, without regard to case, in
// name order.
QStringList MatchingFiles(const QString& folder, const QString& pattern);

}  // namespace forms
