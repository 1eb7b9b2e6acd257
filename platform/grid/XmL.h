/* The grid, tree and progress widgets.
**
** A grid holds heading rows above content rows, and content columns. Each
** cell has a type (pixmap or string), a string, a pixmap with its mask,
** user data, colours, alignment, borders, margins and spans. Rows carry a
** height, user data and, in a tree, a level and expand state; columns a
** width, a size policy and user data.
**
** Cells, rows and columns are addressed in XtSetValues / XtGetValues by
** these resources given in the same argument list:
**   "rowType", "columnType"      XmHEADING or XmCONTENT (default XmCONTENT)
**   "row", "column"              an index of that type; -1 every one
**   "rowRangeStart/End",
**   "columnRangeStart/End"       an inclusive range
**   "rowPtr", "columnPtr"        a row or column from XmLGridGetRow/Column
**   "cellDefaults"               True: the cell resources of the call become
**                                the defaults of new cells (of the columns
**                                addressed, or of every column)
** A call that names a row but no column reaches every column of the row,
** and the other way round. A call that names neither changes no cell.
**
** Row policies: XmSELECT_NONE 1, XmSELECT_SINGLE_ROW 2, XmSELECT_BROWSE_ROW
** 3, XmSELECT_MULTIPLE_ROW 4. "selectCallback" reports XmCR_SELECT_ROW
** (925) for a row that became selected, XmCR_SELECT_CELL (923) for a click
** on a heading cell or under XmSELECT_NONE; "deselectCallback" reports
** XmCR_DESELECT_ROW (928). XmNactivateCallback fires on a second click on
** the same cell within the multi-click time and on the activate key.
** "cellDrawCallback" runs after the grid has drawn each cell; the GC it is
** given makes no GraphicsExpose or NoExpose events.
**
** XmNrows, "headingRows" and XmNcolumns read the counts; setting them adds
** rows or columns at the end of their kind, or removes them from the end.
**
** "layoutFrozen" True stops layout and drawing; False lays out and redraws
** everything once.
**
** Actions, for translation tables of the grid (and of its text widget):
**   XmLGridSelect(BEGIN)    a click on the cell under the pointer: selects
**                           by the policy, Shift extends and Ctrl toggles
**                           under XmSELECT_MULTIPLE_ROW; a second click on
**                           the same cell within the multi-click time
**                           activates it
**   XmLGridSelect(EXTEND)   as a Shift click;  XmLGridSelect(TOGGLE) as a
**                           Ctrl click (from a key: the focus row)
**   XmLGridDragSelect()     button motion under XmSELECT_BROWSE_ROW
**   XmLGridActivate()       activates the focus row (completes an edit)
**   XmLGridTraverse(how)    moves the focus row and, by the policy, the
**                           selection: UP, DOWN, PAGE_UP, PAGE_DOWN, TO_TOP,
**                           TO_BOTTOM, each also as EXTEND_..., and LEFT,
**                           RIGHT, PAGE_LEFT, PAGE_RIGHT for the focus column
** The grid itself takes the keyboard focus; its text widget only while a
** cell is edited.
*/
#ifndef HV_XML_H
#define HV_XML_H

#include <Xm/Xm.h>

