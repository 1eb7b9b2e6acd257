// The grid's programming interface.
#include "GridInt.h"

#include <Xm/Text.h>

#include <algorithm>
#include <cstring>
#include <string>

using namespace grid;

Widget XmLCreateGrid(Widget parent, char *name, ArgList args, Cardinal count)
{
  return XtCreateWidget(name, xmlGridWidgetClass, parent, args, count);
}

Widget XmLCreateTree(Widget parent, char *name, ArgList args, Cardinal count)
{
  return XtCreateWidget(name, xmlTreeWidgetClass, parent, args, count);
}

void XmLGridAddRows(Widget w, unsigned char rowType, int position, int count)
{
  if (IsGrid(w)) AddRows(w, rowType, position, count);
}

void XmLGridDeleteRows(Widget w, unsigned char rowType, int position, int count)
{
  if (IsGrid(w)) DeleteRows(w, rowType, position, count);
}

void XmLGridDeleteAllRows(Widget w, unsigned char rowType)
{
  if (!IsGrid(w)) return;
  if (rowType == XmALL_TYPES) {
    DeleteRows(w, XmCONTENT, 0, ContentCount(w));
    DeleteRows(w, XmHEADING, 0, M(w).headingRows);
    return;
  }
  DeleteRows(w, rowType, 0, rowType == XmHEADING ? M(w).headingRows : ContentCount(w));
}

void XmLGridAddColumns(Widget w, unsigned char columnType, int position, int count)
{
  if (IsGrid(w) && columnType == XmCONTENT) AddColumns(w, position, count);
}

void XmLGridDeleteColumns(Widget w, unsigned char columnType, int position, int count)
{
  if (IsGrid(w) && columnType == XmCONTENT) DeleteColumns(w, position, count);
}

void XmLGridSelectRow(Widget w, int row, Boolean notify)
{
  if (!IsGrid(w) || RowIndex(w, XmCONTENT, row) < 0) return;
  unsigned char p = G(w)->grid.selectionPolicy;
  if (p == XmSELECT_SINGLE_ROW || p == XmSELECT_BROWSE_ROW) DeselectAll(w, notify, nullptr, row);
  SetSelected(w, row, true, notify, nullptr);
}

void XmLGridDeselectRow(Widget w, int row, Boolean notify)
{
  if (IsGrid(w)) SetSelected(w, row, false, notify, nullptr);
}

void XmLGridSelectAllRows(Widget w, Boolean notify)
{
  if (!IsGrid(w)) return;
  for (int i = 0; i < ContentCount(w); i++) SetSelected(w, i, true, notify, nullptr);
}

void XmLGridDeselectAllRows(Widget w, Boolean notify)
{
  if (IsGrid(w)) DeselectAll(w, notify, nullptr, -1);
}

int XmLGridGetSelectedRow(Widget w)
{
  if (!IsGrid(w)) return -1;
  GridModel &m = M(w);
  for (int i = 0; i < ContentCount(w); i++)
    if (m.rows[m.headingRows + i]->selected) return i;
  return -1;
}

int XmLGridGetSelectedRowCount(Widget w)
{
  if (!IsGrid(w)) return 0;
  GridModel &m = M(w);
  int n = 0;
  for (size_t i = m.headingRows; i < m.rows.size(); i++) n += m.rows[i]->selected ? 1 : 0;
  return n;
}

int XmLGridGetSelectedRows(Widget w, int *rows, int count)
{
  if (!IsGrid(w) || !rows) return -1;
  GridModel &m = M(w);
  int n = 0;
  for (int i = 0; i < ContentCount(w); i++) {
    if (!m.rows[m.headingRows + i]->selected) continue;
    if (n >= count) return -1;
    rows[n++] = i;
  }
  return 0;
}

Boolean XmLGridRowIsSelected(Widget w, int row)
{
  int index = IsGrid(w) ? RowIndex(w, XmCONTENT, row) : -1;
  return index >= 0 && M(w).rows[index]->selected;
}

Boolean XmLGridRowIsVisible(Widget w, int row)
{
  if (!IsGrid(w)) return False;
  if (M(w).needLayout) Layout(w);
  int index = RowIndex(w, XmCONTENT, row);
  if (index < 0 || M(w).columns.empty()) return False;
  XRectangle rect, a = Area(w);
  if (!CellRect(w, index, G(w)->grid.scrollColumn, &rect)) return False;
  return rect.y + rect.height <= a.y + a.height;
}

Boolean XmLGridColumnIsVisible(Widget w, int column)
{
  if (!IsGrid(w) || column < 0 || column >= (int)M(w).columns.size()) return False;
  if (column < G(w)->grid.scrollColumn) return False;
  XRectangle a = Area(w);
  int x = a.x;
  for (int c = G(w)->grid.scrollColumn; c <= column; c++) x += ColumnWidth(w, c);
  return x <= a.x + a.width;
}

