/* The colour, font and icon tables: ids give pixels, fonts and pixmaps, the
** fallbacks of out-of-range ids, and the program's pixel converter. */
#include "test_application_env.h"

#include <X11/StringDefs.h>
#include <Xm/Xm.h>

#include "CFontTable.h"
#include "CIconTable.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace tables_tests {
namespace {

std::vector<std::string> sWarnings;
void RecordWarning(String message) { sWarnings.push_back(message); }

class TablesTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    sWarnings.clear();
    mApp = new CApplication(mSession.Shell(), mSession.Context(), 0, nullptr);
    XtAppSetWarningHandler(mSession.Context(), RecordWarning);
  }
  void TearDown() override { delete mApp; }

  // The pixel of 8-bit channels on the test display's TrueColor visual.
  Pixel Rgb(unsigned r, unsigned g, unsigned b)
  {
    XColor c = {};
    c.red = static_cast<unsigned short>(r * 257);
    c.green = static_cast<unsigned short>(g * 257);
    c.blue = static_cast<unsigned short>(b * 257);
    c.flags = DoRed | DoGreen | DoBlue;
    Colormap cmap = DefaultColormap(mSession.GetDisplay(), DefaultScreen(mSession.GetDisplay()));
    EXPECT_TRUE(XAllocColor(mSession.GetDisplay(), cmap, &c));
    return c.pixel;
  }

  TempHome mHome;
  XtSession mSession{CApplication::FallbackResources()};
  CApplication *mApp = nullptr;
};

struct Rgb8 {
  unsigned r, g, b;
};

// ---- colours --------------------------------------------------------------

TEST_F(TablesTest, ThePaletteHoldsItsTwentyOneColours)
{
  const Rgb8 palette[21] = {{0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00},
                            {0x80, 0x80, 0x00}, {0x00, 0x00, 0x80}, {0x99, 0x00, 0x66}, {0x00, 0x00, 0xFF},
                            {0xFF, 0x66, 0xCC}, {0xFF, 0x00, 0x00}, {0xFF, 0xFF, 0x00}, {0x00, 0xFF, 0x00},
                            {0x00, 0xFF, 0xFF}, {0xC0, 0xC0, 0xC0}, {0xE5, 0xE5, 0xE5}, {0xC0, 0xC0, 0xC0},
                            {0x80, 0x80, 0x80}, {0xC0, 0xC0, 0xC0}, {0x00, 0x80, 0x80}, {0x80, 0x80, 0x80},
                            {0xFF, 0xFF, 0xCC}};
  CColorTable *colors = mApp->GetColorTable();
  EXPECT_EQ(colors->NumberColors(), 21);
  for (U16 i = 0; i < 21; i++)
    EXPECT_EQ(colors->IndexToPixel(i), Rgb(palette[i].r, palette[i].g, palette[i].b)) << "index " << i;
}

TEST_F(TablesTest, EventColoursGiveFillFrameAndText)
{
  const U16 expected[17][3] = {{9, 0, 1},  {2, 0, 1}, {7, 0, 1},  {16, 0, 1}, {17, 0, 0}, {11, 0, 0},
                               {16, 0, 1}, {8, 0, 1}, {3, 0, 1},  {17, 0, 0}, {6, 0, 1},  {7, 0, 1},
                               {10, 0, 0}, {18, 0, 1}, {4, 0, 1}, {16, 0, 0}, {1, 0, 0}};
  CColorTable *colors = mApp->GetColorTable();
  for (U16 event = 0; event <= 16; event++) {
    U16 a, b, c;
    colors->CColorToIndexValues(event, a, b, c);
    EXPECT_EQ(a, expected[event][0]) << "event colour " << event;
    EXPECT_EQ(b, expected[event][1]) << "event colour " << event;
    EXPECT_EQ(c, expected[event][2]) << "event colour " << event;
    colors->CColorToIndexValues(event, 1, a, b, c);
    EXPECT_EQ(a, 16) << "editing " << event;
    EXPECT_EQ(c, 0) << "editing " << event;
    Pixel p1, p2, p3;
    colors->EventColorToPixels(event, p1, p2, p3);
    EXPECT_EQ(p1, colors->IndexToPixel(expected[event][0]));
    EXPECT_EQ(p3, colors->IndexToPixel(expected[event][2]));
  }
  U16 a, b, c;
  colors->CColorToIndexValues(200, a, b, c);
  EXPECT_EQ(a, 1);   // white, black, black
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
}

