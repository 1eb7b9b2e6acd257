// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAgendaPrefs.h"

#include <Xm/Form.h>
#include <Xm/TabStack.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

#include <memory>

#include "CAgendaPrefsParts.h"
#include "CAlert.h"
#include "CComboBoxes.h"
#include "CMenu.h"
#include "CNumberField.h"
#include "CRemoteUtils.h"
#include "CTimeControl.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"

using namespace AgendaPrefsParts;
using DialogParts::Forward;

namespace {

const unsigned short kHelpDisplay = 10005;   // "HIDD_CALENDAR_PREFS"
const unsigned short kHelpNotify = 10010;    // "HIDD_CALPREF_NOTIFY"
const unsigned short kBlankTitle = 1131;

void Error(Widget parent, const VRX_String &message)
{
  VRX_String text(message), title;
  title.Load(kBlankTitle);
  CAlert::DisplayError(parent, text, title, 0);
}

void Sensitive(Widget w, int on)
{
  if (w) XtSetSensitive(w, on ? True : False);
}

CU32ComboBox *NewCombo(Widget parent, const char *name, unsigned short first, unsigned short last, int visible,
                       int columns)
{
  CU32ComboBox *combo = new CU32ComboBox(name);
  combo->create(parent);
  combo->set_text_columns(reinterpret_cast<void *>(columns));
  combo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(visible));
  combo->Initialize(first, last);
  combo->manage();
  return combo;
}

}  // namespace

// ---- Display page ----

CAgendaPrefsDisplay::CAgendaPrefsDisplay(const char *name) : BxUIComponent(name), VRX_CPPageDisplay(*VRX_Database::sDB)
{
}

CAgendaPrefsDisplay::~CAgendaPrefsDisplay()
{
  delete mWeekStart;
  delete mStart;
  delete mEnd;
  delete mInterval;
  delete mColorCode;
}

void CAgendaPrefsDisplay::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, nullptr);
  installDestroyHandler();
  Widget rows = Column(_w, "buttonBox6");
  PlaceBelow(rows, nullptr, 5);
  Widget upper = Column(rows, "buttonBox8", XmHORIZONTAL);

  Widget days = Column(Frame(upper, "frame1", "s_weekDays", "Weekdays"), "buttonBox2");
  Label(days, "s_startWeek1", "Start Week On:");
  Widget form5 = Column(days, "form5");
  mWeekStart = NewCombo(form5, "combo_weekStartDay", 20044, 20050, 7, 10);
  mToggles[eShowSaturday] = Toggle(days, "btn_showSaturday", "Show Saturday");
  mToggles[eShowSunday] = Toggle(days, "btn_showSunday", "Show Sunday");

  Widget hours = Column(Frame(upper, "frame", "s_displayHours", "Display Hours"), "buttonBox7", XmHORIZONTAL);
  Widget labels = Column(hours, "buttonBox1");
  XtVaSetValues(labels, XmNspacing, 14, XmNmarginHeight, 8, nullptr);
  Label(labels, "s_start", "Start:");
  Label(labels, "s_end", "End:");
  Label(labels, "s_interval", "Interval:");
  Widget controls = Column(hours, "buttonBox");
  mStart = new CTimeControl("tc_startTime");
  mStart->create(controls);
  mStart->manage();
  mEnd = new CTimeControl("tc_endTime");
  mEnd->create(controls);
  mEnd->manage();
  Widget form6 = Column(controls, "form6");
  mInterval = NewCombo(form6, "combo_timeIncr", 4040, 4045, 6, 6);

  Widget lower = Column(Frame(rows, "frame2", "s_colorAgenda", "Meeting Display"), "buttonBox5", XmHORIZONTAL);
  Widget left = Column(lower, "buttonBox3");
  mToggles[eDeclined] = Toggle(left, "butDeclined", "Declined Meetings");
  mToggles[eUnconfirmed] = Toggle(left, "butUnconfirmed", "Unconfirmed Meetings");
  Label(left, "label", "Color Meetings By:");
  Widget form4 = Column(left, "form4");
  mColorCode = NewCombo(form4, "combo_colorCodeBy", 4030, 4032, 3, 20);
  Widget right = Column(lower, "rowColumn");
  mToggles[eTitle] = Toggle(right, "btn_entryTitle", "Meeting Title");
  mToggles[eLocation] = Toggle(right, "butLocation", "Meeting Location");
  mToggles[eTimes] = Toggle(right, "butTimes", "Meeting Times");
  mToggles[eDetails] = Toggle(right, "btn_entryDetails", "Meeting Details");
  mToggles[eIcons] = Toggle(right, "butIcons", "Meeting Icons", false,
                            Forward<CAgendaPrefsDisplay, &CAgendaPrefsDisplay::DoMeetingIcons>, this);
  mRadioBox = RadioBox(right, "radioBox");
  mToggles[eOneIcon] = Toggle(mRadioBox, "btn_oneIcon", "One Icon", true);
  mToggles[eMultipleIcons] = Toggle(mRadioBox, "btn_multipleIcons", "Multiple Icons", true);
}

