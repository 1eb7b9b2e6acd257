/* VRX_SelGrpAgendaDlog: the logic of the dialog that acts as a designate,
** opens a group view, or changes the members of one, for oneself or as a
** designate (the mode). It works on the caller's item map, changed in
** place (also when the dialog is cancelled): names come from the name
** control (a person, a resource or a whole group), the search dialog or
** the group chooser; rows are removed from the list.
**
** LIMIT
**   The map never holds more than "groupviewmax" entries: the addition
**   that would pass it is refused with HandleError(eLimit) and stops the
**   adding; what was added before stays. An id already held is skipped
**   without a word. Every way of adding ends in AddToTable.
**
** Group members are read 20 per enumeration call.
*/
#ifndef VRX_SELGRPAGENDADLOG_H
#define VRX_SELGRPAGENDADLOG_H

#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "VRX_TListBox.h"

class VRX_Database;

class VRX_SelGrpAgendaDlog {
public:
  enum ESelGrpAgendaMode { eActAsDesignate = 0, eOpenGroupView = 1, eModifyGroup = 2, eModifyGroupAsDesignate = 3 };
  enum EError { eLimit = 1 };
  enum { kMembersPage = 20 };

  explicit VRX_SelGrpAgendaDlog(VRX_Database &db);
  virtual ~VRX_SelGrpAgendaDlog();
  virtual void EnableNameControl() = 0;
  virtual void DisableNameControl() = 0;
  virtual void EnableRemoveButton() = 0;
  virtual void DisableRemoveButton() = 0;
  virtual void EnableTable() = 0;
  virtual void DisableTable() = 0;
  virtual void PrepareDialog(VRX_XItemMap &map, const OVIAPI_xItemId &owner, int reset, ESelGrpAgendaMode mode);
  /* The name control's result into mFoundItemId, mFoundGroupId, mFoundIsGroup. */
  virtual void GetUserData() = 0;
  virtual int DisplaySearchDialog(VRX_XItemMap &picked) = 0;
  virtual int DisplayGroupDialog(OVIAPI_xGroupId &group) = 0;
  virtual VRX_TListBox<OVIAPI_xItemId> *GetList() = 0;
  virtual void HandleError(EError error) = 0;
  virtual void SetFocusOnList() = 0;
  virtual void SetFocusOnNameCtrl() = 0;
  virtual int GetIsGroupAgenda() { return mIsGroupAgenda; }

  void OnNameCtrl();
  void OnSearch();
  void OnGroup();
  void OnDelete();
  void OnGroupRadioButton();
  void OnSingleRadioButton();
  void AddToTable();

  const VRX_String &GetOwnerName() const { return mOwnerName; }
  ESelGrpAgendaMode GetMode() const { return mMode; }

protected:
  /* Adds one item unless held; 0 when the limit stopped it. */
  int AddGuarded(const OVIAPI_xItemId &id, const OVIAPI_Item &item);
  /* The members of the group, read in pages, added in order. */
  void AddGroupMembers(const OVIAPI_xGroupId &group);
  unsigned long Limit() const;

  VRX_XItemMap *mItemMap;          // the caller's; not owned, changed in place
  OVIAPI_xItemId mFoundItemId;     // found by the name control; scratch of OnDelete
  OVIAPI_xItemId mOwnerId;         // whom the dialog is about
  OVIAPI_xGroupId mFoundGroupId;   // found by the name control
  int mFoundIsGroup;               // the name control found a group
  VRX_Database &mDB;
  ESelGrpAgendaMode mMode;
  VRX_String mOwnerName;           // given name, initials, surname
  int mIsGroupAgenda;              // a group view rather than one agenda
};

#endif
