/* Parameters: a name and a chain of values. */
#include <strings.h>

#include "vlibint.h"

vParameter *VLIB_new_vParameter(U32 type, const char *name, vValue *valueList, vParameter *next)
{
    vParameter *q = (vParameter *)calloc(1, sizeof *q);
    char *copy = q ? vlib_strdup(name) : nullptr;
    if (!q || !copy) {
        free(q);
        vlib_nomem("VLIB_new_vParameter()");
        return nullptr;
    }
    q->name = copy;
    q->parameterType = type;
    q->valueList = valueList;
    q->next = next;
    return q;
}

vParameter *VLIB_dup_vParameter(const vParameter *parameter)
{
    if (!parameter) return nullptr;
    vValue *values = VLIB_dup_vValue_recursive(parameter->valueList);
    if (parameter->valueList && !values) return nullptr;
    vParameter *q = VLIB_new_vParameter(parameter->parameterType, parameter->name, values, nullptr);
    if (!q) VLIB_destroy_vValue(&values);
    return q;
}

vParameter *VLIB_dup_vParameter_recursive(const vParameter *chain)
{
    vParameter *head = nullptr, **tail = &head;
    for (; chain; chain = chain->next) {
        *tail = VLIB_dup_vParameter(chain);
        if (!*tail) {
            VLIB_destroy_vParameter(&head);
            return nullptr;
        }
        tail = &(*tail)->next;
    }
    return head;
}

void VLIB_destroy_vParameter(vParameter **head)
{
    if (!head) return;
    vParameter *q = *head;
    while (q) {
        vParameter *next = q->next;
        free(q->name);
        VLIB_destroy_vValue(&q->valueList);
        free(q);
        q = next;
    }
    *head = nullptr;
}

vParameter *VLIB_set_vParameter_name(vParameter *q, const char *name)
{
    if (!q) return q;
    char *copy = vlib_strdup(name);
    if (!copy) {
        vlib_nomem("VLIB_set_vParameter_name()");
        return q;
    }
    free(q->name);
    q->name = copy;
    return q;
}

vParameter *VLIB_set_vParameter_parameterType(vParameter *q, U32 type)
{
    if (q) q->parameterType = type;
    return q;
}

vParameter *VLIB_set_vParameter_valueList(vParameter *q, vValue *chain)
{
    if (!q) return q;
    if (q->valueList != chain) VLIB_destroy_vValue(&q->valueList);
    q->valueList = chain;
    return q;
}

const char *VLIB_get_vParameter_name(const vParameter *q) { return q ? q->name : nullptr; }
U32 VLIB_get_vParameter_parameterType(const vParameter *q) { return q ? q->parameterType : VLIB_PARM_UNKNOWN; }
vValue *VLIB_get_vParameter_valueList(const vParameter *q) { return q ? q->valueList : nullptr; }
vParameter *VLIB_get_vParameter_next(const vParameter *q) { return q ? q->next : nullptr; }
vProperty *VLIB_get_vParameter_parentProperty(const vParameter *q) { return q ? q->parentProperty : nullptr; }

vParameter *VLIB_get_vParameter_named(const vParameter *q, const char *name)
{
    if (!name) return nullptr;
    for (; q; q = q->next)
        if (q->name && strcasecmp(q->name, name) == 0) return (vParameter *)q;
    return nullptr;
}
