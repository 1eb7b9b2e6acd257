// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAdBookPersonal.h"

#include <Xm/Form.h>
#include <Xm/ToggleB.h>
#include <string.h>

#include "CABEntryParts.h"
#include "CApplication.h"
#include "CDateControl.h"
#include "CIconTable.h"
#include "CMenu.h"
#include "CScrolledText.h"
#include "CTextField.h"
#include "DialogParts.h"
#include "VRX_AddrBookEntryBook.h"
#include "CUtils.h"
#include "Xi.h"
#include "oviapi2.h"

using namespace CABEntryParts;
using DialogParts::Forward;

void (*CAdBookPersonal::sShowNote)(VRX_Event *, VRD_WORK_MODE) = nullptr;

namespace {

const char *const kToggleNames[] = {"btn_birthday", "btn_anniversary", "btn_extraDate1", "btn_extraDate2"};
const char *const kToggleLabels[] = {"Birthday", "Anniversary", "", ""};
const char *const kDateNames[] = {"date_birthday", "date_anniversary", "date_extra1", "date_extra2"};
const char *const kToolbarNames[] = {"tb_birthday", "tb_anniversary", "tb_extra1", "tb_extra2"};
const char *const kAddNames[] = {"btn_addBirthday", "btn_addAnniversary", "btn_addExtra1", "btn_addExtra2"};
const char *const kFindNames[] = {"btn_findBirthday", "btn_findAnniversary", "btn_findExtra1", "btn_findExtra2"};

bool IsNullDate(const OVIAPI_Date &d) { return d.Day == 0 && d.Month == 0 && d.Year == 0; }

Widget IconButton(Widget parent, const char *name, const char *label, Pixmap pixmap, XtCallbackProc callback,
                  XtPointer client)
{
  Widget w = XiCreateIconButton(parent, const_cast<char *>(name), nullptr, 0);
  XmString s = XmStringCreateLocalized(const_cast<char *>(label));
  XtVaSetValues(w, XmNlabelString, s, XmNentryLabelString, s, nullptr);
  XmStringFree(s);
  if (pixmap) XtVaSetValues(w, XmNpixmap, pixmap, nullptr);
  XtAddCallback(w, XmNactivateCallback, callback, client);
  XtManageChild(w);
  return w;
}

}  // namespace

CAdBookPersonal::CAdBookPersonal(const char *name)
    : BxUIComponent(name), mNotes(nullptr), mSpouse(nullptr), mNickName(nullptr)
{
  mNaming[0] = mNaming[1] = nullptr;
  for (int i = 0; i < 4; i++) {
    mDate[i] = nullptr;
    mToggle[i] = mAdd[i] = mFind[i] = mToolbar[i] = nullptr;
  }
  mPixmaps[0] = mPixmaps[1] = 0;
}

CAdBookPersonal::~CAdBookPersonal()
{
  delete mNotes;
  delete mSpouse;
  delete mNickName;
  for (CTextField *&f : mNaming) {
    delete f;
    f = nullptr;
  }
  for (CDateControl *&d : mDate) {
    delete d;
    d = nullptr;
  }
  // the buttons' pixmaps go with their form
}

