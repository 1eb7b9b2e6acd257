/* The vCard context: token table, name tables and per-property defaults. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "vcint.h"

namespace {

struct Row {
    const char *name;
    U32 code;
};

/* Registered into every new context in this order. */
const Row kRows[] = {
    {"VCARD", 0x3403},
    {"FN", 0x3210}, {"N", 0x3211}, {"PHOTO", 0x3212}, {"BDAY", 0x3213}, {"ADR", 0x3214},
    {"LABEL", 0x3215}, {"TEL", 0x3216}, {"EMAIL", 0x3217}, {"MAILER", 0x3218}, {"TZ", 0x3219},
    {"GEO", 0x321a}, {"TITLE", 0x321b}, {"ROLE", 0x321c}, {"LOGO", 0x321d}, {"AGENT", 0x321e},
    {"ORG", 0x321f}, {"NOTE", 0x3220}, {"REV", 0x3221}, {"SOUND", 0x3222}, {"URL", 0x3223},
    {"UID", 0x3224}, {"VERSION", 0x3225}, {"KEY", 0x3226},
    {"CHARSET", 0x3305}, {"VALUE", 0x3306}, {"ENCODING", 0x3304}, {"LANGUAGE", 0x3303},
    {"TYPE", 0x3307},
    {"7BIT", 0x3603}, {"8BIT", 0x3604}, {"QUOTED-PRINTABLE", 0x3605}, {"BASE64", 0x3606},
    {"INLINE", 0x3607}, {"CID", 0x3608}, {"CONTENT-ID", 0x3609}, {"URL", 0x360a},
    {"DOM", 0x360b}, {"INTL", 0x360c}, {"POSTAL", 0x360d}, {"PARCEL", 0x360e},
    {"HOME", 0x360f}, {"WORK", 0x3610}, {"PREF", 0x3611}, {"VOICE", 0x3612}, {"FAX", 0x3613},
    {"MSG", 0x3614}, {"CELL", 0x3615}, {"PAGER", 0x3616}, {"BBS", 0x3617}, {"MODEM", 0x3618},
    {"CAR", 0x3619}, {"ISDN", 0x361a}, {"VIDEO", 0x361b}, {"AOL", 0x361c},
    {"APPLELINK", 0x361d}, {"ATTMAIL", 0x361e}, {"CIS", 0x361f}, {"INTERNET", 0x3620},
    {"IBMMAIL", 0x3621}, {"MCIMAIL", 0x3622}, {"POWERSHARE", 0x3623}, {"PRODIGY", 0x3624},
    {"TLX", 0x3625}, {"X400", 0x3626}, {"GIF", 0x3627}, {"CGM", 0x3628}, {"WMF", 0x3629},
    {"BMP", 0x362a}, {"MET", 0x362b}, {"PMB", 0x362c}, {"DIB", 0x362d}, {"PICT", 0x362e},
    {"TIFF", 0x362f}, {"PDF", 0x3630}, {"PS", 0x3631}, {"JPEG", 0x3632}, {"QTIME", 0x3633},
    {"MPEG", 0x3634}, {"MPEG2", 0x3635}, {"AVI", 0x3636}, {"WAVE", 0x3637}, {"AIFF", 0x3638},
    {"PCM", 0x3639}, {"X509", 0x363a}, {"PGP", 0x363b}, {"TRUE", 0x363c}, {"FALSE", 0x363d},
    {"UNKNOWN", 0x100}, {"BOOLEAN", 0x10d}, {"CAL-ADDRESS", 0x10e}, {"DATE", 0x103},
    {"DATE-TIME", 0x104}, {"DURATION", 0x105}, {"FLOAT", 0x106}, {"INTEGER", 0x107},
    {"PERIOD", 0x108}, {"TEXT", 0x109}, {"TIME", 0x10a}, {"URL", 0x10b},
    {"UTC-OFFSET", 0x10c}, {"BINARY", 0x10f},
};
static_assert(sizeof kRows / sizeof kRows[0] == 102, "vCard token rows");

const U32 kAddressTypes[] = {VCARD_PV_INTL, VCARD_PV_POSTAL, VCARD_PV_PARCEL, VCARD_PV_WORK, 0};
const U32 kTelTypes[] = {VCARD_PV_VOICE, 0};
const U32 kEmailTypes[] = {VCARD_PV_INTERNET, 0};

struct Defaults {
    U32 code;
    U32 datatype;
    const U32 *types;
};

