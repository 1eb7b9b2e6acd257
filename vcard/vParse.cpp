/* Reading logical lines and property lines: name, parameters, values. */
#include <strings.h>

#include <string>

#include "morvane/charset.h"
#include "vgen.h"
#include "vlibint.h"
#include "vparse.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isBreakOrBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

/* The bytes of a UTF-8 byte-order mark at s (3), or 0: files joined with
** cat keep each one's mark at the start of its first line. */
size_t markAt(const char *s, S32 left)
{
    U32 n = 0;
    return left > 0 && MV_TextMarkOf(s, (U32)left, &n) == MV_MARK_UTF8 ? n : 0;
}

/* The parameters (the text before the first ':') name the quoted-printable
** encoding, as "ENCODING=QUOTED-PRINTABLE" or the bare 2.1 form. */
bool isQuotedPrintableLine(const char *start, const char *end)
{
    static const char kName[] = "QUOTED-PRINTABLE";
    const size_t n = sizeof kName - 1;
    const char *colon = start;
    while (colon < end && *colon != ':') colon++;
    if (colon >= end) return false;
    for (const char *q = start; q + n <= colon; q++)
        if (strncasecmp(q, kName, n) == 0) return true;
    return false;
}

/* A raw logical line unfolded: a quoted-printable soft line break ("=" and
** the line end) goes with one blank after it (the form this program wrote);
** another line end followed by a blank goes, and so does the blank unless
** keepBlank (2.1's rule: the line end stood before white space of the value;
** 3.0's rule: a blank was inserted). */
char *cleanLine(const char *raw, size_t n, bool keepBlank)
{
    const bool qp = isQuotedPrintableLine(raw, raw + n);
    std::string b;
    b.reserve(n);
    for (size_t i = 0; i < n; i++) {
        char c = raw[i];
        bool soft = qp && c == '=' && i + 1 < n && (raw[i + 1] == '\r' || raw[i + 1] == '\n');
        if (soft || c == '\r' || c == '\n') {
            if (soft) i++;
            if (raw[i] == '\r' && i + 1 < n && raw[i + 1] == '\n') i++;
            if (i + 1 < n && isBlank(raw[i + 1]) && (soft || !keepBlank)) i++;
            continue;
        }
        b += c;
    }
    return vlib_strdup(b.c_str());
}

/* Where the line from start to end, an END line ("END", blanks, ':'),
** holds the BEGIN line of the next component right after its name, as
** files joined without their last line end give "END:VCARDBEGIN:VCARD";
** null when it holds none. */
const char *joinedBegin(const char *start, const char *end)
{
    const char *s = start;
    while (s < end && isBreakOrBlank(*s)) s++;
    if (end - s < 4 || strncasecmp(s, "END", 3) != 0) return nullptr;
    s += 3;
    while (s < end && isBlank(*s)) s++;
    if (s >= end || *s++ != ':') return nullptr;
    for (; s + 5 < end; s++) {
        if (strncasecmp(s, "BEGIN", 5) != 0) continue;
        const char *t = s + 5;
        while (t < end && isBlank(*t)) t++;
        if (t >= end || *t != ':') continue;
        /* the next file's byte-order mark goes with its BEGIN line */
        return s - 3 >= start && markAt(s - 3, 3) ? s - 3 : s;
    }
    return nullptr;
}

/* A text copy with blanks cut at both ends. */
std::string trimmed(const std::string &s)
{
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) b++;
    while (e > b && isBlank(s[e - 1])) e--;
    return s.substr(b, e - b);
}

/* Drops quotation marks; backslash n or N becomes CR LF, backslash and any
** other character that character. */
std::string unquote(const char *s, size_t n)
{
    std::string out;
    for (size_t i = 0; i < n; i++) {
        if (s[i] == '"') continue;
        if (s[i] == '\\' && i + 1 < n) {
            i++;
            if (s[i] == 'n' || s[i] == 'N')
                out += "\r\n";
            else
                out += s[i];
            continue;
        }
        out += s[i];
    }
    return out;
}

} // namespace

char *VLIB_getLineFromSource(const char **position, U32 sourceKind, S32 *remaining)
{
    return VLIB_getUnfoldedLine(position, sourceKind, remaining, false);
}

