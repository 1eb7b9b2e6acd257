// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CDefPrefs.h"

#include <Xm/Form.h>
#include <Xm/RowColumn.h>

#include <cstring>
#include <memory>

#include "CAgendaPrefsParts.h"
#include "CComboBoxes.h"
#include "CMenu.h"
#include "CReminder.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "ReminderRows.h"
#include "VRX_Except.h"

using namespace AgendaPrefsParts;
using DialogParts::Forward;

namespace {

// help topics: meetings, day events, daily notes, tasks
const unsigned short kHelpTopics[] = {10024, 10025, 10030, 10031};
const unsigned short kBeforeStart = 4827, kBeforeDue = 4828, kStartToggle = 3565, kDueToggle = 3566;

CU32ComboBox *NewCombo(Widget parent, const char *name, unsigned short first, unsigned short last, int visible,
                       int columns)
{
  CU32ComboBox *combo = new CU32ComboBox(name);
  combo->create(parent);
  if (columns) combo->set_text_columns(reinterpret_cast<void *>(columns));
  combo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(visible));
  combo->Initialize(first, last);
  combo->manage();
  return combo;
}

CReminder *NewReminder(Widget parent, const char *name, Widget above, unsigned short before)
{
  CReminder *r = new CReminder(name);
  r->create(parent);
  r->SetBeforeString(before);
  PlaceBelow(r->baseWidget(), above, 5);
  r->manage();
  return r;
}

void ShowReminder(CReminder *ctl, const VRX_DEPReminder &r)
{
  ctl->SetData(r.on, (VRX_DefaultEntryPrefs::ERemType)r.type, r.length, (VRX_DefaultEntryPrefs::ERemIndex)r.unit);
}

void ReadReminder(CReminder *ctl, VRX_DEPReminder &r)
{
  int on = 0;
  VRX_DefaultEntryPrefs::ERemType type = VRX_DEFAULT_ENTRY_PREFS::eRemNone;
  unsigned long length = 0;
  VRX_DefaultEntryPrefs::ERemIndex unit = VRX_DEFAULT_ENTRY_PREFS::eIdxNotSet;
  ctl->GetData(on, type, length, unit);
  r.on = on;
  r.type = type;
  r.length = (U32)length;
  r.unit = unit;
}

}  // namespace

// ---- converters ----

int CDefPrefs::GetType(VRX_PopupMenu *combo, ERemType &type) { return ReminderGetType(*combo, type); }
void CDefPrefs::SetType(VRX_PopupMenu *combo, ERemType type) { ReminderSetType(*combo, type); }

int CDefPrefs::GetPeriod(VRX_PopupMenu *combo, ERemType type, ERemIndex &index)
{
  ReminderGetPeriod(*combo, type, index);
  return index >= 0 ? 1 : 0;
}

int CDefPrefs::SetPeriod(VRX_PopupMenu *combo, ERemType type, ERemIndex index)
{
  return ReminderSetPeriod(*combo, type, index);
}

int CDefPrefs::GetImportanceLevel(VRX_PopupMenu *combo, EImportance &level) { return ImportanceGetLevel(*combo, level); }
void CDefPrefs::SetImportanceLevel(VRX_PopupMenu *combo, EImportance level) { ImportanceSetLevel(*combo, level); }
int CDefPrefs::GetSecurity(VRX_PopupMenu *combo, ESecurity &level) { return SecurityGetLevel(*combo, level); }
void CDefPrefs::SetSecurity(VRX_PopupMenu *combo, ESecurity level) { SecuritySetLevel(*combo, level); }

// ---- pages of one reminder ----

template <class Logic>
CDefPrefsOnePage<Logic>::CDefPrefsOnePage(const char *name, const char *className, bool importance)
    : BxUIComponent(name), Logic(*VRX_Database::sDB), mClassName(className), mHasImportance(importance)
{
}

template <class Logic>
CDefPrefsOnePage<Logic>::~CDefPrefsOnePage()
{
  delete mImportance;
  delete mSecurity;
  delete mReminder;
}