XmLGridRow XmLGridGetRow(Widget w, unsigned char rowType, int row)
{
  int index = IsGrid(w) ? RowIndex(w, rowType, row) : -1;
  return index < 0 ? nullptr : M(w).rows[index].get();
}

XmLGridColumn XmLGridGetColumn(Widget w, unsigned char columnType, int column)
{
  if (!IsGrid(w) || columnType != XmCONTENT || column < 0 || column >= (int)M(w).columns.size()) return nullptr;
  return M(w).columns[column].get();
}

int XmLGridXYToRowColumn(Widget w, int x, int y, unsigned char *rowType, int *row, unsigned char *columnType,
                         int *column)
{
  if (!IsGrid(w)) return -1;
  GridModel &m = M(w);
  XmLGridWidget g = G(w);
  if (m.needLayout) Layout(w);
  UpdateTree(w);
  XRectangle a = Area(w);
  if (x < a.x || y < a.y || x >= a.x + a.width || y >= a.y + a.height) return -1;
  int cy = a.y, index = -1;
  for (int i = 0; i < m.headingRows && index < 0; i++) {
    int h = RowHeight(w, *m.rows[i]);
    if (y < cy + h) index = i;
    cy += h;
  }
  for (size_t i = m.headingRows + std::max(0, g->grid.scrollRow); i < m.rows.size() && index < 0 && cy < a.y + a.height; i++) {
    if (m.rows[i]->hidden) continue;
    int h = RowHeight(w, *m.rows[i]);
    if (y < cy + h) index = (int)i;
    cy += h;
  }
  if (index < 0) return -1;
  int cx = a.x, col = -1;
  for (int c = g->grid.scrollColumn; c < (int)m.columns.size(); c++) {
    int cw = ColumnWidth(w, c);
    if (x < cx + cw) {
      col = c;
      break;
    }
    cx += cw;
  }
  if (col < 0) return -1;
  // A cell covered by a span answers as the spanning cell.
  const auto &cells = m.rows[index]->cells;
  for (int c = 0; c < col; c++)
    if (c + cells[c].a.columnSpan >= col) {
      col = c;
      break;
    }
  unsigned char type;
  int r;
  RowPlace(w, index, &type, &r);
  if (rowType) *rowType = type;
  if (row) *row = r;
  if (columnType) *columnType = XmCONTENT;
  if (column) *column = col;
  return 0;
}

void XmLGridRedrawAll(Widget w)
{
  if (!IsGrid(w)) return;
  M(w).needLayout = true;
  Layout(w);
  RedrawNow(w);
}

void XmLGridRedrawCell(Widget w, unsigned char rowType, int row, unsigned char columnType, int column)
{
  int index = IsGrid(w) ? RowIndex(w, rowType, row) : -1;
  if (index < 0 || columnType != XmCONTENT) return;
  RedrawCell(w, index, column);
}

void XmLGridRedrawRow(Widget w, unsigned char rowType, int row)
{
  int index = IsGrid(w) ? RowIndex(w, rowType, row) : -1;
  if (index < 0) return;
  for (size_t c = 0; c < M(w).columns.size(); c++) RedrawCell(w, index, (int)c);
}

static void SetString(Widget w, int index, int column, const std::string &text)
{
  GridCell &c = M(w).rows[index]->cells[column];
  FreeCell(c);
  c.string = XmStringCreateLtoR(const_cast<char *>(text.c_str()), (char *)XmFONTLIST_DEFAULT_TAG);
}

void XmLGridSetStringsPos(Widget w, unsigned char rowType, int row, unsigned char columnType, int column,
                          char *data)
{
  if (!IsGrid(w) || !data || columnType != XmCONTENT) return;
  GridModel &m = M(w);
  int index = RowIndex(w, rowType, row);
  if (index < 0) return;
  int c = column;
  std::string cell;
  for (const char *p = data;; p++) {
    if (*p == '|' || *p == '\n' || *p == '\0') {
      if (index < (int)m.rows.size() && c < (int)m.columns.size()) SetString(w, index, c, cell);
      cell.clear();
      if (*p == '\0') break;
      if (*p == '|') c++;
      else {
        index++;
        c = column;
      }
    } else {
      cell += *p;
    }
  }
  Changed(w, false);
}

void XmLGridSetStrings(Widget w, char *data)
{
  if (!IsGrid(w)) return;
  unsigned char type = M(w).headingRows ? XmHEADING : XmCONTENT;
  XmLGridSetStringsPos(w, type, 0, XmCONTENT, 0, data);
}

int XmLGridGetFocus(Widget w, int *row, int *column, Boolean *focusIn)
{
  if (!IsGrid(w)) return -1;
  GridModel &m = M(w);
  if (row) *row = m.focusRow;
  if (column) *column = m.focusColumn;
  if (focusIn) *focusIn = m.hasFocus;
  return m.focusRow >= 0 ? 0 : -1;
}

