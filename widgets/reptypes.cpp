/* Representation types of the Xow library.
 *
 * Six types go into Motif's registry (values 0..n-1, Motif installs their
 * string converters).  "ButtonType" is Motif's own name for its button
 * types, so the library keeps its four values in a private table with a
 * converter of its own to the resource type XowRButtonTypeResource.
 * Registration may run more than once (both bases call it); a type already
 * known is left alone.
 */
#include "XowP.h"

#include <Xm/RepType.h>
#include <stdio.h>
#include <strings.h>

namespace {

String boxNames[] = {(String) "box_none", (String) "box_plain", (String) "box_shadow"};
String layoutNames[] = {(String) "button_label_only", (String) "button_label_on_bottom",
                        (String) "button_label_on_left", (String) "button_label_on_right",
                        (String) "button_label_on_top", (String) "button_pixmap_only"};
String bufferNames[] = {(String) "buffer_shared", (String) "buffer_none",
                        (String) "buffer_private"};
String buttonTypeNames[] = {(String) "button_none", (String) "button_push",
                            (String) "button_raise", (String) "button_toggle"};
String accentNames[] = {(String) "accent_box", (String) "accent_none",
                        (String) "accent_underline"};
String rulesNames[] = {(String) "rules_date", (String) "rules_option", (String) "rules_text"};
String locationNames[] = {(String) "location_east", (String) "location_north",
                          (String) "location_north_east", (String) "location_north_west",
                          (String) "location_south", (String) "location_south_east",
                          (String) "location_south_west", (String) "location_west"};

struct PrivateType {
    const char *name;
    String     *values;
    unsigned    count;
};

const PrivateType privateTypes[] = {
    {XowRButtonType, buttonTypeNames, XtNumber(buttonTypeNames)},
};

const PrivateType *FindPrivate(const char *name)
{
    for (const PrivateType &t : privateTypes)
        if (strcmp(t.name, name) == 0)
            return &t;
    return NULL;
}

void RegisterShared(const char *name, String *values, unsigned count)
{
    if (XmRepTypeGetId((String)name) != XmREP_TYPE_INVALID)
        return;
    XmRepTypeRegister((String)name, values, NULL, (unsigned char)count);
}

/* Accepts the value name in any case, with or without an "Xm" prefix. */
Boolean CvtStringToButtonType(Display *dpy, XrmValue *, Cardinal *, XrmValue *from,
                              XrmValue *to, XtPointer *)
{
    static unsigned char cell;
    const char *text = (const char *)from->addr;
    if (text == NULL)
        return False;
    if (strncasecmp(text, "xm", 2) == 0)
        text += 2;
    for (unsigned i = 0; i < XtNumber(buttonTypeNames); i++) {
        if (strcasecmp(text, buttonTypeNames[i]) != 0)
            continue;
        if (to->addr != NULL) {
            if (to->size < sizeof(unsigned char)) {
                to->size = sizeof(unsigned char);
                return False;
            }
            *(unsigned char *)to->addr = (unsigned char)i;
        } else {
            cell = (unsigned char)i;
            to->addr = (XPointer)&cell;
        }
        to->size = sizeof(unsigned char);
        return True;
    }
    XtDisplayStringConversionWarning(dpy, (String)from->addr, (String)XowRButtonTypeResource);
    return False;
}

}  // namespace

extern "C" {

void XowRegisterBoxType(void)      { RegisterShared(XowRBoxType, boxNames, XtNumber(boxNames)); }
void XowRegisterButtonLayout(void) { RegisterShared(XowRButtonLayout, layoutNames, XtNumber(layoutNames)); }
void XowRegisterBufferType(void)   { RegisterShared(XowRBufferType, bufferNames, XtNumber(bufferNames)); }
void XowRegisterAccentType(void)   { RegisterShared(XowRAccentType, accentNames, XtNumber(accentNames)); }
void XowRegisterRulesType(void)    { RegisterShared(XowRRulesType, rulesNames, XtNumber(rulesNames)); }
void XowRegisterLocationType(void) { RegisterShared(XowRLocationType, locationNames, XtNumber(locationNames)); }

void XowRegisterButtonType(void)
{
    static Boolean done = False;
    if (done)
        return;
    done = True;
    XtSetTypeConverter(XmRString, (String)XowRButtonTypeResource, CvtStringToButtonType,
                       NULL, 0, XtCacheAll, NULL);
}

void XowRegisterRepresentationTypes(void)
{
    _XowInternLibraryNames();
    XowRegisterBoxType();
    XowRegisterButtonLayout();
    XowRegisterBufferType();
    XowRegisterButtonType();
    XowRegisterAccentType();
    XowRegisterRulesType();
    XowRegisterLocationType();
}

Boolean XowRepTypeCheck(Widget w, String rep_type_name, unsigned char *address,
                        unsigned char default_value)
{
    if (address == NULL)
        return False;
    const PrivateType *priv = FindPrivate(rep_type_name);
    if (priv != NULL) {
        if (*address < priv->count)
            return True;
        /* the same text Motif's registry gives for its own types */
        char message[128];
        snprintf(message, sizeof message, "Illegal value (%d) for rep type XmR%s",
                 (int)*address, rep_type_name);
        XmeWarning(w, message);
        *address = default_value;
        return False;
    }
    XmRepTypeId id = XmRepTypeGetId(rep_type_name);
    if (id != XmREP_TYPE_INVALID && XmRepTypeValidValue(id, *address, w))
        return True;
    *address = default_value;
    return False;
}

}  // extern "C"
