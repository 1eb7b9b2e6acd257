#include "VRX_ABHeaderMap.h"

#include <ctype.h>
#include <string.h>

#include <string>
#include <vector>

#include "VRX_ABRec.h"
#include "VRX_String.h"

namespace {

/* Letters and digits in lower case: "E-Mail 1" and "e-mail 1" alike. */
std::string Key(const char *text)
{
  std::string out;
  for (const char *p = text; p && *p; p++)
    if (isalnum(static_cast<unsigned char>(*p))) out += static_cast<char>(tolower(static_cast<unsigned char>(*p)));
  return out;
}

/* Names other programs give the fields, keyed as above. */
const struct {
  const char *key;
  U32 field;
} kOtherNames[] = {
    {"surname", 25001},          {"familyname", 25001},      {"givenname", 25002},
    {"businessphone", 25005},    {"workphone", 25005},       {"phone", 25005},
    {"businessphone2", 25009},   {"businessfax", 25013},     {"fax", 25013},
    {"homephone", 25019},        {"homephone2", 25022},      {"mobilephone", 25025},
    {"mobile", 25025},           {"cellphone", 25025},       {"pager", 25031},
    {"assistantsphone", 25034},  {"webpage", 25036},         {"website", 25036},
    {"url", 25036},              {"email", 25038},           {"emailaddress", 25038},
    {"email1address", 25038},    {"email2address", 25039},   {"homestate", 25042},
    {"homepostalcode", 25043},   {"homezip", 25043},         {"homecountryregion", 25044},
    {"businessstreet", 25045},   {"businessstate", 25047},   {"businesspostalcode", 25048},
    {"businesszip", 25048},      {"businesscountryregion", 25049}, {"jobtitle", 25051},
    {"organization", 25052},     {"organisation", 25052},    {"notes", 25073},
    {"note", 25073},
};

}  // namespace

U32 ABFieldOfHeader(const char *header)
{
  const std::string key = Key(header);
  if (key.empty()) return 0;
  for (U16 row = 1; row <= VRX_ABRec::GetNumABFields(); row++) {
    const U32 id = VRX_ABRec::GetIndexedFieldId(row);
    if (id == 0) continue;
    VRX_String label;
    VRX_ABRec::GetFieldName(id, label, 1);
    if (Key(label.GetText()) == key) return id;
  }
  for (const auto &n : kOtherNames)
    if (key == n.key) return n.field;
  return 0;
}

U16 MapABHeader(char *const *texts, U16 count, U32 *fieldIds, U16 capacity)
{
  if (texts == nullptr || fieldIds == nullptr) return 0;
  const U16 n = count < capacity ? count : capacity;
  std::vector<U32> found(n, 0);
  U16 named = 0;
  for (U16 i = 0; i < n; i++) {
    const U32 id = texts[i] ? ABFieldOfHeader(texts[i]) : 0;
    bool taken = false;
    for (U16 j = 0; j < i && !taken; j++) taken = found[j] == id;
    if (id != 0 && !taken) {
      found[i] = id;
      named++;
    }
  }
  if (named < 2) return 0;
  for (U16 i = 0; i < capacity; i++) fieldIds[i] = i < n ? found[i] : 0;
  return named;
}
