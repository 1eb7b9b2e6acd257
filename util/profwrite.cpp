/* Profile files: adding sections and writing values.
**
** A write builds the whole new contents in memory and replaces the file
** through a new file in the same directory renamed over it, so a failure at
** any point leaves the old file as it was. */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "profil_p.h"

using namespace prof;

namespace {

const size_t kSectionMax = 212;   /* characters of a section name */

ERRCODE writeAll(int fd, const std::string &s)
{
  size_t done = 0;
  while (done < s.size()) {
    ssize_t n = write(fd, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return MV_PROF_E_WRITE;
    done += static_cast<size_t>(n);
  }
  return MV_OK;
}

/* Replaces file by contents: mkstemp beside it, the old file's mode (0600
** for a new file), written, synced, renamed over the old one. */
ERRCODE replaceFile(const char *file, const std::string &contents)
{
  mode_t mode = 0600;
  struct stat st;
  if (stat(file, &st) == 0) mode = st.st_mode & 07777;
  std::string tmp = std::string(file) + ".XXXXXX";
  int fd = mkstemp(&tmp[0]);
  if (fd < 0) return MV_PROF_E_WRITE;
  ERRCODE rc = fchmod(fd, mode) == 0 ? MV_OK : MV_PROF_E_WRITE;
  if (rc == MV_OK) rc = writeAll(fd, contents);
  if (rc == MV_OK && fsync(fd) != 0) rc = MV_PROF_E_WRITE;
  if (close(fd) != 0 && rc == MV_OK) rc = MV_PROF_E_WRITE;
  if (rc == MV_OK && rename(tmp.c_str(), file) != 0) rc = MV_PROF_E_WRITE;
  if (rc != MV_OK) unlink(tmp.c_str());
  return rc;
}

/* The file must exist and be writable, as for an update in place. */
ERRCODE loadForUpdate(const char *file, std::string &text)
{
  ERRCODE rc = load(file, text);
  if (rc == MV_OK && access(file, W_OK) != 0) rc = MV_PROF_E_OPEN;
  return rc;
}

/* A section name a header line can hold. */
ERRCODE checkSectionName(const char *section)
{
  if (!section || !*section) return MV_PROF_E_NOSECTNAME;
  if (strlen(section) > kSectionMax || strpbrk(section, "[]\r\n")) return MV_PROF_E_SYNTAX;
  return MV_OK;
}

bool validKey(const char *key)
{
  return key && *key && *key != '[' && !strpbrk(key, "=\r\n");
}

/* The text to write for value: as it is when it reads back unchanged,
** otherwise quoted with \n, \t, \" and \\ escapes. */
ERRCODE encodeValue(const char *value, std::string &out)
{
  if (strchr(value, '\r')) return MV_PROF_E_SYNTAX;
  std::string back;
  bool open = false;
  out = value;
  if (!strchr(value, '\n') && decodeLineValue(out, back, &open) == MV_OK && !open && back == out)
    return MV_OK;
  out = "\"";
  for (const char *p = value; *p; p++) {
    switch (*p) {
    case '\n': out += "\\n"; break;
    case '\t': out += "\\t"; break;
    case '"':  out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    default:   out += *p; break;
    }
  }
  out += '"';
  return MV_OK;
}

/* Writes enc over the value field of the entry whose "=" ends at valueAt,
** as it is (no blanks after it); the rest of the file follows unchanged. */
ERRCODE replaceField(std::string &text, size_t line, size_t valueAt, const std::string &enc)
{
  size_t field = valueAt;
  while (field < text.size() && text[field] == ' ') field++;
  size_t eol = text.find('\n', field);
  std::string repl = enc + '\n';
  if ((field - line) + repl.size() > kLineMax) return MV_PROF_E_SYNTAX;
  text.replace(field, eol == std::string::npos ? std::string::npos : eol + 1 - field, repl);
  return MV_OK;
}

/* Checks an entry to write and encodes its value into enc. */
ERRCODE encodeEntry(const char *section, const char *key, const char *value, std::string &enc)
{
  if (!section) return MV_PROF_E_NOSECTNAME;
  if (!validKey(key) || !value) return MV_PROF_E_SYNTAX;
  return encodeValue(value, enc);
}

/* Writes the encoded value enc of key into text. */
ERRCODE writeEncoded(std::string &text, const char *section, const char *key, const std::string &enc, bool mayInsert)
{
  size_t body = 0;
  ERRCODE rc = findSection(text, section, &body, nullptr);
  if (rc != MV_OK) return mayInsert ? rc : MV_PROF_E_NOKEY;
  size_t line = 0, valueAt = 0;
  rc = findKey(text, body, key, &line, &valueAt);
  if (rc == MV_OK) {
    rc = replaceField(text, line, valueAt, enc);
  } else if (rc == MV_PROF_E_NOKEY && mayInsert) {
    std::string entry = std::string(key) + " = " + enc + "\n";
    if (entry.size() > kLineMax) return MV_PROF_E_SYNTAX;
    if (body > 0 && text[body - 1] != '\n') entry.insert(0, 1, '\n');   /* header ends the file */
    text.insert(body, entry);
    rc = MV_OK;
  }
  return rc;
}

ERRCODE writeValue(const char *file, const char *section, const char *key, const char *value, bool mayInsert)
{
  if (!file || !*file) return MV_PROF_E_NOFILE;
  std::string enc;
  ERRCODE rc = encodeEntry(section, key, value, enc);
  if (rc != MV_OK) return rc;
  std::string text;
  rc = loadForUpdate(file, text);
  if (rc == MV_OK) rc = writeEncoded(text, section, key, enc, mayInsert);
  if (rc != MV_OK) return rc;
  return replaceFile(file, text);
}

} // namespace

ERRCODE prof::writeValueIn(std::string &text, const char *section, const char *key, const char *value, bool mayInsert)
{
  std::string enc;
  ERRCODE rc = encodeEntry(section, key, value, enc);
  if (rc != MV_OK) return rc;
  return writeEncoded(text, section, key, enc, mayInsert);
}

ERRCODE prof::addSectionIn(std::string &text, const char *section)
{
  ERRCODE rc = checkSectionName(section);
  if (rc != MV_OK) return rc;
  if (findSection(text, section, nullptr, nullptr) == MV_OK) return MV_PROF_E_DUPSECTION;
  text += "\n[";
  text += section;
  text += "]\n";
  return MV_OK;
}

ERRCODE prof::deleteSectionIn(std::string &text, const char *section)
{
  if (!section) return MV_PROF_E_NOSECTNAME;
  size_t header = 0, body = 0;
  ERRCODE rc = findSection(text, section, &body, &header);
  if (rc != MV_OK) return rc;
  size_t pos = body, start = text.size(), len = 0;
  bool another = false;
  while (nextLine(text, pos, start, len)) {
    if (text[start] == '[') { another = true; break; }
  }
  if (another) {
    text.erase(header, start - header);
  } else {
    /* the last section also takes the line feed written before its header */
    size_t from = header > 0 && text[header - 1] == '\n' ? header - 1 : header;
    text.erase(from);
  }
  return MV_OK;
}

ERRCODE MV_AddSection(const char *file, const char *section)
{
  if (!file || !*file) return MV_PROF_E_NOFILE;
  ERRCODE rc = checkSectionName(section);
  if (rc != MV_OK) return rc;
  std::string text;
  if (access(file, F_OK) == 0) {
    rc = loadForUpdate(file, text);
    if (rc != MV_OK) return rc;
  }
  rc = addSectionIn(text, section);
  if (rc != MV_OK) return rc;
  return replaceFile(file, text);
}

ERRCODE MV_AddOrUpdateProfileStr(const char *file, const char *section, const char *key, const char *value)
{
  return writeValue(file, section, key, value, true);
}

ERRCODE MV_UpdateProfileStr(const char *file, const char *section, const char *key, const char *value)
{
  return writeValue(file, section, key, value, false);
}

ERRCODE MV_DeleteProfileSection(const char *file, const char *section)
{
  if (!file || !*file) return MV_PROF_E_NOFILE;
  if (!section) return MV_PROF_E_NOSECTNAME;
  std::string text;
  ERRCODE rc = loadForUpdate(file, text);
  if (rc == MV_OK) rc = deleteSectionIn(text, section);
  if (rc != MV_OK) return rc;
  return replaceFile(file, text);
}

ERRCODE MV_DeleteProfileKey(const char *file, const char *section, const char *key)
{
  if (!file || !*file) return MV_PROF_E_NOFILE;
  if (!section) return MV_PROF_E_NOSECTNAME;
  if (!key) return MV_PROF_E_NOKEY;
  std::string text;
  ERRCODE rc = loadForUpdate(file, text);
  size_t body = 0, line = 0, valueAt = 0, end = 0;
  if (rc == MV_OK) rc = findSection(text, section, &body, nullptr);
  if (rc == MV_OK) rc = findKey(text, body, key, &line, &valueAt);
  std::string value;
  if (rc == MV_OK) rc = decodeValue(text, valueAt, value, &end);
  if (rc == MV_PROF_E_QUOTE || rc == MV_PROF_E_SYNTAX) {   /* a damaged value goes with its line */
    end = text.find('\n', valueAt);
    end = end == std::string::npos ? text.size() : end + 1;
    rc = MV_OK;
  }
  if (rc != MV_OK) return rc;
  text.erase(line, end - line);
  return replaceFile(file, text);
}
