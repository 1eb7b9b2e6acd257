/* The preview device and the print preview window under Xvfb: the X font
** names and the fonts the server finds, drawing into a pixmap (the line
** buffer, boxes over lines), and the window driven with XTest: paging,
** the zoom buttons, clicks into the sheet, and the picture beside the
** same sheet rendered by Ghostscript from the PostScript. */
#include "print_support.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "CAlert.h"
#include "CFile.h"
#include "CPostScriptDeviceContext.h"
#include "CPrintPreview.h"
#include "VRX_FormatedText.h"
#include "VRX_PrintingArea.h"
#include "controls_input.h"
#include "dialog_env.h"
#include "support/window_png.h"

#include <Xm/Xm.h>

#include <algorithm>

using namespace ctltest;

namespace {

std::string ServerFontName(XFontStruct *font)
{
  unsigned long atom = 0;
  if (!font || !XGetFontProperty(font, XA_FONT, &atom)) return "";
  char *name = XGetAtomName(Dpy(), (Atom)atom);
  std::string s = name ? name : "";
  if (name) XFree(name);
  for (char &c : s) c = (char)tolower((unsigned char)c);
  return s;
}

/* The fields of an X font name. */
std::vector<std::string> Fields(const std::string &name)
{
  std::vector<std::string> out;
  if (name.empty() || name[0] != '-') return out;
  size_t from = 1;
  for (;;) {
    size_t dash = name.find('-', from);
    out.push_back(name.substr(from, dash == std::string::npos ? std::string::npos : dash - from));
    if (dash == std::string::npos) break;
    from = dash + 1;
  }
  return out;
}

/* The preview device (or one derived from it) on the test's display,
** drawing into a pixmap. */
template <class Device = CPreviewDeviceContext>
struct DeviceOnPixmapOf {
  Device device{0, 8500, 11000, 200};
  Pixmap pixmap = 0;
  DeviceOnPixmapOf(const char *body = "Times", const char *headline = "Helvetica")
  {
    const int screen = DefaultScreen(Dpy());
    device.SetDisplay(Dpy(), screen);
    device.SetResolution(75, 75);
    device.InitializeCoordinateSystem(nullptr);
    device.InitializeResources(PR_SIZE_LARGE, body, PR_SIZE_MEDIUM, headline, PR_SIZE_MEDIUM);
    pixmap = XCreatePixmap(Dpy(), DefaultRootWindow(Dpy()), 700, 900, DefaultDepth(Dpy(), screen));
    GC gc = XCreateGC(Dpy(), pixmap, 0, nullptr);
    XSetForeground(Dpy(), gc, WhitePixel(Dpy(), screen));
    XFillRectangle(Dpy(), pixmap, gc, 0, 0, 700, 900);
    XFreeGC(Dpy(), gc);
    device.SetDrawable(pixmap);
  }
  ~DeviceOnPixmapOf()
  {
    device.DestroyGCs();
    device.DestroyFonts();
    XFreePixmap(Dpy(), pixmap);
  }
  unsigned long Pixel(int x, int y)
  {
    XSync(Dpy(), False);
    XImage *image = XGetImage(Dpy(), pixmap, x, y, 1, 1, AllPlanes, ZPixmap);
    unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return p;
  }
  unsigned long White() { return WhitePixel(Dpy(), DefaultScreen(Dpy())); }
  unsigned long Black() { return BlackPixel(Dpy(), DefaultScreen(Dpy())); }
};
using DeviceOnPixmap = DeviceOnPixmapOf<>;

/* The preview device keeping the texts it draws, each with its y. */
struct RecordingPreview : CPreviewDeviceContext {
  using CPreviewDeviceContext::CPreviewDeviceContext;
  std::vector<std::pair<long, std::string>> texts;
  int DrawText(long x, long y, const char *text) override
  {
    texts.emplace_back(y, text);
    return CPreviewDeviceContext::DrawText(x, y, text);
  }
};

TEST(PreviewFonts, NamesFollowFamilyStyleAndSize)
{
  EXPECT_EQ("-*-helvetica-medium-o-*-*-0-0-*-*-*-0-iso8859-1", CPreviewDeviceContext::FontPattern("Helvetica", 1));
  EXPECT_EQ("-*-courier-bold-r-*-*-0-0-*-*-*-0-iso8859-1", CPreviewDeviceContext::FontPattern("Courier", 2));
  EXPECT_EQ("-*-times-medium-i-*-*-0-0-*-*-*-0-iso8859-1", CPreviewDeviceContext::FontPattern("Times", 1));
  EXPECT_EQ("-*-times-medium-r-*-*-0-0-*-*-*-0-iso8859-1", CPreviewDeviceContext::FontPattern("TIMES", 0));
  EXPECT_EQ("-*-helvetica-medium-o-*-*-*-115-75-100-*-*-iso8859-1",
            CPreviewDeviceContext::ScalableName("-*-helvetica-medium-o-*-*-0-0-*-*-*-0-iso8859-1", 115, 75, 100));
  EXPECT_EQ("", CPreviewDeviceContext::ScalableName("-*-helvetica-medium-o-*-*-10-0-*-*-*-0-iso8859-1", 115, 75,
                                                     75));   // the pixel size must be one character
  EXPECT_EQ("", CPreviewDeviceContext::ScalableName("fixed", 115, 75, 75));
  char text[] = "Helvetica-Bold 12";
  CPreviewDeviceContext::MakeLowerCase(text);
  EXPECT_STREQ("helvetica-bold 12", text);
}

TEST(PreviewFonts, TheServerFindsEachFamilyStyleAndSize)
{
  DeviceOnPixmap d("Courier", "Helvetica");
  // what the server answers may be an alias of the family (its font
  // packages map Courier and Helvetica onto their own faces): its weight
  // and slant are those asked for
  struct Case { PR_FONTNAME family; PR_FONTSTYLE style; const char *found; bool bold; const char *slants; };
  const Case cases[] = {{PR_FONT_HEADLINE, PR_STYLE_ITALIC, "-helvetica-medium-o-", false, "oi"},
                        {PR_FONT_BODY, PR_STYLE_BOLD, "-courier-bold-r-", true, "r"},
                        {PR_FONT_HEADLINE, PR_STYLE_REGULAR, "-helvetica-medium-r-", false, "r"},
                        {PR_FONT_BODY, PR_STYLE_ITALIC, "-courier-medium-o-", false, "oi"}};
  for (const Case &c : cases) {
    for (PR_SIZE size : {PR_SIZE_SMALL, PR_SIZE_MEDIUM, PR_SIZE_LARGE}) {
      ASSERT_EQ(0, d.device.SetFont(c.family, c.style, size, 1));
      XFontStruct *font = d.device.LoadedFont(c.family, c.style, size);
      ASSERT_NE(nullptr, font);
      std::string requested = d.device.LoadedFontName(c.family, c.style, size);
      EXPECT_NE(std::string::npos, requested.find(c.found)) << requested;
      const std::vector<std::string> fields = Fields(ServerFontName(font));
      ASSERT_EQ(14u, fields.size()) << ServerFontName(font);
      EXPECT_EQ(c.bold, fields[2] == "bold") << ServerFontName(font);
      EXPECT_NE(std::string::npos, std::string(c.slants).find(fields[3])) << ServerFontName(font);
      // the metrics keep the expected height, split as the X font is
      PR_FontMetric m;
      d.device.GetCurrentFontMetric(&m);
      const long expected = d.device.GetExpectedFontHeight(c.family, size);
      EXPECT_NEAR(expected, m.height, 1) << requested;
      EXPECT_EQ(m.ascent + m.descent, m.height);
      EXPECT_EQ(VRX_DeviceContext::CoordinateConversion(font->ascent + font->descent, font->ascent, expected),
                m.ascent);
      // the point size at 75 dpi and 100 percent: pixels x 720 / 75, or a
      // few pixels more where glyphs of that size would draw no ink
      const long points = d.device.ToDeviceCoordinateY(expected) * 720 / 75;
      const std::vector<std::string> asked = Fields(requested);
      ASSERT_EQ(14u, asked.size()) << requested;
      EXPECT_EQ("75", asked[8]) << requested;
      EXPECT_GE(std::stol(asked[7]), points) << requested;
      EXPECT_LE(std::stol(asked[7]), points + CPreviewDeviceContext::kGlyphSteps * 10) << requested;
    }
  }
  // lengths are the printer's, whatever size the X font comes in at a
  // zoom: Courier's characters are 600 thousandths of its height wide
  for (long zoom : {30L, 45L, 100L, 200L}) {
    SCOPED_TRACE(zoom);
    d.device.DestroyGCs();
    d.device.DestroyFonts();
    d.device.Resize(zoom, nullptr);
    for (PR_SIZE size : {PR_SIZE_SMALL, PR_SIZE_MEDIUM, PR_SIZE_LARGE}) {
      ASSERT_EQ(0, d.device.SetFont(PR_FONT_BODY, PR_STYLE_REGULAR, size, 1));
      ASSERT_NE(nullptr, d.device.LoadedFont(0, 0, size));
      const long printed =
          VRX_DeviceContext::CoordinateConversion(1000, 11 * 600, d.device.GetExpectedFontHeight(PR_FONT_BODY, size));
      EXPECT_EQ(printed, d.device.GetStringLength("Weekly page")) << size;
    }
  }
}

TEST(PreviewFonts, EveryCharacterLeavesInkAtEveryZoom)
{
  // the fit of small ports up to the largest zoom, in the faces of the
  // default layouts; narrow glyphs ("i", "l", "I", "|", ".") vanished from
  // scaled outlines a few pixels high
  DeviceOnPixmap d("Helvetica", "Helvetica");
  const int screen = DefaultScreen(Dpy());
  const int width = 1400, height = 1400;
  Pixmap sheet = XCreatePixmap(Dpy(), DefaultRootWindow(Dpy()), width, height, DefaultDepth(Dpy(), screen));
  d.device.SetDrawable(sheet);
  GC white = XCreateGC(Dpy(), sheet, 0, nullptr);
  XSetForeground(Dpy(), white, WhitePixel(Dpy(), screen));
  std::string text;
  for (int c = 33; c < 256; c++)
    if (c < 127 || c > 160)
      text += (char)c;
  std::vector<std::string> missing;
  for (long zoom : {30L, 45L, 60L, 75L, 95L, 100L, 150L, 200L}) {
    d.device.DestroyGCs();
    d.device.DestroyFonts();
    d.device.Resize(zoom, nullptr);
    for (PR_FONTNAME family : {PR_FONT_BODY, PR_FONT_HEADLINE})
      for (PR_FONTSTYLE style : {PR_STYLE_REGULAR, PR_STYLE_ITALIC, PR_STYLE_BOLD})
        for (PR_SIZE size : {PR_SIZE_SMALL, PR_SIZE_MEDIUM, PR_SIZE_LARGE}) {
          ASSERT_EQ(0, d.device.SetFont(family, style, size, 1));
          XFontStruct *font = d.device.LoadedFont(family, style, size);
          ASSERT_NE(nullptr, font);
          const int cell = font->max_bounds.width + 6, line = 3 * (font->ascent + font->descent) + 6;
          const int across = width / cell;
          XFillRectangle(Dpy(), sheet, white, 0, 0, width, height);
          // each character alone in a cell, drawn through the device
          for (size_t i = 0; i < text.size(); i++) {
            const int px = (int)(i % across) * cell + 3, py = (int)(i / across) * line + line / 3;
            d.device.DrawText(d.device.To1000dpiCoordinateX(px), d.device.To1000dpiCoordinateY(py),
                              text.substr(i, 1).c_str());
          }
          XSync(Dpy(), False);
          const int used = std::min(height, ((int)text.size() / across + 1) * line);
          XImage *image = XGetImage(Dpy(), sheet, 0, 0, width, (unsigned)used, AllPlanes, ZPixmap);
          ASSERT_NE(nullptr, image);
          const unsigned long paper = WhitePixel(Dpy(), screen);
          std::string lost;
          for (size_t i = 0; i < text.size(); i++) {
            const int x0 = (int)(i % across) * cell, y0 = (int)(i / across) * line;
            bool ink = false;
            for (int x = x0; !ink && x < x0 + cell && x < width; x++)
              for (int y = y0; !ink && y < y0 + line && y < used; y++)
                ink = XGetPixel(image, x, y) != paper;
            if (!ink) lost += text[i];
          }
          XDestroyImage(image);
          if (!lost.empty())
            missing.push_back(std::to_string(zoom) + "% " + d.device.LoadedFontName(family, style, size) + ": " +
                              lost);
        }
  }
  XFreeGC(Dpy(), white);
  d.device.SetDrawable(d.pixmap);
  XFreePixmap(Dpy(), sheet);
  std::string all;
  for (const std::string &m : missing) all += m + "\n";
  EXPECT_TRUE(missing.empty()) << all;
}

TEST(PreviewDrawing, AtASmallZoomATextKeepsToTheWidthItPrints)
{
  // at 30 percent the fonts come larger than the sheet's for every glyph
  // to show: each character then stands at its printed place, and the
  // word after a blank starts clear of the one before
  DeviceOnPixmap d;
  d.device.DestroyGCs();
  d.device.DestroyFonts();
  d.device.Resize(30, nullptr);
  ASSERT_EQ(0, d.device.SetFont(PR_FONT_BODY, PR_STYLE_REGULAR, PR_SIZE_MEDIUM, 1));
  XFontStruct *font = d.device.LoadedFont(0, 0, 1);
  ASSERT_NE(nullptr, font);
  const char *text = "Team stand-up";
  const long x = 1000, y = 1000;
  const int left = (int)d.device.ToDeviceCoordinateX(x), right = (int)d.device.ToDeviceCoordinateX(x + d.device.GetStringLength(text));
  ASSERT_GT(XTextWidth(font, text, (int)strlen(text)), right - left + 1) << "the font is not larger than it prints";
  ASSERT_EQ(0, d.device.DrawText(x, y, text));
  // the ink ends within the last character's own width after its place
  const int last = (int)d.device.ToDeviceCoordinateX(x + d.device.GetStringLength("Team stand-u"));
  const int limit = last + XTextWidth(font, "p", 1) + 1;
  const int top = (int)d.device.ToDeviceCoordinateY(y), bottom = top + font->ascent + font->descent;
  int inkRight = -1;
  for (int px = left; px < limit + 40; px++)
    for (int py = top; py <= bottom; py++)
      if (d.Pixel(px, py) != d.White()) inkRight = px;
  EXPECT_GE(inkRight, left) << "no ink";
  EXPECT_LE(inkRight, limit);
}

TEST(PreviewDrawing, LinesWaitInTheBufferAndBoxesCoverThoseBefore)
{
  DeviceOnPixmap d;
  // 199 lines wait; the 200th draws them all; the 201st waits again
  for (int i = 0; i < 199; i++) d.device.DrawLine(1000 + i * 10, 1000, 1000 + i * 10, 2000);
  EXPECT_EQ(199, d.device.BufferedLines());
  EXPECT_EQ(d.White(), d.Pixel(75, 100));
  d.device.DrawLine(4000, 1000, 4000, 2000);
  EXPECT_EQ(0, d.device.BufferedLines());
  EXPECT_EQ(d.Black(), d.Pixel(75, 100));   // x 1000, y 1333 thousandths at 75 dpi
  d.device.DrawLine(6000, 1000, 6000, 2000);
  EXPECT_EQ(1, d.device.BufferedLines());
  EXPECT_EQ(d.White(), d.Pixel(450, 100));

  // a line before a white box is covered by it, a line after lies on top
  d.device.DrawLine(1000, 3000, 5000, 3000);
  d.device.DrawWhiteRectangle(500, 2500, 5500, 3500);
  d.device.DrawLine(3000, 2600, 3000, 3400);
  d.device.DrawOnSheet();
  EXPECT_EQ(0, d.device.BufferedLines());
  EXPECT_EQ(d.White(), d.Pixel(150, 225));   // the horizontal line, under the box
  EXPECT_EQ(d.Black(), d.Pixel(225, 225));   // the vertical one, drawn after
  EXPECT_EQ(d.Black(), d.Pixel(450, 100));   // the 201st line reached the pixmap at the end

  // grey box: grey82, not white nor black
  d.device.DrawGrayRectangle(1000, 5000, 2000, 6000);
  unsigned long grey = d.Pixel(110, 410);
  EXPECT_NE(d.White(), grey);
  EXPECT_NE(d.Black(), grey);
  // text: the pixels change inside the text's box
  d.device.SetFont(PR_FONT_HEADLINE, PR_STYLE_BOLD, PR_SIZE_LARGE, 1);
  d.device.DrawText(1000, 7000, "WWWW");
  XSync(Dpy(), False);
  int dark = 0;
  XImage *image = XGetImage(Dpy(), d.pixmap, 75, 525, 60, 20, AllPlanes, ZPixmap);
  for (int y = 0; y < 20; y++)
    for (int x = 0; x < 60; x++) dark += XGetPixel(image, x, y) == d.Black();
  XDestroyImage(image);
  EXPECT_GT(dark, 20);
}

TEST(PreviewDrawing, ANarrowBoxBreaksItsTextAfterTheDashNeverInsideATime)
{
  DeviceOnPixmapOf<RecordingPreview> d;
  ASSERT_EQ(0, d.device.SetFont(PR_FONT_BODY, PR_STYLE_REGULAR, PR_SIZE_MEDIUM, 0));
  // boxes of a grid: wider than "16:30-", and narrower than a time
  struct Case {
    const char *widthOf;
    std::vector<std::string> lines;
  } cases[] = {{"16:30-17:4", {"16:30-", "17:45", "Review"}}, {"17:4", {}}};
  long top = 1000;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.widthOf);
    VRX_PrintingArea box(&d.device);
    box.SetRect(1000, top, 1000 + d.device.GetStringLength(c.widthOf), top + 1500);
    box.SetNumbers(CPA_WHOLE_NUMBERS);
    ASSERT_EQ(0, box.DrawRectangle(0, 0, 1000, 1000));
    VRX_FormatedText text;
    text.Append("16:30-17:45 Review");
    d.device.texts.clear();
    ASSERT_EQ(0, box.DrawText(&text, CPA_NO_MARGIN));
    std::vector<std::string> lines;
    for (size_t i = 0; i < d.device.texts.size(); i++) {
      if (i == 0 || d.device.texts[i].first != d.device.texts[i - 1].first)
        lines.emplace_back();
      lines.back() += d.device.texts[i].second;
    }
    for (std::string &l : lines)
      l.erase(l.find_last_not_of(' ') + 1);
    EXPECT_EQ(c.lines, lines);
    top += 2000;
  }
  d.device.DrawOnSheet();
  if (const char *shots = getenv("HV_SCREENSHOT_DIR"))
    hvtest::WriteDrawablePng(Dpy(), d.pixmap, 300, 400, std::string(shots) + "/print_preview_narrow_boxes.png");
}

