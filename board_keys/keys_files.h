#pragma once

// The board's file keys: numbered JPEG pages (F6, F7), the picture viewer (F12), the
// saved-picture list (Up, Down), the picture list (PgUp, PgDn), the viewer's picture on a
// cleared board (Insert) and the partner pictures of a list entry (Enter, Shift+Enter).
//
// The key dispatcher checks each key's conditions (label hidden, modifier state) and
// calls these. A failing step throws platform::StepFailure, which ends the key press;
// the list keys (NextListed, PreviousListed) skip their failing steps instead and never
// throw. A failure of PaintViewer is meant to end only that command.

#include <QImage>
#include <QString>

class ds;

namespace board_keys {

class BoardKeys;

// Puts the commands below into their places of the key order.
void FillFileKeys(BoardKeys& keys, ds& b);

// The message shown when a page was meant to be written and nothing was.
QString PageNotSavedText();

// The page file name for a base name and number: geo00.jpg, geo09.jpg, geo10.jpg, geo100.jpg.
QString PageFileName(const QString& baseName, int number);

// A name typed at the folder prompt is one folder directly under the drive root.
bool IsFolderName(const QString& name);

// The board's persistent image at its scale size, as the pages hold it.
QImage BoardPixels(ds& b);

void SavePage(ds& b);          // F6
void RewritePage(ds& b);       // F7
void ToggleViewer(ds& b);      // F12
void PreviousSaved(ds& b);     // Up
void NextSaved(ds& b);         // Down
void NextListed(ds& b);        // PgUp
void PreviousListed(ds& b);    // PgDn
void PaintViewer(ds& b);       // Insert
// Enter (top 240, cut 0) and Shift+Enter (top 300, cut 300).
void PaintPartners(ds& b, double top, double heightCut);

}  // namespace board_keys
