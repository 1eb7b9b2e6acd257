#include "CEventTabAttendee.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include <cstring>

#include "CAlert.h"
#include "CApplication.h"
#include "CIconListFit.h"
#include "CNameCtrl.h"
#include "CSelectGroup.h"
#include "VRX_Database.h"
#include "VRX_Event_Editor.h"
#include "VRX_Event_Window.h"
#include "VRX_GenPrefs.h"

CEventTabAttendee::CEventTabAttendee(VRX_Event_Window &window) : VRX_Event_TabAttendee(window) {}

namespace {

const unsigned short kIconColumns = 2;

}  // namespace

CEventTabAttendee::~CEventTabAttendee()
{
  delete mPeople;
  delete mNameCtrl;
}

void CEventTabAttendee::create(Widget parent)
{
  mForm = XtVaCreateWidget("tab_attendee", xmFormWidgetClass, parent, nullptr);
  mNameLabel = XtVaCreateManagedWidget("s_add", xmLabelWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                       XmNtopOffset, 8, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 4, nullptr);
  XmString label = XmStringCreateLocalized(const_cast<char *>("Name:"));
  XtVaSetValues(mNameLabel, XmNlabelString, label, nullptr);
  XmStringFree(label);
  mNameForm = XtVaCreateManagedWidget("nc_form", xmFormWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                      XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, mNameLabel,
                                      XmNrightAttachment, XmATTACH_FORM, nullptr);
  mNameCtrl = new CNameCtrl("nc_people", CNameCtrl::kResolve,
                            CNameCtrl::kCheckMark | CNameCtrl::kGroupsButton | CNameCtrl::kSearchButton);
  mNameCtrl->create(mNameForm);
  mNameCtrl->AddListener(this);
  XtVaSetValues(mNameCtrl->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, nullptr);
  mNameCtrl->manage();
  mDeleteButton = XtVaCreateManagedWidget("btn_delete", xmPushButtonWidgetClass, mForm, XmNbottomAttachment,
                                          XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
  label = XmStringCreateLocalized(const_cast<char *>("Delete"));
  XtVaSetValues(mDeleteButton, XmNlabelString, label, nullptr);
  XmStringFree(label);
  XtAddCallback(mDeleteButton, XmNactivateCallback, DeleteCallback, this);
  mConflictsButton = XtVaCreateManagedWidget("btn_conflicts", xmPushButtonWidgetClass, mForm, XmNbottomAttachment,
                                             XmATTACH_FORM, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget,
                                             mDeleteButton, XmNrightOffset, 4, nullptr);
  label = XmStringCreateLocalized(const_cast<char *>("Check Conflicts"));
  XtVaSetValues(mConflictsButton, XmNlabelString, label, nullptr);
  XmStringFree(label);
  XtAddCallback(mConflictsButton, XmNactivateCallback, ConflictsCallback, this);
  // The table's grid inside a form of the table's name, which the page lays out.
  mTableForm = XtVaCreateWidget("list_people", xmFormWidgetClass, mForm, XmNtopAttachment, XmATTACH_WIDGET,
                                XmNtopWidget, mNameForm, XmNleftAttachment, XmATTACH_FORM,
                                XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_WIDGET,
                                XmNbottomWidget, mDeleteButton, nullptr);
  mPeople = new TIconArrayListBox<OVIAPI_xEvInstAttId>("list_people");
  mPeople->create(mTableForm);
  Widget grid = mPeople->baseWidget();
  XtVaSetValues(grid, XmNheight, 110, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, nullptr);
  mPeople->Initialise(kIconColumns);
  mPeople->SetSorting(1, nullptr);
  mPeople->SetSelectionPolicy(LB::kMultipleRows);
  mPeople->AddListener(this);
  FitIconListOnResize<kIconColumns>(mPeople);
  mPeople->manage();
  XtManageChild(mTableForm);
  UpdateDeleteButton();
}

void CEventTabAttendee::ShowForMode(int mode, U16 eventClass)
{
  if (!mForm) return;
  if (eventClass == 3 || eventClass == 4) XtUnmanageChild(mConflictsButton);
  if (mode != eEventReply && mode != eEventView) return;
  // Answered or viewed: the table alone, over the page's free space.
  for (Widget w : {mNameLabel, mNameForm, mDeleteButton}) XtUnmanageChild(w);
  const bool conflicts = XtIsManaged(mConflictsButton);
  if (conflicts) XtVaSetValues(mConflictsButton, XmNrightAttachment, XmATTACH_FORM, nullptr);
  XtVaSetValues(mTableForm, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment,
                conflicts ? XmATTACH_WIDGET : XmATTACH_FORM, XmNbottomWidget, conflicts ? mConflictsButton : nullptr,
                nullptr);
}

void CEventTabAttendee::ListenToMessage(mID message, void *param)
{
  try {
    if (mPeople && param == mPeople) {
      if (message == TIconListBoxCore::kMsgRowSelected || message == TIconListBoxCore::kMsgRowDeselected ||
          message == TIconListBoxCore::kMsgListEmpty)
        UpdateDeleteButton();
      return;
    }
    if (message == 36) OnNameAdd();      // the check resolved a name
    else if (message == 34) OnGroup();   // the groups button
    else if (message == 33) OnSearch();
    else return;
    Changed();
  } catch (int thrown) {
    CApplication::ReportCallbackException("CEventTabAttendee", thrown);
  }
}

void CEventTabAttendee::DeleteCallback(Widget, XtPointer client, XtPointer)
{
  try {
    static_cast<CEventTabAttendee *>(client)->OnDelete();
  } catch (int thrown) {
    CApplication::ReportCallbackException("CEventTabAttendee", thrown);
  }
}

void CEventTabAttendee::ConflictsCallback(Widget, XtPointer client, XtPointer)
{
  try {
    static_cast<CEventTabAttendee *>(client)->OnConflict();
  } catch (int thrown) {
    CApplication::ReportCallbackException("CEventTabAttendee", thrown);
  }
}

void CEventTabAttendee::UpdateDeleteButton()
{
  if (mConflictsButton) {
    const bool any = mTableEnabled && mPeople && GetAttendeeCount() > 0;
    if ((XtIsSensitive(mConflictsButton) != 0) != any) XtSetSensitive(mConflictsButton, any ? True : False);
  }
  if (!mDeleteButton) return;
  bool on = mTableEnabled && mPeople && !GetSelectedItems().empty();
  if ((XtIsSensitive(mDeleteButton) != 0) != on) XtSetSensitive(mDeleteButton, on ? True : False);
}

void CEventTabAttendee::Changed()
{
  if (mChangeHook) mChangeHook(mChangeData);
}

void CEventTabAttendee::AddxItem(const OVIAPI_xItemId &item)
{
  VRX_Event_TabAttendee::AddxItem(item);
  UpdateDeleteButton();
  Changed();
}

void CEventTabAttendee::DelxItem(const OVIAPI_xItemId &item)
{
  VRX_Event_TabAttendee::DelxItem(item);
  UpdateDeleteButton();
  Changed();
}

void CEventTabAttendee::OnDelete()
{
  VRX_Event_TabAttendee::OnDelete();
  Changed();
}

int CEventTabAttendee::AddRow(const VRX_String &text, const OVIAPI_xItemId *item, int icon)
{
  if (!mPeople) return -1;
  // The key of an attendee's row: the item with a null instance; a null key
  // is the "(None)" row.
  OVIAPI_xEvInstAttId key;
  memset(&key, 0, sizeof key);
  if (item) key.xItemId = *item;
  return mPeople->Add(text, key, (unsigned short)icon);
}

void CEventTabAttendee::DeleteRow(int row)
{
  if (!ValidRow(row)) return;
  mPeople->Delete((unsigned short)row);
  UpdateDeleteButton();
}

void CEventTabAttendee::DeleteAllRows()
{
  if (!mPeople) return;
  mPeople->DeleteAll();
  UpdateDeleteButton();
}

int CEventTabAttendee::FindRow(const OVIAPI_xItemId &item)
{
  if (!mPeople) return -1;
  OVIAPI_xItemId none;
  memset(&none, 0, sizeof none);
  OVIAPI_xEvInstAttId key;
  for (unsigned short i = 0; i < mPeople->CountItems(); i++) {
    memset(&key, 0, sizeof key);
    mPeople->GetData(i, key);
    if (ItemIdxCmp(&key.xItemId, &none) != 0 && ItemIdxCmp(&key.xItemId, &item) == 0) return (int)i;
  }
  return -1;
}

void CEventTabAttendee::GetRowText(int row, VRX_String &text)
{
  text = VRX_String();
  if (ValidRow(row)) mPeople->GetString((unsigned short)row, text);
}

void CEventTabAttendee::SetRowIcons(int row, int column0, int column1)
{
  if (!ValidRow(row)) return;
  mPeople->SetColumnIconID((unsigned short)row, 0, (unsigned short)column0);
  mPeople->SetColumnIconID((unsigned short)row, 1, (unsigned short)column1);
}

std::vector<OVIAPI_xItemId> CEventTabAttendee::GetSelectedItems()
{
  std::vector<OVIAPI_xItemId> out;
  if (!mPeople) return out;
  OVIAPI_xItemId none;
  memset(&none, 0, sizeof none);
  unsigned short count = 0;
  unsigned short *rows = mPeople->GetSelection(count);
  for (unsigned short i = 0; i < count; i++) {
    OVIAPI_xEvInstAttId key;
    memset(&key, 0, sizeof key);
    mPeople->GetData(rows[i], key);
    if (ItemIdxCmp(&key.xItemId, &none) != 0) out.push_back(key.xItemId);
  }
  delete[] rows;
  return out;
}

void CEventTabAttendee::SelectOnly(int row)
{
  if (!mPeople) return;
  mPeople->SelectAll(0);
  if (ValidRow(row)) mPeople->SetSelected(1, (unsigned short)row);
  UpdateDeleteButton();
}

void CEventTabAttendee::EnableTable(int enable)
{
  mTableEnabled = enable != 0;
  if (mPeople) mPeople->SetSensitive(enable);
  UpdateDeleteButton();
}

int CEventTabAttendee::DisplaySelectGroupDialog(OVIAPI_xGroupId &group)
{
  return CSelectGroup::Display(mForm, group) ? 1 : 0;
}

void CEventTabAttendee::GroupMembers(const OVIAPI_xGroupId &group, std::vector<OVIAPI_xItemId> &members)
{
  members.clear();
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return;
  VRX_XItemMap all;
  {
    VRX_AutoSet set(db->GetSession());
    U32 count = 0;
    db->SelectItemsByGroup(set, group, count, 0, 0);
    for (int first = 1, end = count == 0; !end; first = 0) {
      VRX_XItemMap page;
      db->EnumerateItems(set, first, page, end, 20);
      all.DoMerge(page);
    }
  }
  OVIAPI_xItemId id;
  OVIAPI_Item rec;
  for (bool more = all.GetFirst(id, rec); more; more = all.GetNext(id, rec)) members.push_back(id);
}

void CEventTabAttendee::FormatName(const OVIAPI_xItemId &item, VRX_String &name)
{
  if (VRX_Database::sDB) VRX_GenPrefs::FormatItemName(item, *VRX_Database::sDB, name);
}

void CEventTabAttendee::SetFocusNameCtrl()
{
  if (mNameCtrl) mNameCtrl->FocusOnEditField();
}

int CEventTabAttendee::GetNameCtrlXId(OVIAPI_xItemId &item, OVIAPI_xGroupId &group, int &isGroup)
{
  return mNameCtrl ? mNameCtrl->GetXId(item, group, isGroup) : 0;
}

void CEventTabAttendee::ClearNameCtrl()
{
  if (mNameCtrl) mNameCtrl->SetEditField(VRX_String());
}

void CEventTabAttendee::DisplayDisallowedMembers(VRX_Database &database, VRX_XItemMap &refused)
{
  VRX_String text("Unable to Invite:"), name;
  OVIAPI_xItemId id;
  OVIAPI_Item rec;
  for (bool more = refused.GetFirst(id, rec); more; more = refused.GetNext(id, rec)) {
    VRX_GenPrefs::FormatItemName(id, database, name);
    text += "\n";
    text += name;
  }
  CAlert::DisplayWarning(mForm, text, 1131);
}
