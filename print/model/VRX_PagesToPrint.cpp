#include "VRX_PagesToPrint.h"

#include <string.h>

#include "VRX_CalPrefs.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"

namespace {

const char kModule[] = "VRX_PagesToPrint";

VRX_PagesToPrint sLastPages;   // the last pages to print of the process

}  // namespace

VRX_PagesToPrint::VRX_PagesToPrint()
    : mFirstDay(kNoDay), mLastDay(kNoDay), mAddrBookId(nullptr), mAddrBookPrefs(nullptr), mGroupId(nullptr),
      mGroupName(nullptr), mGroupAccess(nullptr), mGroupList(nullptr), mUse24Hour(0), mFirstDayOfWeek(0),
      mPageKind(0), mRangeKind(0), mObject(nullptr)
{
  memset(mPageFlags, 0, sizeof mPageFlags);
}

VRX_PagesToPrint::~VRX_PagesToPrint() { DestroyGroupList(); }

void VRX_PagesToPrint::DestroyGroupList()
{
  if (mGroupList) MV_ListDestroy(&mGroupList);
  mGroupList = nullptr;
}

VRX_PagesToPrint &VRX_PagesToPrint::operator=(const VRX_PagesToPrint &other)
{
  if (this == &other) return *this;
  DestroyGroupList();
  mFirstDay = other.mFirstDay;
  mLastDay = other.mLastDay;
  memcpy(mPageFlags, other.mPageFlags, sizeof mPageFlags);
  mAddrBookId = other.mAddrBookId;
  mAddrBookPrefs = other.mAddrBookPrefs;
  mGroupId = other.mGroupId;
  mGroupName = other.mGroupName;
  mGroupAccess = other.mGroupAccess;
  mUse24Hour = other.mUse24Hour;
  mFirstDayOfWeek = other.mFirstDayOfWeek;
  mPageKind = other.mPageKind;
  mRangeKind = other.mRangeKind;
  mObject = other.mObject;
  if (other.mGroupList) {
    ERRCODE rc = MV_ListCopy(&mGroupList, other.mGroupList);
    if (rc != 0) {
      mGroupList = nullptr;
      VRX_Except::UnexpectedServiceError(kModule, 500, rc);
    }
  }
  return *this;
}

int VRX_PagesToPrint::FlagOfKind(U32 kind)
{
  static const U32 kKinds[kFlagCount] = {21001, 21002, 21003, 22830, 21004, 21006, 21005, 21013};
  for (int i = 0; i < kFlagCount; i++)
    if (kKinds[i] == kind) return i;
  return -1;
}

void VRX_PagesToPrint::Initialize()
{
  memset(mPageFlags, 0, sizeof mPageFlags);
  mRangeKind = kRangeObject;
  mFirstDay = kNoDay;
  mLastDay = kNoDay;
  mUse24Hour = VRX_GenPrefs::Get()->Use24Hour ? 1 : 0;
  mFirstDayOfWeek = static_cast<U16>(VRX_CalPrefs::Get()->WeekStart);
}

void VRX_PagesToPrint::Initialize(U32 kind, U16 first, U16 last)
{
  Initialize();
  int flag = FlagOfKind(kind);
  if (flag < 0) {
    mPageKind = 0;
    mRangeKind = kRangeObject;
    mFirstDay = mLastDay = kNoDay;
    VRX_Except::UnexpectedError(kModule, 500);
    return;
  }
  mPageKind = kind;
  mFirstDay = first;
  mLastDay = last;
  mRangeKind = (kind == 21005 || kind == 21006) ? kRangeGroupDays : kRangeDays;
  mPageFlags[flag] = 1;
}

void VRX_PagesToPrint::Initialize(U32 kind, MV_DATE *first, MV_DATE *last)
{
  U16 a = 0, b = 0;
  ERRCODE rc = MV_DateGetDayId(first, &a);
  if (rc == 0) rc = MV_DateGetDayId(last, &b);
  if (rc != 0) {
    VRX_Except::UnexpectedServiceError(kModule, 400, rc);
    return;
  }
  Initialize(kind, static_cast<U16>(a - 1), static_cast<U16>(b - 1));
}

