/* Text forms of items, events, instances and attendances through two-letter
** field codes. The four formatters share one loop (fmtRun); each supplies
** its table of codes and the function that writes one field. */
#include "oviapi9.h"
#include "oviapi2.h"
#include "ovicmp.h"
#include "ovisess.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

/* ---- output ---- */

struct Out {
  char *buf;
  U32   pos;     /* next position */
  U32   room;    /* characters still free (the NUL excluded) */
};

void put(Out &o, char c)
{
  if (o.room) {
    o.buf[o.pos++] = c;
    o.room--;
  } else if (o.pos) {
    o.buf[o.pos - 1] = c;     /* no room: overwrite the last position */
  }
}

/* Writes len characters of text aligned in |width| (right for a positive
** width, left for a negative one); a longer text is written whole. */
void putField(Out &o, const char *text, size_t len, long width)
{
  size_t w = (size_t)(width < 0 ? -width : width);
  size_t pad = w > len ? w - len : 0;
  if (width > 0)
    for (size_t i = 0; i < pad && o.room; i++) put(o, ' ');
  for (size_t i = 0; i < len && o.room; i++) put(o, text[i]);
  if (width < 0)
    for (size_t i = 0; i < pad && o.room; i++) put(o, ' ');
}

/* Length of a text field: up to its NUL, never past the field. */
template <size_t N>
size_t flen(const char (&field)[N])
{
  const void *nul = memchr(field, 0, N);
  return nul ? (size_t)((const char *)nul - field) : N - 1;
}

template <size_t N>
void putText(Out &o, const char (&field)[N], long width)
{
  putField(o, field, flen(field), width);
}

void putNumber(Out &o, U32 value, long width)
{
  char digits[16];
  int n = snprintf(digits, sizeof digits, "%u", (unsigned)value);
  putField(o, digits, (size_t)n, width);
}

void putString(Out &o, const char *s, long width) { putField(o, s, strlen(s), width); }

/* ---- work area for composite texts ---- */

struct Work {
  char   text[320];
  size_t len = 0;
  void add(const char *s, size_t n) {
    if (n > sizeof text - 1 - len) n = sizeof text - 1 - len;
    memcpy(text + len, s, n);
    len += n;
    text[len] = 0;
  }
  void add(const char *s) { add(s, strlen(s)); }
  template <size_t N> void addField(const char (&f)[N]) { add(f, flen(f)); }
};

/* ---- codes ---- */

enum { ARG_MAX = 79 };

struct Code {
  char a, b;       /* as written in the tables */
  U8   nargs;      /* brace arguments taken */
  U32  star;       /* natural width of "*" */
  int  id;         /* the formatter's own number */
};

U32 product(char a, char b) { return (U32)(unsigned char)a * (U32)(unsigned char)b; }

const Code *findCode(const Code *table, size_t n, char a, char b)
{
  U32 p = product(a, b);
  for (size_t i = 0; i < n; i++)
    if (product(table[i].a, table[i].b) == p) return &table[i];
  return nullptr;
}

struct Field {
  const Code *code;
  long        width;
  bool        star;       /* the width was "*" */
  char        arg[2][ARG_MAX + 1];
  bool        has[2];
};

typedef ERRCODE (*FieldFct)(BaseAccess *s, const void *rec, const Field &f, Out &o);

/* Reads "{...}" at *p into arg (cut to 79 characters); braces nest. */
bool readArg(const char **p, char *arg)
{
  const char *s = *p;
  if (*s != '{') return false;
  s++;
  int depth = 1;
  size_t n = 0;
  while (*s) {
    if (*s == '{') depth++;
    if (*s == '}' && --depth == 0) {
      s++;
      break;
    }
    if (n < ARG_MAX) arg[n++] = *s;
    s++;
  }
  arg[n] = 0;
  *p = s;
  return true;
}

const char *argOr(const Field &f, int i, const char *dflt) { return f.has[i] ? f.arg[i] : dflt; }

