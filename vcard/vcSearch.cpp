/* Searching properties by the values of one of their parameters. */
#include <stdlib.h>
#include <string.h>

#include "vcint.h"

namespace {

bool matches(U32 mode, const U32 *codes, U32 n, const U32 *wanted, U32 wantedCount)
{
    U32 matched = 0, unmatched = 0;
    for (U32 i = 0; i < n; i++) {
        bool in = false;
        for (U32 j = 0; j < wantedCount && !in; j++) in = codes[i] == wanted[j];
        if (in) matched++;
        else unmatched++;
    }
    switch (mode) {
    case VCARD_MATCH_EXACT: return matched == wantedCount && unmatched == 0;
    case VCARD_MATCH_ALL: return matched == wantedCount;
    case VCARD_MATCH_SUBSET: return matched <= wantedCount && unmatched == 0;
    default: return false;
    }
}

} // namespace

ERRCODE VCARD_getPropertyByParameter(VCARD_CONTEXT *context, vComponent *card, U32 code,
                                     U32 parameterType, U32 mode, const U32 *wanted,
                                     U32 wantedCount, vProperty **array, U32 capacity, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card || !array || !count || (!wanted && wantedCount)) return VCARD_ERR_NULL_ARG;
    *count = 0;
    U32 total = 0;
    ERRCODE rc = VCARD_countProperty(context, card, code, &total);
    if (rc) return rc;
    if (!total) return VCARD_ERR_NOT_FOUND;
    vProperty **all = (vProperty **)calloc(total, sizeof *all);
    if (!all) return VCARD_ERR_NO_MEMORY;
    U32 n = 0;
    rc = VCARD_getProperty(context, card, code, all, total, &n);
    if (rc) {
        free(all);
        return rc;
    }
    for (U32 i = 0; i < n; i++) {
        vProperty *p = all[i];
        U32 k = 0;
        if (!p->parameterList || VCARD_countParameter(context, p, parameterType, &k) || !k) continue;
        U32 *codes = (U32 *)calloc(k, sizeof *codes);
        if (!codes) {
            free(all);
            return VCARD_ERR_NO_MEMORY;
        }
        U32 got = 0;
        ERRCODE r = VCARD_getParameterValueId(context, p, parameterType, codes, k, &got);
        bool ok = (!r || r == VCARD_ERR_CAPACITY) && matches(mode, codes, got, wanted, wantedCount);
        free(codes);
        if (!ok) continue;
        if (*count >= capacity) {
            rc = VCARD_ERR_CAPACITY;
            break;
        }
        array[(*count)++] = p;
    }
    free(all);
    if (!rc && *count < capacity) array[*count] = nullptr;
    if (!rc && !*count) rc = VCARD_ERR_NOT_FOUND;
    return rc;
}

ERRCODE VCARD_getPropertyByType(VCARD_CONTEXT *context, vComponent *card, U32 code, U32 mode,
                                const U32 *wanted, U32 wantedCount, vProperty **array,
                                U32 capacity, U32 *count)
{
    return VCARD_getPropertyByParameter(context, card, code, VCARD_PARM_TYPE, mode, wanted,
                                        wantedCount, array, capacity, count);
}

ERRCODE VCARD_getPropertyValueByParameter(VCARD_CONTEXT *context, vComponent *card, U32 code,
                                          U32 parameterType, U32 mode, const U32 *wanted,
                                          U32 wantedCount, const char **data, S32 *sizes,
                                          U32 capacity, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!data || !count) return VCARD_ERR_NULL_ARG;
    *count = 0;
    vProperty **a = (vProperty **)calloc(capacity ? capacity : 1, sizeof *a);
    if (!a) return VCARD_ERR_NO_MEMORY;
    ERRCODE rc = VCARD_getPropertyByParameter(context, card, code, parameterType, mode, wanted,
                                              wantedCount, a, capacity, count);
    if (rc && rc != VCARD_ERR_CAPACITY) {
        free(a);
        return rc;
    }
    for (U32 i = 0; i < *count; i++) {
        vValue *v = a[i]->valueList;
        data[i] = v ? v->data : nullptr;
        if (sizes) sizes[i] = v ? v->dataSize : 0;
    }
    free(a);
    return rc;
}

ERRCODE VCARD_getPropertyValueByType(VCARD_CONTEXT *context, vComponent *card, U32 code, U32 mode,
                                     const U32 *wanted, U32 wantedCount, const char **data,
                                     S32 *sizes, U32 capacity, U32 *count)
{
    return VCARD_getPropertyValueByParameter(context, card, code, VCARD_PARM_TYPE, mode, wanted,
                                             wantedCount, data, sizes, capacity, count);
}

ERRCODE VCARD_getPropertyValueCopyByType(VCARD_CONTEXT *context, vComponent *card, U32 code,
                                         U32 mode, const U32 *wanted, U32 wantedCount,
                                         char **copies, S32 *sizes, U32 capacity, U32 *count)
{
    VCARD_CHECK_CONTEXT(context);
    if (!copies || !count) return VCARD_ERR_NULL_ARG;
    *count = 0;
    const char **data = (const char **)calloc(capacity ? capacity : 1, sizeof *data);
    S32 *n = (S32 *)calloc(capacity ? capacity : 1, sizeof *n);
    if (!data || !n) {
        free(data);
        free(n);
        return VCARD_ERR_NO_MEMORY;
    }
    ERRCODE rc = VCARD_getPropertyValueByType(context, card, code, mode, wanted, wantedCount, data,
                                              n, capacity, count);
    if (!rc || rc == VCARD_ERR_CAPACITY) {
        for (U32 i = 0; i < *count; i++) {
            S32 size = data[i] && n[i] > 0 ? n[i] : 0;
            copies[i] = (char *)malloc((size_t)size + 1);
            if (!copies[i]) {
                for (U32 j = 0; j < i; j++) {
                    free(copies[j]);
                    copies[j] = nullptr;
                }
                *count = 0;
                rc = VCARD_ERR_NO_MEMORY;
                break;
            }
            if (size) memcpy(copies[i], data[i], (size_t)size);
            copies[i][size] = '\0';
            if (sizes) sizes[i] = size;
        }
    }
    free(data);
    free(n);
    return rc;
}
