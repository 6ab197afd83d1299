#pragma once

// How the palette's letter keys complete a typed abbreviation. The completion itself lives
// with the board's typing; the program hands it over here, so both use one table.

#include <QString>

#include <functional>

namespace palette {

using PhraseCompletion = std::function<QString(const QString&)>;

// nullptr: letters are left as typed.
void SetPhraseCompletion(PhraseCompletion complete);
QString CompleteTyped(const QString& text);

}  // namespace palette
