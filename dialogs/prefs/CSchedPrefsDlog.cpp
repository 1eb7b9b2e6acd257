// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSchedPrefsDlog.h"

#include <Xm/Form.h>

#include <memory>

#include "CAlert.h"
#include "CApplication.h"
#include "CGenPrefsWidgets.h"
#include "CRemoteUtils.h"
#include "CTimeControl.h"
#include "CUtils.h"
#include "CWindowCore.h"
#include "DialogParts.h"
#include "VRX_Except.h"
#include "VRX_Profile.h"

using DialogParts::Forward;
using namespace GenPrefsParts;

void (*CSchedPrefsDlog::sOnBuilt)(CSchedPrefsDlog *) = nullptr;

namespace {

enum { kTextChanged = 27 };
const U16 kBlankTitle = 1131, kHelpTopic = 10202, kFirstDayName = 20044;
const char kTabsSection[] = "TABS", kKey[] = "CSchedPrefsDlog";

/* The profile's section for a scope. */
class TabsSection {
public:
  explicit TabsSection(VRX_Profile &profile) : mProfile(profile), mOld(profile.mSection)
  {
    mProfile.mSection = kTabsSection;
  }
  ~TabsSection() { mProfile.mSection = mOld; }
  TabsSection(const TabsSection &) = delete;
  TabsSection &operator=(const TabsSection &) = delete;

private:
  VRX_Profile &mProfile;
  const char *mOld;
};

/* A label and its time control below the widget above (null: the top). */
CTimeControl *TimeControl(Widget form, Widget above, const char *labelName, const char *text, const char *name)
{
  Widget label = Label(form, labelName, text);
  if (above)
    XtVaSetValues(label, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 8, nullptr);
  else
    XtVaSetValues(label, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 5, nullptr);
  XtVaSetValues(label, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 5, nullptr);
  CTimeControl *control = new CTimeControl(name);
  control->create(form);
  XtVaSetValues(control->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, label, XmNtopOffset, 3,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 5, nullptr);
  control->manage();
  return control;
}

}  // namespace

void CSchedPrefsDlog::Display(Widget parent)
{
  if (VRX_Database::sDB == nullptr) return;
  std::unique_ptr<CSchedPrefsDlog> dialog(new CSchedPrefsDlog("CSchedPrefsDlog", parent));
  if (sOnBuilt) sOnBuilt(dialog.get());
  dialog->Show(dialog.get());
}

CSchedPrefsDlog::CSchedPrefsDlog(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_SchedPrefsDlog(*VRX_Database::sDB)
{
  create(mShell);
  mLastDay = 0;
  PrepareToDisplay();
}

CSchedPrefsDlog::~CSchedPrefsDlog()
{
  delete mExtendedEndCtl;
  delete mExtendedStartCtl;
  delete mNormalEndCtl;
  delete mNormalStartCtl;
  delete mDayCombo;
}

void CSchedPrefsDlog::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, _name, 480, 300);
  _w = mForm;
  installDestroyHandler();
  XtVaSetValues(mForm, XmNfractionBase, 100, nullptr);
  const VRX_String title("Scheduling Preferences");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);

  mDayCombo = new CU32ComboBox("combo_day");
  mDayCombo->create(mForm);
  mDayCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(7));
  mDayCombo->set_text_columns(reinterpret_cast<void *>(14));
  mDayCombo->set_tcombobox_editable(nullptr);
  XtVaSetValues(mDayCombo->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 10, XmNwidth, 181, nullptr);
  mDayCombo->manage();
  Widget apply = Push(mForm, "btn_applytoall", "Apply to All", 100,
                      Forward<CSchedPrefsDlog, &CSchedPrefsDlog::DoApplytoAll>, this);
  XtVaSetValues(apply, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment, XmATTACH_WIDGET,
                XmNleftWidget, mDayCombo->baseWidget(), XmNleftOffset, 20, nullptr);

  Widget ok = DialogParts::NewButton(mForm, "btn_ok", "OK", 10, 30, 10, Forward<CSchedPrefsDlog, &CSchedPrefsDlog::DoOk>,
                                     this);
  Widget cancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 40, 60, 10,
                                         Forward<CSchedPrefsDlog, &CSchedPrefsDlog::DoCancel>, this);
  DialogParts::NewButton(mForm, "btn_help", "Help", 70, 90, 10, Forward<CSchedPrefsDlog, &CSchedPrefsDlog::DoHelp>,
                         this);
  XtVaSetValues(mForm, XmNdefaultButton, ok, XmNcancelButton, cancel, nullptr);

  Widget frames[2] = {};
  Widget form1 = TitledFrame(mForm, "frame", "s_normalHour", "Normal Hours", "form1", frames[0]);
  Widget form2 = TitledFrame(mForm, "frame1", "s_extendedHour", "Extended Hours", "form2", frames[1]);
  for (int i = 0; i < 2; i++) {
    Place(frames[i], -1, -1, i == 0 ? 2 : 51, i == 0 ? 49 : 98);
    XtVaSetValues(frames[i], XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mDayCombo->baseWidget(),
                  XmNtopOffset, 10, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, ok, XmNbottomOffset, 10,
                  nullptr);
  }
  mNormalStartCtl = TimeControl(form1, nullptr, "s_normalStart", "Start:", "tc_normalStart");
  mNormalEndCtl = TimeControl(form1, mNormalStartCtl->baseWidget(), "s_normalEnd", "End:", "tc_normalEnd");
  mExtendedStartCtl = TimeControl(form2, nullptr, "s_extendedStart", "Start:", "tc_extendedStart");
  mExtendedEndCtl = TimeControl(form2, mExtendedStartCtl->baseWidget(), "s_extendedEnd", "End:", "tc_extendedEnd");
  XtAddCallback(mForm, XmNhelpCallback, Forward<CSchedPrefsDlog, &CSchedPrefsDlog::DoContextHelp>, this);

  for (U16 d = 0; d < 7; d++) {
    VRX_String name;
    name.Load((unsigned short)(kFirstDayName + d));
    mDayCombo->Add(name, (unsigned long)d);
  }
  U16 remembered = 0;
  if (VRX_Profile *profile = mProfile) {
    TabsSection section(*profile);
    remembered = profile->GetU16(kKey, 0);
  }
  mDayCombo->SetCurrentSelection(BoundDay(remembered));
  mDayCombo->AddListener(this);
}