/* The formatting loop shared by the four formatters. */
ERRCODE fmtRun(BaseAccess *s, char *buffer, U32 size, const char *format, const void *rec,
               const Code *table, size_t ncodes, FieldFct field)
{
  if (!buffer || size == 0) return OVIFMT_E_ROOM;
  Out o = {buffer, 0, size - 1};
  ERRCODE rc = MV_OK;
  if (!format || !rec) {
    rc = OVIFMT_E_ARG;
  }
  const char *p = format;
  while (!rc && *p) {
    if (*p == '\\') {
      p++;
      if (!*p) {
        rc = OVIFMT_E_CODE;
        break;
      }
      put(o, *p == 'n' ? '\n' : *p == 't' ? '\t' : *p);
      p++;
    } else if (*p == '%') {
      p++;
      Field f = {};
      int sign = 1;
      bool star = false;
      if (*p == '+' || *p == '-') sign = *p++ == '-' ? -1 : 1;
      if (*p == '*') {
        star = true;
        p++;
      } else {
        while (*p >= '0' && *p <= '9') {
          if (f.width < 100000) f.width = f.width * 10 + (*p - '0');
          p++;
        }
      }
      if (!p[0] || !p[1] || !(f.code = findCode(table, ncodes, p[0], p[1]))) {
        rc = OVIFMT_E_CODE;
        break;
      }
      p += 2;
      f.star = star;
      if (star) f.width = (long)f.code->star;
      f.width *= sign;
      for (int i = 0; i < f.code->nargs; i++) f.has[i] = readArg(&p, f.arg[i]);
      rc = field(s, rec, f, o);
    } else {
      put(o, *p++);
    }
    if (!rc && o.room == 0) rc = OVIFMT_E_ROOM;
  }
  if (rc) o.pos = 0;
  buffer[o.pos] = 0;
  return rc;
}

ERRCODE fmtCat(ERRCODE (*fmt)(BaseAccess *, char *, U32, const char *, const void *),
               BaseAccess *s, char *buffer, U32 size, const char *format, const void *rec)
{
  if (!buffer || size == 0) return OVIFMT_E_ROOM;
  const void *nul = memchr(buffer, 0, size);
  if (!nul) return OVIFMT_E_ROOM;
  U32 len = (U32)((const char *)nul - buffer);
  return fmt(s, buffer + len, size - len, format, rec);
}

const OVIAPI_SessionServices *services() { return OviSessionServicesGet(); }

/* Formats a record read through the session into a work buffer as large as
** the room left, then writes it with the width. */
template <typename R>
ERRCODE putNested(BaseAccess *s, Out &o, long width, const char *format, const R *rec,
                  ERRCODE (*fmt)(BaseAccess *, char *, U32, const char *, const R *))
{
  U32 size = o.room + 1;
  char *work = static_cast<char *>(malloc(size));
  if (!work) return OVIFMT_E_ALLOC;
  ERRCODE rc = fmt(s, work, size, format, rec);
  if (!rc) putField(o, work, strlen(work), width);
  free(work);
  return rc;
}

ERRCODE putItemById(BaseAccess *s, Out &o, long width, const char *format, const OVIAPI_xItemId *id)
{
  const OVIAPI_SessionServices *sv = services();
  if (!s || !sv || !sv->ItemGetById) return OVIREC_E_NOSESSION;
  OVIAPI_Item item;
  memset(&item, 0, sizeof item);
  ERRCODE rc = sv->ItemGetById(s, id, &item);
  if (rc) return rc;
  return putNested(s, o, width, format, &item, ItemFormat);
}

/* ---- items ---- */

enum {
  I_ID, I_NO, I_SN, I_GN, I_IN, I_GE, I_U1, I_U2, I_U3, I_U4, I_OR, I_CO, I_D1, I_D2,
  I_AD, I_EN, I_PH, I_FA, I_EX, I_JT, I_RE, I_RN, I_CA, I_IS, I_RL, I_SHN, I_SHM,
  I_NAME, I_UNITS, I_ORG, I_NAMEOU, I_X400, I_RES,
};