void CAdBookPersonal::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNfractionBase, 100, nullptr);
  installDestroyHandler();
  Widget nickName = Label(_w, "s_nickName", "Nickname");
  mNickName = Field(_w, "edit_nickName", 32, this);
  PlaceBeside(nickName, mNickName->baseWidget(), 2, 10, 2, 48);
  Widget spouse = Label(_w, "s_spouse", "Spouse");
  mSpouse = Field(_w, "edit_spouse", 64, this);
  set_ctextfield_columns(mSpouse, 22);
  PlaceBeside(spouse, mSpouse->baseWidget(), 2, 10, 50, 98);

  Widget dates = nullptr;
  Widget frame = Frame(_w, "frame_importantDates", "s_importantDates", "Important Dates", "form_importantDates", dates);
  Place(frame, 12, 62, 2, 98);
  Pixel background = 0;
  XtVaGetValues(dates, XmNbackground, &background, nullptr);
  CApplication *app = CApplication::GetApp();
  if (app && app->GetIconTable()) {
    mPixmaps[0] = app->GetIconTable()->IconNameToOpaquePixmap(148, background);
    mPixmaps[1] = app->GetIconTable()->IconNameToOpaquePixmap(178, background);
    for (Pixmap p : mPixmaps) CUtils::FreePixmapWithWidget(dates, p);
  }
  XtCallbackProc adds[] = {Forward<CAdBookPersonal, &CAdBookPersonal::DoAddBirthday>,
                           Forward<CAdBookPersonal, &CAdBookPersonal::DoAddAnniversary>,
                           Forward<CAdBookPersonal, &CAdBookPersonal::DoAddExtra1>,
                           Forward<CAdBookPersonal, &CAdBookPersonal::DoAddExtra2>};
  XtCallbackProc finds[] = {Forward<CAdBookPersonal, &CAdBookPersonal::DoFindBirthday>,
                            Forward<CAdBookPersonal, &CAdBookPersonal::DoFindAnniversary>,
                            Forward<CAdBookPersonal, &CAdBookPersonal::DoFindExtra1>,
                            Forward<CAdBookPersonal, &CAdBookPersonal::DoFindExtra2>};
  for (int which = kCustom2; which >= kBirthday; which--) {
    const int top = 2 + which * 24, bottom = top + 22;
    mToolbar[which] = XiCreateToolbar(dates, const_cast<char *>(kToolbarNames[which]), nullptr, 0);
    mAdd[which] = IconButton(mToolbar[which], kAddNames[which], "Add Note", mPixmaps[0], adds[which], this);
    mFind[which] = IconButton(mToolbar[which], kFindNames[which], "Find Note", mPixmaps[1], finds[which], this);
    XtManageChild(mToolbar[which]);
    Place(mToolbar[which], top, bottom, 70, 99);
    mDate[which] = new CDateControl(kDateNames[which]);
    // Before create: the control then holds dates before 1991 (years of birth).
    mDate[which]->IsVerifyDate(0);
    mDate[which]->create(dates);
    mDate[which]->manage();
    Place(mDate[which]->baseWidget(), top, bottom, 40, 69);
    if (which >= kCustom1) {
      CTextField *naming = Field(dates, which == kCustom1 ? "edit_extraDate1" : "edit_extraDate2", 128, this);
      set_ctextfield_columns(naming, 15);
      Place(naming->baseWidget(), top, bottom, 8, 39);
      mNaming[which - kCustom1] = naming;
    }
    mToggle[which] = XtVaCreateManagedWidget(kToggleNames[which], xmToggleButtonWidgetClass, dates, nullptr);
    SetLabel(mToggle[which], kToggleLabels[which]);
    XtAddCallback(mToggle[which], XmNvalueChangedCallback,
                  Forward<CAdBookPersonal, &CAdBookPersonal::DoValueChanged>, this);
    Place(mToggle[which], top, bottom, 1, which >= kCustom1 ? 7 : 39);
  }

  Place(Label(_w, "s_personalNotes", "Personal Notes"), 63, 69, 2, 40);
  mNotes = new CScrolledText("edit_personalNotes");
  mNotes->create(_w);
  mNotes->manage();
  Place(mNotes->baseWidget(), 70, 98, 2, 98);

  mNotes->AddListener(this);
  for (int which = kBirthday; which <= kCustom2; which++) {
    mDate[which]->AddListener(this);
    EnableDate(which, 0);
  }
}

void CAdBookPersonal::EnableDate(int which, int on)
{
  const Boolean b = on ? True : False;
  XtSetSensitive(mDate[which]->GetTextWidget(), b);
  if (mDate[which]->GetSpinWidget()) XtSetSensitive(mDate[which]->GetSpinWidget(), b);
  if (mDate[which]->GetCalendarButton()) XtSetSensitive(mDate[which]->GetCalendarButton(), b);
  if (which >= kCustom1) mNaming[which - kCustom1]->SetSensitive(on);
}

void CAdBookPersonal::SetData(OVIAPI_AddressBookEntry &entry)
{
  StopListening();
  mModified = 0;
  VRX_ABPagePersonal::SetData(entry);
  const bool view = mMode == VRX_AddrBookEntryBook::kViewEntry;
  for (int which = kBirthday; which <= kCustom2; which++) {
    const OVIAPI_Date &date = DateOf(entry, which);
    if (IsNullDate(date)) {
      mDate[which]->SetDate();
      XmToggleButtonSetState(mToggle[which], False, True);
      XtSetSensitive(mAdd[which], False);
      XtSetSensitive(mFind[which], False);
    } else {
      XmToggleButtonSetState(mToggle[which], True, True);
      if (view) mDate[which]->SetModifiable(0);
      mDate[which]->SetDate(date);
      XtSetSensitive(mFind[which], mEventExists[which] ? True : False);
      XtSetSensitive(mAdd[which], !mEventExists[which] && !view ? True : False);
    }
    if (which == kCustom1) mNaming[0]->SetString(entry.PersonalInfo.Date1Info);
    if (which == kCustom2) mNaming[1]->SetString(entry.PersonalInfo.Date2Info);
  }
  mNickName->SetString(entry.AliasName);
  mSpouse->SetString(entry.PersonalInfo.SpouseName);
  mNotes->SetString(mPersonalNotes);
  StartListening();
}

