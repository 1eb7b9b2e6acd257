/* Components: what stands between BEGIN and END, with its properties and
** nested components. */
#include "vlibint.h"

vComponent *VLIB_new_vComponent(U32 type, const char *name, vProperty *propertyList,
                                vComponent *subComponent, vComponent *next)
{
    vComponent *c = (vComponent *)calloc(1, sizeof *c);
    char *copy = c ? vlib_strdup(name) : nullptr;
    if (!c || !copy) {
        free(c);
        vlib_nomem("VLIB_new_vComponent()");
        return nullptr;
    }
    c->name = copy;
    c->componentType = type;
    c->propertyList = propertyList;
    for (vProperty *p = propertyList; p; p = p->next) p->parentComponent = c;
    c->subComponent = subComponent;
    c->next = next;
    return c;
}

vComponent *VLIB_dup_vComponent(const vComponent *component)
{
    if (!component) return nullptr;
    vProperty *props = VLIB_dup_vProperty_recursive(component->propertyList);
    if (component->propertyList && !props) return nullptr;
    vComponent *c = VLIB_new_vComponent(component->componentType, component->name, props,
                                        nullptr, nullptr);
    if (!c) VLIB_destroy_vProperty(&props);
    return c;
}

/* Copies one component with its nested components, under parent. */
static vComponent *dupTree(const vComponent *component, vComponent *parent)
{
    vComponent *c = VLIB_dup_vComponent(component);
    if (!c) return nullptr;
    c->parent = parent;
    vComponent **tail = &c->subComponent;
    for (const vComponent *s = component->subComponent; s; s = s->next) {
        *tail = dupTree(s, c);
        if (!*tail) {
            VLIB_destroy_vComponent(&c);
            return nullptr;
        }
        tail = &(*tail)->next;
    }
    return c;
}

vComponent *VLIB_dup_vComponent_recursive(const vComponent *component)
{
    vComponent *head = nullptr, **tail = &head;
    for (; component; component = component->next) {
        *tail = dupTree(component, nullptr);
        if (!*tail) {
            VLIB_destroy_vComponent(&head);
            return nullptr;
        }
        tail = &(*tail)->next;
    }
    return head;
}

void VLIB_destroy_vComponent(vComponent **head)
{
    if (!head) return;
    vComponent *c = *head;
    while (c) {
        vComponent *next = c->next;
        free(c->name);
        VLIB_destroy_vProperty(&c->propertyList);
        VLIB_destroy_vComponent(&c->subComponent);
        free(c->extraData);
        free(c);
        c = next;
    }
    *head = nullptr;
}

vComponent *VLIB_set_vComponent_name(vComponent *c, const char *name)
{
    if (!c) return c;
    char *copy = vlib_strdup(name);
    if (!copy) {
        vlib_nomem("VLIB_set_vComponent_name()");
        return c;
    }
    free(c->name);
    c->name = copy;
    return c;
}

vComponent *VLIB_set_vComponent_componentType(vComponent *c, U32 type)
{
    if (c) c->componentType = type;
    return c;
}

vComponent *VLIB_set_vComponent_parent(vComponent *c, vComponent *parent)
{
    if (c) c->parent = parent;
    return c;
}

vComponent *VLIB_add_vComponent_property(vComponent *c, vProperty *p)
{
    if (!c || !p) return c;
    p->next = c->propertyList;
    p->parentComponent = c;
    c->propertyList = p;
    return c;
}

vComponent *VLIB_add_vComponent_subcomponent(vComponent *c, vComponent *s)
{
    if (!c || !s) return c;
    s->next = c->subComponent;
    s->parent = c;
    c->subComponent = s;
    return c;
}

void VLIB_set_vComponent_propertyList(vComponent *c, vProperty *chain)
{
    if (c) c->propertyList = chain;
}

ERRCODE VLIB_set_vComponent_extraData(vComponent *c, void *data)
{
    if (!c) return VLIB_ERR_NULL_ARG;
    if (c->extraData != data) free(c->extraData);
    c->extraData = data;
    return 0;
}

ERRCODE VLIB_get_vComponent_extraData(const vComponent *c, void **data)
{
    if (!c || !data) return VLIB_ERR_NULL_ARG;
    *data = c->extraData;
    return 0;
}

const char *VLIB_get_vComponent_name(const vComponent *c) { return c ? c->name : nullptr; }
U32 VLIB_get_vComponent_componentType(const vComponent *c) { return c ? c->componentType : VLIB_COMP_UNKNOWN; }
vProperty *VLIB_get_vComponent_propertyList(const vComponent *c) { return c ? c->propertyList : nullptr; }
vComponent *VLIB_get_vComponent_subComponent(const vComponent *c) { return c ? c->subComponent : nullptr; }
vComponent *VLIB_get_vComponent_next(const vComponent *c) { return c ? c->next : nullptr; }
vComponent *VLIB_get_vComponent_parent(const vComponent *c) { return c ? c->parent : nullptr; }
