/* The bridge between vCard text and address-book entries.
**
** Export writes one entry as one card: standard properties (FN, N, PHOTO,
** NOTE, BDAY, ADR, TEL, EMAIL, TZ, TITLE, ORG, URL) with TYPE parameters,
** and extension properties for everything vCard has no property for.
** Import reads the cards of a text into new entries of one book; where a
** card carries the extension properties they take precedence over the
** standard telephone, e-mail and URL properties.
**
** Extension properties (value forms: number "%d"; text escaped; date
** YYYYMMDD; keywords "a[;b]"; compounds of n fields joined by ';';
** telephone "country;area;number;extension"). Fields are escaped with a
** backslash before TAB, ':', ';' and backslash.
**
**   code   name                             slot    code   name                          slot
**   12900  X-VRX-AB_Version (value "1")       0     12920  X-VRX-AB_X400NameAddr          20
**   12901  X-VRX-AB_Security                  1     12921  X-VRX-AB_MSAddress             21
**   12902  X-VRX-AB_Flags                     2     12922  X-VRX-AB_MACADDR               22
**   12903  X-VRX-AB_Flags2                    3     12923  X-VRX-AB_FIX (never used)      -
**   12904  X-VRX-AB_Relation                  4     12924  X_VRX-AB_TEL_Business          24
**   12905  X-VRX-AB_Dear                      5     12925  X_VRX-AB_TEL_Business2         25
**   12906  X-VRX-AB_Aniversary                6     12926  X_VRX-AB_TEL_Fax               26
**   12907  X-VRX-AB_Date1                     7     12927  X_VRX-AB_TEL_Fax2              27
**   12908  X-VRX-AB_Date1Info                 8     12928  X_VRX-AB_TEL_Home              28
**   12909  X-VRX-AB_Date2                     9     12929  X_VRX-AB_TEL_Home2             29
**   12910  X-VRX-AB_Date2Info                10     12930  X_VRX-AB_TEL_Mobile            30
**   12911  X-VRX-AB_SpouseName               11     12931  X_VRX-AB_TEL_Mobile2           31
**   12912  X-VRX-AB_Notes (read, not kept)   12     12932  X_VRX-AB_TEL_Pager             32
**   12913  X-VRX-AB_IndexedKWords (User1,2)  13     12933  X_VRX-AB_Business_Assistant    39
**   12914  X-VRX-AB_OtherKWords (User3,4)    14     12934  X_VRX-AB_TEL_Assistant         37
**   12915  X-VRX-AB_BusinessRefNo            15     12935  X_VRX-AB_Web1                  35
**   12916  X-VRX-AB_BusinessAccntNo          16     12936  X_VRX-AB_Web2                  36
**   12917  X-VRX-AB_BusinessBuyer            17     12937  X_VRX-AB_EMail1                33
**   12918  X-VRX-AB_IndustryType             18     12938  X_VRX-AB_EMail2                34
**   12919  X-VRX-AB_X400Name                 19
**
** The names from 12924 on are spelled "X_VRX" with an underscore. NOTE
** properties carry the parameter "X-VRX-TYPE" (13156) with the value
** "General" (13924) or "Personal" (13925).
**
** Picture kinds (BitmapType) and their TYPE values, the same both ways:
**   1 GIF  2 DIB  3 CGM  4 WMF  5 BMP  6 MET  7 PMB  8 PICT
**   9 TIFF 10 PDF 11 PS  12 JPEG 13 MPEG 14 MPEG2 15 AVI 16 QTIME
**   17 PNG (the phones' other kind, which 2.1 does not name) */
#ifndef VCABOOK_H
#define VCABOOK_H

#include "morvane/list.h"
#include "morvane/mvdate.h"
#include "oviabook.h"
#include "vcard.h"

#include <string>
#include <vector>

struct BaseAccess;

#define VCX_FIRST_CODE      12900u
#define VCX_VERSION         12900u
#define VCX_PARM_TYPE       13156u   /* "X-VRX-TYPE" */
#define VCX_PV_GENERAL      13924u   /* "General" */
#define VCX_PV_PERSONAL     13925u   /* "Personal" */
#define VCX_PV_PNG          13926u   /* "PNG", a picture kind 2.1 lacks */
#define VCX_FOUND_SLOTS     40

