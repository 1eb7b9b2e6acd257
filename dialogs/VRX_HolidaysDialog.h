/* VRX_HolidaysDialog: the logic of "Manage Holidays": the holidays of the
** signed-in user's node (events of class 2 owned by item 6 of the node,
** one instance each at a local midnight), added from a title and a date
** and deleted. Every change goes to the server at once.
**
** A holiday's title is its instance's title, else its event's.
**
** The rows are kept in the order of the sort column: 0 the start time (not
** the date text), 1 the title without regard to case; equal keys keep
** the order of adding. A holiday is deleted on the server first; only a
** delete the server made leaves the cache, the views and the list.
*/
#ifndef VRX_HOLIDAYSDIALOG_H
#define VRX_HOLIDAYSDIALOG_H

#include "VRX_IdMaps.h"
#include "VRX_IdSets.h"
#include "VRX_String.h"
#include "VRX_TIconStringArraysLB.h"

class VRX_Database;

class VRX_HolidaysDialog {
public:
  enum EError { eNoTitle = 1, eBadDate = 2 };
  enum { kDuplicateQuestion = 22343, kDeleteQuestion = 22344 };
  enum { kFirstDate = 44940, kLastDate = 24674700 };   // UTC minutes from 1991

  explicit VRX_HolidaysDialog(VRX_Database &db);
  virtual ~VRX_HolidaysDialog();
  /* The node's holidays read and listed. */
  virtual void InitDialog();
  virtual void HandleError(EError error) = 0;
  virtual void OnClearHoliday() = 0;
  virtual VRX_TIconStringArraysLB<OVIAPI_EventInstance> *GetHolidayList() = 0;
  virtual void GetHolidayTitle(VRX_String &title) = 0;
  /* Local minutes of the chosen day's midnight. */
  virtual U32 GetHolidayDate() = 0;
  /* True for Yes. */
  virtual int DisplayWarning(const VRX_String &question) = 0;

  void OnAddHoliday();
  void OnDelete();
  /* The list rebuilt in the order of the column. */
  void OnChangeSort(unsigned short column);
  void SortList();

  unsigned short GetSortColumn() const { return mSortColumn; }
  U32 CountHolidays() const { return mInstances.GetSize(); }

protected:
  void AddHolidayToList(const VRX_String &title, U32 utc, const OVIAPI_EventInstance &instance);
  void TitleOf(const OVIAPI_EventInstance &instance, VRX_String &title) const;
  int CheckForDuplicate(const VRX_String &title, U32 date) const;
  /* Whether a row of instance a goes before one of b in the sort order. */
  bool Before(const OVIAPI_EventInstance &a, const OVIAPI_EventInstance &b) const;
  OVIAPI_xItemId HolidayOwner();

  VRX_XEvInstMap mInstances;    // every holiday shown
  VRX_XEventIdMap mEvents;      // their events, for the titles
  VRX_Database &mDatabase;
  unsigned short mSortColumn;   // 0 date, 1 title
};

#endif