U16 CSchedPrefsDlog::GetDay()
{
  unsigned short index = 0;
  return mDayCombo && mDayCombo->GetCurrentSelection(index) ? BoundDay(index) : 0;
}

void CSchedPrefsDlog::SetPageData()
{
  mNormalStartCtl->SetTime(mNormalStart);
  mNormalEndCtl->SetTime(mNormalEnd);
  mExtendedStartCtl->SetTime(mExtendedStart);
  mExtendedEndCtl->SetTime(mExtendedEnd);
}

int CSchedPrefsDlog::GetPageData()
{
  mNormalStartCtl->GetTime(mNormalStart);
  mNormalEndCtl->GetTime(mNormalEnd);
  mExtendedStartCtl->GetTime(mExtendedStart);
  mExtendedEndCtl->GetTime(mExtendedEnd);
  mLastDay = GetDay();
  return 1;
}

void CSchedPrefsDlog::ShowError(U16 stringId)
{
  VRX_String message;
  message.Load(stringId);
  CAlert::DisplayError(mShell, message, kBlankTitle, 0);
}

void CSchedPrefsDlog::ListenToMessage(mID message, void *param)
{
  if (message == kTextChanged && param == static_cast<void *>(static_cast<TComboBox<unsigned long> *>(mDayCombo))) {
    if (PrepareToHide()) {
      PrepareToDisplay();
    } else {
      // The hours shown stay those of the day they belong to, and so does
      // the combo box.
      StopListening();
      mDayCombo->SetCurrentSelection(mDay);
      StartListening();
      mLastDay = mDay;
    }
  }
  CDialog::ListenToMessage(message, param);
}

void CSchedPrefsDlog::DoOk(Widget, XtPointer, XtPointer)
{
  if (!PrepareToHide()) return;
  try {
    Update();
  } catch (int thrown) {
    // Nothing stored, nothing remembered: the user may try again or cancel.
    CApplication::ReportCallbackException("CSchedPrefsDlog", thrown);
    return;
  }
  if (VRX_Profile *profile = mProfile) {
    TabsSection section(*profile);
    profile->PutU16(kKey, GetDay());
  }
  SetResult(kDialogOK);
}

void CSchedPrefsDlog::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CSchedPrefsDlog::DoApplytoAll(Widget, XtPointer, XtPointer) { OnApplytoAll(); }
void CSchedPrefsDlog::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }
void CSchedPrefsDlog::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