/* ---- Extension properties ---- */
ERRCODE RegisterVCXProperties(VCARD_CONTEXT *context);
/* *count: properties added. */
ERRCODE AddVCXPropsToVCard(const OVIAPI_AddressBookEntry *entry, VCARD_CONTEXT *context,
                           vComponent *card, U32 *count);
/* Fills empty fields of entry; *count: values taken; found: 40 flags. */
ERRCODE ReadVCXPropsFromVCard(OVIAPI_AddressBookEntry *entry, VCARD_CONTEXT *context,
                              vComponent *card, U32 *count, U32 found[VCX_FOUND_SLOTS]);
/* extension: a text of 6 bytes, or NULL for numbers without extension. */
ERRCODE WriteXPropsTelephone(const OVIAPI_Telephone *telephone, const char *extension, U32 code,
                             VCARD_CONTEXT *context, vComponent *card);
ERRCODE ReadXPropsTelephone(OVIAPI_Telephone *telephone, char *extension, U32 code,
                            VCARD_CONTEXT *context, vComponent *card);

/* ---- Text and date helpers ---- */
/* Appends source escaped; returns the target's length before. The target
** holds its text, twice the source and a NUL; lengths stay below 65536. */
U16 escaped_strcat(char *target, const char *source);
/* Unescapes in place: backslash before TAB, ':', ';' or backslash dropped. */
char *ZapSlashes(char *text);
/* A 3.0 or 4.0 text unescaped in place: backslash and a character that
** character, backslash n ", " (the fields it fills hold one line). */
char *VCARD_unescapeLaterText(char *text);
/* A card read from 3.0 or 4.0 text in the shape of 2.1: each TYPE value a
** parameter of its own, a PREF parameter the TYPE value PREF, a TEL's
** tel: URI its number, a PHOTO's data: URI its bytes and a TYPE value. */
ERRCODE VCARD_modernCardToClassic(VCARD_CONTEXT *context, vComponent *card);
/* Appends what fits within maximum characters (see the contract in
** vcImpExp.cpp). */
void StrCatMax(char *target, U16 maximum, const char *source);
/* While one lives (on its thread), each StrCatMax into entry's bytes that
** cuts its source notes the offset of the target in the entry, once. */
struct VCARD_CutsNoted {
    VCARD_CutsNoted(const OVIAPI_AddressBookEntry *entry, std::vector<U32> *offsets);
    ~VCARD_CutsNoted();
    VCARD_CutsNoted(const VCARD_CutsNoted &) = delete;
    VCARD_CutsNoted &operator=(const VCARD_CutsNoted &) = delete;
    const OVIAPI_AddressBookEntry *entry;
    std::vector<U32> *offsets;
    const VCARD_CutsNoted *outer;
};
ERRCODE vStringToOVIAPI_Date(const char *text, OVIAPI_Date *date);
void OVIAPI_DATE_To_VDate(const OVIAPI_Date *date, VLIB_DATE *vdate);
void OVIAPIDATE_To_MVDATE(const OVIAPI_Date *date, MV_DATE *mvdate);
ERRCODE MVDATE_To_OVIAPI_TIME(MV_DATE *mvdate, OVIAPI_TIME *time);

/* ---- Export and import ---- */
/* One entry as the text of one card; *text (freed first when set) is new
** and the caller's, *length its characters. */
ERRCODE GetVCardStreamFromABRecID(struct BaseAccess *session, VCARD_CONTEXT *context,
                                  const OVIAPI_AddressBookEntry *entry, char **text, U32 *length);
/* New entries of book from the cards of text (length bytes), up to *quota;
** *list (created when NULL, else emptied) receives their 12-byte ids. A
** store call that failed does not stop the walk: its code is the result
** when the walk itself succeeded. */
ERRCODE GetNewABRecIDsFromVCardStream(struct BaseAccess *session, VCARD_CONTEXT *context,
                                      const char *text, const OVIAPI_xAddressBookId *book,
                                      U32 length, HLIST *list, U16 *skipped, U32 *quota);