char *VLIB_getUnfoldedLine(const char **position, U32 sourceKind, S32 *remaining, bool keepFoldBlank)
{
    if (sourceKind != VLIB_SOURCE_BUFFER || !position || !*position || !remaining) return nullptr;
    const char *start = *position;
    const char *p = start;
    S32 left = *remaining;
    /* a byte-order mark at a line's start is no part of the line */
    for (size_t mark = 0;;) {
        while (left > 0 && *p && isBreakOrBlank(*p)) {
            p++;
            left--;
        }
        if ((mark = markAt(p, left)) == 0) break;
        p += mark;
        left -= (S32)mark;
        start = p;
    }
    if (left <= 0 || !*p) {
        *position = p;
        *remaining = left < 0 ? 0 : left;
        return nullptr;
    }
    while (left > 0 && *p) {
        const char *at = p;
        char c = *p++;
        left--;
        if (c != '\r' && c != '\n') continue;
        if (c == '\r' && left > 0 && *p == '\n') {
            p++;
            left--;
        }
        if (left <= 0) break;
        /* A soft line break of a quoted-printable value: the next physical
        ** line continues the value whatever it begins with. */
        if (at > start && at[-1] == '=' && isQuotedPrintableLine(start, at)) continue;
        if (!isBreakOrBlank(*p)) break;
    }
    /* the next component's BEGIN on the END line starts a line of its own */
    if (const char *begin = joinedBegin(start, p)) {
        left += (S32)(p - begin);
        p = begin;
    }
    *position = p;
    *remaining = left;
    char *line = cleanLine(start, (size_t)(p - start), keepFoldBlank);
    if (!line) vlib_nomem("VLIB_getLineFromSource");
    return line;
}

char *VLIB_getLineFromBuffer(const char **position, S32 *remaining)
{
    return VLIB_getLineFromSource(position, VLIB_SOURCE_BUFFER, remaining);
}

const char *VLIB__deleteLeadingSpaces(const char *text)
{
    if (!text) return text;
    while (isBlank(*text)) text++;
    return text;
}

char *VLIB__deleteTrailingSpaces(char *text)
{
    if (!text) return text;
    size_t n = strlen(text);
    size_t e = n;
    while (e > 0 && isBlank(text[e - 1])) e--;
    if (e > 0) text[e] = '\0';   /* a text made only of blanks stays */
    return text;
}

ERRCODE VLIB_getValueList(vValue **values, ERRCODE *status, char *text, S32 *consumed,
                          U32 scanMode, U32 options)
{
    ERRCODE dummy = 0;
    if (!status) status = &dummy;
    if (values) *values = nullptr;
    if (consumed) *consumed = 0;
    if (!values || !text) {
        *status = VLIB_ERR_NULL_ARG;
        return *status;
    }
    vValue *head = nullptr, **tail = &head;
    const char *p = text;
    bool quoted = false;
    for (;;) {
        while (isBlank(*p)) p++;
        const char *b = p;
        bool inQuotes = false;
        bool sawQuote = false;
        while (*p) {
            char c = *p;
            if (c == '"' && !(scanMode & VLIB_SM_PROPERTY)) {
                /* a property's value holds quotation marks as they are: only
                ** a parameter's value is a quoted string */
                inQuotes = !inQuotes;
                sawQuote = true;
            } else if (c == '\\' && p[1]) {
                p += 2;
                continue;
            } else if (!inQuotes) {
                if (c == ',' && !(options & VLIB_RO_NOCOMMA)) break;
                if ((c == ':' || c == ';') && !(scanMode & VLIB_SM_PROPERTY)) break;
            }
            p++;
        }
        std::string raw(b, (size_t)(p - b));
        if (scanMode & VLIB_SM_TRIM) raw = trimmed(raw);
        if (sawQuote) quoted = true;
        vValue *v = nullptr;
        ERRCODE rc = 0;
        if ((scanMode & VLIB_SM_QP) && !(options & VLIB_RO_RAW)) {
            char *dec = nullptr;
            rc = VLIB_convertFromQuotedPrintable(raw.c_str(), &dec);
            if (!rc) {
                v = VLIB_new_vValue(VLIB_TYPE_UNKNOWN, dec, -1, nullptr);
                if (v) v->encoding = VLIB_ENC_QP;
            }
            free(dec);
            if (rc) rc = rc == VLIB_ERR_NO_MEMORY ? rc : VLIB_ERR_QP_DECODE;
        } else if ((scanMode & VLIB_SM_BASE64) && !(options & VLIB_RO_RAW)) {
            char *dec = nullptr;
            S32 n = 0;
            rc = VLIB_convertFromBase64(raw.c_str(), &n, &dec);
            if (rc == VLIB_WARN_BASE64_SKIPPED) rc = 0;
            if (!rc) {
                v = VLIB_new_vValue(VLIB_TYPE_UNKNOWN, dec, n, nullptr);
                if (v) v->encoding = VLIB_ENC_BASE64;
            }
            free(dec);
            if (rc) rc = rc == VLIB_ERR_NO_MEMORY ? rc : VLIB_ERR_BASE64_DECODE;
        } else if (quoted) {
            std::string u = unquote(raw.data(), raw.size());
            v = VLIB_new_vValue(VLIB_TYPE_UNKNOWN, u.c_str(), -1, nullptr);
            if (v) v->encoding = VLIB_ENC_QUOTED;
        } else {
            v = VLIB_new_vValue(VLIB_TYPE_UNKNOWN, raw.c_str(), -1, nullptr);
        }
        if (!rc && !v) rc = VLIB_ERR_NO_MEMORY;
        if (rc) {
            /* The list ends at once and the property gets no values. */
            VLIB_destroy_vValue(&head);
            *status = rc;
            while (*p) p++;
            break;
        }
        *tail = v;
        tail = &v->next;
        if (*p != ',' || (options & VLIB_RO_NOCOMMA)) break;
        p++;
    }
    *values = head;
    if (consumed) *consumed = (S32)(p - text);
    return *status;
}

