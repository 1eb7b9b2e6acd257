/* Building component trees from text, and the encoding and data-type
** lookups of a property. */
#include <strings.h>

#include "vlibint.h"
#include "vparse.h"

U32 VLIB_getPropertyEncoding(vProperty *property)
{
    if (!property) return 0;
    if (property->encoding != VLIB_ENC_NOT_LOOKED && property->encoding != VLIB_ENC_NONE)
        return property->encoding;
    vParameter *q = VLIB_get_vProperty_parameterNamed(property, "ENCODING");
    if (!q)
        property->encoding = VLIB_ENC_NONE;
    else
        property->encoding = q->valueList ? VLIB_identifyToken(q->valueList->data, VLIB_CLASS_ENCODING) : 0;
    return property->encoding;
}

U32 VLIB_getPropertyDatatype(vProperty *property)
{
    if (!property) return VLIB_TYPE_UNKNOWN;
    if (property->datatype != VLIB_TYPE_UNKNOWN) return property->datatype;
    vParameter *q = VLIB_get_vProperty_parameterNamed(property, "VALUE");
    if (!q)
        property->datatype = VLIB_TYPE_NONE;
    else
        property->datatype = q->valueList ? VLIB_identifyToken(q->valueList->data, VLIB_CLASS_DATATYPE) : 0;
    return property->datatype;
}

namespace {

bool isRule(const vProperty *p)
{
    return strcasecmp(p->name, "rrule") == 0 || strcasecmp(p->name, "exrule") == 0;
}

/* Option 4: one property per value, each a copy holding one value; the
** copies go in front of the list like every property read. */
void addSplit(vComponent *c, vProperty *p, ERRCODE *status)
{
    vValue *v = p->valueList;
    p->valueList = nullptr;
    while (v) {
        vValue *next = v->next;
        v->next = nullptr;
        vProperty *one = VLIB_dup_vProperty(p);
        if (!one) {
            *status = VLIB_ERR_NO_MEMORY;
            VLIB_destroy_vValue(&v);
        } else {
            one->valueList = v;
            VLIB_add_vComponent_property(c, one);
        }
        v = next;
    }
    VLIB_destroy_vProperty(&p);
}

/* Whether the component that text begins declares a version 3 or later
** (a VERSION line before the first END line, at the start of a line): its
** folding then inserted a blank, where 2.1's folds before one. */
bool declaresLaterVersion(const char *text, S32 remaining)
{
    const char *end = text + (remaining > 0 ? remaining : 0);
    for (const char *p = text; p < end;) {
        while (p < end && (*p == '\r' || *p == '\n' || *p == ' ' || *p == '\t')) p++;
        const char *line = p;
        while (p < end && *p && *p != '\r' && *p != '\n') p++;
        size_t n = (size_t)(p - line);
        if (n >= 4 && strncasecmp(line, "END:", 4) == 0) return false;
        if (n >= 9 && strncasecmp(line, "VERSION:", 8) == 0) {
            const char *v = line + 8;
            while (v < p && (*v == ' ' || *v == '\t')) v++;
            return v < p && *v >= '3' && *v <= '9';
        }
        if (p < end && !*p) break;
    }
    return false;
}

/* Reads the lines of one component up to its END line or the end. */
void fill(vComponent *c, const char **pos, S32 *remaining, U32 options, ERRCODE *status, bool keepFoldBlank)
{
    for (;;) {
        char *line = VLIB_getUnfoldedLine(pos, VLIB_SOURCE_BUFFER, remaining, keepFoldBlank);
        if (!line) return;
        vProperty *p = nullptr;
        ERRCODE st = 0;
        VLIB_getPropertyFromLine(&p, &st, line, options);
        free(line);
        if (st) *status = st;
        if (!p) {
            *status = VLIB_ERR_NO_PROPERTY;
            continue;
        }
        if (strcasecmp(p->name, "BEGIN") == 0) {
            const char *name = p->valueList ? p->valueList->data : nullptr;
            vComponent *sub = name ? VLIB_new_vComponent(VLIB_COMP_UNKNOWN, name, nullptr, nullptr, nullptr)
                                   : nullptr;
            VLIB_destroy_vProperty(&p);
            if (!sub) {
                *status = VLIB_ERR_NESTED;
                continue;
            }
            fill(sub, pos, remaining, options, status, keepFoldBlank);
            VLIB_add_vComponent_subcomponent(c, sub);
            continue;
        }
        if (strcasecmp(p->name, "END") == 0) {
            VLIB_destroy_vProperty(&p);
            return;
        }
        if ((options & VLIB_RO_SPLIT) && p->valueList && p->valueList->next &&
            !((options & VLIB_RO_RRULE) && isRule(p)))
            addSplit(c, p, status);
        else
            VLIB_add_vComponent_property(c, p);
    }
}

} // namespace

ERRCODE VLIB_buildComponentFromBuffer(vComponent **component, const char *text, U32 options,
                                      S32 *remaining, const char **rest)
{
    if (component) *component = nullptr;
    if (!component || !remaining) return VLIB_ERR_NULL_ARG;
    if (!text || !*text || *remaining <= 0) {
        *remaining = 0;
        if (rest) *rest = nullptr;
        return VLIB_ERR_NO_BEGIN;
    }
    const char *pos = text;
    char *line = VLIB_getLineFromBuffer(&pos, remaining);
    vProperty *first = nullptr;
    ERRCODE status = 0;
    if (line) VLIB_getPropertyFromLine(&first, &status, line, options);
    free(line);
    ERRCODE rc = 0;
    if (!first)
        rc = VLIB_ERR_NO_BEGIN;
    else if (!*first->name)
        rc = VLIB_ERR_NO_NAME;
    else if (strcasecmp(first->name, "BEGIN") != 0)
        rc = VLIB_ERR_NO_BEGIN;
    else if (!first->valueList)
        rc = VLIB_ERR_BEGIN_NO_NAME;
    vComponent *c = nullptr;
    if (!rc) {
        c = VLIB_new_vComponent(VLIB_COMP_UNKNOWN, first->valueList->data, nullptr, nullptr, nullptr);
        if (!c) rc = VLIB_ERR_NO_MEMORY;
    }
    VLIB_destroy_vProperty(&first);
    if (c) {
        fill(c, &pos, remaining, options, &status, !declaresLaterVersion(pos, *remaining));
        rc = status;
    }
    *component = c;
    if (rest) *rest = (*remaining <= 0 || !*pos) ? nullptr : pos;
    return rc;
}
