/* Interns the library's resource, class and action names before Xt sees
 * them.
 *
 * Xt registers these strings as permanent quarks, so the quark table would
 * point at our string literals; libX11 compares a new name against a
 * stored one with memcmp over the new name's length, which reads past a
 * shorter literal.  Interning first with XrmStringToQuark makes the table
 * keep copies of its own, and Xt then finds the names already there. */
#include "ManagerP.h"
#include "PrimitiveP.h"

#include <X11/Xresource.h>

namespace {

void Intern(const char *s)
{
    if (s != NULL)
        XrmStringToQuark(s);
}

void InternClass(WidgetClass wc)
{
    CoreClassPart *c = &wc->core_class;
    Intern(c->class_name);
    for (Cardinal i = 0; i < c->num_resources; i++) {
        Intern(c->resources[i].resource_name);
        Intern(c->resources[i].resource_class);
        Intern(c->resources[i].resource_type);
        Intern(c->resources[i].default_type);
    }
    for (Cardinal i = 0; i < c->num_actions; i++)
        Intern(c->actions[i].string);
}

void InternPrimitive(WidgetClass wc)
{
    InternClass(wc);
    XmPrimitiveClassPart *p = &((XowPrimitiveWidgetClass)wc)->primitive_class;
    for (int i = 0; i < p->num_syn_resources; i++)
        Intern(p->syn_resources[i].resource_name);
}

void InternManager(WidgetClass wc)
{
    InternClass(wc);
    ConstraintClassPart *c = &((XowManagerWidgetClass)wc)->constraint_class;
    for (Cardinal i = 0; i < c->num_resources; i++) {
        Intern(c->resources[i].resource_name);
        Intern(c->resources[i].resource_class);
        Intern(c->resources[i].resource_type);
        Intern(c->resources[i].default_type);
    }
    XmManagerClassPart *m = &((XowManagerWidgetClass)wc)->manager_class;
    for (int i = 0; i < m->num_syn_resources; i++)
        Intern(m->syn_resources[i].resource_name);
}

}  // namespace

extern "C" {

void _XowInternLibraryNames(void)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InternPrimitive(xowPrimitiveWidgetClass);
    InternPrimitive(xowLabelWidgetClass);
    InternPrimitive(xowButtonWidgetClass);
    InternPrimitive(xowCascadeWidgetClass);
    InternPrimitive(xowTabWidgetClass);
    InternManager(xowManagerWidgetClass);
    InternManager(xowToolBarWidgetClass);
    InternManager(xowToolBoxWidgetClass);
}

}  // extern "C"

namespace {
/* Runs before main, so before any class of the library is initialized. */
struct InternAtLoad {
    InternAtLoad() { _XowInternLibraryNames(); }
} internAtLoad;
}  // namespace
