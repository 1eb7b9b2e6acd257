/* The reschedule dialog and the move-note dialog run modally under Xvfb
** against the stand-in server: the caption and title shown, a start moved
** by the spin bar with the end following, OK sending the move after the
** caller heard 22, Cancel sending nothing. */
#include <gtest/gtest.h>

#include "dialogs/logic/entry_server.h"
#include "dialogs/logic/search_as_of.h"

#include "COperateOnEntry.h"
#include "COperateOnNote.h"
#include "CUtils.h"
#include "VRX_GenPrefs.h"
#include "entry_dialog_env.h"

namespace operate_on_entry_dialogs_tests {

using namespace entrygui;
using namespace entrytest;
using entrygui::TextOf;   // entrytest declares one too

namespace {

const U32 kMon = Day(6, 3, 2023);

struct Caller : CBroadcaster, CListener {
  std::vector<mID> heard;
  Caller() { AddListener(this); }
  void ListenToMessage(mID message, void *) override { heard.push_back(message); }
};

std::string ShellTitle(Widget shell)
{
  char *t = nullptr;
  XtVaGetValues(shell, XmNtitle, &t, nullptr);
  return t ? t : "";
}

std::string LabelOf(Widget w)
{
  VRX_String text;
  CUtils::GetLabelString(w, text);
  return text.GetText();
}

void Formats()
{
  VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
}

}  // namespace

TEST(OperateOnEntryDialog, TheStartMovedByItsSpinBarIsSentOnOk)
{
  EntryServer s;
  NEED_SERVER(s);
  Formats();
  OVIAPI_xInstanceId id = s.NewEntry("Review", kMon + 600, 60, {kAlice, kBob});
  Caller caller;
  bool shown = false;
  std::string title, heading, startBefore, endBefore, endAfter;
  WhenShown(AppShell(), "COperateOnEntry", [&](Widget shell) {
    title = ShellTitle(shell);
    heading = LabelOf(Child(shell, "*data_title"));
    startBefore = TextOf(Child(shell, "*time_start*edit_time"));
    endBefore = TextOf(Child(shell, "*time_end*edit_time"));
    Screenshot(shell, "dialogs_reschedule");
    // The minutes under the cursor (the click's field), one step up.
    Click(Child(shell, "*time_start*edit_time"));
    Widget spin = Child(shell, "*time_start*scrollBar");
    Dimension w = 0, h = 0;
    XtVaGetValues(spin, XmNwidth, &w, XmNheight, &h, nullptr);
    ClickAt(spin, w / 2, 3);
    endAfter = TextOf(Child(shell, "*time_end*edit_time"));
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(COperateOnEntry::Display(AppShell(), &caller, id, COperateOnEntry::eMove), 1);
  ASSERT_TRUE(shown);
  EXPECT_EQ(title, "Move Meeting");
  EXPECT_EQ(heading, "Review");
  EXPECT_NE(startBefore.find("10:00"), std::string::npos);
  EXPECT_NE(endBefore.find("11:00"), std::string::npos);
  EXPECT_NE(endAfter.find("11:01"), std::string::npos) << "the end follows the start";
  EXPECT_EQ(caller.heard, std::vector<mID>{22});
  OVIAPI_EventInstance inst;
  ASSERT_TRUE(s.Read(id, inst));
  EXPECT_EQ(inst.StartTime, LocalToUTC(kMon + 601));
  EXPECT_EQ(inst.Duration, 60u);
}

TEST(OperateOnEntryDialog, CancelSendsNothing)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId id = s.NewEntry("Review", kMon + 600, 60, {kAlice});
  Caller caller;
  WhenShown(AppShell(), "COperateOnEntry", [&](Widget shell) { Click(Child(shell, "*btn_cancel")); });
  EXPECT_EQ(COperateOnEntry::Display(AppShell(), &caller, id, COperateOnEntry::eDuplicate), 0);
  EXPECT_TRUE(caller.heard.empty());
  OVIAPI_EventInstance inst;
  ASSERT_TRUE(s.Read(id, inst));
  EXPECT_EQ(inst.StartTime, LocalToUTC(kMon + 600));
}

TEST(OperateOnNoteDialog, ANoteOffMidnightMovesToItsDaysStart)
{
  EntryServer s;
  NEED_SERVER(s);
  Formats();
  OVIAPI_xInstanceId id = s.NewEntry("Call the bank", kMon + 540, 1440, {kAlice}, 3);
  Caller caller;
  bool shown = false;
  std::string title, heading, date;
  WhenShown(AppShell(), "COperateOnNote", [&](Widget shell) {
    title = ShellTitle(shell);
    heading = LabelOf(Child(shell, "*data_title"));
    date = TextOf(Child(shell, "*date*edit_date"));
    Screenshot(shell, "dialogs_move_note");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(COperateOnNote::Display(AppShell(), &caller, id, COperateOnNote::eMove), 1);
  ASSERT_TRUE(shown);
  EXPECT_EQ(title, "Move Daily Note");
  EXPECT_EQ(heading, "Call the bank");
  EXPECT_NE(date.find("2023"), std::string::npos);
  EXPECT_EQ(caller.heard, std::vector<mID>{22});
  OVIAPI_EventInstance inst;
  ASSERT_TRUE(s.Read(id, inst));
  EXPECT_EQ(inst.StartTime, LocalToUTC(kMon));
}

TEST(OperateOnEntryDialog, ASuggestedTimeIsTakenAndSent)
{
  EntryServer s;
  NEED_SERVER(s);
  suggesttest::SearchAsOf beforeTheWeek(LocalToUTC(kMon - 1440));
  Formats();
  OVIAPI_xInstanceId id = s.NewEntry("Review", kMon + 600, 60, {kAlice, kBob});
  // Bob is busy from 08:00 to 10:00, and the meeting itself books him after.
  s.NewEntry("Busy", kMon + 480, 120, {kAlice, kBob});
  Caller caller;
  bool shown = false, suggested = false;
  std::string startAfter;
  WhenShown(AppShell(), "COperateOnEntry", [&](Widget shell) {
    WhenShown(shell, "CSuggestTime", [&](Widget inner) {
      Click(Child(inner, "*btn_Between"));
      Click(Child(inner, "*btn_list"));
      Click(Child(inner, "*btn_ok"));
    }, &suggested);
    Click(Child(shell, "*btn_suggest"));
    startAfter = TextOf(Child(shell, "*time_start*edit_time"));
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(COperateOnEntry::Display(AppShell(), &caller, id, COperateOnEntry::eMove), 1);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(suggested);
  // 08:00-10:00 busy, 10:00-11:00 the meeting itself: first free at 11:00.
  EXPECT_NE(startAfter.find("11:00"), std::string::npos) << startAfter;
  OVIAPI_EventInstance inst;
  ASSERT_TRUE(s.Read(id, inst));
  EXPECT_EQ(inst.StartTime, LocalToUTC(kMon + 660));
}

}  // namespace operate_on_entry_dialogs_tests
