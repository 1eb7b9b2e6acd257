/* Writing cards as text, and escaping of field texts. */
#include <stdlib.h>
#include <string.h>

#include "morvane/errlog.h"
#include "vcint.h"

/* Print options of the vCard layer: a gap after Base64, names not folded. */
static const U32 kPrintOptions = VLIB_PO_BASE64_GAP | VLIB_PO_NOFOLD_NAME;

static ERRCODE prepare(VCARD_CONTEXT *context, vComponent *card)
{
    if (context->options & VCARD_OPT_NO_DEFAULTS) return 0;
    for (vComponent *c = card; c; c = c->next) {
        ERRCODE rc = VCARD_addDefaultTYPEparms(context, c);
        if (rc) return rc;
    }
    return 0;
}

ERRCODE VCARD_exportObjectToBuffer(VCARD_CONTEXT *context, vComponent *card, char **text)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card || !text) return VCARD_ERR_NULL_ARG;
    *text = nullptr;
    ERRCODE rc = prepare(context, card);
    if (rc) return rc;
    S32 n = VLIB_length_vComponent(card, kPrintOptions);
    char *buffer = (char *)malloc((size_t)n + 1);
    if (!buffer) {
        VLIB_logError("VCARD_exportObjectToBuffer()", VCARD_ERR_NO_MEMORY, "Out of memory");
        return VCARD_ERR_NO_MEMORY;
    }
    VLIB_sprint_vComponent(buffer, card, kPrintOptions);
    *text = buffer;
    return 0;
}

ERRCODE VCARD_exportObjectToFile(VCARD_CONTEXT *context, vComponent *card, FILE *stream)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card || !stream) return VCARD_ERR_NULL_ARG;
    ERRCODE rc = prepare(context, card);
    if (rc) return rc;
    return VLIB_fprint_vComponent(stream, card, kPrintOptions);
}

ERRCODE VCARD_exportObjectToCallback(VCARD_CONTEXT *context, vComponent *card,
                                     VLIB_OUTPUTFCT function, void *functionContext)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card || !function) return VCARD_ERR_NULL_ARG;
    ERRCODE rc = prepare(context, card);
    if (rc) return rc;
    return VLIB_cprint_vComponent(function, functionContext, card, kPrintOptions);
}

ERRCODE VCARD_escapeText(VCARD_CONTEXT *context, const char *text, char **escaped)
{
    VCARD_CHECK_CONTEXT(context);
    if (!text || !escaped) return VCARD_ERR_NULL_ARG;
    *escaped = nullptr;
    size_t n = 1;
    for (const char *s = text; *s; s++) n += (*s == ';' || *s == ':' || *s == '\\') ? 2 : 1;
    char *out = (char *)malloc(n);
    if (!out) {
        VLIB_logError("VCARD_escapeText()", VCARD_ERR_NO_MEMORY, "Out of memory");
        return VCARD_ERR_NO_MEMORY;
    }
    char *o = out;
    for (const char *s = text; *s; s++) {
        if (*s == ';' || *s == ':' || *s == '\\') *o++ = '\\';
        *o++ = *s;
    }
    *o = '\0';
    if (context->options & VCARD_OPT_TRACE) {
        DumpErrLog(2, "VCARD_escapeText(): source text \"%s\"", text);
        DumpErrLog(2, "VCARD_escapeText(): target text \"%s\"", out);
    }
    *escaped = out;
    return 0;
}
