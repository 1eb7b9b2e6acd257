/* Constant token table of the versit library, looked up ignoring case. The
** class of a code is its high byte. */
#include <strings.h>

#include "vobject.h"

namespace {
struct Token {
    const char *name;
    U32 code;
};

const Token kTokens[] = {
    {"DATE", 0x103}, {"DATE-TIME", 0x104}, {"DURATION", 0x105}, {"FLOAT", 0x106},
    {"INTEGER", 0x107}, {"PERIOD", 0x108}, {"TEXT", 0x109}, {"TIME", 0x10a},
    {"URL", 0x10b}, {"UTC-OFFSET", 0x10c}, {"BOOLEAN", 0x10d}, {"CAL-ADDRESS", 0x10e},
    {"CHARSET", 0x303}, {"LANGUAGE", 0x304}, {"ENCODING", 0x305}, {"VALUE", 0x306},
    {"ICALENDAR", 0x404}, {"VCALENDAR", 0x405}, {"VEVENT", 0x40a}, {"VTODO", 0x40b},
    {"VJOURNAL", 0x40c}, {"VALARM", 0x40d}, {"VTIMEZONE", 0x40e}, {"VFREEBUSY", 0x40f},
    {"B", 0x503}, {"BASE64", 0x503}, {"7BIT", 0x504}, {"8BIT", 0x505},
    {"Q", 0x506}, {"QUOTED-PRINTABLE", 0x506},
};
static_assert(sizeof kTokens / sizeof kTokens[0] == 30, "token rows");
}

U32 VLIB_identifyToken(const char *name, U32 tokenClass)
{
    if (!name) return 0;
    bool all = tokenClass != VLIB_CLASS_DATATYPE && tokenClass != VLIB_CLASS_PARAMETER &&
               tokenClass != VLIB_CLASS_COMPONENT && tokenClass != VLIB_CLASS_ENCODING;
    for (const Token &t : kTokens) {
        if (!all && (t.code & 0xff00u) != tokenClass) continue;
        if (strcasecmp(t.name, name) == 0) return t.code;
    }
    return 0;
}