/* What a card brought in other than it stood: a note cut to the
** VCARD_AB_STREAM_MAX characters an entry's note holds, a picture left out
** as larger than VCARD_AB_PICTURE_MAX bytes, characters ISO 8859-1 lacks
** in what the entry keeps, values that found no field, text in a character
** set not known, values cut to their fields. */
struct VCARD_CardChange {
    U32 card = 0;              /* its number among the text's cards, from 1 */
    std::string name;          /* "Last, First", the company, or empty */
    U32 noteLength = 0;        /* the cut note's length; 0 for none */
    U32 pictureBytes = 0;      /* the left-out picture's bytes; 0 for none */
    U32 lost = 0;              /* characters stored as '?' */
    U32 phonesLeft = 0;        /* numbers that found no free field */
    U32 mailLeft = 0;          /* e-mail addresses that found none */
    U32 webLeft = 0;           /* web pages that found none */
    U32 datesLeft = 0;         /* dates the entry has no field for, or that did not read */
    U32 namesLeft = 0;         /* related names the entry has no field for, or that name no one */
    U32 addressesLeft = 0;     /* addresses that found no free field */
    U32 nicknamesLeft = 0;     /* nicknames past the one the entry holds */
    U32 titlesLeft = 0;        /* job titles past the one it holds */
    U32 rolesLeft = 0;         /* roles, which it has no field for */
    U32 orgsLeft = 0;          /* organizations past the one it holds */
    U32 unitsLeft = 0;         /* ORG parts past company, department, office */
    U32 imLeft = 0;            /* instant-messaging addresses, no field for them */
    U32 categoriesLeft = 0;    /* categories, no field for them */
    U32 datesUnread = 0;       /* of datesLeft: values that do not read as a date with its year */
    U32 namesUnread = 0;       /* of namesLeft: values that are a link (urn:uuid:, mailto:), no name */
    std::vector<std::string> unread;   /* those values as the card gives them, "ANNIVERSARY:--0618" */
    U32 unknownCharsetValues = 0;   /* values in a character set not known */
    std::string unknownCharset;     /* the last such set's name */
    std::vector<U32> cutFields;     /* offsets in the entry of the fields whose value was cut to fit */
    bool leftOut() const
    {
        return phonesLeft || mailLeft || webLeft || datesLeft || namesLeft || addressesLeft || nicknamesLeft ||
               titlesLeft || rolesLeft || orgsLeft || unitsLeft || imLeft || categoriesLeft;
    }
    bool any() const
    {
        return noteLength || pictureBytes || lost || leftOut() || unknownCharsetValues || !cutFields.empty();
    }
};
/* The changes of the entries that the last import call of this thread
** (GetNewABRecIDsFromVCardStream or VCardToAddressBook) made, in card
** order; cards brought in as they stood are not listed. */
const std::vector<VCARD_CardChange> &VCARD_LastImportChanges(void);
/* The numbers (from 1) of the cards that the last GetNewABRecIDsFromVCardStream
** of this thread made no entry of, in card order. */
const std::vector<U32> &VCARD_LastImportSkipped(void);

/* A card of a text without its END line: its number among the text's cards
** (from 1), how it ends (VCARD_ENDS_AT_BEGIN: read up to the next card's
** BEGIN line and brought in; VCARD_ENDS_WITH_TEXT: cut off, not counted
** nor brought in), and the name its entry has or would have ("Last,
** First", the company, or empty). */
struct VCARD_UnendedCard {
    U32 card;
    U32 ends;
    std::string name;
};
/* The cards of text (length bytes) without their END line, in card order. */
std::vector<VCARD_UnendedCard> VCARD_UnendedCards(VCARD_CONTEXT *context, const char *text, U32 length);

/* One card at *position of text into one new entry; a store call that
** failed gives its code (*newId set when the entry itself was created). */
ERRCODE VCardToAddressBook(struct BaseAccess *session, const OVIAPI_xAddressBookId *book,
                           const char *text, U32 length, OVIAPI_AddressBookEntry *entry,
                           OVIAPI_xFHId *newId, VCARD_CONTEXT *context, U32 *position);

#endif
