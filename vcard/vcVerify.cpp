/* Verification: classifying a card's component, properties and parameters
** with the context's tokens, decoding values that a bare encoding
** parameter announces, and the default TYPE values. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "morvane/errlog.h"
#include "vcint.h"

ERRCODE VCARD_verifyParameterList(VCARD_CONTEXT *context, vParameter *chain, U32 *encoding)
{
    VCARD_CHECK_CONTEXT(context);
    U32 announced = VCARD_PV_NONE;
    ERRCODE rc = 0;
    for (vParameter *q = chain; q; q = q->next) {
        if (!q->name || !*q->name) {
            q->parameterType = VCARD_PARM_BARE;
            const char *v = q->valueList ? q->valueList->data : nullptr;
            if (!v) continue;
            bool bits = strcasecmp(v, "8BIT") == 0 || strcasecmp(v, "7BIT") == 0;
            bool b64 = strcasecmp(v, "BASE64") == 0;
            bool qp = strcasecmp(v, "QUOTED-PRINTABLE") == 0;
            if (bits || b64 || qp) {
                VLIB_set_vParameter_name(q, "ENCODING");
                q->parameterType = VCARD_PARM_ENCODING;
                if (b64) announced = VCARD_PV_BASE64;
                if (qp) announced = VCARD_PV_QP;
            } else {
                q->parameterType = VCARD_PARM_TYPE;
            }
            continue;
        }
        U32 code = VCARD_PARM_UNKNOWN;
        if (VCARD_identifyToken(context, q->name, VCARD_CLASS_PARAMETER, &code) ||
            code == VCARD_NO_TOKEN) {
            q->parameterType = VCARD_PARM_UNKNOWN;
            rc = VCARD_ERR_UNKNOWN_PARM;
            vc_fail(context, "VCARD_verifyParameterList()", rc, "Unknown vCard parameter");
        } else {
            q->parameterType = code;
        }
    }
    if (encoding) *encoding = announced;
    return rc;
}

/* Replaces the values of p by the decoding of its first value. */
static ERRCODE decodeValues(vProperty *p, U32 encoding)
{
    if (!p->valueList) return 0;
    const char *text = p->valueList->data;
    char *out = nullptr;
    vValue *v = nullptr;
    if (encoding == VCARD_PV_BASE64) {
        S32 n = 0;
        ERRCODE rc = VLIB_convertFromBase64(text, &n, &out);
        if (rc && rc != VLIB_WARN_BASE64_SKIPPED) return rc;
        v = VLIB_new_vValue(VCARD_TYPE_UNKNOWN, out, n, nullptr);
        if (v) v->encoding = VLIB_ENC_BASE64;
    } else {
        ERRCODE rc = VLIB_convertFromQuotedPrintable(text, &out);
        if (rc) return rc;
        v = VLIB_new_vValue(VLIB_TYPE_TEXT, out, -1, nullptr);
        if (v) v->encoding = VLIB_ENC_QP;
    }
    free(out);
    if (!v) return VLIB_ERR_NO_MEMORY;
    VLIB_set_vProperty_valueList(p, v);
    return 0;
}

