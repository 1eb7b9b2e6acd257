/* VRX_PagesToPrint: what a view wants printed, handed to a print dialog and
** from there to the printing engine.
**
** The page kind is a string id (its text is the kind's name):
**   days        21001 daily, 21002 weekly, 21003 monthly, 21004 day list,
**               21013 calendar, 22830 multi-week        (range kind 1)
**   group days  21005 group daily, 21006 group day list  (range kind 2)
**   object      21007 task list, 21009 one group, 21010 group list,
**               21011 task, 21012 meeting, 21014 in-tray, 21140 search
**               selection, 22840 several groups          (range kind 0)
**   book        22700 address-book view, 22717 entries   (range kind 3)
** Days are counted from 1 January 1991 = 0 (the utility library's day
** number minus one); 500 in both ends means no range.
**
** Every pointer is borrowed except the group list, which the object owns
** (copied on assignment, destroyed with the object). Failures are shown as
** alerts of module "VRX_PagesToPrint", never thrown.
*/
#ifndef VRX_PAGESTOPRINT_H
#define VRX_PAGESTOPRINT_H

#include "morvane/defs.h"
#include "morvane/list.h"
#include "morvane/mvdate.h"
#include "ovitypes.h"

class VRX_String;
struct VRX_ADBOOK_PREFS;

class VRX_PagesToPrint {
public:
  enum { kNoDay = 500 };
  /* Indexes of the eight page flags. */
  enum { kFlagDaily, kFlagWeekly, kFlagMonthly, kFlagMultiWeek, kFlagDayList, kFlagGroupDayList,
         kFlagGroupDaily, kFlagCalendar, kFlagCount };
  enum { kRangeObject = 0, kRangeDays = 1, kRangeGroupDays = 2, kRangeAddrBook = 3 };

  VRX_PagesToPrint();
  ~VRX_PagesToPrint();
  VRX_PagesToPrint(const VRX_PagesToPrint &) = delete;
  VRX_PagesToPrint &operator=(const VRX_PagesToPrint &other);

  /* Clears the flags and the range kind, no range; the clock and the first
  ** day of week from the preferences. Kind, object and pointers stay. */
  void Initialize();
  /* A day-based kind over first..last (alert 500 for another kind). */
  void Initialize(U32 kind, U16 first, U16 last);
  void Initialize(U32 kind, MV_DATE *first, MV_DATE *last);
  /* An object or address-book kind (alert 600 for another kind). */
  void Initialize(U32 kind, void *object);

  void InitializeForDailyView(const MV_DATE &day);
  /* Five days from start, six with saturday, seven with sunday. */
  void InitializeForWeeklyView(const MV_DATE &start, int saturday, int sunday);
  /* The month of the day, or the next one from the 15th on. */
  void InitializeForMonthlyView(const MV_DATE &day);
  void InitializeForGroupView(const MV_DATE &day, HLIST *members);
  void InitializeForAddrBookView(void *tree, OVIAPI_xAddressBookId *book, VRX_ADBOOK_PREFS *prefs);
  void InitializeForAddrBookEntries(void *view, OVIAPI_xAddressBookId *book);
  void InitializeForTaskView(void *tree);
  void InitializeForIntrayView(void *tree);
  void InitializeForOneTask(OVIAPI_xTaskId *task);
  void InitializeForOneEvent(OVIAPI_xInstanceId *instance);
  void InitializeForManyGroups(HLIST *groups);
  void InitializeForGroupList(HLIST *groups);
  void InitializeForOneGroup(HLIST *members, VRX_String *name, U32 *access, OVIAPI_xItemId *group);
  void InitializeForSearchResult(void *listBox);

  /* The process-wide last pages to print: written from / read into this. */
  void SavePagesToPrint();
  void ReadPagesToPrint();

  /* The page kind's day-based flag index, or -1. */
  static int FlagOfKind(U32 kind);

  U16 mFirstDay;
  U16 mLastDay;
  U32 mPageFlags[kFlagCount];
  OVIAPI_xAddressBookId *mAddrBookId;   // borrowed
  VRX_ADBOOK_PREFS *mAddrBookPrefs;     // borrowed
  OVIAPI_xItemId *mGroupId;             // borrowed
  VRX_String *mGroupName;               // borrowed
  U32 *mGroupAccess;                    // borrowed: 0, 1 or 2
  HLIST mGroupList;                     // owned copy for the group kinds, or null
  U32 mUse24Hour;
  U16 mFirstDayOfWeek;                  // 0 Sunday .. 6 Saturday
  U32 mPageKind;                        // string id, 0 none
  U16 mRangeKind;
  void *mObject;                        // borrowed

private:
  void DestroyGroupList();
};

#endif
