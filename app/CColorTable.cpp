/* CColorTable: palette allocation, the colour maps and the program's
** String-to-Pixel converter. */
#include "CColorTable.h"

#include <X11/IntrinsicP.h>
#include <X11/CoreP.h>
#include <X11/ShellP.h>
#include <X11/StringDefs.h>
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "Xmt.h"

namespace {

const char *const kPalette[CColorTable::kNumberColors] = {
    "RGB:00/00/00", "RGB:FF/FF/FF", "RGB:80/00/00", "RGB:00/80/00", "RGB:80/80/00", "RGB:00/00/80",
    "RGB:99/00/66", "RGB:00/00/FF", "RGB:FF/66/CC", "RGB:FF/00/00", "RGB:FF/FF/00", "RGB:00/FF/00",
    "RGB:00/FF/FF", "RGB:C0/C0/C0", "RGB:E5/E5/E5", "RGB:C0/C0/C0", "RGB:80/80/80", "RGB:C0/C0/C0",
    "RGB:00/80/80", "RGB:80/80/80", "RGB:FF/FF/CC"};

// Fill, frame and text index of each event colour.
const U16 kEventIndexes[CColorTable::kNumberEventColors][3] = {
    {9, 0, 1},  {2, 0, 1}, {7, 0, 1},  {16, 0, 1}, {17, 0, 0}, {11, 0, 0}, {16, 0, 1},  {8, 0, 1},
    {3, 0, 1},  {17, 0, 0}, {6, 0, 1}, {7, 0, 1},  {10, 0, 0}, {18, 0, 1}, {4, 0, 1},  {16, 0, 0}};
const U16 kOutOfRangeEvent[3] = {1, 0, 0};
const U16 kEditingEntry = 15;

const U16 kInterfaceIndexes[CColorTable::kNumberInterfaceColors] = {
    3, 13, 13, 9, 0, 1, 9, 13, 0, 14, 15, 0, 0, 13, 1, 13, 20, 9, 19, 9, 1, 7, 19, 1, 7, 1, 0};

// The visual of the screen of the nearest shell at or above the widget.
void FetchVisual(Widget w, Cardinal *size, XrmValue *value)
{
  static Visual *visual;
  Widget shell = w;
  while (shell != nullptr && !XtIsShell(shell)) shell = XtParent(shell);
  if (shell == nullptr) shell = w;
  visual = DefaultVisualOfScreen(XtScreen(shell));
  (void)size;
  value->addr = reinterpret_cast<XPointer>(&visual);
  value->size = sizeof(Visual *);
}

XtConvertArgRec kConvertArgs[] = {
    {XtProcedureArg, reinterpret_cast<XtPointer>(XmtFetchRootWidget), sizeof(Widget)},
    {XtWidgetBaseOffset, reinterpret_cast<XtPointer>(XtOffsetOf(CoreRec, core.colormap)), sizeof(Colormap)},
    {XtProcedureArg, reinterpret_cast<XtPointer>(FetchVisual), sizeof(Visual *)},
};

int CellCount(Visual *visual) { return visual != nullptr && visual->map_entries > 0 ? visual->map_entries : 0; }

// The colormap's cells, pixel = cell number, as the server holds them now.
void Snapshot(Display *display, Colormap cmap, XColor *cells, int count)
{
  for (int i = 0; i < count; i++) {
    cells[i].pixel = static_cast<unsigned long>(i);
    cells[i].flags = DoRed | DoGreen | DoBlue;
  }
  if (count > 0) XQueryColors(display, cmap, cells, count);
}

struct Candidate {
  long closeness;
  XColor cell;
};

int CompareCloseness(const Candidate &a, const Candidate &b) { return a.closeness < b.closeness; }

bool WithinTolerance(const XColor &a, const XColor &b, int tolerance)
{
  return std::labs(static_cast<long>(a.red) - b.red) <= tolerance &&
         std::labs(static_cast<long>(a.green) - b.green) <= tolerance &&
         std::labs(static_cast<long>(a.blue) - b.blue) <= tolerance;
}

}  // namespace

CColorTable::CColorTable() : mPixels(new Pixel[kNumberColors]())
{
}

CColorTable::~CColorTable() { delete[] mPixels; }

