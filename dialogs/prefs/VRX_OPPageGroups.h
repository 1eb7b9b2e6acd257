/* The off-line page "Groups": no group, all groups, or the groups of the
** kinds chosen (private, members only, public), fetched from the server
** into a table from which single groups can still be deleted. The choice
** and the kinds are fields of the record; the groups are kept in profile
** section "OFFLINEGROUPS":
**
**   grpCount   the number n of entries (U32)
**   Grp1..n    "group:node", e.g. "1234:1"
**
** Entries of other nodes survive a rewrite, written first.
*/
#ifndef VRX_OPPAGEGROUPS_H
#define VRX_OPPAGEGROUPS_H

#include <vector>

#include "VRX_IdMaps.h"
#include "VRX_OfflinePrefsDlog.h"
#include "VRX_TListBox.h"

class VRX_OPPageGroups : public VRX_OPPageBase {
public:
  enum EToggle { eNone, eAll, eSelected, ePrivate, eMembers, ePublic };
  enum { kBatch = 100 };
  static const char kSection[];   // "OFFLINEGROUPS"

  explicit VRX_OPPageGroups(VRX_Database &db) : VRX_OPPageBase(db) {}
  void PrepareToDisplay(VRX_LST_PREFS &prefs) override;
  int PrepareToHide(VRX_LST_PREFS &prefs) override;
  int CommitChanges() override;
  void InitPage() override;

  virtual VRX_TListBox<OVIAPI_xGroupId> *GetGroupTable() = 0;
  virtual int GetToggle(EToggle which) = 0;
  /* Without notification. */
  virtual void SetToggle(EToggle which, int on) = 0;
  virtual void SetFiltersSensitive(int on) = 0;
  virtual void SetDeleteSensitive(int on) = 0;

  int GetPageData();
  void SetPageData();
  void GetFilters();
  void SetAllFiltersTrue(int on);
  /* The choice or a filter changed: a fresh selection from the server. */
  void OnDownloadSelect();
  void OnGroupType();
  void OnLoad();
  void OnDelete();
  void AddToTable();
  void ReadTableFromProfile();

  /* The select and exclude words of the kinds (private 1, members only 2,
  ** public 4); false when nothing is to be selected. */
  static bool SelectionWords(int mask, int atLeast253, U32 &select, U32 &exclude);

  int mPrivate = 1, mPublic = 0, mMembers = 0;
  int mChoice = 0;   // 0 no group, 1 all groups, 2 selected groups
  VRX_XGroupMap mGroups;
  int mRowCount = 0;

private:
  /* The stored identifiers that parse, in order. */
  std::vector<OVIAPI_xGroupId> ReadStoredIds();
  int HasSelectedRow();
};

#endif
