/*
 * Puts colour, file and printer questions to the user and keeps the answers in the CommonDialog
 * object. Its Show methods pass the stored values to whatever DialogUi dialogUi() returns and copy
 * an answer back only when there is one, so a cancel leaves the object as it was. The Qt
 * implementation builds a new modal dialog for each question, while the fake logs the question and
 * pops its answer from a queue.
 */
#include "platform/services/dialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/services/paths.h"
#include "platform/services/printer.h"

namespace services {

namespace {

// Not owned: the object set here must stay alive until it is replaced or reset, because dialogUi()
// hands out a reference to it.
DialogUi* g_override = nullptr;

// Red is the lowest byte, so 0x0000FF gives red 255, green 0, blue 0. The top byte is ignored.
QColor FromBgr(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
// The inverse of FromBgr: red 1, green 2, blue 3 gives 0x030201. Alpha is not carried over.
quint32 ToBgr(const QColor& c) { return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16); }

// An empty queue and a queued nullopt both come out as a cancel, but only the second uses up an
// entry.
template <class T>
std::optional<T> Next(std::deque<std::optional<T>>& script) {
  if (script.empty()) return std::nullopt;
  // The answer is read out before pop_front, which destroys the element that front() refers to.
  const bool answered = script.front().has_value();
  T value = answered ? *script.front() : T{};
  script.pop_front();
  if (!answered) return std::nullopt;
  return value;
}

std::optional<FileAnswer> AskFile(QWidget* parent, const FileRequest& r, bool save) {
  QFileDialog dlg(parent, r.title);
  dlg.setObjectName(save ? "SaveDialog" : "OpenDialog");
  // The layout direction set on this widget would not reach a native dialog.
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setLayoutDirection(Qt::RightToLeft);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt asks before replacing a file unless told otherwise, so a false in the request has to switch
  // the question off.
  if (!r.confirmOverwrite) dlg.setOption(QFileDialog::DontConfirmOverwrite);
  if (!r.nameFilters.isEmpty()) {
    dlg.setNameFilters(r.nameFilters);
    if (r.filterIndex >= 0 && r.filterIndex < r.nameFilters.size()) dlg.selectNameFilter(r.nameFilters[r.filterIndex]);
  }
  if (!r.initDir.isEmpty()) dlg.setDirectory(r.initDir);
  if (!r.fileName.isEmpty()) dlg.selectFile(r.fileName);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  FileAnswer a;
  a.fileName = QDir::toNativeSeparators(dlg.selectedFiles().first());
  // indexOf gives -1 when the selected filter is not in the list, for example when no filters were
  // given; that becomes 0.
  a.filterIndex = std::max<int>(0, int(r.nameFilters.indexOf(dlg.selectedNameFilter())));
  return a;
}

}  // namespace

std::optional<quint32> QtDialogUi::AskColor(QWidget* parent, quint32 initial, const QString& title) {
  QColorDialog dlg(FromBgr(initial), parent);
  dlg.setObjectName("ColorDialog");
  dlg.setOption(QColorDialog::DontUseNativeDialog);
  dlg.setLayoutDirection(Qt::RightToLeft);
  if (!title.isEmpty()) dlg.setWindowTitle(title);
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  // The selected colour is set only when the dialog is accepted, so it is read after the check
  // above.
  return ToBgr(dlg.selectedColor());
}

std::optional<FileAnswer> QtDialogUi::AskSaveFile(QWidget* parent, const FileRequest& request) {
  return AskFile(parent, request, true);
}

std::optional<FileAnswer> QtDialogUi::AskOpenFile(QWidget* parent, const FileRequest& request) {
  return AskFile(parent, request, false);
}

std::optional<PrinterAnswer> QtDialogUi::AskPrinter(QWidget* parent, int copies, const QString& title) {
  QPrinter printer;
  // A count of 0 or less becomes 1.
  printer.setCopyCount(std::max(1, copies));
  // The dialog writes the choices into printer, which is declared first so that it outlives the
  // dialog.
  QPrintDialog dlg(&printer, parent);
  dlg.setLayoutDirection(Qt::RightToLeft);
  dlg.setObjectName("PrinterDialog");
  if (!title.isEmpty()) dlg.setWindowTitle(title);
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  PrinterAnswer a;
  a.copies = printer.copyCount();
  a.printerName = printer.printerName();
  // Left empty for a device; ShowPrinter tells the two cases apart by this.
  if (printer.outputFormat() == QPrinter::PdfFormat) a.outputFile = printer.outputFileName();
  return a;
}

std::optional<quint32> FakeDialogUi::AskColor(QWidget*, quint32 initial, const QString& title) {
  Call c{Color, {}, initial, 0, title};
  calls.push_back(c);
  return Next(colors);
}

// Save and Open take from the same queue, so a script lists their answers in the order the calls
// will come.
std::optional<FileAnswer> FakeDialogUi::AskSaveFile(QWidget*, const FileRequest& request) {
  calls.push_back({Save, request, 0, 0, request.title});
  return Next(files);
}

std::optional<FileAnswer> FakeDialogUi::AskOpenFile(QWidget*, const FileRequest& request) {
  calls.push_back({Open, request, 0, 0, request.title});
  return Next(files);
}

std::optional<PrinterAnswer> FakeDialogUi::AskPrinter(QWidget*, int copies, const QString& title) {
  calls.push_back({Printer, {}, 0, copies, title});
  return Next(printers);
}

DialogUi& dialogUi() {
  static QtDialogUi real;
  return g_override ? *g_override : real;
}

void SetDialogUi(DialogUi* ui) { g_override = ui; }

QStringList ToQtNameFilters(const QString& filter) {
  QStringList out;
  const QStringList parts = filter.split('|');
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (QString p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      p = p.trimmed();
      if (p == "*.*") p = "*";
      if (!p.isEmpty()) patterns << p;
    }
    // A pair without patterns still gets an entry, so that positions in the list keep matching
    // FilterIndex.
    if (patterns.isEmpty()) patterns << "*";
    out << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.join(' '));
  }
  return out;
}

