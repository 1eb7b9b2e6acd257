/* Under Xvfb against the stand-in server: a task of Alice's task window
** dragged by XTest with the middle button onto a site that takes the
** client's own record arrives there as the same task (kind 8); the tree
** offers its item target "T 8 <owner>", the selection target and STRING,
** and takes "VCAL" and STRING. */
#include <gtest/gtest.h>

#include "logic/intray_session.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <Xm/DrawingA.h>
#include <Xm/DragDrop.h>
#include <Xm/Screen.h>

#include "CDrag.h"
#include "CDrop.h"
#include "CTaskListBox.h"
#include "CTaskListSite.h"
#include "CTaskWindow.h"
#include "CTreeExchange.h"
#include "VRX_GenPrefs.h"
#include "VRX_StringMotif.h"
#include "VRX_Task.h"
#include "dialog_env.h"
#include "support/window_png.h"
#include "tree_drags.h"

using namespace ctltest;

namespace {

/* A site that takes the selection target and keeps what arrives. */
struct RecordingSite : CDrop {
  std::vector<int> kinds;
  std::vector<std::string> tasks;
  int resets = 0;
  int GetImportList(Widget w, Atom *targets) override
  {
    targets[0] = CDrag::BuildSelectionAtom(XtDisplay(w));
    return 1;
  }
  bool DropAfterHelp(Widget, Atom) override { return false; }
  void TransferProc(VRX_DragObject *object) override
  {
    kinds.push_back(object->GetKind());
    if (VRX_Task *task = object->GetTask()) tasks.push_back(task->mTask.Description);
  }
  void ResetGUIAfterDrop() override { resets++; }
};

/* Moves the pressed pointer from (x, y) of the source onto the middle of the area
   a step at a time and releases it there. */
void FinishDrag(Widget source, int x, int y, Widget area)
{
  int rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0;
  Window child;
  XTranslateCoordinates(Dpy(), XtWindow(source), DefaultRootWindow(Dpy()), x, y, &rx0, &ry0, &child);
  XTranslateCoordinates(Dpy(), XtWindow(area), DefaultRootWindow(Dpy()), 150, 100, &rx1, &ry1, &child);
  for (int step = 1; step <= 12; step++)
    XTestFakeMotionEvent(Dpy(), -1, rx0 + (rx1 - rx0) * step / 12, ry0 + (ry1 - ry0) * step / 12, 40);
  XTestFakeMotionEvent(Dpy(), -1, rx1 + 2, ry1 + 1, 300);
  XTestFakeButtonEvent(Dpy(), 2, False, 600);
  XFlush(Dpy());
}

/* A drawing area of 300x200 in a shell of its own below the task windows;
   the shell is XtParent(XtParent(area)). */
Widget AreaBelowTheWindows(const char *name)
{
  Widget form = NewForm(name, 300, 200);
  XtVaSetValues(XtParent(form), XmNx, 0, XmNy, 340, nullptr);
  Widget area = XtVaCreateManagedWidget("area", xmDrawingAreaWidgetClass, form, XmNwidth, 300, XmNheight, 200,
                                        nullptr);
  Show(XtParent(form));
  XMoveWindow(Dpy(), XtWindow(XtParent(form)), 0, 340);
  return area;
}

/* Selects the first task of the list by its text, clear of the completion
   symbol, and presses the middle button there until the drag has started;
   (x, y) is where, in the grid. */
void StartDragOfFirstTask(CTaskListBox &list, int &x, int &y)
{
  ASSERT_TRUE(CellPoint(list.GetGrid(), XmCONTENT, 0, 0, x, y));
  x = 200;
  ClickAt(list.GetGrid(), x, y, 600);
  Flush();
  ASSERT_NE(list.GetSelectedTask(), nullptr);
  EXPECT_EQ(list.GetSelectedTask()->mTask.CompletionLevel, 0);
  PointerTo(list.GetGrid(), x, y);
  XTestFakeButtonEvent(Dpy(), 2, True, 0);
  XFlush(Dpy());
  ASSERT_TRUE(RunUntil([] { return CDrag::mDragSourceWidget != nullptr; }));
}

/* Presses the middle button on the first task of a new task window and drags it
   onto the area; the window is closed after the drop. */
void DragFromANewWindow(Widget area, RecordingSite &recording, int resets)
{
  CTaskWindow *window =
      new CTaskWindow("CTaskWindow", kAlice, VRD_WORK_AS_SELF, 0, 1, XRectangle{0, 0, 600, 280}, 0, 0);
  CTaskListBox &list = *window->GetListBox();
  Flush();
  int x = 0, y = 0;
  ASSERT_NO_FATAL_FAILURE(StartDragOfFirstTask(list, x, y));
  ASSERT_NE(CDrag::CurrentSourceIcon(), nullptr);
  FinishDrag(list.GetGrid(), x, y, area);
  ASSERT_TRUE(RunUntil([&] { return recording.resets == resets; }));
  ASSERT_TRUE(RunUntil([] { return CDrag::mDragSourceWidget == nullptr; }));
  window->DoClose();
  Flush();
}

TEST(TaskDnd, ATaskDraggedOntoASiteOfTheRecordArrivesAsTheSameTask)
{
  IntraySession s;
  NEED_SERVER(s);
  StartTreeDrags();
  s.NewTask("Write report", s.start + 1440);
  CTaskWindow *window =
      new CTaskWindow("CTaskWindow", kAlice, VRD_WORK_AS_SELF, 0, 1, XRectangle{0, 0, 600, 280}, 0, 0);
  CTaskListBox &list = *window->GetListBox();
  Flush();
  ASSERT_EQ(list.CountFolders(), 1);
  auto *site = dynamic_cast<CTaskListSite *>(CTreeExchange::SiteOf(list.GetGrid()));
  ASSERT_NE(site, nullptr);

  Widget area = AreaBelowTheWindows("recordingSite");
  RecordingSite recording;
  recording.RegisterDropSite(area);
  Flush();

  // The selected task and what the tree offers for it.
  int x = 0, y = 0;
  ASSERT_TRUE(CellPoint(list.GetGrid(), XmCONTENT, 0, 0, x, y));
  x = 200;   // on the text, clear of the completion symbol
  ClickAt(list.GetGrid(), x, y, 600);
  Flush();
  ASSERT_NE(list.GetSelectedTask(), nullptr);
  EXPECT_EQ(list.GetSelectedTask()->mTask.CompletionLevel, 0);
  VRX_DragObject object(list.GetSelectedTask());
  Atom targets[CDrag::kMaxTargets];
  ASSERT_EQ(site->GetExportList(Dpy(), site->GetAtomPrefix(), &object, targets), 3);
  EXPECT_EQ(AtomName(targets[0]), "T 8 " + std::to_string(kAlice.ItemId) + " " + std::to_string(kAlice.NodeId));
  EXPECT_EQ(targets[1], CDrag::BuildSelectionAtom(Dpy()));
  EXPECT_EQ(targets[2], (Atom)XA_STRING);

  // The drag, a step at a time, the release queued with the motions.
  PointerTo(list.GetGrid(), x, y);
  XTestFakeButtonEvent(Dpy(), 2, True, 0);
  XFlush(Dpy());
  ASSERT_TRUE(RunUntil([] { return CDrag::mDragSourceWidget != nullptr; }));
  EXPECT_TRUE(CDrag::IsDropBlockedByApp(list.GetGrid())) << "never back onto its own tree";
  EXPECT_FALSE(CDrag::IsDropBlockedByApp(area));
  EXPECT_EQ(CDrag::PictureFor(&object), CDragIcons::eTask);
  ASSERT_NE(CDrag::CurrentSourceIcon(), nullptr) << "the task's source cursor";
  EXPECT_STREQ(XtName(CDrag::CurrentSourceIcon()), "dragIcon");
  EXPECT_EQ(XtParent(CDrag::CurrentSourceIcon()), XmGetXmScreen(XtScreen(list.GetGrid())))
      << "the picture outlives the source's window";
  FinishDrag(list.GetGrid(), x, y, area);
  ASSERT_TRUE(RunUntil([&] { return recording.resets == 1; }));
  ASSERT_TRUE(RunUntil([] { return CDrag::mDragSourceWidget == nullptr; }));
  EXPECT_EQ(recording.kinds, std::vector<int>{DRAG_TASK});
  EXPECT_EQ(recording.tasks, std::vector<std::string>{"Write report"});
  EXPECT_EQ(CDrag::mBlockInternalDrag, 0);
  object.Forget();
  EXPECT_EQ(list.CountFolders(), 1) << "a copy: the tree keeps its task";
  EXPECT_EQ(list.GetSelectedTask()->mTask.CompletionLevel, 0);
  Screenshot(window->GetShell(), "dnd_task_window");

  XtDestroyWidget(XtParent(XtParent(area)));
  window->DoClose();
  Flush();
  CTreeDragDrop::Set(nullptr);
}

// The pictures of a drag are kept until the next one, which drops them after
// the first drag's window has gone.
TEST(TaskDnd, ADragAfterTheEarlierSourcesWindowClosedStartsCleanly)
{
  IntraySession s;
  NEED_SERVER(s);
  StartTreeDrags();
  s.NewTask("Call the printer", s.start + 1440);
  Widget area = AreaBelowTheWindows("recordingSite");
  RecordingSite recording;
  recording.RegisterDropSite(area);
  Flush();

  DragFromANewWindow(area, recording, 1);
  DragFromANewWindow(area, recording, 2);
  EXPECT_EQ(recording.tasks, (std::vector<std::string>{"Call the printer", "Call the printer"}));
  XtDestroyWidget(XtParent(XtParent(area)));
  Flush();
  CTreeDragDrop::Set(nullptr);
}

// Over a window that takes nothing the drag shows the no-drop picture; the
// release there ends the drag with nothing dropped.
TEST(TaskDnd, ADragReleasedWhereNothingTakesItEndsWithTheNoDropPicture)
{
  IntraySession s;
  NEED_SERVER(s);
  StartTreeDrags();
  s.NewTask("Order paper", s.start + 1440);
  Widget area = AreaBelowTheWindows("noSite");
  Flush();
  CTaskWindow *window =
      new CTaskWindow("CTaskWindow", kAlice, VRD_WORK_AS_SELF, 0, 1, XRectangle{0, 0, 600, 280}, 0, 0);
  CTaskListBox &list = *window->GetListBox();
  Flush();
  int x = 0, y = 0;
  ASSERT_NO_FATAL_FAILURE(StartDragOfFirstTask(list, x, y));
  FinishDrag(list.GetGrid(), x, y, area);
  ASSERT_TRUE(RunUntil([] { return CDrag::mDragSourceWidget == nullptr; })) << "the drag did not end";
  ASSERT_NE(CDrag::CurrentNoDropIcon(), nullptr) << "no no-drop picture over a window that takes nothing";
  EXPECT_STREQ(XtName(CDrag::CurrentNoDropIcon()), "noDropIcon");
  EXPECT_EQ(CDrag::mBlockInternalDrag, 0);
  EXPECT_EQ(list.CountFolders(), 1) << "the tree keeps its task";
  window->DoClose();
  XtDestroyWidget(XtParent(XtParent(area)));
  Flush();
  CTreeDragDrop::Set(nullptr);
}

TEST(TaskDnd, TheTreeIsAnActiveSiteOfVCalendarAndText)
{
  IntraySession s;
  NEED_SERVER(s);
  AppShell();
  VRX_SetApplicationShell(AppShell());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  CTreeExchange::Install();
  CTaskWindow *own =
      new CTaskWindow("CTaskWindow", kAlice, VRD_WORK_AS_SELF, 0, 1, XRectangle{0, 0, 500, 200}, 0, 0);
  Flush();
  auto *site = dynamic_cast<CTaskListSite *>(CTreeExchange::SiteOf(own->GetListBox()->GetGrid()));
  ASSERT_NE(site, nullptr);
  unsigned char activity = 0;
  Arg arg;
  XtSetArg(arg, XmNdropSiteActivity, &activity);
  XmDropSiteRetrieve(own->GetListBox()->GetGrid(), &arg, 1);
  EXPECT_EQ(activity, XmDROP_SITE_ACTIVE);
  Atom imports[CDrop::kMaxTargets];
  ASSERT_EQ(site->GetImportList(own->GetListBox()->GetGrid(), imports), 2);
  EXPECT_EQ(AtomName(imports[0]), "VCAL");
  EXPECT_EQ(imports[1], (Atom)XA_STRING);
  own->DoClose();
  Flush();
  CTreeDragDrop::Set(nullptr);
}

}  // namespace