const Code kItemCodes[] = {
  {'i', 'd', 0, 5, I_ID}, {'n', 'o', 0, 5, I_NO},
  {'s', 'n', 0, 40, I_SN}, {'g', 'n', 0, 16, I_GN}, {'i', 'n', 0, 5, I_IN}, {'g', 'e', 0, 3, I_GE},
  {'u', '1', 0, 32, I_U1}, {'u', '2', 0, 32, I_U2}, {'u', '3', 0, 32, I_U3}, {'u', '4', 0, 32, I_U4},
  {'o', 'r', 0, 64, I_OR}, {'c', 'o', 0, 3, I_CO}, {'d', '1', 0, 16, I_D1}, {'d', '2', 0, 16, I_D2},
  {'a', 'd', 0, 128, I_AD}, {'e', 'n', 0, 10, I_EN}, {'p', 'h', 0, 20, I_PH}, {'f', 'a', 0, 20, I_FA},
  {'e', 'x', 0, 5, I_EX}, {'j', 't', 0, 32, I_JT},
  {'r', 'e', 0, 32, I_RE}, {'r', 'n', 0, 10, I_RN}, {'c', 'a', 0, 20, I_CA},
  {'i', 's', 0, 3, I_IS}, {'r', 'l', 0, 7, I_RL},
  {'S', 'N', 0, 16, I_SHN}, {'S', 'M', 0, 16, I_SHM},
  {'N', 'A', 0, 67, I_NAME}, {'O', 'U', 0, 131, I_UNITS}, {'O', 'R', 0, 102, I_ORG},
  {'N', 'O', 0, 203, I_NAMEOU}, {'X', '4', 0, 306, I_X400}, {'R', 'E', 0, 0, I_RES},
};

/* 0 local, 1 remote, 2 foreign */
ERRCODE itemWhere(BaseAccess *s, const OVIAPI_Item *item, int *where)
{
  int foreign = 0, remote = 0;
  ERRCODE rc = ItemIdxIsForeign(s, &item->ItemKey, &foreign);
  if (!rc && !foreign) rc = ItemIdxIsRemote(s, &item->ItemKey, &remote);
  *where = foreign ? 2 : remote ? 1 : 0;
  return rc;
}

void nameText(Work &w, const OVIAPI_X400Name &n)
{
  bool gen = flen(n.Generation) > 0;
  bool ini = flen(n.Initials) > 0 || gen;
  bool given = flen(n.GivenName) > 0 || ini;
  w.addField(n.SurName);
  if (given) { w.add(","); w.addField(n.GivenName); }
  if (ini) { w.add(","); w.addField(n.Initials); }
  if (gen) { w.add(","); w.addField(n.Generation); }
}

/* Each unit after the first follows a "," as long as the one before it
** is not empty. */
void unitsText(Work &w, const OVIAPI_X400Addr &a)
{
  const char *units[4] = {a.OrgUnit1, a.OrgUnit2, a.OrgUnit3, a.OrgUnit4};
  size_t lens[4] = {flen(a.OrgUnit1), flen(a.OrgUnit2), flen(a.OrgUnit3), flen(a.OrgUnit4)};
  w.add(units[0], lens[0]);
  for (int i = 1; i < 4 && lens[i - 1] > 0; i++) {
    w.add(",");
    w.add(units[i], lens[i]);
  }
}

void orgText(Work &w, const OVIAPI_X400Addr &a)
{
  bool priv = flen(a.PrivmDomain) > 0;
  bool admin = flen(a.AdminDomain) > 0 || priv;
  bool country = flen(a.Country) > 0 || admin;
  w.addField(a.Organization);
  if (country) { w.add("/"); w.addField(a.Country); }
  if (admin) { w.add("/"); w.addField(a.AdminDomain); }
  if (priv) { w.add("/"); w.addField(a.PrivmDomain); }
}

const char *marker(int where) { return where == 2 ? " (F)" : where == 1 ? " (R)" : ""; }