TEST_F(TablesTest, InterfaceColourIdsAndTheirRange)
{
  const U16 indexes[27] = {3, 13, 13, 9, 0, 1, 9, 13, 0, 14, 15, 0, 0, 13, 1, 13, 20, 9, 19, 9, 1, 7, 19, 1, 7, 1, 0};
  CColorTable *colors = mApp->GetColorTable();
  testing::internal::CaptureStderr();
  for (U16 id = 0; id < 27; id++) EXPECT_EQ(colors->CColorToPixel(id), colors->IndexToPixel(indexes[id])) << id;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  testing::internal::CaptureStderr();
  EXPECT_EQ(colors->CColorToPixel(27), colors->IndexToPixel(0));
  EXPECT_EQ(colors->IndexToPixel(21), colors->IndexToPixel(0));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "asked for color number 27, which is out of range\n"
            "asked for color pixel at index number 21, which is out of range\n");
}

TEST_F(TablesTest, ColourResourcesGoThroughTheProgramsConverter)
{
  Pixel pixel = 0;
  XrmValue from, to;
  const char good[] = "RGB:12/34/56";
  from.addr = const_cast<XPointer>(good);
  from.size = sizeof good;
  to.addr = reinterpret_cast<XPointer>(&pixel);
  to.size = sizeof pixel;
  EXPECT_TRUE(XtConvertAndStore(mSession.Shell(), XtRString, &from, XtRPixel, &to));
  EXPECT_EQ(pixel, Rgb(0x12, 0x34, 0x56));
  EXPECT_EQ(to.size, sizeof(Pixel));

  // A buffer too small for a pixel is told the size and the conversion fails.
  unsigned int small = 0;
  to.addr = reinterpret_cast<XPointer>(&small);
  to.size = sizeof small;
  const char other[] = "RGB:65/43/21";
  from.addr = const_cast<XPointer>(other);
  from.size = sizeof other;
  EXPECT_FALSE(XtConvertAndStore(mSession.Shell(), XtRString, &from, XtRPixel, &to));
  EXPECT_EQ(to.size, sizeof(Pixel));

  const char bad[] = "no such colour";
  from.addr = const_cast<XPointer>(bad);
  from.size = sizeof bad;
  to.addr = reinterpret_cast<XPointer>(&pixel);
  to.size = sizeof pixel;
  sWarnings.clear();
  EXPECT_FALSE(XtConvertAndStore(mSession.Shell(), XtRString, &from, XtRPixel, &to));
  bool parse = false;
  for (const std::string &w : sWarnings)
    if (w.find("CColorTable::ConvertStringToPixel: malformed or unrecognized color name 'no such colour'.") !=
        std::string::npos)
      parse = true;
  EXPECT_TRUE(parse) << (sWarnings.empty() ? "no warning" : sWarnings[0]);
}

TEST_F(TablesTest, TheToolkitsSymbolicColoursStillConvert)
{
  Pixel pixel = 1;
  XrmValue from, to;
  const char fg[] = "XtDefaultForeground";
  from.addr = const_cast<XPointer>(fg);
  from.size = sizeof fg;
  to.addr = reinterpret_cast<XPointer>(&pixel);
  to.size = sizeof pixel;
  EXPECT_TRUE(XtConvertAndStore(mSession.Shell(), XtRString, &from, XtRPixel, &to));
  EXPECT_EQ(pixel, BlackPixel(mSession.GetDisplay(), DefaultScreen(mSession.GetDisplay())));
}

