/* Profile files: finding sections and keys, decoding values, listings. */
#include <stdio.h>
#include <string.h>

#include "profil_p.h"

namespace prof {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

size_t skipBlanks(const std::string &s, size_t i, size_t end)
{
  while (i < end && isBlank(s[i])) i++;
  return i;
}

/* Offset of the comment "#" of s: the first one neither inside double
** quotes nor after a backslash; npos when there is none. */
size_t commentAt(const std::string &s)
{
  bool quoted = false;
  for (size_t i = 0; i < s.size(); i++) {
    if (s[i] == '\\') { i++; continue; }
    if (s[i] == '"') quoted = !quoted;
    else if (s[i] == '#' && !quoted) return i;
  }
  return std::string::npos;
}

void trimTrailing(std::string &s)
{
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.pop_back();
}

std::string cutAtEol(const std::string &s)
{
  size_t e = s.find_first_of("\r\n");
  return e == std::string::npos ? s : s.substr(0, e);
}

/* One line of a brace list: comment removed, trailing blanks trimmed. */
std::string braceSegment(std::string s)
{
  size_t c = commentAt(s);
  if (c != std::string::npos) s.erase(c);
  trimTrailing(s);
  return s;
}

bool endsWithBrace(const std::string &s)
{
  return !s.empty() && s.back() == '}';
}

ERRCODE decodeQuoted(const std::string &s, size_t i, std::string &out)
{
  out.clear();
  for (i++; i < s.size(); i++) {
    char c = s[i];
    if (c == '"') return MV_OK;
    if (c == '\\' && i + 1 < s.size()) {
      char n = s[++i];
      out += n == 'n' ? '\n' : n == 't' ? '\t' : n;
      continue;
    }
    out += c;
  }
  return MV_PROF_E_QUOTE;
}

} // namespace

bool nextLine(const std::string &text, size_t &pos, size_t &start, size_t &len)
{
  if (pos >= text.size()) return false;
  start = pos;
  size_t limit = text.size() - pos < kLineMax ? text.size() - pos : kLineMax;
  const void *nl = memchr(text.data() + pos, '\n', limit);
  len = nl ? static_cast<size_t>(static_cast<const char *>(nl) - (text.data() + pos)) + 1 : limit;
  pos += len;
  return true;
}

ERRCODE load(const char *file, std::string &text)
{
  text.clear();
  FILE *f = file ? fopen(file, "rb") : nullptr;
  if (!f) return MV_PROF_E_OPEN;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  bool bad = ferror(f) != 0;
  fclose(f);
  return bad ? MV_PROF_E_OPEN : MV_OK;
}

ERRCODE findSection(const std::string &text, const char *section, size_t *body, size_t *header)
{
  const size_t nameLen = strlen(section);
  size_t pos = 0, start, len;
  while (nextLine(text, pos, start, len)) {
    if (text[start] != '[') continue;
    const size_t end = start + len;
    size_t i = skipBlanks(text, start + 1, end);
    if (end - i < nameLen || text.compare(i, nameLen, section) != 0) continue;
    i = skipBlanks(text, i + nameLen, end);
    if (i < end && text[i] == ']') {
      if (body) *body = pos;
      if (header) *header = start;
      return MV_OK;
    }
  }
  return MV_PROF_E_NOSECTION;
}

ERRCODE findKey(const std::string &text, size_t body, const char *key, size_t *line, size_t *value)
{
  const size_t keyLen = strlen(key);
  size_t pos = body, start, len;
  while (nextLine(text, pos, start, len)) {
    if (text[start] == '[') break;
    const size_t end = start + len;
    size_t i = skipBlanks(text, start, end);
    if (end - i < keyLen || text.compare(i, keyLen, key) != 0) continue;
    i = skipBlanks(text, i + keyLen, end);
    if (i < end && text[i] == '=') {
      if (line) *line = start;
      if (value) *value = i + 1;
      return MV_OK;
    }
  }
  return MV_PROF_E_NOKEY;
}

ERRCODE decodeLineValue(const std::string &raw, std::string &out, bool *openBrace)
{
  *openBrace = false;
  std::string s = cutAtEol(raw);
  size_t i = skipBlanks(s, 0, s.size());
  s.erase(0, i);
  if (!s.empty() && s[0] == '"') return decodeQuoted(s, 0, out);
  if (!s.empty() && s[0] == '{') {
    out = braceSegment(s);
    *openBrace = !endsWithBrace(out);
    return MV_OK;
  }
  size_t c = commentAt(s);
  if (c != std::string::npos) s.erase(c);
  trimTrailing(s);
  if (s.find('"') != std::string::npos) return MV_PROF_E_QUOTE;
  out = s;
  return MV_OK;
}