ERRCODE itemField(BaseAccess *s, const void *rec, const Field &f, Out &o)
{
  const OVIAPI_Item *it = static_cast<const OVIAPI_Item *>(rec);
  const OVIAPI_X400Name &n = it->X400_Name;
  const OVIAPI_X400Addr &a = it->X400_Address;
  long w = f.width;
  int id = f.code->id;
  if ((id == I_X400 || id == I_NAME || id == I_NAMEOU) && it->Type == OVIAPI_ITEMTYPE_RESOURCE) {
    id = I_RES;
    if (f.star) w = 0;           /* the resource form has no natural width */
  }
  switch (id) {
  case I_ID: putNumber(o, it->ItemKey.ItemId, w); break;
  case I_NO: putNumber(o, it->ItemKey.NodeId, w); break;
  case I_SN: putText(o, n.SurName, w); break;
  case I_GN: putText(o, n.GivenName, w); break;
  case I_IN: putText(o, n.Initials, w); break;
  case I_GE: putText(o, n.Generation, w); break;
  case I_U1: putText(o, a.OrgUnit1, w); break;
  case I_U2: putText(o, a.OrgUnit2, w); break;
  case I_U3: putText(o, a.OrgUnit3, w); break;
  case I_U4: putText(o, a.OrgUnit4, w); break;
  case I_OR: putText(o, a.Organization, w); break;
  case I_CO: putText(o, a.Country, w); break;
  case I_D1: putText(o, a.AdminDomain, w); break;
  case I_D2: putText(o, a.PrivmDomain, w); break;
  case I_AD: putText(o, it->Address, w); break;
  case I_EN: putText(o, it->EmployeeNo, w); break;
  case I_PH: putText(o, it->Phone, w); break;
  case I_FA: putText(o, it->Fax, w); break;
  case I_EX: putText(o, it->Extension, w); break;
  case I_JT: putText(o, it->JobTitle, w); break;
  case I_RE: putText(o, it->ResourceName, w); break;
  case I_RN: putText(o, it->ResourceNo, w); break;
  case I_CA: putText(o, it->Capacity, w); break;
  case I_IS:
  case I_RL: {
    int where;
    ERRCODE rc = itemWhere(s, it, &where);
    if (rc) return rc;
    if (id == I_IS) putString(o, where == 2 ? "(F)" : where == 1 ? "(R)" : "", w);
    else putString(o, where == 2 ? "foreign" : where == 1 ? "remote" : "local", w);
    break;
  }
  case I_SHN:
  case I_SHM: {
    const OVIAPI_SessionServices *sv = services();
    if (!s || !sv || !sv->SynchKeyForxItemIdGet || !sv->ShellIdFromSynchKey)
      return OVIREC_E_NOSESSION;
    OVIAPI_SynchKey key;
    SynchKeySetNull(&key);
    ERRCODE rc = sv->SynchKeyForxItemIdGet(s, &it->ItemKey, &key);
    if (rc == OVIREC_E_NOSYNCHKEY) {
      putField(o, "", 0, w);
      break;
    }
    if (rc) return rc;
    key.str[sizeof key.str - 1] = 0;
    OVIAPI_ShellId shell;
    memset(&shell, 0, sizeof shell);
    rc = sv->ShellIdFromSynchKey(&shell, &key);
    if (rc) return rc;
    if (id == I_SHN) putText(o, shell.NodeId, w);
    else putText(o, shell.MailId, w);
    break;
  }
  case I_NAME: {
    Work t;
    nameText(t, n);
    putField(o, t.text, t.len, w);
    break;
  }
  case I_UNITS: {
    Work t;
    unitsText(t, a);
    putField(o, t.text, t.len, w);
    break;
  }
  case I_ORG: {
    Work t;
    orgText(t, a);
    putField(o, t.text, t.len, w);
    break;
  }
  case I_NAMEOU:
  case I_X400:
  case I_RES: {
    int where;
    ERRCODE rc = itemWhere(s, it, &where);
    if (rc) return rc;
    Work t;
    if (id == I_RES) {
      t.addField(it->ResourceName);
      t.add(marker(where));
    } else {
      nameText(t, n);
      t.add(marker(where));
      if (id == I_NAMEOU) {
        if (flen(a.OrgUnit1)) { t.add("/"); unitsText(t, a); }
      } else {
        if (flen(a.OrgUnit1) || flen(a.OrgUnit2) || flen(a.OrgUnit3) || flen(a.OrgUnit4)) {
          t.add("/");
          unitsText(t, a);
        }
        if (flen(a.Organization) || flen(a.Country) || flen(a.AdminDomain) || flen(a.PrivmDomain)) {
          t.add("/");
          orgText(t, a);
        }
      }
    }
    putField(o, t.text, t.len, w);
    break;
  }
  }
  return MV_OK;
}

/* ---- events ---- */

enum { E_TI, E_EI, E_NO, E_TC, E_TW, E_IL, E_OW, E_CR, E_LW };

