/* Properties: a name, a chain of parameters and a chain of values. */
#include <strings.h>

#include "vlibint.h"

vProperty *VLIB_new_vProperty(U32 type, const char *name, vValue *valueList,
                              vParameter *parameterList, vProperty *next)
{
    vProperty *p = (vProperty *)calloc(1, sizeof *p);
    char *copy = p ? vlib_strdup(name) : nullptr;
    if (!p || !copy) {
        free(p);
        vlib_nomem("VLIB_new_vProperty()");
        return nullptr;
    }
    p->name = copy;
    p->propertyType = type;
    p->encoding = VLIB_ENC_NOT_LOOKED;
    p->datatype = VLIB_TYPE_UNKNOWN;
    p->valueList = valueList;
    p->parameterList = parameterList;
    for (vParameter *q = parameterList; q; q = q->next) q->parentProperty = p;
    p->next = next;
    return p;
}

vProperty *VLIB_dup_vProperty(const vProperty *property)
{
    if (!property) return nullptr;
    vValue *values = VLIB_dup_vValue_recursive(property->valueList);
    vParameter *parms = VLIB_dup_vParameter_recursive(property->parameterList);
    vProperty *p = nullptr;
    if ((values || !property->valueList) && (parms || !property->parameterList))
        p = VLIB_new_vProperty(property->propertyType, property->name, values, parms, nullptr);
    if (!p) {
        VLIB_destroy_vValue(&values);
        VLIB_destroy_vParameter(&parms);
    }
    return p;
}

vProperty *VLIB_dup_vProperty_recursive(const vProperty *chain)
{
    vProperty *head = nullptr, **tail = &head;
    for (; chain; chain = chain->next) {
        *tail = VLIB_dup_vProperty(chain);
        if (!*tail) {
            VLIB_destroy_vProperty(&head);
            return nullptr;
        }
        tail = &(*tail)->next;
    }
    return head;
}

void VLIB_destroy_vProperty(vProperty **head)
{
    if (!head) return;
    vProperty *p = *head;
    while (p) {
        vProperty *next = p->next;
        free(p->name);
        VLIB_destroy_vValue(&p->valueList);
        VLIB_destroy_vParameter(&p->parameterList);
        free(p);
        p = next;
    }
    *head = nullptr;
}

vProperty *VLIB_set_vProperty_name(vProperty *p, const char *name)
{
    if (!p) return p;
    char *copy = vlib_strdup(name);
    if (!copy) {
        vlib_nomem("VLIB_set_vProperty_name()");
        return p;
    }
    free(p->name);
    p->name = copy;
    return p;
}

vProperty *VLIB_set_vProperty_propertyType(vProperty *p, U32 type)
{
    if (p) p->propertyType = type;
    return p;
}

vProperty *VLIB_set_vProperty_datatype(vProperty *p, U32 type)
{
    if (p) p->datatype = type;
    return p;
}

vProperty *VLIB_set_vProperty_valueList(vProperty *p, vValue *chain)
{
    if (!p) return p;
    if (p->valueList != chain) VLIB_destroy_vValue(&p->valueList);
    p->valueList = chain;
    return p;
}

vProperty *VLIB_set_vProperty_parameterList(vProperty *p, vParameter *chain)
{
    if (!p) return p;
    if (p->parameterList != chain) VLIB_destroy_vParameter(&p->parameterList);
    p->parameterList = chain;
    return p;
}

vProperty *VLIB_add_vProperty_parameter(vProperty *p, vParameter *q)
{
    if (!p || !q) return nullptr;
    q->next = p->parameterList;
    q->parentProperty = p;
    p->parameterList = q;
    return p;
}

void VLIB_set_vProperty_propertyList(vProperty *p, vProperty *next)
{
    if (p) p->next = next;
}

vProperty *VLIB_remove_vProperty(vProperty *p)
{
    if (!p) return nullptr;
    vProperty *succ = p->next;
    if (!succ) {
        VLIB_destroy_vProperty(&p);
        return nullptr;
    }
    free(p->name);
    VLIB_destroy_vValue(&p->valueList);
    VLIB_destroy_vParameter(&p->parameterList);
    p->name = succ->name;
    p->propertyType = succ->propertyType;
    p->encoding = succ->encoding;
    p->datatype = succ->datatype;
    p->valueList = succ->valueList;
    p->parameterList = succ->parameterList;
    for (vParameter *q = p->parameterList; q; q = q->next) q->parentProperty = p;
    p->next = succ->next;
    p->parentComponent = succ->parentComponent;
    free(succ);
    return p;
}

vParameter *VLIB_get_vProperty_parameterNamed(const vProperty *p, const char *name)
{
    return p ? VLIB_get_vParameter_named(p->parameterList, name) : nullptr;
}

const char *VLIB_get_vProperty_parameterValueString(const vProperty *p, const char *name)
{
    vParameter *q = VLIB_get_vProperty_parameterNamed(p, name);
    return q && q->valueList ? q->valueList->data : nullptr;
}

const char *VLIB_get_vProperty_name(const vProperty *p) { return p ? p->name : nullptr; }
U32 VLIB_get_vProperty_propertyType(const vProperty *p) { return p ? p->propertyType : VLIB_PROP_UNKNOWN; }
U32 VLIB_get_vProperty_encoding(const vProperty *p) { return p ? p->encoding : 0; }
U32 VLIB_get_vProperty_datatype(const vProperty *p) { return p ? p->datatype : VLIB_TYPE_UNKNOWN; }
vValue *VLIB_get_vProperty_valueList(const vProperty *p) { return p ? p->valueList : nullptr; }
vParameter *VLIB_get_vProperty_parameterList(const vProperty *p) { return p ? p->parameterList : nullptr; }
vProperty *VLIB_get_vProperty_next(const vProperty *p) { return p ? p->next : nullptr; }
vComponent *VLIB_get_vProperty_parentComponent(const vProperty *p) { return p ? p->parentComponent : nullptr; }
