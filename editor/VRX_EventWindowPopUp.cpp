#include "VRX_EventWindowPopUp.h"

#include <cstdlib>

#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_GenPrefs.h"
#include "VRX_ReplyIcons.h"
#include "VRX_SharedData.h"
#include "ovicmp.h"

VRX_EventWindowPopUp::VRX_EventWindowPopUp(VRX_Database &database, VRX_Event *event)
    : mAttendances(nullptr), mDatabase(&database), mComment(nullptr), mEvent(event), mAttendanceCount(0)
{
  DownLoadData();
}

VRX_EventWindowPopUp::~VRX_EventWindowPopUp()
{
  delete mComment;
  if (mAttendances) MV_ListDestroy(&mAttendances);
}

ERRCODE VRX_EventWindowPopUp::DownLoadData()
{
  VRX_SharedData *cache = mDatabase->GetSharedData();
  delete mComment;
  mComment = new VRX_String;
  if (mAttendances) MV_ListDestroy(&mAttendances);
  mAttendanceCount = 0;
  if (!cache || !mEvent) return MV_OK;
  char *text = mEvent->GetComment(*cache, (unsigned long)-1, nullptr);
  *mComment = text ? text : "";
  free(text);
  CutComment(*mComment);
  // A failed read is reported by the data layer; what the list holds is shown.
  mEvent->GetAttendeeList(*cache, &mAttendances);
  if (!mAttendances) return MV_OK;
  return MV_ListGetElemNum(mAttendances, &mAttendanceCount);
}

void VRX_EventWindowPopUp::CutComment(VRX_String &text)
{
  if (text.GetSize() > kLongestComment) text.TruncateTo(kLongestComment);
}

void VRX_EventWindowPopUp::BuildAttendeeTable(unsigned short limit)
{
  VRX_TIconArrayListBox<OVIAPI_xEvInstAttId> &table = *GetPeopleTable();
  if (limit < mAttendanceCount) limit = (unsigned short)(limit - 1);
  if (!mAttendances) return;
  unsigned short rows = 0;
  int last = -1;
  OVIAPI_xEvInstAttId id;
  OVIAPI_EventAttendance attendance;
  for (ERRCODE rc = MV_ListGetFirst(mAttendances, &id, &attendance); rc == MV_OK && rows <= limit;
       rc = MV_ListGetNext(mAttendances, &id, &attendance)) {
    OVIAPI_xEvInstAttId key = id;
    EvInstIdxSetNull(&key.xEvInstId);
    unsigned short found = 0;
    if (table.FindData(key, found)) continue;
    VRX_String name;
    VRX_GenPrefs::FormatItemName(id.xItemId, *mDatabase, name);
    last = table.Add(name, key);
    rows++;
    SetIconReplyEventAttend(table, (unsigned short)last, attendance, mAttendances);
  }
  if (mAttendanceCount > limit && last >= 0) {
    VRX_String more;
    more.Format(22493, (int)(mAttendanceCount - limit));
    table.SetString((unsigned short)last, more);
    table.SetColumnIconID((unsigned short)last, 0, 0);
    table.SetColumnIconID((unsigned short)last, 1, 0);
  }
}

void VRX_EventWindowPopUp::SetIconReplyEventAttend(VRX_TIconArrayListBox<OVIAPI_xEvInstAttId> &table,
                                                   unsigned short row, const OVIAPI_EventAttendance &attendance,
                                                   HLIST attendances)
{
  U32 count = 0;
  if (!attendances || MV_ListGetElemNum(attendances, &count) != MV_OK || count == 0) return;
  unsigned short reply = 0, otherTime = 0;
  VRX_ReplyIcons(attendance, reply, otherTime);
  table.SetColumnIconID(row, 0, reply);
  table.SetColumnIconID(row, 1, otherTime);
}
