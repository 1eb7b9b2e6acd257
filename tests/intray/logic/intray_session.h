/* The stand-in server with Alice signed in (ServerSession), the real view
** notices installed, a sign-in as another user, meetings sent through the
** event editor and the attendances read back. */
#ifndef HV_TESTS_INTRAY_INTRAY_SESSION_H
#define HV_TESTS_INTRAY_INTRAY_SESSION_H

#include "server_session.h"

#include <initializer_list>
#include <memory>

#include "CEventEditor.h"
#include "VRX_DataView.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "ovicmp.h"

namespace {

struct IntraySession : ServerSession {
  U32 start = 0;   // two days ahead, 600 minutes after that day began
  explicit IntraySession(const char *seed = kSeed) : ServerSession(seed)
  {
    VRX_DataView::InstallDataNotifier();
    start = DayStartFromToday(2) + 600;
  }
  /* Signs in again as the user. */
  void SignIn(const OVIAPI_xItemId &user, const char *password)
  {
    db->HostDisconnect();
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    db->Login(user, password);
    db->BuildTimeZones();
  }
  /* A meeting of the signed-in user with the attendees, on further days
  ** after the first when days is above 1; its first instance. */
  OVIAPI_xInstanceId Meeting(const char *title, U32 at, std::initializer_list<OVIAPI_xItemId> attendees,
                             int days = 1)
  {
    std::unique_ptr<CEventEditor> ed(new CEventEditor);
    HLIST who = nullptr;
    ItemListCreate(&who);
    for (auto w : attendees) MV_ListAddLast(who, &w, nullptr);
    OVIAPI_xInstanceId none;
    memset(&none, 0, sizeof none);
    VRX_String text(title);
    const OVIAPI_xItemId me = db->GetCurrentItemId();
    ed->InitEventEditor(none, me, me, me, eEventNew, 0, &text, UTCToLocal(at), 60, &who);
    MV_ListDestroy(&who);
    for (int d = 1; d < days; d++) AddDate(*ed, at + d * 1440, 60, std::vector<OVIAPI_xItemId>(attendees));
    try {
      ed->DoProcessOnServer();
    } catch (int thrown) {
      ADD_FAILURE() << "writing the meeting: " << thrown << " " << VRX_Except::sLastServiceModule << " "
                    << VRX_Except::sLastServiceLabel << " " << std::hex << VRX_Except::sLastServiceError;
      throw;
    }
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    MV_ListGetFirst(ed->GetInstances(), &id, nullptr);
    return id;
  }
  /* A task of Alice's of normal priority, due at due, without reminders. */
  OVIAPI_xTaskId NewTask(const char *description, U32 due)
  {
    OVIAPI_Task task;
    db->TaskSetToNull(&task);
    strcpy(task.Description, description);
    task.xOwnerId = kAlice;
    task.TimeMustStart = due - 60;
    task.TimeDue = due;
    task.Priority = 2;
    task.ReminderMustStart.ReminderLen = task.ReminderDue.ReminderLen = 0xFFFFFFFFu;
    task.xTaskId.NodeId = 12;
    OVIAPI_xTaskId id;
    db->TaskCreate(&task, &id);
    return id;
  }
  OVIAPI_EventAttendance Attendance(const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &who)
  {
    OVIAPI_Event e;
    OVIAPI_EventInstance i;
    OVIAPI_EventAttendance a;
    memset(&a, 0, sizeof a);
    OVIAPI_xEvInstAttId id = Att(instance, who);
    db->LorR_EvInstAttGetById(&id, &e, &i, &a);
    return a;
  }
};

}  // namespace

#endif