void VRX_PagesToPrint::Initialize(U32 kind, void *object)
{
  Initialize();
  switch (kind) {
    case 21007: case 21009: case 21010: case 21011: case 21012: case 21014: case 21140: case 22840:
      mPageKind = kind;
      mRangeKind = kRangeObject;
      mObject = object;
      return;
    case 22700: case 22717:
      mPageKind = kind;
      mRangeKind = kRangeAddrBook;
      mObject = object;
      return;
    default:
      mPageKind = 0;
      mRangeKind = 0;
      mObject = nullptr;
      VRX_Except::UnexpectedError(kModule, 600);
  }
}

void VRX_PagesToPrint::InitializeForDailyView(const MV_DATE &day)
{
  MV_DATE a = day, b = day;
  Initialize(21001, &a, &b);
}

void VRX_PagesToPrint::InitializeForWeeklyView(const MV_DATE &start, int saturday, int sunday)
{
  MV_DATE first = start, last = start;
  ERRCODE rc = MV_DateOffset(&last, 4);
  if (rc == 0 && sunday)
    rc = MV_DateOffset(&last, 2);
  else if (rc == 0 && saturday)
    rc = MV_DateOffset(&last, 1);
  if (rc != 0) {
    VRX_Except::UnexpectedServiceError(kModule, 100, rc);
    return;
  }
  Initialize(21002, &first, &last);
}

void VRX_PagesToPrint::InitializeForMonthlyView(const MV_DATE &day)
{
  MV_DATE first = day;
  ERRCODE rc = 0;
  while (rc == 0 && first.dmy.Day != 1)
    rc = first.dmy.Day < 15 ? MV_DateYesterday(&first) : MV_DateTomorrow(&first);
  MV_DATE last = first;
  if (rc == 0) rc = MV_DateNextMonth(&last);
  if (rc == 0) rc = MV_DateYesterday(&last);
  if (rc != 0) {
    VRX_Except::UnexpectedServiceError(kModule, 200, rc);
    return;
  }
  Initialize(21003, &first, &last);
}

void VRX_PagesToPrint::InitializeForGroupView(const MV_DATE &day, HLIST *members)
{
  DestroyGroupList();
  ERRCODE rc = MV_ListCopy(&mGroupList, members ? *members : nullptr);
  if (rc != 0) {
    mGroupList = nullptr;
    VRX_Except::UnexpectedServiceError(kModule, 300, rc);
    return;
  }
  MV_DATE a = day, b = day;
  Initialize(21005, &a, &b);
}

void VRX_PagesToPrint::InitializeForAddrBookView(void *tree, OVIAPI_xAddressBookId *book, VRX_ADBOOK_PREFS *prefs)
{
  mAddrBookId = book;
  mAddrBookPrefs = prefs;
  Initialize(22700, tree);
}

void VRX_PagesToPrint::InitializeForAddrBookEntries(void *view, OVIAPI_xAddressBookId *book)
{
  mAddrBookId = book;
  Initialize(22717, view);
}

void VRX_PagesToPrint::InitializeForTaskView(void *tree) { Initialize(21007, tree); }
void VRX_PagesToPrint::InitializeForIntrayView(void *tree) { Initialize(21014, tree); }
void VRX_PagesToPrint::InitializeForOneTask(OVIAPI_xTaskId *task) { Initialize(21011, task); }
void VRX_PagesToPrint::InitializeForOneEvent(OVIAPI_xInstanceId *instance) { Initialize(21012, instance); }
void VRX_PagesToPrint::InitializeForManyGroups(HLIST *groups) { Initialize(22840, groups); }
void VRX_PagesToPrint::InitializeForGroupList(HLIST *groups) { Initialize(21010, groups); }

void VRX_PagesToPrint::InitializeForOneGroup(HLIST *members, VRX_String *name, U32 *access, OVIAPI_xItemId *group)
{
  mGroupName = name;
  mGroupAccess = access;
  mGroupId = group;
  Initialize(21009, members);
}

void VRX_PagesToPrint::InitializeForSearchResult(void *listBox) { Initialize(21140, listBox); }

void VRX_PagesToPrint::SavePagesToPrint() { sLastPages = *this; }
void VRX_PagesToPrint::ReadPagesToPrint() { *this = sLastPages; }
