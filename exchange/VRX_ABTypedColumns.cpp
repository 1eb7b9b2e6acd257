#include "VRX_ABTypedColumns.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "VRX_ABRec.h"

namespace {

std::string Lower(const std::string &s)
{
  std::string out = s;
  for (char &c : out) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Trim(const std::string &s)
{
  const size_t from = s.find_first_not_of(" \t*");
  if (from == std::string::npos) return "";
  return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

// the numbers of the phones, in the order a free one is taken
const U32 kPhones[] = {25005, 25009, 25019, 25022, 25025, 25028, 25013, 25016, 25031, 25034};
// street, city, state, postal code, country
const U32 kHome[] = {25040, 25041, 25042, 25043, 25044};
const U32 kBusiness[] = {25045, 25046, 25047, 25048, 25049};

const struct {
  const char *type;
  U32 first, second;
} kPhoneTypes[] = {
    {"mobile", 25025, 25028}, {"cell", 25025, 25028},   {"work", 25005, 25009},     {"business", 25005, 25009},
    {"home", 25019, 25022},   {"fax", 25013, 25016},    {"work fax", 25013, 25016}, {"home fax", 25013, 25016},
    {"other fax", 25013, 25016}, {"pager", 25031, 0},   {"assistant", 25034, 0},
};

template <size_t N>
int IndexIn(const U32 (&list)[N], U32 id)
{
  for (size_t i = 0; i < N; i++)
    if (list[i] == id) return static_cast<int>(i);
  return -1;
}

/* The type's text: the first of several ("Home ::: Work"), without the
** mark of the primary one ("* Home"), in lower case. */
std::string TypeOf(const char *text)
{
  std::string t = text;
  const size_t more = t.find(":::");
  if (more != std::string::npos) t = t.substr(0, more);
  return Lower(Trim(t));
}

}  // namespace

bool SplitNumberedColumn(const char *name, std::string &kind, int &number, std::string &part)
{
  if (name == nullptr) return false;
  const std::string text = Lower(Trim(name));
  const size_t dash = text.find(" - ");
  if (dash == std::string::npos) return false;
  const std::string left = text.substr(0, dash);
  const size_t blank = left.find_last_of(' ');
  if (blank == std::string::npos || blank + 1 >= left.size()) return false;
  const std::string digits = left.substr(blank + 1);
  if (digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), [](char c) { return isdigit(static_cast<unsigned char>(c)); }))
    return false;
  kind = left.substr(0, blank);
  number = atoi(digits.c_str());
  part = Trim(text.substr(dash + 3));
  return !kind.empty() && !part.empty();
}

bool VRX_ABTypedColumns::IsTypeColumn(U16 column) const
{
  for (const Group &g : mGroups)
    if (g.type == column) return true;
  return false;
}

void VRX_ABTypedColumns::Find(char *const *header, U16 count)
{
  mGroups.clear();
  if (header == nullptr) return;
  struct Named {
    std::string kind;
    int number;
    std::string part;
  };
  std::vector<Named> names(count);
  for (U16 i = 0; i < count; i++)
    if (!SplitNumberedColumn(header[i], names[i].kind, names[i].number, names[i].part)) names[i].kind.clear();
  for (U16 t = 0; t < count; t++) {
    const Named &n = names[t];
    if ((n.kind != "phone" && n.kind != "address") || (n.part != "type" && n.part != "label")) continue;
    Group g{n.kind == "phone" ? 1 : 0, t, {}};
    for (U16 i = 0; i < count; i++)
      if (i != t && names[i].kind == n.kind && names[i].number == n.number && names[i].part != "type" &&
          names[i].part != "label")
        g.members.push_back(i);
    if (!g.members.empty()) mGroups.push_back(g);
  }
}

