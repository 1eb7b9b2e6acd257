/* vCard 2.1 layer over the versit object model.
**
** A context holds the vCard token table: names with codes
** 0x3000 + class * 0x100 + index, classes 2 property names, 3 parameter
** names, 4 component names, 6 parameter values; data-type names use the
** library codes 0x100-0x10f. Index 0 of a class marks an unclassified name
** (0x3200, 0x3300, 0x3400, 0x3600), index 2 an "X-" extension name; 0x3301
** is a parameter with neither name nor value; 0x3000 is no token at all.
** The context also holds each property's default data type and default
** TYPE values.
**
** Cards are vComponent trees named "VCARD". Reading classifies every
** property and parameter (verification); a bare encoding parameter
** ("QUOTED-PRINTABLE", "BASE64") becomes a named ENCODING parameter and its
** value is decoded. Writing adds the default TYPE values of properties that
** have none and prints with folding, Base64 gaps and unfolded names.
**
** Results borrowed from a card point into it and stay valid until the card
** changes; copies are new heap strings the caller frees. Every function
** takes the context first: a NULL context gives VCARD_ERR_NO_CONTEXT, a
** NULL required pointer VCARD_ERR_NULL_ARG. */
#ifndef VCARD_H
#define VCARD_H

#include <stdio.h>

#include "vgen.h"
#include "vobject.h"
#include "vparse.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Result codes ---- */
#define VCARD_ERR_TOKEN_TABLE     101648u  /* token table present (init) or missing */
#define VCARD_ERR_WRONG_CLASS     101649u  /* code of the wrong class for the call */
#define VCARD_ERR_NEW_CARD        101650u  /* a new card could not be made */
#define VCARD_ERR_NO_COMP_NAME    101651u  /* component without name */
#define VCARD_ERR_UNKNOWN_COMP    101652u  /* unknown component */
#define VCARD_ERR_NEW_VALUE       101653u  /* a value could not be made */
#define VCARD_ERR_TOKEN_LOST      101654u  /* token not found again; no card, no reason */
#define VCARD_ERR_CAPACITY        101655u  /* more results than room (room's worth given) */
#define VCARD_ERR_NO_CONTEXT      101656u  /* no context */
#define VCARD_ERR_NO_MEMORY       101657u  /* memory exhausted */
#define VCARD_ERR_NOT_FOUND       101658u  /* nothing found, or unknown token */
#define VCARD_ERR_NULL_ARG        101659u  /* a required argument is NULL */
#define VCARD_ERR_NEW_PARAMETER   101660u  /* a parameter could not be made */
#define VCARD_ERR_UNKNOWN_PARM    101661u  /* unknown parameter name */
#define VCARD_ERR_NEW_PROPERTY    101662u  /* a property could not be made */
#define VCARD_ERR_NO_PROP_NAME    101663u  /* property without name */
#define VCARD_ERR_UNKNOWN_PROP    101664u  /* unknown property */
#define VCARD_ERR_NO_SOURCE_KIND  101665u  /* import source kind not provided */
#define VCARD_ERR_NO_MORE_CARDS   101666u  /* no card left in the text */

/* ---- Token codes ---- */
#define VCARD_NO_TOKEN        0x3000u
#define VCARD_CLASS_PROPERTY  0x3200u
#define VCARD_CLASS_PARAMETER 0x3300u
#define VCARD_CLASS_COMPONENT 0x3400u
#define VCARD_CLASS_PVALUE    0x3600u

#define VCARD_PROP_UNKNOWN    0x3200u
#define VCARD_PROP_EXTENSION  0x3202u
#define VCARD_PROP_FN         0x3210u
#define VCARD_PROP_N          0x3211u
#define VCARD_PROP_PHOTO      0x3212u
#define VCARD_PROP_BDAY       0x3213u
#define VCARD_PROP_ADR        0x3214u
#define VCARD_PROP_LABEL      0x3215u
#define VCARD_PROP_TEL        0x3216u
#define VCARD_PROP_EMAIL      0x3217u
#define VCARD_PROP_MAILER     0x3218u
#define VCARD_PROP_TZ         0x3219u
#define VCARD_PROP_GEO        0x321au
#define VCARD_PROP_TITLE      0x321bu
#define VCARD_PROP_ROLE       0x321cu
#define VCARD_PROP_LOGO       0x321du
#define VCARD_PROP_AGENT      0x321eu
#define VCARD_PROP_ORG        0x321fu
#define VCARD_PROP_NOTE       0x3220u
#define VCARD_PROP_REV        0x3221u
#define VCARD_PROP_SOUND      0x3222u
#define VCARD_PROP_URL        0x3223u
#define VCARD_PROP_UID        0x3224u
#define VCARD_PROP_VERSION    0x3225u
#define VCARD_PROP_KEY        0x3226u