const Code kEventCodes[] = {
  {'t', 'i', 0, 64, E_TI}, {'e', 'i', 0, 10, E_EI}, {'n', 'o', 0, 5, E_NO},
  {'t', 'c', 0, 10, E_TC}, {'t', 'w', 0, 10, E_TW}, {'i', 'l', 0, 5, E_IL},
  {'O', 'W', 1, 0, E_OW}, {'C', 'R', 1, 0, E_CR}, {'L', 'W', 1, 0, E_LW},
};

ERRCODE eventField(BaseAccess *s, const void *rec, const Field &f, Out &o)
{
  const OVIAPI_Event *ev = static_cast<const OVIAPI_Event *>(rec);
  long w = f.width;
  switch (f.code->id) {
  case E_TI: putText(o, ev->EventTitle, w); break;
  case E_EI: putNumber(o, ev->xEventId.EventId, w); break;
  case E_NO: putNumber(o, ev->xEventId.NodeId, w); break;
  case E_TC: putNumber(o, ev->CreationTime, w); break;
  case E_TW: putNumber(o, ev->WritenTime, w); break;
  case E_IL: putNumber(o, ev->ImportanceLevel, w); break;
  case E_OW: return putItemById(s, o, w, argOr(f, 0, "%NA"), &ev->xOwner);
  case E_CR: return putItemById(s, o, w, argOr(f, 0, "%NA"), &ev->xCreator);
  case E_LW: return putItemById(s, o, w, argOr(f, 0, "%NA"), &ev->LastWriter);
  }
  return MV_OK;
}

/* ---- attendances ---- */

enum {
  A_AT, A_RE, A_RB, A_OB, A_AR, A_CO, A_ATT, A_REL, A_TO, A_CA, A_RC, A_AI, A_II, A_EI, A_NO,
  A_ST, A_DU,
};

const Code kAttendCodes[] = {
  {'A', 'T', 1, 0, A_AT}, {'R', 'E', 1, 0, A_RE}, {'R', 'B', 1, 0, A_RB},
  {'o', 'b', 2, 3, A_OB}, {'a', 'r', 2, 3, A_AR}, {'c', 'o', 2, 3, A_CO}, {'a', 't', 2, 3, A_ATT},
  {'r', 'e', 2, 3, A_REL}, {'t', 'o', 2, 3, A_TO}, {'c', 'a', 2, 3, A_CA},
  {'r', 'c', 0, 5, A_RC},
  {'a', 'i', 0, 5, A_AI}, {'i', 'i', 0, 5, A_II}, {'e', 'i', 0, 10, A_EI}, {'n', 'o', 0, 5, A_NO},
  {'s', 't', 0, 10, A_ST}, {'d', 'u', 0, 5, A_DU},
};

ERRCODE attendField(BaseAccess *s, const void *rec, const Field &f, Out &o)
{
  const OVIAPI_EventAttendance *at = static_cast<const OVIAPI_EventAttendance *>(rec);
  const OVIAPI_xInstanceId &inst = at->xEvInstAttId.xEvInstId;
  long w = f.width;
  int flag = -1;
  switch (f.code->id) {
  case A_AT: return putItemById(s, o, w, argOr(f, 0, "%NA"), &at->xEvInstAttId.xItemId);
  case A_RE: return putItemById(s, o, w, argOr(f, 0, "%NA"), &at->Replacing);
  case A_RB: return putItemById(s, o, w, argOr(f, 0, "%NA"), &at->ReplacedBy);
  case A_OB: flag = at->Observer; break;
  case A_AR: flag = at->AttRequired; break;
  case A_CO: flag = at->Confirmed; break;
  case A_ATT: flag = at->Attending; break;
  case A_REL: flag = at->Released; break;
  case A_TO: flag = at->TimeOk; break;
  case A_CA: flag = at->Canceled; break;
  case A_RC: {
    char reply[8];
    if (!at->Confirmed) strcpy(reply, "[??]");
    else snprintf(reply, sizeof reply, "[.%c%s", at->Attending ? '+' : '-', at->TimeOk ? "]" : "O]");
    putString(o, reply, w);
    break;
  }
  case A_AI: putNumber(o, at->xEvInstAttId.xItemId.ItemId, w); break;
  case A_II: putNumber(o, inst.InstId, w); break;
  case A_EI: putNumber(o, inst.xEventId.EventId, w); break;
  case A_NO: putNumber(o, inst.xEventId.NodeId, w); break;
  case A_ST: putNumber(o, at->StartTime, w); break;
  case A_DU: putNumber(o, at->Duration, w); break;
  }
  if (flag >= 0) putString(o, flag ? argOr(f, 0, "yes") : argOr(f, 1, "no"), w);
  return MV_OK;
}

