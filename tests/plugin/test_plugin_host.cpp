/* The built shared object in the tests' own browser: loaded with dlopen,
** shown for the demo node's exported week, and dragged from into a drop
** site that asks for "VCAL" or STRING. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <atomic>
#include <fstream>
#include <string>

#include "apisession.h"
#include "calserver.h"
#include "vcalgen.h"
#include "vcalout.h"
#include "vcalpout.h"

#include <Xm/AtomMgr.h>
#include <Xm/DragDrop.h>
#include <Xm/DrawingA.h>
#include <Xm/Text.h>

#include "drag_driver.h"
#include "npapi_host.h"
#include "plugin_page.h"

#ifndef HV_SOURCE_DIR
#define HV_SOURCE_DIR "."
#endif

namespace {

/* The demo node of make run, seeded now in a directory of the test, and
** demo's agenda of this week (Monday to Sunday, UTC) exported as vCalendar
** by the client's export. */
std::string DemoWeek()
{
  static std::string text;
  if (!text.empty()) return text;
  char tmpl[] = "/tmp/hvpluginXXXXXX";
  std::string dir = mkdtemp(tmpl), node = dir + "/node";
  if (CalServerInit(node.c_str(), HV_SOURCE_DIR "/platform/calserver/demo.ini") != 0) return "";
  BaseAccess *ba = nullptr;
  if (ConnectToLst(&ba, 0, nullptr, nullptr, (node + "/" CS_STORE_DATA).c_str(), (node + "/" CS_STORE_INDEX).c_str()) !=
      0)
    return "";
  U16 nodeId = 12;
  OVIAPI_xItemId demo = {300, 12};
  if (BaseOpen(ba, 0, &nodeId) != 0 || SchedBaseOpenForItem(ba, &demo, "demo", 0) != 0) return "";
  time_t now = time(nullptr);
  struct tm t;
  gmtime_r(&now, &t);
  long day = (now / 86400) - (t.tm_wday + 6) % 7;  // this week's Monday
  OVIAPI_TIME start = static_cast<OVIAPI_TIME>((day * 86400 - 662688000L) / 60), end = start + 7 * 1440 - 1;
  VCAL_PARSETREE_HANDLE tree = nullptr;
  ERRCODE rc = vCal_ExportAllEventTodo(&tree, ba, &demo, 0, start, end, nullptr, 1, nullptr, nullptr, "1.0", nullptr);
  if (rc == 0 && tree != nullptr) {
    vCal_ParseTreeToStreamPut(tree, &text, [](void *o, char c) -> U32 {
      static_cast<std::string *>(o)->push_back(c);
      return 0;
    }, "1.0", nullptr);
  }
  if (tree) DestroyParseTree(&tree);
  DisconnectFromLst(&ba);
  std::string cmd = "rm -rf '" + dir + "'";
  if (system(cmd.c_str()) != 0) return text;
  return text;
}

/* A window with a drop site of its own that takes one target. */
struct DropPage {
  Widget shell = nullptr, area = nullptr;
  std::atomic<bool> entered{false}, received{false};
  std::string got;
  Atom target;

  DropPage(hvtest::Page &page, const char *targetName)
  {
    shell = page.NewWindow("Drop page", 300, 200, &area);
    XtVaSetValues(shell, XmNx, 650, XmNy, 40, nullptr);
    target = XmInternAtom(page.dpy, const_cast<char *>(targetName), False);
    Arg args[5];
    Cardinal n = 0;
    XtSetArg(args[n], XmNimportTargets, &target), n++;
    XtSetArg(args[n], XmNnumImportTargets, 1), n++;
    XtSetArg(args[n], XmNdropSiteOperations, XmDROP_COPY), n++;
    XtSetArg(args[n], XmNdropProc, Drop), n++;
    XtSetArg(args[n], XmNdragProc, DragOver), n++;
    XmDropSiteRegister(area, args, n);
    XtVaSetValues(area, XmNuserData, this, nullptr);
    page.Flush();
  }
  ~DropPage() { XtDestroyWidget(shell); }

  static DropPage *Of(Widget w)
  {
    XtPointer self = nullptr;
    XtVaGetValues(w, XmNuserData, &self, nullptr);
    return static_cast<DropPage *>(self);
  }
  static void DragOver(Widget w, XtPointer, XtPointer call)
  {
    Of(w)->entered = true;
    static_cast<XmDragProcCallbackStruct *>(call)->dropSiteStatus = XmVALID_DROP_SITE;
  }
  static void Drop(Widget w, XtPointer, XtPointer call)
  {
    XmDropProcCallbackStruct *cb = static_cast<XmDropProcCallbackStruct *>(call);
    DropPage *self = Of(w);
    XmDropTransferEntryRec entry = {self, self->target};
    Arg args[3];
    Cardinal n = 0;
    XtSetArg(args[n], XmNdropTransfers, &entry), n++;
    XtSetArg(args[n], XmNnumDropTransfers, 1), n++;
    XtSetArg(args[n], XmNtransferProc, Transfer), n++;
    XmDropTransferStart(cb->dragContext, args, n);
  }
  static void Transfer(Widget, XtPointer closure, Atom *, Atom *, XtPointer value, unsigned long *length, int *)
  {
    DropPage *self = static_cast<DropPage *>(closure);
    if (value != nullptr) self->got.assign(static_cast<char *>(value), *length);
    XtFree(static_cast<char *>(value));
    self->received = true;
  }
};