#define VCARD_PARM_UNKNOWN    0x3300u
#define VCARD_PARM_BARE       0x3301u
#define VCARD_PARM_EXTENSION  0x3302u
#define VCARD_PARM_LANGUAGE   0x3303u
#define VCARD_PARM_ENCODING   0x3304u
#define VCARD_PARM_CHARSET    0x3305u
#define VCARD_PARM_VALUE      0x3306u
#define VCARD_PARM_TYPE       0x3307u

#define VCARD_COMP_UNKNOWN    0x3400u
#define VCARD_COMP_VCARD      0x3403u

#define VCARD_PV_NONE         0x3600u
#define VCARD_PV_EXTENSION    0x3602u
#define VCARD_PV_7BIT         0x3603u
#define VCARD_PV_8BIT         0x3604u
#define VCARD_PV_QP           0x3605u
#define VCARD_PV_BASE64       0x3606u
#define VCARD_PV_INLINE       0x3607u
#define VCARD_PV_URL          0x360au
#define VCARD_PV_DOM          0x360bu
#define VCARD_PV_INTL         0x360cu
#define VCARD_PV_POSTAL       0x360du
#define VCARD_PV_PARCEL       0x360eu
#define VCARD_PV_HOME         0x360fu
#define VCARD_PV_WORK         0x3610u
#define VCARD_PV_PREF         0x3611u
#define VCARD_PV_VOICE        0x3612u
#define VCARD_PV_FAX          0x3613u
#define VCARD_PV_MSG          0x3614u
#define VCARD_PV_CELL         0x3615u
#define VCARD_PV_PAGER        0x3616u
#define VCARD_PV_INTERNET     0x3620u
#define VCARD_PV_GIF          0x3627u
#define VCARD_PV_CGM          0x3628u
#define VCARD_PV_WMF          0x3629u
#define VCARD_PV_BMP          0x362au
#define VCARD_PV_MET          0x362bu
#define VCARD_PV_PMB          0x362cu
#define VCARD_PV_DIB          0x362du
#define VCARD_PV_PICT         0x362eu
#define VCARD_PV_TIFF         0x362fu
#define VCARD_PV_PDF          0x3630u
#define VCARD_PV_PS           0x3631u
#define VCARD_PV_JPEG         0x3632u
#define VCARD_PV_QTIME        0x3633u
#define VCARD_PV_MPEG         0x3634u
#define VCARD_PV_MPEG2        0x3635u
#define VCARD_PV_AVI          0x3636u
#define VCARD_PV_TRUE         0x363cu
#define VCARD_PV_FALSE        0x363du

#define VCARD_TYPE_UNKNOWN    0x100u
#define VCARD_TYPE_BINARY     0x10fu

/* Context options */
#define VCARD_OPT_TRACE       1u   /* trace each call, log failures with messages */
#define VCARD_OPT_NO_DEFAULTS 2u   /* no default TYPE parameters on import/export */

/* Search match modes */
#define VCARD_MATCH_EXACT     1u   /* exactly the wanted codes */
#define VCARD_MATCH_ALL       2u   /* every wanted code, others allowed */
#define VCARD_MATCH_SUBSET    3u   /* all among the wanted codes */

#define VCARD_MAX_DEFAULT_TYPES 8

typedef struct VCARD_CONTEXT {
    const char **nameTables[16];   /* per class 256 names (the hash table's keys) */
    VLIB_HashTable *tokens;        /* name -> 4-byte code; 173 buckets, no case */
    U32 *defaultDatatypes;         /* 256, by the property code's low byte */
    const U32 **defaultTypes;      /* 256 lists of value codes ended by 0, or NULL */
    U32 options;                   /* VCARD_OPT_* */
} VCARD_CONTEXT;

