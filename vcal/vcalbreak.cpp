/* Quoted-printable line breaks back into line breaks. */
#include "vcalbreak.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "vcalchar.h"
#include "vcallog.h"
#include "vcalmem.h"

#define WORD_MAX 19u     /* parameter names and values are read up to 19 characters */

/* "=0D=0A" at s, D and A in either case. */
static bool isEncodedBreak(const char *s)
{
    return s[0] == '=' && s[1] == '0' && vcUpper(s[2]) == 'D' && s[3] == '=' && s[4] == '0' &&
           vcUpper(s[5]) == 'A';
}

static bool holdsEncodedBreak(const char *s)
{
    for (; s != NULL && *s != '\0'; s++)
        if (isEncodedBreak(s))
            return true;
    return false;
}

ERRCODE vCal_ConvertFormattedLineBreak(char **pText)
{
    if (pText == NULL || *pText == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_ConvertFormattedLineBreak (null)");
    const char *old = *pText;
    char *text = (char *)vCal_Malloc(strlen(old) + 1);
    if (text == NULL)
        return vCal_Fail(VCAL_ERR_NO_MEMORY, "vCal_ConvertFormattedLineBreak (malloc)");
    size_t out = 0;
    for (size_t i = 0; old[i] != '\0';) {
        if (isEncodedBreak(old + i)) {
            text[out++] = '\n';
            i += 6;
        } else {
            text[out++] = old[i++];
        }
    }
    text[out] = '\0';
    free(*pText);
    *pText = text;
    return MV_OK;
}

ERRCODE vCal_ConvertAllFormattedLineBreak(VCAL_PROPERTY_HANDLE p)
{
    if (p == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_ConvertAllFormattedLineBreak (null)");
    char **fields[] = { &p->Attach, &p->Attendee, &p->Description, &p->Location,
                        &p->Related_to, &p->Resource, &p->Summary };
    for (size_t i = 0; i < sizeof(fields) / sizeof(fields[0]); i++) {
        if (!holdsEncodedBreak(*fields[i]))
            continue;
        ERRCODE rc = vCal_ConvertFormattedLineBreak(fields[i]);
        if (rc != MV_OK) {
            char text[96];
            snprintf(text, sizeof(text), "vCal_ConvertAllFormattedLineBreak: vCal_ConvertFormattedLineBreak %u",
                     (unsigned)(i + 1));
            return vCal_Fail(rc, text);
        }
    }
    return MV_OK;
}

/* Reads an upper-cased word of at most 19 characters at line[*pos] up to one
** of the stop characters or the end; false when longer. */
static bool readWord(const char *line, U32 *pos, const char *stops, char *word)
{
    U32 n = 0;
    while (line[*pos] != '\0' && strchr(stops, line[*pos]) == NULL) {
        if (n == WORD_MAX)
            return false;
        word[n++] = vcUpper(line[(*pos)++]);
    }
    word[n] = '\0';
    return true;
}

ERRCODE ConvertEnCodingToASCII(char *line, U32 pos)
{
    char value[WORD_MAX + 1];
    U32 at = pos;
    if (line == NULL || !readWord(line, &at, ":; \t", value) || strcmp(value, "QUOTED-PRINTABLE") != 0)
        return MV_OK;
    for (char *p = line + pos; *p != '\0'; p++) {
        if (isEncodedBreak(p) && p[6] == '=') {
            memcpy(p, "     \r\n", 7);
            p += 6;
        }
    }
    return MV_OK;
}

ERRCODE vCal_ConvertFormatToASCII(char *line)
{
    if (line == NULL)
        return MV_OK;
    U32 pos = (U32)strcspn(line, ";:");
    while (line[pos] == ';') {
        pos++;
        if (vcIsBlank(line[pos]))
            pos++;
        char name[WORD_MAX + 1];
        if (!readWord(line, &pos, "=: \t", name) || name[0] == '\0')
            break;
        if (line[pos] == ':' || line[pos] == '\0')
            break;
        if (line[pos] == '=') {
            pos++;
            if (strcmp(name, "ENCODING") == 0)
                ConvertEnCodingToASCII(line, pos);
        }
        pos += (U32)strcspn(line + pos, ";:");
    }
    return MV_OK;
}
