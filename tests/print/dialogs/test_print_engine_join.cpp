/* The print dialog's OK runs the printing engine: the print status dialog
** shows the run, a file destination keeps a PostScript file that Ghostscript
** renders, a printer destination runs the configuration's command; a left
** margin changed in its Options moves what the next preview draws. */
#include "options_gui.h"

#include <Xm/Text.h>
#include <Xm/TextF.h>

#include <cstdio>
#include <filesystem>

#include "CDefaultPrint.h"
#include "CPrintHooks.h"
#include "CPrintStatus.h"
#include "CPrintToFile.h"
#include "PR_AgendaPageJobs.h"
#include "VRX_PrintHooks.h"
#include "VRX_SharedData.h"

using namespace printgui;

namespace {

/* Names and the clock without a server. */
struct FixedPrintHooks : VRX_PrintHooks {
  int GetAPILevel(VRX_Database &) override { return 3; }
  OVIAPI_xItemId GetCurrentUser(VRX_Database &) override { return OVIAPI_xItemId{300, 12}; }
  void FormatItemNameForPrintout(const OVIAPI_xItemId &, VRX_Database &, VRX_String &name) override
  {
    name = "Ann Smith";
  }
  U32 GetCurrentLocalTime() override { return 17000000; }
  void FormatTime(U32, VRX_String &out) override { out = "9:00am"; }
};

/* The real engine in place of the recording one. */
struct EngineSetup : PrintSetup {
  FixedPrintHooks hooks;
  explicit EngineSetup(const std::string &sections) : PrintSetup(sections)
  {
    InstallPrintEngine();
    VRX_PrintHooks::Install(&hooks);
    // The agenda being viewed, as an agenda window sets it.
    const OVIAPI_xItemId viewed{300, 12};
    db->GetSharedData()->SetViewingContext(&viewed, 0, 0);
  }
  ~EngineSetup() { VRX_PrintHooks::Install(nullptr); }
};

/* The real engine over a signed-in local store, whose agenda the pages
** load; its user profile holds the layouts. */
struct LocalEngineSetup {
  FixedPrintHooks hooks;
  SignedIn s;
  LocalEngineSetup()
  {
    s.BuildZones();
    VRX_PrintingOptions::CurrentInited() = 0;
    CPrinterConfig::CurrentInited() = 0;
    InstallPrintEngine();
    VRX_PrintHooks::Install(&hooks);
    InstallAgendaPageJobs();   // the agenda's page kinds, as the program has them
    s.db.GetSharedData()->SetViewingContext(&s.store.owner, 0, 0);
  }
  ~LocalEngineSetup()
  {
    VRX_PrintHooks::Install(nullptr);
    CPrintEngine::Install(nullptr);
  }
};

std::string Field(Widget w)
{
  char *t = w ? XmTextFieldGetString(w) : nullptr;
  std::string s = t ? t : "";
  XtFree(t);
  return s;
}

std::string StatusOf(Widget shell)
{
  Widget text = Child(shell, "*swinStatus*text");
  if (!text) text = Child(shell, "*swinStatus*XmText");
  char *t = text ? XmTextGetString(text) : nullptr;
  std::string s = t ? t : "";
  XtFree(t);
  return s;
}

bool Renders(const std::string &path)
{
  const std::string cmd = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=nullpage '" + path + "' >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

/* Clicks OK of the print status dialog once the run has finished (its OK
** sensitive), keeping its page and file fields and its status text. The
** condition is polled from a timer, so the dialog's own loop runs the work
** procedure that prints the sheets; at most 30 seconds. */
struct StatusSeen {
  bool shown = false;
  std::string page, name, status;
};
struct StatusPoll {
  Widget status;
  StatusSeen *seen;
  int left = 3000;
  static void Tick(XtPointer client, XtIntervalId *)
  {
    StatusPoll *p = static_cast<StatusPoll *>(client);
    Widget ok = Child(p->status, "*btn_ok");
    if (!(ok && XtIsSensitive(ok)) && --p->left > 0) {
      XtAppAddTimeOut(App(), 10, Tick, p);
      return;
    }
    StatusSeen &seen = *p->seen;
    seen.page = Field(Child(p->status, "*txtPageNumber"));
    seen.name = Field(Child(p->status, "*txtFileName"));
    seen.status = StatusOf(p->status);
    Screenshot(p->status, "print_dialog_status");
    Widget status = p->status;
    delete p;
    Click(Child(status, "*btn_ok"));
  }
};
void CloseStatusWhenDone(Widget parent, StatusSeen &seen)
{
  WhenShown(parent, "CPrintStatus", [&seen](Widget status) {
    XtAppAddTimeOut(App(), 10, StatusPoll::Tick, new StatusPoll{status, &seen});
  }, &seen.shown);
}

/* How far right of the sheet's left edge the drawing of the preview's sheet
** begins, in pixels: the sheet's frame is found as the leftmost dark column
** and its dark run, then the first dark pixel inside it. -1 when nothing is
** drawn inside the frame. */
int ContentLeft(Widget area)
{
  XSync(Dpy(), False);
  Flush();
  Dimension w = 0, h = 0;
  XtVaGetValues(area, XmNwidth, &w, XmNheight, &h, nullptr);
  XWindowAttributes at;
  XGetWindowAttributes(Dpy(), XtWindow(area), &at);
  XImage *image = XGetImage(Dpy(), XtWindow(area), 0, 0, w, h, AllPlanes, ZPixmap);
  if (!image) return -1;
  auto dark = [&](int x, int y) {
    XColor c;
    c.pixel = XGetPixel(image, x, y);
    XQueryColor(Dpy(), at.colormap, &c);
    return c.red < 0x6000 && c.green < 0x6000 && c.blue < 0x6000;
  };
  int edge = -1, top = -1, bottom = -1;
  for (int x = 0; x < w && edge < 0; x++)
    for (int y = 0; y < h; y++)
      if (dark(x, y)) {
        if (edge < 0) edge = x, top = y;
        bottom = y;
      }
  int found = -1;
  for (int x = edge + 2; edge >= 0 && x < w && found < 0; x++)
    for (int y = top + 2; y < bottom - 1; y++)
      if (dark(x, y)) {
        found = x - edge;
        break;
      }
  XDestroyImage(image);
  return found;
}

/* Opens the preview from the print dialog, keeps where its sheet's drawing
** begins and a picture, and closes it again. */
int PreviewDarkColumn(Widget dialog, const char *picture)
{
  bool shown = false;
  int column = -1;
  WhenShown(dialog, "CPrintPreview", [&](Widget preview) {
    Widget area = Child(preview, "*drawPreview");
    RunUntil([&] { return (column = ContentLeft(area)) >= 0; });
    Screenshot(preview, picture);
    Click(Child(preview, "*butClose"));
  }, &shown);
  Click(Child(dialog, "*btn_preview"));
  RunUntil([&] { return shown && Sensitive(Child(dialog, "*btn_preview")); });
  return shown ? column : -2;
}

}  // namespace

TEST(PrintDialogEngine, OkToAFileShowsThePrintStatusAndKeepsAFileGhostscriptRenders)
{
  EngineSetup s("[CONFIG]\nPR_CONFIG = 4172\n");
  VRX_PagesToPrint pages;
  pages.InitializeForDailyView(MV_DATE{0, 0, {14, 2, 2023}, {}});
  const std::string out = s.dir.File("agenda.ps");
  bool shown = false, fileShown = false;
  StatusSeen seen;
  WhenShown(AppShell(), "CDefaultPrint", [&](Widget shell) {
    WhenShown(shell, "CPrintToFile", [&](Widget file) {
      Widget text = Child(file, "*fileNameSelect*text");
      if (!text) text = Child(file, "*fileNameSelect*XmText");
      TypeInto(text, out.c_str());
      CloseStatusWhenDone(shell, seen);
      Click(Child(file, "*btn_ok"));
    }, &fileShown);
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CDefaultPrint::Display(AppShell(), &pages, VRX_String("Agenda Ann Smith"), 1);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(fileShown);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ("Printing to file: " + out, seen.name);
  EXPECT_EQ("Operation Completed.", seen.status);
  ASSERT_TRUE(std::filesystem::exists(out));
  EXPECT_TRUE(Renders(out));
}

TEST(PrintDialogEngine, OkToAPrinterRunsTheConfiguredCommandOnAPrivateFileThatIsGoneAfterwards)
{
  const std::string sections =
      "[CONFIG]\nPR_CONFIG = 1\n[UPR1]\nUPR_PRINTER_NAME = Office\nUPR_COMMAND = echo request id is lp-9; test -s\n"
      "UPR_PAPER_ID = 4233\nUPR_DEST = 0\n";
  EngineSetup s(sections);
  VRX_PagesToPrint pages;
  pages.InitializeForDailyView(MV_DATE{0, 0, {14, 2, 2023}, {}});
  bool shown = false;
  StatusSeen seen;
  WhenShown(AppShell(), "CDefaultPrint", [&](Widget shell) {
    CloseStatusWhenDone(shell, seen);
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  CDefaultPrint::Display(AppShell(), &pages, 1);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(seen.shown);
  const std::string prefix = "echo request id is lp-9; test -s '";
  ASSERT_EQ(0u, seen.status.find(prefix)) << seen.status;
  const std::string path = seen.status.substr(prefix.size(), seen.status.find('\'', prefix.size()) - prefix.size());
  EXPECT_NE(std::string::npos, seen.status.find("\nrequest id is lp-9\nOperation Completed.")) << seen.status;
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PrintDialogEngine, PreviewOpensThePreviewWindowOnTheDialogsLayoutAndPages)
{
  EngineSetup s("[PRINTOUT]\nPR_LAYOUT = 21042\n");   // landscape
  VRX_PagesToPrint pages;
  pages.InitializeForWeeklyView(MV_DATE{0, 0, {13, 2, 2023}, {}}, 0, 0);
  pages.mPageFlags[VRX_PagesToPrint::kFlagWeekly] = 1;
  bool shown = false, previewSensitive = false, previewShown = false, previewOff = false, zoomIn = false;
  Dimension width = 0, height = 0;
  WhenShown(AppShell(), "CDefaultPrint", [&](Widget shell) {
    previewSensitive = Sensitive(Child(shell, "*btn_preview"));
    WhenShown(shell, "CPrintPreview", [&](Widget preview) {
      previewOff = !Sensitive(Child(shell, "*btn_preview"));   // while the preview runs
      zoomIn = Sensitive(Child(preview, "*butZoomIn"));
      XtVaGetValues(Child(preview, "*drawPreview"), XmNwidth, &width, XmNheight, &height, nullptr);
      Screenshot(preview, "print_dialog_preview");
      Click(Child(preview, "*butClose"));
    }, &previewShown);
    Click(Child(shell, "*btn_preview"));
    RunUntil([&] { return previewShown && Sensitive(Child(shell, "*btn_preview")); });
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CDefaultPrint::Display(AppShell(), &pages, 1);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(previewSensitive);
  EXPECT_TRUE(previewShown);
  EXPECT_TRUE(previewOff);
  EXPECT_TRUE(zoomIn);
  EXPECT_GT(width, height);   // the landscape sheet lies on its side
}

TEST(PrintDialogEngine, ALeftMarginChangedInTheOptionsMovesThePreviewsDrawing)
{
  LocalEngineSetup s;
  CPrintHooks::Install();   // the Options button's dialog, as the program has it
  VRX_PagesToPrint pages;
  pages.InitializeForDailyView(MV_DATE{0, 0, {14, 2, 2023}, {}});
  pages.mPageFlags[VRX_PagesToPrint::kFlagDaily] = 1;
  bool shown = false, optionsShown = false;
  int before = -1, after = -1;
  std::string left;
  WhenShown(AppShell(), "CDefaultPrint", [&](Widget shell) {
    before = PreviewDarkColumn(shell, "print_preview_margin_before");
    WhenShown(shell, "CPrintingOptionsDialog", [&](Widget options) {
      SelectTab(options, "*tab_margins");
      left = TextOf(Child(options, "*floatMLeft"));
      TypeInto(Child(options, "*floatMLeft"), "2.000");
      Screenshot(options, "print_options_margin_left");
      Click(Child(options, "*btn_ok"));
    }, &optionsShown);
    Click(Child(shell, "*btn_options"));
    RunUntil([&] { return optionsShown; });
    after = PreviewDarkColumn(shell, "print_preview_margin_after");
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CDefaultPrint::Display(AppShell(), &pages, 1);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(optionsShown);
  EXPECT_EQ("0.550", left);
  ASSERT_GE(before, 0) << "the first preview drew nothing dark";
  ASSERT_GE(after, 0) << "the second preview drew nothing dark";
  // 1.45 inches more of a sheet shown whole: some tens of pixels further right
  EXPECT_GT(after, before + 20) << before << " " << after;
}
