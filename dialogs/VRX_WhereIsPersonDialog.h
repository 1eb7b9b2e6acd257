/* VRX_WhereIsPersonDialog: the logic of "Locate a Person...": where the
** chosen people (users, resources, a group's members) are at a local date
** and time of day.
**
** For each person the list shows a name row and under it one row per
** entry that covers the chosen minute, plus the day events and holidays of
** that day: "Busy" where the signed-in user sees only the time, the title
** (and location) where the details are visible. People with nothing
** visible get "No available information".
**
** mPeople always holds every person asked about (the search dialog starts
** from it); a new date or time with people chosen locates them again, so
** the rows never belong to another moment than the one shown.
**
** The widgets are reached through the virtual operations only; the Motif
** dialog (CWhereIs) supplies them, the tests fake them.
*/
#ifndef VRX_WHEREISPERSONDIALOG_H
#define VRX_WHEREISPERSONDIALOG_H

#include "VRX_IdMaps.h"
#include "VRX_TIconStringArraysLB.h"
#include "morvane/mvdate.h"

class VRX_Database;
class VRX_Event;

class VRX_WhereIsPersonDialog {
public:
  enum { kBusyText = 21212, kNoInformationText = 21213 };
  enum { kRowIcon = 1153, kBusyIcon = 1097, kMeetingIcon = 1061, kHolidayIcon = 1063, kNoteIcon = 1062,
         kDayEventIcon = 1060 };

  explicit VRX_WhereIsPersonDialog(VRX_Database &db);
  virtual ~VRX_WhereIsPersonDialog();
  /* No people yet. */
  virtual void InitDialog();
  /* mDate, mTimeOfDay and mTime from the date and time controls. */
  virtual void GetTimeData() {}
  /* The name control's resolution into mItemId, mGroupId, mIsGroup. */
  virtual void GetUserData() {}
  /* The date and time controls from mDate and mTimeOfDay. */
  virtual void SetData() {}
  /* 1 when the user confirmed the search; the chosen people in map. */
  virtual int DisplaySearchDialog(VRX_XItemMap &) { return 0; }
  virtual void ClearUserData() {}
  virtual VRX_TIconStringArraysLB<OVIAPI_xItemId> *GetList() { return nullptr; }

  void OnSearch();
  void OnNameCtrl();
  void OnDateCtrl();
  void OnTimeCtrl();

  const VRX_XItemMap &GetPeople() const { return mPeople; }
  U32 GetMoment() const { return mTime; }

protected:
  /* mTime: the UTC minute of mDate at mTimeOfDay (local). */
  void ComputeMoment();
  void ClearOutput();
  void DisplayEvents();
  void AddTimeOnly(const OVIAPI_xEvInstAttId &attendance);
  void AddDetails(VRX_Event *event, const OVIAPI_xEvInstAttId &attendance);
  void AddNotAvailable(VRX_XItemMap &left);
  void DownloadEvents(VRX_XEventMap &result);
  /* A row under the attendee's name row (added when missing). */
  void AddUnderName(const OVIAPI_xItemId &attendee, const VRX_String &text, unsigned short kindIcon);
  /* The date or time changed: the people located again, or no rows. */
  void MomentChanged();

  MV_DATE mDate;
  U16 mTimeOfDay;            // local minutes after midnight
  VRX_XItemMap mPeople;      // the people asked about
  OVIAPI_xItemId mItemId;    // the name field's person
  OVIAPI_xGroupId mGroupId;  // the name field's group
  int mIsGroup;
  U32 mTime;                 // the moment, UTC minutes
  VRX_Database &mDatabase;
};

#endif
