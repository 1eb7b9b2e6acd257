/* Typed values: parsers from value text into records and generators back. */
#include <stdint.h>
#include <ctype.h>
#include <stdio.h>
#include <strings.h>

#include <string>

#include "vlibint.h"
#include "vparse.h"

namespace {

const ERRCODE kBad = 1;

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int digitsValue(const std::string &s, size_t at, size_t n)
{
    int v = 0;
    for (size_t i = at; i < at + n; i++) v = v * 10 + (s[i] - '0');
    return v;
}

bool allDigits(const std::string &s, size_t at, size_t n)
{
    if (at + n > s.size()) return false;
    for (size_t i = at; i < at + n; i++)
        if (!isdigit((unsigned char)s[i])) return false;
    return true;
}

/* Writes text when it fits into size bytes with its NUL. */
ERRCODE emit(char *buffer, S32 size, const char *text)
{
    size_t n = strlen(text);
    if (size < 0 || n + 1 > (size_t)size) return kBad;
    memcpy(buffer, text, n + 1);
    return 0;
}

} // namespace

ERRCODE VLIB_parseAsBoolean(const char *text, S32 *value)
{
    if (!text || !value) return VLIB_ERR_NULL_ARG;
    if (strcasecmp(text, "TRUE") == 0 || strcasecmp(text, "YES") == 0) {
        *value = 1;
        return 0;
    }
    *value = 0;
    if (strcasecmp(text, "FALSE") == 0 || strcasecmp(text, "NO") == 0) return 0;
    return kBad;
}

ERRCODE VLIB_generateAsBoolean(char *buffer, S32 size, const S32 *value)
{
    if (!buffer || !value) return VLIB_ERR_NULL_ARG;
    return emit(buffer, size, *value ? "TRUE" : "FALSE");
}

ERRCODE VLIB_parseAsDate(const char *text, VLIB_DATE *value)
{
    if (!text || !value) return VLIB_ERR_NULL_ARG;
    value->year = 0;
    value->month = 1;
    value->day = 1;
    std::string d;
    for (const char *s = text; *s; s++) {
        if (*s == ' ' || *s == '\t' || *s == '/') continue;
        if (!isdigit((unsigned char)*s)) return kBad;
        d += *s;
    }
    if (d.size() != 8) return kBad;
    int y = digitsValue(d, 0, 4), m = digitsValue(d, 4, 2), day = digitsValue(d, 6, 2);
    if (m < 1 || m > 12 || day < 1 || day > 31) return kBad;
    value->year = y;
    value->month = m;
    value->day = day;
    return 0;
}

ERRCODE VLIB_generateAsDate(char *buffer, S32 size, const VLIB_DATE *value)
{
    if (!buffer || !value) return VLIB_ERR_NULL_ARG;
    if (value->month < 1 || value->month > 12 || value->day < 1 || value->day > 31 ||
        value->year < 1 || value->year > 9999)
        return kBad;
    char text[16];
    snprintf(text, sizeof text, "%04d%02d%02d", (int)value->year, (int)value->month, (int)value->day);
    return emit(buffer, size, text);
}