ERRCODE VLIB_getParameterList(vParameter **parameters, ERRCODE *status, char *text, S32 *consumed,
                              U32 options)
{
    ERRCODE dummy = 0;
    if (!status) status = &dummy;
    if (parameters) *parameters = nullptr;
    if (consumed) *consumed = 0;
    if (!parameters || !text) {
        *status = VLIB_ERR_NULL_ARG;
        return *status;
    }
    vParameter *list = nullptr;
    char *p = text;
    for (;;) {
        std::string token;
        while (*p && *p != ':' && *p != ';' && *p != '=') {
            if (*p == '\\' && p[1]) p++;
            token += *p++;
        }
        vParameter *q;
        if (*p == '=') {
            p++;
            vValue *vals = nullptr;
            S32 used = 0;
            ERRCODE st = 0;
            /* a comma always separates a parameter's values (3.0's TYPE=work,voice) */
            VLIB_getValueList(&vals, &st, p, &used, VLIB_SM_TRIM, options & ~VLIB_RO_NOCOMMA);
            p += used;
            if (st) *status = st;
            if (vals && !vals->next && !vals->data[0]) VLIB_destroy_vValue(&vals);
            if (!vals && !st) *status = VLIB_ERR_PARM_NO_VALUE;
            q = VLIB_new_vParameter(VLIB_PARM_UNKNOWN, trimmed(token).c_str(), vals, nullptr);
            if (!q) VLIB_destroy_vValue(&vals);
        } else {
            vValue *v = VLIB_new_vValue(VLIB_TYPE_UNKNOWN, trimmed(token).c_str(), -1, nullptr);
            q = v ? VLIB_new_vParameter(VLIB_PARM_BARE, "", v, nullptr) : nullptr;
            if (!q) VLIB_destroy_vValue(&v);
        }
        if (!q) {
            *status = VLIB_ERR_NO_MEMORY;
        } else {
            q->next = list;
            list = q;
        }
        if (*p != ';') break;
        p++;
    }
    *parameters = list;
    if (consumed) *consumed = (S32)(p - text);
    return *status;
}

ERRCODE VLIB_getPropertyFromLine(vProperty **property, ERRCODE *status, char *line, U32 options)
{
    if (!status) return 1;
    if (property) *property = nullptr;
    if (!property || !line) {
        *status = VLIB_ERR_NULL_ARG;
        return *status;
    }
    std::string name;
    char *p = line;
    while (*p && *p != ':' && *p != ';') {
        if (*p == '\\' && p[1]) p++;
        name += *p++;
    }
    while (!name.empty() && isBlank(name.back())) name.pop_back();
    vProperty *prop = VLIB_new_vProperty(VLIB_PROP_UNKNOWN, name.c_str(), nullptr, nullptr, nullptr);
    if (!prop) {
        *status = VLIB_ERR_NO_MEMORY;
        return *status;
    }
    if (*p == ';') {
        p++;
        vParameter *parms = nullptr;
        S32 used = 0;
        VLIB_getParameterList(&parms, status, p, &used, options);
        p += used;
        prop->parameterList = parms;
        for (vParameter *q = parms; q; q = q->next) q->parentProperty = prop;
    }
    U32 enc = VLIB_getPropertyEncoding(prop);
    U32 mode = VLIB_SM_PROPERTY;
    if (enc == VLIB_ENC_QP) mode |= VLIB_SM_QP;
    else if (enc == VLIB_ENC_BASE64) mode |= VLIB_SM_BASE64;
    if (*p == ':') {
        p++;
        U32 opts = options;
        if ((options & VLIB_RO_RRULE) &&
            (strcasecmp(prop->name, "rrule") == 0 || strcasecmp(prop->name, "exrule") == 0))
            opts |= VLIB_RO_NOCOMMA;
        vValue *vals = nullptr;
        S32 used = 0;
        VLIB_getValueList(&vals, status, p, &used, mode, opts);
        prop->valueList = vals;
        /* in the character set the line names */
        if (enc != VLIB_ENC_BASE64)
            for (vValue *v = vals; v; v = v->next) v->dataSize = (S32)MV_ValueToLatin1(&v->data, line) + 1;
    } else {
        *status = VLIB_ERR_NO_COLON;
    }
    *property = prop;
    return *status;
}
