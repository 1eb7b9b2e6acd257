/* Parameters of a vCard property, by parameter-name code. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "vcint.h"

namespace {

ERRCODE checkType(VCARD_CONTEXT *context, U32 type)
{
    if (vc_isParameter(type)) return 0;
    if (context->options & VCARD_OPT_TRACE) {
        char text[64];
        snprintf(text, sizeof text, "Attempted to count code 0x%X as a parameter", (unsigned)type);
        VLIB_logError("VCARD parameter", VCARD_ERR_WRONG_CLASS, text);
    }
    return VCARD_ERR_WRONG_CLASS;
}

} // namespace

ERRCODE VCARD_getParameterFromList(VCARD_CONTEXT *context, vParameter *chain, U32 type,
                                   vParameter **array, U32 capacity, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!array || !count) return VCARD_ERR_NULL_ARG;
    *count = 0;
    ERRCODE rc = checkType(context, type);
    if (rc) return rc;
    for (vParameter *q = chain; q; q = q->next) {
        if (q->parameterType != type) continue;
        if (*count >= capacity) return VCARD_ERR_CAPACITY;
        array[(*count)++] = q;
    }
    if (*count < capacity) array[*count] = nullptr;
    return *count ? 0 : VCARD_ERR_NOT_FOUND;
}

ERRCODE VCARD_getParameter(VCARD_CONTEXT *context, vProperty *property, U32 type,
                           vParameter **array, U32 capacity, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!property) return VCARD_ERR_NULL_ARG;
    return VCARD_getParameterFromList(context, property->parameterList, type, array, capacity, count);
}

/* The parameters of the type into a temporary array of capacity entries. */
static ERRCODE collect(VCARD_CONTEXT *context, vProperty *property, U32 type, U32 capacity,
                       vParameter ***found, U32 *count)
{
    *found = nullptr;
    *count = 0;
    if (!capacity) capacity = 1;
    vParameter **a = (vParameter **)calloc(capacity, sizeof *a);
    if (!a) return VCARD_ERR_NO_MEMORY;
    ERRCODE rc = VCARD_getParameter(context, property, type, a, capacity, count);
    if (rc && rc != VCARD_ERR_CAPACITY) {
        free(a);
        return rc;
    }
    *found = a;
    return rc;
}

ERRCODE VCARD_getParameterValue(VCARD_CONTEXT *context, vProperty *property, U32 type,
                                const char **texts, U32 capacity, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!property || !texts || !count) return VCARD_ERR_NULL_ARG;
    vParameter **a;
    ERRCODE rc = collect(context, property, type, capacity, &a, count);
    if (!a) return rc;
    for (U32 i = 0; i < *count; i++) texts[i] = a[i]->valueList ? a[i]->valueList->data : nullptr;
    free(a);
    return rc;
}

ERRCODE VCARD_getParameterValueId(VCARD_CONTEXT *context, vProperty *property, U32 type,
                                  U32 *codes, U32 capacity, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!property || !codes || !count) return VCARD_ERR_NULL_ARG;
    vParameter **a;
    ERRCODE rc = collect(context, property, type, capacity, &a, count);
    if (!a) return rc;
    ERRCODE last = 0;
    for (U32 i = 0; i < *count; i++) {
        const char *v = a[i]->valueList ? a[i]->valueList->data : nullptr;
        if (!v) {
            codes[i] = VCARD_PV_NONE;
            last = VCARD_ERR_NOT_FOUND;
            continue;
        }
        last = VCARD_identifyToken(context, v, VCARD_CLASS_PVALUE, &codes[i]);
        if (last) codes[i] = VCARD_PV_NONE;
    }
    free(a);
    return last ? last : rc;
}

ERRCODE VCARD_getParameterValueCopy(VCARD_CONTEXT *context, vProperty *property, U32 type,
                                    char **copies, U32 capacity, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!property || !copies || !count) return VCARD_ERR_NULL_ARG;
    vParameter **a;
    ERRCODE rc = collect(context, property, type, capacity, &a, count);
    if (!a) return rc;
    for (U32 i = 0; i < *count; i++) {
        const char *v = a[i]->valueList ? a[i]->valueList->data : "";
        copies[i] = strdup(v);
        if (!copies[i]) {
            for (U32 j = 0; j < i; j++) {
                free(copies[j]);
                copies[j] = nullptr;
            }
            *count = 0;
            free(a);
            VLIB_logError("VCARD_getParameterValueCopy()", VCARD_ERR_NO_MEMORY, "Out of memory");
            return VCARD_ERR_NO_MEMORY;
        }
    }
    free(a);
    return rc;
}

ERRCODE VCARD_addParameter(VCARD_CONTEXT *context, vProperty *property, U32 type, const char *text)
{
    VCARD_CHECK_CONTEXT(context);
    if (!property || !text) return VCARD_ERR_NULL_ARG;
    ERRCODE rc = checkType(context, type);
    if (rc) return rc;
    const char *name = "";
    if (type != VCARD_PARM_TYPE || text[0] == 'X' || text[0] == 'x') {
        rc = VCARD_getTokenString(context, type, &name);
        if (rc) return rc;
    }
    vValue *v = VLIB_new_vValue(VLIB_TYPE_TEXT, text, -1, nullptr);
    if (!v) {
        VLIB_logError("VCARD_addParameter()", VCARD_ERR_NEW_VALUE, "Failed to create vCard value");
        return VCARD_ERR_NEW_VALUE;
    }
    vParameter *q = VLIB_new_vParameter(type, name, v, nullptr);
    if (!q) {
        VLIB_destroy_vValue(&v);
        VLIB_logError("VCARD_addParameter()", VCARD_ERR_NEW_PARAMETER,
                      "Failed to create a vCard parameter");
        return VCARD_ERR_NEW_PARAMETER;
    }
    VLIB_add_vProperty_parameter(property, q);
    return 0;
}

ERRCODE VCARD_addParameterId(VCARD_CONTEXT *context, vProperty *property, U32 type, U32 valueCode)
{
    VCARD_CHECK_CONTEXT(context);
    const char *text = nullptr;
    ERRCODE rc = VCARD_getTokenString(context, valueCode, &text);
    if (rc) {
        vc_fail(context, "VCARD_addParameterId()", rc, "VCARD error");
        return rc;
    }
    return VCARD_addParameter(context, property, type, text);
}

ERRCODE VCARD_countParameter(VCARD_CONTEXT *context, vProperty *property, U32 type, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!property || !count) return VCARD_ERR_NULL_ARG;
    *count = 0;
    ERRCODE rc = checkType(context, type);
    if (rc) return rc;
    if (!property->parameterList) return VCARD_ERR_NOT_FOUND;
    for (vParameter *q = property->parameterList; q; q = q->next)
        if (q->parameterType == type) (*count)++;
    return 0;
}
