/* VRX_CheckConflictsDlog: the dates of a meeting on which its attendees are
** busy. For each occurrence of the caller's lists every attendee's meetings
** during it (one minute in from each end) are looked up; the occurrence
** itself, entries other than meetings and those the user may not see are
** no conflict. What has no conflict is removed from the caller's lists:
** the attendees from each occurrence's item list, the occurrences from all
** four lists. The date list shows the occurrences kept, the details list
** the attendees of the one selected with their meetings.
**
** The four lists are keyed by instance id: rows (U16 row of the event
** window's date list), attendees (HLIST item list, owned by the caller),
** starts (U32 UTC) and durations (U32 minutes).
*/
#ifndef VRX_CHECKCONFLICTSDLOG_H
#define VRX_CHECKCONFLICTSDLOG_H

#include <vector>

#include "VRX_TListBox.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_Database;

class VRX_CheckConflictsDlog {
public:
  enum EError { kNoConflicts = -666 };

  explicit VRX_CheckConflictsDlog(VRX_Database &database);
  virtual ~VRX_CheckConflictsDlog();
  virtual int HandleError(EError error) = 0;
  virtual VRX_TListBox<OVIAPI_xInstanceId> *GetEvInstIDsTable() = 0;
  virtual VRX_TListBox<unsigned long> *GetInfoListBoxTable() = 0;
  /* 0 when a conflict was kept, kNoConflicts otherwise. */
  virtual int FilterDatesWithConflicts();
  virtual void DeleteLists();

  void SetInput(HLIST instances, HLIST attendees, HLIST starts, HLIST durations);
  /* 0 to show the dialog; 1 when nothing conflicts (said in an alert). */
  int OnInitDialog();
  /* The details of the selected date (of the first when selectFirst). */
  void OnChangeSelItem(unsigned short selectFirst);
  void OnOK();
  void OnDestroy();

protected:
  /* One attendee kept with its meetings in conflict (a list of the item
  ** cache's conflicts: id OVIAPI_xEvInstAttId, data VRX_Event*). */
  struct Busy {
    OVIAPI_xItemId attendee;
    HLIST conflicts;
  };
  /* An occurrence kept: row k of the date list is mKept[k]. */
  struct Kept {
    OVIAPI_xInstanceId instance;
    std::vector<Busy> busy;
  };

  VRX_Database &mDatabase;
  HLIST mInstances = nullptr, mAttendees = nullptr, mStarts = nullptr, mDurations = nullptr;
  std::vector<Kept> mKept;
};

#endif