ERRCODE VLIB_parseAsTime(const char *text, VLIB_TIME *value)
{
    if (!text || !value) return VLIB_ERR_NULL_ARG;
    memset(value, 0, sizeof *value);
    std::string t;
    for (const char *s = text; *s; s++) {
        if (isWhite(*s) || *s == ':') continue;
        if (!isdigit((unsigned char)*s) && *s != 'Z' && *s != 'z' && *s != '+' && *s != '-') return kBad;
        t += *s;
    }
    size_t n = t.size();
    if ((n != 6 && n != 7 && n != 9 && n != 11) || !allDigits(t, 0, 6)) return kBad;
    VLIB_TIME r = {};
    r.hour = digitsValue(t, 0, 2);
    r.minute = digitsValue(t, 2, 2);
    r.second = digitsValue(t, 4, 2);
    if (n == 6) {
        r.local = 1;
    } else if (n == 7) {
        if (t[6] != 'Z' && t[6] != 'z') return kBad;
        r.utc = 1;
    } else {
        if ((t[6] != '+' && t[6] != '-') || !allDigits(t, 7, n - 7)) return kBad;
        r.offsetHours = digitsValue(t, 7, 2);
        r.offsetMinutes = n == 11 ? digitsValue(t, 9, 2) : 0;
        if (r.offsetHours > 23 || r.offsetMinutes > 59) return kBad;
        if (t[6] == '-') {
            r.offsetHours = -r.offsetHours;
            r.offsetMinutes = -r.offsetMinutes;
        }
    }
    if (r.hour > 23 || r.minute > 59 || r.second > 59) return kBad;
    *value = r;
    return 0;
}

ERRCODE VLIB_generateAsTime(char *buffer, S32 size, const VLIB_TIME *value)
{
    if (!buffer || !value) return VLIB_ERR_NULL_ARG;
    const VLIB_TIME &t = *value;
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 60)
        return kBad;
    char text[32];
    if (t.local) {
        snprintf(text, sizeof text, "%02d%02d%02d", (int)t.hour, (int)t.minute, (int)t.second);
    } else if (t.utc) {
        snprintf(text, sizeof text, "%02d%02d%02dZ", (int)t.hour, (int)t.minute, (int)t.second);
    } else {
        /* An offset below one hour is negative through its minutes alone. */
        bool negative = t.offsetHours < 0 || t.offsetMinutes < 0;
        int h = t.offsetHours < 0 ? -t.offsetHours : t.offsetHours;
        int m = t.offsetMinutes < 0 ? -t.offsetMinutes : t.offsetMinutes;
        if (h > 99 || m > 99) return kBad;
        snprintf(text, sizeof text, "%02d%02d%02d%c%02d%02d", (int)t.hour, (int)t.minute,
                 (int)t.second, negative ? '-' : '+', h, m);
    }
    return emit(buffer, size, text);
}

ERRCODE VLIB_parseAsDateTime(const char *text, VLIB_DATETIME *value)
{
    if (!text || !value) return VLIB_ERR_NULL_ARG;
    const char *t = text;
    while (*t && *t != 'T' && *t != 't') t++;
    if (!*t) return kBad;
    std::string date(text, (size_t)(t - text));
    ERRCODE rd = VLIB_parseAsDate(date.c_str(), &value->date);
    ERRCODE rt = VLIB_parseAsTime(t + 1, &value->time);
    return rt ? rt : rd;
}

ERRCODE VLIB_generateAsDateTime(char *buffer, S32 size, const VLIB_DATETIME *value)
{
    if (!buffer || !value) return VLIB_ERR_NULL_ARG;
    ERRCODE rc = VLIB_generateAsDate(buffer, size, &value->date);
    if (rc) return rc;
    S32 left = size - 8;
    if (left < 5) return kBad;
    buffer[8] = 'T';
    rc = VLIB_generateAsTime(buffer + 9, left - 1, &value->time);
    if (rc) buffer[8] = '\0';
    return rc;
}

ERRCODE VLIB_parseAsDuration(const char *text, VLIB_DURATION *value)
{
    if (!text || !value) return VLIB_ERR_NULL_ARG;
    memset(value, 0, sizeof *value);
    if (*text != 'P' && *text != 'p') return kBad;
    ERRCODE rc = 0;
    bool timePart = false;
    S32 number = 0;
    for (const char *s = text + 1; *s; s++) {
        char c = (char)toupper((unsigned char)*s);
        if (isdigit((unsigned char)c)) {
            if (number > (INT32_MAX - (c - '0')) / 10) return kBad;  /* out of range */
            number = number * 10 + (c - '0');
            continue;
        }
        switch (c) {
        case 'Y': value->years = number; break;
        case 'M': if (timePart) value->minutes = number; else value->months = number; break;
        case 'W': value->weeks = number; break;
        case 'D': value->days = number; break;
        case 'H': value->hours = number; break;
        case 'S': value->seconds = number; break;
        case 'T': timePart = true; break;
        default: rc = kBad; break;
        }
        number = 0;
    }
    return rc;
}

