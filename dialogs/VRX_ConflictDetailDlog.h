/* VRX_ConflictDetailDlog: who is busy during a span and with what. The
** meetings of the people and resources overlapping the span (one minute
** in from each end) are downloaded; the occurrence being booked, entries
** other than meetings and those the user may not see are left out. The
** left list holds the people in conflict, the right one the meetings of
** the one selected. The span start stays the caller's UTC value.
*/
#ifndef VRX_CONFLICTDETAILDLOG_H
#define VRX_CONFLICTDETAILDLOG_H

#include "VRX_String.h"
#include "VRX_TListBox.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_Database;

class VRX_ConflictDetailDlog {
public:
  enum EError { kNoConflicts = 0 };

  explicit VRX_ConflictDetailDlog(VRX_Database &database);
  virtual ~VRX_ConflictDetailDlog();
  virtual int HandleError(EError error) = 0;
  virtual void GetPageData() = 0;
  virtual void SetPageData() = 0;
  virtual VRX_TListBox<OVIAPI_xItemId> *GetPeopleTable() = 0;
  virtual VRX_TListBox<unsigned long> *GetEntryTable() = 0;

  void SetInput(OVIAPI_xInstanceId *instance, HLIST *people, unsigned long start, unsigned long duration);
  /* 0 to show the dialog, 1 when there is nothing to show. */
  int OnInitDialog();
  void FillLists(HLIST conflictPeople);
  void OnChangeSelItem();
  void OnOK();
  void OnViewConflict();
  void GetOutput();
  void OnDestroy();

protected:
  VRX_Database &mDatabase;
  VRX_String mConflictDate;
  U32 mPeopleCount = 0, mEntryCount = 0;
  OVIAPI_xInstanceId *mInstance = nullptr;
  HLIST *mPeople = nullptr;
  U32 mStart = 0, mDuration = 0;
  HLIST mConflicts = nullptr;
};

#endif