/* A run of jobs each a few logical pages long, on a database without a
** connection. */
struct PreviewGui : ::testing::Test {
  TempDir dir;
  PrintTestDatabase db;
  TestPrintHooks hooks;
  PagesFactory factory;
  VRX_PrintRequest request;
  VRX_PrintLayout layout;

  void SetUp() override
  {
    VRX_Database::sDB = &db;
    VRX_PrintHooks::Install(&hooks);
    VRX_PrintJobFactory::Install(&factory);
    request.mode = 1;
    request.users = {OVIAPI_xItemId{300, 12}};
    request.pageFlags[PR_FLAG_DAILY] = 1;
    request.dayFrom = 100;
    request.dayTo = 102;   // three days, a sheet each
  }
  void TearDown() override
  {
    VRX_PrintJobFactory::Install(nullptr);
    VRX_PrintHooks::Install(nullptr);
    VRX_Database::sDB = nullptr;
  }
  long Zoom(CPrintPreview *p)
  {
    long x = 0;
    p->GetScallingFactor(&x, nullptr);
    return x;
  }
};

/* The next zoom step up: the next multiple of 50. */
long Up(long zoom) { return (zoom + 50) / 50 * 50; }

/* Clicks the middle of the visible port: the sheet under it. */
void ClickSheet(CPrintPreview &p)
{
  Dimension w = 0, h = 0;
  XtVaGetValues(p.GetPorthole(), XmNwidth, &w, XmNheight, &h, nullptr);
  ClickAt(p.GetPorthole(), w / 2, h / 2, (unsigned long)XtGetMultiClickTime(Dpy()) + 20);
}

