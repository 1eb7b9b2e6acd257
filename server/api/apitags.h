/* Entry field tags, the text form of an entry's fields, X.400 search
** conditions and the growing string buffer they are built in.
**
** TEXT FORM, one part per field:
**   text field     TAG="value"<space>     e.g. LASTNAME="Smith" 
**   binary field   TAG=$b<space>          value appended to the value list
** A double quote inside a value is written twice ("a""b" is the value
** a"b), so no value can end its part early or bring in tags or "=$b "
** placeholders; values without a double quote are written unchanged.
** Binary values stand in the value list in the order of their
** placeholders. */
#ifndef APITAGS_H
#define APITAGS_H

#include "apifield.h"
#include "oviabook.h"

#define TAG_E_NOTAG     79493u   /* a field name that is no tag */
#define TAG_E_X400      79492u   /* malformed X.400 selection text or unknown key */
#define TAG_E_NOMEM     79483u
#define TAG_E_GROW      102913u  /* a buffer could not grow */
#define TAG_E_TEXTFORM  79495u   /* a text form that cannot be read back */

#define AB_TAG_COUNT    110u
#define AB_TAG_MAXLEN   45u
#define AB_TEXT_BUFFER  4096u    /* start size of the callers' buffers */

enum { AB_TAG_TEXT = 0, AB_TAG_BINARY = 1 };

typedef struct ABTagInfo {
    const char *tag;
    U32 kind;       /* AB_TAG_TEXT or AB_TAG_BINARY */
    U32 offset;     /* of the field in OVIAPI_AddressBookEntry */
    U32 size;       /* text width with the NUL, or binary size */
    U32 structId;   /* layout of a binary field, 0 for text */
} ABTagInfo;

/* ---- growing string buffer ---- */
typedef struct VRX_Extstr {
    char *str;
    U32 len;        /* without the NUL */
    U32 capacity;   /* bytes allocated */
} VRX_Extstr;

ERRCODE VRX_ExtstrInit(VRX_Extstr *buf, U32 size);
ERRCODE VRX_ExtstrAdd(VRX_Extstr *buf, const char *text);
ERRCODE VRX_ExtstrAddLen(VRX_Extstr *buf, const char *text, U32 length);
ERRCODE VRX_ExtstrFree(VRX_Extstr *buf);

/* ---- tags ---- */
/* Index 0..109 of the tag equal to name ignoring case; 79493 for no tag. */
ERRCODE GetIndexOfAddressBookEntryTag(const char *name, U32 *index);
/* The table entry of an index, or null past the end. */
const ABTagInfo *AddressBookEntryTagInfo(U32 index);

/* Appends the text form of the entry's fields (all in table order without
** a list, else the listed 65-byte names in list order) to buf and their
** binary values to *values (created when null). */
ERRCODE abStructToStr(const OVIAPI_AddressBookEntry *entry, HLIST fields, VRX_Extstr *buf, HLIST *values);
/* Stores one named value into the entry field its name tags. */
ERRCODE valStructToAbEntryField(const ValStruct *val, OVIAPI_AddressBookEntry *entry);

/* Reads the next part of a text form at *cursor: the tag into tag (65
** bytes) and, for a text part, its value into value (size bytes, cut to
** fit); *binary 1 for a "=$b " part. *end 1 when no part is left.
** 79495 for a part that is not of the text form. */
ERRCODE abStrNextPart(const char **cursor, char *tag, char *value, U32 size, U8 *binary, U8 *end);

/* ---- X.400 conditions ---- */
/* Appends TAG="value" parts for the key=value pieces of an X.400 text cut
** at "/" (S, G, I, X, OU1..OU4, O, C, A, P). */
ERRCODE x400FmtToSearchStr(const char *x400, VRX_Extstr *buf);
ERRCODE addToSearchStr(const char *key, const char *value, VRX_Extstr *buf);

#endif
