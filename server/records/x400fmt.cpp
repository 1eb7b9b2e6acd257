/* Rewriting a format written with X.400 keywords into item codes. */
#include "oviapi9.h"

#include <string.h>

namespace {

/* Item codes kept as they are written. */
const char *const kItemCodes[] = {
  "id", "no", "sn", "gn", "in", "ge", "u1", "u2", "u3", "u4", "or", "co", "d1", "d2",
  "ad", "en", "ph", "fa", "ex", "jt", "re", "rn", "ca", "is", "rl", "SN", "SM",
  "NA", "OU", "OR", "NO", "X4", "RE",
};

struct Keyword {
  const char *word;
  const char *code;
};

/* Longer keywords first. */
const Keyword kKeywords[] = {
  {"PHONE", "ph"}, {"phone", "ph"},
  {"OU1", "u1"}, {"OU2", "u2"}, {"OU3", "u3"}, {"OU4", "u4"},
  {"ou1", "u1"}, {"ou2", "u2"}, {"ou3", "u3"}, {"ou4", "u4"},
  {"EXT", "ex"}, {"ext", "ex"}, {"FAX", "fa"}, {"fax", "fa"},
  {"ID", "id"}, {"CA", "ca"},
};

const char kLetters[] = "SGIQOCAPRN";
const char *const kLetterCodes[] = {"sn", "gn", "in", "ge", "or", "co", "d1", "d2", "re", "rn"};

/* Translation of the text after a "%": the code to write and the number of
** characters it replaces; 0 characters when nothing matches. */
size_t translate(const char *p, const char **code)
{
  for (const Keyword &k : kKeywords) {
    size_t n = strlen(k.word);
    if (!strncmp(p, k.word, n)) {
      *code = k.code;
      return n;
    }
  }
  for (const char *c : kItemCodes) {
    if (p[0] == c[0] && p[0] && p[1] == c[1]) {
      *code = c;
      return 2;
    }
  }
  if (*p) {
    char up = (*p >= 'a' && *p <= 'z') ? (char)(*p - 'a' + 'A') : *p;
    const char *hit = strchr(kLetters, up);
    if (up && hit) {
      *code = kLetterCodes[hit - kLetters];
      return 1;
    }
  }
  return 0;
}

/* Writes the converted text into out (when given) and returns its length. */
size_t convert(const char *format, char *out)
{
  size_t n = 0;
  for (const char *p = format; *p;) {
    char c = *p++;
    if (out) out[n] = c;
    n++;
    if (c != '%') continue;
    const char *code = nullptr;
    size_t used = translate(p, &code);
    if (!used) {                       /* copied as an ordinary character */
      if (*p) {
        if (out) out[n] = *p;
        n++;
        p++;
      }
      continue;
    }
    if (out) memcpy(out + n, code, strlen(code));
    n += strlen(code);
    p += used;
  }
  return n;
}

}  // namespace

ERRCODE X400toOviapiFormatSizeGet(BaseAccess *, const char *x400Format, U32 *size)
{
  if (!x400Format || !size) return OVIFMT_E_ARG;
  *size = (U32)convert(x400Format, nullptr) + 1;
  return MV_OK;
}

ERRCODE X400toOviapiFormatConvert(BaseAccess *session, const char *x400Format, char *buffer,
                                  U32 size)
{
  if (!x400Format || !buffer) return OVIFMT_E_ARG;
  U32 needed = 0;
  ERRCODE rc = X400toOviapiFormatSizeGet(session, x400Format, &needed);
  if (rc) return rc;
  if (size < needed) return OVIFMT_E_ROOM;
  memset(buffer, 0, size);
  convert(x400Format, buffer);
  return MV_OK;
}