const char *CColorTable::RgbText(U16 index)
{
  return index < kNumberColors ? kPalette[index] : nullptr;
}

void CColorTable::Initialise(Widget w)
{
  Display *display = XtDisplay(w);
  Screen *screen = DefaultScreenOfDisplay(display);
  Colormap cmap = DefaultColormapOfScreen(screen);
  Visual *visual = DefaultVisualOfScreen(screen);
  for (int i = 0; i < kNumberColors; i++) {
    if (SetColor(display, cmap, visual, kPalette[i], &mPixels[i]) != kColorOk)
      std::fprintf(stderr, "failed to alloc color %s\n", kPalette[i]);
  }
}

void CColorTable::CColorToIndexValues(U16 eventColor, U16 &first, U16 &second, U16 &third)
{
  const U16 *row = eventColor < kNumberEventColors ? kEventIndexes[eventColor] : kOutOfRangeEvent;
  first = row[0];
  second = row[1];
  third = row[2];
}

void CColorTable::CColorToIndexValues(U16 eventColor, char editing, U16 &first, U16 &second, U16 &third)
{
  CColorToIndexValues(editing ? kEditingEntry : eventColor, first, second, third);
}

void CColorTable::EventColorToPixels(U16 eventColor, Pixel &first, Pixel &second, Pixel &third)
{
  U16 a, b, c;
  CColorToIndexValues(eventColor, a, b, c);
  first = mPixels[a];
  second = mPixels[b];
  third = mPixels[c];
}

void CColorTable::EventColorToPixels(U16 eventColor, char editing, Pixel &first, Pixel &second, Pixel &third)
{
  EventColorToPixels(editing ? kEditingEntry : eventColor, first, second, third);
}

Pixel CColorTable::CColorToPixel(U16 colorId)
{
  if (colorId >= kNumberInterfaceColors) {
    std::fprintf(stderr, "asked for color number %d, which is out of range\n", colorId);
    return mPixels[0];
  }
  return mPixels[kInterfaceIndexes[colorId]];
}

Pixel CColorTable::IndexToPixel(U16 index)
{
  if (index >= kNumberColors) {
    std::fprintf(stderr, "asked for color pixel at index number %d, which is out of range\n", index);
    return mPixels[0];
  }
  return mPixels[index];
}

// ---- colour allocation ----------------------------------------------------

int CColorTable::AllocColor(Display *display, Colormap cmap, const char *name, XColor &color)
{
  if (name != nullptr && !XParseColor(display, cmap, name, &color)) return -1;
  color.flags = DoRed | DoGreen | DoBlue;
  return XAllocColor(display, cmap, &color) ? 1 : 0;
}

int CColorTable::SetColor(Display *display, Colormap cmap, Visual *visual, const char *name, Pixel *pixel)
{
  int count = CellCount(visual);
  std::vector<XColor> cells(static_cast<size_t>(count));
  Snapshot(display, cmap, cells.data(), count);
  XColor color = {};
  int rc = AllocColor(display, cmap, name, color);
  if (rc < 0) return kColorMalformed;
  if (rc > 0) {
    *pixel = color.pixel;
    return kColorOk;
  }
  return SetCloseColor(display, cmap, visual, color, pixel, kCloseness, cells.data(), count);
}

long CColorTable::Closeness(const XColor &a, const XColor &b)
{
  long dr = std::labs(static_cast<long>(a.red) - b.red);
  long dg = std::labs(static_cast<long>(a.green) - b.green);
  long db = std::labs(static_cast<long>(a.blue) - b.blue);
  long sums = std::labs((static_cast<long>(a.red) + a.green + a.blue) - (static_cast<long>(b.red) + b.green + b.blue));
  return 3 * (dr + dg + db) + sums;
}

