/* Entry field tags, the text form of an entry's fields, X.400 search
** conditions and the growing string buffer they are built in.
**
** TEXT FORM, one part per field:
**   text field     TAG="value"<space>     e.g. LASTNAME="Smith" 
**   binary field   TAG=$b<space>          value appended to the value list
** Values are written in the escapes of the address-book condition
** language: \" \' \\ $$ and \n stand for the characters that would end or
** escape the text or break the line, and a last "*" of a field value is
** written \* (it would read as a prefix wildcard). So no value can end its
** part early or bring in tags or "=$b " placeholders, and it reads back
** exactly; a value without those characters is written unchanged. In
** X.400 conditions a last "*" stays a wildcard.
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

/* ---- X.400 conditions ---- */
/* Appends TAG="value" parts for the key=value items of an X.400 text cut
** at "/" (S, G, I, X, OU1..OU4, O, C, A, P). */
ERRCODE x400FmtToSearchStr(const char *x400, VRX_Extstr *buf);
ERRCODE addToSearchStr(const char *key, const char *value, VRX_Extstr *buf);

#endif
