/* The versit writer: components, properties, parameters and values as
** folded text with CR LF line ends, to one of four targets. */
#include <ctype.h>
#include <strings.h>

#include "vgen.h"
#include "vlibint.h"
#include "vparse.h"

char *_strtoupper(char *text)
{
    for (char *s = text; s && *s; s++) *s = (char)toupper((unsigned char)*s);
    return text;
}

void VLIB__outputRawString(U32 flags, VLIB_OUTPUT *out, const char *text, S32 *count, S32 length)
{
    (void)flags;
    if (length < 0) length = 0;
    switch (out->kind) {
    case VLIB_OUT_STREAM:
        if (out->stream) {
            if (length) fwrite(text, 1, (size_t)length, out->stream);
            fflush(out->stream);
        }
        break;
    case VLIB_OUT_BUFFER:
        if (out->position) {
            memcpy(out->position, text, (size_t)length);
            out->position += length;
            *out->position = '\0';
        }
        break;
    case VLIB_OUT_CALLBACK:
        if (out->function) out->lastResult = out->function(out->context, text, length, count);
        break;
    default:
        break;
    }
    *count += length;
}

void VLIB__outputString(U32 flags, VLIB_OUTPUT *out, const char *text, S32 *column, S32 *count,
                        U32 options, S32 length)
{
    if (!text) return;
    char *owned = nullptr;
    if (flags & VLIB_WF_UPPER) {
        owned = vlib_strdup(text);
        if (!owned) return;
        _strtoupper(owned);
        text = owned;
    }
    if (!(options & VLIB_PO_RAW)) {
        char *encoded = nullptr;
        ERRCODE rc = 0;
        S32 col = *column;
        if (flags & VLIB_WF_QP)
            rc = VLIB_convertToQuotedPrintable(text, &encoded, &col);
        else if (flags & VLIB_WF_BASE64)
            rc = VLIB_convertToBase64(text, length, &encoded);
        else if (flags & VLIB_WF_QUOTED)
            rc = VLIB_convertToEscapedString(text, &encoded, &col);
        if (rc) {
            free(owned);
            return;
        }
        if (encoded) {
            free(owned);
            owned = encoded;
            text = encoded;
        }
    }
    /* 3.0's folding inserts a blank that its readers take out; 2.1's folds
    ** only before white space of the value, which readers of 2.1 keep and
    ** others drop: a plain text of 2.1 is left unfolded (a long value is
    ** quoted-printable where its line must stay short), Base64 folded */
    bool fold = ((flags & VLIB_WF_VALUE) || !(options & VLIB_PO_NOFOLD_NAME)) &&
                ((options & VLIB_PO_FOLD_INSERT) || (flags & VLIB_WF_BASE64));
    const char *start = text;
    const char *s = text;
    while (*s) {
        if (s[0] == '\r' && s[1] == '\n') {
            s += 2;
            *column = 0;
            continue;
        }
        if (fold && *s != '=' && *column > 73) {
            VLIB__outputRawString(flags, out, start, count, (S32)(s - start));
            VLIB__outputRawString(flags, out, "\r\n ", count, 3);
            start = s;
            *column = 1;
        }
        (*column)++;
        s++;
    }
    VLIB__outputRawString(flags, out, start, count, (S32)(s - start));
    free(owned);
}

static void put(VLIB_OUTPUT *out, const char *text, S32 *column, S32 *count, U32 options, U32 flags = 0)
{
    VLIB__outputString(flags, out, text, column, count, options, (S32)strlen(text));
}

static void newline(VLIB_OUTPUT *out, S32 *column, S32 *count)
{
    VLIB__outputRawString(0, out, "\r\n", count, 2);
    *column = 0;
}

/* The values of one chain, "," between them. */
static void printValues(U32 flags, VLIB_OUTPUT *out, const vValue *v, S32 *column, S32 *count,
                        U32 options)
{
    for (; v; v = v->next) {
        U32 f = flags;
        if (v->encoding == VLIB_ENC_QUOTED) f |= VLIB_WF_QUOTED;
        VLIB__outputString(f, out, v->data, column, count, options, v->dataSize);
        if (v->next) put(out, ",", column, count, options, flags & VLIB_WF_VALUE);
    }
}

void VLIB__print_vValue(U32 flags, VLIB_OUTPUT *out, const vValue *v, S32 *column, S32 *count,
                        U32 options)
{
    printValues(flags | VLIB_WF_VALUE, out, v, column, count, options);
}

void VLIB__print_vParameter(U32 flags, VLIB_OUTPUT *out, const vParameter *q, S32 *column,
                            S32 *count, U32 options)
{
    (void)flags;
    for (; q; q = q->next) {
        if (q->name && *q->name) {
            put(out, q->name, column, count, options, VLIB_WF_UPPER);
            put(out, "=", column, count, options);
        }
        printValues(0, out, q->valueList, column, count, options);
        if (q->next) put(out, ";", column, count, options);
    }
}

