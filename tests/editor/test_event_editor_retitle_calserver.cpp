/* A meeting renamed through the editor, written to the stand-in server run
** in this process and read back by a second session: the event's record
** carries the title its dates share, as its instances do; a date renamed
** alone leaves the record's title as it was. */
#include "server_session.h"

#include "VRX_DateAndTime.h"
#include "apievent.h"
#include "apisession.h"

#include <algorithm>
#include <string>
#include <vector>

namespace event_editor_retitle_calserver_tests {

/* The titles a second session reads: the event's, then its instances' by
** start. */
std::vector<std::string> Titles(ServerSession &s, const OVIAPI_xEvendId &id)
{
  std::vector<std::string> out;
  BaseAccess *ba = nullptr;
  U16 node = 12;
  if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, s.server.profilePath.c_str(), "MVSCHED", nullptr) != 0)
    return out;
  OVIAPI_Event ev;
  memset(&ev, 0, sizeof ev);
  HLIST insts = nullptr;
  if (SchedBaseOpenForItem(ba, &kAlice, "wonder", 0) == 0 && EventGetById(ba, &id, &ev, &insts, nullptr) == 0) {
    out.push_back(ev.EventTitle);
    std::vector<OVIAPI_EventInstance> all;
    OVIAPI_xInstanceId iid;
    OVIAPI_EventInstance inst;
    for (ERRCODE rc = MV_ListGetFirst(insts, &iid, &inst); rc == 0; rc = MV_ListGetNext(insts, &iid, &inst))
      all.push_back(inst);
    std::sort(all.begin(), all.end(), [](const OVIAPI_EventInstance &a, const OVIAPI_EventInstance &b) {
      return a.StartTime < b.StartTime;
    });
    for (const OVIAPI_EventInstance &i : all) out.push_back(std::string(i.Title, strnlen(i.Title, sizeof i.Title)));
  }
  if (insts) MV_ListDestroy(&insts);
  SchedBaseClose(&ba);
  return out;
}

TEST(EditorRetitleCalServer, TheEventRecordTakesTheTitleItsDatesShare)
{
  struct Case {
    const char *name;
    bool secondDate;        // the meeting has a second date
    bool renameSecond;      // that date renamed too
    bool importance;        // the importance changed as well
    std::vector<std::string> kept;   // a date made without a title of its own shows the event's
  } cases[] = {
      {"one date renamed", false, false, false, {"Lunch RENAMED", "Lunch RENAMED"}},
      {"both dates renamed", true, true, false, {"Lunch RENAMED", "Lunch RENAMED", "Lunch RENAMED"}},
      {"one of two dates renamed", true, false, false, {"Lunch", "Lunch RENAMED", ""}},
      {"one of two renamed, importance changed", true, false, true, {"Lunch", "Lunch RENAMED", ""}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ServerSession s;
    NEED_SERVER(s);
    const OVIAPI_xEvendId event = [&] {
      auto made = NewMeeting({kAlice, kBob}, UTCToLocal(kD1), 60, "Lunch");
      if (c.secondDate) AddDate(*made, kD2, 60, {kAlice, kBob}, "Lunch");
      made->DoProcessOnServer();
      return made->GetEvent().xEventId;
    }();
    ASSERT_EQ(Titles(s, event).size(), c.secondDate ? 3u : 2u);
    {
      CEventEditor ed;
      OVIAPI_xInstanceId open = {event, 1};
      ASSERT_EQ(ed.InitEventEditor(open, kAlice, kAlice, kAlice, eEventModify, 0, nullptr, 0, 0, nullptr), 1);
      std::vector<OVIAPI_xInstanceId> dates;
      std::vector<std::pair<U32, OVIAPI_xInstanceId>> byStart;
      OVIAPI_xInstanceId id;
      OVIAPI_EventInstance rec;
      for (ERRCODE rc = MV_ListGetFirst(ed.GetInstances(), &id, &rec); rc == 0;
           rc = MV_ListGetNext(ed.GetInstances(), &id, &rec))
        byStart.push_back({rec.StartTime, id});
      std::sort(byStart.begin(), byStart.end(),
                [](const std::pair<U32, OVIAPI_xInstanceId> &a, const std::pair<U32, OVIAPI_xInstanceId> &b) {
                  return a.first < b.first;
                });
      for (const auto &b : byStart) dates.push_back(b.second);
      // as the window's title field does on a newer server: the date's own
      // title, the record's emptied
      for (size_t i = 0; i < dates.size() && (i == 0 || c.renameSecond); i++) {
        OVIAPI_EventInstance r;
        ed.GetEventInstanceFromListEventInstance(dates[i], r);
        snprintf(r.Title, sizeof r.Title, "%s", "Lunch RENAMED");
        ed.GetEvent().EventTitle[0] = 0;
        ed.ModifyInstance(dates[i], r);
      }
      if (c.importance) ed.GetEvent().ImportanceLevel = 4;
      ed.DoProcessOnServer();
      EXPECT_EQ(s.installed.alerts.errors, 0);
      for (auto &t : s.installed.alerts.texts) ADD_FAILURE() << t;
    }
    EXPECT_EQ(Titles(s, event), c.kept);
  }
}

}  // namespace event_editor_retitle_calserver_tests