const Defaults kDefaults[] = {
    {VCARD_PROP_EXTENSION, VLIB_TYPE_TEXT, nullptr},
    {VCARD_PROP_FN, VLIB_TYPE_TEXT, nullptr},
    {VCARD_PROP_N, VLIB_TYPE_TEXT, nullptr},
    {VCARD_PROP_PHOTO, VCARD_TYPE_BINARY, nullptr},
    {VCARD_PROP_BDAY, VLIB_TYPE_DATE, nullptr},
    {VCARD_PROP_ADR, VLIB_TYPE_TEXT, kAddressTypes},
    {VCARD_PROP_LABEL, VLIB_TYPE_TEXT, kAddressTypes},
    {VCARD_PROP_TEL, VLIB_TYPE_TEXT, kTelTypes},
    {VCARD_PROP_EMAIL, VLIB_TYPE_CALADDRESS, kEmailTypes},
    {VCARD_PROP_MAILER, VLIB_TYPE_TEXT, nullptr},
    {VCARD_PROP_TZ, VLIB_TYPE_UTCOFFSET, nullptr},
    {VCARD_PROP_GEO, VLIB_TYPE_TEXT, nullptr},
    {VCARD_PROP_TITLE, VLIB_TYPE_TEXT, nullptr},
    {VCARD_PROP_ROLE, VLIB_TYPE_TEXT, nullptr},
    {VCARD_PROP_LOGO, VCARD_TYPE_BINARY, nullptr},
    {VCARD_PROP_AGENT, VLIB_TYPE_TEXT, nullptr},
    {VCARD_PROP_ORG, VLIB_TYPE_TEXT, nullptr},
    {VCARD_PROP_NOTE, VLIB_TYPE_TEXT, nullptr},
    {VCARD_PROP_REV, VLIB_TYPE_DATETIME, nullptr},
    {VCARD_PROP_SOUND, VCARD_TYPE_BINARY, nullptr},
    {VCARD_PROP_URL, VLIB_TYPE_URL, nullptr},
    {VCARD_PROP_UID, VLIB_TYPE_TEXT, nullptr},
    {VCARD_PROP_VERSION, VLIB_TYPE_TEXT, nullptr},
    {VCARD_PROP_KEY, VCARD_TYPE_BINARY, nullptr},
};

int caseCompare(const char *a, const char *b) { return strcasecmp(a, b); }

} // namespace

void vc_fail(VCARD_CONTEXT *context, const char *function, ERRCODE code, const char *message)
{
    if (context && (context->options & VCARD_OPT_TRACE)) VLIB_logError(function, code, message);
}

void vc_trace(VCARD_CONTEXT *context, const char *function)
{
    if (context && (context->options & VCARD_OPT_TRACE)) VLIB_trace(function);
}

const char *vc_baseName(const char *name)
{
    if (!name) return name;
    const char *dot = strchr(name, '.');
    return dot ? dot + 1 : name;
}

ERRCODE VCARD_createContext(VCARD_CONTEXT **context)
{
    if (!context) return VCARD_ERR_NULL_ARG;
    *context = nullptr;
    VCARD_CONTEXT *c = (VCARD_CONTEXT *)calloc(1, sizeof *c);
    U32 *types = c ? (U32 *)calloc(256, sizeof *types) : nullptr;
    const U32 **lists = types ? (const U32 **)calloc(256, sizeof *lists) : nullptr;
    if (!lists) {
        free(types);
        free(c);
        VLIB_logError("VCARD_createContext()", VCARD_ERR_NO_MEMORY, "Out of memory");
        return VCARD_ERR_NO_MEMORY;
    }
    for (int i = 0; i < 256; i++) types[i] = VCARD_TYPE_UNKNOWN;
    for (const Defaults &d : kDefaults) {
        types[d.code & 0xff] = d.datatype;
        lists[d.code & 0xff] = d.types;
    }
    c->defaultDatatypes = types;
    c->defaultTypes = lists;
    *context = c;
    return VCARD_initializeTokenTable(c);
}

ERRCODE VCARD_destroyContext(VCARD_CONTEXT **context)
{
    if (!context || !*context) return VCARD_ERR_NO_CONTEXT;
    VCARD_CONTEXT *c = *context;
    for (auto &table : c->nameTables) {
        free((void *)table);
        table = nullptr;
    }
    VLIB_destroyHashTable(c->tokens);
    free(c->defaultDatatypes);
    free((void *)c->defaultTypes);
    free(c);
    *context = nullptr;
    return 0;
}

ERRCODE VCARD_initializeTokenTable(VCARD_CONTEXT *context)
{
    VCARD_CHECK_CONTEXT(context);
    if (context->tokens) return VCARD_ERR_TOKEN_TABLE;
    for (auto table : context->nameTables)
        if (table) return VCARD_ERR_TOKEN_TABLE;
    context->tokens = VLIB_newHashTable(173, VLIB_symbolCaseHash, caseCompare, nullptr);
    if (!context->tokens) return VCARD_ERR_NO_MEMORY;
    for (const Row &r : kRows) {
        ERRCODE rc = VCARD_registerToken(context, r.name, r.code);
        if (rc) return rc;
    }
    return 0;
}

