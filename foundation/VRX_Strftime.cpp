/* MV_strftime: the formatter behind every date and time shown. */
#include "VRX_Strftime.h"

#include <cstdio>
#include <cstring>

#include "VRX_String.h"

namespace {

/* The name tables, loaded from the string table on first use. */
struct NameTables {
  VRX_String shortDays[7];     // %a, 20037-20043
  VRX_String days[7];          // %A, 20044-20050
  VRX_String days2[7];         // %C, 20051-20057
  VRX_String shortMonths[12];  // %h, 20058-20069
  VRX_String months[12];       // %F, 20070-20081
  VRX_String months2[12];      // %K, 20082-20093
  VRX_String ampm[2];          // %p, 20094 am, 20095 pm
  bool loaded = false;
};

NameTables &Tables() {
  static NameTables tables;
  return tables;
}

void LoadStringArray(VRX_String *table, U16 firstId, int count) {
  for (int i = 0; i < count; i++) table[i].Load(static_cast<U16>(firstId + i));
}

void LoadAllStrings() {
  NameTables &t = Tables();
  if (t.loaded) return;
  LoadStringArray(t.shortDays, 20037, 7);
  LoadStringArray(t.days, 20044, 7);
  LoadStringArray(t.days2, 20051, 7);
  LoadStringArray(t.shortMonths, 20058, 12);
  LoadStringArray(t.months, 20070, 12);
  LoadStringArray(t.months2, 20082, 12);
  LoadStringArray(t.ampm, 20094, 2);
  t.loaded = true;
}

const char *Name(const VRX_String *table, int count, int index) {
  if (index < 0 || index >= count) return "";
  return table[index].GetText();
}

int TwelveHour(int hour) {
  int h = hour % 12;
  return h == 0 ? 12 : h;
}

/* The output under construction: R of the description is mRoom. */
class Output {
public:
  Output(char *buffer, size_t size) : mBuffer(buffer), mPos(0), mRoom(size), mFull(false) {}

  bool Full() const { return mFull; }

  void Char(char c) {
    mRoom--;
    if (mRoom > 0) {
      mBuffer[mPos++] = c;
    } else {
      mFull = true;
    }
  }

  void Text(const char *text) {
    size_t n = std::strlen(text);
    if (n >= mRoom) {
      n = mRoom - 1;
      mFull = true;
    }
    std::memcpy(mBuffer + mPos, text, n);
    mPos += n;
    mRoom -= n;
  }

  void Terminate() { mBuffer[mPos] = 0; }

private:
  char *mBuffer;
  size_t mPos;     // characters written
  size_t mRoom;    // size less the characters written
  bool mFull;
};

const size_t kMaxWidthDigits = 2;

/* value in decimal with at least minDigits digits, zeros in front, as
** printf's %0<minDigits>d writes it. */
void ZeroPadded(int value, int minDigits, char *out, size_t size) {
  if (value < 0) {
    std::snprintf(out, size, "%0*d", minDigits, value);
    return;
  }
  char digits[16];
  int n = 0;
  unsigned v = static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (n < minDigits) digits[n++] = '0';
  size_t k = 0;
  while (n > 0) out[k++] = digits[--n];
  out[k] = 0;
}

}  // namespace

U32 MV_strftime(char *buffer, size_t size, const char *format, const struct tm *time) {
  LoadAllStrings();
  if (size == 0 || !buffer) return 4;
  std::memset(buffer, 0, size);
  if (!format || !time) return 4;
  const NameTables &t = Tables();
  Output out(buffer, size);
  char number[128];
  for (const char *p = format; *p && !out.Full(); p++) {
    if (*p != '%') {
      out.Char(*p);
      continue;
    }
    char width[kMaxWidthDigits + 1] = {0};
    size_t digits = 0;
    while (p[1] >= '0' && p[1] <= '9') {
      if (digits < kMaxWidthDigits) width[digits++] = p[1];
      p++;
    }
    char letter = p[1];
    if (!letter) break;   // a % at the end produces nothing
    p++;
    int value = 0;
    int plain = 2;   // digits at least, without a width
    bool numeric = true;
    switch (letter) {
      case 'a': out.Text(Name(t.shortDays, 7, time->tm_wday)); numeric = false; break;
      case 'A': out.Text(Name(t.days, 7, time->tm_wday)); numeric = false; break;
      case 'C': out.Text(Name(t.days2, 7, time->tm_wday)); numeric = false; break;
      case 'h': out.Text(Name(t.shortMonths, 12, time->tm_mon)); numeric = false; break;
      case 'F': out.Text(Name(t.months, 12, time->tm_mon)); numeric = false; break;
      case 'K': out.Text(Name(t.months2, 12, time->tm_mon)); numeric = false; break;
      case 'p': out.Text(t.ampm[time->tm_hour >= 12 ? 1 : 0].GetText()); numeric = false; break;
      case 'r':
        std::snprintf(number, sizeof number, "%02d:%02d:%02d ", TwelveHour(time->tm_hour),
                      time->tm_min, time->tm_sec);
        out.Text(number);
        if (!out.Full()) out.Text(t.ampm[time->tm_hour >= 12 ? 1 : 0].GetText());
        numeric = false;
        break;
      case 'd': value = time->tm_mday; break;
      case 'm': value = time->tm_mon + 1; break;
      case 'Y': value = time->tm_year + 1900; break;
      case 'y': value = time->tm_year % 100; break;
      case 'H': value = time->tm_hour; break;
      case 'I': value = TwelveHour(time->tm_hour); plain = 1; break;
      case 'M': value = time->tm_min; break;
      case 'S': value = time->tm_sec; break;
      case 'j': value = time->tm_yday; plain = 3; break;
      default: out.Char(letter); numeric = false; break;
    }
    if (!numeric) continue;
    if (digits) {
      char printfFormat[kMaxWidthDigits + 3] = {'%'};
      std::memcpy(printfFormat + 1, width, digits);
      printfFormat[digits + 1] = 'd';
      printfFormat[digits + 2] = 0;
      std::snprintf(number, sizeof number, printfFormat, value);
    } else {
      ZeroPadded(value, plain, number, sizeof number);
    }
    out.Text(number);
  }
  out.Terminate();
  return 4;
}

U32 MV_strftime(VRX_String &out, const char *format, const struct tm *time) {
  char buffer[256];
  U32 result = MV_strftime(buffer, sizeof buffer, format, time);
  out = buffer;
  return result;
}
