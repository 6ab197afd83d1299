// Drive, folder and file lists over a temporary folder.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "forms_test_util.h"

#include "platform/forms/file_lists.h"
#include "platform/forms/window.h"

namespace {

// Opening for writing creates an empty file, or empties an existing one; the folder must already
// exist. A failed ASSERT here returns from Touch only, and the caller carries on.
void Touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Each test gets a fresh temporary folder as its drive root, and the former root comes back
// afterwards because it is shared state. Lists have to be created inside the test body, after
// SetUp has set the root. The window is declared last, so it and its controls are destroyed before
// the folder is removed.
class FileLists : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = dir.path();
    for (const char* n : {"b.bmp", "A.JPG", "c.png", "noext", "d.Bmp"}) Touch(QDir(root).filePath(n));
    QDir(root).mkdir("Zeta");
    QDir(root).mkdir("alpha");
    Touch(QDir(root).filePath("alpha/inner.jpg"));
    oldRoot = forms::DriveRoot();
    forms::SetDriveRoot(root);
  }
  void TearDown() override { forms::SetDriveRoot(oldRoot); }

  QTemporaryDir dir;
  QString root;
  QString oldRoot;
  forms::Form w{"ds"};
};

QStringList Entries(const forms::FileListBox& f) {
  QStringList out;
  for (int i = 0; i < f.ListCount(); ++i) out << f.List(i);
  return out;
}

TEST_F(FileLists, PatternMasksMatchWithoutRegardToCaseInNameOrder) {
  auto* File1 = new forms::FileListBox(&w, "File1");
  File1->setPattern("*.bmp;*.jpg");
  File1->setPath(root);
  EXPECT_EQ(Entries(*File1), (QStringList{"A.JPG", "b.bmp", "d.Bmp"}));
  EXPECT_EQ(File1->ListIndex(), -1);
  EXPECT_EQ(File1->FileName(), "");

  File1->setPattern("*.*");
  // The mask "*.*" also takes "noext", which has no dot, while the folders alpha and Zeta stay out
  // of the list.
  EXPECT_EQ(Entries(*File1), (QStringList{"A.JPG", "b.bmp", "c.png", "d.Bmp", "noext"}));

  Touch(QDir(root).filePath("e.jpg"));
  // Setting a pattern reads the folder again, so e.jpg, created since the last listing, shows up.
  File1->setPattern("*.jpg");
  EXPECT_EQ(Entries(*File1), (QStringList{"A.JPG", "e.jpg"}));
  QFile::remove(QDir(root).filePath("e.jpg"));
  File1->Refresh();
  EXPECT_EQ(Entries(*File1), (QStringList{"A.JPG"}));
  EXPECT_THROW(File1->List(1), platform::StepFailure);
  EXPECT_THROW(File1->setPath(QDir(root).filePath("none")), platform::StepFailure);
  // A refused path leaves the list on the folder it had.
  EXPECT_EQ(File1->Path(), root);
}

TEST_F(FileLists, APathChangeRunsTheChainedHandlersAtOnce) {
  auto* Drive1 = new forms::DriveListBox(&w, "Drive1");
  auto* Dir1 = new forms::DirListBox(&w, "Dir1");
  auto* File1 = new forms::FileListBox(&w, "File1");
  File1->setPattern("*.jpg");
  QStringList order;
  // The handlers form a chain, drive to folder to file, and each setPath runs the next one before
  // it returns.
  Drive1->Change = [&] { Dir1->setPath(Drive1->Drive()); };
  Dir1->Change = [&] {
    // Logged before the nested setPath, so "Dir1" comes ahead of the "File1" entry that the call
    // itself adds.
    order << "Dir1";
    File1->setPath(Dir1->Path());
  };
  File1->PathChange = [&] { order << "File1"; };

  // The drive letter stands for the drive root, so this names the folder alpha inside the
  // temporary folder.
  Dir1->setPath("c:\\alpha");
  EXPECT_EQ(Dir1->Path(), QDir(root).filePath("alpha"));
  EXPECT_EQ(Entries(*File1), (QStringList{"inner.jpg"}));
  EXPECT_EQ(order, (QStringList{"Dir1", "File1"}));

  order.clear();
  // The drive itself has not changed, so the handler is called directly; it takes the folder list
  // back to the root.
  Drive1->Change();
  EXPECT_EQ(Dir1->Path(), root);
  EXPECT_EQ(order, (QStringList{"Dir1", "File1"}));
  EXPECT_EQ(Dir1->ListCount(), 2);
  // Folders sort without regard to case: by character code "Zeta" would come before "alpha".
  EXPECT_EQ(Dir1->List(0), QDir(root).filePath("alpha"));
  EXPECT_EQ(Dir1->List(1), QDir(root).filePath("Zeta"));
  // Indexes from 0 up are subfolders, -1 is the current folder, and lower ones are its parents.
  EXPECT_EQ(Dir1->List(-1), root);
  EXPECT_EQ(Entries(*File1), (QStringList{"A.JPG"}));
  Dir1->setPath(Dir1->Path());  // the same folder changes nothing
  EXPECT_EQ(order.size(), 2);
  EXPECT_THROW(Drive1->setDrive("d:"), platform::StepFailure);
}

