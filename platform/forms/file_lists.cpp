/*
 * Fills the drive, folder and file lists from the file system, with one folder standing for drive
 * c. A new path is resolved, checked against the drive root, stored and then used to refill the
 * list; the change handler runs last, so it already sees the new entries. The root is a single
 * setting shared by the lists, and a folder or file list copies it as its first path, so
 * SetDriveRoot must be called before making lists that should start there.
 */
#include "platform/forms/file_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QRegularExpression>
#include <algorithm>

namespace forms {

namespace {

QString& RootSetting() {
  static QString root = QDir::homePath();
  return root;
}

bool IsListMouseEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return true;
    default: return false;
  }
}

// Names that differ only in case are ordered by a case-sensitive comparison, so the sorted order
// does not depend on the order in which the folder was read.
bool LessByName(const QString& a, const QString& b) {
  const int c = a.compare(b, Qt::CaseInsensitive);
  return c != 0 ? c < 0 : a < b;
}

}  // namespace

QString DriveRoot() { return RootSetting(); }
void SetDriveRoot(const QString& folder) { RootSetting() = QDir::cleanPath(QDir(folder).absolutePath()); }

bool UnderDriveRoot(const QString& path) {
  if (path.isEmpty()) return false;
  const QString p = QDir::cleanPath(QDir(path).absolutePath());
  const QString root = QDir::cleanPath(QDir(DriveRoot()).absolutePath());
  if (p == root) return true;
  // The slash keeps siblings out: with the root /home/ann, /home/anna is not below it. A root of
  // "/" already ends in one, and a second would match no cleaned path.
  return p.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

QString ResolveListPath(const QString& path, const QString& base) {
  static const QRegularExpression kDrive(QStringLiteral("^[A-Za-z]:(.*)$"));
  QString p = path.trimmed();
  if (const auto m = kDrive.match(p); m.hasMatch()) {
    QString rest = m.captured(1);
    // Leading slashes have to go because QDir::filePath returns an absolute argument unchanged,
    // which would lose the drive root. So "c:\x\y" becomes "/x/y", then "x/y", then x/y under the
    // root.
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
    p = rest.isEmpty() ? DriveRoot() : QDir(DriveRoot()).filePath(rest);
  } else if (QDir::isRelativePath(p)) {
    p = QDir(base).filePath(p);
  }
  return QDir::cleanPath(QDir(p).absolutePath());
}

QStringList MatchingFiles(const QString& folder, const QString& pattern) {
  // Blank masks are skipped, so a pattern of only spaces and semicolons matches no file.
  QList<QRegularExpression> masks;
  for (QString m : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    m = m.trimmed();
    if (m.isEmpty()) continue;
    if (m == QLatin1String("*.*")) m = QStringLiteral("*");  // names without a dot too
    masks.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(m),
                                    QRegularExpression::CaseInsensitiveOption));
  }
  QStringList out;
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
    for (const auto& re : masks) {
      if (re.match(name).hasMatch()) {
        out.append(name);
        // One matching mask is enough; going on would list a name twice under "*.bmp;a*".
        break;
      }
    }
  }
  std::sort(out.begin(), out.end(), LessByName);
  return out;
}

// --- DriveListBox

DriveListBox::DriveListBox(QWidget* container, const QString& name, int index)
    : ControlWidget<QComboBox>(container), TextLook(0x80000005u, 0x80000008u) {
  SetName(name, index);
  setClickOnRelease(false);
  addItem(QStringLiteral("c:"));
  LookChanged();
}

void DriveListBox::setDrive(const QString& drive) {
  // Only the first letter counts, in either case. The empty check must come first, as at(0) needs
  // a character.
  const QString d = drive.trimmed();
  if (d.isEmpty() || d.at(0).toLower() != QLatin1Char('c')) throw platform::StepFailure("no such drive");
}

void DriveListBox::LookChanged() { ApplyTo(this, QPalette::Base, QPalette::Text); }

// --- FolderList

FolderList::FolderList(QWidget* container, const QString& name, int index)
    : ControlWidget<QListWidget>(container), TextLook(0x80000005u, 0x80000008u),
      path_(DriveRoot()) {
  SetName(name, index);
  setClickOnRelease(false);
  LookChanged();
}

bool FolderList::ChangePath(const QString& path) {
  const QString p = ResolveListPath(path, path_);
  // Throws before path_ is assigned, so a failed step leaves the list on its former folder.
  if (!UnderDriveRoot(p) || !QFileInfo(p).isDir()) throw platform::StepFailure("path not found");
  const bool changed = p != path_;
  path_ = p;
  return changed;
}

