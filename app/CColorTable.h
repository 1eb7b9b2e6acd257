/* CColorTable: the program's palette of 21 colours and the maps from event
** colours and interface colour ids to its pixels; also the program's
** String-to-Pixel converter, which falls back to the closest colour already
** in a full colormap.
**
** PALETTE  index 0..20, allocated by Initialise in index order.
** EVENT COLOURS 0..15 map to (fill, frame, text) indexes; 16 and more to
**   white, black, black; with the editing flag every colour gives entry 15.
** INTERFACE COLOUR IDS 0..26 map to one index each; 27 and more are out of
**   range (message on stderr, pixel of index 0).
*/
#ifndef CCOLORTABLE_H
#define CCOLORTABLE_H

#include <X11/Intrinsic.h>

#include "morvane/defs.h"

class CColorTable {
public:
  enum { kNumberColors = 21, kNumberEventColors = 16, kNumberInterfaceColors = 27 };
  /* Outcomes of SetColor and SetCloseColor. */
  enum { kColorOk = 0, kColorMalformed = 1, kColorNone = 2 };
  enum { kCloseness = 35000 };

  CColorTable();
  virtual ~CColorTable();
  CColorTable(const CColorTable &) = delete;
  CColorTable &operator=(const CColorTable &) = delete;

  /* Allocates the palette on w's display, default colormap and visual; a
  ** colour that fails prints "failed to alloc color %s" and the rest go on. */
  void Initialise(Widget w);

  virtual void EventColorToPixels(U16 eventColor, Pixel &first, Pixel &second, Pixel &third);
  virtual void EventColorToPixels(U16 eventColor, char editing, Pixel &first, Pixel &second, Pixel &third);
  virtual Pixel CColorToPixel(U16 colorId);
  virtual void CColorToIndexValues(U16 eventColor, char editing, U16 &first, U16 &second, U16 &third);
  virtual void CColorToIndexValues(U16 eventColor, U16 &first, U16 &second, U16 &third);
  virtual U16 NumberColors() { return kNumberColors; }
  virtual Pixel IndexToPixel(U16 index);

  /* The colour text allocated for a palette index ("RGB:rr/gg/bb"). */
  static const char *RgbText(U16 index);

  /* Registers ConvertStringToPixel once per process; first thing in main. */
  static void RegisterPixelConverter();
  static Boolean ConvertStringToPixel(Display *display, XrmValue *args, Cardinal *numArgs, XrmValue *from,
                                      XrmValue *to, XtPointer *converterData);
  static void FreeConvertedPixel(XtAppContext app, XrmValue *to, XtPointer converterData, XrmValue *args,
                                 Cardinal *numArgs);

  /* -1 name that does not parse, 1 allocated, 0 not allocated. Without a
  ** name the colour's own channels are allocated. */
  static int AllocColor(Display *display, Colormap cmap, const char *name, XColor &color);
  /* kColorOk with *pixel, kColorMalformed, or kColorNone. */
  static int SetColor(Display *display, Colormap cmap, Visual *visual, const char *name, Pixel *pixel);
  /* Up to three passes over the colormap cells that lie within tolerance on
  ** every channel, closest first; the third pass under a server grab. */
  static int SetCloseColor(Display *display, Colormap cmap, Visual *visual, XColor &wanted, Pixel *pixel,
                           int tolerance, XColor *cells, int cellCount);
  /* 3 * (|dr| + |dg| + |db|) + |difference of the channel sums|. */
  static long Closeness(const XColor &a, const XColor &b);

private:
  Pixel *mPixels;   // kNumberColors pixels, owned
};

#endif