TEST(ColorCloseness, SumsTheChannelDifferences)
{
  XColor a = {}, b = {};
  a.red = 1000, a.green = 2000, a.blue = 3000;
  b.red = 1500, b.green = 1000, b.blue = 3000;
  // 3 * (500 + 1000 + 0) + |6000 - 5500|
  EXPECT_EQ(CColorTable::Closeness(a, b), 4500 + 500);
  EXPECT_EQ(CColorTable::Closeness(a, a), 0);
}

// ---- fonts ----------------------------------------------------------------

TEST_F(TablesTest, EveryFontIdGivesAFontAndLargeIdsTheHeading)
{
  CFontTable *fonts = mApp->GetFontTable();
  for (U16 id = 0; id < 4; id++) {
    ASSERT_NE(fonts->FontNameToFontStruct(id), nullptr) << id;
    EXPECT_EQ(fonts->FontNameToFID(id), fonts->FontNameToFontStruct(id)->fid);
  }
  EXPECT_EQ(fonts->FontNameToFontStruct(4), fonts->FontNameToFontStruct(0));
  EXPECT_EQ(fonts->FontNameToFID(999), fonts->FontNameToFID(0));
}

// ---- icons ----------------------------------------------------------------

TEST_F(TablesTest, EveryIconIdGivesAPixmapOfItsSize)
{
  CIconTable *icons = mApp->GetIconTable();
  ASSERT_EQ(icons->NumberIcons(), 162);
  Display *display = mSession.GetDisplay();
  for (U16 index = 0; index < 162; index++) {
    U16 id = CIconTable::IdAt(index), width, height, found = 999;
    CIconTable::SizeAt(index, width, height);
    Pixmap pixmap = 0, mask = 0;
    icons->IconNameToTransPixmap(id, pixmap, mask, found);
    EXPECT_EQ(found, index) << "id " << id;
    ASSERT_NE(pixmap, 0u) << "id " << id;
    ASSERT_NE(pixmap, static_cast<Pixmap>(XmUNSPECIFIED_PIXMAP)) << "id " << id;
    Window root;
    int x, y;
    unsigned int w, h, border, depth;
    ASSERT_TRUE(XGetGeometry(display, pixmap, &root, &x, &y, &w, &h, &border, &depth)) << id;
    EXPECT_EQ(w, width) << "id " << id;
    EXPECT_EQ(h, height) << "id " << id;
  }
}

TEST_F(TablesTest, TheIdsAreTheBuiltInSet)
{
  const struct {
    U16 id, width, height;
  } samples[] = {{1041, 16, 16}, {101, 18, 16}, {1094, 16, 12}, {1080, 32, 32}, {202, 32, 16}, {185, 50, 50},
                 {224, 9, 2},    {226, 3, 8},   {228, 13, 8},   {230, 9, 8},    {232, 9, 7},   {234, 9, 3},
                 {214, 364, 34}, {215, 380, 215}, {2136, 16, 16}, {238, 16, 16}};
  CIconTable *icons = mApp->GetIconTable();
  for (const auto &s : samples) {
    U16 index = 0, w = 0, h = 0;
    ASSERT_TRUE(icons->FindIndex(s.id, index)) << s.id;
    CIconTable::SizeAt(index, w, h);
    EXPECT_EQ(w, s.width) << s.id;
    EXPECT_EQ(h, s.height) << s.id;
  }
  EXPECT_EQ(CIconTable::IdAt(0), 1041);
  EXPECT_EQ(CIconTable::IdAt(161), 238);
}