void VLIB__print_vProperty(U32 flags, VLIB_OUTPUT *out, const vProperty *p, S32 *column,
                           S32 *count, U32 options)
{
    (void)flags;
    for (; p; p = p->next) {
        put(out, p->name ? p->name : "", column, count, options, VLIB_WF_UPPER);
        if (p->parameterList) {
            put(out, ";", column, count, options);
            VLIB__print_vParameter(0, out, p->parameterList, column, count, options);
        }
        U32 enc = VLIB_getPropertyEncoding((vProperty *)p);
        U32 vf = VLIB_WF_VALUE;
        if (enc == VLIB_ENC_QP) vf |= VLIB_WF_QP;
        else if (enc == VLIB_ENC_BASE64) vf |= VLIB_WF_BASE64;
        if (p->valueList) {
            put(out, ":", column, count, options);
            printValues(vf, out, p->valueList, column, count, options);
        }
        newline(out, column, count);
        if ((options & VLIB_PO_BASE64_GAP) && enc == VLIB_ENC_BASE64 && p->valueList)
            newline(out, column, count);
    }
}

/* The value of the component's own VERSION line, null for none. */
static const char *versionOf(const vComponent *c)
{
    for (const vProperty *p = c->propertyList; p; p = p->next)
        if (p->name && strcasecmp(p->name, "VERSION") == 0 && p->valueList && p->valueList->data)
            return p->valueList->data + strspn(p->valueList->data, " \t");
    return nullptr;
}

void VLIB__print_vComponent(U32 flags, VLIB_OUTPUT *out, const vComponent *c, S32 *column,
                            S32 *count, U32 options)
{
    for (; c; c = c->next) {
        if (const char *version = versionOf(c))
            options = *version >= '3' && *version <= '9' ? options | VLIB_PO_FOLD_INSERT
                                                          : options & ~VLIB_PO_FOLD_INSERT;
        put(out, "BEGIN:", column, count, options);
        put(out, c->name ? c->name : "", column, count, options, VLIB_WF_UPPER);
        newline(out, column, count);
        VLIB__print_vProperty(flags, out, c->propertyList, column, count, options);
        VLIB__print_vComponent(flags, out, c->subComponent, column, count, options & ~VLIB_PO_ONE);
        put(out, "END:", column, count, options);
        put(out, c->name ? c->name : "", column, count, options, VLIB_WF_UPPER);
        newline(out, column, count);
        if (options & VLIB_PO_ONE) break;
    }
}

/* One entry point per record kind and target. */
#define VLIB_PRINTERS(Kind, Type)                                                              \
    S32 VLIB_length_##Kind(const Type *r, U32 options)                                         \
    {                                                                                          \
        VLIB_OUTPUT out = {VLIB_OUT_COUNT, nullptr, nullptr, nullptr, nullptr, 0};             \
        S32 column = 0, count = 0;                                                             \
        VLIB__print_##Kind(0, &out, r, &column, &count, options);                              \
        return count;                                                                          \
    }                                                                                          \
    ERRCODE VLIB_fprint_##Kind(FILE *stream, const Type *r, U32 options)                       \
    {                                                                                          \
        VLIB_OUTPUT out = {VLIB_OUT_STREAM, stream, nullptr, nullptr, nullptr, 0};             \
        S32 column = 0, count = 0;                                                             \
        VLIB__print_##Kind(0, &out, r, &column, &count, options);                              \
        return 0;                                                                              \
    }                                                                                          \
    ERRCODE VLIB_sprint_##Kind(char *buffer, const Type *r, U32 options)                       \
    {                                                                                          \
        if (buffer) *buffer = '\0';                                                            \
        VLIB_OUTPUT out = {VLIB_OUT_BUFFER, nullptr, buffer, nullptr, nullptr, 0};             \
        S32 column = 0, count = 0;                                                             \
        VLIB__print_##Kind(0, &out, r, &column, &count, options);                              \
        return 0;                                                                              \
    }                                                                                          \
    ERRCODE VLIB_cprint_##Kind(VLIB_OUTPUTFCT function, void *context, const Type *r,          \
                               U32 options)                                                    \
    {                                                                                          \
        VLIB_OUTPUT out = {VLIB_OUT_CALLBACK, nullptr, nullptr, function, context, 0};         \
        S32 column = 0, count = 0;                                                             \
        VLIB__print_##Kind(0, &out, r, &column, &count, options);                              \
        return out.lastResult;                                                                 \
    }

VLIB_PRINTERS(vComponent, vComponent)
VLIB_PRINTERS(vProperty, vProperty)
VLIB_PRINTERS(vParameter, vParameter)
VLIB_PRINTERS(vValue, vValue)
