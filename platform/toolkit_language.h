#pragma once

class QCoreApplication;

namespace platform {

// Gives the toolkit's own dialogs (files, colours, printing) their Arabic texts, when the
// desktop has the toolkit's Arabic translation installed; false when it has not. The program's
// windows set their own directions, so the program's default direction stays left to right.
bool InstallToolkitArabic(QCoreApplication& app);

}  // namespace platform