void CAgendaPrefsDisplay::DoMeetingIcons(Widget, XtPointer, XtPointer call)
{
  const XmToggleButtonCallbackStruct *data = static_cast<XmToggleButtonCallbackStruct *>(call);
  MeetingIconsChanged(data ? data->set : GetState(mToggles[eIcons]));
}

int CAgendaPrefsDisplay::GetToggle(EToggle toggle) { return GetState(mToggles[toggle]); }
void CAgendaPrefsDisplay::SetToggle(EToggle toggle, int on) { SetState(mToggles[toggle], on); }
void CAgendaPrefsDisplay::SetIconChoiceSensitive(int on) { Sensitive(mRadioBox, on); }

void CAgendaPrefsDisplay::GetTimes(U16 &start, U16 &end)
{
  unsigned short minutes = 0;
  mStart->GetTime(minutes);
  start = minutes;
  mEnd->GetTime(minutes);
  end = minutes;
}

void CAgendaPrefsDisplay::SetTimes(U16 start, U16 end)
{
  mStart->SetTime((unsigned short)start);
  mEnd->SetTime((unsigned short)end);
}

CU32ComboBox *CAgendaPrefsDisplay::Combo(ECombo combo) const
{
  return combo == eWeekStart ? mWeekStart : combo == eInterval ? mInterval : mColorCode;
}

int CAgendaPrefsDisplay::GetRow(ECombo combo, unsigned short &row) { return Combo(combo)->GetCurrentSelection(row); }
void CAgendaPrefsDisplay::SetRow(ECombo combo, unsigned short row) { Combo(combo)->SetCurrentSelection(row); }
void CAgendaPrefsDisplay::ShowError(const VRX_String &message) { Error(_w, message); }

// ---- Notification page ----

CAgendaPrefsNotify::CAgendaPrefsNotify(const char *name)
    : BxUIComponent(name), VRX_CPPageNotification(*VRX_Database::sDB)
{
}

CAgendaPrefsNotify::~CAgendaPrefsNotify() { delete mInterval; }

void CAgendaPrefsNotify::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, nullptr);
  installDestroyHandler();
  mSentFrame = Frame(_w, "frame1", "s_entrySentOut", "Sent Entries");
  PlaceBelow(mSentFrame, nullptr, 5);
  Widget form2 = Column(mSentFrame, "form2");
  Label(form2, "s_sendEmail", "Ask me to send email to attendees:");
  Widget box = Column(form2, "buttonBox");
  mToggles[eMailOnCreate] = Toggle(box, "btn_mailOnCreate", "when I create entries");
  mToggles[eMailOnModify] = Toggle(box, "btn_mailOnModify", "when I modify entries");
  mToggles[eMailOnDelete] = Toggle(box, "btn_mailOnDelete", "when I delete entries");

  Widget received = Frame(_w, "frame", "s_entryReceive", "Received Entries");
  PlaceBelow(received, mSentFrame, 5);
  Widget form1 = Column(received, "form1");
  Widget column = Column(form1, "rowColumn");
  mToggles[eReceiveEntry] =
      Toggle(column, "btn_receiveEntry", "Allow people to send me notifications by e-mail for new entries.");
  mToggles[eNewEntries] = Toggle(column, "btn_newEntries", "Display message when new entries are received");
  Widget form5 = Column(column, "form5", XmHORIZONTAL);
  mToggles[eCheckEntry] = Toggle(form5, "btn_checkEntry", "Check for new entries every", false,
                                 Forward<CAgendaPrefsNotify, &CAgendaPrefsNotify::DoSetSensitive>, this);
  mInterval = new CNumberField("edit_checkInterval");
  mInterval->create(form5);
  XtVaSetValues(mInterval->baseWidget(), XmNcolumns, 5, XmNmaxLength, 5, nullptr);
  mInterval->manage();
  Label(form5, "s_checkInterval", "minutes.");
  Sensitive(mSentFrame, MailAvailable());
}

void CAgendaPrefsNotify::FocusCheckNewField()
{
  XmProcessTraversal(mInterval->baseWidget(), XmTRAVERSE_CURRENT);
  mInterval->SelectAll();
}

void CAgendaPrefsNotify::DoSetSensitive(Widget, XtPointer, XtPointer call)
{
  const XmToggleButtonCallbackStruct *data = static_cast<XmToggleButtonCallbackStruct *>(call);
  CheckEntryChanged(data ? data->set : GetState(mToggles[eCheckEntry]));
}

int CAgendaPrefsNotify::GetToggle(EToggle toggle) { return GetState(mToggles[toggle]); }
void CAgendaPrefsNotify::SetToggle(EToggle toggle, int on) { SetState(mToggles[toggle], on); }

