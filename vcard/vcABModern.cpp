/* Cards of 3.0 and 4.0 brought to the shape the import's lookups read:
** one TYPE value a parameter, 4.0's PREF parameter as the TYPE value PREF,
** a tel: URI as its number, a data: URI photo as its bytes and kind; and
** 3.0's escapes undone. */
#include <ctype.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <string>

#include "vcabook.h"

namespace {

/* A TYPE parameter of one value, the name of the one it came from. */
vParameter *typeParameter(const char *name, const char *value)
{
    vValue *v = VLIB_new_vValue(VLIB_TYPE_UNKNOWN, value, -1, nullptr);
    if (!v) return nullptr;
    vParameter *q = VLIB_new_vParameter(VCARD_PARM_TYPE, name, v, nullptr);
    if (!q) VLIB_destroy_vValue(&v);
    return q;
}

/* Splits q's values, and the commas of a quoted value ("work,voice"),
** into TYPE parameters of their own behind q. */
ERRCODE splitTypes(vProperty *p, vParameter *q)
{
    std::string rest;
    for (vValue *v = q->valueList; v; v = v->next) {
        if (!rest.empty()) rest += ',';
        rest += v->data ? v->data : "";
    }
    if (rest.find(',') == std::string::npos) return 0;
    size_t comma = rest.find(',');
    VLIB_set_vValue_value(q->valueList, rest.substr(0, comma).c_str());
    vValue *more = q->valueList->next;
    q->valueList->next = nullptr;
    VLIB_destroy_vValue(&more);
    vParameter *at = q;
    while (comma != std::string::npos) {
        size_t next = rest.find(',', comma + 1);
        std::string one = rest.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
        comma = next;
        if (one.empty()) continue;
        vParameter *n = typeParameter(q->name, one.c_str());
        if (!n) return VCARD_ERR_NO_MEMORY;
        n->parentProperty = p;
        n->next = at->next;
        at->next = n;
        at = n;
    }
    return 0;
}

/* 4.0's PHOTO:data:image/jpeg;base64,... as 2.1's: the bytes as the
** value, the media type's kind as a TYPE value. */
ERRCODE photoFromDataUri(vProperty *p)
{
    const char *v = p->valueList->data;
    if (strncasecmp(v, "data:image/", 11) != 0) return 0;
    const char *kind = v + 11;
    const char *comma = strchr(kind, ',');
    if (!comma) return 0;
    const size_t n = strcspn(kind, ";,");
    if (comma - kind < 7 || strncasecmp(comma - 7, ";base64", 7) != 0) return 0;
    std::string type(kind, n);
    for (char &c : type) c = (char)toupper((unsigned char)c);
    char *bytes = nullptr;
    S32 size = 0;
    ERRCODE rc = VLIB_convertFromBase64(comma + 1, &size, &bytes);
    if (rc && rc != VLIB_WARN_BASE64_SKIPPED) return rc;
    vValue *value = VLIB_new_vValue(VCARD_TYPE_UNKNOWN, bytes, size, nullptr);
    free(bytes);
    if (!value) return VCARD_ERR_NO_MEMORY;
    value->encoding = VLIB_ENC_BASE64;
    VLIB_set_vProperty_valueList(p, value);
    vParameter *q = typeParameter("TYPE", type.c_str());
    if (!q) return VCARD_ERR_NO_MEMORY;
    q->parentProperty = p;
    q->next = p->parameterList;
    p->parameterList = q;
    return 0;
}

} // namespace

ERRCODE VCARD_modernCardToClassic(VCARD_CONTEXT *context, vComponent *card)
{
    if (!context) return VCARD_ERR_NO_CONTEXT;
    if (!card) return VCARD_ERR_NULL_ARG;
    for (vProperty *p = card->propertyList; p; p = p->next) {
        for (vParameter *q = p->parameterList; q; q = q->next) {
            if (q->parameterType == VCARD_PARM_UNKNOWN && q->name && strcasecmp(q->name, "PREF") == 0) {
                /* 4.0: PREF=1 */
                VLIB_set_vParameter_name(q, "TYPE");
                vValue *v = VLIB_new_vValue(VLIB_TYPE_UNKNOWN, "PREF", -1, nullptr);
                if (!v) return VCARD_ERR_NO_MEMORY;
                VLIB_set_vParameter_valueList(q, v);
                q->parameterType = VCARD_PARM_TYPE;
                continue;
            }
            if (q->parameterType != VCARD_PARM_TYPE || !q->valueList) continue;
            ERRCODE rc = splitTypes(p, q);
            if (rc) return rc;
        }
        if (!p->valueList || !p->valueList->data) continue;
        if (p->propertyType == VCARD_PROP_PHOTO) {
            ERRCODE rc = photoFromDataUri(p);
            if (rc) return rc;
            continue;
        }
        if (p->propertyType != VCARD_PROP_TEL) continue;
        const char *v = p->valueList->data;
        if (strncasecmp(v, "tel:", 4) != 0) continue;
        /* tel:+1-555-0100;ext=12: the number before its parameters, its
        ** extension kept after it ("+1-555-0100 x12") */
        std::string number(v + 4, strcspn(v + 4, ";"));
        for (const char *q = strchr(v + 4, ';'); q; q = strchr(q + 1, ';'))
            if (strncasecmp(q + 1, "ext=", 4) == 0 && q[5] && q[5] != ';')
                number += " x" + std::string(q + 5, strcspn(q + 5, ";"));
        VLIB_set_vValue_value(p->valueList, number.c_str());
        p->valueList->dataSize = (S32)number.size() + 1;
    }
    return 0;
}

char *VCARD_unescapeLaterText(char *text)
{
    if (!text) return text;
    char *o = text;
    for (char *s = text; *s; s++) {
        if (*s == '\\' && s[1]) {
            s++;
            if (*s == 'n' || *s == 'N') {   /* a line break in a one-line field */
                *o++ = ',';
                *o++ = ' ';
                continue;
            }
        }
        *o++ = *s;
    }
    *o = '\0';
    return text;
}