ERRCODE decodeValue(const std::string &text, size_t value, std::string &out, size_t *end)
{
  size_t pos = value, start, len;
  if (end) *end = text.size();
  if (!nextLine(text, pos, start, len)) {   /* "=" ends the file */
    out.clear();
    return MV_OK;
  }
  if (end) *end = pos;
  bool open = false;
  ERRCODE rc = decodeLineValue(text.substr(start, len), out, &open);
  if (rc != MV_OK || !open) return rc;
  bool lastEmpty = out.empty();
  while (!endsWithBrace(out)) {
    if (!nextLine(text, pos, start, len)) return MV_PROF_E_SYNTAX;
    std::string s = cutAtEol(text.substr(start, len));
    s.erase(0, skipBlanks(s, 0, s.size()));
    s = braceSegment(s);
    if (!lastEmpty) out += ' ';
    out += s;
    lastEmpty = s.empty();
    if (end) *end = pos;
  }
  return MV_OK;
}

ERRCODE readValue(const char *file, const char *section, const char *key, std::string &out)
{
  out.clear();
  if (!file) return MV_PROF_E_NOFILE;
  if (!section) return MV_PROF_E_NOSECTNAME;
  if (!key) return MV_PROF_E_NOKEY;
  std::string text;
  ERRCODE rc = load(file, text);
  if (rc == MV_OK) rc = readValueIn(text, section, key, out);
  return rc;
}

ERRCODE readValueIn(const std::string &text, const char *section, const char *key, std::string &out)
{
  out.clear();
  size_t body = 0, value = 0;
  ERRCODE rc = findSection(text, section, &body, nullptr);
  if (rc == MV_OK) rc = findKey(text, body, key, nullptr, &value);
  if (rc == MV_OK) rc = decodeValue(text, value, out);
  return rc;
}

void copyOut(char *buf, U32 size, const char *src)
{
  if (!buf || size == 0) return;
  size_t n = src ? strlen(src) : 0;
  if (n > size - 1) n = size - 1;
  if (n) memcpy(buf, src, n);
  buf[n] = '\0';
  buf[size - 1] = '\0';
}

} // namespace prof

using namespace prof;

ERRCODE MV_GetProfileStr(const char *file, const char *section, const char *key,
                         char *buffer, U32 size, const char *def)
{
  if (!file && !section) {
    copyOut(buffer, size, def);
    return MV_OK;
  }
  std::string v;
  ERRCODE rc = readValue(file, section, key, v);
  copyOut(buffer, size, rc == MV_OK ? v.c_str() : def);
  return rc;
}

ERRCODE MV_IsAProfileSection(const char *file, const char *section, MVBOOL *out)
{
  if (out) *out = MV_FALSE;
  if (!file) return MV_PROF_E_NOFILE;
  if (!section) return MV_PROF_E_NOSECTNAME;
  std::string text;
  ERRCODE rc = load(file, text);
  if (rc != MV_OK) return rc;
  if (out) *out = findSection(text, section, nullptr, nullptr) == MV_OK ? MV_TRUE : MV_FALSE;
  return MV_OK;
}

