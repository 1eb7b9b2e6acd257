// In-place retitling and the entry commands of the time grid on the
// stand-in server, and the grid painted through its off-screen pixmap.
#include "grid_env.h"

#include <Xm/Text.h>

#include "CApplication.h"
#include "CColorTable.h"
#include "VRX_AgendaServices.h"
#include "VRX_Event.h"

namespace gridtest {
namespace {

/* Confirms every delete and records the editor being asked. */
struct CommandServices : VRX_AgendaServices {
  int ConfirmDelete(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet &chosen) override
  {
    asked++;
    if (answer == 1)
      chosen.Add(instance);
    return answer;
  }
  bool OpenEventEditor(VRX_Database &, const OVIAPI_xInstanceId *, const OVIAPI_xItemId &, const OVIAPI_xItemId &,
                       const OVIAPI_xItemId &, S32, const VRX_String *title, U16, U32, U32, VRX_XItemMap *) override
  {
    opened.push_back(title ? title->GetText() : "");
    return true;
  }
  int answer = 1;
  int asked = 0;
  std::vector<std::string> opened;
};

class GridEdit : public GridTest {
protected:
  void SetUp() override
  {
    GridTest::SetUp();
    XtSetMultiClickTime(Dpy(), 5000);
    VRX_SetAgendaServices(&services);
    if (!UseServer())
      GTEST_SKIP() << "no stand-in server on this host";
  }
  void TearDown() override
  {
    XtSetMultiClickTime(Dpy(), 200);
    GridTest::TearDown();
  }
  CDayGrid &OpenAtEight()
  {
    CDayGrid &g = OpenDay();
    g.SetScrollYPixel(g.GetCCLView()->GetTransform().TimeToPixel(kDay + 8 * 60, 1));
    Flush();
    return g;
  }
  void Select(CDayGrid &g, VRX_EventRect *r)
  {
    XRectangle b = BoxOf(g, r);
    CAgendaView::ForgetLastClick();
    ClickAt(g.GetDrawingArea(), b.x + 20, b.y + 12);
  }
  CommandServices services;
};

TEST_F(GridEdit, ARetypedTitleIsWritten)
{
  OVIAPI_xEvendId id = Meeting("Standup", kDay + 9 * 60, 60);
  CDayGrid &g = OpenAtEight();
  VRX_EventRect *r = Rect(*g.GetCCLView(), "Standup");
  ASSERT_NE(nullptr, r);
  FocusOn(g.GetDrawingArea());
  Select(g, r);
  Select(g, r);   // the second press on the selected entry: the edit timer
  ASSERT_NE(0u, g.GetTimer(3));
  g.DoOpenEditFieldTimer();
  ASSERT_TRUE(g.IsEditFieldOpen());
  char *text = XmTextGetString(g.GetEditField());
  EXPECT_STREQ("Standup", text);
  XtFree(text);
  XmTextSetString(g.GetEditField(), const_cast<char *>("Daily standup"));
  Key("Return");
  EXPECT_FALSE(g.IsEditFieldOpen());
  VRX_XEvInstMap instances;
  VRX_XEvAttMap attendances;
  OVIAPI_Event event;
  Db().LorR_EventGetById(id, &event, instances, attendances);
  OVIAPI_xInstanceId first;
  OVIAPI_EventInstance instance;
  ASSERT_TRUE(instances.GetFirst(first, instance));
  EXPECT_STREQ("Daily standup", instance.Title[0] ? instance.Title : event.EventTitle);
  ASSERT_NE(nullptr, Rect(*g.GetCCLView(), "Daily standup"));
}

TEST_F(GridEdit, CtrlReturnWhileTypingANewTitleOpensNothing)
{
  CDayGrid &g = OpenAtEight();
  int x, y;
  PointOf(g, 0, kDay + 10 * 60 + 10, 30, x, y);
  FocusOn(g.GetDrawingArea());
  CAgendaView::ForgetLastClick();
  ClickAt(g.GetDrawingArea(), x, y);
  Key("n");
  ASSERT_TRUE(g.IsEditFieldOpen());
  Key("Return", true);
  EXPECT_TRUE(services.opened.empty());
  EXPECT_TRUE(g.IsEditFieldOpen());
  Key("Escape");
}

TEST_F(GridEdit, CtrlDeleteDeletesTheSelectedEntryOnceConfirmed)
{
  OVIAPI_xEvendId id = Meeting("Standup", kDay + 9 * 60, 60);
  CDayGrid &g = OpenAtEight();
  VRX_EventRect *r = Rect(*g.GetCCLView(), "Standup");
  FocusOn(g.GetDrawingArea());
  Select(g, r);
  EXPECT_EQ(1, g.mCanDelete);
  services.answer = 0;   // refused: nothing changes
  Key("Delete", true);
  EXPECT_EQ(1, services.asked);
  EXPECT_EQ(r, g.GetSelectedEventRect());
  services.answer = 1;
  Key("Delete", true);
  EXPECT_EQ(2, services.asked);
  EXPECT_EQ(nullptr, Rect(*g.GetCCLView(), "Standup"));
  EXPECT_EQ(nullptr, g.GetSelectedEventRect());
  OVIAPI_Event event;
  VRX_XEvInstMap instances;
  VRX_XEvAttMap attendances;
  bool gone = false;
  try {
    Db().LorR_EventGetById(id, &event, instances, attendances);
    gone = instances.GetSize() == 0;
  } catch (int) {
    gone = true;
  }
  EXPECT_TRUE(gone);
}

TEST_F(GridEdit, DoubleBufferedPaintingMatches)
{
  Meeting("Standup", kDay + 9 * 60, 60);
  CApplication::GetApp()->useDoubleBuffering = True;
  CDayGrid &g = OpenAtEight();
  CApplication::GetApp()->useDoubleBuffering = False;
  VRX_EventRect *r = Rect(*g.GetCCLView(), "Standup");
  ASSERT_NE(nullptr, r);
  CColorTable &colors = *CApplication::GetApp()->GetColorTable();
  OVIAPI_xItemId drawing;
  g.GetFrame().GetItemIdForDrawing(drawing);
  Pixel fill, frame, text;
  colors.EventColorToPixels(VRX_EventRect::GetEventColor(r, g.GetItemColorBy(), drawing), 0, fill, frame, text);
  XRectangle b = BoxOf(g, r);
  Widget da = g.GetDrawingArea();
  EXPECT_EQ(frame, PixelAt(da, b.x, b.y));
  EXPECT_EQ(fill, PixelAt(da, b.x + b.width - 5, b.y + b.height - 5));
  EXPECT_EQ(colors.CColorToPixel(5), PixelAt(da, b.x + 5, b.y + b.height + 12));   // background
  Screenshot(shell, "grid_double_buffered");
}

}  // namespace
}  // namespace gridtest