ERRCODE VCARD_destroyTokenTable(VCARD_CONTEXT *context)
{
    VCARD_CHECK_CONTEXT(context);
    if (!context->tokens) return VCARD_ERR_TOKEN_TABLE;
    VLIB_destroyHashTable(context->tokens);
    context->tokens = nullptr;
    for (auto &table : context->nameTables) {
        free((void *)table);
        table = nullptr;
    }
    return 0;
}

ERRCODE VCARD_registerToken(VCARD_CONTEXT *context, const char *name, U32 code)
{
    VCARD_CHECK_CONTEXT(context);
    if (!name) return VCARD_ERR_NULL_ARG;
    if (!context->tokens) return VCARD_ERR_TOKEN_TABLE;
    if (VLIB_insert(context->tokens, name, &code, (S32)sizeof code)) return VCARD_ERR_NO_MEMORY;
    VLIB_HashEntry *e = VLIB_findKey(context->tokens, name);
    if (!e) return VCARD_ERR_TOKEN_LOST;
    const char **&table = context->nameTables[(code >> 8) & 0x0f];
    if (!table) {
        table = (const char **)calloc(256, sizeof *table);
        if (!table) return VCARD_ERR_NO_MEMORY;
    }
    table[code & 0xff] = e->key;
    return 0;
}

ERRCODE VCARD_identifyToken(VCARD_CONTEXT *context, const char *name, U32 tokenClass, U32 *code)
{
    VCARD_CHECK_CONTEXT(context);
    if (!name || !code) {
        vc_fail(context, "VCARD_identifyToken()", VCARD_ERR_NULL_ARG,
                "A parameter was an illegal NULL pointer");
        return VCARD_ERR_NULL_ARG;
    }
    if (!context->tokens) return VCARD_ERR_TOKEN_TABLE;
    VLIB_HashEntry *e = VLIB_findKey(context->tokens, name);
    if (e) {
        U32 found;
        memcpy(&found, e->data, sizeof found);
        if (!tokenClass) {
            *code = found;
            return 0;
        }
        for (; e; e = VLIB_findNext(context->tokens, e)) {
            memcpy(&found, e->data, sizeof found);
            if (vc_classOf(found) == vc_classOf(tokenClass)) {
                *code = found;
                return 0;
            }
        }
        *code = VCARD_NO_TOKEN;
        return VCARD_ERR_NOT_FOUND;
    }
    if ((name[0] == 'X' || name[0] == 'x') && name[1] == '-') {
        *code = VCARD_NO_TOKEN + vc_classOf(tokenClass) + 2;
        return 0;
    }
    *code = VCARD_NO_TOKEN;
    return VCARD_ERR_NOT_FOUND;
}

ERRCODE VCARD_getTokenString(VCARD_CONTEXT *context, U32 code, const char **name)
{
    VCARD_CHECK_CONTEXT(context);
    if (!name) return VCARD_ERR_NULL_ARG;
    *name = nullptr;
    if (code < 0x3000u || code > 0x3fffu) return VCARD_ERR_WRONG_CLASS;
    const char **table = context->nameTables[(code >> 8) & 0x0f];
    if (!table || !table[code & 0xff]) return VCARD_ERR_NOT_FOUND;
    *name = table[code & 0xff];
    return 0;
}

ERRCODE VCARD_getDefaultPropertyDatatype(VCARD_CONTEXT *context, U32 code, U32 *datatype)
{
    VCARD_CHECK_CONTEXT(context);
    if (!datatype) return VCARD_ERR_NULL_ARG;
    if (!vc_isProperty(code)) {
        if (context->options & VCARD_OPT_TRACE) {
            char text[64];
            snprintf(text, sizeof text, "Requested property ID 0x%0X", (unsigned)code);
            VLIB_logError("VCARD_getDefaultPropertyDatatype()", VCARD_ERR_WRONG_CLASS, text);
        }
        return VCARD_ERR_WRONG_CLASS;
    }
    *datatype = context->defaultDatatypes[code & 0xff];
    return 0;
}

ERRCODE VCARD_getPropertyDatatype(VCARD_CONTEXT *context, vProperty *property, U32 *datatype)
{
    VCARD_CHECK_CONTEXT(context);
    if (!property || !datatype) return VCARD_ERR_NULL_ARG;
    return 1;
}