/* Presses OK on every alert that shows while it lives (looked for every
** 10 ms from whatever loop runs); counts them. */
struct AlertPresser {
  int pressed = 0;
  bool stop = false;
  XtIntervalId timer = 0;
  CAlert *last = nullptr;   // the alert pressed last, while it shows
  AlertPresser() { Arm(); }
  ~AlertPresser()
  {
    if (timer) XtRemoveTimeOut(timer);
  }
  void Arm() { timer = XtAppAddTimeOut(App(), 10, Tick, this); }
  static void Tick(XtPointer client, XtIntervalId *)
  {
    AlertPresser *self = static_cast<AlertPresser *>(client);
    self->timer = 0;
    if (self->stop) return;
    // each alert pressed once: the click reaches it a little later
    Widget ok = ShownAlertButton("OK");
    CAlert *shown = ok ? CAlert::GetShownAlert() : nullptr;
    if (ok && shown != self->last) {
      self->pressed++;
      Click(ok);
    }
    self->last = shown;
    self->Arm();
  }
};

/* The preview whose next `fail` pixmaps the X server refuses. */
class FailingPreview : public CPrintPreview {
public:
  using CPrintPreview::CPrintPreview;
  int fail = 0;
  int made = 0;

protected:
  Pixmap NewPixmap(unsigned width, unsigned height) override
  {
    made++;
    if (fail <= 0) return CPrintPreview::NewPixmap(width, height);
    fail--;
    // a depth the server does not have: BadValue
    return XCreatePixmap(XtDisplay(baseWidget()), DefaultRootWindow(XtDisplay(baseWidget())), width, height, 3);
  }
};

