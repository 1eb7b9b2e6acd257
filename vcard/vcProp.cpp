/* Properties of a card, by property code. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "vcint.h"

namespace {

ERRCODE checkCode(VCARD_CONTEXT *context, U32 code, const char *verb)
{
    if (vc_isProperty(code)) return 0;
    if (context->options & VCARD_OPT_TRACE) {
        char text[64];
        snprintf(text, sizeof text, "Attempted to %s code 0x%X as a property", verb, (unsigned)code);
        VLIB_logError("VCARD property", VCARD_ERR_WRONG_CLASS, text);
    }
    return VCARD_ERR_WRONG_CLASS;
}

char *copyValue(const vValue *v, S32 *size)
{
    S32 n = v && v->dataSize > 0 ? v->dataSize : 0;
    char *c = (char *)malloc((size_t)n + 1);
    if (!c) return nullptr;
    if (n) memcpy(c, v->data, (size_t)n);
    c[n] = '\0';
    if (size) *size = n;
    return c;
}

} // namespace

ERRCODE VCARD_countProperty(VCARD_CONTEXT *context, vComponent *card, U32 code, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card || !count) return VCARD_ERR_NULL_ARG;
    *count = 0;
    ERRCODE rc = checkCode(context, code, "count");
    if (rc) return rc;
    if (!card->propertyList) return VCARD_ERR_NOT_FOUND;
    for (vProperty *p = card->propertyList; p; p = p->next)
        if (p->propertyType == code) (*count)++;
    return 0;
}

ERRCODE VCARD_getProperty(VCARD_CONTEXT *context, vComponent *card, U32 code, vProperty **array,
                          U32 capacity, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card || !array || !count) return VCARD_ERR_NULL_ARG;
    *count = 0;
    ERRCODE rc = checkCode(context, code, "get");
    if (rc) return rc;
    for (vProperty *p = card->propertyList; p; p = p->next) {
        if (p->propertyType != code) continue;
        if (*count >= capacity) return VCARD_ERR_CAPACITY;
        array[(*count)++] = p;
    }
    if (*count < capacity) array[*count] = nullptr;
    return *count ? 0 : VCARD_ERR_NOT_FOUND;
}

/* The matching properties into a temporary array. */
static ERRCODE collect(VCARD_CONTEXT *context, vComponent *card, U32 code, U32 capacity,
                       vProperty ***found, U32 *count)
{
    *found = nullptr;
    *count = 0;
    vProperty **a = (vProperty **)calloc(capacity ? capacity : 1, sizeof *a);
    if (!a) return VCARD_ERR_NO_MEMORY;
    ERRCODE rc = VCARD_getProperty(context, card, code, a, capacity, count);
    if (rc && rc != VCARD_ERR_CAPACITY) {
        free(a);
        return rc;
    }
    *found = a;
    return rc;
}

ERRCODE VCARD_getPropertyValue(VCARD_CONTEXT *context, vComponent *card, U32 code,
                               const char **data, S32 *sizes, U32 capacity, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card || !data || !count) return VCARD_ERR_NULL_ARG;
    vProperty **a;
    ERRCODE rc = collect(context, card, code, capacity, &a, count);
    if (!a) return rc;
    for (U32 i = 0; i < *count; i++) {
        vValue *v = a[i]->valueList;
        data[i] = v ? v->data : nullptr;
        if (sizes) sizes[i] = v ? v->dataSize : 0;
    }
    free(a);
    return rc;
}

