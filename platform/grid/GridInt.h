/* Functions shared by the files of the grid widget. */
#ifndef HV_GRIDINT_H
#define HV_GRIDINT_H

#include "GridP.h"

namespace grid {

inline XmLGridWidget G(Widget w) { return reinterpret_cast<XmLGridWidget>(w); }
inline GridModel &M(Widget w) { return *G(w)->grid.m; }
bool IsGrid(Widget w);   /* a grid or a tree */
bool IsTree(Widget w);

/* Index into rows of the row of the type, or -1. */
int RowIndex(Widget w, unsigned char type, int row);
/* The type and the index within it of rows[index]. */
void RowPlace(Widget w, int index, unsigned char *type, int *row);
int ContentCount(Widget w);

GridCell NewCell(const GridCellAttrs &a);
void FreeCell(GridCell &c);
void InitAttrs(Widget w, GridCellAttrs &a);

void AddRows(Widget w, unsigned char type, int position, int count);
void DeleteRows(Widget w, unsigned char type, int position, int count);
void AddColumns(Widget w, int position, int count);
void DeleteColumns(Widget w, int position, int count);

/* Changes the selection of a content row; notify calls back on a change. */
void SetSelected(Widget w, int row, bool select, bool notify, XEvent *event);
void DeselectAll(Widget w, bool notify, XEvent *event, int except);

/* Layout and drawing. Changed schedules a layout and a redraw for the next
** idle moment; RedrawNow draws at once (unless frozen or unrealized). */
void Changed(Widget w, bool layout);
void RedrawNow(Widget w);
void RedrawCell(Widget w, int index, int column);
void Layout(Widget w);
void UpdateTree(Widget w);
int RowHeight(Widget w, const _XmLGridRowRec &r);
int ColumnWidth(Widget w, int column);
/* The content area (heading rows included) of the window. */
XRectangle Area(Widget w);
/* The window rectangle of rows[index], column; false when not shown. */
bool CellRect(Widget w, int index, int column, XRectangle *rect);
void ScrollToRow(Widget w, int row);

void Call(Widget w, XtCallbackList list, int reason, unsigned char rowType, int row, int column,
          XEvent *event);

/* Values of cells, rows and columns in XtSetValues / XtGetValues. */
void SetSubValues(Widget w, ArgList args, Cardinal count);
void GetSubValues(Widget w, ArgList args, Cardinal count);

/* XmLPixmapDraw of a pixmap whose size and depth are known already: no
** round trip to the server. */
// Set once any cell of any grid has spanned rows: until then no cell is looked
// for under a span of the rows above.
extern bool rowSpansGiven;

// Counts the changes of fonts of any grid: a cell's kept text extent is
// good while it was measured in the same font and generation.
extern unsigned fontGeneration;
// Makes the string of a cell marked for later.
void NeedString(Widget w, int index, int column);
// The cell's string measured in the font, once while string and font stay.
XmLText CellText(GridCell &c, XmFontList fontList);

// XmLTextDraw; true when it changed the GC's clip.
bool DrawText(Widget w, XmLText text, unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect);
// A cell's text: one wider than rect shows as much of it as fits with
// "..." after it, from the left; true when it changed the GC's clip.
bool DrawCellText(Widget w, XmLText text, unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect);

// A pixmap's size and depth, asked of the server once per pixmap.
bool PixmapSize(Display *d, Pixmap pixmap, unsigned &width, unsigned &height, unsigned &depth);
void DrawPixmap(Widget w, Pixmap pixmap, Pixmap pixmask, int pixmapWidth, int pixmapHeight, unsigned depth,
                unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect);

// The cell's picture through its mask on the background bg, the pixels
// under it being bg: one copy of a pixmap made once. The GC's clip is kept.
void DrawPixmapOn(Widget w, const GridCell &c, Pixel bg, unsigned char alignment, GC gc, XRectangle *rect,
                  XRectangle *clipRect);
void FreeIcons(Widget w);
// The tree's folder picture (a bitmap kFolderSize square) for an expanding
// row without a picture of its own, made once per grid; None before the
// grid has a window.
enum { kFolderSize = 16 };
Pixmap FolderPicture(Widget w, bool open);
void FreeFolderPictures(Widget w);

// Whether the GC has a clip (mask or rectangles), as Xlib's cache of its
// values says; Unclip takes one off, sending nothing when none is set.
bool GcClipped(GC gc);
void Unclip(Display *d, GC gc);
// XSetForeground and XSetBackground, called only for another colour.
void Foreground(Display *d, GC gc, Pixel pixel);
void Background(Display *d, GC gc, Pixel pixel);
// A thin line, a filled rectangle when it runs along an axis (the same
// pixels, both ends included).
void AxisLine(Display *d, Drawable win, GC gc, int x1, int y1, int x2, int y2);

/* Tree geometry of column 0. */
int TreeBoxLeft(Widget w, int level);   /* first x of the expand graphic */
int TreeIconLeft(Widget w, int level);

}  // namespace grid

#endif
