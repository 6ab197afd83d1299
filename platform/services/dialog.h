#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <optional>

class QWidget;

namespace services {

// Flag bits the windows give the common dialog.
enum CommonDialogFlags : int {
  cdlCCRGBInit = 1,        // colour: start on Color
  cdlCCFullOpen = 2,       // colour: custom colours shown
  cdlOFNOverwritePrompt = 2,  // save: ask before replacing a file
};

// What the dialogs show, and what the user answered: the part that tests replace.
struct FileRequest {
  QString title;
  QString initDir;
  QString fileName;
  QStringList nameFilters;  // Qt form: "Desc (*.a *.b)"
  int filterIndex = 0;      // 0-based into nameFilters
  bool confirmOverwrite = false;
};
struct FileAnswer {
  QString fileName;
  int filterIndex = 0;  // 0-based
};
struct PrinterAnswer {
  int copies = 1;
  QString printerName;  // empty: the default printer
  QString outputFile{};  // the file the dialog chose to print into; empty: a device
};

class DialogUi {
 public:
  virtual ~DialogUi() = default;
  // Each returns nothing when the user cancels. Colours are &H00BBGGRR.
  virtual std::optional<quint32> AskColor(QWidget* parent, quint32 initial, const QString& title) = 0;
  virtual std::optional<FileAnswer> AskSaveFile(QWidget* parent, const FileRequest& request) = 0;
  virtual std::optional<FileAnswer> AskOpenFile(QWidget* parent, const FileRequest& request) = 0;
  virtual std::optional<PrinterAnswer> AskPrinter(QWidget* parent, int copies, const QString& title) = 0;
};

class QtDialogUi : public DialogUi {
 public:
  std::optional<quint32> AskColor(QWidget* parent, quint32 initial, const QString& title) override;
  std::optional<FileAnswer> AskSaveFile(QWidget* parent, const FileRequest& request) override;
  std::optional<FileAnswer> AskOpenFile(QWidget* parent, const FileRequest& request) override;
  std::optional<PrinterAnswer> AskPrinter(QWidget* parent, int copies, const QString& title) override;
};

// Records every request; answers from its scripts, and cancels when a script is empty.
class FakeDialogUi : public DialogUi {
 public:
  enum Kind { Color, Save, Open, Printer };
  struct Call {
    Kind kind;
    FileRequest file;      // Save and Open
    quint32 color = 0;     // Color: the colour it started on
    int copies = 0;        // Printer: the copies it started on
    QString title;
  };
  QVector<Call> calls;
  std::deque<std::optional<quint32>> colors;
  std::deque<std::optional<FileAnswer>> files;  // shared by Save and Open
  std::deque<std::optional<PrinterAnswer>> printers;

  std::optional<quint32> AskColor(QWidget* parent, quint32 initial, const QString& title) override;
  std::optional<FileAnswer> AskSaveFile(QWidget* parent, const FileRequest& request) override;
  std::optional<FileAnswer> AskOpenFile(QWidget* parent, const FileRequest& request) override;
  std::optional<PrinterAnswer> AskPrinter(QWidget* parent, int copies, const QString& title) override;
};

DialogUi& dialogUi();
// nullptr brings the Qt dialogs back.
void SetDialogUi(DialogUi* ui);

// "Bitmaps (.bmp)|*.bmp|All Files (*.*)|*.*" as Qt name filters. "*.*" becomes "*" so that
// names without an extension are listed too.
QStringList ToQtNameFilters(const QString& filter);

// One dialog object a window owns: what was set or chosen stays for the next use.
// A cancel changes none of its values; each Show reports whether the user confirmed.
class CommonDialog {
 public:
  explicit CommonDialog(QWidget* owner = nullptr) : owner_(owner) {}

  int Flags = 0;
  quint32 Color = 0;  // &H00BBGGRR
  QString FileName;
  QString Filter;
  int FilterIndex = 1;  // 1-based, as the windows count
  int Copies = 1;
  QString DialogTitle;
  QString InitDir;  // drive-style ("c:\\x") or real; empty: the current folder
  // Kept for the windows that set it; a cancel is always reported by the return value.
  bool CancelError = false;
  // The printer chosen in the printer dialog (empty: the default one).
  QString PrinterName;

  bool ShowColor();
  bool ShowSave();
  bool ShowOpen();
  // On OK the chosen printer becomes the printer service's device.
  bool ShowPrinter();

 private:
  FileRequest Request(bool save) const;
  void Take(const FileAnswer& a);
  QWidget* owner_;
};

}  // namespace services