/* ---- instances ---- */

enum { N_TI, N_LO, N_ST, N_DU, N_EI, N_NO, N_II, N_AC, N_CO, N_EV, N_AT };

const Code kInstCodes[] = {
  {'t', 'i', 0, 64, N_TI}, {'l', 'o', 0, 32, N_LO}, {'s', 't', 0, 10, N_ST}, {'d', 'u', 0, 10, N_DU},
  {'e', 'i', 0, 10, N_EI}, {'n', 'o', 0, 0, N_NO}, {'i', 'i', 0, 5, N_II}, {'a', 'c', 0, 10, N_AC},
  {'c', 'o', 0, 0, N_CO}, {'E', 'V', 1, 0, N_EV}, {'A', 'T', 2, 0, N_AT},
};

/* Rounds of re-reading while the server says more are waiting. */
enum { ATTEND_STEP = 50, ATTEND_ROUNDS = 200 };

ERRCODE putAttendees(BaseAccess *s, const OVIAPI_EventInstance *inst, const Field &f, Out &o)
{
  const OVIAPI_SessionServices *sv = services();
  if (!s || !sv || !sv->AttendSelectForEvInsts || !sv->AttendEnum || !sv->SetDeleteById)
    return OVIREC_E_NOSESSION;
  const char *format = argOr(f, 0, "[%*rc] %AT");
  const char *separator = argOr(f, 1, "/");

  HLIST insts = nullptr, atts = nullptr;
  ERRCODE rc = EventInstanceListCreate(&insts);
  if (!rc) rc = MV_ListAddTo(insts, (void *)&inst->xEvInstId, (void *)inst);
  U32 setId = 0, count = 0, end = 0;
  bool selected = false;
  if (!rc) {
    rc = sv->AttendSelectForEvInsts(s, insts, &setId, &count);
    selected = rc == MV_OK;
  }
  for (U32 round = 1, max = ATTEND_STEP; selected && round <= ATTEND_ROUNDS; round++, max += ATTEND_STEP) {
    if (atts) MV_ListDestroy(&atts);
    rc = sv->AttendEnum(s, setId, max, &atts, &end);
    if (rc != OVIREC_E_MOREWAITING) break;
  }
  if (!rc && atts) {
    OVIAPI_xEvInstAttId id;
    OVIAPI_EventAttendance att;
    bool first = true;
    ERRCODE lrc = MV_ListGetFirst(atts, &id, &att);
    while (!rc && lrc == MV_OK) {
      if (!first) putString(o, separator, f.width);
      first = false;
      rc = putNested(s, o, f.width, format, &att, EventAttendFormat);
      if (!rc && o.room == 0) rc = OVIFMT_E_ROOM;
      lrc = MV_ListGetNext(atts, &id, &att);
    }
  }
  if (selected) {
    ERRCODE drc = sv->SetDeleteById(s, setId);
    if (!rc) rc = drc;
  }
  if (atts) MV_ListDestroy(&atts);
  if (insts) MV_ListDestroy(&insts);
  return rc;
}

