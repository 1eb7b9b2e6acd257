#include "VRX_ExportBase.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "CFile.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_ExportPrompts.h"
#include "VRX_GenPrefs.h"
#include "VRX_Profile.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"
#include "VRX_TicTac.h"
#include "VRX_TransferSettings.h"
#include "morvane/mvdate.h"

namespace {

const char kModule[] = "VRX_ExportBase";
const U16 kInitialName = 3560;      // "HVCalExport"
const U16 kCannotWrite = 3585;
const U16 kBadPath = 3588;
const U16 kExportToDirectory = 4685;
const U16 kExportError = 22827;

U16 DayOf(U16 day, U16 month, U16 year)
{
  MV_DATE date;
  MV_DateSet(&date, day, month, year);
  U16 id = 0;
  ERRCODE rc = MV_DateGetDayId(&date, &id);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 1, rc);
  return id;
}

U16 LocalDayOf(U32 utc)
{
  MV_DATE date;
  ERRCODE rc = UTCTimeToDate(utc, date);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 2, rc);
  U16 id = 0;
  rc = MV_DateGetDayId(&date, &id);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 3, rc);
  return id;
}

/* An error alert, shown again until it is closed with its OK button. */
void ErrorUntilOk(const VRX_String &message)
{
  while (!VRX_ExportPrompts::Get().Error(message)) {
  }
}

std::vector<OVIAPI_xItemId> Members(VRX_XItemSet &set)
{
  std::vector<OVIAPI_xItemId> out;
  OVIAPI_xItemId id;
  for (bool more = set.GetFirst(id); more; more = set.GetNext(id)) out.push_back(id);
  return out;
}

}  // namespace

// ---- VRX_ExportBase ----

VRX_ExportBase::VRX_ExportBase(VRX_Database &db) : mDatabase(db) {}

VRX_ExportBase::~VRX_ExportBase() {}

U32 VRX_ExportBase::OutputEventsAndOrTasks(unsigned long start, unsigned long end, VRX_XItemSet &participants,
                                           int events, int tasks)
{
  VRX_TicTac busy;
  U32 result = eOk;
  bool exported = false;
  mStart = static_cast<U32>(start);
  mEnd = static_cast<U32>(end);
  if (start == kTransferAllFrom && end == kTransferAllTo) {
    mFirstDay = DayOf(1, 0, 1991);
    mLastDay = DayOf(30, 10, 2037);
  } else {
    mFirstDay = LocalDayOf(mStart);
    mLastDay = LocalDayOf(mEnd);
  }
  for (OVIAPI_xItemId participant : Members(participants)) {
    if (result != eOk) break;
    if (OpenConnection(participant) != 0) {
      result = eNoFile;
      break;
    }
    if (PutInitialData()) {
      if (OutputEventsAndTasksForItem(participant, mFirstDay, mLastDay, events, tasks) == 0) {
        exported = true;
        PutTerminatingData();
      }
    }
    mDiscardOutput = exported ? 0 : 1;
    result = CloseConnection();
    mDiscardOutput = 0;
    if (!exported) result = eNothing;
  }
  if (result == eOk && !exported) result = eNothing;
  return result;
}

U32 VRX_ExportBase::OutputEventsAndTasksForItemMap(VRX_XItemSet &participants, unsigned short firstDay,
                                                   unsigned short lastDay, int events, int tasks)
{
  bool any = false;
  for (const OVIAPI_xItemId &participant : Members(participants))
    if (OutputEventsAndTasksForItem(participant, firstDay, lastDay, events, tasks) == 0) any = true;
  return any ? eOk : eNothing;
}

U32 VRX_ExportBase::OutputEventsAndTasksForItem(const OVIAPI_xItemId &participant, unsigned short firstDay,
                                                unsigned short lastDay, int events, int tasks)
{
  VRX_XEventMap eventMap(0);
  VRX_XTaskMap taskMap(0);
  VRX_TicTac busy;
  if (events) GetEventsForItem(participant, firstDay, lastDay, eventMap);
  if (tasks) GetTasksForItem(participant, firstDay, lastDay, taskMap);
  if (eventMap.GetSize() == 0 && taskMap.GetSize() == 0) return eNothing;
  PutInitialItemData(participant);
  if (eventMap.GetSize() != 0) {
    PutInitialEventData(participant);
    OVIAPI_xEvInstAttId id;
    VRX_Event *event = nullptr;
    std::vector<VRX_Event *> ordered;
    for (bool more = eventMap.GetFirst(id, event); more; more = eventMap.GetNext(id, event)) ordered.push_back(event);
    for (VRX_Event *e : ordered) PutEventData(participant, e);
    PutTerminatingEventData(participant);
  }
  if (taskMap.GetSize() != 0) {
    PutInitialTaskData(participant);
    OVIAPI_xTaskId id;
    VRX_Task *task = nullptr;
    std::vector<VRX_Task *> ordered;
    for (bool more = taskMap.GetFirst(id, task); more; more = taskMap.GetNext(id, task)) ordered.push_back(task);
    for (VRX_Task *t : ordered) PutTaskData(participant, t);
    PutTerminatingTaskData(participant);
  }
  PutTerminatingItemData(participant);
  return eOk;
}

