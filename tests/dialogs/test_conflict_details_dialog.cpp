/* The "Details of Conflict" dialog under Xvfb against the stand-in server:
** the person busy listed with the meeting, OK closing it with 1; no
** conflict: the information alert and no dialog. */
#include <gtest/gtest.h>

#include "dialogs/logic/entry_server.h"

#include "CConflictDetails.h"
#include "CUtils.h"
#include "VRX_GenPrefs.h"
#include "entry_dialog_env.h"

namespace conflict_details_dialog_tests {

using namespace entrygui;
using namespace entrytest;

namespace {

const U32 kMon = Day(6, 3, 2023);

struct People {
  HLIST list = nullptr;
  explicit People(std::vector<OVIAPI_xItemId> who)
  {
    ItemListCreate(&list);
    for (auto &w : who) MV_ListAddLast(list, &w, nullptr);
  }
  ~People() { MV_ListDestroy(&list); }
};

}  // namespace

TEST(ConflictDetailsDialog, ThePersonBusyAndTheMeetingAreShown)
{
  EntryServer s;
  NEED_SERVER(s);
  VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  VRX_Database::sDB = s.db.get();
  s.NewEntry("Budget", kMon + 600, 60, {kAlice, kBob});
  People who({kBob, kCarol});
  bool shown = false;
  std::string count;
  WhenShown(AppShell(), "CConflictDetails", [&](Widget shell) {
    VRX_String text;
    CUtils::GetLabelString(Child(shell, "*s_numInConflict"), text);
    count = text.GetText();
    Screenshot(shell, "dialogs_conflict_details");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  EXPECT_EQ(CConflictDetails::Display(AppShell(), s.db.get(), nullptr, &who.list, LocalToUTC(kMon + 630), 60), 1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(count, "1");
}

TEST(ConflictDetailsDialog, NoConflictIsSaidAndNoDialogShown)
{
  EntryServer s;
  NEED_SERVER(s);
  VRX_Database::sDB = s.db.get();
  People who({kCarol});
  AlertAnswer none;
  AnswerNextAlert(none, "OK");
  EXPECT_EQ(CConflictDetails::Display(AppShell(), s.db.get(), nullptr, &who.list, LocalToUTC(kMon + 600), 60), 0);
  EXPECT_EQ(none.message, "No conflicts have been found.");
}

}  // namespace conflict_details_dialog_tests
