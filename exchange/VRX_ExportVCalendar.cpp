#include "VRX_ExportVCalendar.h"

#include <string.h>

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"
#include "VRX_TicTac.h"
#include "morvane/mvdate.h"
#include "vcalgen.h"
#include "vcalpout.h"

namespace {

const char kModule[] = "VRX_ExportVCalendar";
const U16 kViewDetails = 3;
const U32 kPutStopped = 95755;
const ERRCODE kNullTree = 95771;
const ERRCODE kNoValidEntity = 95765;

}  // namespace

extern "C" U32 VRX_ExportVCalendar_Put(void *writer, char c)
{
  try {
    return static_cast<VRX_ExportVCalendar *>(writer)->PutChar(c) ? 0 : kPutStopped;
  } catch (int) {
    return kPutStopped;
  }
}

VRX_ExportVCalendar::VRX_ExportVCalendar(VRX_Database &db) : VRX_ExportASCII(db)
{
  strcpy(mVersion, "1.0");
  mExtension = ".vcs";
}

VRX_ExportVCalendar::VRX_ExportVCalendar(VRX_Database &db, std::ostream &stream) : VRX_ExportASCII(db, stream)
{
  strcpy(mVersion, "1.0");
  mExtension.Load(22828);
}

VRX_ExportVCalendar::~VRX_ExportVCalendar()
{
  if (mTree) DestroyParseTree(&mTree);
}

U32 VRX_ExportVCalendar::OpenConnection(OVIAPI_xItemId &participant)
{
  if (mTree) DestroyParseTree(&mTree);
  mTree = nullptr;
  return VRX_ExportASCII::OpenConnection(participant);
}

U32 VRX_ExportVCalendar::OpenConnection()
{
  if (mTree) DestroyParseTree(&mTree);
  mTree = nullptr;
  return VRX_ExportASCII::OpenConnection();
}

U32 VRX_ExportVCalendar::CloseConnection()
{
  const char *product = GetProductID();
  ERRCODE written = vCal_ParseTreeToStreamPutEx(mTree, this, VRX_ExportVCalendar_Put, mVersion, product, nullptr);
  if (mTree) DestroyParseTree(&mTree);
  mTree = nullptr;
  // a tree the library refused leaves no file in place of the chosen one
  const int discard = mDiscardOutput;
  if (written != MV_OK) mDiscardOutput = 1;
  U32 closed = VRX_ExportASCII::CloseConnection();
  mDiscardOutput = discard;
  if (written == MV_OK) return closed;
  // every entry hidden from the user: nothing was exported, and the user
  // is told so (the library's refusal of an empty tree is no failure)
  if (written == kNullTree || written == kNoValidEntity) return eNothing;
  return eFailed;
}

void VRX_ExportVCalendar::GetTasksForItem(const OVIAPI_xItemId &participant, unsigned short firstDay,
                                          unsigned short lastDay, VRX_XTaskMap &map)
{
  MV_DATE today;
  ERRCODE rc = GetTodayDate(today);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 220, rc);
  U16 day = 0;
  rc = MV_DateGetDayId(&today, &day);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 221, rc);
  VRX_TicTac busy;
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (cache) cache->DownloadTasks(participant, firstDay, lastDay, day, map, 2);
}

int VRX_ExportVCalendar::PutEventData(const OVIAPI_xItemId &, VRX_Event *event)
{
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (event == nullptr || cache == nullptr) return 0;
  try {
    OVIAPI_Event record;
    OVIAPI_EventInstance instance;
    event->Get(&record, &instance, nullptr);
    unsigned short view = 0, modify = 0;
    if (event->GetAccessRights(*cache, &view, &modify) != MV_OK) return 1;
    if (view == kViewDetails) mDatabase.vCalPutInstance(mTree, 0, record, instance, mVersion);
  } catch (int) {
    return 0;
  }
  return 1;
}

int VRX_ExportVCalendar::PutTaskData(const OVIAPI_xItemId &, VRX_Task *task)
{
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (task == nullptr || cache == nullptr) return 0;
  try {
    OVIAPI_Task record;
    task->Get(&record);
    unsigned short view = 0, modify = 0;
    if (task->GetAccessRights(*cache, &view, &modify) != MV_OK) return 1;
    if (view == kViewDetails) mDatabase.vCalPutTask(mTree, 0, record, mVersion);
  } catch (int) {
    return 0;
  }
  return 1;
}

int VRX_ExportVCalendar::PutChar(char c)
{
  if (mStream == nullptr) throw 1001;
  mStream->put(c);
  if (!mStream->good()) throw 1001;
  return 1;
}
