/*
 * Keeps one replaceable completion function for typed text; while none is set, text comes back
 * unchanged.
 */
#include "palette/completion.h"

namespace palette {

namespace {
PhraseCompletion& Completion() {
  static PhraseCompletion c;
  return c;
}
}  // namespace

void SetPhraseCompletion(PhraseCompletion complete) { Completion() = std::move(complete); }

QString CompleteTyped(const QString& text) { return Completion() ? Completion()(text) : text; }

}  // namespace palette