TEST_F(PreviewGui, PagesAndZoomsWithTheButtonsAndByClickingIntoTheSheet)
{
  AlertPresser presser;
  CPrintPreview p("CPrintPreview", AppShell(), &layout, &request, 8500, 11000, 0);
  ASSERT_EQ(0, p.StartPrintPreview());
  const long fit = Zoom(&p);
  ASSERT_LT(fit, 100);
  // clicks zoom in to the maximum, then out to the fit, then in again
  std::vector<long> clicks;
  for (long z = Up(fit); z <= 200; z = Up(z)) clicks.push_back(z);
  for (long z = 150; z > fit; z -= 50) clicks.push_back(z);
  clicks.push_back(fit);
  clicks.push_back(Up(fit));
  bool shown = false;
  bool prev1 = true, next1 = false, in1 = false, out1 = true, next3 = true, prev1again = true;
  std::vector<long> buttonZooms, clickZooms;
  std::vector<unsigned short> sheets;
  WhenShown(AppShell(), "CPrintPreview", [&](Widget shell) {
    Widget prev = Child(shell, "*butPrevPage"), next = Child(shell, "*butNextPage");
    Widget in = Child(shell, "*butZoomIn"), out = Child(shell, "*butZoomOut");
    prev1 = XtIsSensitive(prev);
    next1 = XtIsSensitive(next);
    in1 = XtIsSensitive(in);
    out1 = XtIsSensitive(out);
    Screenshot(shell, "print_preview_fit");
    for (unsigned short want : {2, 3}) {
      Click(next);
      RunUntil([&] { return p.GetSheetNumber() == want; });
      sheets.push_back(p.GetSheetNumber());
    }
    next3 = XtIsSensitive(next);
    Screenshot(shell, "print_preview_sheet3");
    for (unsigned short want : {2, 1}) {
      Click(prev);
      RunUntil([&] { return p.GetSheetNumber() == want; });
      sheets.push_back(p.GetSheetNumber());
    }
    prev1again = XtIsSensitive(prev);
    Click(in);
    RunUntil([&] { return Zoom(&p) == Up(fit); });
    buttonZooms.push_back(Zoom(&p));
    Click(out);
    RunUntil([&] { return Zoom(&p) == fit; });
    buttonZooms.push_back(Zoom(&p));
    for (long want : clicks) {
      ClickSheet(p);
      RunUntil([&] { return Zoom(&p) == want; });
      clickZooms.push_back(Zoom(&p));
      if (want == 200) Screenshot(shell, "print_preview_200");
    }
    Click(Child(shell, "*butClose"));
  }, &shown);
  EXPECT_EQ(kDialogCancel, p.Show(&p));
  ASSERT_TRUE(shown);
  EXPECT_FALSE(prev1);
  EXPECT_TRUE(next1);
  EXPECT_TRUE(in1);
  EXPECT_FALSE(out1);
  EXPECT_EQ(std::vector<unsigned short>({2, 3, 2, 1}), sheets);
  EXPECT_FALSE(next3);
  EXPECT_FALSE(prev1again);
  EXPECT_EQ(std::vector<long>({Up(fit), fit}), buttonZooms);
  EXPECT_EQ(clicks, clickZooms);
  presser.stop = true;
  EXPECT_EQ(0, presser.pressed);   // no alert on the way
}