void VRX_ABTypedColumns::Apply(char *const *fields, U16 count, U32 *ids, U16 columns, int mapping) const
{
  if (fields == nullptr || ids == nullptr) return;
  const U16 n = std::min(count, columns);
  auto hasText = [&](U16 c) { return c < n && fields[c] != nullptr && fields[c][0] != '\0'; };
  // the columns the record's known types move, taken out of the mapping first
  struct Move {
    U16 column;
    U32 was;
    std::vector<U32> wanted;   // the fields of the type, best first
  };
  std::vector<Move> moves;
  for (const Group &g : mGroups) {
    if (!hasText(g.type)) continue;
    const std::string type = TypeOf(fields[g.type]);
    for (U16 c : g.members) {
      if (c >= n || ids[c] == 0 || (!mapping && !hasText(c))) continue;
      Move m{c, ids[c], {}};
      if (g.phone) {
        if (IndexIn(kPhones, ids[c]) < 0) continue;
        for (const auto &p : kPhoneTypes)
          if (type == p.type) {
            m.wanted.push_back(p.first);
            if (p.second) m.wanted.push_back(p.second);
          }
        if (m.wanted.empty()) continue;
        for (U32 id : kPhones) m.wanted.push_back(id);
      } else {
        int part = IndexIn(kHome, ids[c]);
        if (part < 0) part = IndexIn(kBusiness, ids[c]);
        if (part < 0) continue;
        const bool home = type == "home";
        if (!home && type != "work" && type != "business") continue;
        m.wanted = {home ? kHome[part] : kBusiness[part], home ? kBusiness[part] : kHome[part]};
      }
      moves.push_back(m);
      ids[c] = 0;
    }
  }
  // a mapping keeps each field on one column; a record needs only the
  // columns that hold a text
  auto used = [&](U32 id) {
    for (U16 c = 0; c < n; c++)
      if (ids[c] == id && (mapping || hasText(c))) return true;
    return false;
  };
  for (const Move &m : moves) {
    U32 to = 0;
    for (U32 id : m.wanted)
      if (!used(id)) {
        to = id;
        break;
      }
    ids[m.column] = to != 0 ? to : m.was;
  }
  // an empty column of the record never overwrites a text moved onto its field
  if (!mapping)
    for (const Move &m : moves)
      for (U16 c = 0; c < n; c++)
        if (c != m.column && !hasText(c) && ids[c] == ids[m.column]) ids[c] = 0;
}

namespace {

/* Cuts a text of several values ("a ::: b") in place; its values in order. */
std::vector<char *> CutValues(char *text)
{
  std::vector<char *> out;
  if (text == nullptr || text[0] == '\0') return out;
  for (char *at = text;;) {
    char *cut = strstr(at, ":::");
    char *end = cut ? cut : at + strlen(at);
    while (end > at && end[-1] == ' ') end--;
    while (*at == ' ') at++;
    if (cut) *end = '\0';
    if (*at) out.push_back(at);
    if (!cut) break;
    at = cut + 3;
  }
  return out;
}

}  // namespace

void VRX_ABTypedColumns::SplitValues(char **texts, std::string &spilt)
{
  if (texts == nullptr) return;
  // the first and the second of each kind
  static const U32 kPairs[][2] = {{25038, 25039}, {25036, 25037}, {25005, 25009},
                                  {25019, 25022}, {25025, 25028}, {25013, 25016}};
  for (const auto &pair : kPairs) {
    const U16 first = VRX_ABRec::FieldIdToArrayIndex(pair[0]), second = VRX_ABRec::FieldIdToArrayIndex(pair[1]);
    if (first == 0 || second == 0) continue;
    if (!(texts[first - 1] && strstr(texts[first - 1], ":::")) && !(texts[second - 1] && strstr(texts[second - 1], ":::")))
      continue;
    std::vector<char *> mine = CutValues(texts[first - 1]), theirs = CutValues(texts[second - 1]);
    // each field keeps its own first value; a free one takes the next left
    std::vector<char *> rest;
    char *one = nullptr, *two = nullptr;
    if (!mine.empty()) {
      one = mine[0];
      rest.assign(mine.begin() + 1, mine.end());
    }
    if (!theirs.empty()) {
      two = theirs[0];
      rest.insert(rest.end(), theirs.begin() + 1, theirs.end());
    }
    for (char **free : {&two, &one})
      if (*free == nullptr && !rest.empty()) {
        *free = rest.front();
        rest.erase(rest.begin());
      }
    if (one) texts[first - 1] = one;
    if (two) texts[second - 1] = two;
    if (rest.empty()) continue;
    VRX_String label;
    VRX_ABRec::GetFieldName(pair[0], label, 1);
    if (!spilt.empty()) spilt += "\r\n";
    spilt += std::string(label.GetText()) + ":";
    for (size_t i = 0; i < rest.size(); i++) spilt += std::string(i ? ", " : " ") + rest[i];
  }
}
