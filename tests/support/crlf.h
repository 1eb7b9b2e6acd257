/* Text written in a test with LF line ends, given the CR LF ends that
** card and calendar files carry. */
#ifndef HV_TESTS_SUPPORT_CRLF_H
#define HV_TESTS_SUPPORT_CRLF_H

#include <string>

namespace hvtest {

inline std::string Crlf(const std::string &lf)
{
  std::string out;
  for (char c : lf) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace hvtest

#endif
