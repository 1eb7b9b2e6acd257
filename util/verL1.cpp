/* Version of the list module. */
#include "listint.h"

ERRCODE MV_ListGetVersion(U32 *letter, U32 *major, U32 *minor, char *build, char *text)
{
    if (letter)
        *letter = 65;   /* 'A' */
    if (major)
        *major = 1;
    if (minor)
        *minor = 5;
    if (build)
        build[0] = '\0';
    if (text)
        MV_MemCopy(text, "A.01.06", 8);
    return MV_OK;
}