template <class Logic>
void CDefPrefsOnePage<Logic>::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, nullptr);
  installDestroyHandler();
  const bool event = strcmp(_name, "tab_event") == 0;
  Widget frame = mHasImportance ? Frame(_w, "frame", "s_importance", "Default Importance and Access Levels")
                                : Frame(_w, "frame", event ? "s_defaultAccessLevel" : "s_defaultSecurity",
                                        "Default Access Level");
  PlaceBelow(frame, nullptr, 5);
  Widget form = Column(frame, mHasImportance ? "form" : event ? "accessLevelform" : "accessLevelForm", XmHORIZONTAL);
  Widget access = Column(form, "accessColumn");
  Label(access, "s_accessLevel", "Access Level");
  mSecurity = NewCombo(access, "combo_accessLevel", 4070, 4073, 4, 12);
  if (mHasImportance) {
    Widget importance = Column(form, "importanceColumn");
    Label(importance, "s_importanceLevel", "Importance Level");
    mImportance = NewCombo(importance, "combo_importanceLevel", 4080, 4084, 5, 7);
  }
  mReminder = NewReminder(_w, "rem_defReminder", frame, kBeforeStart);
}

template <class Logic>
void CDefPrefsOnePage<Logic>::FocusRemValueField()
{
  mReminder->SetFocusInReminderLength();
}

template <class Logic>
VRX_PopupMenu *CDefPrefsOnePage<Logic>::ImportanceCombo()
{
  return mImportance;
}

template <class Logic>
VRX_PopupMenu &CDefPrefsOnePage<Logic>::SecurityCombo()
{
  return *mSecurity;
}

template <class Logic>
void CDefPrefsOnePage<Logic>::SetReminder(const VRX_DEPReminder &reminder)
{
  ShowReminder(mReminder, reminder);
}

template <class Logic>
void CDefPrefsOnePage<Logic>::GetReminder(VRX_DEPReminder &reminder)
{
  ReadReminder(mReminder, reminder);
}

template class CDefPrefsOnePage<VRX_DEPPageEntries>;
template class CDefPrefsOnePage<VRX_DEPPageDayEvent>;
template class CDefPrefsOnePage<VRX_DEPPageDailyNote>;

// ---- tasks ----

CDefPrefsTask::CDefPrefsTask(const char *name) : BxUIComponent(name), VRX_DEPPageTasks(*VRX_Database::sDB) {}

CDefPrefsTask::~CDefPrefsTask()
{
  delete mSecurity;
  delete mPriority;
  delete mStart;
  delete mDue;
}

void CDefPrefsTask::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, nullptr);
  installDestroyHandler();
  Widget frame = Frame(_w, "frame", "s_prioAccessLevel", "Default Priority and Access Levels");
  PlaceBelow(frame, nullptr, 5);
  Widget form = Column(frame, "priorityLevelForm", XmHORIZONTAL);
  Widget access = Column(form, "accessColumn");
  Label(access, "s_accessLevel", "Access Level");
  mSecurity = NewCombo(access, "combo_accessLevel", 4070, 4073, 4, 12);
  Widget priority = Column(form, "priorityColumn");
  Label(priority, "s_priority", "Priority Level");
  mPriority = NewCombo(priority, "combo_priority", 4090, 4124, 10, 0);
  XtVaSetValues(mPriority->baseWidget(), XmNwidth, 65, nullptr);
  mDue = NewReminder(_w, "rem_due", frame, kBeforeDue);
  mDue->SetToggleButtonString(VRX_String().Load(kDueToggle));
  mStart = NewReminder(_w, "rem_start", mDue->baseWidget(), kBeforeStart);
  mStart->SetToggleButtonString(VRX_String().Load(kStartToggle));
}

void CDefPrefsTask::FocusDurRemValueField() { mDue->SetFocusInReminderLength(); }
void CDefPrefsTask::FocusStartRemValueField() { mStart->SetFocusInReminderLength(); }
VRX_PopupMenu &CDefPrefsTask::PriorityCombo() { return *mPriority; }
VRX_PopupMenu &CDefPrefsTask::SecurityCombo() { return *mSecurity; }
void CDefPrefsTask::SetReminder(EWhich which, const VRX_DEPReminder &r) { ShowReminder(GetReminderCtl(which), r); }
void CDefPrefsTask::GetReminder(EWhich which, VRX_DEPReminder &r) { ReadReminder(GetReminderCtl(which), r); }

// ---- the dialog ----

void CDefPrefs::Display(Widget parent)
{
  if (VRX_Database::sDB == nullptr) return;
  std::unique_ptr<CDefPrefs> dialog(new CDefPrefs("CDefPrefs", parent));
  dialog->Show(dialog.get());
}