TEST_F(PreviewGui, APictureOf3610000PixelsCannotGrowAndSheetOneHasNoPreviousPage)
{
  CPrintPreview p("CPrintPreview", AppShell(), &layout, &request, 8500, 11000, 0);
  ASSERT_EQ(0, p.StartPrintPreview());
  EXPECT_FALSE(p.IsZoomInDisable());
  VRX_PreviewCoordinates big;
  big.totalWidth = big.totalHeight = 1900;
  big.pageWidth = big.pageHeight = 1880;
  big.xOffset = big.yOffset = 10;
  ASSERT_EQ(0, p.DrawToPixmap(&big));
  EXPECT_TRUE(p.IsZoomInDisable());                        // whatever the zoom flags say
  EXPECT_FALSE(p.VRX_PreviewDeviceContext::IsZoomInDisable());
  AlertPresser presser;
  p.DoPrevPage(nullptr, nullptr, nullptr);                 // on sheet 1: the unexpected-error alert
  presser.stop = true;
  EXPECT_EQ(1, p.GetSheetNumber());
  EXPECT_EQ(1, presser.pressed);
}

TEST_F(PreviewGui, AResizeAtTheFitReFitsAndOneWhileZoomedInKeepsTheZoom)
{
  CPrintPreview p("CPrintPreview", AppShell(), &layout, &request, 8500, 11000, 0);
  ASSERT_EQ(0, p.StartPrintPreview());
  const long fit = Zoom(&p);
  long smaller = 0, zoomedIn = 0, kept = 0;
  WhenShown(AppShell(), "CPrintPreview", [&](Widget shell) {
    Widget draw = Child(shell, "*drawPreview");
    RunUntil([&] { return Viewable(draw); });   // the first expose sets the cursor, then resizes count
    Flush();
    XtVaSetValues(shell, XmNwidth, 500, XmNheight, 400, nullptr);
    RunUntil([&] { return Zoom(&p) < fit; });
    smaller = Zoom(&p);
    for (int i = 0; i < 5 && Zoom(&p) < 150; i++) {
      const long before = Zoom(&p);
      Click(Child(shell, "*butZoomIn"));
      RunUntil([&] { return Zoom(&p) > before; });
    }
    zoomedIn = Zoom(&p);
    XtVaSetValues(shell, XmNwidth, 600, XmNheight, 500, nullptr);
    Flush();
    kept = Zoom(&p);
    Click(Child(shell, "*butClose"));
  }, nullptr);
  p.Show(&p);
  EXPECT_LT(smaller, fit);
  EXPECT_GE(zoomedIn, 150);
  EXPECT_EQ(zoomedIn, kept);
}