ERRCODE VLIB_generateAsDuration(char *buffer, S32 size, const VLIB_DURATION *value)
{
    if (!buffer || !value) return VLIB_ERR_NULL_ARG;
    const VLIB_DURATION &d = *value;
    char text[96];
    if (d.weeks) {
        if (size < 8) return kBad;
        snprintf(text, sizeof text, "P%dW", (int)d.weeks);
    } else {
        if (size < 35) return kBad;
        snprintf(text, sizeof text, "P%dY%dM%dDT%dH%dM%dS", (int)d.years, (int)d.months,
                 (int)d.days, (int)d.hours, (int)d.minutes, (int)d.seconds);
    }
    return emit(buffer, size, text);
}

ERRCODE VLIB_parseAsPeriod(const char *text, VLIB_PERIOD *value)
{
    if (!text || !value) return VLIB_ERR_NULL_ARG;
    const char *slash = strchr(text, '/');
    if (!slash) return kBad;
    std::string start(text, (size_t)(slash - text));
    ERRCODE rs = VLIB_parseAsDateTime(start.c_str(), &value->start);
    ERRCODE re;
    if (slash[1] == 'P' || slash[1] == 'p') {
        value->kind = 0;
        re = VLIB_parseAsDuration(slash + 1, &value->duration);
    } else {
        value->kind = 1;
        re = VLIB_parseAsDateTime(slash + 1, &value->end);
    }
    return re ? re : rs;
}

ERRCODE VLIB_generateAsPeriod(char *buffer, S32 size, const VLIB_PERIOD *value)
{
    if (!buffer || !value) return VLIB_ERR_NULL_ARG;
    ERRCODE rc = VLIB_generateAsDateTime(buffer, size, &value->start);
    if (rc) return rc;
    S32 used = (S32)strlen(buffer);
    S32 left = size - used;
    if (left < 2) return kBad;
    buffer[used] = '/';
    buffer[used + 1] = '\0';
    if (value->kind)
        rc = VLIB_generateAsDateTime(buffer + used + 1, left - 1, &value->end);
    else
        rc = VLIB_generateAsDuration(buffer + used + 1, left - 1, &value->duration);
    if (rc) buffer[used] = '\0';
    return rc;
}

ERRCODE VLIB_parseAsFloat(const char *text, double *value)
{
    if (!text || !value) return VLIB_ERR_NULL_ARG;
    *value = 0.0;
    const char *s = text;
    while (isWhite(*s)) s++;
    double sign = 1.0;
    if (*s == '+' || *s == '-') sign = *s++ == '-' ? -1.0 : 1.0;
    double v = 0.0;
    for (; *s && *s != '.'; s++) {
        if (!isdigit((unsigned char)*s)) return kBad;
        v = v * 10 + (*s - '0');
    }
    if (*s == '.') {
        double w = 0.1;
        for (s++; isdigit((unsigned char)*s); s++, w /= 10) v += (*s - '0') * w;
    }
    *value = sign * v;
    return 0;
}

ERRCODE VLIB_generateAsFloat(char *buffer, S32 size, const double *value)
{
    if (!buffer || !value) return VLIB_ERR_NULL_ARG;
    if (size < 20) return kBad;
    char text[512];
    snprintf(text, sizeof text, "%f", *value);
    return emit(buffer, size, text);
}