bool FolderList::viewportEvent(QEvent* e) {
  if (!IsListMouseEvent(e)) return QListWidget::viewportEvent(e);
  // Must precede the list's own handling, which can change the row during the press and so set the
  // flag that FileListBox clears here.
  if (e->type() == QEvent::MouseButtonPress) PressStarts();
  if (isEnabled()) HandleMouse(static_cast<QMouseEvent*>(e), viewport());
  QListWidget::viewportEvent(e);
  e->accept();  // the list itself must not see it a second time
  return true;
}

void FolderList::LookChanged() { ApplyTo(this, QPalette::Base, QPalette::Text); }

// --- DirListBox

DirListBox::DirListBox(QWidget* container, const QString& name, int index) : FolderList(container, name, index) {
  Fill();
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    setPath(item->data(Qt::UserRole).toString());
  });
}

QString DirListBox::List(int i) const {
  if (i >= 0 && i < ListCount()) return subfolders_.at(i);
  // With ancestors root, a, b and Path at b: -1 gives up = 0 and b, -2 gives a, -3 the root, and
  // -4 throws.
  const int up = -i - 1;  // -1 is Path itself
  if (i < 0 && up < ancestors_.size()) return ancestors_.at(ancestors_.size() - 1 - up);
  throw platform::StepFailure("list index");
}

void DirListBox::setPath(const QString& path) {
  const bool changed = ChangePath(path);
  listIndex_ = -1;
  Fill();
  if (changed && Change) Change();
}

void DirListBox::setListIndex(int i) {
  List(i);  // checks the index
  listIndex_ = i;
  // The ancestors fill the first rows. With three of them, -1 is row 2 and subfolder 0 is row 3.
  const int row = static_cast<int>(ancestors_.size()) + i;  // Path's own row is i = -1
  QSignalBlocker block(this);
  setCurrentRow(row);
}

void DirListBox::Refresh() { Fill(); }

void DirListBox::Fill() {
  ancestors_.clear();
  // Climbs from Path, prepending each folder, until the drive root; the file system's root or a
  // failed cdUp also ends the walk.
  for (QDir d(Path());;) {
    ancestors_.prepend(QDir::cleanPath(d.absolutePath()));
    if (d.isRoot() || QDir::cleanPath(d.absolutePath()) == DriveRoot() || !d.cdUp()) break;
  }
  subfolders_.clear();
  const QDir dir(Path());
  for (const QString& n : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) subfolders_.append(dir.filePath(n));
  std::sort(subfolders_.begin(), subfolders_.end(), LessByName);

  QSignalBlocker block(this);
  clear();
  for (int i = 0; i < ancestors_.size(); ++i) {
    const QString shown = i == 0 ? ancestors_[i] : QFileInfo(ancestors_[i]).fileName();
    auto* item = new QListWidgetItem(QString(i, QLatin1Char(' ')) + shown, this);
    item->setData(Qt::UserRole, ancestors_[i]);
  }
  // Ancestor i is indented by i spaces, so the subfolders stand one step deeper than Path.
  const QString indent(ancestors_.size(), QLatin1Char(' '));
  for (const QString& s : subfolders_) {
    auto* item = new QListWidgetItem(indent + QFileInfo(s).fileName(), this);
    item->setData(Qt::UserRole, s);
  }
  setCurrentRow(static_cast<int>(ancestors_.size()) - 1);
}

// --- FileListBox

FileListBox::FileListBox(QWidget* container, const QString& name, int index)
    : FolderList(container, name, index) {
  Fill();
  // Pressing another row runs Click here and sets the flag, so the itemClicked that follows for
  // the same press does not run it again.
  connect(this, &QListWidget::currentRowChanged, this, [this] {
    changedSincePress_ = true;
    FireClick();
  });
  // A click on the entry already chosen is a click too.
  connect(this, &QListWidget::itemClicked, this, [this] {
    if (!changedSincePress_) FireClick();
  });
}

void FileListBox::setPath(const QString& path) {
  const bool changed = ChangePath(path);
  Fill();
  if (changed && PathChange) PathChange();
}

void FileListBox::setPattern(const QString& pattern) {
  const bool changed = pattern != pattern_;
  pattern_ = pattern;
  Fill();
  if (changed && PatternChange) PatternChange();
}

void FileListBox::Refresh() { Fill(); }

QString FileListBox::List(int i) const {
  if (i < 0 || i >= count()) throw platform::StepFailure("list index");
  return item(i)->text();
}

void FileListBox::setListIndex(int i) {
  if (i < -1 || i >= count()) throw platform::StepFailure("list index");
  setCurrentRow(i);  // a change runs Click
}

QString FileListBox::FileName() const {
  const int i = currentRow();
  return i >= 0 ? item(i)->text() : QString();
}

void FileListBox::Fill() {
  // Signals are held while the rows are replaced; otherwise clearing the list or resetting the row
  // could run Click without a choice being made.
  QSignalBlocker block(this);
  clear();
  addItems(MatchingFiles(Path(), pattern_));
  setCurrentRow(-1);
}

}  // namespace forms