int CColorTable::SetCloseColor(Display *display, Colormap cmap, Visual *visual, XColor &wanted, Pixel *pixel,
                               int tolerance, XColor *cells, int cellCount)
{
  (void)visual;
  std::vector<Candidate> order(static_cast<size_t>(cellCount));
  for (int pass = 0; pass < 3; pass++) {
    if (pass > 0) Snapshot(display, cmap, cells, cellCount);
    bool grabbed = pass == 2;
    if (grabbed) XGrabServer(display);
    for (int i = 0; i < cellCount; i++) order[i] = Candidate{Closeness(cells[i], wanted), cells[i]};
    std::stable_sort(order.begin(), order.end(), CompareCloseness);
    int tried = 0;
    bool found = false;
    for (int i = 0; i < cellCount && WithinTolerance(order[i].cell, wanted, tolerance); i++) {
      tried++;
      XColor candidate = order[i].cell;
      if (AllocColor(display, cmap, nullptr, candidate) > 0) {
        *pixel = candidate.pixel;
        found = true;
        break;
      }
    }
    if (grabbed) XUngrabServer(display);
    if (found) return kColorOk;
    if (tried == 0 || tried == cellCount) return kColorNone;
    XColor again = wanted;
    if (AllocColor(display, cmap, nullptr, again) > 0) {
      *pixel = again.pixel;
      return kColorOk;
    }
  }
  return kColorNone;
}

// ---- the converter --------------------------------------------------------

void CColorTable::RegisterPixelConverter()
{
  static bool registered = false;
  if (registered) return;
  registered = true;
  XtSetTypeConverter(XtRString, XtRPixel, ConvertStringToPixel, kConvertArgs, XtNumber(kConvertArgs),
                     XtCacheByDisplay | XtCacheRefCount, FreeConvertedPixel);
}

Boolean CColorTable::ConvertStringToPixel(Display *, XrmValue *args, Cardinal *numArgs, XrmValue *from,
                                          XrmValue *to, XtPointer *)
{
  if (*numArgs != XtNumber(kConvertArgs)) return False;
  Widget root = *reinterpret_cast<Widget *>(args[0].addr);
  Colormap cmap = *reinterpret_cast<Colormap *>(args[1].addr);
  Visual *visual = *reinterpret_cast<Visual **>(args[2].addr);
  Display *display = DisplayOfScreen(XtScreen(root));
  const char *name = reinterpret_cast<const char *>(from->addr);
  Pixel pixel = 0;
  int rc = kColorOk;
  bool foreground = strcasecmp(name, XtDefaultForeground) == 0;
  if (foreground || strcasecmp(name, XtDefaultBackground) == 0) {
    // The toolkit's two symbolic colours: the screen's black and white,
    // allocated like any other so that freeing the conversion is right.
    XColor color = {};
    color.pixel = foreground ? BlackPixelOfScreen(XtScreen(root)) : WhitePixelOfScreen(XtScreen(root));
    XQueryColor(display, DefaultColormapOfScreen(XtScreen(root)), &color);
    rc = AllocColor(display, cmap, nullptr, color) > 0 ? kColorOk : kColorNone;
    pixel = color.pixel;
  } else {
    rc = SetColor(display, cmap, visual, name, &pixel);
  }
  if (rc == kColorOk) {
    if (to->addr != nullptr) {
      if (to->size < sizeof(Pixel)) {
        to->size = sizeof(Pixel);
        return False;
      }
      *reinterpret_cast<Pixel *>(to->addr) = pixel;
    } else {
      static Pixel result;
      result = pixel;
      to->addr = reinterpret_cast<XPointer>(&result);
    }
    to->size = sizeof(Pixel);
    return True;
  }
  XtDisplayStringConversionWarning(display, name, XtRPixel);
  if (rc == kColorMalformed)
    XmtWarningMsg("CColorTable::ConvertStringToPixel", "parse", "malformed or unrecognized color name '%s'.", name);
  else
    XmtWarningMsg("CColorTable::ConvertStringToPixel", "alloc", "can't allocate color '%s'; colormap full.", name);
  return False;
}

void CColorTable::FreeConvertedPixel(XtAppContext, XrmValue *to, XtPointer, XrmValue *args, Cardinal *numArgs)
{
  if (*numArgs != XtNumber(kConvertArgs) || to == nullptr || to->addr == nullptr) return;
  Widget root = *reinterpret_cast<Widget *>(args[0].addr);
  Colormap cmap = *reinterpret_cast<Colormap *>(args[1].addr);
  XmtFreeColor(root, cmap, *reinterpret_cast<Pixel *>(to->addr));
}
