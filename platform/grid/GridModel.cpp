// Rows, columns, cells and the selection of the grid, and the addressing
// of cell, row and column resources in XtSetValues / XtGetValues.
#include "GridInt.h"

#include <algorithm>
#include <cstring>

namespace grid {

int ContentCount(Widget w) { return (int)M(w).rows.size() - M(w).headingRows; }

int RowIndex(Widget w, unsigned char type, int row)
{
  GridModel &m = M(w);
  if (row < 0) return -1;
  if (type == XmHEADING) return row < m.headingRows ? row : -1;
  if (type == XmCONTENT) return row < ContentCount(w) ? m.headingRows + row : -1;
  return row < (int)m.rows.size() ? row : -1;
}

void RowPlace(Widget w, int index, unsigned char *type, int *row)
{
  GridModel &m = M(w);
  *type = index < m.headingRows ? XmHEADING : XmCONTENT;
  *row = index < m.headingRows ? index : index - m.headingRows;
}

void InitAttrs(Widget w, GridCellAttrs &a)
{
  XmLGridWidget g = G(w);
  memset(&a, 0, sizeof a);
  a.type = XmSTRING_CELL;
  a.alignment = XmALIGNMENT_LEFT;
  a.border[1] = a.border[3] = XmBORDER_LINE;
  for (Pixel &p : a.borderColor) p = g->manager.bottom_shadow_color;
  a.foreground = g->manager.foreground;
  a.background = g->core.background_pixel;
  a.margin[0] = a.margin[1] = 2;
  a.margin[2] = a.margin[3] = 1;
}

GridCell NewCell(const GridCellAttrs &a)
{
  GridCell c;
  c.a = a;
  c.string = nullptr;
  c.pixmap = c.mask = XmUNSPECIFIED_PIXMAP;
  c.pixWidth = c.pixHeight = 0;
  c.pixDepth = 0;
  c.userData = nullptr;
  return c;
}

void FreeCell(GridCell &c)
{
  if (c.string) XmStringFree(c.string);
  c.string = nullptr;
}

static void Counts(Widget w)
{
  XmLGridWidget g = G(w);
  g->grid.headingRows = g->grid.m->headingRows;
  g->grid.rows = ContentCount(w);
  g->grid.columns = (int)g->grid.m->columns.size();
}

void AddRows(Widget w, unsigned char type, int position, int count)
{
  GridModel &m = M(w);
  if (count <= 0 || (type != XmHEADING && type != XmCONTENT)) return;
  int have = type == XmHEADING ? m.headingRows : ContentCount(w);
  if (position < 0 || position > have) position = have;
  int at = (type == XmHEADING ? 0 : m.headingRows) + position;
  std::vector<std::unique_ptr<_XmLGridRowRec>> fresh;
  fresh.reserve(count);
  for (int i = 0; i < count; i++) {
    std::unique_ptr<_XmLGridRowRec> r(new _XmLGridRowRec());
    r->type = type;
    r->height = 0;
    r->sizePolicy = XmCONSTANT;
    r->userData = nullptr;
    r->level = 0;
    r->expands = r->expanded = r->selected = r->hidden = False;
    r->cells.reserve(m.columns.size());
    for (auto &c : m.columns) r->cells.push_back(NewCell(c->defaults));
    fresh.push_back(std::move(r));
  }
  m.rows.insert(m.rows.begin() + at, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
  if (type == XmHEADING) m.headingRows += count;
  else {
    if (m.focusRow >= position) m.focusRow += count;
    if (m.anchorRow >= position) m.anchorRow += count;
    m.treeDirty = true;
  }
  Counts(w);
  XmLGridWidget g = G(w);
  if (type == XmCONTENT && g->grid.autoSelect && g->grid.selectionPolicy == XmSELECT_BROWSE_ROW &&
      XmLGridGetSelectedRowCount(w) == 0)
    m.rows[m.headingRows]->selected = True;
  Changed(w, true);
}

void DeleteRows(Widget w, unsigned char type, int position, int count)
{
  GridModel &m = M(w);
  int have = type == XmHEADING ? m.headingRows : ContentCount(w);
  if (position < 0 || position >= have || count <= 0) return;
  count = std::min(count, have - position);
  int at = (type == XmHEADING ? 0 : m.headingRows) + position;
  for (int i = at; i < at + count; i++)
    for (GridCell &c : m.rows[i]->cells) FreeCell(c);
  m.rows.erase(m.rows.begin() + at, m.rows.begin() + at + count);
  if (type == XmHEADING) m.headingRows -= count;
  else {
    m.treeDirty = true;
    if (m.editing && m.editRow >= position) XmLGridEditCancel(w);
    int left = ContentCount(w);
    if (m.focusRow >= position + count) m.focusRow -= count;
    else if (m.focusRow >= position) m.focusRow = std::min(position, left - 1);
    if (m.anchorRow >= position) m.anchorRow = -1;
    XmLGridWidget g = G(w);
    if (g->grid.scrollRow > std::max(0, left - 1)) g->grid.scrollRow = std::max(0, left - 1);
  }
  m.lastPressTime = 0;
  Counts(w);
  Changed(w, true);
}

void AddColumns(Widget w, int position, int count)
{
  GridModel &m = M(w);
  if (count <= 0) return;
  if (position < 0 || position > (int)m.columns.size()) position = (int)m.columns.size();
  for (int i = 0; i < count; i++) {
    std::unique_ptr<_XmLGridColumnRec> c(new _XmLGridColumnRec());
    c->width = m.defaultColumnWidth;
    c->sizePolicy = m.defaultSizePolicy;
    c->userData = nullptr;
    c->defaults = m.defaults;
    m.columns.insert(m.columns.begin() + position + i, std::move(c));
  }
  for (auto &r : m.rows) {
    std::vector<GridCell> cells;
    for (int i = 0; i < count; i++) cells.push_back(NewCell(m.columns[position + i]->defaults));
    r->cells.insert(r->cells.begin() + position, cells.begin(), cells.end());
  }
  Counts(w);
  Changed(w, true);
}

void DeleteColumns(Widget w, int position, int count)
{
  GridModel &m = M(w);
  int have = (int)m.columns.size();
  if (position < 0 || position >= have || count <= 0) return;
  count = std::min(count, have - position);
  for (auto &r : m.rows) {
    for (int i = position; i < position + count; i++) FreeCell(r->cells[i]);
    r->cells.erase(r->cells.begin() + position, r->cells.begin() + position + count);
  }
  m.columns.erase(m.columns.begin() + position, m.columns.begin() + position + count);
  if (m.focusColumn >= (int)m.columns.size()) m.focusColumn = std::max(0, (int)m.columns.size() - 1);
  Counts(w);
  Changed(w, true);
}

void SetSelected(Widget w, int row, bool select, bool notify, XEvent *event)
{
  int index = RowIndex(w, XmCONTENT, row);
  if (index < 0) return;
  _XmLGridRowRec &r = *M(w).rows[index];
  if ((bool)r.selected == select) return;
  r.selected = select;
  for (size_t c = 0; c < r.cells.size(); c++) RedrawCell(w, index, (int)c);
  if (notify)
    Call(w, select ? G(w)->grid.selectCallback : G(w)->grid.deselectCallback,
         select ? XmCR_SELECT_ROW : XmCR_DESELECT_ROW, XmCONTENT, row, M(w).focusColumn, event);
}

void DeselectAll(Widget w, bool notify, XEvent *event, int except)
{
  GridModel &m = M(w);
  for (int i = 0; i < ContentCount(w); i++)
    if (i != except && m.rows[m.headingRows + i]->selected) SetSelected(w, i, false, notify, event);
}

/* ---- addressing --------------------------------------------------------- */

namespace {

struct Address {
  unsigned char rowType = XmCONTENT, columnType = XmCONTENT;
  bool rowGiven = false, columnGiven = false;
  int row = -1, column = -1;
  int rowStart = -1, rowEnd = -1, columnStart = -1, columnEnd = -1;
  _XmLGridRowRec *rowPtr = nullptr;
  _XmLGridColumnRec *columnPtr = nullptr;
  bool defaults = false;
};

bool Is(const char *name, const char *what) { return strcmp(name, what) == 0; }

Address Parse(ArgList args, Cardinal count)
{
  Address a;
  for (Cardinal i = 0; i < count; i++) {
    const char *n = args[i].name;
    long v = (long)args[i].value;
    if (Is(n, XmNrowType)) a.rowType = (unsigned char)v;
    else if (Is(n, XmNcolumnType)) a.columnType = (unsigned char)v;
    else if (Is(n, XmNrow)) a.row = (int)v, a.rowGiven = true;
    else if (Is(n, XmNcolumn)) a.column = (int)v, a.columnGiven = true;
    else if (Is(n, XmNrowRangeStart)) a.rowStart = (int)v, a.rowGiven = true;
    else if (Is(n, XmNrowRangeEnd)) a.rowEnd = (int)v, a.rowGiven = true;
    else if (Is(n, XmNcolumnRangeStart)) a.columnStart = (int)v, a.columnGiven = true;
    else if (Is(n, XmNcolumnRangeEnd)) a.columnEnd = (int)v, a.columnGiven = true;
    else if (Is(n, XmNrowPtr)) a.rowPtr = (_XmLGridRowRec *)args[i].value, a.rowGiven = true;
    else if (Is(n, XmNcolumnPtr)) a.columnPtr = (_XmLGridColumnRec *)args[i].value, a.columnGiven = true;
    else if (Is(n, XmNcellDefaults)) a.defaults = v != 0;
  }
  return a;
}

std::vector<int> Rows(Widget w, const Address &a, bool evenUngiven)
{
  GridModel &m = M(w);
  std::vector<int> out;
  if (a.rowPtr) {
    for (size_t i = 0; i < m.rows.size(); i++)
      if (m.rows[i].get() == a.rowPtr) out.push_back((int)i);
    return out;
  }
  int first = 0, last = (int)m.rows.size() - 1;
  if (a.rowType == XmHEADING) last = m.headingRows - 1;
  else if (a.rowType == XmCONTENT) first = m.headingRows;
  auto add = [&](int from, int to) {
    for (int r = from; r <= to; r++)
      if (r >= 0 && first + r <= last) out.push_back(first + r);
  };
  if (a.rowStart >= 0 || a.rowEnd >= 0) add(std::max(0, a.rowStart), a.rowEnd >= 0 ? a.rowEnd : last - first);
  else if (a.rowGiven && a.row >= 0) add(a.row, a.row);
  else if ((a.rowGiven && a.row < 0) || evenUngiven) add(0, last - first);
  return out;
}

std::vector<int> Columns(Widget w, const Address &a, bool evenUngiven)
{
  GridModel &m = M(w);
  std::vector<int> out;
  int n = (int)m.columns.size();
  if (a.columnType == XmHEADING) return out;  // no heading columns in this grid
  if (a.columnPtr) {
    for (int i = 0; i < n; i++)
      if (m.columns[i].get() == a.columnPtr) out.push_back(i);
    return out;
  }
  auto add = [&](int from, int to) {
    for (int c = from; c <= to && c < n; c++)
      if (c >= 0) out.push_back(c);
  };
  if (a.columnStart >= 0 || a.columnEnd >= 0) add(std::max(0, a.columnStart), a.columnEnd >= 0 ? a.columnEnd : n - 1);
  else if (a.columnGiven && a.column >= 0) add(a.column, a.column);
  else if ((a.columnGiven && a.column < 0) || evenUngiven) add(0, n - 1);
  return out;
}

enum Kind { CELL, ROW, COLUMN, NONE };

Kind KindOf(const char *n)
{
  static const char *cells[] = {XmNcellString, XmNcellPixmap, XmNcellPixmapMask, XmNcellUserData, XmNcellType,
                                XmNcellForeground, XmNcellBackground, XmNcellAlignment, XmNcellLeftBorderType,
                                XmNcellRightBorderType, XmNcellTopBorderType, XmNcellBottomBorderType,
                                XmNcellLeftBorderColor, XmNcellRightBorderColor, XmNcellTopBorderColor,
                                XmNcellBottomBorderColor, XmNcellColumnSpan, XmNcellRowSpan, XmNcellMarginLeft,
                                XmNcellMarginRight, XmNcellMarginTop, XmNcellMarginBottom, XmNcellFontList,
                                XmNcellEditable};
  static const char *rows[] = {XmNrowHeight, XmNrowUserData, XmNrowIsExpanded, XmNrowExpands, XmNrowLevel,
                               XmNrowSizePolicy};
  static const char *columns[] = {XmNcolumnWidth, XmNcolumnSizePolicy, XmNcolumnUserData};
  for (const char *c : cells)
    if (Is(n, c)) return CELL;
  for (const char *r : rows)
    if (Is(n, r)) return ROW;
  for (const char *c : columns)
    if (Is(n, c)) return COLUMN;
  return NONE;
}

/* Applies one attribute to a set of attributes; false when it is not one. */
bool SetAttr(GridCellAttrs &a, const char *n, XtArgVal v)
{
  if (Is(n, XmNcellType)) a.type = (unsigned char)v;
  else if (Is(n, XmNcellForeground)) a.foreground = (Pixel)v;
  else if (Is(n, XmNcellBackground)) a.background = (Pixel)v;
  else if (Is(n, XmNcellAlignment)) a.alignment = (unsigned char)v;
  else if (Is(n, XmNcellLeftBorderType)) a.border[0] = (unsigned char)v;
  else if (Is(n, XmNcellRightBorderType)) a.border[1] = (unsigned char)v;
  else if (Is(n, XmNcellTopBorderType)) a.border[2] = (unsigned char)v;
  else if (Is(n, XmNcellBottomBorderType)) a.border[3] = (unsigned char)v;
  else if (Is(n, XmNcellLeftBorderColor)) a.borderColor[0] = (Pixel)v;
  else if (Is(n, XmNcellRightBorderColor)) a.borderColor[1] = (Pixel)v;
  else if (Is(n, XmNcellTopBorderColor)) a.borderColor[2] = (Pixel)v;
  else if (Is(n, XmNcellBottomBorderColor)) a.borderColor[3] = (Pixel)v;
  else if (Is(n, XmNcellColumnSpan)) a.columnSpan = std::max(0, (int)v);
  else if (Is(n, XmNcellRowSpan)) a.rowSpan = std::max(0, (int)v);
  else if (Is(n, XmNcellMarginLeft)) a.margin[0] = (Dimension)v;
  else if (Is(n, XmNcellMarginRight)) a.margin[1] = (Dimension)v;
  else if (Is(n, XmNcellMarginTop)) a.margin[2] = (Dimension)v;
  else if (Is(n, XmNcellMarginBottom)) a.margin[3] = (Dimension)v;
  else if (Is(n, XmNcellFontList)) a.fontList = (XmFontList)v;
  else if (Is(n, XmNcellEditable)) a.editable = v != 0;
  else return false;
  return true;
}

void SetCell(GridCell &c, const char *n, XtArgVal v)
{
  if (Is(n, XmNcellString)) {
    FreeCell(c);
    c.string = v ? XmStringCopy((XmString)v) : nullptr;
  } else if (Is(n, XmNcellPixmap)) {
    c.pixmap = (Pixmap)v;
    c.pixWidth = c.pixHeight = 0;
    c.pixDepth = 0;
  } else if (Is(n, XmNcellPixmapMask)) {
    c.mask = (Pixmap)v;
  } else if (Is(n, XmNcellUserData)) {
    c.userData = (XtPointer)v;
  } else {
    SetAttr(c.a, n, v);
  }
}

template <typename T> void Put(XtArgVal where, T value)
{
  if (where) *(T *)where = value;
}

}  // namespace

void SetSubValues(Widget w, ArgList args, Cardinal count)
{
  GridModel &m = M(w);
  Address a = Parse(args, count);
  bool layout = false, any = false;
  std::vector<int> rows, columns;
  bool rowsDone = false, columnsDone = false;
  bool cellsDone = false;
  for (Cardinal i = 0; i < count; i++) {
    const char *n = args[i].name;
    XtArgVal v = args[i].value;
    Kind k = KindOf(n);
    if (k == NONE) continue;
    any = true;
    if (k == ROW) {
      if (a.defaults && Is(n, XmNrowHeight)) {
        // The default of new rows; with rows named, those rows too.
        m.defaultRowHeight = (Dimension)v;
        layout = true;
        if (!a.rowGiven) continue;
      }
      if (!rowsDone) rows = Rows(w, a, false), rowsDone = true;
      for (int r : rows) {
        _XmLGridRowRec &row = *m.rows[r];
        if (Is(n, XmNrowHeight)) row.height = (Dimension)v, layout = true;
        else if (Is(n, XmNrowUserData)) row.userData = (XtPointer)v;
        else if (Is(n, XmNrowIsExpanded)) row.expanded = v != 0, m.treeDirty = true, layout = true;
        else if (Is(n, XmNrowExpands)) row.expands = v != 0;
        else if (Is(n, XmNrowLevel)) row.level = std::max(0, (int)v), m.treeDirty = true, layout = true;
        else if (Is(n, XmNrowSizePolicy)) row.sizePolicy = (unsigned char)v;
      }
    } else if (k == COLUMN) {
      layout = true;
      bool all = a.defaults && !a.columnGiven;
      if (all) {
        if (Is(n, XmNcolumnWidth)) m.defaultColumnWidth = (int)v;
        else if (Is(n, XmNcolumnSizePolicy)) m.defaultSizePolicy = (unsigned char)v;
      }
      std::vector<int> cols = Columns(w, a, all);
      for (int c : cols) {
        _XmLGridColumnRec &col = *m.columns[c];
        if (Is(n, XmNcolumnWidth)) col.width = (int)v;
        else if (Is(n, XmNcolumnSizePolicy)) col.sizePolicy = (unsigned char)v;
        else if (Is(n, XmNcolumnUserData)) col.userData = (XtPointer)v;
      }
    } else if (a.defaults) {
      std::vector<int> cols = Columns(w, a, true);
      if (!a.columnGiven) SetAttr(m.defaults, n, v);
      for (int c : cols) SetAttr(m.columns[c]->defaults, n, v);
    } else {
      if (!rowsDone) rows = Rows(w, a, a.columnGiven), rowsDone = true;
      if (!columnsDone) columns = Columns(w, a, a.rowGiven), columnsDone = true;
      for (int r : rows)
        for (int c : columns) SetCell(m.rows[r]->cells[c], n, v);
      if (Is(n, XmNcellColumnSpan) || Is(n, XmNcellRowSpan)) layout = true;
      cellsDone = true;
    }
  }
  if (!any) return;
  if (!layout && cellsDone && rows.size() * columns.size() <= 16 && !m.needRedraw) {
    for (int r : rows)
      for (int c : columns) RedrawCell(w, r, c);
    return;
  }
  if (layout || cellsDone) Changed(w, layout);
}

void GetSubValues(Widget w, ArgList args, Cardinal count)
{
  GridModel &m = M(w);
  Address a = Parse(args, count);
  std::vector<int> rows = Rows(w, a, false), columns = Columns(w, a, false);
  _XmLGridRowRec *row = rows.empty() ? nullptr : m.rows[rows[0]].get();
  _XmLGridColumnRec *col = columns.empty() ? nullptr : m.columns[columns[0]].get();
  GridCell *cell = row && col ? &row->cells[columns[0]] : nullptr;
  for (Cardinal i = 0; i < count; i++) {
    const char *n = args[i].name;
    XtArgVal where = args[i].value;
    switch (KindOf(n)) {
      case ROW:
        if (!row) break;
        if (Is(n, XmNrowHeight)) Put<Dimension>(where, (Dimension)RowHeight(w, *row));
        else if (Is(n, XmNrowUserData)) Put<XtPointer>(where, row->userData);
        else if (Is(n, XmNrowIsExpanded)) Put<Boolean>(where, row->expanded);
        else if (Is(n, XmNrowExpands)) Put<Boolean>(where, row->expands);
        else if (Is(n, XmNrowLevel)) Put<int>(where, row->level);
        else if (Is(n, XmNrowSizePolicy)) Put<unsigned char>(where, row->sizePolicy);
        break;
      case COLUMN:
        if (!col) break;
        if (Is(n, XmNcolumnWidth)) Put<Dimension>(where, (Dimension)col->width);
        else if (Is(n, XmNcolumnSizePolicy)) Put<unsigned char>(where, col->sizePolicy);
        else if (Is(n, XmNcolumnUserData)) Put<XtPointer>(where, col->userData);
        break;
      case CELL: {
        const GridCellAttrs *at = cell ? &cell->a : (a.defaults ? (col ? &col->defaults : &m.defaults) : nullptr);
        if (!at) break;
        if (Is(n, XmNcellString)) Put<XmString>(where, cell && cell->string ? XmStringCopy(cell->string) : nullptr);
        else if (Is(n, XmNcellPixmap)) Put<Pixmap>(where, cell ? cell->pixmap : XmUNSPECIFIED_PIXMAP);
        else if (Is(n, XmNcellPixmapMask)) Put<Pixmap>(where, cell ? cell->mask : XmUNSPECIFIED_PIXMAP);
        else if (Is(n, XmNcellUserData)) Put<XtPointer>(where, cell ? cell->userData : nullptr);
        else if (Is(n, XmNcellType)) Put<unsigned char>(where, at->type);
        else if (Is(n, XmNcellForeground)) Put<Pixel>(where, at->foreground);
        else if (Is(n, XmNcellBackground)) Put<Pixel>(where, at->background);
        else if (Is(n, XmNcellAlignment)) Put<unsigned char>(where, at->alignment);
        else if (Is(n, XmNcellLeftBorderType)) Put<unsigned char>(where, at->border[0]);
        else if (Is(n, XmNcellRightBorderType)) Put<unsigned char>(where, at->border[1]);
        else if (Is(n, XmNcellTopBorderType)) Put<unsigned char>(where, at->border[2]);
        else if (Is(n, XmNcellBottomBorderType)) Put<unsigned char>(where, at->border[3]);
        else if (Is(n, XmNcellLeftBorderColor)) Put<Pixel>(where, at->borderColor[0]);
        else if (Is(n, XmNcellRightBorderColor)) Put<Pixel>(where, at->borderColor[1]);
        else if (Is(n, XmNcellTopBorderColor)) Put<Pixel>(where, at->borderColor[2]);
        else if (Is(n, XmNcellBottomBorderColor)) Put<Pixel>(where, at->borderColor[3]);
        else if (Is(n, XmNcellColumnSpan)) Put<int>(where, at->columnSpan);
        else if (Is(n, XmNcellRowSpan)) Put<int>(where, at->rowSpan);
        else if (Is(n, XmNcellMarginLeft)) Put<Dimension>(where, at->margin[0]);
        else if (Is(n, XmNcellMarginRight)) Put<Dimension>(where, at->margin[1]);
        else if (Is(n, XmNcellMarginTop)) Put<Dimension>(where, at->margin[2]);
        else if (Is(n, XmNcellMarginBottom)) Put<Dimension>(where, at->margin[3]);
        else if (Is(n, XmNcellFontList)) Put<XmFontList>(where, at->fontList);
        else if (Is(n, XmNcellEditable)) Put<Boolean>(where, at->editable);
        break;
      }
      case NONE:
        break;
    }
  }
}

}  // namespace grid
