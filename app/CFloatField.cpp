/* The decimal-number field. */
#include "CFloatField.h"

#include <Xm/Text.h>
#include <locale.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const unsigned short kSeparator = 4359;
const size_t kPartMax = 11;    // characters of each part
const size_t kJoinedMax = 19;  // of both together
const long kFullLength = 7;

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

/* The number in the C locale, whatever the program's is. */
double ToDouble(const std::string &text)
{
  static locale_t sC = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  return sC ? strtod_l(text.c_str(), nullptr, sC) : std::atof(text.c_str());
}

}  // namespace

CFloatField::CFloatField(const char *name) : CTextField(name)
{
  mSeparatorText.Load(kSeparator);
  if (mSeparatorText.GetSize() > 0) mSeparator = mSeparatorText[0];
}

CFloatField::~CFloatField() {}

const char *CFloatField::className() { return "CFloatField"; }

void CFloatField::create(Widget parent) { CTextField::create(parent); }

void CFloatField::CheckString(char *inserted, int *length, const VRX_String &kept) const
{
  if (inserted == nullptr || length == nullptr) return;
  int present = 0;
  for (unsigned long i = 0; i < kept.GetSize(); i++)
    if (kept[i] == mSeparator) present++;
  int i = 0;
  while (i < *length) {
    char c = inserted[i];
    bool keep = std::isdigit(static_cast<unsigned char>(c)) != 0;
    if (c == mSeparator) keep = present + (i == 0 ? 1 : 0) < 2;
    if (keep) {
      i++;
      continue;
    }
    std::memmove(inserted + i, inserted + i + 1, static_cast<size_t>(*length - i - 1));
    (*length)--;
  }
}

void CFloatField::DoModifyVerify(Widget w, long, XtPointer call)
{
  XmTextVerifyCallbackStruct *cbs = static_cast<XmTextVerifyCallbackStruct *>(call);
  if (cbs == nullptr || cbs->text == nullptr) return;
  // The separators that stay count, not those of the text being replaced.
  VRX_String current;
  GetString(current);
  long from = std::max<long>(0, std::min<long>(cbs->startPos, cbs->endPos));
  long to = std::min<long>(static_cast<long>(current.GetSize()), std::max<long>(cbs->startPos, cbs->endPos));
  VRX_String kept = current.Left(static_cast<unsigned long>(from)) + current.Mid(static_cast<unsigned long>(to));
  long last = XmTextGetLastPosition(w);
  if (cbs->startPos >= cbs->currInsert && last == kFullLength && cbs->text->length > 0) {
    cbs->doit = False;
    return;
  }
  CheckString(cbs->text->ptr, &cbs->text->length, kept);
}

int CFloatField::GetValue(float *value)
{
  VRX_String text;
  GetString(text);
  unsigned long n = text.GetSize();
  if (n == 0) return 0;
  std::string integer, fraction;
  unsigned long i = 0;
  for (; i < n && text[i] != '.' && !IsLetter(text[i]); i++)
    if (integer.size() < kPartMax) integer += text[i];
  if (i < n && IsLetter(text[i])) return 0;
  int valid = 1;
  if (i < n) {
    fraction += text[i++];
    for (; i < n; i++) {
      if (text[i] == '.' || IsLetter(text[i])) {
        valid = 0;
        break;
      }
      if (fraction.size() < kPartMax) fraction += text[i];
    }
  }
  std::string joined = (integer + fraction).substr(0, kJoinedMax);
  if (value) *value = static_cast<float>(ToDouble(joined));
  return valid;
}

void CFloatField::SetValue(float value)
{
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
  // "." as the point, whatever the locale gave.
  for (char *p = text; *p; p++)
    if (*p == ',') *p = '.';
  SetString(VRX_String(text));
}
