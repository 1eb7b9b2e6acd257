/* VRX_Event_TabAttendee: the attendee page of the event window.
**
** One table row per attendee of the selected dates (key: the attendee's
** item), sorted by name, with the answer icons when exactly one date is
** selected; a "(None)" row when there is none. Adding a name or a group
** invites it on every selected date; deleting rows removes them from every
** selected date. Nobody the working user may not invite is added: a typed
** name gives message 12, a group or a search lists them apart. The table,
** the name control, the group dialog and the group members are reached
** through the pure virtual operations (the Motif page and the data layer
** fill them); the search through VRX_EditorSearch.h unless the page
** overrides it. FAILURES: module "VRX_Event_TabAttendee".
*/
#ifndef VRX_EVENT_TABATTENDEE_H
#define VRX_EVENT_TABATTENDEE_H

#include <vector>

#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_Event_Window;

class VRX_Event_TabAttendee {
public:
  enum { kIconNone = 0, kIconAttends = 1045, kIconDeclines = 1046, kIconNoAnswer = 1047, kIconOtherTime = 1055,
         kIconDisc = 1096 };

  explicit VRX_Event_TabAttendee(VRX_Event_Window &window);
  virtual ~VRX_Event_TabAttendee();
  VRX_Event_TabAttendee(const VRX_Event_TabAttendee &) = delete;
  VRX_Event_TabAttendee &operator=(const VRX_Event_TabAttendee &) = delete;

  virtual void LoadData();
  /* Shows the answer of the attendance on the row (-1: the attendee's). */
  virtual void SetIconReplyEventAttend(int row, const OVIAPI_EventAttendance &attendance);
  virtual void AddxItem(const OVIAPI_xItemId &item);
  virtual void DelxItem(const OVIAPI_xItemId &item);
  virtual void AddxGroup(const OVIAPI_xGroupId &group);
  virtual void OnGroup();
  virtual void OnDelete();
  /* The name control resolved the typed text. */
  virtual void OnNameAdd();
  virtual void OnSearch();
  virtual void OnConflict();
  virtual void AddNone();
  virtual void RemoveNone();
  U32 GetAttendeeCount() const { return mAttendeeCount; }

  // ---- the people table ----
  virtual int PeopleTableExist() = 0;
  virtual int GetRowCount() = 0;
  /* Adds a row in name order; a null item is the "(None)" row; its row. */
  virtual int AddRow(const VRX_String &text, const OVIAPI_xItemId *item, int icon) = 0;
  virtual void DeleteRow(int row) = 0;
  virtual void DeleteAllRows() = 0;
  /* The row of the item, -1 when none. */
  virtual int FindRow(const OVIAPI_xItemId &item) = 0;
  virtual void GetRowText(int row, VRX_String &text) = 0;
  virtual void SetRowIcons(int row, int column0, int column1) = 0;
  /* The selected rows' items, in row order. */
  virtual std::vector<OVIAPI_xItemId> GetSelectedItems() = 0;
  virtual void SelectOnly(int row) = 0;
  virtual void EnableTable(int enable) = 0;

  // ---- the dialogs and the data layer ----
  /* 1 with the group the user chose. */
  virtual int DisplaySelectGroupDialog(OVIAPI_xGroupId &group) = 0;
  /* The members of the group (none for an empty or unknown group). */
  virtual void GroupMembers(const OVIAPI_xGroupId &group, std::vector<OVIAPI_xItemId> &members) = 0;
  virtual void FormatName(const OVIAPI_xItemId &item, VRX_String &name) = 0;
  virtual void SetFocusNameCtrl() {}
  /* What the name control resolved: 0 nothing, else 1 with the item or
  ** (isGroup 1) the group. */
  virtual int GetNameCtrlXId(OVIAPI_xItemId &item, OVIAPI_xGroupId &group, int &isGroup) = 0;
  virtual void ClearNameCtrl() = 0;
  /* The people and resources the user may not invite ("Unable to Invite..."). */
  virtual void DisplayDisallowedMembers(VRX_Database &database, VRX_XItemMap &refused) = 0;
  /* 1 with the people and resources chosen in the search. */
  virtual int DisplaySearchDialog(VRX_XItemMap &chosen);

protected:
  /* Moves the items the working user may not invite out of the list and
  ** shows them. */
  void FilterRefused(std::vector<OVIAPI_xItemId> &items);

  VRX_Event_Window &mWindow;
  VRX_Database *mDatabase;
  U32 mAttendeeCount;
};

#endif
