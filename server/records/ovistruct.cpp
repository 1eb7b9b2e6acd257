/* The application structures and the text fields of their records. */
#include "ovistruct.h"
#include "oviabook.h"

#include <string.h>

/* Ids and layouts, matched by position; registered in this order. */
static const U32 sIds[OVI_STRUCT_COUNT] = {
  256, 257, 258, 259, 260, 261, 262, 263, 264, 265,
  266, 267, 268, 269, 272, 273, 274, 275, 276, 277,
  278, 280, 284, 285, 286, 287, 288, 289, 290, 291,
  292, 294, 295, 296, 298, 299, 300, 301, 302, 303,
  304, 305, 306, 307, 308, 309, 310, 311, 312, 313,
  314, 315, 316, 317, 318, 319, 320, 321, 322, 323,
  324, 325, 326, 327, 328, 329, 330, 334, 335,
};

static const char *const sLayouts[OVI_STRUCT_COUNT] = {
  /* 256 */ "{{SS}{LS}SL{SS}{L[4]B[7]{L[4]S}}{L[2]S[4]B}L{[68]B}{[235]B}[3]{BL}BB[302]B{SS}BB{LS}}",
  /* 257 */ "S",
  /* 258 */ "{SS}",
  /* 259 */ "L",
  /* 260 */ "L",
  /* 261 */ "S",
  /* 262 */ "L",
  /* 263 */ "S",
  /* 264 */ "L",
  /* 265 */ "{*{SS}*S*L*{SS}*{LSSB}*{LSSBBB[10]L}*L{[68]B}*{[235]B}*{BL}*B*B[302]*B*{SS}*B[33]*B[5]*L[6]*{SS}*B}",
  /* 266 */ "{{{LS}S}{SS}}",
  /* 267 */ "L",
  /* 268 */ "{LS}",
  /* 269 */ "{{LS}{SS}{SS}LLL{SS}LL{SS}SLSBB{[3]LBL[258]B}[65]B}",
  /* 272 */ "{LL{SS}}",
  /* 273 */ "L",
  /* 274 */ "{L{{LS}S}SBB[4]L[98]B}",
  /* 275 */ "{{{{LS}S}{SS}}LL[2]{SS}LL{BL}LL[8]BS}",
  /* 276 */ "{{{{LS}S}{SS}}LL[2]{SS}LL{BL}LL[8]B}",
  /* 277 */ "S",
  /* 278 */ "L",
  /* 280 */ "S",
  /* 284 */ "{{LS}S}",
  /* 285 */ "{{{LS}S}{SS}}",
  /* 286 */ "B",
  /* 287 */ "{[3]LBL[258]B}",
  /* 288 */ "L",
  /* 289 */ "L",
  /* 290 */ "{LL{LS}{SS}{SS}[33]B[128]B}",
  /* 291 */ "{LL{SS}{LS}}",
  /* 292 */ "{LS}",
  /* 294 */ "{SS}",
  /* 295 */ "{{[2]{SS}L}[4]L}",
  /* 296 */ "{LS}",
  /* 298 */ "{[3]L[16]B}",
  /* 299 */ "{SB{[68]B}{[235]B}L[147]B}",
  /* 300 */ "{LS[4]L[2]{SS}[4]L}",
  /* 301 */ "{LS}",
  /* 302 */ "{{LS}LLL{SS}[65]B}",
  /* 303 */ "{LS}",
  /* 304 */ "{{LS}SSLL{SS}{LS}[129]B}",
  /* 305 */ "{LS}",
  /* 306 */ "{{LS}{SS}{SS}{SS}{SS}{LS}{LS}LLLLSBL{LS}{LS}{[3]LBL[258]B}L[129]BLLLLBLL{BL}L{BL}BBBL{{{LS}S}{SS}}}",
  /* 307 */ "{[2]{SS}L}",
  /* 308 */ "{[4]L[65]B{{SS}{LS}SL{SS}{L[4]B[7]{L[4]S}}{L[2]S[4]B}L{[68]B}{[235]B}[3]{BL}BB[302]B{SS}BB{LS}}}",
  /* 309 */ "L",
  /* 310 */ "{{SS}LL}",
  /* 311 */ "{[16]B[16]B}",
  /* 312 */ "{[33]B}",
  /* 313 */ "{[13]L[65]B[65]B}",
  /* 314 */ "{LL}",
  /* 315 */ "{LL}",
  /* 316 */ "{LLL}",
  /* 317 */ "{[13]L[65]B[65]BL}",
  /* 318 */ "{LL{LS}{SS}{SS}L[65]B[129]B[65]B[65]B[65]B[65]B}",
  /* 319 */ "{LS}",
  /* 320 */ "{S{[4]L}S{SLL}{SLL}}",
  /* 321 */ "{SLL}",
  /* 322 */ "S",
  /* 323 */ "{BBS}",
  /* 324 */ "S",
  /* 325 */ "S",
  /* 326 */ "B",
  /* 327 */ "S",
  /* 328 */ "{{SS}{LS}}",
  /* 329 */ "L",
  /* 330 */ "L",
  /* 334 */ "S",
  /* 335 */ "S",
};

