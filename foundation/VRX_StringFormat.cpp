/* VRX_String::Format: numbered placeholders "%1" .. "%20".
**
** Pass 1 fixes the placeholders: for n = 1, 2, ... the first occurrence of
** the text "%n" is searched; the first missing number ends the scan. "%n!c!"
** carries the printf conversion c, a bare "%n" is a text. Pass 2 takes the
** arguments in number order and replaces each span, moving the later-numbered
** placeholders that lie further on. Inserted values are never searched again.
**
** Conversions come from the string table, which may be an external file, so
** only a plain printf conversion of one argument is accepted: flags, a width,
** a precision, a length and the conversion letter, no "*" and no second "%".
** Anything else is left in the text as it is and takes no argument.
*/
#include <cstdio>
#include <cstring>
#include <string>

#include "VRX_String.h"

namespace {

const int kMaxPlaceholders = 20;
const size_t kMaxConversion = 32;   // longer conversions are not accepted
const size_t kPrintBuffer = 256;    // formatted values keep at most 255 characters

enum ArgKind { kNone, kInt, kLong, kLongLong, kDouble, kLongDouble, kChar, kText, kPointer,
               kOpenQuote, kCloseQuote, kUnknown };

struct Placeholder {
  unsigned long pos;      // offset of the "%"
  unsigned long len;      // bytes of the span
  std::string conv;       // conversion without the "!"s; "s" for a bare "%n"
  ArgKind kind;
  bool live;              // still to be replaced
};

// Classifies a conversion such as "d", "lx", "-10s", "5.2f".
ArgKind Classify(const std::string &conv) {
  if (conv.empty() || conv.size() > kMaxConversion) return kUnknown;
  char last = conv.back();
  if (last == '<') return conv.size() == 1 ? kOpenQuote : kUnknown;
  if (last == '>') return conv.size() == 1 ? kCloseQuote : kUnknown;
  size_t i = 0, end = conv.size() - 1;
  while (i < end && std::strchr("-+ #0", conv[i])) i++;
  while (i < end && conv[i] >= '0' && conv[i] <= '9') i++;
  if (i < end && conv[i] == '.') {
    i++;
    while (i < end && conv[i] >= '0' && conv[i] <= '9') i++;
  }
  std::string length = conv.substr(i, end - i);
  if (length != "" && length != "h" && length != "hh" && length != "l" && length != "ll" &&
      length != "L")
    return kUnknown;
  switch (last) {
    case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
      if (length == "l") return kLong;
      if (length == "ll") return kLongLong;
      return length == "L" ? kUnknown : kInt;
    case 'e': case 'E': case 'f': case 'g': case 'G':
      if (length == "L") return kLongDouble;
      return length.empty() || length == "l" ? kDouble : kUnknown;
    case 'c':
      return length.empty() ? kChar : kUnknown;
    case 's':
      return length.empty() ? kText : kUnknown;
    case 'p':
      return length.empty() ? kPointer : kUnknown;
    default:
      return kUnknown;
  }
}

}  // namespace

VRX_String &VRX_String::Format(int id, ...) {
  va_list args;
  va_start(args, id);
  try {
    VFormat(static_cast<unsigned short>(id), args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
  return *this;
}

VRX_String &VRX_String::Format(const VRX_String *format, ...) {
  VRX_String text(format ? *format : VRX_String());
  va_list args;
  va_start(args, format);
  try {
    VFormat(text, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
  return *this;
}

VRX_String &VRX_String::VFormat(unsigned short id, va_list args) {
  VRX_String text;
  text.Load(id);
  return VFormat(text, args);
}

VRX_String &VRX_String::VFormat(const VRX_String &format, va_list args) {
  VRX_String result(format);

  // Pass 1: fix every placeholder's span in the unchanged text.
  Placeholder ph[kMaxPlaceholders];
  int count = 0;
  for (int n = 1; n <= kMaxPlaceholders; n++) {
    char tag[8];
    std::snprintf(tag, sizeof tag, "%%%d", n);
    unsigned long pos;
    if (!result.Find(tag, 0ul, pos)) break;
    Placeholder &p = ph[count++];
    p.pos = pos;
    p.len = std::strlen(tag);
    p.conv = "s";
    p.live = true;
    unsigned long bang = pos + p.len, close;
    if (bang < result.mLength && result.mText[bang] == '!' &&
        result.Find('!', bang + 1, close)) {
      p.conv.assign(result.mText + bang + 1, close - bang - 1);
      p.len = close + 1 - pos;
    }
    p.kind = Classify(p.conv);
  }

  // Pass 2: values in number order, each replacing its span.
  for (int k = 0; k < count; k++) {
    Placeholder &p = ph[k];
    if (p.kind == kUnknown) continue;
    char buffer[kPrintBuffer];
    std::string fmt = "%" + p.conv;
    const char *value = buffer;
    buffer[0] = 0;
    switch (p.kind) {
      case kInt: std::snprintf(buffer, sizeof buffer, fmt.c_str(), va_arg(args, int)); break;
      case kLong: std::snprintf(buffer, sizeof buffer, fmt.c_str(), va_arg(args, long)); break;
      case kLongLong:
        std::snprintf(buffer, sizeof buffer, fmt.c_str(), va_arg(args, long long));
        break;
      case kDouble: std::snprintf(buffer, sizeof buffer, fmt.c_str(), va_arg(args, double)); break;
      case kLongDouble:
        std::snprintf(buffer, sizeof buffer, fmt.c_str(), va_arg(args, long double));
        break;
      case kChar: std::snprintf(buffer, sizeof buffer, fmt.c_str(), va_arg(args, int)); break;
      case kPointer: std::snprintf(buffer, sizeof buffer, fmt.c_str(), va_arg(args, void *)); break;
      case kOpenQuote: value = GetBeginningQuote(); break;
      case kCloseQuote: value = GetEndingQuote(); break;
      case kText: {
        const char *text = va_arg(args, const char *);
        if (!text) text = "";
        if (p.conv == "s") value = text;     // inserted whole, at any length
        else std::snprintf(buffer, sizeof buffer, fmt.c_str(), text);
        break;
      }
      default: break;
    }
    if (!p.live || p.pos + p.len > result.mLength) continue;   // argument still taken
    long delta = static_cast<long>(std::strlen(value)) - static_cast<long>(p.len);
    unsigned long spanEnd = p.pos + p.len;
    result.Replace(p.pos, p.len, value);
    for (int j = k + 1; j < count; j++) {
      if (ph[j].pos >= spanEnd) ph[j].pos = static_cast<unsigned long>(ph[j].pos + delta);
      else if (ph[j].pos + ph[j].len > p.pos) ph[j].live = false;   // overlapped: gone
    }
  }
  *this = result;
  return *this;
}