FileRequest CommonDialog::Request(bool save) const {
  FileRequest r;
  r.title = DialogTitle;
  // Drive-style folders are the windows' own; with none given the dialog opens in the
  // current folder of the paths service, never the process's.
  r.initDir = MapDrivePath(InitDir.isEmpty() ? paths().CurrentFolder() : InitDir);
  r.fileName = FileName;
  r.nameFilters = ToQtNameFilters(Filter);
  // From 1-based to 0-based: 3 becomes 2, and both 1 and 0 become 0.
  r.filterIndex = std::max(0, FilterIndex - 1);
  // The bit counts only for a save; among the colour flags the same value 2 has another meaning.
  r.confirmOverwrite = save && (Flags & cdlOFNOverwritePrompt);
  return r;
}

// Reverses the index shift made in Request. FileName then holds the chosen path, which the next
// Request offers as the preselected file.
void CommonDialog::Take(const FileAnswer& a) {
  FileName = a.fileName;
  FilterIndex = a.filterIndex + 1;
}

bool CommonDialog::ShowColor() {
  const auto c = dialogUi().AskColor(owner_, Color, DialogTitle);
  if (!c) return false;
  Color = *c;
  return true;
}

bool CommonDialog::ShowSave() {
  const auto a = dialogUi().AskSaveFile(owner_, Request(true));
  if (!a) return false;
  Take(*a);
  return true;
}

bool CommonDialog::ShowOpen() {
  const auto a = dialogUi().AskOpenFile(owner_, Request(false));
  if (!a) return false;
  Take(*a);
  return true;
}

// With neither a file nor a printer name in the answer, the printer service is not called and
// keeps what it had.
bool CommonDialog::ShowPrinter() {
  const auto a = dialogUi().AskPrinter(owner_, Copies, DialogTitle);
  if (!a) return false;
  Copies = a->copies;
  PrinterName = a->printerName;
  // The printer prints where the dialog said: a file chosen there, else the device named.
  if (!a->outputFile.isEmpty())
    printer().SelectFile(a->outputFile);
  else if (!PrinterName.isEmpty())
    printer().SelectDevice(PrinterName);
  return true;
}

}  // namespace services