class PluginHost : public ::testing::Test {
protected:
  hvtest::Page &page = hvtest::Page::Get();
  hvtest::PluginEntries entries = hvtest::PluginEntries::Load(hvtest::BuiltPluginPath());
  NPNetscapeFuncs browser = hvtest::BrowserTable();
  NPPluginFuncs funcs = {};

  void SetUp() override
  {
    ASSERT_EQ(entries.error, "") << hvtest::BuiltPluginPath();
    funcs.size = sizeof funcs;
    ASSERT_EQ(entries.initialize(&browser, &funcs), NPERR_NO_ERROR);
  }
  void TearDown() override
  {
    if (entries.shutdown) {
      EXPECT_EQ(entries.shutdown(), NPERR_NO_ERROR);
    }
    page.Flush();
    // The widget classes of the plug-in stay registered: it is not unloaded.
  }
};

/* The item grid and details of the plug-in's tree under the page's area. */
Widget Grid(Widget area) { return XtNameToWidget(area, "*Grid1"); }

std::string Text(Widget area, const char *name)
{
  Widget w = XtNameToWidget(area, name);
  if (w == nullptr) return "<none>";
  char *t = XmTextGetString(w);
  std::string s = t;
  XtFree(t);
  return s;
}

TEST_F(PluginHost, LoadsAsABrowserLoadsIt)
{
  EXPECT_STREQ(entries.mime(), "text/x-vCalendar:vcs:VCal Viewer");
  char *name = nullptr;
  EXPECT_EQ(entries.getValue(nullptr, NPPVpluginNameString, &name), NPERR_NO_ERROR);
  EXPECT_STREQ(name, "VozoRevu");
  free(name);
  EXPECT_EQ(funcs.size, NP_PLUGIN_TABLE_SIZE);
  EXPECT_EQ(funcs.version, 9);
  EXPECT_EQ(funcs.event, nullptr);
  // Only the four entry points are exported.
  EXPECT_EQ(dlsym(entries.handle, "NPP_New"), nullptr);
  EXPECT_EQ(dlsym(entries.handle, "vCal_ParseTreeFromStreamGet"), nullptr);
}

TEST_F(PluginHost, ShowsTheDemoNodesWeekAndDragsAsVcalAndString)
{
  const std::string week = DemoWeek();
  ASSERT_NE(week.find("BEGIN:VEVENT"), std::string::npos) << week;
  Widget area = nullptr;
  Widget shell = page.NewWindow("VCal Viewer page", 620, 420, &area);
  XtVaSetValues(shell, XmNx, 10, XmNy, 10, nullptr);
  page.Flush();
  {
    hvtest::HostInstance instance(funcs, NP_EMBED, {{"SRC", "week.vcs"}, {"WIDTH", "620"}, {"HEIGHT", "420"}});
    ASSERT_EQ(instance.newResult, NPERR_NO_ERROR);
    ASSERT_EQ(instance.SetWindow(area, 620, 420), NPERR_NO_ERROR);
    ASSERT_EQ(instance.Stream(week, {1, 1, 7, 4096}), NPERR_NO_ERROR);
    page.Flush();
    Widget grid = Grid(area);
    ASSERT_NE(grid, nullptr);
    int rows = 0;
    XtVaGetValues(grid, XmNrows, &rows, nullptr);
    size_t items = 0;
    for (size_t at = week.find("BEGIN:VEVENT"); at != std::string::npos; at = week.find("BEGIN:VEVENT", at + 1)) items++;
    for (size_t at = week.find("BEGIN:VTODO"); at != std::string::npos; at = week.find("BEGIN:VTODO", at + 1)) items++;
    EXPECT_EQ(rows, static_cast<int>(items));
    EXPECT_NE(Text(area, "*Title"), "");
    page.Screenshot(shell, "plugin_host_demo_week");

    for (const char *target : {"VCAL", "STRING"}) {
      DropPage drop(page, target);
      // The first row is selected: button 2 on it and into the drop page.
      hvtest::DragWatch watch(grid);
      int x = 0, y = 0;
      Window child;
      XTranslateCoordinates(page.dpy, XtWindow(drop.area), DefaultRootWindow(page.dpy), 150, 100, &x, &y, &child);
      page.MoveTo(grid, 60, 8);
      hvtest::DragDriver driver(page.DisplayName(), watch.started, x, y, &drop.entered);
      page.Press(2);
      EXPECT_TRUE(page.WaitFor([&] { return drop.received.load(); }, 20)) << target;
      EXPECT_TRUE(page.WaitFor([&] { return driver.done.load(); }));
      EXPECT_TRUE(driver.ok) << driver.sawStart << driver.sawOver;
      EXPECT_EQ(drop.got.rfind("BEGIN:VCALENDAR\r\nPRODID:-//VR&X\r\n", 0), 0u) << target << ": " << drop.got;
      EXPECT_EQ(drop.got.find("BEGIN:VEVENT"), drop.got.rfind("BEGIN:VEVENT")) << "one item";
      EXPECT_EQ(drop.got.compare(drop.got.size() - 15, 15, "END:VCALENDAR\r\n"), 0);
    }
    EXPECT_EQ(instance.Destroy(), NPERR_NO_ERROR);
  }
  XtDestroyWidget(shell);
}

}  // namespace
