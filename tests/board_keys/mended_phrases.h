#pragma once

// Abbreviations whose phrases were misspelled at first, with the phrase they complete to,
// for the tests that type them on the board and on the palette's keys.

struct MendedPhrase {
  const char* typed;
  const char* phrase;
};

inline constexpr MendedPhrase kMendedPhrases[] = {
    {"العلا", "العلاقة بينهما"},
    {"مجموع جذ", "مجموع جذرى المعادلة"},
    {"الفر", "الفرق بين جذرى المعادلة"},
};