namespace {

ERRCODE listSections(const char *file, HLIST *out, bool numericOnly)
{
  if (out) *out = nullptr;
  if (!file) return MV_PROF_E_NOFILE;
  std::string text;
  ERRCODE rc = load(file, text);
  if (rc != MV_OK) return rc;
  HLIST names = nullptr;
  rc = MV_ListCreate(&names, MV_PROF_SECTNAME_SIZE, 0, MV_LIST_UNIQUE | MV_LIST_STRING_ID, nullptr, nullptr);
  if (rc != MV_OK) return rc;
  size_t pos = 0, start, len;
  while (rc == MV_OK && nextLine(text, pos, start, len)) {
    if (text[start] != '[') continue;
    size_t end = start + 1;
    while (end < start + len && !strchr(" \t]\r\n", text[end])) end++;
    std::string name = text.substr(start + 1, end - start - 1);
    if (name.size() > MV_PROF_SECTNAME_SIZE - 1) name.resize(MV_PROF_SECTNAME_SIZE - 1);
    char id[MV_PROF_SECTNAME_SIZE] = {0};
    memcpy(id, name.data(), name.size());
    /* duplicates are checked over every name, numeric or not */
    rc = MV_ListAddLast(names, id, nullptr);
    if (rc == MV_LIST_EDUPLICATE) rc = MV_PROF_E_DUPSECTION;
  }
  if (rc == MV_OK && numericOnly) {
    HLIST digits = nullptr;
    rc = MV_ListCreate(&digits, MV_PROF_SECTNAME_SIZE, 0, MV_LIST_UNIQUE | MV_LIST_STRING_ID, nullptr, nullptr);
    char id[MV_PROF_SECTNAME_SIZE];
    ERRCODE e = rc == MV_OK ? MV_ListGetFirst(names, id, nullptr) : MV_LIST_EEND;
    while (rc == MV_OK && e == MV_OK) {
      size_t n = strlen(id);
      if (n > 0 && strspn(id, "0123456789") == n) rc = MV_ListAddLast(digits, id, nullptr);
      e = MV_ListGetNext(names, id, nullptr);
    }
    if (rc == MV_OK && e != MV_LIST_EEND) rc = e;
    MV_ListDestroy(&names);
    names = digits;
  }
  if (rc != MV_OK) {
    if (names) MV_ListDestroy(&names);
    return rc;
  }
  if (out) *out = names; else MV_ListDestroy(&names);
  return MV_OK;
}

/* An entry line of a section listing: false for lines that are skipped. */
bool entryOfLine(const std::string &line, std::string &key, size_t &valueAt)
{
  size_t i = 0;
  while (i < line.size() && strchr(" =\t\n\r\b", line[i]) && line[i] != '\0') i++;
  if (line.size() - i < 2) return false;
  size_t eq = line.find('=', i);
  if (eq == std::string::npos) return false;
  if (line[i] == '#' || line[i] == '/') return false;
  size_t k = i;
  while (k < eq && line[k] != ' ' && line[k] != '\t') k++;
  key = line.substr(i, k - i);
  if (key.size() > MV_PROF_KEY_SIZE - 2) key.resize(MV_PROF_KEY_SIZE - 2);
  valueAt = eq + 1;
  return true;
}

} // namespace

ERRCODE MV_GetProfileSections(const char *file, HLIST *out)
{
  return listSections(file, out, false);
}

ERRCODE MV_GetProfileNumericSections(const char *file, HLIST *out)
{
  return listSections(file, out, true);
}

ERRCODE MV_GetProfileSection(const char *file, const char *section, HLIST *out)
{
  if (out) *out = nullptr;
  if (!file) return MV_PROF_E_NOFILE;
  if (!section) return MV_PROF_E_NOSECTNAME;
  std::string text;
  ERRCODE rc = load(file, text);
  size_t body = 0;
  if (rc == MV_OK) rc = findSection(text, section, &body, nullptr);
  if (rc != MV_OK) return rc;
  HLIST entries = nullptr;
  rc = MV_ListCreate(&entries, MV_PROF_KEY_SIZE, MV_PROF_VALUE_SIZE,
                     MV_LIST_UNIQUE | MV_LIST_STRING_ID | MV_LIST_STRING_DATA, nullptr, nullptr);
  if (rc != MV_OK) return rc;
  size_t pos = body, start, len;
  while (rc == MV_OK && nextLine(text, pos, start, len)) {
    if (text[start] == '[') break;
    std::string key;
    size_t valueAt = 0;
    if (!entryOfLine(text.substr(start, len), key, valueAt)) continue;
    std::string value;
    rc = decodeValue(text, start + valueAt, value);
    if (rc != MV_OK) break;
    if (value.size() > MV_PROF_VALUE_SIZE - 2) value.resize(MV_PROF_VALUE_SIZE - 2);
    char id[MV_PROF_KEY_SIZE] = {0};
    memcpy(id, key.data(), key.size());
    rc = MV_ListAddLast(entries, id, value.c_str());
    if (rc == MV_LIST_EDUPLICATE) rc = MV_PROF_E_DUPKEY;
  }
  if (rc != MV_OK) {
    MV_ListDestroy(&entries);
    return rc;
  }
  if (out) *out = entries; else MV_ListDestroy(&entries);
  return MV_OK;
}

ERRCODE MV_GetProfileVersion(char *buffer)
{
  if (buffer) memcpy(buffer, "A.01.02", 8);
  return MV_OK;
}