void OviGetStruct(const U32 **ids, const char *const **layouts, U32 *count)
{
  if (ids) *ids = sIds;
  if (layouts) *layouts = sLayouts;
  if (count) *count = OVI_STRUCT_COUNT;
}

const char *OviStructLayout(U32 structId)
{
  for (U32 i = 0; i < OVI_STRUCT_COUNT; i++)
    if (sIds[i] == structId) return sLayouts[i];
  return nullptr;
}

/* ---- text fields ---- */

namespace {
struct TextField {
  U32 offset;
  U32 size;     /* bytes of the field, its NUL included */
};
}

#define TF(rec, field) {(U32)offsetof(rec, field), (U32)sizeof(((rec *)0)->field)}
#define TFAT(base, rec, field) {(U32)(base + offsetof(rec, field)), (U32)sizeof(((rec *)0)->field)}

#define X400NAME_AT(base)                                                             \
  TFAT(base, OVIAPI_X400Name, SurName), TFAT(base, OVIAPI_X400Name, GivenName),       \
  TFAT(base, OVIAPI_X400Name, Initials), TFAT(base, OVIAPI_X400Name, Generation)
#define X400ADDR_AT(base)                                                             \
  TFAT(base, OVIAPI_X400Addr, OrgUnit1), TFAT(base, OVIAPI_X400Addr, OrgUnit2),       \
  TFAT(base, OVIAPI_X400Addr, OrgUnit3), TFAT(base, OVIAPI_X400Addr, OrgUnit4),       \
  TFAT(base, OVIAPI_X400Addr, Organization), TFAT(base, OVIAPI_X400Addr, Country),    \
  TFAT(base, OVIAPI_X400Addr, AdminDomain), TFAT(base, OVIAPI_X400Addr, PrivmDomain)
#define FILE_AT(base) TFAT(base, OVIAPI_File, FileName), TFAT(base, OVIAPI_File, ExtraInfo)
#define ITEM_AT(base)                                                                 \
  X400NAME_AT(base + offsetof(OVIAPI_Item, X400_Name)),                               \
  X400ADDR_AT(base + offsetof(OVIAPI_Item, X400_Address)),                            \
  TFAT(base, OVIAPI_Item, PassWord), TFAT(base, OVIAPI_Item, Address),                \
  TFAT(base, OVIAPI_Item, EmployeeNo), TFAT(base, OVIAPI_Item, Phone),                \
  TFAT(base, OVIAPI_Item, Fax), TFAT(base, OVIAPI_Item, Extension),                   \
  TFAT(base, OVIAPI_Item, JobTitle), TFAT(base, OVIAPI_Item, ResourceName),           \
  TFAT(base, OVIAPI_Item, ResourceNo), TFAT(base, OVIAPI_Item, Capacity)

