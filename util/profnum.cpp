/* Profile files: numbers, booleans and brace lists. */
#include <string.h>

#include <string>

#include "morvane/mem.h"
#include "profil_p.h"

namespace prof {

namespace {

const size_t kValueBuf = 215;   /* typed getters read through this buffer */
const size_t kListBuf = 799;    /* list getters likewise */

char *skipBlanks(char *p)
{
  while (*p == ' ' || *p == '\t') p++;
  return p;
}

int hexDigit(char c)
{
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/* The magnitude of text (decimal, else hexadecimal), modulo 2^32. The
** decimal test cuts the text at every blank it passes, so '12 ab' ends as
** the hexadecimal 12. */
ERRCODE magnitude(char *p, U32 *out)
{
  *out = 0;
  bool decimal = true;
  for (char *q = p; *q; q++) {
    if (*q == ' ' || *q == '\t') { *q = '\0'; continue; }
    if (*q < '0' || *q > '9') { decimal = false; break; }
  }
  if (decimal && *p) {
    U32 v = 0;
    for (char *q = p; *q; q++) v = v * 10u + static_cast<U32>(*q - '0');
    *out = v;
    return MV_OK;
  }
  if (!*p) return MV_PROF_E_NOTNUMBER;
  char *h = p;
  while (*h == '0') h++;
  if (*h == 'x' || *h == 'X') h++;
  U32 v = 0;
  for (; *h; h++) {
    int d = hexDigit(*h);
    if (d < 0) return MV_PROF_E_NOTNUMBER;
    v = v * 16u + static_cast<U32>(d);
  }
  *out = v;
  return MV_OK;
}

} // namespace

ERRCODE toUnsigned32(const char *text, U32 *out)
{
  *out = 0;
  std::string buf(text ? text : "");
  char *p = skipBlanks(&buf[0]);
  if (*p == '-') return MV_PROF_E_NEGATIVE;
  if (*p == '+') p++;
  p = skipBlanks(p);
  return magnitude(p, out);
}

ERRCODE toSigned32(const char *text, S32 *out)
{
  *out = 0;
  std::string buf(text ? text : "");
  char *p = skipBlanks(&buf[0]);
  bool negative = false;
  if (*p == '-') { negative = true; p++; }
  if (*p == '+') p++;
  p = skipBlanks(p);
  U32 m = 0;
  ERRCODE rc = magnitude(p, &m);
  if (rc != MV_OK) return rc;
  *out = static_cast<S32>(negative ? 0u - m : m);
  return MV_OK;
}

} // namespace prof

using namespace prof;

namespace {

bool bothNull(const char *file, const char *section) { return !file && !section; }

ERRCODE readText(const char *file, const char *section, const char *key, char *buf, U32 size)
{
  return MV_GetProfileStr(file, section, key, buf, size, "");
}

ERRCODE toU16(const char *t, U16 *out)
{
  U32 v = 0;
  ERRCODE rc = toUnsigned32(t, &v);
  if (rc == MV_OK && v > 65535u) { *out = 65535; return MV_PROF_E_RANGE16; }
  *out = static_cast<U16>(v);
  return rc;
}

ERRCODE toS16(const char *t, S16 *out)
{
  S32 v = 0;
  ERRCODE rc = toSigned32(t, &v);
  if (rc == MV_OK && (v < -32768 || v > 32767)) { *out = 0; return MV_PROF_E_RANGE16; }
  *out = static_cast<S16>(v);
  return rc;
}

ERRCODE toBool(const char *t, MVBOOL *out)
{
  if (!strcmp(t, "TRUE") || !strcmp(t, "true")) { *out = MV_TRUE; return MV_OK; }
  if (!strcmp(t, "FALSE") || !strcmp(t, "false")) { *out = MV_FALSE; return MV_OK; }
  return MV_PROF_E_NOTBOOL;
}

/* Reads the value text and converts it; the default on any failure. */
template <typename T, typename Conv>
ERRCODE getTyped(const char *file, const char *section, const char *key, T *out, T def, Conv conv)
{
  T v = def;
  ERRCODE rc = MV_OK;
  if (!bothNull(file, section)) {
    char buf[kValueBuf];
    rc = readText(file, section, key, buf, sizeof buf);
    if (rc == MV_OK) rc = conv(buf, &v);
    if (rc != MV_OK) v = def;
  }
  if (out) *out = v;
  return rc;
}

} // namespace

ERRCODE MV_GetProfileU32(const char *file, const char *section, const char *key, U32 *out, U32 def)
{
  return getTyped(file, section, key, out, def, toUnsigned32);
}

ERRCODE MV_GetProfileUInt(const char *file, const char *section, const char *key, unsigned *out, unsigned def)
{
  return getTyped(file, section, key, out, def, toUnsigned32);
}

ERRCODE MV_GetProfileU16(const char *file, const char *section, const char *key, U16 *out, U16 def)
{
  return getTyped(file, section, key, out, def, toU16);
}

ERRCODE MV_GetProfileS32(const char *file, const char *section, const char *key, S32 *out, S32 def)
{
  return getTyped(file, section, key, out, def, toSigned32);
}

ERRCODE MV_GetProfileInt(const char *file, const char *section, const char *key, int *out, int def)
{
  return getTyped(file, section, key, out, def, toSigned32);
}

ERRCODE MV_GetProfileS16(const char *file, const char *section, const char *key, S16 *out, S16 def)
{
  return getTyped(file, section, key, out, def, toS16);
}

ERRCODE MV_GetProfileBool(const char *file, const char *section, const char *key, MVBOOL *out, MVBOOL def)
{
  MVBOOL d = def ? MV_TRUE : MV_FALSE;
  if (bothNull(file, section)) {
    if (out) *out = def;
    return MV_OK;
  }
  char buf[kValueBuf];
  ERRCODE rc = MV_GetProfileStr(file, section, key, buf, sizeof buf, d ? "TRUE" : "FALSE");
  MVBOOL v = d;
  if (rc == MV_OK) rc = toBool(buf, &v);
  if (rc != MV_OK) v = d;
  if (out) *out = v;
  return rc;
}

ERRCODE MV_EnumProfileStr(char *element, const char **cursor, U32 mode, MVBOOL *end)
{
  if (mode != MV_PROF_ENUM_FIRST && mode != MV_PROF_ENUM_NEXT) return MV_PROF_E_ENUMMODE;
  if (!cursor || !*cursor || !element) return MV_PROF_E_SYNTAX;
  const char *p = *cursor;
  if (mode == MV_PROF_ENUM_FIRST) {
    while (*p == ' ' || *p == '\t') p++;
    if (*p != '{') return MV_PROF_E_SYNTAX;
    p++;
  }
  while (*p == ' ' || *p == '\t') p++;
  if (!*p) {
    if (end) *end = MV_TRUE;
    element[0] = '\0';
    *cursor = p;
    return MV_OK;
  }
  std::string e;
  if (*p == '"') {
    for (p++; *p && *p != '"'; p++) {
      if (*p == '\\' && p[1]) {
        p++;
        e += *p == 'n' ? '\n' : *p == 't' ? '\t' : *p;
      } else {
        e += *p;
      }
    }
    if (*p != '"') return MV_PROF_E_QUOTE;
    p++;
    while (*p == ' ' || *p == '\t') p++;
    if (*p != ',' && *p != '}') return MV_PROF_E_SYNTAX;
  } else {
    const char *q = p;
    while (*q && *q != ',' && *q != '}') q++;
    if (!*q) return MV_PROF_E_SYNTAX;
    e.assign(p, static_cast<size_t>(q - p));
    while (!e.empty() && (e.back() == ' ' || e.back() == '\t' || e.back() == '\n')) e.pop_back();
    p = q;
  }
  p++;   /* past "," or "}" */
  copyOut(element, MV_PROF_ELEM_SIZE, e.c_str());
  *cursor = p;
  if (end) *end = MV_FALSE;
  return MV_OK;
}

namespace {

/* Converts one element into the id bytes of the list. */
typedef ERRCODE (*ElemConv)(const char *elem, void *id);

ERRCODE elemText(const char *e, void *id) { copyOut(static_cast<char *>(id), MV_PROF_ELEM_SIZE, e); return MV_OK; }
ERRCODE elemU32(const char *e, void *id) { return toUnsigned32(e, static_cast<U32 *>(id)); }
ERRCODE elemS32(const char *e, void *id) { return toSigned32(e, static_cast<S32 *>(id)); }
ERRCODE elemU16(const char *e, void *id) { return toU16(e, static_cast<U16 *>(id)); }
ERRCODE elemS16(const char *e, void *id) { return toS16(e, static_cast<S16 *>(id)); }
ERRCODE elemBool(const char *e, void *id)
{
  MVBOOL b = MV_FALSE;
  ERRCODE rc = toBool(e, &b);
  U32 v = b ? 1u : 0u;
  memcpy(id, &v, sizeof v);
  return rc;
}

ERRCODE getList(const char *file, const char *section, const char *key, HLIST *out,
                MV_LISTFLAG flags, U32 idSize, IDCMPPROCPTR cmp, ElemConv conv)
{
  if (out) *out = nullptr;
  char buf[kListBuf];
  ERRCODE rc = readText(file, section, key, buf, sizeof buf);
  if (rc != MV_OK) return rc;
  HLIST list = nullptr;
  rc = MV_ListCreate(&list, idSize, 0, flags, cmp, nullptr);
  if (rc != MV_OK) return rc;
  const char *cursor = buf;
  char elem[MV_PROF_ELEM_SIZE];
  unsigned char id[MV_PROF_ELEM_SIZE];
  U32 mode = MV_PROF_ENUM_FIRST;
  for (;;) {
    MVBOOL end = MV_FALSE;
    rc = MV_EnumProfileStr(elem, &cursor, mode, &end);
    mode = MV_PROF_ENUM_NEXT;
    if (rc != MV_OK || end) break;
    memset(id, 0, sizeof id);
    rc = conv(elem, id);
    if (rc == MV_OK) rc = (flags & MV_LIST_SORTED) ? MV_ListAddTo(list, id, nullptr) : MV_ListAddLast(list, id, nullptr);
    if (rc != MV_OK) break;
  }
  if (rc != MV_OK) {
    MV_ListDestroy(&list);
    return rc;
  }
  if (out) *out = list; else MV_ListDestroy(&list);
  return MV_OK;
}

} // namespace

ERRCODE MV_GetProfileStrList(const char *file, const char *section, const char *key, HLIST *out, MV_LISTFLAG flags)
{
  return getList(file, section, key, out, flags | MV_LIST_STRING_ID, MV_PROF_ELEM_SIZE, nullptr, elemText);
}

ERRCODE MV_GetProfileU32List(const char *file, const char *section, const char *key, HLIST *out, MV_LISTFLAG flags)
{
  return getList(file, section, key, out, flags, 4, nullptr, elemU32);
}

ERRCODE MV_GetProfileU16List(const char *file, const char *section, const char *key, HLIST *out, MV_LISTFLAG flags)
{
  return getList(file, section, key, out, flags, 2, nullptr, elemU16);
}

ERRCODE MV_GetProfileS16List(const char *file, const char *section, const char *key, HLIST *out, MV_LISTFLAG flags)
{
  return getList(file, section, key, out, flags, 2, MV_MemS16Cmp, elemS16);
}

ERRCODE MV_GetProfileS32List(const char *file, const char *section, const char *key, HLIST *out, MV_LISTFLAG flags)
{
  return getList(file, section, key, out, flags, 4, MV_MemS32Cmp, elemS32);
}

ERRCODE MV_GetProfileBoolList(const char *file, const char *section, const char *key, HLIST *out, MV_LISTFLAG flags)
{
  return getList(file, section, key, out, flags, 4, nullptr, elemBool);
}
