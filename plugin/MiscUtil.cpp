#include "MiscUtil.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>

static const long kSeconds1970To1991 = 662688000L;

int CalcSystemTimeToUTCOffsetInMinutes()
{
  // The whole offset, so the hours in which the local date and the UTC date
  // differ are not a day off.
  time_t now = time(nullptr);
  struct tm local;
  if (localtime_r(&now, &local) == nullptr) return 0;
  return static_cast<int>(local.tm_gmtoff / 60);
}

void stripLeadingWhiteSpace(char *text)
{
  if (text == nullptr) return;
  char *from = text;
  while (*from && isspace(static_cast<unsigned char>(*from))) from++;
  if (from != text) memmove(text, from, strlen(from) + 1);
}

char *UMisc::FormatDateTimeTogether(unsigned long time, int mode)
{
  if ((mode & 3) == 0) return nullptr;
  char *out = static_cast<char *>(malloc(256));
  if (out == nullptr) return nullptr;
  // The wall clock at that moment, with the offset of its own date: today's
  // would put a time across a change to or from summer time an hour out.
  time_t seconds = static_cast<time_t>(static_cast<long long>(time) * 60 + kSeconds1970To1991);
  struct tm wall;
  const char *format = (mode & 3) == 3 ? "%X , %x" : (mode & 2) ? "%X" : "%x";
  if (localtime_r(&seconds, &wall) == nullptr || strftime(out, 256, format, &wall) == 0) out[0] = 0;
  return out;
}

static unsigned short hexLUT[256];
static bool hexLUTReady = false;

void initHexLUT()
{
  if (hexLUTReady) return;
  for (int i = 0; i < 256; i++) hexLUT[i] = 0xFFFF;
  for (int i = 0; i < 10; i++) hexLUT['0' + i] = static_cast<unsigned short>(i);
  for (int i = 0; i < 6; i++) hexLUT['A' + i] = static_cast<unsigned short>(10 + i);
  hexLUTReady = true;
}

bool EvaluateHexDblChar(const char *pair, char &out)
{
  initHexLUT();
  unsigned short high = hexLUT[static_cast<unsigned char>(pair[0])];
  unsigned short low = high != 0xFFFF ? hexLUT[static_cast<unsigned char>(pair[1])] : 0xFFFF;
  if (high == 0xFFFF || low == 0xFFFF) {
    out = '!';
    return false;
  }
  out = static_cast<char>(high * 16 + low);
  return true;
}

void UMisc::StripQuotedPrintable(char *text, int dropLineFeeds)
{
  if (text == nullptr) return;
  initHexLUT();
  const std::string copy(text);
  const char *in = copy.c_str();
  char *out = text;
  while (*in) {
    if (*in != '=') {
      *out++ = *in++;
      continue;
    }
    char byte;
    if (in[1] == '\r' && in[2] == '\n') {
      in += 3;
    } else if (in[1] != 0 && EvaluateHexDblChar(in + 1, byte)) {
      in += 3;
      if (!(dropLineFeeds && byte == '\n')) *out++ = byte;
    } else {
      in++;
    }
  }
  *out = 0;
}

namespace {

/* The details text as it is built up. */
struct Text {
  std::string s;
  bool any = false;
  void Add(const char *part)
  {
    if (part == nullptr) return;
    s += part;
    any = true;
  }
  char *Take() const { return any ? strdup(s.c_str()) : nullptr; }
};

}  // namespace

void GetDetailsFromParam(const vcal_param *param, char **title, char **details)
{
  if (param == nullptr || title == nullptr || details == nullptr) return;
  const VCAL_PROPERTY_FLAGS &f = param->Pflag;
  bool showTime = true, endLine = true, location = true;
  const char *startLabel = "Start: ", *endLabel = "End:   ";
  if (param->vCalType != VCAL_TYPE_EVENT) {
    location = false;
    endLabel = "Due:   ";
  } else if (param->Categories == 3 || param->Categories == 4) {
    showTime = endLine = location = false;
    startLabel = "Date: ";
  } else if (param->Categories == 1) {
    showTime = location = false;
  }
  const int mode = 1 + (showTime ? 2 : 0);

  const char *t = "Untitled";
  if (f.vFlag_Description && param->Description != nullptr)
    t = param->Description;
  else if (f.vFlag_Summary && param->Summary != nullptr)
    t = param->Summary;
  *title = strdup(t);

  Text d;
  if (f.vFlag_Dtstart) {
    char *when = UMisc::FormatDateTimeTogether(param->Dtstart, mode);
    if (when != nullptr) {
      d.Add(startLabel);
      d.Add(when);
      d.Add("\n");
      free(when);
    }
  }
  if (endLine && (f.vFlag_Dtend || f.vFlag_Due)) {
    char *when = UMisc::FormatDateTimeTogether(f.vFlag_Dtend ? param->Dtend : param->Due, mode);
    if (when != nullptr) {
      d.Add(endLabel);
      d.Add(when);
      d.Add("\n\n");
      free(when);
    }
  }
  if (location && f.vFlag_Location && param->Location != nullptr) {
    d.Add("Location: ");
    d.Add(param->Location);
  }
  *details = d.Take();
}