int XmLGridSetFocus(Widget w, int row, int column)
{
  if (!IsGrid(w) || RowIndex(w, XmCONTENT, row) < 0 || column < 0 || column >= (int)M(w).columns.size()) return -1;
  M(w).focusRow = row;
  M(w).focusColumn = column;
  ScrollToRow(w, row);
  Changed(w, false);
  return 0;
}

/* ---- in-place edit ------------------------------------------------------ */

/* Moves the text widget out of sight and the focus back to the grid. */
static void ParkText(Widget w)
{
  Widget text = G(w)->grid.text;
  bool hadFocus = XmGetFocusWidget(w) == text;
  XtVaSetValues(text, XmNtraversalOn, False, nullptr);
  XtConfigureWidget(text, -200, -200, 10, 10, text->core.border_width);
  if (hadFocus && XtIsRealized(w)) XmProcessTraversal(w, XmTRAVERSE_CURRENT);
}

int XmLGridEditBegin(Widget w, Boolean insert, int row, int column)
{
  if (!IsGrid(w)) return -1;
  GridModel &m = M(w);
  int index = RowIndex(w, XmCONTENT, row);
  if (index < 0 || column < 0 || column >= (int)m.columns.size()) return -1;
  if (m.editing) XmLGridEditComplete(w);
  if (m.needLayout) Layout(w);
  ScrollToRow(w, row);
  Layout(w);
  XRectangle rect;
  if (!CellRect(w, index, column, &rect)) return -1;
  Widget text = G(w)->grid.text;
  NeedString(w, index, column);
  GridCell &c = m.rows[index]->cells[column];
  char *value = nullptr;
  if (c.string) value = (char *)XmStringUnparse(c.string, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL);
  XmTextSetString(text, insert ? (char *)"" : (value ? value : (char *)""));
  XtFree(value);
  XmTextSetInsertionPosition(text, XmTextGetLastPosition(text));
  XtConfigureWidget(text, rect.x, rect.y, std::max<int>(rect.width, 1), std::max<int>(rect.height, 1),
                    text->core.border_width);
  m.editing = true;
  m.editRow = row;
  m.editColumn = column;
  Call(w, G(w)->grid.editCallback, XmCR_EDIT_BEGIN, XmCONTENT, row, column, nullptr);
  XtVaSetValues(text, XmNtraversalOn, True, nullptr);
  if (XtIsRealized(text)) XmProcessTraversal(text, XmTRAVERSE_CURRENT);
  return 0;
}

void XmLGridEditComplete(Widget w)
{
  if (!IsGrid(w) || !M(w).editing) return;
  GridModel &m = M(w);
  m.editing = false;
  int index = RowIndex(w, XmCONTENT, m.editRow);
  if (index >= 0 && m.editColumn < (int)m.columns.size()) {
    char *value = XmTextGetString(G(w)->grid.text);
    SetString(w, index, m.editColumn, value ? value : "");
    XtFree(value);
    RedrawCell(w, index, m.editColumn);
  }
  ParkText(w);
  Call(w, G(w)->grid.editCallback, XmCR_EDIT_COMPLETE, XmCONTENT, m.editRow, m.editColumn, nullptr);
}

void XmLGridEditCancel(Widget w)
{
  if (!IsGrid(w) || !M(w).editing) return;
  GridModel &m = M(w);
  m.editing = false;
  ParkText(w);
  Call(w, G(w)->grid.editCallback, XmCR_EDIT_CANCEL, XmCONTENT, m.editRow, m.editColumn, nullptr);
}

/* ---- tree --------------------------------------------------------------- */

void XmLTreeAddRow(Widget w, int level, Boolean expands, Boolean isExpanded, int position, Pixmap pixmap,
                   Pixmap pixmask, XmString string)
{
  if (!IsGrid(w)) return;
  int n = ContentCount(w);
  if (position < 0 || position > n) position = n;
  AddRows(w, XmCONTENT, position, 1);
  GridModel &m = M(w);
  _XmLGridRowRec &r = *m.rows[m.headingRows + position];
  r.level = std::max(0, level);
  r.expands = expands;
  r.expanded = isExpanded;
  m.treeDirty = true;
  if (!r.cells.empty()) {
    GridCell &c = r.cells[0];
    c.pixmap = pixmap ? pixmap : XmUNSPECIFIED_PIXMAP;
    c.mask = pixmask ? pixmask : XmUNSPECIFIED_PIXMAP;
    c.pixWidth = c.pixHeight = 0;
    c.pixDepth = 0;
    FreeCell(c);
    c.string = string ? XmStringCopy(string) : nullptr;
  }
}
