/* VRX_SelectGroupDialog: the logic of the "Select Group" dialog: the kinds
** of group listed (a mask: 1 private, 2 members only, 4 public), the groups
** of those kinds read from the server page by page and listed by name, and
** the selected group's name, owner and members. The screen side supplies
** the two lists and moves the page data between the widgets and the logic.
**
** With no group of the chosen kinds, or no kind chosen, both lists hold the
** one row "(None)" with a null identifier. Failures of the data layer go
** through as it raises them (1003).
*/
#ifndef VRX_SELECTGROUPDIALOG_H
#define VRX_SELECTGROUPDIALOG_H

#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "VRX_TListBox.h"
#include "ovirecs.h"

class VRX_Database;

class VRX_SelectGroupDialog {
public:
  enum { kPrivate = 1, kMembersOnly = 2, kPublic = 4 };
  enum { kPageSize = 20 };

  explicit VRX_SelectGroupDialog(VRX_Database &database);
  virtual ~VRX_SelectGroupDialog();

  /* Private groups listed, the first one selected. */
  virtual void InitDialog();
  /* The group list refilled for the kinds; its first row selected. */
  virtual void UpdateGroupList();
  /* Logic to screen and screen to logic. */
  virtual void SetPageData() = 0;
  virtual int GetPageData() = 0;
  virtual VRX_TListBox<OVIAPI_xItemId> *GetMemberList() = 0;
  virtual VRX_TListBox<OVIAPI_xGroupId> *GetGroupList() = 0;
  /* The groups' list printed, or the members of the groups in the list. */
  virtual void PrintGroup(ListStruct **groups) = 0;
  virtual void PrintMember(ListStruct **groups) = 0;

  /* A kind toggle changed. */
  void OnCheckBox();
  /* The group list selected a row (message 21). */
  void OnGroupSelect();
  void OnPrintGroups();
  void OnPrintMembers();
  void SetGroupList(VRX_XGroupMap &groups);
  void SetMemberList(VRX_XItemMap &members);
  void RetrieveGroups(VRX_XGroupMap &groups);
  void RetrieveMembers(const OVIAPI_xGroupId &group, VRX_XItemMap &members);
  /* The group list holds groups (not the "(None)" row). */
  int HasGroups();

  /* The server's select masks for the kinds. */
  static void SelectMasks(U8 kinds, int atLeast253, U32 &include, U32 &exclude);

  U8 GetGroupTypes() const { return mGroupTypes; }
  const OVIAPI_xGroupId &GetGroupId() const { return mGroupId; }
  const VRX_String &GetGroupName() const { return mGroupName; }
  const VRX_String &GetOwnerName() const { return mOwnerName; }

protected:
  VRX_Database &mDatabase;
  U8 mGroupTypes;
  OVIAPI_xGroupId mGroupId;
  U32 mHasSelection;
  VRX_String mGroupName;
  VRX_String mOwnerName;

private:
  /* Builds the list of ids, then prints it; a failed list call is reported. */
  template <class Fill>
  void Print(int label, Fill fill, void (VRX_SelectGroupDialog::*print)(ListStruct **));
  void PrintGroupList(ListStruct **groups) { PrintGroup(groups); }
  void PrintMemberList(ListStruct **groups) { PrintMember(groups); }
};

#endif
