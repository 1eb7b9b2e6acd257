/* VRX_ManageGroupsDlog: the logic of "Manage Groups": the server groups the
** signed-in user may manage, listed by kind ("[PUB] ", "[PRV] ", "[ADM] ",
** "[MEM] " before the name), created, opened in the group editor and
** deleted. Every change goes to the server at once.
**
** An empty list holds the one row "(None)" with the null group id; every
** operation takes that row for "no groups".
**
** The two rights come from the operator's security record of type 7 for
** the user (else the default one): 1 public groups, 2 Admin groups (the
** operator's public groups).
*/
#ifndef VRX_MANAGEGROUPSDLOG_H
#define VRX_MANAGEGROUPSDLOG_H

#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "VRX_TListBox.h"

class VRX_Database;

class VRX_ManageGroupsDlog {
public:
  enum EKind { kPublic = 1, kPrivate = 2, kAdmin = 3, kMembersOnly = 4 };
  enum EAlert { eDeleteGroups = 0 };
  enum { kNoneText = 21211, kUntitledText = 21132, kDeleteQuestion = 22777 };

  explicit VRX_ManageGroupsDlog(VRX_Database &db);
  virtual ~VRX_ManageGroupsDlog();
  /* The rights read and the list filled. */
  virtual void InitDialog();
  /* The group editor: true when it closed with OK. */
  virtual int DisplayManageGroupsEditor(OVIAPI_Group &group, VRX_TListBox<OVIAPI_xGroupId> &list, int newGroup) = 0;
  /* True for Yes. */
  virtual int ShowAlert(EAlert alert, const VRX_String *text = nullptr);
  virtual VRX_TListBox<OVIAPI_xGroupId> *GetGroupList() = 0;
  virtual int GetPageData() = 0;
  virtual void SetPageData() = 0;
  /* The print dialog of the groups whose ids the list holds ("Group list"). */
  virtual void PrintGroup(HLIST *groups) { (void)groups; }

  void OnNewGroup();
  void OnEditGroup();
  void OnDeleteGroup();
  /* Every listed group, in row order, printed. */
  void OnPrintGroup();

  int GetPublicRight() const { return mPublicRight; }
  int GetAdminRight() const { return mAdminRight; }

  /* The kind of a group (the operator's public groups are Admin). */
  static int GetGroupType(VRX_Database &db, const OVIAPI_Group &group);
  /* The row text: the kind's prefix and the name. */
  static void FormatGroupRow(int kind, const char *name, VRX_String &text);
  /* Whether the list holds the "(None)" row. */
  static int HasNoneRow(VRX_TListBox<OVIAPI_xGroupId> &list);
  static void AddNoneRow(VRX_TListBox<OVIAPI_xGroupId> &list);
  /* Every member of the group, read in pages. */
  static void ReadMembers(VRX_Database &db, const OVIAPI_xGroupId &group, VRX_XItemMap &members);

protected:
  /* mPublicRight and mAdminRight from the operator's record. */
  virtual void ReadRights();
  void InitGroup(OVIAPI_Group &group);

  VRX_Database &mDatabase;
  int mPublicRight;
  int mAdminRight;
};

#endif
