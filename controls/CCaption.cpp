#include "CCaption.h"

#include <Xm/Label.h>
#include <Xm/Xm.h>

#include "CUtils.h"

void CCaption::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmLabelWidgetClass, parent, XmNalignment, XmALIGNMENT_BEGINNING, nullptr);
  installDestroyHandler();
}

void CCaption::SetSensitive(char sensitive) { XtSetSensitive(_w, sensitive ? True : False); }

void CCaption::SetDescriptor(const VRX_String &text) { CUtils::SetLabelString(_w, text); }

void CCaption::GetDescriptor(VRX_String &text) const { CUtils::GetLabelString(_w, text); }
