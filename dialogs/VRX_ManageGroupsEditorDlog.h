/* VRX_ManageGroupsEditorDlog: the logic of "Group Properties": one server
** group's name, kind and members. Nothing reaches the server before OK;
** then the removals (one member-list write), the additions (one add) and
** the group record, in that order.
**
** mRemoved and mAdded hold the difference between the member list and the
** group as it was when the editor opened; they never hold the same item
** (adding a removed member takes it out of mRemoved, removing an added one
** out of mAdded).
*/
#ifndef VRX_MANAGEGROUPSEDITORDLOG_H
#define VRX_MANAGEGROUPSEDITORDLOG_H

#include "VRX_AutoContext.h"
#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "VRX_TListBox.h"

class VRX_Database;
class VRX_NameCtrl;

class VRX_ManageGroupsEditorDlog {
public:
  enum EAlert { eLastMember = 0, eKindNotAllowed = 1, eNoName = 2, eDuplicate = 3 };

  explicit VRX_ManageGroupsEditorDlog(VRX_Database &db);
  virtual ~VRX_ManageGroupsEditorDlog();
  virtual void InitDialog(int publicRight, int adminRight, const OVIAPI_Group &group,
                          VRX_TListBox<OVIAPI_xGroupId> *groupList, int newGroup);
  /* True for OK or Yes. */
  virtual int ShowAlert(EAlert alert, const VRX_String *text = nullptr);
  virtual int DisplaySearchDialog(VRX_XItemMap &map) = 0;
  virtual VRX_TListBox<OVIAPI_xItemId> *GetMemberList() = 0;
  virtual VRX_NameCtrl *GetNameCtrl() = 0;
  virtual int GetPageData() = 0;
  virtual void SetPageData() = 0;
  /* The print dialog of one group: its members (an item list), name,
  ** access kind and owner ("One group"). */
  virtual void PrintMember(HLIST *members, VRX_String &name, U32 access, OVIAPI_xItemId &owner)
  {
    (void)members, (void)name, (void)access, (void)owner;
  }

  /* The listed members read and printed with the name and kind shown. */
  void OnPrintMember();
  void OnAddMember();
  void OnSearch();
  void OnDeleteMember();
  void OnMemberSelect();
  /* 1 when the group was written. */
  int OnOK();

  const VRX_XItemMap &GetAdded() const { return mAdded; }
  const VRX_XItemMap &GetRemoved() const { return mRemoved; }
  const OVIAPI_Group &GetGroup() const { return mGroup; }

protected:
  void AddMapToList(VRX_XItemMap &items);
  /* The kind into the record: security and owner. */
  void SetGroupType(OVIAPI_Group &group, int kind);
  void ApplyChangesToGroup();
  /* Drops the items that already have a row. */
  void DropListed(VRX_XItemMap &items);
  int HasNoneRow();

  VRX_String mOriginalName;
  VRX_String mNewName;
  U32 mKind;
  VRX_XItemMap mRemoved;
  VRX_XItemMap mAdded;
  OVIAPI_Group mGroup;
  VRX_Database &mDatabase;
  VRX_AutoContext mContext;
  VRX_TListBox<OVIAPI_xGroupId> *mGroupList;   // the manage dialog's; not owned
  int mPublicRight;
  int mAdminRight;
};

#endif
