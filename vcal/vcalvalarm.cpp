/* The AALARM line of an iCalendar alarm block. */
#include "vcalvalarm.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>

#include "vcalcheck.h"

/* The value of a line: after its first ':', without blanks and the CR. */
static std::string valueOf(const char *line)
{
    const char *colon = strchr(line, ':');
    std::string v = colon != NULL ? colon + 1 : "";
    while (!v.empty() && (v.back() == '\r' || v.back() == '\n' || v.back() == ' ' || v.back() == '\t'))
        v.pop_back();
    size_t at = v.find_first_not_of(" \t");
    return at == std::string::npos ? std::string() : v.substr(at);
}

/* The parameters of a line (before its ':'), upper-cased. */
static std::string paramsOf(const char *line)
{
    const char *colon = strchr(line, ':');
    std::string p(line, colon != NULL ? (size_t)(colon - line) : strlen(line));
    for (char &c : p)
        c = (char)toupper((unsigned char)c);
    return p;
}

/* An iCalendar duration ([+-]P[nW][nD][T[nH][nM][nS]]) in minutes. */
static bool readDuration(const std::string &v, S32 *pMinutes)
{
    size_t i = 0;
    bool before = false;
    if (i < v.size() && (v[i] == '+' || v[i] == '-'))
        before = v[i++] == '-';
    if (i >= v.size() || toupper((unsigned char)v[i]) != 'P')
        return false;
    i++;
    long total = 0;
    bool time = false, any = false;
    while (i < v.size()) {
        char c = (char)toupper((unsigned char)v[i]);
        if (c == 'T') {
            time = true;
            i++;
            continue;
        }
        long n = 0;
        size_t digits = 0;
        while (i < v.size() && isdigit((unsigned char)v[i]) && digits < 7)
            n = n * 10 + (v[i++] - '0'), digits++;
        if (digits == 0 || i >= v.size())
            return false;
        c = (char)toupper((unsigned char)v[i++]);
        if (c == 'W' && !time)
            total += n * 10080;
        else if (c == 'D' && !time)
            total += n * 1440;
        else if (c == 'H' && time)
            total += n * 60;
        else if (c == 'M' && time)
            total += n;
        else if (c == 'S' && time)
            total += n / 60;
        else
            return false;
        any = true;
    }
    if (!any || total > 5256000)   /* ten years */
        return false;
    *pMinutes = (S32)(before ? -total : total);
    return true;
}

MVBOOL vCal_DurationToMinutes(const char *text, S32 *pMinutes)
{
    return text != NULL && readDuration(text, pMinutes) ? MV_TRUE : MV_FALSE;
}

void vCal_ReadAlarmLine(const char *line, VCAL_BLOCK_ALARM *pAlarm)
{
    if (line == NULL || pAlarm == NULL)
        return;
    if (vCal_IsWordInTheString(line, "TRIGGER", NULL) && !pAlarm->Trigger) {
        const std::string params = paramsOf(line), value = valueOf(line);
        if (params.find("VALUE=DATE-TIME") != std::string::npos) {
            if (value.size() < 8 || value.size() >= sizeof(pAlarm->Time))
                return;
            strcpy(pAlarm->Time, value.c_str());
            pAlarm->Absolute = MV_TRUE;
        } else if (!readDuration(value, &pAlarm->Minutes)) {
            return;
        }
        pAlarm->FromEnd = params.find("RELATED=END") != std::string::npos ? MV_TRUE : MV_FALSE;
        pAlarm->Trigger = MV_TRUE;
    } else if (vCal_IsWordInTheString(line, "ACTION", NULL)) {
        std::string action = valueOf(line);
        for (char &c : action)
            c = (char)toupper((unsigned char)c);
        pAlarm->Silent = action == "DISPLAY" || action == "AUDIO" ? MV_FALSE : MV_TRUE;
    }
}

/* base's date-time value (YYYYMMDD, YYYYMMDDTHHMMSS, a Z after it) moved
** by minutes, in the same form with a time. */
static bool moved(const std::string &base, S32 minutes, std::string *pOut)
{
    int y, mo, d, h = 0, mi = 0, s = 0;
    char t = 0;
    if (base.size() < 8 || sscanf(base.c_str(), "%4d%2d%2d", &y, &mo, &d) != 3)
        return false;
    if (base.size() > 8 && sscanf(base.c_str() + 8, "%c%2d%2d%2d", &t, &h, &mi, &s) != 4)
        return false;
    if (base.size() > 8 && t != 'T' && t != 't')
        return false;
    struct tm tm;
    memset(&tm, 0, sizeof(tm));
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi + minutes;
    tm.tm_sec = s;
    time_t at = timegm(&tm);   /* the clock of the file, whatever its zone */
    struct tm out;
    if (at == (time_t)-1 || gmtime_r(&at, &out) == NULL)
        return false;
    char text[64];   /* room for any int the fields hold */
    snprintf(text, sizeof(text), "%04d%02d%02dT%02d%02d%02d%s", out.tm_year + 1900, out.tm_mon + 1, out.tm_mday,
             out.tm_hour, out.tm_min, out.tm_sec, base.back() == 'Z' || base.back() == 'z' ? "Z" : "");
    *pOut = text;
    return true;
}

char *vCal_AlarmLineOf(const VCAL_BLOCK_ALARM *pAlarm, const char *base)
{
    if (pAlarm == NULL || !pAlarm->Trigger)
        return NULL;
    std::string at;
    if (pAlarm->Absolute)
        at = pAlarm->Time;
    else if (base == NULL || !moved(valueOf(base), pAlarm->Minutes, &at))
        return NULL;
    std::string line = "AALARM:" + at + "\r";
    char *out = (char *)malloc(line.size() + 1);
    if (out != NULL)
        memcpy(out, line.c_str(), line.size() + 1);
    return out;
}
