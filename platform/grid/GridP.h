/* Private parts of the grid and tree widgets: the widget records and the
** row, column and cell model kept behind them. */
#ifndef HV_GRIDP_H
#define HV_GRIDP_H

#include "XmL.h"

#include <Xm/ManagerP.h>

#ifdef __cplusplus
#include <memory>
#include <vector>

/* Attributes a cell takes from the defaults when it is made. */
struct GridCellAttrs {
  unsigned char type;            /* XmPIXMAP_CELL or XmSTRING_CELL */
  unsigned char alignment;       /* XmALIGNMENT_* */
  unsigned char border[4];       /* left, right, top, bottom: XmBORDER_* */
  Pixel borderColor[4];
  Pixel foreground, background;
  Dimension margin[4];           /* left, right, top, bottom */
  int columnSpan, rowSpan;       /* extra columns / rows covered */
  XmFontList fontList;           /* not owned; null: the grid's */
  Boolean editable;
};

struct GridCell {
  GridCellAttrs a;
  XmString string;               /* owned copy, or null */
  XmLText text;                  /* the string measured for drawing, or null */
  bool textLater;                /* the string is to come from the text procedure */
  Pixmap pixmap, mask;           /* XmUNSPECIFIED_PIXMAP when none */
  Dimension pixWidth, pixHeight; /* 0 until measured */
  unsigned int pixDepth;         /* 0 until measured */
  XtPointer userData;
};

struct _XmLGridRowRec {
  std::vector<GridCell> cells;   /* one per column */
  unsigned char type;            /* XmHEADING or XmCONTENT */
  Dimension height;              /* pixels; 0: the default height */
  unsigned char sizePolicy;      /* "rowSizePolicy", kept for the callers */
  XtPointer userData;
  int level;                     /* tree depth */
  Boolean expands, expanded;
  Boolean selected;
  Boolean hidden;                /* under a collapsed row of a tree */
};

struct _XmLGridColumnRec {
  int width;                     /* pixels (constant) or characters (variable) */
  unsigned char sizePolicy;      /* XmCONSTANT or XmVARIABLE */
  XtPointer userData;
  GridCellAttrs defaults;        /* of new cells of the column */
};

/* A picture drawn through its mask on a background, kept as a pixmap of
** its own: drawn then by one copy, with no clip mask for the server to turn
** into a region. */
struct IconOnBackground {
  Pixmap pixmap, mask;
  Pixel foreground, background;  /* foreground: of a picture of depth 1 */
  Pixmap drawn;
};

struct GridModel {
  std::vector<std::unique_ptr<_XmLGridRowRec>> rows;   /* heading rows first */
  std::vector<std::unique_ptr<_XmLGridColumnRec>> columns;
  GridCellAttrs defaults;        /* of new columns */
  Dimension defaultRowHeight;    /* 0: from the font and pixmap sizes */
  unsigned char defaultSizePolicy; /* of new columns */
  int defaultColumnWidth;          /* of new columns */
  int headingRows;
  bool treeDirty;                /* hidden flags need recomputing */
  size_t rowHint = 0;            /* where the last row looked up by pointer stood */
  XmLGridTextProc textProc = nullptr; /* strings of cells marked for later */
  XtPointer textClosure = nullptr;
  /* pointer state */
  Time lastPressTime;
  int lastPressRow, lastPressColumn;
  unsigned char lastPressRowType;
  int anchorRow;
  int focusRow, focusColumn;
  bool hasFocus;
  /* in-place edit */
  bool editing;
  int editRow, editColumn;
  /* deferred work */
  XtIntervalId idle;              /* pending layout and redraw */
  bool needLayout, needRedraw;
  bool inLayout;
  short charWidth, charHeight;   /* of the grid's font list, kept current */
  int vsbRightOffset;            /* x of the vertical bar from the right edge, as the
                                    caller placed it (may be negative: past the edge) */
  bool vsbPlaced;                /* the caller placed the bar; else at its own width */
  std::vector<IconOnBackground> icons; /* the latest last; freed with the grid */
  Pixmap folders[2] = {None, None};    /* the tree's closed and open folders */
};
#else
struct GridModel;
#endif

typedef struct {
  XtPointer extension;
} XmLGridClassPart;

typedef struct _XmLGridClassRec {
  CoreClassPart core_class;
  CompositeClassPart composite_class;
  ConstraintClassPart constraint_class;
  XmManagerClassPart manager_class;
  XmLGridClassPart grid_class;
} XmLGridClassRec;

typedef struct {
  XmFontList fontList;
  Pixel blankBackground, selectForeground, selectBackground;
  Pixel connectingLineColor, plusMinusColor;
  unsigned char selectionPolicy, vsbDisplayPolicy, hsbDisplayPolicy;
  unsigned char hSizePolicy, vSizePolicy;
  Boolean autoSelect, highlightRowMode, layoutFrozen, allowDrop, allowDragSelected;
  int shadowRegions;
  Dimension globalPixmapWidth, globalPixmapHeight, scrollBarMargin, levelSpacing;
  int rows, columns, headingRows;  /* counts, kept current */
  int scrollRow, scrollColumn;
  Widget vsb, hsb, text;
  XtCallbackList selectCallback, deselectCallback, activateCallback, cellDrawCallback;
  XtCallbackList expandCallback, collapseCallback, editCallback, scrollCallback;
  GC gc;                           /* private drawing GC, made at realize */
  struct GridModel *m;
} XmLGridPart;

typedef struct _XmLGridRec {
  CorePart core;
  CompositePart composite;
  ConstraintPart constraint;
  XmManagerPart manager;
  XmLGridPart grid;
} XmLGridRec, *XmLGridWidget;

extern XmLGridClassRec xmlGridClassRec;
extern XmLGridClassRec xmlTreeClassRec;

#endif
