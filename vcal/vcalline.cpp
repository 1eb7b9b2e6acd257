/* Line-level helpers of the vCalendar reader: encodings, empty lines and
** the memory stream. */
#include "vcalptin.h"

#include "vcalchar.h"

/* Length of the case-blind match of word at p, 0 for none. */
static size_t prefixAt(const char *p, const char *word)
{
    size_t n = 0;
    for (; word[n] != '\0'; n++)
        if (vcUpper(p[n]) != word[n])
            return 0;
    return n;
}

void vCal_CheckEncoding(U16 *pType, const char *line)
{
    *pType = VCAL_ENC_NONE;
    if (line == NULL)
        return;
    const char *p = line;
    while (*p != '\0' && *p != ':') {
        if (*p++ != ';')
            continue;
        while (vcIsBlank(*p))
            p++;
        if (prefixAt(p, "ENCODING") == 0)
            continue;
        while (*p != '\0' && *p != ':' && *p != ';' && *p != '=')
            p++;
        if (*p != '=')
            return;
        p++;
        while (vcIsBlank(*p))
            p++;
        if (prefixAt(p, "QUOTED-PRINTABLE"))
            *pType = VCAL_ENC_QUOTED_PRINTABLE;
        else if (prefixAt(p, "BASE64"))
            *pType = VCAL_ENC_BASE64;
        else if (prefixAt(p, "8-BIT"))
            *pType = VCAL_ENC_8BIT;
        return;                          /* the first ENCODING parameter decides */
    }
}

MVBOOL vCal_IsBase64Line(const char *line)
{
    U16 type = VCAL_ENC_NONE;
    vCal_CheckEncoding(&type, line);
    return type == VCAL_ENC_BASE64 ? MV_TRUE : MV_FALSE;
}

MVBOOL vCal_IsAEmptyLine(const char *line)
{
    if (line == NULL)
        return MV_TRUE;
    for (; *line != '\0'; line++)
        if (!vcIsBlank(*line) && *line != '\r' && *line != '\n')
            return MV_FALSE;
    return MV_TRUE;
}

U32 vCal_MemStreamGet(void *stream, U8 *byte)
{
    VCAL_MEMSTREAM *s = (VCAL_MEMSTREAM *)stream;
    if (s->Position >= s->Length)
        return VCAL_END_OF_STREAM;
    *byte = (U8)s->Data[s->Position++];
    return 0;
}
