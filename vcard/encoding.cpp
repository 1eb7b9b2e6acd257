/* Value encodings: Base64, quoted-printable and quoted strings. Each
** encoder sizes its result in advance and allocates once. */
#include "vgen.h"
#include "vlibint.h"

static const char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

ERRCODE VLIB_convertToBase64(const void *bytes, S32 length, char **text)
{
    if (!text) return VLIB_ERR_NULL_ARG;
    *text = nullptr;
    if (length < 0 || (!bytes && length > 0)) length = 0;
    const unsigned char *in = (const unsigned char *)bytes;
    size_t n = (size_t)length;
    char *out = (char *)malloc(n / 3 * 4 + 5);
    if (!out) {
        vlib_nomem("VLIB_convertToBase64");
        return VLIB_ERR_NO_MEMORY;
    }
    char *o = out;
    size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        U32 w = (U32)in[i] << 16 | (U32)in[i + 1] << 8 | in[i + 2];
        *o++ = kAlphabet[w >> 18 & 63];
        *o++ = kAlphabet[w >> 12 & 63];
        *o++ = kAlphabet[w >> 6 & 63];
        *o++ = kAlphabet[w & 63];
    }
    if (n - i == 1) {
        U32 w = (U32)in[i] << 16;
        *o++ = kAlphabet[w >> 18 & 63];
        *o++ = kAlphabet[w >> 12 & 63];
        *o++ = '=';
        *o++ = '=';
    } else if (n - i == 2) {
        U32 w = (U32)in[i] << 16 | (U32)in[i + 1] << 8;
        *o++ = kAlphabet[w >> 18 & 63];
        *o++ = kAlphabet[w >> 12 & 63];
        *o++ = kAlphabet[w >> 6 & 63];
        *o++ = '=';
    }
    *o = '\0';
    *text = out;
    return 0;
}

static int base64Digit(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

ERRCODE VLIB_convertFromBase64(const char *text, S32 *length, char **bytes)
{
    if (!bytes) return VLIB_ERR_NULL_ARG;
    *bytes = nullptr;
    if (length) *length = 0;
    if (!text) text = "";
    char *out = (char *)malloc(strlen(text) + 1);
    if (!out) {
        vlib_nomem("VLIB_convertFromBase64");
        return VLIB_ERR_NO_MEMORY;
    }
    ERRCODE rc = 0;
    size_t n = 0;
    U32 w = 0;
    int have = 0;
    for (const unsigned char *s = (const unsigned char *)text; *s && *s != '='; s++) {
        int d = base64Digit(*s);
        if (d < 0) {
            rc = VLIB_WARN_BASE64_SKIPPED;
            continue;
        }
        w = w << 6 | (U32)d;
        if (++have == 4) {
            out[n++] = (char)(w >> 16);
            out[n++] = (char)(w >> 8);
            out[n++] = (char)w;
            w = 0;
            have = 0;
        }
    }
    if (have == 2) {
        out[n++] = (char)(w >> 4);
    } else if (have == 3) {
        out[n++] = (char)(w >> 10);
        out[n++] = (char)(w >> 2);
    }
    out[n] = '\0';
    *bytes = out;
    if (length) *length = (S32)n;
    return rc;
}

/* Bytes that quoted-printable writes as they are. */
static bool qpPlain(unsigned char c)
{
    return (c >= 32 && c <= 60) || (c >= 62 && c <= 125);
}

ERRCODE VLIB_convertToQuotedPrintable(const char *text, char **result, S32 *column)
{
    if (!result) return VLIB_ERR_NULL_ARG;
    *result = nullptr;
    if (!text) text = "";
    S32 start = column ? *column : 0;
    /* at most 3 bytes a character and a soft line break "=" CR LF after each */
    size_t need = strlen(text) * 6 + 1;
    char *out = (char *)malloc(need);
    if (!out) {
        vlib_nomem("VLIB_convertToQuotedPrintable");
        return VLIB_ERR_NO_MEMORY;
    }
    static const char hex[] = "0123456789ABCDEF";
    char *o = out;
    S32 col = start;
    bool lineStart = false;
    for (const unsigned char *s = (const unsigned char *)text; *s; s++) {
        /* a blank that would start a continued line, or end one, is escaped:
        ** unfolding readers take it for folding and transports strip it */
        bool blank = *s == ' ' || *s == '\t';
        bool edge = blank && (lineStart || col + 1 >= 72);
        if (qpPlain(*s) && !edge) {
            *o++ = (char)*s;
            col += 1;
        } else {
            *o++ = '=';
            *o++ = hex[*s >> 4];
            *o++ = hex[*s & 15];
            col += 3;
        }
        lineStart = false;
        if (col >= 72 && s[1]) {
            memcpy(o, "=\r\n", 3);          /* the soft line break of quoted-printable */
            o += 3;
            col = 0;
            lineStart = true;
        }
    }
    *o = '\0';
    if (column) *column = col;
    *result = out;
    return 0;
}

static int upperHex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

U8 VLIB__getCharValue(const char **position)
{
    if (!position || !*position) return 0;
    const char *p = *position;
    int hi = upperHex(p[0]);
    if (hi < 0) return 0;
    int lo = upperHex(p[1]);
    if (lo < 0) return 0;
    *position = p + 2;
    return (U8)(hi << 4 | lo);
}

ERRCODE VLIB_convertFromQuotedPrintable(const char *text, char **result)
{
    if (!result) return VLIB_ERR_NULL_ARG;
    *result = nullptr;
    if (!text) text = "";
    char *out = (char *)malloc(strlen(text) + 1);
    if (!out) {
        vlib_nomem("VLIB_convertFromQuotedPrintable");
        return VLIB_ERR_NO_MEMORY;
    }
    char *o = out;
    for (const char *s = text; *s;) {
        if (*s != '=') {
            *o++ = *s++;
            continue;
        }
        s++;
        U8 b = VLIB__getCharValue(&s);
        if (b) *o++ = (char)b;
    }
    *o = '\0';
    *result = out;
    return 0;
}

static bool needsEscape(char c)
{
    return c == '\\' || c == '"' || c == ',' || c == ':' || c == ';';
}

ERRCODE VLIB_convertToEscapedString(const char *text, char **result, S32 *column)
{
    if (!result) return VLIB_ERR_NULL_ARG;
    *result = nullptr;
    if (!text) text = "";
    S32 col = column ? *column : 0;
    bool breakFirst = col >= 72;
    size_t need = 3 + (breakFirst ? 3 : 0);
    for (const char *s = text; *s; s++) need += (needsEscape(*s) || *s == '\r' || *s == '\n') ? 2 : 1;
    char *out = (char *)malloc(need);
    if (!out) {
        vlib_nomem("VLIB_convertToEscapedString");
        return VLIB_ERR_NO_MEMORY;
    }
    char *o = out;
    *o++ = '"';
    col++;
    if (breakFirst) {
        memcpy(o, "\r\n ", 3);
        o += 3;
        col = 1;
    }
    for (const char *s = text; *s; s++) {
        if (*s == '\r' || *s == '\n') {
            /* One break per CR LF pair, lone CR or lone LF. */
            if (*s == '\r' && s[1] == '\n') s++;
            *o++ = '\\';
            *o++ = 'n';
            col += 2;
        } else if (needsEscape(*s)) {
            *o++ = '\\';
            *o++ = *s;
            col += 2;
        } else {
            *o++ = *s;
            col++;
        }
    }
    *o++ = '"';
    *o = '\0';
    if (column) *column = col + 1;
    *result = out;
    return 0;
}
