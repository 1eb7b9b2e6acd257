/* Under Xvfb against the stand-in server: the task window of Alice with
** two tasks, its "Due By" heading clicked to sort by due date, and a task
** typed into the "New:" row created with Return. */
#include <gtest/gtest.h>

#include "logic/intray_session.h"

#include <X11/keysym.h>

#include "CAgendaObject.h"
#include "CMenu.h"
#include "CMenuCommand.h"
#include "CTaskListBox.h"
#include "CTaskWindow.h"
#include "VRX_GenPrefs.h"
#include "VRX_StringMotif.h"
#include "VRX_Task.h"
#include "dialog_env.h"
#include "entry_env.h"

using namespace ctltest;

namespace {

std::vector<std::string> Descriptions(CTaskListBox &list)
{
  std::vector<std::string> out;
  for (U16 r = 0; r < list.CountFolders(); r++) {
    OVIAPI_Task t;
    static_cast<VRX_TaskFolder *>(list.GetFolder(r))->GetTask()->Get(&t);
    out.push_back(t.Description);
  }
  return out;
}

TEST(TaskWindow, HeadingSortsAndTheNewRowCreatesATask)
{
  IntraySession s;
  NEED_SERVER(s);
  AppShell();
  VRX_SetApplicationShell(AppShell());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  s.NewTask("Write report", s.start + 1440);
  s.NewTask("Book train", s.start);
  CTaskWindow *window = new CTaskWindow("CTaskWindow", kAlice, VRD_WORK_AS_SELF, 0, 1, XRectangle{0, 0, 760, 360}, 0, 0);
  CTaskListBox &list = *window->GetListBox();
  Flush();
  ASSERT_EQ((std::vector<std::string>{"Book train", "Write report"}), Descriptions(list)) << "by description";
  ASSERT_NE(nullptr, window->GetQuickEntry()) << "Alice may create her own tasks";

  // The "Due By" heading.
  int x = 0, y = 0;
  ASSERT_TRUE(CellPoint(list.GetGrid(), XmHEADING, 0, 3, x, y));
  ClickAt(list.GetGrid(), x + 5, y, 600);
  Flush();
  EXPECT_EQ(TASK_SORT_DUE_DATE, list.GetRoot()->GetSortCriteria(0));
  EXPECT_EQ((std::vector<std::string>{"Book train", "Write report"}), Descriptions(list));

  // The "New:" row.
  entrytest::FocusOn(window->GetQuickEntry());
  entrytest::Type(window->GetQuickEntry(), "callprinter");
  entrytest::TypeKeysym(window->GetQuickEntry(), XK_Return);
  ASSERT_TRUE(RunUntil([&] { return list.CountFolders() == 3; }));
  EXPECT_EQ("", entrytest::TextOf(window->GetQuickEntry())) << "the row is cleared";
  std::vector<std::string> now = Descriptions(list);
  EXPECT_NE(now.end(), std::find(now.begin(), now.end(), "callprinter")) << now[0] << "|" << now[1] << "|" << now[2];
  Screenshot(window->GetShell(), "task_window");
  window->DoClose();
  Flush();
}

/* Records what is pasted, and into which calendars. */
struct PasteClipboard : CAgendaClipboard {
  int full = 0, pastes = 0;
  std::vector<U16> into;
  void CopyEvents(VRX_TArray<VRX_Event *> &) override {}
  void CopyEvent(VRX_Event *) override {}
  void CopyTasks(VRX_TArray<VRX_Task *> &) override {}
  void CopyABEntries(VRX_TArray<OVIAPI_xFHId> &) override {}
  int CanPasteEntries() override { return full; }
  void PasteEntries(Widget, VRX_XItemMap &agendas) override
  {
    pastes++;
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool ok = agendas.GetFirst(id, item); ok; ok = agendas.GetNext(id, item)) into.push_back(id.ItemId);
  }
};

/* Edit > Paste pastes the clipboard's entries into the window's calendar,
** and is offered only while the clipboard holds some. */
TEST(TaskWindow, PasteTakesTheClipboardsEntriesIntoThisCalendar)
{
  IntraySession s;
  NEED_SERVER(s);
  AppShell();
  VRX_SetApplicationShell(AppShell());
  PasteClipboard clip;
  CAgendaObject::SetClipboard(&clip);
  CTaskWindow *window = new CTaskWindow("CTaskWindow", kAlice, VRD_WORK_AS_SELF, 0, 1, XRectangle{0, 0, 760, 360}, 0, 0);
  Flush();
  EXPECT_EQ(0, window->CanPaste()) << "nothing to paste";
  clip.full = 1;
  EXPECT_EQ(1, window->CanPaste());
  // Edit > Paste, as the menu runs it.
  Widget item = XtNameToWidget(window->GetShell(), "*cmd_paste");
  ASSERT_NE(nullptr, item);
  XtCallCallbacks(item, XmNactivateCallback, nullptr);
  Flush();
  EXPECT_EQ(1, clip.pastes);
  EXPECT_EQ(std::vector<U16>{kAlice.ItemId}, clip.into);
  window->DoClose();
  Flush();
  CAgendaObject::SetClipboard(nullptr);
}

}  // namespace
