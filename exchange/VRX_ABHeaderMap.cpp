#include "VRX_ABHeaderMap.h"

#include <ctype.h>
#include <string.h>

#include <string>
#include <vector>

#include "VRX_ABRec.h"
#include "VRX_ABTypedColumns.h"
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

/* The text without blanks around it, in lower case. */
std::string Exact(const char *text)
{
  std::string out;
  for (const char *p = text; p && *p; p++) out += static_cast<char>(tolower(static_cast<unsigned char>(*p)));
  const size_t from = out.find_first_not_of(" \t");
  if (from == std::string::npos) return "";
  return out.substr(from, out.find_last_not_of(" \t") - from + 1);
}

/* Names other programs give the fields, as they write them. */
const struct {
  const char *name;
  U32 field;
} kOtherNames[] = {
    {"Surname", 25001},          {"Family Name", 25001},      {"Given Name", 25002},
    {"Business Phone", 25005},   {"Work Phone", 25005},       {"Phone", 25005},
    {"Business Phone 2", 25009}, {"Business Fax", 25013},     {"Fax", 25013},
    {"Home Phone", 25019},       {"Home Phone 2", 25022},     {"Mobile Phone", 25025},
    {"Mobile", 25025},           {"Cell Phone", 25025},       {"Pager", 25031},
    {"Assistant's Phone", 25034}, {"Web Page", 25036},        {"Web Site", 25036},
    {"URL", 25036},              {"E-mail", 25038},           {"E-mail Address", 25038},
    {"E-mail 1 Address", 25038}, {"E-mail 2 Address", 25039}, {"Home State", 25042},
    {"Home Postal Code", 25043}, {"Home ZIP", 25043},         {"Home Country/Region", 25044},
    {"Business Street", 25045},  {"Business State", 25047},   {"Business Postal Code", 25048},
    {"Business ZIP", 25048},     {"Business Country/Region", 25049}, {"Job Title", 25051},
    {"Organization", 25052},     {"Organisation", 25052},     {"Notes", 25073},
    {"Note", 25073},             {"Organization Name", 25052}, {"Organization Title", 25051},
    {"Organization Department", 25053},
    // spreadsheets in German and French (ISO 8859-1 bytes, as the reader gives them)
    {"Nachname", 25001},         {"Vorname", 25002},          {"Firma", 25052},
    {"E-Mail-Adresse", 25038},   {"Telefon", 25005},          {"Mobiltelefon", 25025},
    {"Handy", 25025},            {"Stra\xDF" "e", 25040},      {"Ort", 25041},
    {"PLZ", 25043},              {"Postleitzahl", 25043},     {"Land", 25044},
    {"Geburtstag", 25060},       {"Notizen", 25073},          {"Nom", 25001},
    {"Pr\xE9nom", 25002},        {"Soci\xE9t\xE9", 25052},    {"Courriel", 25038},
    {"T\xE9l\xE9phone", 25005},  {"Portable", 25025},         {"Adresse", 25040},
    {"Ville", 25041},            {"Code postal", 25043},      {"Pays", 25044},
    {"Anniversaire", 25060},
    // a mail program's contacts export in German (its own column names)
    {"Abteilung", 25053},        {"Position", 25051},         {"B\xFCro", 25054},
    {"Stra\xDF" "e gesch\xE4" "ftlich", 25045}, {"Ort gesch\xE4" "ftlich", 25046},
    {"Region gesch\xE4" "ftlich", 25047}, {"Bundesland gesch\xE4" "ftlich", 25047},
    {"Postleitzahl gesch\xE4" "ftlich", 25048}, {"Land gesch\xE4" "ftlich", 25049},
    {"Land/Region gesch\xE4" "ftlich", 25049}, {"Stra\xDF" "e privat", 25040}, {"Ort privat", 25041},
    {"Region privat", 25042},    {"Bundesland privat", 25042}, {"Postleitzahl privat", 25043},
    {"Land privat", 25044},      {"Land/Region privat", 25044}, {"Telefon gesch\xE4" "ftlich", 25005},
    {"Telefon gesch\xE4" "ftlich 2", 25009}, {"Fax gesch\xE4" "ftlich", 25013}, {"Fax privat", 25016},
    {"Telefon privat", 25019},   {"Telefon privat 2", 25022}, {"Mobiltelefon 2", 25028},
    {"Telefon Assistent", 25034}, {"Name Assistent", 25055},  {"E-Mail 2: Adresse", 25039},
    {"Webseite", 25036},         {"Jahrestag", 25061},        {"Partner", 25067},
    {"Benutzer 1", 25069},       {"Benutzer 2", 25070},       {"Benutzer 3", 25071},
    {"Benutzer 4", 25072},       {"Konto", 25057},            {"Bundesland/Kanton gesch\xE4" "ftlich", 25047},
    {"Bundesland/Kanton privat", 25042},
};

