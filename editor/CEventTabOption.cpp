#include "CEventTabOption.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include "CApplication.h"
#include "CComboBoxes.h"
#include "CHvcalReminder.h"
#include "ReminderRows.h"
#include "VRX_Event_Editor.h"

namespace {

// The access combo's rows and the access level of each.
const char *const kAccessTexts[] = {"Personal", "Confidential", "Normal", "Public"};
const U32 kAccessOfRow[] = {2, 1, 0, 3};
const char *const kImportanceTexts[] = {"Highest", "High", "Normal", "Low", "Lowest"};

Widget LabelledForm(Widget parent, const char *name, const char *label, const char *labelName, CU32ComboBox *combo,
                    Widget above)
{
  Widget form = XtVaCreateManagedWidget(name, xmFormWidgetClass, parent, XmNleftAttachment, XmATTACH_FORM,
                                        XmNleftOffset, 8, nullptr);
  if (above)
    XtVaSetValues(form, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 6, nullptr);
  else
    XtVaSetValues(form, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 6, nullptr);
  Widget l = XtVaCreateManagedWidget(labelName, xmLabelWidgetClass, form, XmNleftAttachment, XmATTACH_FORM,
                                     XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, XmNwidth,
                                     90, XmNrecomputeSize, False, XmNalignment, XmALIGNMENT_END, nullptr);
  XmString s = XmStringCreateLocalized(const_cast<char *>(label));
  XtVaSetValues(l, XmNlabelString, s, nullptr);
  XmStringFree(s);
  combo->set_text_columns(reinterpret_cast<void *>(12));
  combo->create(form);
  XtVaSetValues(combo->baseWidget(), XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, l, XmNleftOffset, 6,
                XmNtopAttachment, XmATTACH_FORM, nullptr);
  combo->manage();
  return form;
}

}  // namespace

CEventTabOption::CEventTabOption(VRX_Event_Window &window) : VRX_Event_TabOption(window) {}

CEventTabOption::~CEventTabOption()
{
  delete mReminder;
  delete mImportanceCombo;
  delete mAccessCombo;
}

void CEventTabOption::create(Widget parent)
{
  mForm = XtVaCreateWidget("tab_options", xmFormWidgetClass, parent, nullptr);
  mImportanceCombo = new CU32ComboBox("combo_importance");
  mImportanceCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(5));
  mImportanceForm = LabelledForm(mForm, "importance_form", "Importance:", "lblImportance", mImportanceCombo, nullptr);
  for (unsigned long i = 0; i < 5; i++) mImportanceCombo->Add(kImportanceTexts[i], i);
  mAccessCombo = new CU32ComboBox("combo_access");
  mAccessCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(4));
  mAccessForm = LabelledForm(mForm, "access_form", "Access:", "lblAccess", mAccessCombo, mImportanceForm);
  for (unsigned long i = 0; i < 4; i++) mAccessCombo->Add(kAccessTexts[i], i);
  mReminder = new CHvcalReminder("reminder");
  mReminder->create(mForm);
  XtVaSetValues(mReminder->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mAccessForm,
                XmNtopOffset, 6, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 8, nullptr);
  mReminder->manage();
  mImportanceCombo->AddListener(this);
  mAccessCombo->AddListener(this);
  mReminder->AddListener(this);
}

void CEventTabOption::InitTab(U16 eventClass, int mode)
{
  bool fixed = mode == eEventReply || mode == eEventView;
  mIsMeeting = eventClass == 0;
  if (eventClass == 1 || eventClass == 2) {
    XtUnmanageChild(mImportanceForm);
    XtUnmanageChild(mAccessForm);
  } else if (eventClass == 3 || eventClass == 4) {
    XtUnmanageChild(mImportanceForm);
    if (fixed) mAccessCombo->SetModifiable(0);
  } else if (fixed) {
    mImportanceCombo->SetModifiable(0);
    mAccessCombo->SetModifiable(0);
  }
  if (mode == eEventView) mReminder->unmanage();
}

void CEventTabOption::ListenToMessage(mID message, void *param)
{
  try {
    if (param == static_cast<void *>(mReminder)) {
      switch (message) {
        case 53: OnReminder(); break;
        case 54: OnReminderClass(); break;
        case 55: OnReminderUnit(); break;
        case 56: OnReminderLength(); break;
        default: break;
      }
    } else if (message == 27 && param == static_cast<void *>(mAccessCombo)) {
      OnAccess();
    } else if (message == 27 && param == static_cast<void *>(mImportanceCombo)) {
      OnImportance();
    }
  } catch (int thrown) {
    CApplication::ReportCallbackException("CEventTabOption", thrown);
  }
}

void CEventTabOption::GetTabData()
{
  int on = 0;
  VRX_DEFAULT_ENTRY_PREFS::ERemType type = VRX_DEFAULT_ENTRY_PREFS::eRemNotChosen;
  unsigned long length = 0;
  VRX_DEFAULT_ENTRY_PREFS::ERemIndex unit = VRX_DEFAULT_ENTRY_PREFS::eIdxNotSet;
  mReminder->GetData(on, type, length, unit);
  mReminderOn = on;
  mRemType = type;
  mRemLength = length;
  mRemUnit = unit;
  unsigned short row = 0;
  if (mAccessCombo->GetCurrentSelection(row) && row < 4) mAccess = kAccessOfRow[row];
  if (mIsMeeting) {
    VRX_DefaultEntryPrefs::EImportance level = VRX_DEFAULT_ENTRY_PREFS::eImpNormal;
    ImportanceGetLevel(*mImportanceCombo, level);
    mImportance = level;
  }
}

void CEventTabOption::SetTabData()
{
  StopListening();
  mReminder->SetSensitive(mEnabled ? 1 : 0);
  mReminder->SetData(mReminderOn, mRemType, mRemLength, mRemUnit);
  for (unsigned short row = 0; row < 4; row++)
    if (kAccessOfRow[row] == mAccess) mAccessCombo->SetCurrentSelection(row);
  if (mIsMeeting) ImportanceSetLevel(*mImportanceCombo, (VRX_DefaultEntryPrefs::EImportance)mImportance);
  StartListening();
}

void CEventTabOption::SetFocusInReminderLength() { mReminder->SetFocusInReminderLength(); }