ERRCODE instField(BaseAccess *s, const void *rec, const Field &f, Out &o)
{
  const OVIAPI_EventInstance *in = static_cast<const OVIAPI_EventInstance *>(rec);
  long w = f.width;
  switch (f.code->id) {
  case N_TI: putText(o, in->Title, w); break;
  case N_LO: putText(o, in->Location, w); break;
  case N_ST: putNumber(o, in->StartTime, w); break;
  case N_DU: putNumber(o, in->Duration, w); break;
  case N_EI: putNumber(o, in->xEvInstId.xEventId.EventId, w); break;
  case N_NO: putNumber(o, in->xEvInstId.xEventId.NodeId, w); break;
  case N_II: putNumber(o, in->xEvInstId.InstId, w); break;
  case N_AC: putNumber(o, in->AttendeesCount, w); break;
  case N_CO: {
    const OVIAPI_SessionServices *sv = services();
    if (!s || !sv || !sv->EvInstCommentGet) return OVIREC_E_NOSESSION;
    U32 size = o.room + 1, len = 0;
    ERRCODE rc = sv->EvInstCommentGet(s, &in->xEvInstId, o.buf + o.pos, size, &len);
    if (rc == OVIREC_E_NOCOMMENT) break;
    if (rc) return rc;
    /* Never trust the length past the room given. */
    if (len >= o.room) len = o.room;
    o.pos += len;
    o.room -= len;
    break;
  }
  case N_EV: {
    const OVIAPI_SessionServices *sv = services();
    if (!s || !sv || !sv->EventGetById) return OVIREC_E_NOSESSION;
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof ev);
    ERRCODE rc = sv->EventGetById(s, &in->xEvInstId.xEventId, &ev);
    if (rc) return rc;
    const char *fmt = f.has[0] && f.arg[0][0] ? f.arg[0] : "%ti";
    return putNested(s, o, w, fmt, &ev, EventFormat);
  }
  case N_AT: return putAttendees(s, in, f, o);
  }
  return MV_OK;
}

template <typename R>
ERRCODE runFor(BaseAccess *s, char *buffer, U32 size, const char *format, const R *rec,
               const Code *table, size_t n, FieldFct fct)
{
  return fmtRun(s, buffer, size, format, rec, table, n, fct);
}

#define COUNT(t) (sizeof t / sizeof t[0])

ERRCODE itemAny(BaseAccess *s, char *b, U32 n, const char *f, const void *r)
{
  return ItemFormat(s, b, n, f, static_cast<const OVIAPI_Item *>(r));
}
ERRCODE eventAny(BaseAccess *s, char *b, U32 n, const char *f, const void *r)
{
  return EventFormat(s, b, n, f, static_cast<const OVIAPI_Event *>(r));
}
ERRCODE instAny(BaseAccess *s, char *b, U32 n, const char *f, const void *r)
{
  return EventInstanceFormat(s, b, n, f, static_cast<const OVIAPI_EventInstance *>(r));
}
ERRCODE attendAny(BaseAccess *s, char *b, U32 n, const char *f, const void *r)
{
  return EventAttendFormat(s, b, n, f, static_cast<const OVIAPI_EventAttendance *>(r));
}

}  // namespace

ERRCODE ItemFormat(BaseAccess *session, char *buffer, U32 size, const char *format,
                   const OVIAPI_Item *item)
{
  return runFor(session, buffer, size, format, item, kItemCodes, COUNT(kItemCodes), itemField);
}

ERRCODE EventFormat(BaseAccess *session, char *buffer, U32 size, const char *format,
                    const OVIAPI_Event *event)
{
  return runFor(session, buffer, size, format, event, kEventCodes, COUNT(kEventCodes), eventField);
}

ERRCODE EventInstanceFormat(BaseAccess *session, char *buffer, U32 size, const char *format,
                            const OVIAPI_EventInstance *inst)
{
  return runFor(session, buffer, size, format, inst, kInstCodes, COUNT(kInstCodes), instField);
}

ERRCODE EventAttendFormat(BaseAccess *session, char *buffer, U32 size, const char *format,
                          const OVIAPI_EventAttendance *att)
{
  return runFor(session, buffer, size, format, att, kAttendCodes, COUNT(kAttendCodes), attendField);
}

ERRCODE ItemFormatCat(BaseAccess *session, char *buffer, U32 size, const char *format,
                      const OVIAPI_Item *item)
{
  return fmtCat(itemAny, session, buffer, size, format, item);
}

ERRCODE EventFormatCat(BaseAccess *session, char *buffer, U32 size, const char *format,
                       const OVIAPI_Event *event)
{
  return fmtCat(eventAny, session, buffer, size, format, event);
}

ERRCODE EventInstanceFormatCat(BaseAccess *session, char *buffer, U32 size, const char *format,
                               const OVIAPI_EventInstance *inst)
{
  return fmtCat(instAny, session, buffer, size, format, inst);
}

ERRCODE EventAttendFormatCat(BaseAccess *session, char *buffer, U32 size, const char *format,
                             const OVIAPI_EventAttendance *att)
{
  return fmtCat(attendAny, session, buffer, size, format, att);
}
