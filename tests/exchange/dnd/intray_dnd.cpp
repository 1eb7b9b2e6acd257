/* Under Xvfb against the stand-in server: Bob's in-tray with Alice's new
** invitation; the invitation dragged by XTest with the middle button onto
** the "Entries you've accepted" folder is accepted there (read back from
** the server), the folder's row highlighted on the way; the tree offers
** "INTRAY 3 <Bob>" and takes the five kinds of its user. */
#include <gtest/gtest.h>

#include "logic/intray_session.h"

#include <X11/extensions/XTest.h>
#include <Xm/DragDrop.h>

#include "CDrag.h"
#include "CIntrayListBox.h"
#include "CIntraySite.h"
#include "CIntrayWindow.h"
#include "CTreeExchange.h"
#include "VRX_GenPrefs.h"
#include "VRX_IntrayEntries.h"
#include "VRX_StringMotif.h"
#include "dialog_env.h"
#include "support/window_png.h"
#include "tree_drags.h"

using namespace ctltest;

namespace {

std::string RowText(CFolderListBox &list, U16 row)
{
  VRX_String s;
  if (VRX_Folder *f = list.GetFolder(row)) f->AsString(s);
  return s.GetText();
}

TEST(IntrayDnd, AnInvitationDraggedOntoTheAcceptedFolderIsAccepted)
{
  IntraySession s;
  NEED_SERVER(s);
  StartTreeDrags();
  const OVIAPI_xInstanceId budget = s.Meeting("Budget review", s.start, {kAlice, kBob});
  s.SignIn(kBob, "builder");

  CIntrayWindow *window = new CIntrayWindow("CIntrayWindow", 0, 1, XRectangle{0, 0, 700, 330});
  CIntrayListBox *list = window->GetList();
  ASSERT_NE(list, nullptr);
  VRX_Folder *bob = list->GetRoot()->GetFirstChild();
  ASSERT_NE(bob, nullptr);
  for (VRX_Folder *f = bob->GetFirstChild(); f; f = f->GetNextSibling())
    if (!f->IsExpanded()) f->Expand();
  Flush();
  ASSERT_EQ(list->CountFolders(), 6);
  ASSERT_NE(RowText(*list, 2).find("Budget review"), std::string::npos);
  ASSERT_NE(RowText(*list, 3).find("accepted"), std::string::npos);
  auto *site = dynamic_cast<CIntraySite *>(CTreeExchange::SiteOf(list->GetGrid()));
  ASSERT_NE(site, nullptr);
  Atom imports[CDrop::kMaxTargets];
  ASSERT_EQ(site->GetImportList(list->GetGrid(), imports), 5);
  const std::string who = " " + std::to_string(kBob.ItemId) + " " + std::to_string(kBob.NodeId);
  EXPECT_EQ(AtomName(imports[0]), "INTRAY 5" + who);
  EXPECT_EQ(AtomName(imports[2]), "INTRAY 3" + who);
  EXPECT_EQ(AtomName(imports[4]), "INTRAY 4" + who);

  // The invitation selected, then dragged onto the accepted folder's row.
  int x = 0, y = 0, tx = 0, ty = 0;
  ASSERT_TRUE(CellPoint(list->GetGrid(), XmCONTENT, 2, 0, x, y));
  x += 80;
  ClickAt(list->GetGrid(), x, y, 600);
  Flush();
  ASSERT_TRUE(RunUntil([&] { return list->FolderIsSelected(list->GetFolder(2)); }));
  ASSERT_TRUE(CellPoint(list->GetGrid(), XmCONTENT, 3, 0, tx, ty));
  tx += 80;
  EXPECT_EQ(site->GetDropFolder(tx, ty, DRAG_ATTENDANCE, kBob), list->GetFolder(3));
  EXPECT_EQ(site->GetDropFolder(tx, ty, DRAG_TASK, kBob), nullptr) << "no folder takes a task";

  PointerTo(list->GetGrid(), x, y);
  XTestFakeButtonEvent(Dpy(), 2, True, 0);
  XFlush(Dpy());
  ASSERT_TRUE(RunUntil([] { return CDrag::mDragSourceWidget != nullptr; }));
  EXPECT_EQ(CDrag::mBlockInternalDrag, 3) << "drops only on the tree it came from";
  int rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0;
  Window child;
  XTranslateCoordinates(Dpy(), XtWindow(list->GetGrid()), DefaultRootWindow(Dpy()), x, y, &rx0, &ry0, &child);
  XTranslateCoordinates(Dpy(), XtWindow(list->GetGrid()), DefaultRootWindow(Dpy()), tx, ty, &rx1, &ry1, &child);
  for (int step = 1; step <= 8; step++)
    XTestFakeMotionEvent(Dpy(), -1, rx0 + 30 + (rx1 - rx0) * step / 8, ry0 + (ry1 - ry0) * step / 8, 40);
  XTestFakeMotionEvent(Dpy(), -1, rx1 + 30, ry1 + 1, 300);
  XTestFakeButtonEvent(Dpy(), 2, False, 600);
  XFlush(Dpy());
  XtAppAddTimeOut(App(), 650, [](XtPointer, XtIntervalId *) {
    if (const char *dir = getenv("HV_SCREENSHOT_DIR"))
      hvtest::WriteWindowPng(Dpy(), DefaultRootWindow(Dpy()), std::string(dir) + "/dnd_intray_in_flight.png");
  }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return s.Attendance(budget, kBob).Confirmed == 1; }));
  ASSERT_TRUE(RunUntil([] { return CDrag::mDragSourceWidget == nullptr; }));
  const OVIAPI_EventAttendance att = s.Attendance(budget, kBob);
  EXPECT_EQ(att.Confirmed, 1);
  EXPECT_EQ(att.Attending, 1) << "the accepted folder's reply";
  ASSERT_TRUE(RunUntil([&] { return RowText(*list, 2).find("accepted") != std::string::npos; }));
  EXPECT_NE(RowText(*list, 3).find("Budget review"), std::string::npos) << "now in the accepted folder";
  unsigned char policy = 0;
  XtVaGetValues(list->GetGrid(), XmNselectionPolicy, &policy, nullptr);
  EXPECT_EQ(policy, XmSELECT_MULTIPLE_ROW) << "the selection is back after the drop";
  Flush();
  Screenshot(window->GetShell(), "dnd_intray_dropped");
  window->DoClose();
  Flush();
  CTreeDragDrop::Set(nullptr);
}

TEST(IntrayDnd, TheKindOfAnItemTargetIsReadFromItsName)
{
  EXPECT_EQ(CIntraySite::KindOfTarget("INTRAY 5 300 12"), 5);
  EXPECT_EQ(CIntraySite::KindOfTarget("INTRAY 3 300 12"), 3);
  EXPECT_EQ(CIntraySite::KindOfTarget("NOTELB 3 300 12"), -1);
  EXPECT_EQ(CIntraySite::KindOfTarget("INTRAY x"), -1);
  EXPECT_EQ(CIntraySite::KindOfTarget(nullptr), -1);
}

}  // namespace