ERRCODE VLIB_parseAsInteger(const char *text, S32 *value)
{
    if (!text || !value) return VLIB_ERR_NULL_ARG;
    for (const char *s = text; *s; s++)
        if (!isdigit((unsigned char)*s) && *s != '+' && *s != '-' && !isWhite(*s)) return kBad;
    *value = (S32)strtol(text, nullptr, 10);
    return 0;
}

ERRCODE VLIB_generateAsInteger(char *buffer, S32 size, const S32 *value)
{
    if (!buffer || !value) return VLIB_ERR_NULL_ARG;
    if (size < 20) return kBad;
    char text[24];
    snprintf(text, sizeof text, "%d", (int)*value);
    return emit(buffer, size, text);
}

ERRCODE VLIB_parseAsUtcOffset(const char *text, VLIB_UTCOFFSET *value)
{
    if (!text || !value) return VLIB_ERR_NULL_ARG;
    std::string t;
    for (const char *s = text; *s; s++) {
        if (*s == ' ' || *s == '\t') continue;
        if (!isdigit((unsigned char)*s) && *s != '+' && *s != '-') return kBad;
        t += *s;
    }
    if (t.size() != 5 || !allDigits(t, 1, 4)) return kBad;
    int h = digitsValue(t, 1, 2), m = digitsValue(t, 3, 2);
    if (h > 23 || m > 59) return kBad;
    if (t[0] == '-') {
        h = -h;
        m = -m;
    }
    value->hours = h;
    value->minutes = m;
    return 0;
}

ERRCODE VLIB_generateAsUtcOffset(char *buffer, S32 size, const VLIB_UTCOFFSET *value)
{
    if (!buffer || !value) return VLIB_ERR_NULL_ARG;
    /* An offset below one hour is negative through its minutes alone. */
    bool negative = value->hours < 0 || value->minutes < 0;
    long long h = value->hours < 0 ? -(long long)value->hours : value->hours;
    long long m = value->minutes < 0 ? -(long long)value->minutes : value->minutes;
    if (h > 99 || m > 99) return kBad;
    char text[16];
    snprintf(text, sizeof text, "%c%02d%02d", negative ? '-' : '+', (int)h, (int)m);
    return emit(buffer, size, text);
}

ERRCODE VLIB_parseAsUrl(const char *text, VLIB_URL *value)
{
    if (!text || !value) return VLIB_ERR_NULL_ARG;
    snprintf(value->text, sizeof value->text, "%s", text);
    return 0;
}

ERRCODE VLIB_generateAsUrl(char *buffer, S32 size, const VLIB_URL *value)
{
    if (!buffer || !value) return VLIB_ERR_NULL_ARG;
    char text[sizeof value->text];
    snprintf(text, sizeof text, "%s", value->text);
    return emit(buffer, size, text);
}

ERRCODE VLIB_parseAsCalAddress(const char *text, VLIB_CALADDRESS *value)
{
    if (!text || !value) return VLIB_ERR_NULL_ARG;
    memset(value, 0, sizeof *value);
    const char *s = text;
    while (isWhite(*s)) s++;
    if (strncasecmp(s, "mailto:", 7) == 0) s += 7;
    const char *lt = strchr(s, '<');
    if (!lt) {
        snprintf(value->address, sizeof value->address, "%s", s);
        return 0;
    }
    std::string name(s, (size_t)(lt - s));
    while (!name.empty() && isWhite(name.back())) name.pop_back();
    const char *a = lt + 1;
    while (isWhite(*a)) a++;
    const char *gt = strchr(a, '>');
    std::string addr = gt ? std::string(a, (size_t)(gt - a)) : std::string(a);
    while (!addr.empty() && isWhite(addr.back())) addr.pop_back();
    snprintf(value->address, sizeof value->address, "%s", addr.c_str());
    snprintf(value->name, sizeof value->name, "%s", name.c_str());
    return 0;
}

