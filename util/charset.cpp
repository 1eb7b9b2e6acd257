/* UTF-8 and Windows-1252 text from other programs converted to ISO 8859-1,
** with stand-ins for what the set lacks; byte-order marks and UTF-16 read. */
#include "morvane/charset.h"

#include <errno.h>
#include <iconv.h>
#include <stdlib.h>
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
** as Unicode code points; 0 for the five bytes the set leaves undefined. */
static const U32 cp1252Points[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

/* The common stand-in of a character ISO 8859-1 lacks: quotes become ' and
** ", dashes -, letters lose their marks (S for S-caron), the bullet the
** middle dot, the euro sign "EUR", the trade mark "(TM)"; null for none. A
** fixed table, since iconv's //TRANSLIT gives other forms in other locales. */
static const char *standIn(U32 c)
{
    static const struct { U32 c; const char *text; } kTable[] = {
        {0x0152, "OE"}, {0x0153, "oe"}, {0x0160, "S"}, {0x0161, "s"}, {0x0178, "Y"}, {0x017D, "Z"},
        {0x017E, "z"}, {0x0192, "f"}, {0x02C6, "^"}, {0x02DC, "~"}, {0x2013, "-"}, {0x2014, "-"},
        {0x2018, "'"}, {0x2019, "'"}, {0x201A, "'"}, {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""},
        {0x2020, "+"}, {0x2021, "+"}, {0x2022, "\xB7"}, {0x2026, "..."}, {0x2030, "%"}, {0x2039, "<"},
        {0x203A, ">"}, {0x20AC, "EUR"}, {0x2122, "(TM)"},
    };
    for (const auto &e : kTable)
        if (e.c == c) return e.text;
    return nullptr;
}

/* The characters this thread's conversions could not keep. */
static thread_local U32 lostCount = 0;
/* What this thread writes for such a character: '?', or a reader's mark. */
static thread_local char lostMark = '?';

U32 MV_Latin1LostCount(void) { return lostCount; }

void MV_SetLostMark(char mark) { lostMark = mark != '\0' ? mark : '?'; }

/* The code point c in ISO 8859-1: itself, its stand-in, or a counted '?'. */
static void putLatin1(std::string &out, U32 c)
{
    if (c <= 0xFF && (c < 0x80 || c > 0x9F)) {
        out += (char)c;
        return;
    }
    if (const char *s = standIn(c)) {
        out += s;
        return;
    }
    out += lostMark;
    lostCount++;
}

static bool isCp1252Byte(unsigned char c) { return c >= 0x80 && c <= 0x9F; }

/* A byte of text that is not UTF-8: Windows-1252's 0x80 to 0x9F as above. */
static void putByte(std::string &out, unsigned char c)
{
    if (isCp1252Byte(c))
        putLatin1(out, cp1252Points[c - 0x80] != 0 ? cp1252Points[c - 0x80] : 0xFFFD);
    else
        out += (char)c;
}

/* The code point of the well-formed sequence of n bytes at p. */
static U32 decodeSequence(const unsigned char *p, size_t n)
{
    U32 c = p[0] & (0xFF >> (n + 1));
    for (size_t i = 1; i < n; i++)
        c = (c << 6) | (p[i] & 0x3F);
    return c;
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

std::string MV_Latin1Of(const char *text, size_t len, MV_TEXTFORM form)
{
    std::string out;
    if (text == nullptr)
        return out;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    bool high = false;
    for (size_t i = 0; i < len && !high; i++)
        high = p[i] > 127;
    if (!high)
        return std::string(text, len);
    if (form == MV_FORM_GUESS)
        form = MV_IsUtf8Text(text, (U32)len) ? MV_FORM_UTF8 : MV_FORM_CP1252;
    out.reserve(len);
    for (size_t i = 0; i < len;) {
        const bool utf8 = form == MV_FORM_UTF8 || form == MV_FORM_UTF8_BYTES;
        const size_t n = utf8 && p[i] >= 0x80 ? sequenceLength(p + i, len - i) : 0;
        if (n != 0) {
            const U32 c = decodeSequence(p + i, n);
            if (form == MV_FORM_UTF8_BYTES && c >= 0x80 && c <= 0x9F)
                out += (char)c;
            else
                putLatin1(out, c);
            i += n;
        } else {
            /* a byte that starts no sequence is kept, a Windows-1252 byte as its stand-in */
            putByte(out, p[i++]);
        }
    }
    return out;
}

/* *text (malloc'd, len bytes) replaced by out; the new length. */
static U32 replaceBy(char **text, size_t len, const std::string &out)
{
    if (out.size() > len) {
        char *grown = static_cast<char *>(malloc(out.size() + 1));
        if (grown == nullptr)
            return (U32)len;                        /* the text as it came */
        free(*text);
        *text = grown;
    }
    memcpy(*text, out.c_str(), out.size() + 1);
    return (U32)out.size();
}

/* *text (malloc'd) replaced by its conversion; the new length. */
static U32 replaceText(char **text, MV_TEXTFORM form)
{
    if (text == nullptr || *text == nullptr)
        return 0;
    const size_t len = strlen(*text);
    return replaceBy(text, len, MV_Latin1Of(*text, len, form));
}

U32 MV_TextToLatin1(char **text, MVBOOL isUtf8)
{
    return replaceText(text, isUtf8 ? MV_FORM_UTF8 : MV_FORM_GUESS);
}

U32 MV_Cp1252ToLatin1(char **text) { return replaceText(text, MV_FORM_CP1252); }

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

/* The start of the CHARSET parameter in the parameters of line (before
** its first ':'), with end its limit; null for none. */
static const char *charsetParam(const char *line, size_t *end)
{
    static const char kName[] = "CHARSET=";
    const size_t n = sizeof kName - 1;
    const char *colon = strchr(line, ':');
    *end = colon != nullptr ? (size_t)(colon - line) : strlen(line);
    for (size_t i = 1; i + n <= *end; i++)
        if ((line[i - 1] == ';' || line[i - 1] == ' ') && sameBlind(line + i, kName, n))
            return line + i + n;
    return nullptr;
}

std::string MV_CharsetOfParams(const char *line)
{
    std::string name;
    size_t end = 0;
    const char *p = line != nullptr ? charsetParam(line, &end) : nullptr;
    if (p == nullptr)
        return name;
    for (; p < line + end && *p != ';'; p++)
        if (*p != '"' && *p != ' ' && *p != '\t')
            name += *p;
    return name;
}

/* The set's name in capitals without '-', '_' and blanks ("ISO88591"). */
static std::string folded(const std::string &set)
{
    std::string f;
    for (char c : set) {
        if (c == '-' || c == '_' || c == ' ')
            continue;
        f += (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
    }
    return f;
}

/* This thread's converter from the set named last, kept for the next value. */
namespace {
struct Converter {
    std::string name;
    iconv_t cd = (iconv_t)-1;
    Converter() = default;
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;
    ~Converter()
    {
        if (cd != (iconv_t)-1)
            iconv_close(cd);
    }
    /* false when iconv does not know the set */
    bool open(const std::string &set)
    {
        if (set == name)
            return cd != (iconv_t)-1;
        if (cd != (iconv_t)-1)
            iconv_close(cd);
        name = set;
        cd = iconv_open("UTF-8", set.c_str());
        return cd != (iconv_t)-1;
    }
};
thread_local Converter converter;
thread_local U32 unknownCount = 0;
thread_local std::string unknownName;
} // namespace

U32 MV_UnknownCharsetCount(void) { return unknownCount; }

const char *MV_UnknownCharset(void) { return unknownName.c_str(); }

/* The len bytes in the set cd reads from, as UTF-8; a byte that does not
** read (or ends the text inside a character) as U+FFFD. */
static std::string toUtf8(iconv_t cd, const char *text, size_t len)
{
    std::string out;
    out.reserve(len * 2);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char *in = const_cast<char *>(text);
    size_t left = len;
    char buf[1024];
    for (;;) {
        char *o = buf;
        size_t room = sizeof buf;
        const size_t r = left > 0 ? iconv(cd, &in, &left, &o, &room) : iconv(cd, nullptr, nullptr, &o, &room);
        out.append(buf, (size_t)(o - buf));
        if (r != (size_t)-1) {
            if (left == 0)
                break;
            continue;
        }
        if (errno == E2BIG)
            continue;
        if (left == 0)
            break;
        out += "\xEF\xBF\xBD";
        in++;
        left--;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

std::string MV_Latin1OfCharset(const char *text, size_t len, const std::string &charset)
{
    if (text == nullptr)
        return std::string();
    const std::string f = folded(charset);
    if (f.empty())
        return MV_Latin1Of(text, len, MV_FORM_GUESS);
    if (f == "ISO88591" || f == "LATIN1" || f == "L1" || f == "ISOIR100" || f == "CP819" || f == "IBM819")
        return std::string(text, len);              /* the client's own */
    if (f == "UTF8")
        return MV_Latin1Of(text, len, MV_FORM_UTF8);
    if (!converter.open(charset)) {
        bool high = false;
        for (size_t i = 0; i < len && !high; i++)
            high = (unsigned char)text[i] > 127;
        if (high) {
            unknownCount++;
            unknownName = charset;
        }
        return MV_Latin1Of(text, len, MV_FORM_GUESS);
    }
    const std::string utf8 = toUtf8(converter.cd, text, len);
    return MV_Latin1Of(utf8.data(), utf8.size(), MV_FORM_UTF8);
}

U32 MV_ValueToLatin1(char **value, const char *line)
{
    if (value == nullptr || *value == nullptr)
        return 0;
    const size_t len = strlen(*value);
    return replaceBy(value, len, MV_Latin1OfCharset(*value, len, MV_CharsetOfParams(line)));
}

MV_TEXTMARK MV_TextMarkOf(const char *bytes, U32 len, U32 *pMarkLen)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(bytes);
    MV_TEXTMARK mark = MV_MARK_NONE;
    U32 n = 0;
    if (p != nullptr && len >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        mark = MV_MARK_UTF8, n = 3;
    else if (p != nullptr && len >= 2 && p[0] == 0xFF && p[1] == 0xFE)
        mark = MV_MARK_UTF16LE, n = 2;
    else if (p != nullptr && len >= 2 && p[0] == 0xFE && p[1] == 0xFF)
        mark = MV_MARK_UTF16BE, n = 2;
    if (pMarkLen != nullptr)
        *pMarkLen = n;
    return mark;
}

static void putUtf8(std::string &out, U32 c)
{
    if (c < 0x80) {
        out += (char)c;
    } else if (c < 0x800) {
        out += (char)(0xC0 | (c >> 6));
        out += (char)(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += (char)(0xE0 | (c >> 12));
        out += (char)(0x80 | ((c >> 6) & 0x3F));
        out += (char)(0x80 | (c & 0x3F));
    } else {
        out += (char)(0xF0 | (c >> 18));
        out += (char)(0x80 | ((c >> 12) & 0x3F));
        out += (char)(0x80 | ((c >> 6) & 0x3F));
        out += (char)(0x80 | (c & 0x3F));
    }
}

/* The 16-bit units from p on (n bytes) in UTF-8. */
std::string MV_Utf8OfLatin1(const char *text, size_t len)
{
    std::string out;
    out.reserve(len);
    for (size_t i = 0; text != nullptr && i < len; i++)
        putUtf8(out, (unsigned char)text[i]);
    return out;
}

static std::string utf16ToUtf8(const unsigned char *p, size_t n, bool little)
{
    std::string out;
    out.reserve(n);
    auto unit = [&](size_t i) -> U32 { return little ? p[i] | (p[i + 1] << 8) : (p[i] << 8) | p[i + 1]; };
    size_t i = 0;
    for (; i + 1 < n; i += 2) {
        U32 c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < n) {
            U32 low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                putUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF) {
            out += '?';
            lostCount++;
        } else {
            putUtf8(out, c);
        }
    }
    if (i < n) {
        out += '?';                                  /* half a unit at the end */
        lostCount++;
    }
    return out;
}

char *MV_TextOfFile(const char *bytes, U32 len, U32 *pLen, MVBOOL *pMarked)
{
    if (bytes == nullptr)
        len = 0;
    U32 skip = 0;
    const MV_TEXTMARK mark = MV_TextMarkOf(bytes, len, &skip);
    std::string utf8;
    const char *from = bytes + skip;
    size_t n = len - skip;
    if (mark == MV_MARK_UTF16LE || mark == MV_MARK_UTF16BE) {
        utf8 = utf16ToUtf8(reinterpret_cast<const unsigned char *>(from), n, mark == MV_MARK_UTF16LE);
        from = utf8.data();
        n = utf8.size();
    }
    char *out = static_cast<char *>(malloc(n + 1));
    if (out == nullptr)
        return nullptr;
    if (n != 0)
        memcpy(out, from, n);
    out[n] = '\0';
    if (pLen != nullptr)
        *pLen = (U32)n;
    if (pMarked != nullptr)
        *pMarked = mark != MV_MARK_NONE ? MV_TRUE : MV_FALSE;
    return out;
}

FILE *MV_OpenTextFile(const char *path, MVBOOL *pMarked)
{
    if (pMarked != nullptr)
        *pMarked = MV_FALSE;
    FILE *file = path != nullptr ? fopen(path, "r") : nullptr;
    if (file == nullptr)
        return nullptr;
    char head[3];
    const size_t got = fread(head, 1, sizeof head, file);
    if (MV_TextMarkOf(head, (U32)got, nullptr) == MV_MARK_NONE) {
        if (fseek(file, 0, SEEK_SET) == 0)
            return file;
        fclose(file);
        return nullptr;
    }
    std::string bytes(head, got);
    char chunk[8192];
    for (size_t k; (k = fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.append(chunk, k);
    const bool failed = ferror(file) != 0;
    fclose(file);
    if (failed)
        return nullptr;
    U32 n = 0;
    char *text = MV_TextOfFile(bytes.data(), (U32)bytes.size(), &n, pMarked);
    if (text == nullptr)
        return nullptr;
    // a stream that owns its buffer: written, then read from the start
    FILE *memory = fmemopen(nullptr, (size_t)n + 1, "w+");
    if (memory != nullptr && (fwrite(text, 1, n, memory) != n || fseek(memory, 0, SEEK_SET) != 0)) {
        fclose(memory);
        memory = nullptr;
    }
    free(text);
    return memory;
}