// Started in a folder of pictures, the lists show the drive root and nothing above it.
TEST_F(FileLists, TheListsStartAtTheDriveRootAndNeverLeaveIt) {
  QTemporaryDir elsewhere;
  for (const char* n : {"note.bmp", "photo.jpg"}) Touch(QDir(elsewhere.path()).filePath(n));
  const QString before = QDir::currentPath();
  // The lists are created while the process stands in another folder whose files match the masks,
  // so a list that started in the current folder would show them. The old folder is restored at
  // once because the setting is process-wide.
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  auto* Dir1 = new forms::DirListBox(&w, "Dir1");
  auto* File1 = new forms::FileListBox(&w, "File1");
  QDir::setCurrent(before);
  File1->setPattern("*.bmp;*.jpg");
  EXPECT_EQ(Dir1->Path(), root);
  EXPECT_EQ(File1->Path(), root);
  EXPECT_EQ(Entries(*File1), (QStringList{"A.JPG", "b.bmp", "d.Bmp"}));

  Dir1->setPath("c:\\alpha");
  EXPECT_EQ(Dir1->List(-2), root) << "the root is the top of the folder list";
  // In alpha, -1 is alpha and -2 the root; -3 would lie above the root.
  EXPECT_THROW(Dir1->List(-3), platform::StepFailure);
  for (const QString& above : {QDir::cleanPath(root + "/.."), QStringLiteral("/"), elsewhere.path(),
                               QStringLiteral("c:\\.."), QStringLiteral("../.."), root + "-sibling"}) {
    // The sibling folder has to exist, so that it is refused for its place and not for being
    // absent. Its path begins with the root's text, which a plain prefix comparison would accept.
    QDir().mkpath(root + "-sibling");
    EXPECT_THROW(Dir1->setPath(above), platform::StepFailure) << above.toStdString();
    EXPECT_THROW(File1->setPath(above), platform::StepFailure) << above.toStdString();
  }
  // It lies beside the temporary folder, not in it, so QTemporaryDir would leave it behind.
  QDir(root + "-sibling").removeRecursively();
  EXPECT_EQ(Dir1->Path(), QDir(root).filePath("alpha"));
  EXPECT_EQ(File1->Path(), root);
  EXPECT_TRUE(forms::UnderDriveRoot(QDir(root).filePath("alpha/inner.jpg")));
  EXPECT_FALSE(forms::UnderDriveRoot(QDir(elsewhere.path()).filePath("note.bmp")));
}

TEST_F(FileLists, ChoosingAnEntryClicksAndNamesIt) {
  auto* File1 = new forms::FileListBox(&w, "File1");
  File1->setPattern("*.bmp");
  File1->setPath(root);
  std::vector<int> clicks;
  File1->Click = [&] { clicks.push_back(File1->ListIndex()); };
  // The list holds b.bmp and d.Bmp, and choosing index 1 from code runs Click too, which gives the
  // first entry in clicks.
  File1->setListIndex(1);
  EXPECT_EQ(File1->FileName(), "d.Bmp");

  File1->setGeometry(0, 0, 200, 200);
  w.resize(300, 300);
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Item rectangles are relative to the viewport and need a laid-out list, hence the shown window
  // and the clicks sent to the viewport.
  const QRect first = File1->visualItemRect(File1->item(0));
  QTest::mouseClick(File1->viewport(), Qt::LeftButton, {}, first.center());
  // Clicking the entry already chosen runs Click again, so index 0 is recorded twice.
  QTest::mouseClick(File1->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(clicks, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(File1->FileName(), "b.bmp");
}

}  // namespace
