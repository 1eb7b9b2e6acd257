/* Shared helpers of the address-book bridge: escaping, bounded appends,
** dates, and the installed address-book services. */
#include <string.h>

#include <algorithm>

#include "vcabook.h"
#include "vcabsvc.h"

namespace {
VCARD_ABServices gServices;
bool gHaveServices = false;

bool escaped(char c) { return c == '\t' || c == ':' || c == ';' || c == '\\'; }
}

void VCARD_SetABServices(const VCARD_ABServices *services)
{
    gHaveServices = services != nullptr;
    gServices = services ? *services : VCARD_ABServices{};
}

const VCARD_ABServices *VCARD_GetABServices(void)
{
    return gHaveServices ? &gServices : nullptr;
}

U16 escaped_strcat(char *target, const char *source)
{
    if (!target) return 0;
    size_t before = strlen(target);
    if (!source) return (U16)before;
    size_t at = before;
    for (const char *s = source; *s; s++) {
        if (escaped(*s)) target[at++] = '\\';
        target[at++] = *s;
    }
    target[at] = '\0';
    return (U16)before;
}

char *ZapSlashes(char *text)
{
    if (!text) return text;
    char *o = text;
    for (char *s = text; *s; s++) {
        if (*s == '\\' && escaped(s[1])) s++;
        *o++ = *s;
    }
    *o = '\0';
    return text;
}

/* The entry whose cut fields are noted, while a VCARD_CutsNoted lives. */
static thread_local const VCARD_CutsNoted *tNoted = nullptr;

VCARD_CutsNoted::VCARD_CutsNoted(const OVIAPI_AddressBookEntry *entry, std::vector<U32> *offsets)
    : entry(entry), offsets(offsets), outer(tNoted)
{
    tNoted = this;
}

VCARD_CutsNoted::~VCARD_CutsNoted() { tNoted = outer; }

/* With L the target's length, S the source's and M the maximum: the whole
** source when L + S <= M, else its first M - L characters (none when that
** is not positive), so that the target then holds M characters. A cut
** into the noted entry notes the field's offset. */
void StrCatMax(char *target, U16 maximum, const char *source)
{
    if (!target || !source || !maximum || !*source) return;
    size_t l = strlen(target), s = strlen(source), m = maximum;
    size_t take;
    if (l + s <= m)
        take = s;
    else
        take = m > l ? m - l : 0;
    memcpy(target + l, source, take);
    target[l + take] = '\0';
    if (take == s || !tNoted) return;
    const char *base = (const char *)tNoted->entry;
    if (target < base || target >= base + sizeof *tNoted->entry) return;
    const U32 offset = (U32)(target - base);
    std::vector<U32> &noted = *tNoted->offsets;
    if (std::find(noted.begin(), noted.end(), offset) == noted.end()) noted.push_back(offset);
}

ERRCODE vStringToOVIAPI_Date(const char *text, OVIAPI_Date *date)
{
    if (!text || !date) return VLIB_ERR_NULL_ARG;
    VLIB_DATE d;
    ERRCODE rc = VLIB_parseAsDate(text, &d);
    if (rc) return rc;
    if (d.year > 0xffff) return 1;
    date->Day = (U8)d.day;
    date->Month = (U8)(d.month - 1);
    date->Year = (U16)d.year;
    return 0;
}

void OVIAPI_DATE_To_VDate(const OVIAPI_Date *date, VLIB_DATE *vdate)
{
    if (!date || !vdate) return;
    vdate->year = date->Year;
    vdate->month = date->Month + 1;
    vdate->day = date->Day;
}

void OVIAPIDATE_To_MVDATE(const OVIAPI_Date *date, MV_DATE *mvdate)
{
    if (!date || !mvdate) return;
    memset(mvdate, 0, sizeof *mvdate);
    mvdate->dmy.Day = date->Day;
    mvdate->dmy.Month = date->Month;
    mvdate->dmy.Year = date->Year;
}

ERRCODE MVDATE_To_OVIAPI_TIME(MV_DATE *mvdate, OVIAPI_TIME *time)
{
    if (!mvdate || !time) return VLIB_ERR_NULL_ARG;
    /* Days before 1 January 1991 and impossible dates (31 February) have no
    ** day number. */
    if (mvdate->dmy.Year < 1991) return 1;
    ERRCODE rc = MV_DateSet(nullptr, mvdate->dmy.Day, mvdate->dmy.Month, mvdate->dmy.Year);
    if (rc) return rc;
    U16 day = 0;
    rc = MV_DateGetDayId(mvdate, &day);
    if (rc) return rc;
    if (!day) return 1;
    *time = ((OVIAPI_TIME)day - 1) * 1440u;
    return 0;
}
