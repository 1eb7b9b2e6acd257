#include "VRX_ReconcileInfo.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_ReconcileText.h"
#include "apievent.h"
#include "apiinst.h"
#include "apirights.h"
#include "apitask.h"

namespace VRX_ReconcileInfo {
namespace {
const char kModule[] = "VRX_DatabaseLST";
const U32 kTextBuffer = 32768;

VRX_String Loaded(U16 id)
{
  VRX_String s;
  s.Load(id);
  return s;
}

VRX_String LongDate(U32 utc)
{
  MV_DATE date;
  memset(&date, 0, sizeof date);
  UTCTimeToDate(utc, date);
  VRX_String out;
  VRX_GenPrefs::FormatLongDate(date, out);
  return out;
}

VRX_String Time(U32 utc)
{
  VRX_String out;
  VRX_GenPrefs::FormatTime(utc, out);
  return out;
}

/* "Attached file:<name>\n", or nothing. */
void AppendAttachment(const OVIAPI_File &file, VRX_String &text)
{
  if (file.FileName[0]) text += Loaded(22820) + file.FileName + "\n";
}

/* The comment text of an instance or a task, appended last. */
void AppendComment(BaseAccess *ba, const OVIAPI_xInstanceId *instance, const OVIAPI_xTaskId *task, long label,
                   VRX_String &text)
{
  std::vector<char> buffer(kTextBuffer + 1, '\0');
  U32 length = 0;
  ERRCODE rc = instance ? EvInstCommentGet(ba, 0, instance, buffer.data(), kTextBuffer, &length, nullptr)
                        : TaskCommentGet(ba, 0, task, buffer.data(), kTextBuffer, &length, nullptr);
  if (rc) {
    VRX_Except::UnexpectedServiceError(kModule, (int)label, rc);
    return;
  }
  buffer[length < kTextBuffer ? length : kTextBuffer] = '\0';
  text += buffer.data();
}
}  // namespace

void GetEvInstInfo(BaseAccess *ba, const OVIAPI_xInstanceId &id, const OVIAPI_xItemId &user, VRX_String &text,
                   U16 &icon)
{
  using namespace VRX_ReconcileText;
  OVIAPI_Event event;
  OVIAPI_EventInstance instance;
  ERRCODE rc = EvInstGetById(ba, &id, &event, &instance, nullptr);
  if (rc) {
    VRX_Except::UnexpectedServiceError(kModule, 70, rc);
    return;
  }
  icon = IconForEventClass(event.ClassId);
  const bool meeting = event.ClassId == 0;
  OVIAPI_xEvInstAttId mine;
  memset(&mine, 0, sizeof mine);
  mine.xEvInstId = id;
  mine.xItemId = user;
  OVIAPI_EventAttendance attendance;
  if ((rc = EvInstAttGetById(ba, &mine, nullptr, nullptr, &attendance))) {
    VRX_Except::UnexpectedServiceError(kModule, 980506001, rc);
    return;
  }
  VRX_String out = instance.Title[0] ? instance.Title : event.EventTitle;
  if (instance.AppFlags1 & 1) out += Loaded(20130);
  out += "\n" + LongDate(instance.StartTime) + "\n";
  if (meeting) out += Time(instance.StartTime) + "-" + Time(instance.StartTime + instance.Duration) + "  \n";
  const U16 reply = attendance.Confirmed == 0 ? 22350 : attendance.Attending == 0 ? 22351 : 22349;
  out += Loaded(22327) + ": " + Loaded(reply) + "\n";
  if (meeting) out += ImportanceLine(event.ImportanceLevel) + ", ";
  out += EventAccessLine(event.Security) + "\n";
  if (meeting && instance.Location[0]) out += Loaded(21083) + ": " + instance.Location + "\n";
  AppendAttachment(event.AttachedFile, out);
  const VRX_String reminder = ReminderLine(EventReminderHeader(event.ClassId), attendance.Reminder.ReminderType,
                                           attendance.Reminder.ReminderLen);
  if (reminder.GetSize()) out += reminder + "\n";
  if (instance.hCmtAccess) AppendComment(ba, &id, nullptr, 71, out);
  text += out;
}

void GetEventInfo(BaseAccess *ba, const OVIAPI_xEvendId &id, const OVIAPI_xItemId &user, VRX_String &text,
                  U16 &icon)
{
  using namespace VRX_ReconcileText;
  OVIAPI_Event event;
  HLIST instances = nullptr;
  ERRCODE rc = EventGetById(ba, &id, &event, &instances, nullptr);
  if (rc) {
    if (instances) MV_ListDestroy(&instances);
    VRX_Except::UnexpectedServiceError(kModule, 20, rc);
    return;
  }
  U32 count = 0;
  if (instances) MV_ListGetElemNum(instances, &count);
  OVIAPI_xInstanceId first;
  OVIAPI_EventInstance instance;
  rc = count ? MV_ListGetFirst(instances, &first, &instance) : 0;
  if (instances) MV_ListDestroy(&instances);
  if (count == 0) {
    VRX_Except::UnexpectedError(kModule, 21);
    return;
  }
  if (rc) {
    VRX_Except::UnexpectedServiceError(kModule, 22, rc);
    return;
  }
  if (count == 1) {
    GetEvInstInfo(ba, instance.xEvInstId, user, text, icon);
    return;
  }
  icon = IconForEventClass(event.ClassId);
  VRX_String out = VRX_String(event.EventTitle) + "\n" + Loaded(22379) + "\n";
  if (event.ClassId == 0) out += Loaded(22380) + "\n" + ImportanceLine(event.ImportanceLevel) + ", ";
  out += EventAccessLine(event.Security) + "\n";
  AppendAttachment(event.AttachedFile, out);
  if (instance.hCmtAccess) AppendComment(ba, &instance.xEvInstId, nullptr, 23, out);
  text += out;
}

void GetTaskInfo(BaseAccess *ba, const OVIAPI_xTaskId &id, VRX_String &text, U16 &icon)
{
  using namespace VRX_ReconcileText;
  OVIAPI_Task task;
  ERRCODE rc = TaskGetById(ba, 0, &id, &task);
  if (rc) {
    VRX_Except::UnexpectedServiceError(kModule, 507, rc);
    return;
  }
  icon = kIconTask;
  auto when = [](U32 utc) { return utc ? LongDate(utc) + ", " + Time(utc) : VRX_String(" - "); };
  VRX_String out = VRX_String(task.Description) + "\n";
  out += Loaded(22381) + ", " + when(task.TimeMustStart) + "\n";
  out += Loaded(22382) + ", " + when(task.TimeDue) + "\n";
  if (task.CompletionLevel != 100) {
    char level[16];
    snprintf(level, sizeof level, "%u", (unsigned)task.CompletionLevel);
    out += VRX_String(level) + Loaded(21407) + "\n";
  } else if (task.TimeStarted) {
    out += Loaded(21123) + ": " + when(task.TimeStarted) + "\n";
  } else {
    out += " - \n";
  }
  const char priority[2] = {TaskPriorityChar(task.Priority), 0};
  out += Loaded(21097) + ": " + priority + ", " + TaskAccessLine(task.Security) + "\n";
  AppendAttachment(task.AttachedFile, out);
  const VRX_String start =
      ReminderLine(22359, task.ReminderMustStart.ReminderType, task.ReminderMustStart.ReminderLen);
  const VRX_String due = ReminderLine(22360, task.ReminderDue.ReminderType, task.ReminderDue.ReminderLen);
  if (start.GetSize()) out += start + "\n";
  if (due.GetSize()) out += due + "\n";
  if (task.Comment) AppendComment(ba, nullptr, &id, 508, out);
  text += out;
}

namespace {
void Describe(BaseAccess *ba, const VRX_ReconcileSubject &about, const OVIAPI_xItemId &user, VRX_String &text,
              U16 &icon)
try {
  switch (about.kind) {
  case VRX_ReconcileSubject::kEvent:
    GetEventInfo(ba, about.event, user, text, icon);
    break;
  case VRX_ReconcileSubject::kInstance:
    GetEvInstInfo(ba, about.instance, user, text, icon);
    break;
  case VRX_ReconcileSubject::kTask:
    GetTaskInfo(ba, about.task, text, icon);
    break;
  }
} catch (int thrown) {
  // A date or time that cannot be shown: the description stays shorter.
  VRX_Except::UnexpectedException(kModule, 24, thrown);
}
}  // namespace

Question MakeQuestion(BaseAccess *store, BaseAccess *host, const OVIAPI_xItemId &user, U16 offlineState,
                      U16 hostState, U16 action, const VRX_ReconcileSubject &about)
{
  Question q;
  q.caption = VRX_ReconcileText::StateLine(offlineState, hostState);
  q.action = Loaded(action);
  if (offlineState == 22372)
    q.offline = Loaded(22377);
  else
    Describe(store, about, user, q.offline, q.icon);
  Describe(host, about, user, q.host, q.icon);
  return q;
}

}  // namespace VRX_ReconcileInfo