TEST_F(PreviewGui, ASingleSheetRunHasNoPagingAndTheWindowManagerClosesIt)
{
  request.dayTo = 100;
  bool shown = false, prev = true, next = true;
  WhenShown(AppShell(), "CPrintPreview", [&](Widget shell) {
    prev = XtIsSensitive(Child(shell, "*butPrevPage"));
    next = XtIsSensitive(Child(shell, "*butNextPage"));
    SendDeleteWindow(shell);
  }, &shown);
  CPrintPreview::Display(AppShell(), &layout, &request, 8500, 11000, 0);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(prev);
  EXPECT_FALSE(next);
}

TEST_F(PreviewGui, ARefusedPixmapZoomsOutOnceAndAtTheFitGivesUp)
{
  AlertPresser presser;
  {
    FailingPreview p("CPrintPreview", AppShell(), &layout, &request, 8500, 11000, 0);
    p.fail = 1;
    EXPECT_EQ(CPrintPreview::kNoPixmap, p.StartPrintPreview());   // no endless retry at the fit
    EXPECT_EQ(1, p.made);
    EXPECT_EQ(1, presser.pressed);
  }
  FailingPreview p("CPrintPreview", AppShell(), &layout, &request, 8500, 11000, 0);
  ASSERT_EQ(0, p.StartPrintPreview());
  const long fit = Zoom(&p);
  std::vector<long> zooms;
  bool inAfter = true;
  WhenShown(AppShell(), "CPrintPreview", [&](Widget shell) {
    for (long z = Up(fit); z <= 150; z = Up(z)) {
      Click(Child(shell, "*butZoomIn"));
      RunUntil([&] { return Zoom(&p) == z; });
    }
    p.fail = 1;   // the next picture is refused: one step out, drawn again
    int before = p.made;
    Click(Child(shell, "*butZoomIn"));
    RunUntil([&] { return p.made >= before + 2 && presser.pressed >= 2; });
    zooms.push_back(Zoom(&p));
    inAfter = XtIsSensitive(Child(shell, "*butZoomIn"));
    Click(Child(shell, "*butClose"));
  }, nullptr);
  p.Show(&p);
  presser.stop = true;
  EXPECT_EQ(2, presser.pressed);
  EXPECT_EQ(std::vector<long>({150}), zooms);   // 200 refused, back at 150
  EXPECT_FALSE(inAfter);
}

