/*
 * Checks how "c:\" paths are mapped to real ones under a drive root and how the current folder is
 * kept by the paths service. The fixture points the shared desktopPaths() at a temporary folder
 * and puts it back afterwards; the other tests use an object of their own or the installed fake.
 */
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/services/paths.h"
#include "services_fixture.h"

using namespace services;

namespace {

// The real paths with the drive root in a temporary folder.
struct ServicesPathsTempDrive : ::testing::Test {
  QTemporaryDir root;
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    desktopPaths().SetDriveRoot(root.path());
    // ChDir refuses a folder that does not exist, so the root has to be set first.
    desktopPaths().ChDir("c:\\");
  }
  void TearDown() override {
    // desktopPaths() is shared by the whole process, so both settings are undone for the tests
    // that follow.
    desktopPaths().ChDir("c:\\");
    desktopPaths().SetDriveRoot({});
  }
  QString Under(const QString& rel) const { return QDir::cleanPath(QDir(root.path()).filePath(rel)); }
};

}  // namespace

TEST(ServicesPaths, DefaultsAreTheProgramsFolderAndTheHome) {
  DesktopPaths p;
  EXPECT_EQ(p.ProgramFolder(), QCoreApplication::applicationDirPath());
  EXPECT_EQ(p.DriveRoot(), QDir::homePath());
  EXPECT_EQ(p.CurrentFolder(), "c:\\");
  EXPECT_EQ(p.WindowsFolder().left(3), "c:\\");
  p.SetProgramFolder("/opt/x");
  EXPECT_EQ(p.ProgramFolder(), "/opt/x");
}

TEST_F(ServicesPathsTempDrive, DrivePathsMapUnderTheRoot) {
  struct Case {
    const char* text;
    QString expected;
  };
  // Both slashes work, doubled ones collapse, and .. stops at the root: c:\..\..\etc\passwd
  // becomes etc/passwd below it. A real absolute path is only tidied, and a path on d: gives an
  // empty string.
  const Case cases[] = {
      {"c:\\", Under("")},
      {"C:\\lessons\\page01.jpg", Under("lessons/page01.jpg")},
      {"c:/lessons//a.bmp", Under("lessons/a.bmp")},
      {"c:\\..\\..\\etc\\passwd", Under("etc/passwd")},
      {"c:\\a\\.\\b\\..\\c", Under("a/c")},
      {"page.jpg", Under("page.jpg")},
      {"/already/real//x.png", "/already/real/x.png"},
      {"d:\\x", QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(MapDrivePath(c.text), c.expected) << c.text;
}

TEST_F(ServicesPathsTempDrive, CurrentFolderIsKeptHereNotInTheProcess) {
  const QString processFolder = QDir::currentPath();
  ASSERT_TRUE(QDir(root.path()).mkpath("lessons/algebra"));
  EXPECT_TRUE(paths().ChDrive("c"));
  EXPECT_FALSE(paths().ChDrive("d"));
  EXPECT_TRUE(paths().ChDir("c:\\lessons"));
  EXPECT_EQ(paths().CurrentFolder(), "c:\\lessons");
  EXPECT_EQ(MapDrivePath("p.jpg"), Under("lessons/p.jpg"));
  EXPECT_TRUE(paths().ChDir("algebra"));
  EXPECT_EQ(paths().CurrentFolder(), "c:\\lessons\\algebra");
  // A folder that does not exist is refused and the current one stays.
  EXPECT_FALSE(paths().ChDir("c:\\missing"));
  EXPECT_EQ(paths().CurrentFolder(), "c:\\lessons\\algebra");
  EXPECT_TRUE(paths().ChDir("c:\\"));
  EXPECT_EQ(paths().CurrentFolder(), "c:\\");
  EXPECT_EQ(QDir::currentPath(), processFolder);
}

TEST(ServicesPaths, FakeRecordsDriveAndFolderChanges) {
  QTemporaryDir root;
  Installed<FakePaths, SetPaths> fake;
  fake.driveRoot = root.path();
  paths().ChDrive("c");
  paths().ChDir("c:\\");
  EXPECT_EQ(fake.calls, QStringList({"ChDrive c", "ChDir c:\\"}));
  EXPECT_EQ(MapDrivePath("c:\\x"), QDir::cleanPath(root.path() + "/x"));
}
