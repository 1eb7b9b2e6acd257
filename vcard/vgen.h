/* Versit text writer and the value encodings.
**
** The writer prints a tree of vobject.h records as versit text, CR LF line
** ends, to a stdio stream, into a memory buffer, through a callback, or
** only counts the characters. Lines are folded before they pass 74
** characters: CR LF and one space, the column then being 1.
**
**   BEGIN:<NAME>                       names in upper case
**   <NAME>[;<PARM>...][:<VALUE>[,<VALUE>...]]
**   <nested components>
**   END:<NAME>
**
** A parameter with a name is NAME=VALUE, one without is its bare value.
** Values of a property whose encoding is quoted-printable (0x506) or Base64
** (0x503) are encoded on the way out; a value marked as a quoted string
** (0x507) is written between quotation marks with backslash escapes.
**
** Encoders and decoders hand out new NUL-terminated buffers that the caller
** frees; each returns 0 or VLIB_ERR_NO_MEMORY ("Not enough core", logged). */
#ifndef VGEN_H
#define VGEN_H

#include <stdio.h>

#include "vobject.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Encodings ---- */
/* Standard Base64 with "=" padding, no line breaks. */
ERRCODE VLIB_convertToBase64(const void *bytes, S32 length, char **text);
/* Characters outside the alphabet are skipped (result
** VLIB_WARN_BASE64_SKIPPED, output still complete); "=" or the end stops. */
ERRCODE VLIB_convertFromBase64(const char *text, S32 *length, char **bytes);
/* Bytes 32-60 and 62-125 as they are, others as "=XX"; a soft break
** "=" CR LF space once the column reaches 72. *column is the output column
** before the text and is updated. */
ERRCODE VLIB_convertToQuotedPrintable(const char *text, char **result, S32 *column);
/* "=" and two upper-case hex digits become that byte (not 0); any other "="
** is dropped. */
ERRCODE VLIB_convertFromQuotedPrintable(const char *text, char **result);
/* The byte of two upper-case hex digits at *position (advanced by two), or
** 0 when they are not two such digits. */
U8 VLIB__getCharValue(const char **position);
/* Quotation marks around the text; backslash before backslash, '"', ',',
** ':' and ';'; each line break as backslash n. */
ERRCODE VLIB_convertToEscapedString(const char *text, char **result, S32 *column);

/* ---- Writer ---- */
/* Writer flags of one written text */
#define VLIB_WF_UPPER   0x10u    /* upper case */
#define VLIB_WF_QP      0x40u    /* quoted-printable */
#define VLIB_WF_BASE64  0x80u    /* Base64 of the given length */
#define VLIB_WF_QUOTED  0x100u   /* quoted string */
#define VLIB_WF_VALUE   0x200u   /* a value: always folded */

/* Print options */
#define VLIB_PO_RAW         1u   /* values as stored, no encoding */
#define VLIB_PO_BASE64_GAP  4u   /* empty line after a Base64 property */
#define VLIB_PO_NOFOLD_NAME 8u   /* names and parameters are not folded */
#define VLIB_PO_ONE         16u  /* only the given component, not its followers */
#define VLIB_PO_FOLD_INSERT 32u  /* fold by inserting a blank (3.0 and later; set per component) */

/* Callback target: called per written text with its length; its result is kept. */
typedef ERRCODE (*VLIB_OUTPUTFCT)(void *context, const char *text, S32 n, S32 *count);

#define VLIB_OUT_STREAM   0u
#define VLIB_OUT_BUFFER   1u
#define VLIB_OUT_COUNT    2u
#define VLIB_OUT_CALLBACK 3u

typedef struct VLIB_OUTPUT {
    U32 kind;                   /* VLIB_OUT_* */
    FILE *stream;               /* kind 0 */
    char *position;             /* kind 1: next byte to write */
    VLIB_OUTPUTFCT function;    /* kind 3 */
    void *context;              /* kind 3 */
    ERRCODE lastResult;         /* kind 3: the function's last result */
} VLIB_OUTPUT;

/* Characters a print with these options produces. */
S32 VLIB_length_vComponent(const vComponent *c, U32 options);
S32 VLIB_length_vProperty(const vProperty *p, U32 options);
S32 VLIB_length_vParameter(const vParameter *q, U32 options);
S32 VLIB_length_vValue(const vValue *v, U32 options);
/* To a stream; 0. */
ERRCODE VLIB_fprint_vComponent(FILE *stream, const vComponent *c, U32 options);
ERRCODE VLIB_fprint_vProperty(FILE *stream, const vProperty *p, U32 options);
ERRCODE VLIB_fprint_vParameter(FILE *stream, const vParameter *q, U32 options);
ERRCODE VLIB_fprint_vValue(FILE *stream, const vValue *v, U32 options);
/* Into buffer, which holds the length plus one NUL; 0. */
ERRCODE VLIB_sprint_vComponent(char *buffer, const vComponent *c, U32 options);
ERRCODE VLIB_sprint_vProperty(char *buffer, const vProperty *p, U32 options);
ERRCODE VLIB_sprint_vParameter(char *buffer, const vParameter *q, U32 options);
ERRCODE VLIB_sprint_vValue(char *buffer, const vValue *v, U32 options);
/* Through function; its last result, 0 when nothing was written. */
ERRCODE VLIB_cprint_vComponent(VLIB_OUTPUTFCT function, void *context, const vComponent *c, U32 options);
ERRCODE VLIB_cprint_vProperty(VLIB_OUTPUTFCT function, void *context, const vProperty *p, U32 options);
ERRCODE VLIB_cprint_vParameter(VLIB_OUTPUTFCT function, void *context, const vParameter *q, U32 options);
ERRCODE VLIB_cprint_vValue(VLIB_OUTPUTFCT function, void *context, const vValue *v, U32 options);

/* The inner steps: print a record and the records that follow it. */
void VLIB__print_vComponent(U32 flags, VLIB_OUTPUT *out, const vComponent *c, S32 *column,
                            S32 *count, U32 options);
void VLIB__print_vProperty(U32 flags, VLIB_OUTPUT *out, const vProperty *p, S32 *column,
                           S32 *count, U32 options);
void VLIB__print_vParameter(U32 flags, VLIB_OUTPUT *out, const vParameter *q, S32 *column,
                            S32 *count, U32 options);
void VLIB__print_vValue(U32 flags, VLIB_OUTPUT *out, const vValue *v, S32 *column,
                        S32 *count, U32 options);
/* Encodes (by flags), folds and writes one text; length is the byte count
** for Base64. */
void VLIB__outputString(U32 flags, VLIB_OUTPUT *out, const char *text, S32 *column,
                        S32 *count, U32 options, S32 length);
void VLIB__outputRawString(U32 flags, VLIB_OUTPUT *out, const char *text, S32 *count,
                           S32 length);
char *_strtoupper(char *text);

#ifdef __cplusplus
}
#endif

#endif