#ifdef __cplusplus
extern "C" {
#endif

extern WidgetClass xmlGridWidgetClass;
extern WidgetClass xmlTreeWidgetClass;
extern WidgetClass xmlProgressWidgetClass;

typedef struct _XmLGridRowRec *XmLGridRow;
typedef struct _XmLGridColumnRec *XmLGridColumn;

/* Row and column types. */
#define XmHEADING   1
#define XmCONTENT   2
#define XmALL_TYPES 3

/* Cell types. */
#define XmPIXMAP_CELL 1
#define XmSTRING_CELL 2

/* Selection policies. */
#define XmSELECT_NONE         1
#define XmSELECT_SINGLE_ROW   2
#define XmSELECT_BROWSE_ROW   3
#define XmSELECT_MULTIPLE_ROW 4

/* Cell alignments. */
#define XmALIGNMENT_LEFT   0
#define XmALIGNMENT_CENTER 1
#define XmALIGNMENT_RIGHT  2

/* Border types. */
#define XmBORDER_NONE 0
#define XmBORDER_LINE 1

/* "shadowRegions" bits: the frame is drawn around the regions set. */
#define XmLSHADOW_HEADING 1
#define XmLSHADOW_CONTENT 2
#define XmLSHADOW_SCROLL  4

/* Callback reasons. */
#define XmCR_SELECT_CELL     923
#define XmCR_SELECT_COLUMN   924
#define XmCR_SELECT_ROW      925
#define XmCR_DESELECT_CELL   926
#define XmCR_DESELECT_COLUMN 927
#define XmCR_DESELECT_ROW    928
#define XmCR_CELL_DRAW       930
#define XmCR_EXPAND_ROW      931
#define XmCR_COLLAPSE_ROW    932
#define XmCR_EDIT_BEGIN      933
#define XmCR_EDIT_COMPLETE   934
#define XmCR_EDIT_CANCEL     935
#define XmCR_SCROLL_ROW      936
#define XmCR_SCROLL_COLUMN   937

/* Resource names. */
#ifndef XmNallowDragSelected
#define XmNallowDragSelected    ((char *)"allowDragSelected")
#endif
#ifndef XmNallowDrop
#define XmNallowDrop            ((char *)"allowDrop")
#endif
#ifndef XmNautoSelect
#define XmNautoSelect           ((char *)"autoSelect")
#endif
#ifndef XmNblankBackground
#define XmNblankBackground      ((char *)"blankBackground")
#endif
#ifndef XmNcellAlignment
#define XmNcellAlignment        ((char *)"cellAlignment")
#endif
#ifndef XmNcellBackground
#define XmNcellBackground       ((char *)"cellBackground")
#endif
#ifndef XmNcellBottomBorderColor
#define XmNcellBottomBorderColor ((char *)"cellBottomBorderColor")
#endif
#ifndef XmNcellBottomBorderType
#define XmNcellBottomBorderType ((char *)"cellBottomBorderType")
#endif
#ifndef XmNcellColumnSpan
#define XmNcellColumnSpan       ((char *)"cellColumnSpan")
#endif
#ifndef XmNcellDefaults
#define XmNcellDefaults         ((char *)"cellDefaults")
#endif
#ifndef XmNcellDrawCallback
#define XmNcellDrawCallback     ((char *)"cellDrawCallback")
#endif
#ifndef XmNcellEditable
#define XmNcellEditable         ((char *)"cellEditable")
#endif
#ifndef XmNcellFontList
#define XmNcellFontList         ((char *)"cellFontList")
#endif
#ifndef XmNcellForeground
#define XmNcellForeground       ((char *)"cellForeground")
#endif
#ifndef XmNcellLeftBorderColor
#define XmNcellLeftBorderColor  ((char *)"cellLeftBorderColor")
#endif
#ifndef XmNcellLeftBorderType
#define XmNcellLeftBorderType   ((char *)"cellLeftBorderType")
#endif
#ifndef XmNcellMarginBottom
#define XmNcellMarginBottom     ((char *)"cellMarginBottom")
#endif
#ifndef XmNcellMarginLeft
#define XmNcellMarginLeft       ((char *)"cellMarginLeft")
#endif
#ifndef XmNcellMarginRight
#define XmNcellMarginRight      ((char *)"cellMarginRight")
#endif
#ifndef XmNcellMarginTop
#define XmNcellMarginTop        ((char *)"cellMarginTop")
#endif
#ifndef XmNcellPixmap
#define XmNcellPixmap           ((char *)"cellPixmap")
#endif
#ifndef XmNcellPixmapMask
#define XmNcellPixmapMask       ((char *)"cellPixmapMask")
#endif
#ifndef XmNcellRightBorderColor
#define XmNcellRightBorderColor ((char *)"cellRightBorderColor")
#endif
#ifndef XmNcellRightBorderType
#define XmNcellRightBorderType  ((char *)"cellRightBorderType")
#endif
#ifndef XmNcellRowSpan
#define XmNcellRowSpan          ((char *)"cellRowSpan")
#endif
#ifndef XmNcellString
#define XmNcellString           ((char *)"cellString")
#endif
#ifndef XmNcellTopBorderColor
#define XmNcellTopBorderColor   ((char *)"cellTopBorderColor")
#endif
#ifndef XmNcellTopBorderType
#define XmNcellTopBorderType    ((char *)"cellTopBorderType")
#endif
#ifndef XmNcellType
#define XmNcellType             ((char *)"cellType")
#endif
#ifndef XmNcellUserData
#define XmNcellUserData         ((char *)"cellUserData")
#endif
#ifndef XmNcollapseCallback
#define XmNcollapseCallback     ((char *)"collapseCallback")
#endif
#ifndef XmNcolumn
#define XmNcolumn               ((char *)"column")
#endif
#ifndef XmNcolumnPtr
#define XmNcolumnPtr            ((char *)"columnPtr")
#endif
#ifndef XmNcolumnRangeEnd
#define XmNcolumnRangeEnd       ((char *)"columnRangeEnd")
#endif
#ifndef XmNcolumnRangeStart
#define XmNcolumnRangeStart     ((char *)"columnRangeStart")
#endif
#ifndef XmNcolumnSizePolicy
#define XmNcolumnSizePolicy     ((char *)"columnSizePolicy")
#endif
#ifndef XmNcolumnType
#define XmNcolumnType           ((char *)"columnType")
#endif
#ifndef XmNcolumnUserData
#define XmNcolumnUserData       ((char *)"columnUserData")
#endif
#ifndef XmNcolumnWidth
#define XmNcolumnWidth          ((char *)"columnWidth")
#endif
#ifndef XmNcompleteValue
#define XmNcompleteValue        ((char *)"completeValue")
#endif
#ifndef XmNconnectingLineColor
#define XmNconnectingLineColor  ((char *)"connectingLineColor")
#endif
#ifndef XmNdeselectCallback
#define XmNdeselectCallback     ((char *)"deselectCallback")
#endif
#ifndef XmNeditCallback
#define XmNeditCallback         ((char *)"editCallback")
#endif
#ifndef XmNexpandCallback
#define XmNexpandCallback       ((char *)"expandCallback")
#endif
#ifndef XmNglobalPixmapHeight
#define XmNglobalPixmapHeight   ((char *)"globalPixmapHeight")
#endif
#ifndef XmNglobalPixmapWidth
#define XmNglobalPixmapWidth    ((char *)"globalPixmapWidth")
#endif
#ifndef XmNheadingRows
#define XmNheadingRows          ((char *)"headingRows")
#endif
#ifndef XmNhighlightRowMode
#define XmNhighlightRowMode     ((char *)"highlightRowMode")
#endif
#ifndef XmNhorizontalSizePolicy
#define XmNhorizontalSizePolicy ((char *)"horizontalSizePolicy")
#endif
#ifndef XmNhsbDisplayPolicy
#define XmNhsbDisplayPolicy     ((char *)"hsbDisplayPolicy")
#endif
#ifndef XmNlayoutFrozen
#define XmNlayoutFrozen         ((char *)"layoutFrozen")
#endif
#ifndef XmNlevelSpacing
#define XmNlevelSpacing         ((char *)"levelSpacing")
#endif
#ifndef XmNplusMinusColor
#define XmNplusMinusColor       ((char *)"plusMinusColor")
#endif
#ifndef XmNrow
#define XmNrow                  ((char *)"row")
#endif
#ifndef XmNrowExpands
#define XmNrowExpands           ((char *)"rowExpands")
#endif
#ifndef XmNrowHeight
#define XmNrowHeight            ((char *)"rowHeight")
#endif
#ifndef XmNrowIsExpanded
#define XmNrowIsExpanded        ((char *)"rowIsExpanded")
#endif
#ifndef XmNrowLevel
#define XmNrowLevel             ((char *)"rowLevel")
#endif
#ifndef XmNrowPtr
#define XmNrowPtr               ((char *)"rowPtr")
#endif
#ifndef XmNrowRangeEnd
#define XmNrowRangeEnd          ((char *)"rowRangeEnd")
#endif
#ifndef XmNrowRangeStart
#define XmNrowRangeStart        ((char *)"rowRangeStart")
#endif
#ifndef XmNrowSizePolicy
#define XmNrowSizePolicy        ((char *)"rowSizePolicy")
#endif
#ifndef XmNrowType
#define XmNrowType              ((char *)"rowType")
#endif
#ifndef XmNrowUserData
#define XmNrowUserData          ((char *)"rowUserData")
#endif
#ifndef XmNscrollBarMargin
#define XmNscrollBarMargin      ((char *)"scrollBarMargin")
#endif
#ifndef XmNscrollCallback
#define XmNscrollCallback       ((char *)"scrollCallback")
#endif
#ifndef XmNscrollColumn
#define XmNscrollColumn         ((char *)"scrollColumn")
#endif
#ifndef XmNscrollRow
#define XmNscrollRow            ((char *)"scrollRow")
#endif
#ifndef XmNselectBackground
#define XmNselectBackground     ((char *)"selectBackground")
#endif
#ifndef XmNselectCallback
#define XmNselectCallback       ((char *)"selectCallback")
#endif
#ifndef XmNselectForeground
#define XmNselectForeground     ((char *)"selectForeground")
#endif
#ifndef XmNshadowRegions
#define XmNshadowRegions        ((char *)"shadowRegions")
#endif
#ifndef XmNshowPercentage
#define XmNshowPercentage       ((char *)"showPercentage")
#endif
#ifndef XmNtextWidget
#define XmNtextWidget           ((char *)"textWidget")
#endif
#ifndef XmNverticalSizePolicy
#define XmNverticalSizePolicy   ((char *)"verticalSizePolicy")
#endif
#ifndef XmNvsbDisplayPolicy
#define XmNvsbDisplayPolicy     ((char *)"vsbDisplayPolicy")
#endif

/* What a cell-draw callback gets besides the cell's place. */
typedef struct {
  GC gc;                   /* the grid's drawing GC, clipped to the cell */
  XRectangle *cellRect;    /* the cell's area in the grid's window */
  Dimension topMargin, bottomMargin, leftMargin, rightMargin;
  Pixel foreground, background;
  Pixel selectForeground, selectBackground;
  XmFontList fontList;
  unsigned char alignment;
  Boolean drawSelected;    /* the cell's row is selected */
  int drawFocusType;
  XmStringDirection stringDirection;
} XmLGridDrawInfoStruct;

typedef struct {
  int reason;
  XEvent *event;
  unsigned char rowType, columnType;
  int row, column;                    /* index within its type */
  XRectangle *clipRect;               /* cell draw: the area being drawn */
  XmLGridDrawInfoStruct *drawInfo;    /* cell draw only */
  Boolean doit;
  void *object;
} XmLGridCallbackStruct;

Widget XmLCreateGrid(Widget parent, char *name, ArgList args, Cardinal count);
Widget XmLCreateTree(Widget parent, char *name, ArgList args, Cardinal count);
Widget XmLCreateProgress(Widget parent, char *name, ArgList args, Cardinal count);

/* position -1 (or past the end) appends. */
void XmLGridAddRows(Widget w, unsigned char rowType, int position, int count);
void XmLGridDeleteRows(Widget w, unsigned char rowType, int position, int count);
void XmLGridDeleteAllRows(Widget w, unsigned char rowType);
void XmLGridAddColumns(Widget w, unsigned char columnType, int position, int count);
void XmLGridDeleteColumns(Widget w, unsigned char columnType, int position, int count);

/* Content-row selection; notify True calls the select/deselect callbacks.
** Under the single and browse policies selecting a row deselects the others. */
void XmLGridSelectRow(Widget w, int row, Boolean notify);
void XmLGridDeselectRow(Widget w, int row, Boolean notify);
void XmLGridSelectAllRows(Widget w, Boolean notify);
void XmLGridDeselectAllRows(Widget w, Boolean notify);
/* The first selected content row, or -1. */
int XmLGridGetSelectedRow(Widget w);
int XmLGridGetSelectedRowCount(Widget w);
/* Fills rows with the selected content rows in order; -1 when more rows are
** selected than count (the first count are filled), else 0. */
int XmLGridGetSelectedRows(Widget w, int *rows, int count);
Boolean XmLGridRowIsSelected(Widget w, int row);

/* True when the content row is wholly inside the visible content area. */
Boolean XmLGridRowIsVisible(Widget w, int row);
Boolean XmLGridColumnIsVisible(Widget w, int column);

/* Null when out of range. */
XmLGridRow XmLGridGetRow(Widget w, unsigned char rowType, int row);
XmLGridColumn XmLGridGetColumn(Widget w, unsigned char columnType, int column);

/* Direct access to counts and to row and cell values: the same values as
** the resources, without the round of XtGetValues / XtSetValues. Rows are
** indexes within their type; out of range reads give 0 or null and writes
** do nothing. */
int XmLGridGetRowCount(Widget w, unsigned char rowType);
int XmLGridGetColumnCount(Widget w);
XtPointer XmLGridGetRowUserData(Widget w, unsigned char rowType, int row);
void XmLGridSetRowUserData(Widget w, unsigned char rowType, int row, XtPointer data);
/* A copy the caller frees, or null. */
XmString XmLGridGetCellString(Widget w, unsigned char rowType, int row, int column);
/* The string is copied (null empties the cell); the cell is redrawn. */
void XmLGridSetCellString(Widget w, unsigned char rowType, int row, int column, XmString string);
XtPointer XmLGridGetCellUserData(Widget w, unsigned char rowType, int row, int column);
/* Pixmap, mask and user data of a cell in one call; the cell is redrawn. */
void XmLGridSetCellPixmap(Widget w, unsigned char rowType, int row, int column, Pixmap pixmap, Pixmap mask,
                          XtPointer userData);

/* Texts made when first needed: a content cell marked by
** XmLGridSetCellTextLater gets its string from the grid's text procedure
** the first time it is drawn or read; the grid owns the string returned
** (null: none). The procedure must not add or delete rows. Setting a string
** takes the mark off. */
typedef XmString (*XmLGridTextProc)(Widget grid, int row, int column, XtPointer closure);
void XmLGridSetTextProc(Widget w, XmLGridTextProc proc, XtPointer closure);
void XmLGridSetCellTextLater(Widget w, int row, int column);

/* The cell at x, y of the grid's window: 0 and the place, or -1. */
int XmLGridXYToRowColumn(Widget w, int x, int y, unsigned char *rowType, int *row,
                         unsigned char *columnType, int *column);

void XmLGridRedrawAll(Widget w);
void XmLGridRedrawCell(Widget w, unsigned char rowType, int row, unsigned char columnType, int column);
void XmLGridRedrawRow(Widget w, unsigned char rowType, int row);

/* Cell strings from text: rows split at '\n', cells at '|', from the first
** row of the grid (heading rows first) and column 0. */
void XmLGridSetStrings(Widget w, char *data);
void XmLGridSetStringsPos(Widget w, unsigned char rowType, int row, unsigned char columnType, int column,
                          char *data);

/* The focus cell, moved by the traverse action. */
int XmLGridGetFocus(Widget w, int *row, int *column, Boolean *focusIn);
int XmLGridSetFocus(Widget w, int row, int column);

/* In-place edit of a content cell in the "textWidget". */
int XmLGridEditBegin(Widget w, Boolean insert, int row, int column);
void XmLGridEditComplete(Widget w);
void XmLGridEditCancel(Widget w);

/* Tree rows: level, expand state, pixmap and string of column 0. */
void XmLTreeAddRow(Widget w, int level, Boolean expands, Boolean isExpanded, int position, Pixmap pixmap,
                   Pixmap pixmask, XmString string);

/* Font height and the widest (or average) character width of a font list. */
void XmLFontListGetDimensions(XmFontList fontList, short *width, short *height, Boolean useAverageWidth);

/* Drawing helpers for cell-draw callbacks; rect is the area, clipRect the
** part that may be touched. */
void XmLStringDraw(Widget w, XmString string, XmStringDirection dir, XmFontList fontList,
                   unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect);
/* XmLStringDraw of a string whose extent (XmStringExtent in the font list)
** the caller kept. */
void XmLStringDrawExtent(Widget w, XmString string, XmStringDirection dir, XmFontList fontList,
                         unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect, Dimension width,
                         Dimension height);
/* A string measured once in a font list, to be drawn many times: a string
** of one segment in one core font (no lines, tabs or rendition colours) is
** drawn by Xlib directly, looking as XmStringDraw draws it; any other by
** Motif. The string is copied; the font list must outlive the text. */
typedef struct _XmLTextRec *XmLText;
XmLText XmLTextCreate(XmString string, XmFontList fontList);
/* The text of one segment of the tag (null: the default tag), as
** XmStringCreate makes it; no string is made when Xlib draws it. */
XmLText XmLTextCreateFromText(const char *text, const char *tag, XmFontList fontList);
void XmLTextFree(XmLText text);
void XmLTextExtent(XmLText text, Dimension *width, Dimension *height);
XmFontList XmLTextFontList(XmLText text);
/* Measured in this font list, and no grid's font changed since (a freed
** font list's address may come back for another). */
Boolean XmLTextIsCurrent(XmLText text, XmFontList fontList);
Boolean XmLTextIsPlain(XmLText text);
/* As XmLStringDraw; may leave a clip in the GC, as XmStringDraw does. */
void XmLTextDraw(Widget w, XmLText text, unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect);
/* As a grid cell draws its text: one wider than rect shows as much of it as
** fits with "..." after it. */
void XmLTextDrawCut(Widget w, XmLText text, unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect);
void XmLPixmapDraw(Widget w, Pixmap pixmap, Pixmap pixmask, int pixmapWidth, int pixmapHeight,
                   unsigned char alignment, GC gc, XRectangle *rect, XRectangle *clipRect);

#ifdef __cplusplus
}
#endif

#endif
