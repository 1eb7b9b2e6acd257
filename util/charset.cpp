/* UTF-8 text from other programs converted to ISO 8859-1 with iconv;
** Windows-1252 text by a table. */
#include "morvane/charset.h"

#include <errno.h>
#include <iconv.h>
#include <string.h>

#include <string>

/* Length of the well-formed UTF-8 sequence at p (2 to 4), 0 for none. The
** checks are those of the Unicode table of well-formed sequences. */
static size_t sequenceLength(const unsigned char *p, size_t left)
{
    unsigned char c = p[0];
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            lo = 0xA0;
        else if (c == 0xED)
            hi = 0x9F;                              /* no surrogates */
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            lo = 0x90;
        else if (c == 0xF4)
            hi = 0x8F;
    } else
        return 0;
    if (left < n || p[1] < lo || p[1] > hi)
        return 0;
    for (size_t i = 2; i < n; i++)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    return n;
}

/* Windows-1252's bytes 0x80 to 0x9F (the bytes above agree with ISO 8859-1)
** as the nearest ISO 8859-1 character: quotes become ' and ", dashes -,
** letters lose their marks (S for S-caron), the bullet the middle dot; what
** has no one-character form (euro, trade mark, the ligatures) and the five
** undefined bytes become '?'. A fixed table, since the conversion is in place
** and may not grow, and iconv's //TRANSLIT gives other forms in other
** locales. */
static const char cp1252Nearest[32] = {
    '?', '?', '\'', 'f', '"', '.', '+', '+', '^', '%', 'S', '<', '?', '?', 'Z', '?',
    '?', '\'', '\'', '"', '"', (char)0xB7, '-', '-', '~', '?', 's', '>', '?', '?', 'z', 'Y',
};

static bool isCp1252Byte(unsigned char c) { return c >= 0x80 && c <= 0x9F; }

static char fromCp1252(char c)
{
    unsigned char u = (unsigned char)c;
    return isCp1252Byte(u) ? cp1252Nearest[u - 0x80] : c;
}

/* Text that is not UTF-8 but holds bytes 0x80 to 0x9F is Windows-1252. */
static bool convertCp1252(char *text, size_t len)
{
    bool any = false;
    for (size_t i = 0; i < len && !any; i++)
        any = isCp1252Byte((unsigned char)text[i]);
    for (size_t i = 0; any && i < len; i++)
        text[i] = fromCp1252(text[i]);
    return any;
}

MVBOOL MV_IsUtf8Text(const char *text, U32 len)
{
    if (text == nullptr)
        return MV_FALSE;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    bool multi = false;
    for (size_t i = 0; i < len;) {
        if (p[i] < 0x80) {
            i++;
            continue;
        }
        size_t n = sequenceLength(p + i, len - i);
        if (n == 0)
            return MV_FALSE;
        multi = true;
        i += n;
    }
    return multi ? MV_TRUE : MV_FALSE;
}

U32 MV_TextToLatin1(char *text, MVBOOL isUtf8)
{
    if (text == nullptr)
        return 0;
    size_t len = strlen(text);
    bool high = false;
    for (size_t i = 0; i < len && !high; i++)
        high = (unsigned char)text[i] > 127;
    if (!high)
        return (U32)len;
    if (!isUtf8 && !MV_IsUtf8Text(text, (U32)len)) {
        convertCp1252(text, len);
        return (U32)len;
    }
    iconv_t cd = iconv_open("ISO-8859-1", "UTF-8");
    if (cd == (iconv_t)-1)
        return (U32)len;
    std::string out(len, '\0');
    char *in = text, *to = &out[0];
    size_t inLeft = len, outLeft = len;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &to, &outLeft) != (size_t)-1)
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        /* a character the set lacks, or a byte that starts no sequence
        ** (kept, a Windows-1252 byte as its nearest) */
        size_t n = sequenceLength(reinterpret_cast<unsigned char *>(in), inLeft);
        *to++ = n != 0 ? '?' : fromCp1252(*in);
        outLeft--;
        n = n != 0 ? n : 1;
        in += n;
        inLeft -= n;
    }
    iconv_close(cd);
    size_t outLen = len - outLeft;
    memcpy(text, out.data(), outLen);
    text[outLen] = '\0';
    return (U32)outLen;
}

static bool sameBlind(const char *p, const char *word, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        char c = p[i];
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 'a' + 'A');
        if (c != word[i])
            return false;
    }
    return true;
}

MVBOOL MV_ParamsNameLatin1(const char *line)
{
    if (line == nullptr)
        return MV_FALSE;
    static const char kName[] = "CHARSET=ISO-8859-1";
    const size_t n = sizeof kName - 1;
    const char *colon = strchr(line, ':');
    size_t end = colon != nullptr ? (size_t)(colon - line) : strlen(line);
    for (size_t i = 0; i + n <= end; i++)
        if (sameBlind(line + i, kName, n) && (i + n == end || line[i + n] == ';'))
            return MV_TRUE;
    return MV_FALSE;
}

MVBOOL MV_ParamsNameUtf8(const char *line)
{
    if (line == nullptr)
        return MV_FALSE;
    const char *colon = strchr(line, ':');
    size_t end = colon != nullptr ? (size_t)(colon - line) : strlen(line);
    for (size_t i = 0; i + 12 <= end; i++)
        if (sameBlind(line + i, "CHARSET=UTF", 11) &&
            (line[i + 11] == '8' || (line[i + 11] == '-' && i + 13 <= end && line[i + 12] == '8')))
            return MV_TRUE;
    return MV_FALSE;
}
