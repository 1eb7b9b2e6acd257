/* The "Delete Entries" dialog under Xvfb against the stand-in server: the
** rows of a repeating meeting with only the chosen instance selected, the
** header clicked selecting all, Delete after its caution choosing every
** instance; the plain question for an entry that does not repeat. */
#include <gtest/gtest.h>

#include "dialogs/logic/entry_server.h"

#include "CMultiDelete.h"
#include "VRX_GenPrefs.h"
#include "entry_dialog_env.h"

namespace multi_delete_dialog_tests {

using namespace entrygui;
using namespace entrytest;

namespace {

const U32 kMon = Day(6, 3, 2023);

OVIAPI_xEvendId NewRepeating(EntryServer &s, const char *title, std::vector<U32> starts)
{
  OVIAPI_Event e;
  s.db->EventSetNull(&e);
  strncpy(e.EventTitle, title, sizeof e.EventTitle - 1);
  HLIST atts = nullptr, times = nullptr;
  ItemListCreate(&atts);
  MV_ListAddLast(atts, (void *)&kAlice, nullptr);
  TimeAndMiscListCreate(&times);
  for (U32 start : starts) {
    OVIAPI_TimeAndMisc tm = {LocalToUTC(start), 60, 0};
    MV_ListAddLast(times, &tm, nullptr);
  }
  OVIAPI_xEvendId id = {};
  s.db->EventCreate(0, &e, atts, times, nullptr, nullptr, &id, nullptr);
  MV_ListDestroy(&atts);
  MV_ListDestroy(&times);
  return id;
}

void Formats()
{
  VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
}

}  // namespace

TEST(MultiDeleteDialog, TheHeaderSelectsEveryInstanceAndDeleteChoosesThem)
{
  EntryServer s;
  NEED_SERVER(s);
  Formats();
  VRX_Database::sDB = s.db.get();
  OVIAPI_xEvendId e = NewRepeating(s, "Standup", {kMon + 540, kMon + 1440 + 540, kMon + 2 * 1440 + 540});
  bool shown = false, enabledAtStart = false, rowFound = false;
  AlertAnswer caution;
  WhenShown(AppShell(), "CMultiDelete", [&](Widget shell) {
    enabledAtStart = Sensitive(Child(shell, "*btn_delete"));
    Screenshot(shell, "dialogs_multi_delete");
    Widget grid = Child(shell, "*grid");
    int x = 0, y = 0;
    rowFound = RowPoint(grid, 0, x, y);
    if (rowFound) ClickAt(grid, x, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
    AnswerNextAlert(caution, "Yes");
    Click(Child(shell, "*btn_delete"));
  }, &shown);
  VRX_XEvInstSet chosen;
  EXPECT_EQ(CMultiDelete::Display(AppShell(), OVIAPI_xInstanceId{e, 2}, &chosen, 0), 1);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(enabledAtStart);
  EXPECT_TRUE(rowFound);
  EXPECT_EQ(caution.answered, 1);
  EXPECT_EQ(caution.message, "Are you sure you wish to delete the selected instance(s)?");
  EXPECT_EQ(chosen.GetSize(), 3u);
  for (U16 n = 1; n <= 3; n++) EXPECT_TRUE(chosen.Contains(OVIAPI_xInstanceId{e, n})) << n;
}

TEST(MultiDeleteDialog, AnEntryThatDoesNotRepeatIsAskedAboutByName)
{
  EntryServer s;
  NEED_SERVER(s);
  Formats();
  VRX_Database::sDB = s.db.get();
  OVIAPI_xInstanceId id = s.NewEntry("Lunch", kMon + 720, 60, {kAlice});
  AlertAnswer question;
  AnswerNextAlert(question, "No");
  VRX_XEvInstSet chosen;
  EXPECT_EQ(CMultiDelete::Display(AppShell(), id, &chosen, 0), 0);
  EXPECT_EQ(question.message, "Delete the entry \"Lunch\" ?");
  EXPECT_EQ(chosen.GetSize(), 0u);
  AnswerNextAlert(question, "Yes");
  EXPECT_EQ(CMultiDelete::Display(AppShell(), id, &chosen, 0), 1);
  EXPECT_EQ(chosen.GetSize(), 1u);
  EXPECT_TRUE(chosen.Contains(id));
}

}  // namespace multi_delete_dialog_tests