int CAdBookPersonal::GetData(OVIAPI_AddressBookEntry &entry)
{
  for (int which = kBirthday; which <= kCustom2; which++) {
    if (XmToggleButtonGetState(mToggle[which])) {
      mDate[which]->GetDate(DateOf(entry, which));
      LinkOf(entry, which) = LinkOf(mEntry, which);
      if (which >= kCustom1) {
        VRX_String text;
        mNaming[which - kCustom1]->GetString(text);
        char *out = which == kCustom1 ? entry.PersonalInfo.Date1Info : entry.PersonalInfo.Date2Info;
        memset(out, 0, 129);
        strncpy(out, text.GetText(), 128);
      }
    } else {
      memset(&DateOf(entry, which), 0, sizeof(OVIAPI_Date));
      EvInstAttIdxSetNull(&LinkOf(entry, which));
    }
  }
  VRX_String text;
  mNickName->GetString(text);
  memset(entry.AliasName, 0, sizeof entry.AliasName);
  strncpy(entry.AliasName, text.GetText(), 32);
  mSpouse->GetString(text);
  memset(entry.PersonalInfo.SpouseName, 0, sizeof entry.PersonalInfo.SpouseName);
  strncpy(entry.PersonalInfo.SpouseName, text.GetText(), 64);
  mNotes->GetString(mPersonalNotes);
  return 1;
}

void CAdBookPersonal::ListenToMessage(mID message, void *param)
{
  try {
    if (message == 27) {
      if (param == mNaming[0]) FieldChanged("XATTIDDATEINFO#1");
      else if (param == mNaming[1]) FieldChanged("XATTIDDATEINFO#2");
      else if (param == mNickName) FieldChanged("ALIASNAME");
      else if (param == mSpouse) FieldChanged("SPOUSENAME");
      else if (param == mNotes) mNotesChanged = 1;
      mModified = 1;
    } else if (message == 28) {
      for (int which = kBirthday; which <= kCustom2; which++)
        if (param == mDate[which]) OnDateChanged(which);
      mModified = 1;
    }
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

void CAdBookPersonal::GetEntryName(VRX_String &last, VRX_String &first)
{
  if (mEntryBook) mEntryBook->GetNames(last, first);
}

void CAdBookPersonal::DoFindEvent(VRX_Event *event, VRD_WORK_MODE mode)
{
  if (sShowNote) sShowNote(event, mode);
  else CMenu::FindEntry(event, mode);
}

void CAdBookPersonal::DoValueChanged(Widget w, XtPointer, XtPointer call)
{
  int which = -1;
  for (int i = 0; i < 4; i++)
    if (w == mToggle[i]) which = i;
  if (which < 0) return;
  const int on = call ? static_cast<XmToggleButtonCallbackStruct *>(call)->set != 0 : XmToggleButtonGetState(w);
  EnableDate(which, on);
  if (which <= kAnniversary) {
    XmProcessTraversal(mDate[which]->GetTextWidget(), XmTRAVERSE_CURRENT);
    mDate[which]->SetHighlight((CDateControl::Field)0, on, 0);
  } else {
    XmProcessTraversal(mNaming[which - kCustom1]->GetTextWidget(), XmTRAVERSE_CURRENT);
  }
  if (on) {
    if (mEventExists[which]) XtSetSensitive(mFind[which], True);
    else if (mMode != VRX_AddrBookEntryBook::kViewEntry) XtSetSensitive(mAdd[which], True);
  } else {
    XtSetSensitive(mAdd[which], False);
    XtSetSensitive(mFind[which], False);
    OVIAPI_xEvInstAttId &link = LinkOf(mEntry, which);
    if (!EvInstAttIdxIsNull(&link)) {
      EvInstAttIdxSetNull(&link);
      FieldChanged(LinkField(which));
      mEventExists[which] = 0;
    }
    mChangedLinkedEvents &= (unsigned char)~BitOf(which);
  }
  FieldChanged(DateField(which));
  mModified = 1;
}

void CAdBookPersonal::DoAdd(int which)
{
  int made = 0;
  if (which == kBirthday) made = OnBirthdayCreate(mDate[which]);
  else if (which == kAnniversary) made = OnAnniversaryCreate(mDate[which]);
  else {
    VRX_String text;
    mNaming[which - kCustom1]->GetString(text);
    made = which == kCustom1 ? OnCustom1Create(mDate[which], text) : OnCustom2Create(mDate[which], text);
  }
  if (made) {
    XtSetSensitive(mAdd[which], False);
    XtSetSensitive(mFind[which], True);
  }
}

void CAdBookPersonal::DoFind(int which)
{
  if (which == kBirthday) OnBirthdayFind(mDate[which]);
  else if (which == kAnniversary) OnAnniversaryFind(mDate[which]);
  else if (which == kCustom1) OnCustom1Find(mDate[which]);
  else OnCustom2Find(mDate[which]);
}

void CAdBookPersonal::CheckMode()
{
  const int modifiable = mMode != VRX_AddrBookEntryBook::kViewEntry;
  for (CTextField *f : {mNickName, mSpouse, mNaming[0], mNaming[1]}) f->SetModifiable(modifiable);
  mNotes->SetModifiable(modifiable);
  for (Widget t : mToggle)
    XtVaSetValues(t, XmNindicatorOn, modifiable ? XmINDICATOR_FILL : XmINDICATOR_NONE, XmNsensitive,
                  modifiable ? True : False, nullptr);
}
