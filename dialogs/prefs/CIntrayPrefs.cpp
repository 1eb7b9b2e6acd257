// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CIntrayPrefs.h"

#include <Xm/Form.h>
#include <Xm/ToggleB.h>

#include <cstring>
#include <memory>

#include "CAgendaPrefsParts.h"
#include "CDatePeriod.h"
#include "CMenu.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"

using namespace AgendaPrefsParts;
using DialogParts::Forward;

namespace {

// help topics: accepted, sent, refused
const unsigned short kHelpTopics[] = {10143, 10149, 10145};

CDatePeriod *NewPeriod(Widget parent, const char *name, const char *label)
{
  CDatePeriod *p = new CDatePeriod(name);
  p->create(parent);
  CUtils::SetLabelString(p->GetLabel(), VRX_String(label));
  p->manage();
  return p;
}

}  // namespace

// ---- pages ----

CIntrayPrefsPage::CIntrayPrefsPage(const char *name, const char *className, const Fields &fields)
    : BxUIComponent(name), VRX_IPPage(*VRX_Database::sDB, fields), mClassName(className)
{
}

CIntrayPrefsPage::~CIntrayPrefsPage()
{
  delete mToNext;
  delete mToLast;
}

void CIntrayPrefsPage::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, nullptr);
  installDestroyHandler();
  const bool sent = HasFrom();
  const bool refused = strcmp(_name, "tab_refused") == 0;
  Widget box = RadioBox(_w, sent ? "radioBox" : "radioBox2");
  PlaceBelow(box, nullptr, 10);
  XtVaSetValues(box, XmNradioAlwaysOne, False, nullptr);
  const char *today = sent ? "Show entries dated from:"
                           : refused ? "Show entries dated from today:" : "Show entries dated from today";
  mDateToday = Toggle(box, "btn_dateToday", today, true,
                      Forward<CIntrayPrefsPage, &CIntrayPrefsPage::DoShowEntryDate>, this);
  if (sent) {
    Widget form1 = Column(box, "form1");
    XtVaSetValues(form1, XmNmarginWidth, 25, nullptr);
    mToLast = NewPeriod(form1, "dp_toLast", "the last");
    mToNext = NewPeriod(form1, "dp_toNext", "to the next");
  } else {
    mToNext = NewPeriod(box, "dp_toNext", "to the next");
    XtVaSetValues(mToNext->baseWidget(), XmNmarginWidth, 25, nullptr);
  }
  mDateOnward = Toggle(box, "btn_dateOnward", "Show entries dated from today onwards", true,
                       Forward<CIntrayPrefsPage, &CIntrayPrefsPage::DoShowEntryDate>, this);
}

void CIntrayPrefsPage::DoShowEntryDate(Widget w, XtPointer, XtPointer call)
{
  if (w != mDateToday) return;
  const XmToggleButtonCallbackStruct *data = static_cast<XmToggleButtonCallbackStruct *>(call);
  DateTodayChanged(data ? data->set : GetState(mDateToday));
}

int CIntrayPrefsPage::GetShowCustom() { return GetState(mDateToday); }

void CIntrayPrefsPage::SetShowCustom(int on)
{
  // With notification, as a click: the other toggle goes off.
  SetState(on ? mDateOnward : mDateToday, 0);
  SetStateNotify(on ? mDateToday : mDateOnward);
}

void CIntrayPrefsPage::GetPeriodCtl(EPeriodCtl which, U16 &value, S32 &period)
{
  CDatePeriod *ctl = which == eToNext ? mToNext : mToLast;
  if (!ctl) return;
  value = ctl->GetValue();
  unsigned short unit = 0;
  ctl->GetPeriod(unit, CDatePeriod::kFourUnits);
  period = unit;
}

void CIntrayPrefsPage::SetPeriodCtl(EPeriodCtl which, U16 value, S32 period)
{
  CDatePeriod *ctl = which == eToNext ? mToNext : mToLast;
  if (!ctl) return;
  ctl->SetValue(value);
  ctl->SetPeriod((unsigned short)(period >= 0 && period <= 3 ? period : 2), CDatePeriod::kFourUnits);
}

void CIntrayPrefsPage::SetPeriodsSensitive(int on)
{
  if (mToNext) mToNext->SetSensitive((char)on);
  if (mToLast) mToLast->SetSensitive((char)on);
}

