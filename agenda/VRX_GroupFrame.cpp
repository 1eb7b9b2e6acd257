/* The group frame's members, day, columns, downloads and caption. */
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "VRX_GroupFrame.h"

#include <algorithm>

#include "VRX_PagesToPrint.h"
#include <cstring>

#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_TicTac.h"

namespace {
const char kModule[] = "VRX_GroupFrame";
void Check(long label, ERRCODE rc)
{
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError(kModule, label, rc);
}
}  // namespace

std::vector<OVIAPI_xItemId> VRX_GroupFrame::InMapOrder(const VRX_XItemMap &members)
{
  std::vector<OVIAPI_xItemId> out;
  VRX_XItemMap copy(members);
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool ok = copy.GetFirst(id, item); ok; ok = copy.GetNext(id, item))
    out.push_back(id);
  return out;
}

std::vector<OVIAPI_xItemId> VRX_GroupFrame::SortedByName(VRX_Database &database, const VRX_XItemMap &members)
{
  struct Named {
    OVIAPI_xItemId id;
    VRX_String name;
  };
  std::vector<Named> named;
  VRX_GEN_PREFS prefs = *VRX_GenPrefs::Get();
  prefs.NameFormat = 4;
  prefs.ResFormat = 1;
  VRX_XItemMap copy(members);
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool ok = copy.GetFirst(id, item); ok; ok = copy.GetNext(id, item)) {
    Named n{id, VRX_String()};
    VRX_GenPrefs::FormatItemNameForCaption(item, database, n.name, prefs);
    named.push_back(n);
  }
  std::stable_sort(named.begin(), named.end(), [](const Named &a, const Named &b) {
    return VRX_String::CmpNoCase(a.name.GetText(), a.name.GetSize(), b.name.GetText(), b.name.GetSize()) < 0;
  });
  std::vector<OVIAPI_xItemId> out;
  for (const Named &n : named)
    out.push_back(n.id);
  return out;
}

VRX_GroupFrame::VRX_GroupFrame(VRX_Database &database, const OVIAPI_xItemId &owner, const VRX_XItemMap &members,
                               VRD_WORK_MODE mode, const MV_DATE *date)
    : VRX_AgendaFrame(database, owner, mode, (VRD_VIEW_TYPE)kViewType, 1, 0, 1, 7, date), mMembers(members)
{
  mOrder = SortedByName(database, members);
  MV_DATE start;
  Check(120, MV_DateCopy(&start, &mRangeStart));
  SetDayDate(start);
}

void VRX_GroupFrame::SetDayDate(const MV_DATE &date)
{
  MV_DATE copy = date;
  Check(110, MV_DateCopy(&mRangeStart, &copy));
  U16 id = 0;
  Check(111, MV_DateGetDayId(&mRangeStart, &id));
  mFirstDay = id;
  Check(112, MV_DateCopy(&mRangeEnd, &mRangeStart));
  mLastDay = mFirstDay;
  mColumnCount = (U16)mOrder.size();
  FocusOnDate(nullptr);
}

void VRX_GroupFrame::InitColumns(S32 start, U32 total, S32 busyX, U16 busyWidth)
{
  VRX_AgendaFrame::InitColumns(start, total);
  mBusyColumn.SetLeft(busyX);
  mBusyColumn.SetWidth(busyWidth);
}

void VRX_GroupFrame::ResizeColumns(S32 start, U32 total, S32 busyX, U16 busyWidth)
{
  VRX_AgendaFrame::ResizeColumns(start, total);
  mBusyColumn.SetLeft(busyX);
  mBusyColumn.SetWidth(busyWidth);
}

void VRX_GroupFrame::UserListChanged(const VRX_XItemMap &members, const std::vector<OVIAPI_xItemId> &order)
{
  mMembers = members;
  const bool sameCount = order.size() == mOrder.size();
  mOrder = order;
  if (sameCount)
    return;
  S32 start = 0;
  U32 total = 0;
  GetColumnInfo(start, total);
  mColumnCount = (U16)mOrder.size();
  InitColumns(start, total, mBusyColumn.GetLeft(), mBusyColumn.GetWidth());
}

void VRX_GroupFrame::ActivateFrame()
{
  if (!mSharedData)
    return;
  VRX_XItemMap members(mMembers);
  Check(300, mSharedData->FocusOnView(members.DoGetList(), &mItemId, mWorkMode, mViewType));
}

void VRX_GroupFrame::DownloadEvents()
{
  VRX_TicTac busy(0);
  busy.Start();
  const std::vector<OVIAPI_xEvInstAttId> before = DownloadedEventIds();
  DeleteDownloadedEvents();
  if (mSharedData)
    Check(210, mSharedData->Download(mMembers, mFirstDay, mLastDay, mEvents, 1));
  RereadMissingEvents(before);
}

void VRX_GroupFrame::SetFrameCaption()
{
  VRX_String name, zone;
  VRX_GenPrefs::FormatItemNameForCaption(mItemId, mDatabase, name);
  VRX_GenPrefs::FormatTimeZoneSuffix(mDatabase, zone);
  mCaption.Format(20175, name.GetText(), zone.GetText());
}

void VRX_GroupFrame::SetupPrinting(VRX_PagesToPrint &pages)
{
  MV_DATE day = GetDateRangeStart();
  HLIST members = mMembers.DoGetList();
  pages.InitializeForGroupView(day, &members);
}
