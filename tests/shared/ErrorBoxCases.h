// The error box's text for a message: the closing point rule, for both the
// engine's ErrorBoxText and the box the windows show. UTF-8.
#pragma once

namespace tablor::test {

struct ErrorBoxCase {
  const char* why;
  const char* message;
  const char* text;
};

inline constexpr ErrorBoxCase kErrorBoxCases[] = {
    {"letter", "abc", "abc."},
    {"cyrillic letter", "ошибка", "ошибка."},
    {"digit", "code 7", "code 7."},
    {"colon", "see:", "see:."},
    {"question mark", "why?", "why?."},
    {"slash, just above the point", "a/", "a/."},
    {"point", "done.", "done."},
    {"exclamation mark", "stop!", "stop!"},
    {"closing parenthesis", "(x)", "(x)"},
    {"apostrophe", "'a'", "'a'"},
    {"comma", "a,", "a,"},
    {"hyphen", "a-", "a-"},
    {"blank", "a ", "a "},
    {"line break", "a\n", "a\n"},
    {"empty", "", ""},
    {"markup", "<b>bold</b>", "<b>bold</b>."},
    {"arg markers", "%1%2", "%1%2."},
};

}  // namespace tablor::test