void CDefPrefs::Install() { CMenu::SetCommandHandler(ENTRYDEFAULTS, Run); }

int CDefPrefs::Run(MENU_COMMAND command, Widget, Widget shell)
{
  if (command != ENTRYDEFAULTS || VRX_Database::sDB == nullptr) return 0;
  try {
    Display(shell);
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CDefPrefs", 200, thrown);
  }
  return 0;
}

CDefPrefs::CDefPrefs(const char *name, Widget parent)
    : BxUIComponent(name), CTabDialog(name, parent), VRX_DefaultEntryPrefsDlog(*VRX_Database::sDB)
{
  create(mShell);
  mEntry->SetInput(this);
  mTask->SetInput(this);
  mEvent->SetInput(this);
  mNote->SetInput(this);
  mPagesBound = true;
  if (!mCurrentPage) mCurrentPage = mEntry->baseWidget();
  InitializeTab(mCurrentPage);
}

CDefPrefs::~CDefPrefs()
{
  mPagesBound = false;
  if (mTabStack)
    XtRemoveCallback(mTabStack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  delete mEntry;
  delete mEvent;
  delete mNote;
  delete mTask;
}

void CDefPrefs::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, "CDefPrefs", 560, 430);
  _w = mForm;
  installDestroyHandler();
  XtVaSetValues(mForm, XmNfractionBase, 100, nullptr);
  const VRX_String title("Entry Defaults");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  DialogParts::NewButton(mForm, "btn_help", "Help", 70, 90, 5, Forward<CDefPrefs, &CDefPrefs::DoHelp>, this);
  Widget cancel =
      DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 40, 60, 5, Forward<CDefPrefs, &CDefPrefs::DoCancel>, this);
  Widget ok = DialogParts::NewButton(mForm, "btn_ok", "OK", 10, 30, 5, Forward<CDefPrefs, &CDefPrefs::DoOk>, this);
  mTabStack = TabStackAbove(mForm, cancel, this);
  mEntry = new CDefPrefsEntry("tab_agendaEntry", "CDefPrefsEntry", true);
  mEntry->create(mTabStack);
  TabLabel(mEntry->baseWidget(), "Meetings");
  mEntry->manage();
  mEvent = new CDefPrefsEvent("tab_event", "CDefPrefsEvent", false);
  mEvent->create(mTabStack);
  TabLabel(mEvent->baseWidget(), "Day Events");
  mEvent->manage();
  mNote = new CDefPrefsNote("tab_dailyNote", "CDefPrefsNote", false);
  mNote->create(mTabStack);
  TabLabel(mNote->baseWidget(), "Daily Notes");
  mNote->manage();
  mTask = new CDefPrefsTask("tab_task");
  mTask->create(mTabStack);
  TabLabel(mTask->baseWidget(), "Tasks");
  mTask->manage();
  XtVaSetValues(mForm, XmNdefaultButton, ok, XmNcancelButton, cancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, Forward<CDefPrefs, &CDefPrefs::DoContextHelp>, this);
}

VRX_DEPPageBase *CDefPrefs::GetTabClass(Widget page)
{
  if (!mPagesBound || !page) return nullptr;
  if (page == mEntry->baseWidget()) return mEntry;
  if (page == mTask->baseWidget()) return mTask;
  if (page == mEvent->baseWidget()) return mEvent;
  if (page == mNote->baseWidget()) return mNote;
  return nullptr;
}

int CDefPrefs::ValidateTab(Widget page) { return GetDataFromPage(GetTabClass(page)); }

int CDefPrefs::InitializeTab(Widget page)
{
  PutDataIntoPage(GetTabClass(page));
  return 1;
}

void CDefPrefs::DoOk(Widget, XtPointer, XtPointer)
{
  if (mCurrentPage && !ValidateTab(mCurrentPage)) return;
  if (!Update()) return;   // reported; the dialog stays open
  SetResult(kDialogOK);
}

void CDefPrefs::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void CDefPrefs::DoHelp(Widget, XtPointer, XtPointer)
{
  VRX_DEPPageBase *page = GetTabClass(mCurrentPage);
  if (page == nullptr) return;
  const int index = page == mEntry ? 0 : page == mEvent ? 1 : page == mNote ? 2 : 3;
  CRemoteUtils::ShowHelp(mShell, kHelpTopics[index]);
}

void CDefPrefs::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
