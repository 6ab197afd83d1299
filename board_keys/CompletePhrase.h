#pragma once

// Exam phrases from a few typed letters: a text that is exactly one of the known
// abbreviations becomes its whole phrase.

#include <QString>

#include <span>

namespace board_keys {

struct PhraseRule {
  const char16_t* abbreviation;
  const char16_t* phrase;
};

// The rules in the order they are tried.
std::span<const PhraseRule> PhraseRules();

// Tries every rule once, first to last, each on the text the earlier ones left; a rule
// applies only when the whole text equals its abbreviation.
QString CompletePhrase(const QString& text);

}  // namespace board_keys
