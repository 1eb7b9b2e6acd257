/* Small text helpers: case-blind compare, digits, comma-separated items. */
#include "apiint.h"

#include <ctype.h>

int VRX_toLower(int c) { return tolower((unsigned char)c); }
int VRX_toUpper(int c) { return toupper((unsigned char)c); }

int StrCmpNoCase(const char *a, const char *b)
{
    const unsigned char *p = (const unsigned char *)(a != NULL ? a : "");
    const unsigned char *q = (const unsigned char *)(b != NULL ? b : "");
    for (;; p++, q++) {
        int d = VRX_toLower(*p) - VRX_toLower(*q);
        if (d != 0 || *p == '\0') return d;
    }
}

void MV_reverstring(char *text, U32 count)
{
    if (text == NULL || count < 2) return;
    for (U32 i = 0, j = count - 1; i < j; i++, j--) {
        char t = text[i];
        text[i] = text[j];
        text[j] = t;
    }
}

U32 MV_U32toasci(U32 value, char *buffer, U32 radix)
{
    U32 base;
    switch (radix & 0xffu) {
    case 'D': base = 10; break;
    case 'O': base = 8; break;
    case 'X': base = 16; break;
    default: return 0;
    }
    if (buffer == NULL) return 0;
    U32 n = 0;
    do {
        U32 d = value % base;
        buffer[n++] = (char)(d < 10 ? '0' + d : 'A' + d - 10);
        value /= base;
    } while (value != 0);
    MV_reverstring(buffer, n);
    return n;
}

void GetNextToken(char *token, U16 size, const char **pCursor, U8 *pEnd)
{
    if (token != NULL && size > 0) memset(token, 0, size);
    if (pCursor == NULL || *pCursor == NULL) {
        if (pEnd != NULL) *pEnd = 1;
        return;
    }
    const char *p = *pCursor;
    while (*p == ' ' || *p == ',') p++;
    if (*p == '\0') {
        *pCursor = p;
        if (pEnd != NULL) *pEnd = 1;
        return;
    }
    if (pEnd != NULL) *pEnd = 0;
    U32 n = 0;
    while (*p != '\0' && *p != ',' && n + 1 < size) token[n++] = *p++;
    if (token != NULL && size > 0) token[n] = '\0';
    *pCursor = p;
}