/* A web-mail service's numbered column ("E-mail 1 - Value", "Phone 2 -
** Value", "Address 1 - City", "Organization 1 - Title"); phones and
** addresses as their number gives them, until a record's type moves them
** (VRX_ABTypedColumns). */
U32 NumberedField(const char *header)
{
  std::string kind, part;
  int n = 0;
  if (!SplitNumberedColumn(header, kind, n, part)) return 0;
  static const U32 kMails[] = {25038, 25039};
  static const U32 kWebs[] = {25036, 25037};
  static const U32 kPhones[] = {25005, 25019, 25025, 25009, 25022, 25028, 25013, 25016, 25031};
  static const char *const kParts[] = {"street", "city", "region", "postal code", "country"};
  static const U32 kAddresses[2][5] = {{25040, 25041, 25042, 25043, 25044}, {25045, 25046, 25047, 25048, 25049}};
  if (n < 1) return 0;
  const size_t i = static_cast<size_t>(n - 1);
  if ((kind == "e-mail" || kind == "email") && part == "value") return i < 2 ? kMails[i] : 0;
  if (kind == "website" && part == "value") return i < 2 ? kWebs[i] : 0;
  if (kind == "phone" && part == "value") return i < sizeof kPhones / sizeof kPhones[0] ? kPhones[i] : 0;
  if (kind == "address" && i < 2)
    for (size_t p = 0; p < 5; p++)
      if (part == kParts[p]) return kAddresses[i][p];
  if (kind == "organization" && n == 1) {
    if (part == "name") return 25052;
    if (part == "title") return 25051;
    if (part == "department") return 25053;
  }
  return 0;
}

/* Labels that other programs give to something else: a mail program's
** "Title" is the person's (Mr, Dr), so it names the job title only loosely. */
const char *const kLooseLabels[] = {"title"};

bool LooseLabel(const std::string &exact)
{
  for (const char *l : kLooseLabels)
    if (exact == l) return true;
  return false;
}

/* The first field whose label or other name matches, 0 for none. */
template <class Match>
U32 FieldNamed(Match match, bool looseLabels)
{
  for (U16 row = 1; row <= VRX_ABRec::GetNumABFields(); row++) {
    const U32 id = VRX_ABRec::GetIndexedFieldId(row);
    if (id == 0) continue;
    VRX_String label;
    VRX_ABRec::GetFieldName(id, label, 1);
    if ((looseLabels || !LooseLabel(Exact(label.GetText()))) && match(label.GetText())) return id;
  }
  for (const auto &n : kOtherNames)
    if (match(n.name)) return n.field;
  return 0;
}

U32 ExactField(const char *header)
{
  const std::string text = Exact(header);
  if (text.empty()) return 0;
  if (const U32 numbered = NumberedField(header)) return numbered;
  return FieldNamed([&text](const char *name) { return Exact(name) == text; }, false);
}

U32 LooseField(const char *header)
{
  const std::string key = Key(header);
  if (key.empty()) return 0;
  return FieldNamed([&key](const char *name) { return Key(name) == key; }, true);
}

}  // namespace

U32 ABFieldOfHeader(const char *header)
{
  const U32 exact = ExactField(header);
  return exact != 0 ? exact : LooseField(header);
}

U16 MapABHeader(char *const *texts, U16 count, U32 *fieldIds, U16 capacity)
{
  if (texts == nullptr || fieldIds == nullptr) return 0;
  const U16 n = count < capacity ? count : capacity;
  std::vector<U32> found(n, 0);
  U16 named = 0;
  // the columns named exactly first, then the others by the looser rule
  for (int pass = 0; pass < 2; pass++)
    for (U16 i = 0; i < n; i++) {
      if (found[i] != 0 || texts[i] == nullptr) continue;
      const U32 id = pass == 0 ? ExactField(texts[i]) : LooseField(texts[i]);
      bool taken = false;
      for (U16 j = 0; j < n && !taken; j++) taken = found[j] == id;
      if (id != 0 && !taken) {
        found[i] = id;
        named++;
      }
    }
  if (named < 2) return 0;
  for (U16 i = 0; i < capacity; i++) fieldIds[i] = i < n ? found[i] : 0;
  return named;
}