void VRX_ExportBase::GetEventsForItem(const OVIAPI_xItemId &participant, unsigned short firstDay,
                                      unsigned short lastDay, VRX_XEventMap &map)
{
  VRX_TicTac busy;
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (cache == nullptr) return;
  // a failed download leaves the participant with no events
  cache->Download(participant, firstDay, lastDay, map, 1);
  map.DoSort(AlwaysEqualCmpFct, VRX_EventTimeCmpFct);
}

void VRX_ExportBase::GetTasksForItem(const OVIAPI_xItemId &, unsigned short, unsigned short, VRX_XTaskMap &) {}

U32 VRX_ExportBase::OutputOneEvent(VRX_Event *event)
{
  if (event == nullptr) return eNothing;
  VRX_TicTac busy;
  OVIAPI_xEvInstAttId id;
  event->Get(&id);
  OVIAPI_xItemId participant = id.xItemId;
  U32 result = OpenConnection(participant);
  if (result != 0) return result;
  PutInitialData();
  PutInitialItemData(participant);
  PutInitialEventData(participant);
  PutEventData(participant, event);
  PutTerminatingEventData(participant);
  PutTerminatingItemData(participant);
  PutTerminatingData();
  return CloseConnection();
}

U32 VRX_ExportBase::OutputOneTask(VRX_Task *task)
{
  if (task == nullptr) return eOk;
  VRX_TicTac busy;
  OVIAPI_xItemId participant = task->mTask.xOwnerId;
  if (OpenConnection(participant) != 0) return eOk;
  PutInitialData();
  PutInitialItemData(participant);
  PutInitialTaskData(participant);
  PutTaskData(participant, task);
  PutTerminatingTaskData(participant);
  PutTerminatingItemData(participant);
  PutTerminatingData();
  CloseConnection();
  return eOk;
}

U32 VRX_ExportBase::OutputAddressBook(unsigned long) { return eFailed; }

void VRX_ExportBase::DeleteOutputFile()
{
  if (mOutputFile.GetSize() != 0) CFile::Remove(mOutputFile);
}

U32 VRX_ExportBase::OpenConnection(OVIAPI_xItemId &) { return eOk; }
U32 VRX_ExportBase::OpenConnection() { return eOk; }
U32 VRX_ExportBase::CloseConnection() { return eOk; }

int VRX_ExportBase::ReturnExportFileName(VRX_String &, VRX_String &, VRX_String &fileName)
{
  VRX_ExportPrompts &prompts = VRX_ExportPrompts::Get();
  VRX_String initial("./"), name;
  name.Load(kInitialName);
  initial += name;
  for (;;) {
    VRX_String chosen;
    if (!prompts.ChooseFile(initial, chosen)) return 0;
    VRX_String file, directory;
    CFile::GetNameFromFilePath(chosen.GetText(), file);
    CFile::GetPathFromFilename(chosen.GetText(), directory);
    if (file.GetSize() == 0) {
      ErrorUntilOk(VRX_String().Load(kBadPath));
      continue;
    }
    if (directory.GetSize() == 0) {
      VRX_String relative("./");
      relative += chosen;
      chosen = relative;
      CFile::GetNameFromFilePath(chosen.GetText(), file);
      CFile::GetPathFromFilename(chosen.GetText(), directory);
    }
    CFile dir(directory);
    if (dir.IsWriteable()) {
      fileName = chosen;
      return 1;
    }
    if (dir.Exists()) {
      VRX_String message;
      message.Format(kCannotWrite, chosen.GetText());
      ErrorUntilOk(message);
      CFile start(initial);
      if (start.Exists() && start.IsWriteable()) {
        VRX_String question;
        question.Format(kExportToDirectory, initial.GetText());
        question += "?";
        if (prompts.Ask(question)) {
          fileName = initial;
          return 1;
        }
      }
      continue;
    }
    ErrorUntilOk(VRX_String().Load(kBadPath));
  }
}

void VRX_ExportBase::LoadPathFromProfile()
{
  VRX_Profile *profile = mDatabase.GetProfile();
  if (profile == nullptr || profile->mSection == nullptr) return;
  profile->GetStr("ExportPath", mExportPath, "");
}

// ---- text helpers ----

void VRX_ExportBase::ReturnTimeStr(unsigned long time, VRX_String &out)
{
  VRX_GenPrefs::FormatTime(static_cast<U32>(time), out);
}

