/* CEventTabAttendee: the attendee page of the event window.
**
**   tab_attendee        XmForm, the page
**     s_add             "Name:", in front of the name control
**     nc_form           a form holding "nc_people", a CNameCtrl (check mark,
**                       groups, search): a resolved name is invited on the
**                       selected dates (OnNameAdd), its groups button opens
**                       the group dialog
**     list_people       a form holding "grid", the people table: two icon columns (the reply,
**                       the other-time proposal) and the name, one row per
**                       attendee in name order, several rows selectable;
**                       the row key is the attendee with a null instance;
**                       "(None)" with a null key and no icon when empty
**     btn_delete        removes the selected rows' people; sensitive while
**                       the table is and a row is selected
**     btn_conflicts     "Check Conflicts": the conflicts of the selected
**                       dates; sensitive while there are attendees
** Answered or viewed, the page shows the table and the conflicts button
** only; daily notes and day events have no conflicts button.
*/
#ifndef CEVENTTABATTENDEE_H
#define CEVENTTABATTENDEE_H

#include <vector>

#include "VRX_Event_TabAttendee.h"

#include <X11/Intrinsic.h>

#include "CListener.h"
#include "TIconArrayListBox.h"

class CNameCtrl;

class CEventTabAttendee : public VRX_Event_TabAttendee, public CListener {
public:
  explicit CEventTabAttendee(VRX_Event_Window &window);
  ~CEventTabAttendee() override;

  void create(Widget parent);
  /* Hides what the dialog mode (new, modify, reply, view) and the event
  ** class do not use. */
  void ShowForMode(int mode, U16 eventClass);
  Widget baseWidget() const { return mForm; }
  Widget GetConflictsButton() const { return mConflictsButton; }
  TIconArrayListBox<OVIAPI_xEvInstAttId> *GetPeopleTable() const { return mPeople; }
  Widget GetDeleteButton() const { return mDeleteButton; }
  CNameCtrl *GetNameCtrl() const { return mNameCtrl; }
  void ListenToMessage(mID message, void *param) override;
  /* Called after every change of the attendees (the window's send command). */
  void SetChangeHook(void (*hook)(void *), void *data)
  {
    mChangeHook = hook;
    mChangeData = data;
  }

  int PeopleTableExist() override { return mPeople != nullptr; }
  int GetRowCount() override { return mPeople ? mPeople->CountItems() : 0; }
  int AddRow(const VRX_String &text, const OVIAPI_xItemId *item, int icon) override;
  void DeleteRow(int row) override;
  void DeleteAllRows() override;
  int FindRow(const OVIAPI_xItemId &item) override;
  void GetRowText(int row, VRX_String &text) override;
  void SetRowIcons(int row, int column0, int column1) override;
  std::vector<OVIAPI_xItemId> GetSelectedItems() override;
  void SelectOnly(int row) override;
  void EnableTable(int enable) override;
  int DisplaySelectGroupDialog(OVIAPI_xGroupId &group) override;
  void GroupMembers(const OVIAPI_xGroupId &group, std::vector<OVIAPI_xItemId> &members) override;
  void FormatName(const OVIAPI_xItemId &item, VRX_String &name) override;
  void SetFocusNameCtrl() override;
  int GetNameCtrlXId(OVIAPI_xItemId &item, OVIAPI_xGroupId &group, int &isGroup) override;
  void ClearNameCtrl() override;
  void DisplayDisallowedMembers(VRX_Database &database, VRX_XItemMap &refused) override;

  void AddxItem(const OVIAPI_xItemId &item) override;
  void DelxItem(const OVIAPI_xItemId &item) override;
  void OnDelete() override;

private:
  void Changed();
  /* The delete button follows the table's sensitivity and selection. */
  void UpdateDeleteButton();
  bool ValidRow(int row) const { return mPeople && row >= 0 && row < (int)mPeople->CountItems(); }
  static void DeleteCallback(Widget w, XtPointer client, XtPointer call);
  static void ConflictsCallback(Widget w, XtPointer client, XtPointer call);

  Widget mForm = nullptr, mTableForm = nullptr, mDeleteButton = nullptr;
  Widget mNameLabel = nullptr, mNameForm = nullptr, mConflictsButton = nullptr;
  TIconArrayListBox<OVIAPI_xEvInstAttId> *mPeople = nullptr;   // "list_people", owned
  CNameCtrl *mNameCtrl = nullptr;
  bool mTableEnabled = true;
  void (*mChangeHook)(void *) = nullptr;
  void *mChangeData = nullptr;
};

#endif