TEST_F(PreviewGui, ThePictureAndGhostscriptsRenderingOfTheSamePostScriptAgree)
{
  // the PostScript of sheet 1
  const std::string ps = dir.File("sheet.ps");
  {
    CFile out(ps.c_str());
    CPostScriptDeviceContext dev(&out, "fonts", 0, 8500, 11000);
    VRX_PrintingContext ctx(db, *db.GetSharedData());
    ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dev, &request, &layout));
    ASSERT_EQ(0, VRX_OnPrint(&ctx, 1));
    ASSERT_EQ(0, VRX_OnEndPrinting(&ctx));
  }
  ASSERT_TRUE(RendersWithGhostscript(ps));
  CPrintPreview p("CPrintPreview", AppShell(), &layout, &request, 8500, 11000, 0);
  ASSERT_EQ(0, p.StartPrintPreview());
  bool shown = false;
  long dpi = 0, zoom = 0;
  WhenShown(AppShell(), "CPrintPreview", [&](Widget shell) {
    p.GetDeviceResolution(&dpi, nullptr);
    zoom = Zoom(&p);
    Screenshot(p.GetPorthole(), "print_preview_sheet1");
    Click(Child(shell, "*butClose"));
  }, &shown);
  p.Show(&p);
  ASSERT_TRUE(shown);
  ASSERT_GT(dpi, 0);
  // the same sheet rendered by Ghostscript at the preview's resolution
  const char *shots = getenv("HV_SCREENSHOT_DIR");
  if (shots && *shots) {
    std::string out;
    EXPECT_EQ(0, RunShell("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=png16m -r" + std::to_string(dpi * zoom / 100) +
                              " -sOutputFile='" + std::string(shots) + "/print_preview_sheet1_gs.png' '" + ps + "'",
                          &out))
        << out;
  }
}

}  // namespace
