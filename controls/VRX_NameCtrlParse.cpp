/* VRX_NameCtrl: the qualifier, the words and the organisational units of
** the typed text, and the preparation of each name part. */
#include "VRX_NameCtrl.h"

#include <cctype>
#include <cstring>

namespace {

bool IsBlank(char c) { return isspace(static_cast<unsigned char>(c)) != 0; }

/* Length of a qualifier found at text (its colon included), 0 for none:
** the letters of qualifier in order, any number of them, then ":". */
size_t MatchQualifier(const char *text, const char *qualifier)
{
  if (text[0] == '\0' || text[0] != qualifier[0]) return 0;
  for (size_t k = 1;; k++) {
    if (text[k] == ':') return k + 1;
    if (qualifier[k] == ':' || qualifier[k] == '\0' || text[k] != qualifier[k]) return 0;
  }
}

}  // namespace

int VRX_NameCtrl::StripQualifier(VRX_String &text, VRX_String &rest)
{
  VRX_String resource, group;
  resource.Load(20013);
  group.Load(20014);
  text.MakeUpper();
  const char *t = text.GetText();
  size_t start = 0;
  while (t[start] == ' ') start++;
  size_t length = MatchQualifier(t + start, resource.GetText());
  if (length > 0) {
    rest = text.Mid(start + length);
    return kResource;
  }
  length = MatchQualifier(t + start, group.GetText());
  if (length > 0) {
    rest = text.Mid(start + length);
    rest.TrimLeft();
    return kGroup;
  }
  rest = text;
  return kPerson;
}

void VRX_NameCtrl::ParseWords(VRX_String &text, VRX_TArray<VRX_String> &words, VRX_TArray<VRX_String> &units)
{
  const char *t = text.GetText();
  size_t at = 0, length = text.GetSize();
  while (at < length) {
    if (IsBlank(t[at])) {
      at++;
      continue;
    }
    if (t[at] == '/') {
      VRX_String orgs = text.Mid(at + 1);
      ParseOrgs(units, orgs);
      break;
    }
    size_t end = at;
    while (end < length && !IsBlank(t[end]) && t[end] != '/') end++;
    words.Add(text.Mid(at, end - at));
    at = end;
  }
  RemoveCarets(words);
}

void VRX_NameCtrl::ParseOrgs(VRX_TArray<VRX_String> &units, VRX_String &text)
{
  const U32 first = units.GetSize();
  for (int i = 0; i < 4; i++) units.Add(VRX_String(""));
  int positional = 1;
  U32 next = 0;                       // next unit filled by position
  size_t at = 0;
  const size_t length = text.GetSize();
  while (at <= length && next < 4) {
    unsigned long slash = 0;
    size_t end = text.Find('/', at, slash) ? slash : length;
    VRX_String token = text.Mid(at, end - at);
    token.Trim();
    at = end + 1;

    const char *k = token.GetText();
    int keyword = 0;
    if (token.GetSize() >= 4 && k[0] == 'O' && k[1] == 'U' && k[2] >= '1' && k[2] <= '4') {
      size_t p = 3;
      while (IsBlank(k[p])) p++;
      if (k[p] == '=') {
        keyword = 1;
        VRX_String value = token.Mid(p + 1);
        value.Trim();
        U32 unit = first + static_cast<U32>(k[2] - '1');
        if (units[unit].GetSize() > 0)
          HandleError(eUnitTwice);
        else
          units[unit] = value;
        positional = 0;
      }
    }
    if (!keyword) {
      if (positional)
        units[first + next++] = token;
      else if (token.GetSize() > 0)
        HandleError(eUnitOrder);
    }
    if (end >= length) break;
  }
}

void VRX_NameCtrl::PrepareName(const VRX_String &in, VRX_String &out, unsigned int max)
{
  out = in;
  out.TruncateAt('*');
  out.Trim();
  if (out.GetSize() > max) out = out.Left(max);
}

void VRX_NameCtrl::PrepareInitials(const VRX_String &in, VRX_String &out, unsigned int max)
{
  VRX_String copy(in);
  copy.FindAndReplaceAll(".", "");
  PrepareName(copy, out, max);
}

void VRX_NameCtrl::PrepareOrgUnit(const VRX_String &in, VRX_String &out) { PrepareName(in, out, 32); }
