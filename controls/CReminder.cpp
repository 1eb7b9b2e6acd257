#include "CReminder.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/RowColumn.h>

#include "CUtils.h"

namespace {

// The class's own label texts, below whatever the resource database holds.
String kDefaultResources[] = {
    (String) "*btn_display.labelString: Display Reminders",
    (String) "*s_type.labelString: Type:",
    (String) "*s_for.labelString: For:",
    (String) "*s_relationship.labelString: before start",
    nullptr,
};

Widget Column(const char *name, Widget parent)
{
  return XtVaCreateManagedWidget(name, xmRowColumnWidgetClass, parent, XmNorientation, XmVERTICAL, nullptr);
}

Widget Label(const char *name, Widget parent)
{
  return XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNalignment, XmALIGNMENT_BEGINNING, nullptr);
}

/* A blank label of a fixed size, keeping a column's rows in line. */
Widget Spacer(const char *name, Widget parent, int width, int height)
{
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNrecomputeSize, False, XmNwidth, width,
                                     XmNheight, height, nullptr);
  CUtils::SetLabelString(w, VRX_String(" "));
  return w;
}

}  // namespace

void CReminder::widgetDestroyed()
{
  BxUIComponent::widgetDestroyed();
  mFrame = mRelationLabel = nullptr;
}

void CReminder::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNresizePolicy, XmRESIZE_GROW, nullptr);
  installDestroyHandler();
  setDefaultResources(_w, kDefaultResources);
  CreateToggle(_w);
  XtVaSetValues(mDisplayToggle->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                nullptr);
  mFrame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, _w, XmNmarginWidth, 0, XmNmarginHeight, 0,
                                   XmNshadowType, XmSHADOW_ETCHED_IN, XmNtopAttachment, XmATTACH_FORM,
                                   XmNtopOffset, 30, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                                   XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, nullptr);
  Widget form1 = XtVaCreateManagedWidget("form1", xmFormWidgetClass, mFrame, XmNmarginWidth, 10, XmNmarginHeight,
                                         10, nullptr);
  Widget row = XtVaCreateManagedWidget("rowColumn", xmRowColumnWidgetClass, form1, XmNorientation, XmHORIZONTAL,
                                       XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, nullptr);

  Widget typeColumn = Column("rowColumn2", row);
  Label("s_type", typeColumn);
  CreateTypeCombo(typeColumn, 18);
  mTypeCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(2));
  XtVaSetValues(mTypeCombo->baseWidget(), XmNheight, 32, nullptr);

  Widget lengthColumn = Column("rowColumn1", row);
  Label("s_for", lengthColumn);
  CreateLengthField(lengthColumn, 3);

  Widget unitColumn = Column("rowColumn3", row);
  Spacer("dummy1", unitColumn, 181, 17);
  CreatePeriodCombo(unitColumn, 9);
  XtVaSetValues(mPeriodCombo->baseWidget(), XmNheight, 32, nullptr);

  Widget relationColumn = Column("rowColumn4", row);
  Spacer("dummy", relationColumn, 88, 17);
  mRelationLabel = Label("s_relationship", relationColumn);
  XtVaSetValues(mRelationLabel, XmNmarginTop, 10, nullptr);

  FinishCreate();
  mPeriodCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(4));
  HasReminder(0);
}

void CReminder::SetFocusInReminderLength()
{
  XmProcessTraversal(mLengthField->GetTextWidget(), XmTRAVERSE_CURRENT);
  mLengthField->SelectAll();
}

void CReminder::SetBeforeString(unsigned short textId)
{
  VRX_String text;
  text.Load(textId);
  CUtils::SetLabelString(mRelationLabel, text);
}

void CReminder::HasReminder(char on)
{
  if (mFrame) XtSetSensitive(mFrame, on ? True : False);
}