TEST_F(TablesTest, AnUnknownIdAnswersTheFirstIcon)
{
  CIconTable *icons = mApp->GetIconTable();
  testing::internal::CaptureStderr();
  Pixmap pixmap = 0, mask = 0;
  U16 index = 5;
  icons->IconNameToTransPixmap(107, pixmap, mask, index);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not find icon with id = 107\n");
  EXPECT_EQ(index, 0);
  EXPECT_EQ(pixmap, icons->IconNameToPixmap(1041));
}

TEST_F(TablesTest, AnIconIsMadeOnceAndKept)
{
  CIconTable *icons = mApp->GetIconTable();
  Pixmap first = icons->IconNameToPixmap(150);
  Pixmap again = 0, mask = 0;
  icons->IconNameToTransPixmap(150, again, mask);
  EXPECT_EQ(first, again);
  EXPECT_NE(mask, 0u);   // the picture has a transparent margin
}

/* An icon read back from the X server: its pixels and which of them show. */
struct IconImage {
  unsigned w = 0, h = 0;
  std::vector<Pixel> pixels;
  std::vector<bool> shown;
  Pixel At(unsigned x, unsigned y) const { return pixels[y * w + x]; }
  bool Shown(unsigned x, unsigned y) const { return shown[y * w + x]; }
};

IconImage ReadIcon(Display *display, CIconTable *icons, U16 id)
{
  IconImage out;
  U16 index = 0, w = 0, h = 0;
  if (!icons->FindIndex(id, index)) return out;
  CIconTable::SizeAt(index, w, h);
  Pixmap pixmap = 0, mask = 0;
  icons->IconNameToTransPixmap(id, pixmap, mask);
  XImage *image = XGetImage(display, pixmap, 0, 0, w, h, AllPlanes, ZPixmap);
  XImage *bits = mask != 0 && mask != XmUNSPECIFIED_PIXMAP ? XGetImage(display, mask, 0, 0, w, h, 1, XYPixmap)
                                                          : nullptr;
  if (image == nullptr) return out;
  out.w = w;
  out.h = h;
  for (unsigned y = 0; y < h; y++)
    for (unsigned x = 0; x < w; x++) {
      out.pixels.push_back(XGetPixel(image, x, y));
      out.shown.push_back(bits == nullptr || XGetPixel(bits, x, y) != 0);
    }
  XDestroyImage(image);
  if (bits != nullptr) XDestroyImage(bits);
  return out;
}

/* A numbered tile: a frame of one colour all round (its corners aside) and a
** fill with at most three colours inside it (the fill, the digits, a bar). */
bool IsNumberedTile(const IconImage &icon)
{
  if (icon.w < 12 || icon.h < 12) return false;
  bool first = true;
  Pixel frame = 0;
  for (unsigned y = 0; y < icon.h; y++)
    for (unsigned x = 0; x < icon.w; x++) {
      bool edge = x == 0 || y == 0 || x == icon.w - 1 || y == icon.h - 1;
      bool corner = (x == 0 || x == icon.w - 1) && (y == 0 || y == icon.h - 1);
      if (!edge || corner) continue;
      if (!icon.Shown(x, y) || (!first && icon.At(x, y) != frame)) return false;
      frame = icon.At(x, y);
      first = false;
    }
  std::set<Pixel> inside;
  for (unsigned y = 1; y + 1 < icon.h; y++)
    for (unsigned x = 1; x + 1 < icon.w; x++) inside.insert(icon.At(x, y));
  return inside.size() <= 3;
}

// Shown pixels whose colour leans to red, green or blue.
int CountLeaning(Display *display, const IconImage &icon, int channel)
{
  Colormap cmap = DefaultColormap(display, DefaultScreen(display));
  int n = 0;
  for (unsigned y = 0; y < icon.h; y++)
    for (unsigned x = 0; x < icon.w; x++) {
      if (!icon.Shown(x, y)) continue;
      XColor c = {};
      c.pixel = icon.At(x, y);
      XQueryColor(display, cmap, &c);
      int rgb[3] = {c.red >> 8, c.green >> 8, c.blue >> 8};
      if (rgb[channel] > rgb[(channel + 1) % 3] + 40 && rgb[channel] > rgb[(channel + 2) % 3] + 40) n++;
    }
  return n;
}