void VRX_ExportBase::ReturnTimeSpanStr(unsigned long start, unsigned long end, VRX_String &out)
{
  VRX_String a, b;
  if (start == 0)
    a = "xx:xx";
  else
    ReturnTimeStr(start, a);
  if (end == 0)
    b = "xx:xx";
  else
    ReturnTimeStr(end, b);
  out = a;
  out += "-";
  out += b;
}

void VRX_ExportBase::ReturnDateString(unsigned long time, VRX_String &out)
{
  MV_DATE date;
  ERRCODE rc = UTCTimeToDate(static_cast<U32>(time), date);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 4, rc);
  VRX_GenPrefs::FormatShortDate(date, out);
}

void VRX_ExportBase::ReturnTitleStr(const char *title, const char *fallback, VRX_String &out)
{
  out = (title != nullptr && *title != '\0') ? title : fallback;
}

void VRX_ExportBase::ReturnImportanceString(unsigned short level, VRX_String &out)
{
  out.Load(static_cast<unsigned short>(level <= 4 ? 20120 + level : 20122));
}

void VRX_ExportBase::ReturnSecurityString(unsigned long level, VRX_String &out)
{
  static const U16 kIds[] = {20127, 20126, 20125, 20128};
  out.Load(level <= 3 ? kIds[level] : 20127);
}

// ---- VRX_ExportASCII ----

VRX_ExportASCII::VRX_ExportASCII(VRX_Database &db) : VRX_ExportBase(db) {}

VRX_ExportASCII::VRX_ExportASCII(VRX_Database &db, std::ostream &stream)
    : VRX_ExportBase(db), mStream(&stream), mOwnFile(0)
{
}

VRX_ExportASCII::~VRX_ExportASCII()
{
  // a file left open by a run that stopped: closed, and its partial bytes dropped
  if (mOwnFile && mStream) {
    delete mStream;
    mStream = nullptr;
    if (mTempFile.GetSize() != 0) unlink(mTempFile.GetText());
  }
}

std::ios::openmode VRX_ExportASCII::GetOpenMode() { return std::ios::out | std::ios::trunc; }

U32 VRX_ExportASCII::OpenConnection(OVIAPI_xItemId &participant)
{
  if (!mOwnFile) return eOk;
  VRX_String suggested;
  VRX_GenPrefs::FormatItemName(participant, mDatabase, suggested);
  suggested += mExtension;
  return OpenFile(suggested);
}

U32 VRX_ExportASCII::OpenConnection()
{
  if (!mOwnFile) return eOk;
  VRX_String suggested;
  suggested += mExtension;
  return OpenFile(suggested);
}

U32 VRX_ExportASCII::OpenFile(const VRX_String &suggested)
{
  LoadPathFromProfile();
  VRX_String name(suggested), chosen;
  if (!ReturnExportFileName(mExportPath, name, chosen)) return eNoFile;
  mOutputFile = chosen;
  mCompleted = 0;
  // written beside the chosen file, named as it at the close
  std::string temp = std::string(chosen.GetText()) + ".XXXXXX";
  std::ofstream *file = new (std::nothrow) std::ofstream;
  if (file == nullptr) return eFailed;
  int fd = mkstemp(&temp[0]);
  if (fd >= 0) {
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    mTempFile = temp.c_str();
    file->open(temp, GetOpenMode() | std::ios::out | std::ios::binary);
  } else {
    mTempFile = "";
    file->setstate(std::ios::badbit);   // found at the close
  }
  mStream = file;
  return eOk;
}

U32 VRX_ExportASCII::CloseConnection()
{
  if (!mOwnFile) return eOk;
  U32 result = eOk;
  if (mStream && mStream->good()) mStream->flush();
  if (mStream == nullptr || !mStream->good()) {
    VRX_ExportPrompts::Get().Alert(2, VRX_String().Load(kExportError));
    result = eFailed;
  }
  delete mStream;   // closes the file
  mStream = nullptr;
  if (mTempFile.GetSize() != 0) {
    if (result == eOk && !mDiscardOutput && rename(mTempFile.GetText(), mOutputFile.GetText()) == 0) {
      mTempFile = "";
      mCompleted = 1;
    } else {
      unlink(mTempFile.GetText());
      mTempFile = "";
      if (result == eOk && !mDiscardOutput) {
        VRX_ExportPrompts::Get().Alert(2, VRX_String().Load(kExportError));
        result = eFailed;
      }
    }
  }
  return result;
}

void VRX_ExportASCII::DeleteOutputFile()
{
  // what this run wrote: a file still under its temporary name, or the file
  // its last close completed
  if (mTempFile.GetSize() != 0) {
    unlink(mTempFile.GetText());
    mTempFile = "";
  }
  if (mCompleted) VRX_ExportBase::DeleteOutputFile();
  mCompleted = 0;
}
