/*
 * Checks the common dialogs on two levels. With a scripted FakeDialogUi installed, CommonDialog
 * takes its answers from the queued lists in order, and the recorded calls show what it asked for.
 * With QtDialogUi the real dialogs open: a WhenModal callback has to be armed before the Ask call,
 * because that call blocks until the callback accepts or rejects the dialog. The last tests send a
 * chosen file through to a real printer and look at the toolkit's Arabic texts.
 */
#include <algorithm>

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/services/dialog.h"
#include "platform/services/paths.h"
#include "platform/services/printer.h"
#include "platform/toolkit_language.h"
#include "services_fixture.h"

using namespace services;

TEST(ServicesDialog, FiltersBecomeQtNameFilters) {
  struct Case {
    const char* filter;
    QStringList expected;
  };
  // A filter is a chain of description|pattern pairs. Semicolons between patterns become spaces,
  // *.* becomes * so that names without a dot match too, and an empty pattern, as in "Odd|", also
  // counts as *. A description with no bar after it makes no pair and gives no filter.
  const Case cases[] = {
      {"Bitmaps (.bmp)|*.bmp|All Files (*.*)|*.*", {"Bitmaps (.bmp) (*.bmp)", "All Files (*.*) (*)"}},
      {"Pictures|*.bmp;*.jpg", {"Pictures (*.bmp *.jpg)"}},
      {"", {}},
      {"Odd|", {"Odd (*)"}},
      {"No pattern", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ToQtNameFilters(c.filter), c.expected) << c.filter;
}

TEST(ServicesDialog, ValuesPersistAndACancelChangesNothing) {
  Installed<FakeDialogUi, SetDialogUi> ui;
  Installed<FakePaths, SetPaths> drive;
  drive.driveRoot = "/home/teacher";
  CommonDialog cd;
  // Colour: cancelled first, so the old colour stays and is what the next use starts on.
  cd.Flags = 3;
  // An empty optional is a cancel; the answers are used up in this order, one for each dialog.
  ui.colors = {std::nullopt, 0x00FF8000u};
  EXPECT_FALSE(cd.ShowColor());
  EXPECT_EQ(cd.Color, 0u);
  EXPECT_TRUE(cd.ShowColor());
  EXPECT_EQ(cd.Color, 0x00FF8000u);
  cd.Flags = 4;

  // Save: the flags and filter reach the dialog; the answer comes back 1-based.
  cd.Filter = "Bitmaps (.bmp)|*.bmp|Jpeg (.jpg)|*.jpg";
  cd.Flags |= cdlOFNOverwritePrompt;
  // The answer counts filters from 0, so index 1 comes back as FilterIndex 2; the second save is
  // cancelled and must leave name and index alone.
  ui.files = {FileAnswer{"/tmp/a.bmp", 1}, std::nullopt};
  EXPECT_TRUE(cd.ShowSave());
  EXPECT_EQ(cd.FileName, "/tmp/a.bmp");
  EXPECT_EQ(cd.FilterIndex, 2);
  EXPECT_FALSE(cd.ShowSave());
  EXPECT_EQ(cd.FileName, "/tmp/a.bmp");
  EXPECT_EQ(cd.FilterIndex, 2);
  // 4 | 2 = 6: showing the dialogs leaves the flags as the caller set them.
  EXPECT_EQ(cd.Flags, 6);

  // Open, cancelled with no answer scripted: the file name stays empty on a fresh dialog.
  CommonDialog other;
  EXPECT_FALSE(other.ShowOpen());
  EXPECT_TRUE(other.FileName.isEmpty());

  ASSERT_EQ(ui.calls.size(), 5);
  EXPECT_EQ(ui.calls[0].kind, FakeDialogUi::Color);
  EXPECT_EQ(ui.calls[1].color, 0u);
  EXPECT_EQ(ui.calls[2].kind, FakeDialogUi::Save);
  EXPECT_TRUE(ui.calls[2].file.confirmOverwrite);
  EXPECT_EQ(ui.calls[2].file.nameFilters, QStringList({"Bitmaps (.bmp) (*.bmp)", "Jpeg (.jpg) (*.jpg)"}));
  EXPECT_EQ(ui.calls[2].file.filterIndex, 0);
  EXPECT_EQ(ui.calls[2].file.initDir, "/home/teacher");  // the current folder "c:\\"
  EXPECT_EQ(ui.calls[3].file.fileName, "/tmp/a.bmp");  // the last name is offered again
  EXPECT_EQ(ui.calls[3].file.filterIndex, 1);
  EXPECT_EQ(ui.calls[4].kind, FakeDialogUi::Open);
  EXPECT_FALSE(ui.calls[4].file.confirmOverwrite);
}

TEST(ServicesDialog, PrinterDialogGivesCopiesAndChoosesTheDevice) {
  Installed<FakeDialogUi, SetDialogUi> ui;
  Installed<FakePrinter, SetPrinter> prn;
  CommonDialog cdlPrint;
  // The first answer carries the copies and the device, the second is a cancel that must keep the
  // 3 copies.
  ui.printers = {PrinterAnswer{3, "Office"}, std::nullopt};
  EXPECT_TRUE(cdlPrint.ShowPrinter());
  EXPECT_EQ(cdlPrint.Copies, 3);
  EXPECT_EQ(prn.device, "Office");
  EXPECT_FALSE(cdlPrint.ShowPrinter());
  EXPECT_EQ(cdlPrint.Copies, 3);
  ASSERT_EQ(ui.calls.size(), 2);
  EXPECT_EQ(ui.calls[1].copies, 3);
}

TEST(ServicesDialog, QtDialogsAnswerWithTheUsersChoice) {
  QtDialogUi ui;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString target = QDir(dir.path()).filePath("region.bmp");

  QStringList filters;
  QString selectedFilter;
  // The callback runs inside AskSaveFile and writes to locals by reference, so they are declared
  // before it and outlive the dialog.
  WhenModal<QFileDialog>([&](QFileDialog* d) {
    filters = d->nameFilters();
    selectedFilter = d->selectedNameFilter();
    d->selectNameFilter(filters.value(1));
    d->selectFile(target);
    // accept is protected in QFileDialog but public in QDialog; the call is virtual, so the file
    // dialog's own checks still run.
    static_cast<QDialog*>(d)->accept();  // as the Save button does
  });
  FileRequest r;
  r.nameFilters = ToQtNameFilters("Bitmaps (.bmp)|*.bmp|All Files (*.*)|*.*");
  r.initDir = dir.path();
  const auto saved = ui.AskSaveFile(nullptr, r);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(QFileInfo(saved->fileName).absoluteFilePath(), QFileInfo(target).absoluteFilePath());
  EXPECT_EQ(saved->filterIndex, 1);
  EXPECT_EQ(filters, r.nameFilters);
  EXPECT_EQ(selectedFilter, r.nameFilters[0]);

  WhenModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_FALSE(ui.AskOpenFile(nullptr, r).has_value());

  QColor shown;
  WhenModal<QColorDialog>([&](QColorDialog* d) {
    shown = d->currentColor();
    d->setCurrentColor(QColor(1, 2, 3));
    d->accept();
  });
  // Red sits in the lowest byte: 0x00332211 opens as red 0x11, green 0x22, blue 0x33, and the
  // choice (1, 2, 3) returns as 0x00030201.
  const auto c = ui.AskColor(nullptr, 0x00332211u, {});
  EXPECT_EQ(shown, QColor(0x11, 0x22, 0x33));
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(*c, 0x00030201u);
}

TEST(ServicesDialog, QtPrinterDialogCancelledGivesNothing) {
  QtDialogUi ui;
  int copiesShown = 0;
  // Read before the reject, to show that the 3 copies asked for reach the dialog even though the
  // cancel returns nothing.
  WhenModal<QPrintDialog>([&](QPrintDialog* d) {
    copiesShown = d->printer()->copyCount();
    d->reject();
  });
  EXPECT_FALSE(ui.AskPrinter(nullptr, 3, {}).has_value());
  EXPECT_EQ(copiesShown, 3);
}

// A teacher without a printer prints into a file chosen in the dialog; that choice must
// reach the printer, or the print silently goes nowhere.
TEST(ServicesDialog, QtPrinterDialogGivesTheFileChosenThere) {
  QtDialogUi ui;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString target = QDir(dir.path()).filePath("board.pdf");
  bool chosen = false;
  WhenModal<QPrintDialog>([&](QPrintDialog* d) {
    // These are object names inside Qt's own print dialog; where either is absent, chosen stays
    // false and the assertion after the call says so.
    auto* printers = d->findChild<QComboBox*>("printers");
    auto* file = d->findChild<QLineEdit*>("filename");
    if (printers && file) {
      for (int i = 0; i < printers->count(); ++i) {
        if (printers->itemText(i).contains("PDF")) printers->setCurrentIndex(i);
      }
      file->setText(target);
      chosen = printers->currentText().contains("PDF");
    }
    // Reached even when the widgets were not found, as AskPrinter returns only once the dialog
    // closes.
    d->accept();  // as the Print button does
  });
  const auto a = ui.AskPrinter(nullptr, 1, {});
  ASSERT_TRUE(chosen) << "the dialog offers no print to a file";
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(QFileInfo(a->outputFile).absoluteFilePath(), QFileInfo(target).absoluteFilePath());
}

TEST(ServicesDialog, PrinterDialogSendsTheDocumentIntoTheChosenFile) {
  Installed<FakeDialogUi, SetDialogUi> ui;
  QtPrinter printer;
  // ShowPrinter hands the chosen file to the installed printer service, so the real printer has to
  // be in place first.
  SetPrinter(&printer);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = QDir(dir.path()).filePath("board.pdf");
  CommonDialog cdlPrint;
  ui.printers = {PrinterAnswer{1, {}, pdf}};
  ASSERT_TRUE(cdlPrint.ShowPrinter());
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::red);
  printer.PaintPicture(picture, 0, 0, printer.Width(), printer.Height());
  printer.EndDoc();
  SetPrinter(nullptr);
  EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST(ToolkitArabic, DialogsSpeakArabicWhileWindowsKeepTheirOwnDirection) {
  ASSERT_TRUE(platform::InstallToolkitArabic(*QCoreApplication::instance()))
      << "the toolkit's Arabic translation is installed with the program's packages";
  // The Arabic translation alone must not turn the whole program right to left.
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
  ASSERT_FALSE(cancel.isEmpty());
  // One Arabic letter is enough, so the test does not depend on the translation's exact wording.
  EXPECT_TRUE(std::any_of(cancel.begin(), cancel.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; }))
      << cancel.toStdString();
}