TEST_F(TablesTest, NoIconIsDrawnAsANumberedTile)
{
  CIconTable *icons = mApp->GetIconTable();
  Display *display = mSession.GetDisplay();
  // The test's own measure first: a tile with digits is one, a picture is not.
  IconImage tile;
  tile.w = tile.h = 16;
  for (unsigned y = 0; y < 16; y++)
    for (unsigned x = 0; x < 16; x++) {
      bool edge = x == 0 || y == 0 || x == 15 || y == 15;
      bool digit = y >= 5 && y <= 9 && x >= 3 && x <= 12 && (x + y) % 2 == 0;
      tile.pixels.push_back(edge ? 1 : digit ? 2 : 3);
      tile.shown.push_back(true);
    }
  ASSERT_TRUE(IsNumberedTile(tile));
  for (U16 index = 0; index < icons->NumberIcons(); index++) {
    U16 id = CIconTable::IdAt(index);
    IconImage icon = ReadIcon(display, icons, id);
    ASSERT_GT(icon.w, 0u) << "id " << id;
    EXPECT_FALSE(IsNumberedTile(icon)) << "icon " << id << " is a numbered tile";
  }
}

TEST_F(TablesTest, IconsShowWhatTheyStandFor)
{
  CIconTable *icons = mApp->GetIconTable();
  Display *display = mSession.GetDisplay();
  enum { kRed, kGreen, kBlue };
  // Will attend is a green tick, will not attend a red cross, a holiday has
  // a red and a blue balloon, a day event is a yellow star (red and green).
  IconImage attends = ReadIcon(display, icons, 1045), declines = ReadIcon(display, icons, 1046);
  EXPECT_GT(CountLeaning(display, attends, kGreen), 60);
  EXPECT_EQ(CountLeaning(display, attends, kRed), 0);
  EXPECT_GT(CountLeaning(display, declines, kRed), 60);
  EXPECT_EQ(CountLeaning(display, declines, kGreen), 0);
  IconImage holiday = ReadIcon(display, icons, 1063);
  EXPECT_GT(CountLeaning(display, holiday, kRed), 20);
  EXPECT_GT(CountLeaning(display, holiday, kBlue), 20);
  // The arrows of more entries above and below: up shows in the top half
  // only, down in the bottom half only, both in both; none shows nothing.
  auto shownIn = [](const IconImage &icon, unsigned y0, unsigned y1) {
    int n = 0;
    for (unsigned y = y0; y < y1; y++)
      for (unsigned x = 0; x < icon.w; x++) n += icon.Shown(x, y);
    return n;
  };
  IconImage up = ReadIcon(display, icons, 212), down = ReadIcon(display, icons, 211),
            both = ReadIcon(display, icons, 213), none = ReadIcon(display, icons, 210);
  EXPECT_GT(shownIn(up, 0, 8), 10);
  EXPECT_EQ(shownIn(up, 8, 16), 0);
  EXPECT_EQ(shownIn(down, 0, 8), 0);
  EXPECT_GT(shownIn(down, 8, 16), 10);
  EXPECT_GT(shownIn(both, 0, 8), 10);
  EXPECT_GT(shownIn(both, 8, 16), 10);
  EXPECT_EQ(shownIn(none, 0, 16), 0);
  // On line and off line differ; the day, week and month views differ.
  IconImage online = ReadIcon(display, icons, 202), offline = ReadIcon(display, icons, 203);
  EXPECT_NE(online.pixels, offline.pixels);
  EXPECT_NE(ReadIcon(display, icons, 189).pixels, ReadIcon(display, icons, 190).pixels);
  EXPECT_NE(ReadIcon(display, icons, 190).pixels, ReadIcon(display, icons, 191).pixels);
}

