/* Words of a vCalendar line: the value position, date words, upper-case
** words, table look-ups and the property token. */
#include "vcalcheck.h"

#include <string.h>

#include "vcalchar.h"

MVBOOL vCal_VerifyPropertyName(const char *text, U32 *pPos)
{
    if (text == NULL)
        return MV_FALSE;
    U32 i = 0;
    while (!vcIsLineEnd(text[i]) && text[i] != ';' && text[i] != ':')
        i++;
    if (text[i] == ';')
        while (!vcIsLineEnd(text[i]) && text[i] != ':')
            i++;
    if (text[i] != ':')
        return MV_FALSE;
    if (pPos != NULL)
        *pPos = i + 1;
    return MV_TRUE;
}

MVBOOL vCal_GetOneDateFromLine(char *word, const char *line, U32 *pPos)
{
    U32 i = *pPos;
    while (vcIsBlank(line[i]))
        i++;
    U32 n = 0;
    while (n < VCAL_DATEWORD_SIZE - 1 && vcIsAlnum(line[i]))
        word[n++] = line[i++];
    word[n] = '\0';
    *pPos = i;
    return vcIsLineEnd(line[i]) ? MV_TRUE : MV_FALSE;
}

MVBOOL vCal_GetPeriodEnd(char *word, const char *line, U32 *pPos)
{
    if (line[*pPos] != '/')
        return MV_FALSE;
    (*pPos)++;
    vCal_GetOneDateFromLine(word, line, pPos);
    return MV_TRUE;
}

MVBOOL vCal_GetOneWordFromLine(char *word, U32 size, const char *line, U32 *pPos)
{
    U32 i = *pPos;
    while (vcIsBlank(line[i]))
        i++;
    U32 n = 0;
    bool lastBlank = false;
    for (; !vcIsLineEnd(line[i]) && line[i] != ';'; i++) {
        bool blank = vcIsBlank(line[i]);
        if (blank && lastBlank)
            continue;
        lastBlank = blank;
        if (n + 1 < size)
            word[n++] = vcUpper(line[i]);
    }
    if (size > 0)
        word[n] = '\0';
    *pPos = i;
    return line[i] == ';' ? MV_FALSE : MV_TRUE;
}

MVBOOL vCal_SearchStrInTable(const char *const *table, const char *word, U32 count)
{
    if (table == NULL || word == NULL)
        return MV_FALSE;
    for (U32 i = 0; i < count && table[i] != NULL; i++)
        if (strcmp(table[i], word) == 0)
            return MV_TRUE;
    return MV_FALSE;
}

/* Length of the case-blind prefix match of word at text, or 0 for none. */
static size_t matchPrefix(const char *text, const char *word)
{
    size_t n = 0;
    for (; word[n] != '\0'; n++)
        if (vcUpper(text[n]) != vcUpper(word[n]))
            return 0;
    return n;
}

MVBOOL vCal_IsWordInTheString(const char *text, const char *first, const char *second)
{
    if (text == NULL || first == NULL || first[0] == '\0')
        return MV_FALSE;
    while (vcIsBlank(*text))
        text++;
    size_t n = matchPrefix(text, first);
    if (n == 0)
        return MV_FALSE;
    if (second == NULL)
        return MV_TRUE;
    if (second[0] == '\0')
        return MV_FALSE;
    const char *p = text + n;
    while (*p != '\0' && *p != '\r' && !vcIsLetter(*p))
        p++;
    return matchPrefix(p, second) != 0 ? MV_TRUE : MV_FALSE;
}

U16 vCal_GetToken(const char *const *table, const char *line)
{
    if (table == NULL || line == NULL)
        return 0;
    for (U16 i = 0; table[i] != NULL; i++)
        if (vCal_IsWordInTheString(line, table[i], NULL))
            return (U16)(i + 1);
    return 0;
}
