#include "CHvcalReminder.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

namespace {

// The class's own label texts, below whatever the resource database holds.
String kDefaultResources[] = {
    (String) "*btn_display.labelString: Remind me",
    (String) "*s_beforehand.labelString: beforehand",
    nullptr,
};

}  // namespace

void CHvcalReminder::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNresizePolicy, XmRESIZE_GROW, nullptr);
  installDestroyHandler();
  setDefaultResources(_w, kDefaultResources);
  CreateToggle(_w);
  CreateTypeCombo(_w, 18);
  CreateLengthField(_w, 0);   // the number field's own maximum length
  CreatePeriodCombo(_w, 9);
  Widget before = XtVaCreateManagedWidget("s_beforehand", xmLabelWidgetClass, _w, XmNalignment,
                                          XmALIGNMENT_BEGINNING, nullptr);
  Widget toggle = mDisplayToggle->baseWidget(), type = mTypeCombo->baseWidget();
  Widget length = mLengthField->baseWidget(), unit = mPeriodCombo->baseWidget();
  XtVaSetValues(toggle, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 1, XmNleftAttachment, XmATTACH_FORM,
                nullptr);
  XtVaSetValues(before, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 6, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 2, nullptr);
  XtVaSetValues(unit, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 65,
                XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, before, XmNrightOffset, 2, nullptr);
  XtVaSetValues(length, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 57,
                XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, unit, XmNrightOffset, 1, nullptr);
  XtVaSetValues(type, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, toggle,
                XmNleftOffset, -1, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, length, XmNrightOffset, 2,
                nullptr);
  FinishCreate();
  SetSensitive(0);
}

void CHvcalReminder::SetFocusInReminderLength()
{
  XmProcessTraversal(mLengthField->GetTextWidget(), XmTRAVERSE_CURRENT);
  mLengthField->SetSelection(0, mLengthField->GetLastPosition());
}