TEST_F(TablesTest, OpaquePixmapsDrawTheIconOverTheBackground)
{
  CIconTable *icons = mApp->GetIconTable();
  Display *display = mSession.GetDisplay();
  Pixel background = Rgb(0x20, 0x40, 0x60);
  IconImage icon = ReadIcon(display, icons, 1041);
  Pixmap opaque = icons->IconNameToOpaquePixmap(1041, background);
  ASSERT_NE(opaque, icons->IconNameToPixmap(1041));
  XImage *image = XGetImage(display, opaque, 0, 0, 16, 16, AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);
  int shown = 0, hidden = 0;
  for (unsigned y = 0; y < 16; y++)
    for (unsigned x = 0; x < 16; x++) {
      if (icon.Shown(x, y)) {
        EXPECT_EQ(XGetPixel(image, x, y), icon.At(x, y)) << x << "," << y;
        shown++;
      } else {
        EXPECT_EQ(XGetPixel(image, x, y), background) << x << "," << y;
        hidden++;
      }
    }
  EXPECT_GT(shown, 0);
  EXPECT_GT(hidden, 0);
  XDestroyImage(image);
  XFreePixmap(display, opaque);
}

TEST_F(TablesTest, LowBandwidthSwapsTheSplashForTheLogo)
{
  CIconTable *icons = mApp->GetIconTable();
  mApp->lowBandwidth = True;
  testing::internal::CaptureStdout();
  Pixmap opaque = icons->IconNameToOpaquePixmap(215, Rgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " using low bandwidth: swapped logo for splash screen\n");
  Window root;
  int x, y;
  unsigned int w = 0, h = 0, border, depth;
  ASSERT_TRUE(XGetGeometry(mSession.GetDisplay(), opaque, &root, &x, &y, &w, &h, &border, &depth));
  EXPECT_EQ(w, 364u);
  EXPECT_EQ(h, 34u);
  XFreePixmap(mSession.GetDisplay(), opaque);
}

// ---- a full colormap --------------------------------------------------------

/* An 8-bit PseudoColor display of its own whose colormap is filled with
** shades of dark red, so that nothing new can be allocated. */
class FullColormapTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_FALSE(mServer.Name().empty()) << "no X server";
    const char *old = getenv("DISPLAY");
    if (old != nullptr) mOldDisplay = old;
    setenv("DISPLAY", mServer.Name().c_str(), 1);
    mSession.reset(new XtSession(CApplication::FallbackResources()));
    setenv("DISPLAY", mOldDisplay.c_str(), 1);
    ASSERT_NE(mSession->Shell(), nullptr);
    mDisplay = mSession->GetDisplay();
    mVisual = DefaultVisual(mDisplay, DefaultScreen(mDisplay));
    ASSERT_EQ(mVisual->c_class, PseudoColor);
    // A colormap of its own: the server's default one starts with a colour cube.
    mCmap = XCreateColormap(mDisplay, DefaultRootWindow(mDisplay), mVisual, AllocNone);
    for (int i = 0; i < 256; i++) {
      XColor c = {};
      c.red = static_cast<unsigned short>(i * 257);   // one cell per shade
      c.flags = DoRed | DoGreen | DoBlue;
      if (!XAllocColor(mDisplay, mCmap, &c)) break;
    }
    XColor probe = {};
    probe.red = 0x7777, probe.green = 0x1234, probe.blue = 0x4321;
    ASSERT_FALSE(XAllocColor(mDisplay, mCmap, &probe)) << "the colormap is not full";
    probe.red = 0, probe.green = 0xFFFF, probe.blue = 0;
    ASSERT_FALSE(XAllocColor(mDisplay, mCmap, &probe)) << "the colormap is not full";
    sWarnings.clear();
    XtAppSetWarningHandler(mSession->Context(), RecordWarning);
    mShell = XtVaCreatePopupShell("full", topLevelShellWidgetClass, mSession->Shell(), XtNvisual, mVisual,
                                  XtNdepth, DefaultDepth(mDisplay, DefaultScreen(mDisplay)), XtNcolormap, mCmap,
                                  XtNwidth, 10, XtNheight, 10, nullptr);
  }
  // The colormap goes with the connection, after the converted pixels.

  bool Warned(const std::string &text)
  {
    for (const std::string &w : sWarnings)
      if (w.find(text) != std::string::npos) return true;
    return false;
  }

  PrivateXvfb mServer{"320x200x8"};
  std::string mOldDisplay;
  std::unique_ptr<XtSession> mSession;
  Display *mDisplay = nullptr;
  Visual *mVisual = nullptr;
  Colormap mCmap = 0;
  Widget mShell = nullptr;   // converts for the full colormap
};