ERRCODE VLIB_generateAsCalAddress(char *buffer, S32 size, const VLIB_CALADDRESS *value)
{
    if (!buffer || !value) return VLIB_ERR_NULL_ARG;
    size_t need = strnlen(value->address, sizeof value->address) +
                  strnlen(value->name, sizeof value->name) + 7 + 4;
    if (size < 0 || (size_t)size < need) return kBad;
    snprintf(buffer, (size_t)size, "MAILTO:%.*s", (int)sizeof value->address - 1, value->address);
    return 0;
}

ERRCODE VLIB_parseAsText(const char *text, void *value)
{
    if (!text || !value) return VLIB_ERR_NULL_ARG;
    return VLIB_ERR_NO_CONVERSION;
}

ERRCODE VLIB_generateAsText(char *buffer, S32 size, const void *value)
{
    (void)size;
    if (!buffer || !value) return VLIB_ERR_NULL_ARG;
    return VLIB_ERR_NO_CONVERSION;
}

ERRCODE VLIB_parseValue(U32 dataType, const char *text, void **record)
{
    if (!text || !record) return VLIB_ERR_NULL_ARG;
    *record = nullptr;
    size_t size;
    switch (dataType) {
    case VLIB_TYPE_BOOLEAN: case VLIB_TYPE_INTEGER: size = sizeof(S32); break;
    case VLIB_TYPE_CALADDRESS: size = sizeof(VLIB_CALADDRESS); break;
    case VLIB_TYPE_DATE: size = sizeof(VLIB_DATE); break;
    case VLIB_TYPE_DATETIME: size = sizeof(VLIB_DATETIME); break;
    case VLIB_TYPE_DURATION: size = sizeof(VLIB_DURATION); break;
    case VLIB_TYPE_FLOAT: size = sizeof(double); break;
    case VLIB_TYPE_PERIOD: size = sizeof(VLIB_PERIOD); break;
    case VLIB_TYPE_TIME: size = sizeof(VLIB_TIME); break;
    case VLIB_TYPE_URL: size = sizeof(VLIB_URL); break;
    case VLIB_TYPE_UTCOFFSET: size = sizeof(VLIB_UTCOFFSET); break;
    case VLIB_TYPE_TEXT: return VLIB_ERR_NO_CONVERSION;
    default: return VLIB_ERR_NO_PARSER;
    }
    void *r = calloc(1, size);
    if (!r) {
        VLIB_logError("VLIB_parseValue", VLIB_ERR_NO_MEMORY, "Not enough core");
        return VLIB_ERR_NO_MEMORY;
    }
    ERRCODE rc;
    switch (dataType) {
    case VLIB_TYPE_BOOLEAN: rc = VLIB_parseAsBoolean(text, (S32 *)r); break;
    case VLIB_TYPE_INTEGER: rc = VLIB_parseAsInteger(text, (S32 *)r); break;
    case VLIB_TYPE_CALADDRESS: rc = VLIB_parseAsCalAddress(text, (VLIB_CALADDRESS *)r); break;
    case VLIB_TYPE_DATE: rc = VLIB_parseAsDate(text, (VLIB_DATE *)r); break;
    case VLIB_TYPE_DATETIME: rc = VLIB_parseAsDateTime(text, (VLIB_DATETIME *)r); break;
    case VLIB_TYPE_DURATION: rc = VLIB_parseAsDuration(text, (VLIB_DURATION *)r); break;
    case VLIB_TYPE_FLOAT: rc = VLIB_parseAsFloat(text, (double *)r); break;
    case VLIB_TYPE_PERIOD: rc = VLIB_parseAsPeriod(text, (VLIB_PERIOD *)r); break;
    case VLIB_TYPE_TIME: rc = VLIB_parseAsTime(text, (VLIB_TIME *)r); break;
    case VLIB_TYPE_URL: rc = VLIB_parseAsUrl(text, (VLIB_URL *)r); break;
    default: rc = VLIB_parseAsUtcOffset(text, (VLIB_UTCOFFSET *)r); break;
    }
    *record = r;
    return rc;
}