/* ---- Context and tokens ---- */
ERRCODE VCARD_createContext(VCARD_CONTEXT **context);
ERRCODE VCARD_destroyContext(VCARD_CONTEXT **context);
ERRCODE VCARD_initializeTokenTable(VCARD_CONTEXT *context);
ERRCODE VCARD_destroyTokenTable(VCARD_CONTEXT *context);
ERRCODE VCARD_registerToken(VCARD_CONTEXT *context, const char *name, U32 code);
/* tokenClass 0: the latest registration of any class. */
ERRCODE VCARD_identifyToken(VCARD_CONTEXT *context, const char *name, U32 tokenClass, U32 *code);
ERRCODE VCARD_getTokenString(VCARD_CONTEXT *context, U32 code, const char **name);
ERRCODE VCARD_getDefaultPropertyDatatype(VCARD_CONTEXT *context, U32 code, U32 *datatype);
/* Not provided: 1 for valid arguments. */
ERRCODE VCARD_getPropertyDatatype(VCARD_CONTEXT *context, vProperty *property, U32 *datatype);

/* ---- Verification ---- */
ERRCODE VCARD_verify(VCARD_CONTEXT *context, vComponent *card);
ERRCODE VCARD_verifyLevel2(VCARD_CONTEXT *context, vComponent *card);
/* *encoding: 0x3600 none, 0x3605 quoted-printable, 0x3606 Base64 announced
** by a bare parameter. */
ERRCODE VCARD_verifyParameterList(VCARD_CONTEXT *context, vParameter *chain, U32 *encoding);
ERRCODE VCARD_addDefaultTYPEparms(VCARD_CONTEXT *context, vComponent *card);

/* ---- Text helpers ---- */
/* Copy with a backslash before ';', ':' and backslash. */
ERRCODE VCARD_escapeText(VCARD_CONTEXT *context, const char *text, char **escaped);
/* The cards of text that end with their END line or where the next card
** begins; one the text's end cuts off is not counted. */
ERRCODE VCARD_countCardsInTextBuffer(VCARD_CONTEXT *context, const char *text, U32 length,
                                     U32 *count);

/* How a card of a text ends. */
#define VCARD_ENDS_WITH_END   0u   /* its END line */
#define VCARD_ENDS_AT_BEGIN   1u   /* no END: the BEGIN line of the card after it */
#define VCARD_ENDS_WITH_TEXT  2u   /* no END: the text's end, maybe inside a line */

typedef struct VCARD_CardSpan {
    U32 start;    /* offset of its BEGIN line */
    U32 length;   /* its bytes, from the BEGIN line */
    U32 ends;     /* VCARD_ENDS_... */
} VCARD_CardSpan;

/* The first card of the remaining bytes of text, the lines of other text
** before its BEGIN line passed over. A BEGIN line of the card's own kind
** while the card is open ends it (a card without its END line), save one
** right after an AGENT line without a value: 2.1's agent's card inside it.
** Lines are read as the reader reads them (unfolded, quoted-printable
** continued). 0 when no card begins in the text. */
int VCARD_findCard(const char *text, S32 remaining, VCARD_CardSpan *span);
/* Splits text in place at each ';' not preceded by a backslash; *fields is a
** new array (the caller frees it, not the fields), *count at least 1. */
ERRCODE VCARD_getFieldEntriesFromCopy(VCARD_CONTEXT *context, char *text, char ***fields,
                                      U32 *count);
ERRCODE VCARD_createTimestamp(VCARD_CONTEXT *context, VLIB_DATETIME *dateTime);

/* ---- Parameters of a property (type 0x3300-0x33ff) ---- */
ERRCODE VCARD_getParameterFromList(VCARD_CONTEXT *context, vParameter *chain, U32 type,
                                   vParameter **array, U32 capacity, U32 *count);
ERRCODE VCARD_getParameter(VCARD_CONTEXT *context, vProperty *property, U32 type,
                           vParameter **array, U32 capacity, U32 *count);
ERRCODE VCARD_getParameterValue(VCARD_CONTEXT *context, vProperty *property, U32 type,
                                const char **texts, U32 capacity, U32 *count);
ERRCODE VCARD_getParameterValueId(VCARD_CONTEXT *context, vProperty *property, U32 type,
                                  U32 *codes, U32 capacity, U32 *count);
ERRCODE VCARD_getParameterValueCopy(VCARD_CONTEXT *context, vProperty *property, U32 type,
                                    char **copies, U32 capacity, U32 *count);