ERRCODE VCARD_getPropertyValueCopy(VCARD_CONTEXT *context, vComponent *card, U32 code,
                                   char **copies, S32 *sizes, U32 capacity, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card || !copies || !count) return VCARD_ERR_NULL_ARG;
    vProperty **a;
    ERRCODE rc = collect(context, card, code, capacity, &a, count);
    if (!a) return rc;
    for (U32 i = 0; i < *count; i++) {
        S32 n = 0;
        copies[i] = copyValue(a[i]->valueList, &n);
        if (sizes) sizes[i] = n;
        if (!copies[i]) {
            for (U32 j = 0; j < i; j++) {
                free(copies[j]);
                copies[j] = nullptr;
            }
            *count = 0;
            free(a);
            VLIB_logError("VCARD_getPropertyValueCopy()", VCARD_ERR_NO_MEMORY, "Out of memory");
            return VCARD_ERR_NO_MEMORY;
        }
    }
    free(a);
    return rc;
}

ERRCODE VCARD_getSinglePropertyValue(VCARD_CONTEXT *context, vProperty *property,
                                     const char **data, S32 *size)
{
    VCARD_CHECK_CONTEXT(context);
    if (!property || !data) return VCARD_ERR_NULL_ARG;
    *data = nullptr;
    if (size) *size = 0;
    if (!property->valueList) return 1;
    *data = property->valueList->data;
    if (size) *size = property->valueList->dataSize;
    return 0;
}

ERRCODE VCARD_getSinglePropertyValueCopy(VCARD_CONTEXT *context, vProperty *property,
                                         char **copy, S32 *size)
{
    VCARD_CHECK_CONTEXT(context);
    if (!property || !copy) return VCARD_ERR_NULL_ARG;
    *copy = nullptr;
    if (size) *size = 0;
    const char *data;
    ERRCODE rc = VCARD_getSinglePropertyValue(context, property, &data, nullptr);
    if (rc) return rc;
    *copy = copyValue(property->valueList, size);
    if (!*copy) {
        VLIB_logError("VCARD_getSinglePropertyValueCopy()", VCARD_ERR_NO_MEMORY, "Out of memory");
        return VCARD_ERR_NO_MEMORY;
    }
    return 0;
}

ERRCODE VCARD_addProperty(VCARD_CONTEXT *context, vComponent *card, U32 code, const void *data,
                          S32 size, vProperty **property)
{
    VCARD_CHECK_CONTEXT(context);
    if (property) *property = nullptr;
    if (!card) return VCARD_ERR_NULL_ARG;
    ERRCODE rc = checkCode(context, code, "add");
    if (rc) return rc;
    U32 datatype;
    rc = VCARD_getDefaultPropertyDatatype(context, code, &datatype);
    if (rc) return rc;
    const char *name;
    rc = VCARD_getTokenString(context, code, &name);
    if (rc) return rc;
    vValue *v = VLIB_new_vValue(datatype, data, size, nullptr);
    if (!v) {
        VLIB_logError("VCARD_addProperty()", VCARD_ERR_NEW_VALUE, "Failed to create vCard value");
        return VCARD_ERR_NEW_VALUE;
    }
    vProperty *p = VLIB_new_vProperty(code, name, v, nullptr, nullptr);
    if (!p) {
        VLIB_destroy_vValue(&v);
        VLIB_logError("VCARD_addProperty()", VCARD_ERR_NEW_PROPERTY,
                      "Failed to create a vCard property");
        return VCARD_ERR_NEW_PROPERTY;
    }
    p->datatype = datatype;
    VLIB_add_vComponent_property(card, p);
    if (property) *property = p;
    return 0;
}

ERRCODE VCARD_deleteProperty(VCARD_CONTEXT *context, vComponent *card, U32 code, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card) return VCARD_ERR_NULL_ARG;
    if (count) *count = 0;
    ERRCODE rc = checkCode(context, code, "delete");
    if (rc) return rc;
    U32 n = 0;
    for (vProperty **link = &card->propertyList; *link;) {
        vProperty *p = *link;
        if (p->propertyType != code) {
            link = &p->next;
            continue;
        }
        *link = p->next;
        p->next = nullptr;
        VLIB_destroy_vProperty(&p);
        n++;
    }
    if (count) *count = n;
    return n ? 0 : VCARD_ERR_NOT_FOUND;
}