static const TextField sItemTexts[] = {ITEM_AT(0)};
static const TextField sItemNameTexts[] = {X400NAME_AT(84)};   /* 265: the name at 84 */
static const TextField sEventTexts[] = {
  FILE_AT(offsetof(OVIAPI_Event, AttachedFile)), TF(OVIAPI_Event, EventTitle)};
static const TextField sInstTexts[] = {
  TF(OVIAPI_EventInstance, Location), TF(OVIAPI_EventInstance, Title)};
static const TextField sFileTexts[] = {FILE_AT(0)};
static const TextField sGroupTexts[] = {TF(OVIAPI_Group, Name), TF(OVIAPI_Group, AddInfo)};
static const TextField sRemoteNodeTexts[] = {
  X400NAME_AT(offsetof(OVIAPI_RemoteNode, xName)),
  X400ADDR_AT(offsetof(OVIAPI_RemoteNode, xAddr)),
  TF(OVIAPI_RemoteNode, Alias), TF(OVIAPI_RemoteNode, cwPassword),
  TF(OVIAPI_RemoteNode, ServiceName), TF(OVIAPI_RemoteNode, HostName)};
static const TextField sProjectTexts[] = {TF(OVIAPI_Project, Name)};
static const TextField sDailyNoteTexts[] = {TF(OVIAPI_DailyNote, Note)};
static const TextField sTaskTexts[] = {
  FILE_AT(offsetof(OVIAPI_Task, AttachedFile)), TF(OVIAPI_Task, Description)};
static const TextField sSessionInfoTexts[] = {
  TF(OVIAPI_SessionInfo, Alias), ITEM_AT(offsetof(OVIAPI_SessionInfo, Item))};
static const TextField sSynchKeyTexts[] = {TF(OVIAPI_SynchKey, str)};
static const TextField sStatsTexts[] = {TF(OVIAPI_SNC_Stats, host), TF(OVIAPI_SNC_Stats, service)};
static const TextField sAddressBookTexts[] = {
  TF(OVIAPI_AddressBook, Name), TF(OVIAPI_AddressBook, AddInfo),
  TF(OVIAPI_AddressBook, label1), TF(OVIAPI_AddressBook, label2),
  TF(OVIAPI_AddressBook, label3), TF(OVIAPI_AddressBook, label4)};

#define ENTRY(id, table) {id, table, sizeof table / sizeof table[0]}
static const struct {
  U32 id;
  const TextField *fields;
  size_t count;
} sTexts[] = {
  ENTRY(OVI_SID_ITEM, sItemTexts),
  ENTRY(OVI_SID_ITEMNAME, sItemNameTexts),
  ENTRY(OVI_SID_EVENT, sEventTexts),
  ENTRY(OVI_SID_EVINST, sInstTexts),
  ENTRY(OVI_SID_FILE, sFileTexts),
  ENTRY(OVI_SID_GROUP, sGroupTexts),
  ENTRY(OVI_SID_REMOTENODE, sRemoteNodeTexts),
  ENTRY(OVI_SID_PROJECT, sProjectTexts),
  ENTRY(OVI_SID_DAILYNOTE, sDailyNoteTexts),
  ENTRY(OVI_SID_TASK, sTaskTexts),
  ENTRY(OVI_SID_SESSIONINFO, sSessionInfoTexts),
  ENTRY(OVI_SID_SYNCHKEY, sSynchKeyTexts),
  ENTRY(OVI_SID_SNCSTATS_OLD, sStatsTexts),
  ENTRY(OVI_SID_SNCSTATS, sStatsTexts),
  ENTRY(OVI_SID_ADDRESSBOOK, sAddressBookTexts),
};

void StructTextsTerminate(U32 structId, void *record)
{
  if (!record) return;
  U8 *rec = static_cast<U8 *>(record);
  for (const auto &t : sTexts) {
    if (t.id != structId) continue;
    for (size_t i = 0; i < t.count; i++) {
      U8 *field = rec + t.fields[i].offset;
      if (!memchr(field, 0, t.fields[i].size)) field[t.fields[i].size - 1] = 0;
    }
    return;
  }
}
