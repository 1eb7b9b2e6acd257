/* Lists built from a text: "id<IdDataSeparator>data<ElemSeparator>..." with
** text parts or 32-bit numbers (decimal, or hexadecimal after 0x). */
#include "listint.h"

ERRCODE FromStrToU32(U32 *num, const char *ptr)
{
    U32 value = 0;
    U32 base = 10;
    if (ptr[0] == '0' && (ptr[1] == 'x' || ptr[1] == 'X')) {
        base = 16;
        ptr += 2;
    }
    for (; *ptr != '\0'; ptr++) {
        U32 digit;
        char c = *ptr;
        if (c >= '0' && c <= '9')
            digit = U32(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = U32(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = U32(c - 'A' + 10);
        else
            return MV_LIST_EFROMSTR;
        if (value > (0xFFFFFFFFu - digit) / base)
            return MV_LIST_EFROMSTR;   /* beyond 32 bits */
        value = value * base + digit;
    }
    *num = value;
    return MV_OK;
}

/* Cuts the part starting at p: returns the separator that ended it ('\0' at
** the end of the text) and the start of what follows. */
static char ls_CutPart(char *p, char elemSep, char idDataSep, char **rest)
{
    while (*p != '\0' && *p != elemSep && *p != idDataSep)
        p++;
    char sep = *p;
    if (sep != '\0')
        *p++ = '\0';
    *rest = p;
    return sep;
}

/* The value of one part as the list stores it, in buf (size + 1 bytes,
** zeroed), or the text itself for a list with text values. */
static ERRCODE ls_PartValue(U32 type, const char *part, bool textList, U32 size, U8 *buf, const void **value)
{
    *value = nullptr;
    if (type == MV_LIST_TYPE_U32) {
        U32 n;
        ERRCODE rc = FromStrToU32(&n, part);
        if (rc != MV_OK)
            return rc;
        MV_MemSet(buf, 0, size + 1);
        MV_MemCopy(buf, &n, size < sizeof n ? size : U32(sizeof n));
        *value = buf;
    } else if (type == MV_LIST_TYPE_TEXT) {
        if (textList) {
            *value = part;
        } else {
            /* a fixed-size field: the text, zero-padded to the field's size */
            MV_MemSet(buf, 0, size + 1);
            MV_MemStrnCopy(reinterpret_cast<char *>(buf), part, size + 1);
            *value = buf;
        }
    }
    return MV_OK;
}

ERRCODE MV_ListCreateFromStr(HLIST *hListPtr, U32 IdType, U32 IdSize, U32 DataType, U32 DataSize,
                             MV_LISTFLAG Flags, char *str, char ElemSeparator, char IdDataSeparator)
{
    ERRCODE rc = MV_ListCreate(hListPtr, IdSize, DataSize, Flags,
                               IdType == MV_LIST_TYPE_TEXT ? MV_MemStrnCmp : nullptr,
                               DataType == MV_LIST_TYPE_TEXT ? MV_MemStrnCmp : nullptr);
    if (rc != MV_OK)
        return rc;
    if (!str)
        return MV_LIST_EFROMSTR;
    HLIST h = *hListPtr;
    ListStruct *l = ls_Lock(h);
    MEMHANDLE hId = nullptr, hData = nullptr;
    void *idBuf, *dataBuf;
    rc = MV_ListAlloc(h, &hId, &idBuf, MV_LIST_ALLOC_ID);
    if (rc != MV_OK)
        return rc;
    rc = MV_ListAlloc(h, &hData, &dataBuf, MV_LIST_ALLOC_DATA);
    if (rc != MV_OK) {
        MV_ListFree(hId);
        return rc;
    }

    char *p = str;
    while (rc == MV_OK && *p != '\0') {
        char *idText = p, *dataText = nullptr;
        char sep = ls_CutPart(idText, ElemSeparator, IdDataSeparator, &p);
        if (DataSize > 0) {
            if (sep != IdDataSeparator || sep == '\0') {
                rc = MV_LIST_EFROMSTR;   /* element without data */
                break;
            }
            dataText = p;
            sep = ls_CutPart(dataText, ElemSeparator, IdDataSeparator, &p);
        }
        if (sep == IdDataSeparator && sep != '\0') {
            rc = MV_LIST_EFROMSTR;       /* separator in the wrong place */
            break;
        }
        const void *id, *data = nullptr;
        rc = ls_PartValue(IdType, idText, (l->Flags & MV_LIST_STRING_ID) != 0, IdSize,
                          static_cast<U8 *>(idBuf), &id);
        if (rc == MV_OK && DataSize > 0)
            rc = ls_PartValue(DataType, dataText, (l->Flags & MV_LIST_STRING_DATA) != 0, DataSize,
                              static_cast<U8 *>(dataBuf), &data);
        if (rc == MV_OK && id && (DataSize == 0 || data))
            rc = MV_ListAddTo(h, id, data);
    }
    MV_ListFree(hData);
    MV_ListFree(hId);
    return rc;
}
