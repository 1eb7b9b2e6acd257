/* The off-line page "Participants": the users and resources whose agendas
** a download copies, kept in profile section "OFFLINEITEMS":
**
**   grpCount   the number n of entries (U32)
**   User1..n   "item:node", e.g. "300:1"
**
** The signed-in user is always added when the section is read. Names typed
** (a group adds its members), the search dialog and the group picker add
** entries; Delete removes the selected rows. OK rewrites the section.
*/
#ifndef VRX_OPPAGEPR_H
#define VRX_OPPAGEPR_H

#include "VRX_IdMaps.h"
#include "VRX_OfflinePrefsDlog.h"
#include "VRX_TListBox.h"

class VRX_OPPagePR : public VRX_OPPageBase {
public:
  enum { kMembersPage = 20, kEmptyText = 21038 };
  static const char kSection[];   // "OFFLINEITEMS"

  explicit VRX_OPPagePR(VRX_Database &db) : VRX_OPPageBase(db) {}
  void PrepareToDisplay(VRX_LST_PREFS &) override {}
  /* 1 when the table is not empty; else the alert 21038 and 0. */
  int PrepareToHide(VRX_LST_PREFS &prefs) override;
  int CommitChanges() override;
  void InitPage() override;

  virtual VRX_TListBox<OVIAPI_xItemId> *GetList() = 0;
  virtual int DisplaySearchDialog(VRX_XItemMap &picked) = 0;
  virtual int DisplayGroupDialog(OVIAPI_xGroupId &group) = 0;
  virtual void GetUserData() = 0;

  void OnSearch();
  void OnNameCtrl();
  void OnDelete();
  void OnGroup();
  void ReadTableFromProfile();
  void AddToTable();

  VRX_XItemMap mItems;
  OVIAPI_xItemId mCurrentItem = {0, 0};
  OVIAPI_xGroupId mCurrentGroup = {0, 0};
  int mIsGroup = 0;
  int mRowCount = 0;

private:
  void AddGroupMembers(const OVIAPI_xGroupId &group);
};

#endif