unsigned long CAgendaPrefsNotify::GetInterval()
{
  // The digits as typed, so a number the record cannot hold is seen.
  Widget w = mInterval->baseWidget();
  char *text = XmIsTextField(w) ? XmTextFieldGetString(w) : XmTextGetString(w);
  unsigned long value = 0;
  for (const char *p = text; p && *p >= '0' && *p <= '9' && value <= 99999; p++) value = value * 10 + (*p - '0');
  XtFree(text);
  return value;
}

void CAgendaPrefsNotify::SetInterval(U16 minutes) { mInterval->SetValue(minutes); }
void CAgendaPrefsNotify::SetIntervalSensitive(int on) { mInterval->SetSensitive(on); }
void CAgendaPrefsNotify::ShowError(const VRX_String &message) { Error(_w, message); }

// ---- the dialog ----

int CAgendaPrefs::Display(Widget parent)
{
  if (VRX_Database::sDB == nullptr) return 0;
  std::unique_ptr<CAgendaPrefs> dialog(new CAgendaPrefs("Agenda Preferences", parent));
  return dialog->Show(dialog.get()) == kDialogOK ? 1 : 0;
}

void CAgendaPrefs::Install() { CMenu::SetCommandHandler(AGENDAPREFS, Run); }

int CAgendaPrefs::Run(MENU_COMMAND command, Widget, Widget shell)
{
  if (command != AGENDAPREFS || VRX_Database::sDB == nullptr) return 0;
  try {
    return Display(shell);
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CAgendaPrefs", 200, thrown);
  }
  return 0;
}

CAgendaPrefs::CAgendaPrefs(const char *name, Widget parent)
    : BxUIComponent(name), CTabDialog(name, parent), VRX_CalPrefsDlog(*VRX_Database::sDB)
{
  create(mShell);
  mPagesBound = true;
  // The first page was selected while the pages were being added.
  if (!mCurrentPage) mCurrentPage = mDisplay->baseWidget();
  InitializeTab(mCurrentPage);
}

CAgendaPrefs::~CAgendaPrefs()
{
  mPagesBound = false;
  if (mTabStack)
    XtRemoveCallback(mTabStack, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  delete mDisplay;
  delete mNotify;
}

void CAgendaPrefs::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, _name, 560, 540);
  _w = mForm;
  installDestroyHandler();
  XtVaSetValues(mForm, XmNfractionBase, 100, nullptr);
  CUtils::SetWindowTitle(parent, VRX_String(_name));
  Widget help = DialogParts::NewButton(mForm, "btn_help", "Help", 68, 89, 10, Forward<CAgendaPrefs, &CAgendaPrefs::DoHelp>, this);
  Widget cancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 41, 62, 10,
                                         Forward<CAgendaPrefs, &CAgendaPrefs::DoCancel>, this);
  Widget ok = DialogParts::NewButton(mForm, "btn_ok", "OK", 13, 34, 10, Forward<CAgendaPrefs, &CAgendaPrefs::DoOk>, this);
  (void)help;
  mTabStack = TabStackAbove(mForm, cancel, this);
  mDisplay = new CAgendaPrefsDisplay("tab_display");
  mDisplay->create(mTabStack);
  TabLabel(mDisplay->baseWidget(), "Display");
  mDisplay->manage();
  mNotify = new CAgendaPrefsNotify("tab_notify");
  mNotify->create(mTabStack);
  TabLabel(mNotify->baseWidget(), "Notification");
  mNotify->manage();
  XtVaSetValues(mForm, XmNdefaultButton, ok, XmNcancelButton, cancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, Forward<CAgendaPrefs, &CAgendaPrefs::DoContextHelp>, this);
}

VRX_CPPageBase *CAgendaPrefs::GetTabClass(Widget page)
{
  if (!mPagesBound || !page) return nullptr;
  if (mDisplay && page == mDisplay->baseWidget()) return mDisplay;
  if (mNotify && page == mNotify->baseWidget()) return mNotify;
  return nullptr;
}

int CAgendaPrefs::ValidateTab(Widget page) { return GetDataFromPage(GetTabClass(page)); }

int CAgendaPrefs::InitializeTab(Widget page)
{
  PutDataIntoPage(GetTabClass(page));
  return 1;
}

void CAgendaPrefs::DoOk(Widget, XtPointer, XtPointer)
{
  if (mCurrentPage && !ValidateTab(mCurrentPage)) return;
  if (!Update()) return;   // reported; the dialog stays open
  SetResult(kDialogOK);
}

void CAgendaPrefs::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void CAgendaPrefs::DoHelp(Widget, XtPointer, XtPointer)
{
  VRX_CPPageBase *page = GetTabClass(mCurrentPage);
  if (page == nullptr) return;
  CRemoteUtils::ShowHelp(mShell, page == mDisplay ? kHelpDisplay : kHelpNotify);
}

void CAgendaPrefs::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
