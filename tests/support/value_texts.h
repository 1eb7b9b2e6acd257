/* Texts of every shape for the read-back tests of our writers: letters, a
** blank every ninth character (never the first or the last), a byte above
** 127 every fifth (among them the pair that UTF-8 would read as one letter);
** and ISO 8859-1 text whose every byte above 127 is such a pair ("M\xC3\xBCller":
** what a reader guessing UTF-8 would change). */
#ifndef HV_TESTS_SUPPORT_VALUE_TEXTS_H
#define HV_TESTS_SUPPORT_VALUE_TEXTS_H

#include <stddef.h>

#include <string>

namespace hvtest {

inline std::string ValueText(size_t n, bool blanks, bool high)
{
  static const char kHigh[] = "\xE4\xC3\xBC\xDF\xFC\xE9";
  std::string s;
  for (size_t i = 0; i < n; i++) {
    if (blanks && i % 9 == 8 && i + 1 < n)
      s += ' ';
    else if (high && i % 5 == 4)
      s += kHigh[(i / 5) % 6];
    else
      s += static_cast<char>('a' + i % 26);
  }
  return s;
}

inline std::string Utf8LookingText(size_t n)
{
  std::string s;
  for (size_t i = 0; i < n; i++) s += i % 7 == 3 && i + 1 < n ? (i++, std::string("\xC3\xBC")) : std::string(1, 'a' + i % 26);
  return s;
}

}  // namespace hvtest

#endif
