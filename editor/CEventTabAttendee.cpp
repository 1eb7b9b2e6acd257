#include "CEventTabAttendee.h"

#include <Xm/Form.h>
#include <Xm/List.h>
#include <Xm/PushB.h>

#include "CAlert.h"
#include "CApplication.h"
#include "CNameCtrl.h"
#include "CSelectGroup.h"
#include "VRX_Database.h"
#include "VRX_Event_Window.h"
#include "VRX_GenPrefs.h"

CEventTabAttendee::CEventTabAttendee(VRX_Event_Window &window) : VRX_Event_TabAttendee(window) {}

CEventTabAttendee::~CEventTabAttendee() { delete mNameCtrl; }

void CEventTabAttendee::create(Widget parent)
{
  mForm = XtVaCreateWidget("tab_attendee", xmFormWidgetClass, parent, nullptr);
  mNameCtrl = new CNameCtrl("nameCtrl", CNameCtrl::kResolve,
                            CNameCtrl::kCheckMark | CNameCtrl::kGroupsButton | CNameCtrl::kSearchButton);
  mNameCtrl->create(mForm);
  mNameCtrl->AddListener(this);
  XtVaSetValues(mNameCtrl->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_FORM, nullptr);
  mNameCtrl->manage();
  mDeleteButton = XtVaCreateManagedWidget("btn_delete", xmPushButtonWidgetClass, mForm, XmNbottomAttachment,
                                          XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
  XmString label = XmStringCreateLocalized(const_cast<char *>("Delete"));
  XtVaSetValues(mDeleteButton, XmNlabelString, label, nullptr);
  XmStringFree(label);
  XtAddCallback(mDeleteButton, XmNactivateCallback, DeleteCallback, this);
  Arg args[8];
  Cardinal n = 0;
  XtSetArg(args[n], XmNselectionPolicy, XmEXTENDED_SELECT); n++;
  XtSetArg(args[n], XmNvisibleItemCount, 5); n++;
  mList = XmCreateScrolledList(mForm, const_cast<char *>("list_people"), args, n);
  XtVaSetValues(XtParent(mList), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mNameCtrl->baseWidget(),
                XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment,
                XmATTACH_WIDGET, XmNbottomWidget, mDeleteButton, nullptr);
  XtManageChild(mList);
}

void CEventTabAttendee::ListenToMessage(mID message, void *)
{
  try {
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

void CEventTabAttendee::Changed()
{
  if (mChangeHook) mChangeHook(mChangeData);
}

void CEventTabAttendee::AddxItem(const OVIAPI_xItemId &item)
{
  VRX_Event_TabAttendee::AddxItem(item);
  Changed();
}

void CEventTabAttendee::DelxItem(const OVIAPI_xItemId &item)
{
  VRX_Event_TabAttendee::DelxItem(item);
  Changed();
}

void CEventTabAttendee::OnDelete()
{
  VRX_Event_TabAttendee::OnDelete();
  Changed();
}

int CEventTabAttendee::AddRow(const VRX_String &text, const OVIAPI_xItemId *item, int)
{
  size_t row = 0;
  while (row < mRows.size() && strcmp(mRows[row].text.GetText(), text.GetText()) <= 0) row++;
  Row r{text, item == nullptr, {}};
  if (item) r.item = *item;
  mRows.insert(mRows.begin() + row, r);
  XmString s = XmStringCreateLocalized(const_cast<char *>(text.GetText()));
  XmListAddItemUnselected(mList, s, (int)row + 1);
  XmStringFree(s);
  return (int)row;
}

void CEventTabAttendee::DeleteRow(int row)
{
  if (row < 0 || row >= (int)mRows.size()) return;
  mRows.erase(mRows.begin() + row);
  XmListDeletePos(mList, row + 1);
}

void CEventTabAttendee::DeleteAllRows()
{
  mRows.clear();
  XmListDeleteAllItems(mList);
}

int CEventTabAttendee::FindRow(const OVIAPI_xItemId &item)
{
  for (size_t i = 0; i < mRows.size(); i++)
    if (!mRows[i].none && ItemIdxCmp(&mRows[i].item, &item) == 0) return (int)i;
  return -1;
}

void CEventTabAttendee::GetRowText(int row, VRX_String &text)
{
  text = row >= 0 && row < (int)mRows.size() ? mRows[row].text : VRX_String();
}

std::vector<OVIAPI_xItemId> CEventTabAttendee::GetSelectedItems()
{
  std::vector<OVIAPI_xItemId> out;
  int *positions = nullptr, count = 0;
  if (XmListGetSelectedPos(mList, &positions, &count)) {
    for (int i = 0; i < count; i++) {
      int row = positions[i] - 1;
      if (row >= 0 && row < (int)mRows.size() && !mRows[row].none) out.push_back(mRows[row].item);
    }
    XtFree(reinterpret_cast<char *>(positions));
  }
  return out;
}

void CEventTabAttendee::SelectOnly(int row)
{
  XmListDeselectAllItems(mList);
  if (row >= 0 && row < (int)mRows.size()) XmListSelectPos(mList, row + 1, False);
}

void CEventTabAttendee::EnableTable(int enable)
{
  XtSetSensitive(mList, enable ? True : False);
  XtSetSensitive(mDeleteButton, enable ? True : False);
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