TEST_F(FullColormapTest, ACloseColourIsTakenFromTheColormap)
{
  Pixel pixel = 0;
  // Dark red, near the shades that fill the map on every channel.
  ASSERT_EQ(CColorTable::SetColor(mDisplay, mCmap, mVisual, "RGB:30/08/08", &pixel), CColorTable::kColorOk);
  XColor got = {};
  got.pixel = pixel;
  XQueryColors(mDisplay, mCmap, &got, 1);
  EXPECT_LE(std::abs(static_cast<int>(got.red) - 0x3030), 35000);
  EXPECT_LE(got.green, 0x0808 + 35000);
  // The closest shade of all: no cell is nearer.
  XColor wanted = {};
  wanted.red = 0x3030, wanted.green = 0x0808, wanted.blue = 0x0808;
  std::vector<XColor> cells(static_cast<size_t>(mVisual->map_entries));
  for (size_t i = 0; i < cells.size(); i++) cells[i].pixel = i;
  XQueryColors(mDisplay, mCmap, cells.data(), static_cast<int>(cells.size()));
  for (const XColor &cell : cells) EXPECT_GE(CColorTable::Closeness(cell, wanted), CColorTable::Closeness(got, wanted));
}

TEST_F(FullColormapTest, AColourFartherThanTheToleranceIsNotAllocated)
{
  Pixel pixel = 0;
  // Green is 0xFFFF away from every shade of red, and far from white and black.
  EXPECT_EQ(CColorTable::SetColor(mDisplay, mCmap, mVisual, "RGB:00/FF/00", &pixel), CColorTable::kColorNone);
  EXPECT_EQ(CColorTable::SetColor(mDisplay, mCmap, mVisual, "no such colour", &pixel),
            CColorTable::kColorMalformed);
}

TEST_F(FullColormapTest, TheConverterWarnsOfAFullColormap)
{
  Colormap used = 0;
  XtVaGetValues(mShell, XtNcolormap, &used, nullptr);
  ASSERT_EQ(used, mCmap);
  Pixel pixel = 0;
  XrmValue from, to;
  const char green[] = "RGB:00/FF/00";
  from.addr = const_cast<XPointer>(green);
  from.size = sizeof green;
  to.addr = reinterpret_cast<XPointer>(&pixel);
  to.size = sizeof pixel;
  EXPECT_FALSE(XtConvertAndStore(mShell, XtRString, &from, XtRPixel, &to));
  EXPECT_TRUE(Warned("CColorTable::ConvertStringToPixel: can't allocate color 'RGB:00/FF/00'; colormap full."));

  const char near[] = "RGB:40/00/00";
  from.addr = const_cast<XPointer>(near);
  from.size = sizeof near;
  EXPECT_TRUE(XtConvertAndStore(mShell, XtRString, &from, XtRPixel, &to));
  XColor got = {};
  got.pixel = pixel;
  XQueryColors(mDisplay, mCmap, &got, 1);
  EXPECT_EQ(got.red, 0x4040);   // the shade of that red
  EXPECT_EQ(got.green, 0);
}

}  // namespace
}  // namespace tables_tests