ERRCODE VCARD_addParameter(VCARD_CONTEXT *context, vProperty *property, U32 type, const char *text);
ERRCODE VCARD_addParameterId(VCARD_CONTEXT *context, vProperty *property, U32 type, U32 valueCode);
ERRCODE VCARD_countParameter(VCARD_CONTEXT *context, vProperty *property, U32 type, U32 *count);

/* ---- Properties of a card (code 0x3200-0x32ff) ---- */
ERRCODE VCARD_countProperty(VCARD_CONTEXT *context, vComponent *card, U32 code, U32 *count);
ERRCODE VCARD_getProperty(VCARD_CONTEXT *context, vComponent *card, U32 code, vProperty **array,
                          U32 capacity, U32 *count);
ERRCODE VCARD_getPropertyValue(VCARD_CONTEXT *context, vComponent *card, U32 code,
                               const char **data, S32 *sizes, U32 capacity, U32 *count);
ERRCODE VCARD_getPropertyValueCopy(VCARD_CONTEXT *context, vComponent *card, U32 code,
                                   char **copies, S32 *sizes, U32 capacity, U32 *count);
ERRCODE VCARD_getSinglePropertyValue(VCARD_CONTEXT *context, vProperty *property,
                                     const char **data, S32 *size);
ERRCODE VCARD_getSinglePropertyValueCopy(VCARD_CONTEXT *context, vProperty *property,
                                         char **copy, S32 *size);
/* size as for VLIB_new_vValue (-1 for text). */
ERRCODE VCARD_addProperty(VCARD_CONTEXT *context, vComponent *card, U32 code, const void *data,
                          S32 size, vProperty **property);
ERRCODE VCARD_deleteProperty(VCARD_CONTEXT *context, vComponent *card, U32 code, U32 *count);

/* ---- Search ---- */
ERRCODE VCARD_getPropertyByParameter(VCARD_CONTEXT *context, vComponent *card, U32 code,
                                     U32 parameterType, U32 mode, const U32 *wanted,
                                     U32 wantedCount, vProperty **array, U32 capacity, U32 *count);
ERRCODE VCARD_getPropertyByType(VCARD_CONTEXT *context, vComponent *card, U32 code, U32 mode,
                                const U32 *wanted, U32 wantedCount, vProperty **array,
                                U32 capacity, U32 *count);
ERRCODE VCARD_getPropertyValueByParameter(VCARD_CONTEXT *context, vComponent *card, U32 code,
                                          U32 parameterType, U32 mode, const U32 *wanted,
                                          U32 wantedCount, const char **data, S32 *sizes,
                                          U32 capacity, U32 *count);
ERRCODE VCARD_getPropertyValueByType(VCARD_CONTEXT *context, vComponent *card, U32 code, U32 mode,
                                     const U32 *wanted, U32 wantedCount, const char **data,
                                     S32 *sizes, U32 capacity, U32 *count);
ERRCODE VCARD_getPropertyValueCopyByType(VCARD_CONTEXT *context, vComponent *card, U32 code,
                                         U32 mode, const U32 *wanted, U32 wantedCount,
                                         char **copies, S32 *sizes, U32 capacity, U32 *count);

/* ---- Cards ---- */
/* A "VCARD" with VERSION 2.1 and REV (now, UTC). */
ERRCODE VCARD_createCard(VCARD_CONTEXT *context, vComponent **card);
ERRCODE VCARD_destroyCard(VCARD_CONTEXT *context, vComponent **card);
/* The card and its followers as text (caller frees). */
ERRCODE VCARD_exportObjectToBuffer(VCARD_CONTEXT *context, vComponent *card, char **text);
ERRCODE VCARD_exportObjectToFile(VCARD_CONTEXT *context, vComponent *card, FILE *stream);
ERRCODE VCARD_exportObjectToCallback(VCARD_CONTEXT *context, vComponent *card,
                                     VLIB_OUTPUTFCT function, void *functionContext);
/* Reads one card from at most remaining characters of text. *rest points
** behind it (NULL when used up), *remainingAfter counts what is left. */
ERRCODE VCARD_importObjectFromBuffer(VCARD_CONTEXT *context, vComponent **card, const char *text,
                                     S32 remaining, const char **rest, S32 *remainingAfter);
/* Not provided. */
ERRCODE VCARD_importObjectFromFile(VCARD_CONTEXT *context, vComponent **card, FILE *source);
ERRCODE VCARD_importObjectFromCallback(VCARD_CONTEXT *context, vComponent **card, void *source);

#ifdef __cplusplus
}
#endif

#endif
