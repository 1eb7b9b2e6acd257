/* The registry of event windows: one window per event and viewing
** context, raised instead of opened again, and the editing notices. */
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "CEventEditorMgr.h"
#include "VRX_EditorUi.h"
#include "oviapi2.h"

namespace event_editor_mgr_tests {

namespace {

const OVIAPI_xItemId kMe = {300, 12}, kBoss = {301, 12}, kOther = {302, 12};
const OVIAPI_xEvendId kEvent = {77, 12};

/* Windows that register themselves when the registry opens them. */
struct Windows : VRX_EditorUi {
  int opened = 0, raised = 0;
  std::vector<int> notices;   // 1 editing, 0 no longer
  OVIAPI_xInstanceId raisedAt;
  VRX_Event_Window *last = nullptr;
  void OpenEventWindow(const VRX_EventWindowRequest &r) override
  {
    opened++;
    last = reinterpret_cast<VRX_Event_Window *>(0x1000 + opened);
    VRX_Event_Editor_Mgr::s_Event_Editor_Mgr->AddToList(r.instance.xEventId, r.owner, r.viewWorking, r.viewCalendar,
                                                         last);
  }
  void RaiseEventWindow(VRX_Event_Window *, const OVIAPI_xInstanceId &instance) override
  {
    raised++;
    raisedAt = instance;
  }
  void NotifyEditingEvent(const OVIAPI_xEvendId &, const OVIAPI_xItemId &, const OVIAPI_xItemId &,
                          int editing) override
  {
    notices.push_back(editing);
  }
};

struct Registry {
  Windows windows;
  CEventEditorMgr mgr;
  Registry() { VRX_SetEditorUi(&windows); }
  ~Registry() { VRX_SetEditorUi(nullptr); }
  void Open(const OVIAPI_xEvendId &event, U16 inst, const OVIAPI_xItemId &owner, const OVIAPI_xItemId &working,
            const OVIAPI_xItemId &calendar)
  {
    OVIAPI_xInstanceId id;
    memset(&id, 0, sizeof id);
    id.xEventId = event;
    id.InstId = inst;
    mgr.Display(nullptr, id, owner, working, calendar, VRD_PERM_MODIFY, nullptr, 0, 0, 0, nullptr);
  }
};

}  // namespace

TEST(EditorRegistry, OneWindowPerEventAndViewingContext)
{
  const OVIAPI_xEvendId none = {0, 0};
  struct Case {
    const char *name;
    OVIAPI_xEvendId event;
    OVIAPI_xItemId owner1, working1, calendar1;   // the first opening
    OVIAPI_xItemId owner2, working2, calendar2;   // the second
    int windows;
  } cases[] = {
      {"the same view twice", kEvent, kMe, kMe, kMe, kMe, kMe, kMe, 1},
      {"an owned event from two calendars", kEvent, kMe, kMe, kMe, kMe, kMe, kOther, 1},
      {"someone's event from my calendar, then from theirs", kEvent, kBoss, kMe, kMe, kBoss, kMe, kBoss, 2},
      {"someone's event from two other calendars", kEvent, kBoss, kMe, kBoss, kBoss, kMe, kOther, 1},
      {"as myself and as a designate", kEvent, kBoss, kMe, kBoss, kBoss, kBoss, kBoss, 2},
      {"two new entries from one agenda", none, kMe, kMe, kMe, kMe, kMe, kMe, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Registry r;
    r.Open(c.event, 1, c.owner1, c.working1, c.calendar1);
    r.Open(c.event, 2, c.owner2, c.working2, c.calendar2);
    EXPECT_EQ(r.windows.opened, c.windows);
    EXPECT_EQ(r.windows.raised, 2 - c.windows);
    if (c.windows == 1) {
      EXPECT_EQ(r.windows.raisedAt.InstId, 2) << "the second date is selected";
    }
  }
}

TEST(EditorRegistry, RegistrationsAreToldToTheViewsAndRemovedOnce)
{
  Registry r;
  EXPECT_EQ(VRX_Event_Editor_Mgr::s_Event_Editor_Mgr, &r.mgr);
  VRX_Event_Window *w = reinterpret_cast<VRX_Event_Window *>(0x10);
  EXPECT_EQ(r.mgr.AddToList(kEvent, kMe, kMe, kMe, w), 1);
  EXPECT_EQ(r.mgr.AddToList(kEvent, kMe, kMe, kMe, w), 0);
  VRX_Event_Window *found = nullptr;
  EXPECT_EQ(r.mgr.IsOpen(kEvent, kMe, kMe, kMe, &found), 1);
  EXPECT_EQ(found, w);
  EXPECT_EQ(r.mgr.DeleteFromList(kEvent, kMe, kMe, kMe), 1);
  EXPECT_EQ(r.mgr.DeleteFromList(kEvent, kMe, kMe, kMe), 0);
  EXPECT_EQ(r.mgr.IsOpen(kEvent, kMe, kMe, kMe, &found), 0);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(r.windows.notices, (std::vector<int>{1, 0}));
  // a new entry is registered without a notice
  const OVIAPI_xEvendId none = {0, 0};
  EXPECT_EQ(r.mgr.AddToList(none, kMe, kMe, kMe, w), 1);
  EXPECT_EQ(r.windows.notices.size(), 2u);
}

TEST(EditorRegistry, ThePermissionLevelGivesTheDialogMode)
{
  EXPECT_EQ(VRX_Event_Editor_Mgr::ModeOfPermission(VRD_PERM_NEW), 0);
  EXPECT_EQ(VRX_Event_Editor_Mgr::ModeOfPermission(VRD_PERM_MODIFY), 1);
  EXPECT_EQ(VRX_Event_Editor_Mgr::ModeOfPermission(VRD_PERM_REPLY), 2);
  EXPECT_EQ(VRX_Event_Editor_Mgr::ModeOfPermission(VRD_PERM_VIEW), 3);
  Registry r;
  OVIAPI_xInstanceId id;
  memset(&id, 0, sizeof id);
  r.mgr.Display(nullptr, id, kMe, kMe, kMe, (VRD_EVENTPERMS)7, nullptr, 0, 0, 0, nullptr);
  EXPECT_EQ(r.windows.opened, 0) << "no window for an unknown level";
}

}  // namespace event_editor_mgr_tests