static ERRCODE verifyProperty(VCARD_CONTEXT *context, vProperty *p)
{
    ERRCODE rc = 0;
    const char *name = vc_baseName(p->name);
    U32 code = VCARD_NO_TOKEN;
    if (!name || !*name) {
        p->propertyType = VCARD_PROP_UNKNOWN;
        rc = VCARD_ERR_NO_PROP_NAME;
        vc_fail(context, "VCARD_verifyLevel2()", rc, "No vCard property name");
    } else if (VCARD_identifyToken(context, name, VCARD_CLASS_PROPERTY, &code) ||
               code == VCARD_NO_TOKEN) {
        p->propertyType = VCARD_PROP_UNKNOWN;
        rc = VCARD_ERR_UNKNOWN_PROP;
        vc_fail(context, "VCARD_verifyLevel2()", rc, "Unknown vCard property");
    } else {
        p->propertyType = code;
        vParameter *value = VLIB_get_vProperty_parameterNamed(p, "VALUE");
        if (value) {
            p->datatype = value->valueList ? VLIB_identifyToken(value->valueList->data, VLIB_CLASS_DATATYPE) : 0;
        } else {
            U32 dt = VCARD_TYPE_UNKNOWN;
            ERRCODE r = VCARD_getDefaultPropertyDatatype(context, code, &dt);
            if (r) {
                dt = VCARD_TYPE_UNKNOWN;
                rc = r;
                if (context->options & VCARD_OPT_TRACE) {
                    char text[256];
                    snprintf(text, sizeof text, "Unrecognized datatype for property \"%s\"", p->name);
                    VLIB_logError("VCARD_verifyLevel2()", r, text);
                }
            }
            p->datatype = dt;
        }
    }
    U32 encoding = VCARD_PV_NONE;
    ERRCODE r = VCARD_verifyParameterList(context, p->parameterList, &encoding);
    if (r) rc = r;
    if (encoding == VCARD_PV_BASE64 || encoding == VCARD_PV_QP) {
        r = decodeValues(p, encoding);
        if (r) rc = r;
    }
    return rc;
}

ERRCODE VCARD_verifyLevel2(VCARD_CONTEXT *context, vComponent *card)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card) return VCARD_ERR_NULL_ARG;
    ERRCODE rc = 0;
    for (vComponent *c = card; c; c = c->next) {
        U32 code = VCARD_NO_TOKEN;
        if (!c->name || !*c->name) {
            c->componentType = VCARD_COMP_UNKNOWN;
            rc = VCARD_ERR_NO_COMP_NAME;
            vc_fail(context, "VCARD_verifyLevel2()", rc, "No vCard component name");
        } else if (VCARD_identifyToken(context, c->name, VCARD_CLASS_COMPONENT, &code) ||
                   code == VCARD_NO_TOKEN) {
            c->componentType = VCARD_COMP_UNKNOWN;
            rc = VCARD_ERR_UNKNOWN_COMP;
            vc_fail(context, "VCARD_verifyLevel2()", rc, "Unknown vCard component");
        } else {
            c->componentType = code;
        }
        for (vProperty *p = c->propertyList; p; p = p->next) {
            ERRCODE r = verifyProperty(context, p);
            if (r) rc = r;
        }
        if (c->subComponent) {
            ERRCODE r = VCARD_verifyLevel2(context, c->subComponent);
            if (r) rc = r;
        }
    }
    return rc;
}

ERRCODE VCARD_verify(VCARD_CONTEXT *context, vComponent *card)
{
    vc_trace(context, "VCARD_verify()");
    return VCARD_verifyLevel2(context, card);
}

ERRCODE VCARD_addDefaultTYPEparms(VCARD_CONTEXT *context, vComponent *card)
{
    VCARD_CHECK_CONTEXT(context);
    if (!card) return VCARD_ERR_NULL_ARG;
    for (vProperty *p = card->propertyList; p; p = p->next) {
        bool hasType = false;
        for (vParameter *q = p->parameterList; q && !hasType; q = q->next)
            hasType = q->parameterType == VCARD_PARM_TYPE;
        if (hasType) continue;
        if (context->options & VCARD_OPT_TRACE)
            DumpErrLog(2, "VCARD_addDefaultTYPEparm() for property %s", p->name);
        const U32 *list = vc_isProperty(p->propertyType) ? context->defaultTypes[p->propertyType & 0xff]
                                                         : nullptr;
        if (!list) {
            if (context->options & VCARD_OPT_TRACE)
                DumpErrLog(2, "VCARD_addDefaultTYPEparms():  no default TYPE list\n");
            continue;
        }
        for (; *list; list++) {
            ERRCODE rc = VCARD_addParameterId(context, p, VCARD_PARM_TYPE, *list);
            if (rc) return rc;
        }
    }
    return 0;
}