// ---- the dialog ----

void CIntrayPrefs::Display(Widget parent)
{
  if (VRX_Database::sDB == nullptr) return;
  std::unique_ptr<CIntrayPrefs> dialog(new CIntrayPrefs("In-Tray Preferences", parent));
  dialog->Show(dialog.get());
}

void CIntrayPrefs::Install() { CMenu::SetCommandHandler(INTRAYPREFS, Run); }

int CIntrayPrefs::Run(MENU_COMMAND command, Widget, Widget shell)
{
  if (command != INTRAYPREFS || VRX_Database::sDB == nullptr) return 0;
  try {
    Display(shell);
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CIntrayPrefs", 200, thrown);
  }
  return 0;
}

CIntrayPrefs::CIntrayPrefs(const char *name, Widget parent)
    : BxUIComponent(name), CTabDialog(name, parent), VRX_IntrayPrefsDlog(*VRX_Database::sDB)
{
  create(mShell);
  mPagesBound = true;
  if (!mCurrentPage) mCurrentPage = mPages[0]->baseWidget();
  InitializeTab(mCurrentPage);
}

CIntrayPrefs::~CIntrayPrefs()
{
  mPagesBound = false;
  if (mTabStack)
    XtRemoveCallback(mTabStack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  for (CIntrayPrefsPage *&p : mPages) {
    delete p;
    p = nullptr;
  }
}

void CIntrayPrefs::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, "CIntrayPrefs", 500, 300);
  _w = mForm;
  installDestroyHandler();
  XtVaSetValues(mForm, XmNfractionBase, 100, nullptr);
  const VRX_String title("In-Tray Preferences");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  Widget ok = DialogParts::NewButton(mForm, "btn_ok", "OK", 10, 30, 5, Forward<CIntrayPrefs, &CIntrayPrefs::DoOk>, this);
  Widget cancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 40, 60, 5,
                                         Forward<CIntrayPrefs, &CIntrayPrefs::DoCancel>, this);
  DialogParts::NewButton(mForm, "btn_help", "Help", 70, 90, 5, Forward<CIntrayPrefs, &CIntrayPrefs::DoHelp>, this);
  mTabStack = TabStackAbove(mForm, cancel, this);
  const struct {
    const char *name, *className, *label;
    const VRX_IPPage::Fields *fields;
  } pages[3] = {{"tab_accepted", "CIntrayPrefsAccepted", "Accepted", &kIntrayAcceptFields},
                {"tab_sent", "CIntrayPrefsSent", "Sent", &kIntraySentFields},
                {"tab_refused", "CIntrayPrefsRefused", "Refused", &kIntrayDeclineFields}};
  for (int i = 0; i < 3; i++) {
    mPages[i] = new CIntrayPrefsPage(pages[i].name, pages[i].className, *pages[i].fields);
    mPages[i]->create(mTabStack);
    TabLabel(mPages[i]->baseWidget(), pages[i].label);
    mPages[i]->manage();
  }
  XtVaSetValues(mForm, XmNdefaultButton, ok, XmNcancelButton, cancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, Forward<CIntrayPrefs, &CIntrayPrefs::DoContextHelp>, this);
}

VRX_IPPageBase *CIntrayPrefs::GetTabClass(Widget page)
{
  if (!mPagesBound || !page) return nullptr;
  for (CIntrayPrefsPage *p : mPages)
    if (p && page == p->baseWidget()) return p;
  return nullptr;
}

int CIntrayPrefs::ValidateTab(Widget page) { return GetPageData(GetTabClass(page)); }

int CIntrayPrefs::InitializeTab(Widget page)
{
  SetPageData(GetTabClass(page));
  return 1;
}

void CIntrayPrefs::DoOk(Widget, XtPointer, XtPointer)
{
  if (mCurrentPage && !ValidateTab(mCurrentPage)) return;
  if (!Update()) return;   // reported; the dialog stays open
  SetResult(kDialogOK);
}

void CIntrayPrefs::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void CIntrayPrefs::DoHelp(Widget, XtPointer, XtPointer)
{
  VRX_IPPageBase *page = GetTabClass(mCurrentPage);
  for (int i = 0; i < 3; i++)
    if (page && page == mPages[i]) CRemoteUtils::ShowHelp(mShell, kHelpTopics[i]);
}

void CIntrayPrefs::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
