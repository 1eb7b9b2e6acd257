// Rows, columns, cells and the selection of the grid, and the addressing
// of cell, row and column resources in XtSetValues / XtGetValues.
#include "GridInt.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace grid {

bool rowSpansGiven = false;
unsigned fontGeneration = 1;

XmLText CellText(GridCell &c, XmFontList fontList)
{
  if (!c.string || !fontList) return nullptr;
  if (!XmLTextIsCurrent(c.text, fontList)) {
    XmLTextFree(c.text);
    c.text = XmLTextCreate(c.string, fontList);
  }
  return c.text;
}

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
  c.text = nullptr;
  c.textLater = false;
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
  XmLTextFree(c.text);
  c.text = nullptr;
  c.textLater = false;
}

void NeedString(Widget w, int index, int column)
{
  GridModel &m = M(w);
  if (index < m.headingRows || index >= (int)m.rows.size() || column < 0 || column >= (int)m.columns.size()) return;
  if (!m.rows[index]->cells[column].textLater) return;
  m.rows[index]->cells[column].textLater = false;
  if (!m.textProc) return;
  XmString s = m.textProc(w, index - m.headingRows, column, m.textClosure);
  if (index >= (int)m.rows.size() || column >= (int)m.columns.size()) {
    if (s) XmStringFree(s);
    return;
  }
  GridCell &c = m.rows[index]->cells[column];
  if (c.string) {
    // set meanwhile: that one stands
    if (s) XmStringFree(s);
    return;
  }
  c.string = s;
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

/* The names the hooks know, looked up once per argument. */
enum Code {
  N_NONE,
  N_ROWTYPE, N_COLUMNTYPE, N_ROW, N_COLUMN, N_ROWSTART, N_ROWEND, N_COLSTART, N_COLEND, N_ROWPTR, N_COLPTR,
  N_DEFAULTS,
  N_ROWHEIGHT, N_ROWUSERDATA, N_ROWEXPANDED, N_ROWEXPANDS, N_ROWLEVEL, N_ROWSIZEPOLICY,
  N_COLWIDTH, N_COLSIZEPOLICY, N_COLUSERDATA,
  N_STRING, N_PIXMAP, N_MASK, N_USERDATA,
  N_TYPE, N_FOREGROUND, N_BACKGROUND, N_ALIGNMENT, N_LEFTBORDER, N_RIGHTBORDER, N_TOPBORDER, N_BOTTOMBORDER,
  N_LEFTCOLOR, N_RIGHTCOLOR, N_TOPCOLOR, N_BOTTOMCOLOR, N_COLSPAN, N_ROWSPAN, N_MARGINLEFT, N_MARGINRIGHT,
  N_MARGINTOP, N_MARGINBOTTOM, N_FONTLIST, N_EDITABLE,
};

Code CodeOf(const char *name)
{
  static const std::unordered_map<std::string_view, Code> codes = {
      {XmNrowType, N_ROWTYPE}, {XmNcolumnType, N_COLUMNTYPE}, {XmNrow, N_ROW}, {XmNcolumn, N_COLUMN},
      {XmNrowRangeStart, N_ROWSTART}, {XmNrowRangeEnd, N_ROWEND}, {XmNcolumnRangeStart, N_COLSTART},
      {XmNcolumnRangeEnd, N_COLEND}, {XmNrowPtr, N_ROWPTR}, {XmNcolumnPtr, N_COLPTR},
      {XmNcellDefaults, N_DEFAULTS}, {XmNrowHeight, N_ROWHEIGHT}, {XmNrowUserData, N_ROWUSERDATA},
      {XmNrowIsExpanded, N_ROWEXPANDED}, {XmNrowExpands, N_ROWEXPANDS}, {XmNrowLevel, N_ROWLEVEL},
      {XmNrowSizePolicy, N_ROWSIZEPOLICY}, {XmNcolumnWidth, N_COLWIDTH}, {XmNcolumnSizePolicy, N_COLSIZEPOLICY},
      {XmNcolumnUserData, N_COLUSERDATA}, {XmNcellString, N_STRING}, {XmNcellPixmap, N_PIXMAP},
      {XmNcellPixmapMask, N_MASK}, {XmNcellUserData, N_USERDATA}, {XmNcellType, N_TYPE},
      {XmNcellForeground, N_FOREGROUND}, {XmNcellBackground, N_BACKGROUND}, {XmNcellAlignment, N_ALIGNMENT},
      {XmNcellLeftBorderType, N_LEFTBORDER}, {XmNcellRightBorderType, N_RIGHTBORDER},
      {XmNcellTopBorderType, N_TOPBORDER}, {XmNcellBottomBorderType, N_BOTTOMBORDER},
      {XmNcellLeftBorderColor, N_LEFTCOLOR}, {XmNcellRightBorderColor, N_RIGHTCOLOR},
      {XmNcellTopBorderColor, N_TOPCOLOR}, {XmNcellBottomBorderColor, N_BOTTOMCOLOR},
      {XmNcellColumnSpan, N_COLSPAN}, {XmNcellRowSpan, N_ROWSPAN}, {XmNcellMarginLeft, N_MARGINLEFT},
      {XmNcellMarginRight, N_MARGINRIGHT}, {XmNcellMarginTop, N_MARGINTOP}, {XmNcellMarginBottom, N_MARGINBOTTOM},
      {XmNcellFontList, N_FONTLIST}, {XmNcellEditable, N_EDITABLE},
  };
  if (!name) return N_NONE;
  auto it = codes.find(name);
  return it == codes.end() ? N_NONE : it->second;
}

enum Kind { ADDRESS, ROW, COLUMN, CELL, NONE };

Kind KindOf(Code c)
{
  if (c == N_NONE) return NONE;
  if (c <= N_DEFAULTS) return ADDRESS;
  if (c <= N_ROWSIZEPOLICY) return ROW;
  if (c <= N_COLUSERDATA) return COLUMN;
  return CELL;
}

struct Address {
  unsigned char rowType = XmCONTENT, columnType = XmCONTENT;
  bool rowGiven = false, columnGiven = false;
  int row = -1, column = -1;
  int rowStart = -1, rowEnd = -1, columnStart = -1, columnEnd = -1;
  _XmLGridRowRec *rowPtr = nullptr;
  _XmLGridColumnRec *columnPtr = nullptr;
  bool defaults = false;
};

Address Parse(ArgList args, const std::vector<Code> &codes)
{
  Address a;
  for (size_t i = 0; i < codes.size(); i++) {
    long v = (long)args[i].value;
    switch (codes[i]) {
      case N_ROWTYPE: a.rowType = (unsigned char)v; break;
      case N_COLUMNTYPE: a.columnType = (unsigned char)v; break;
      case N_ROW: a.row = (int)v, a.rowGiven = true; break;
      case N_COLUMN: a.column = (int)v, a.columnGiven = true; break;
      case N_ROWSTART: a.rowStart = (int)v, a.rowGiven = true; break;
      case N_ROWEND: a.rowEnd = (int)v, a.rowGiven = true; break;
      case N_COLSTART: a.columnStart = (int)v, a.columnGiven = true; break;
      case N_COLEND: a.columnEnd = (int)v, a.columnGiven = true; break;
      case N_ROWPTR: a.rowPtr = (_XmLGridRowRec *)args[i].value, a.rowGiven = true; break;
      case N_COLPTR: a.columnPtr = (_XmLGridColumnRec *)args[i].value, a.columnGiven = true; break;
      case N_DEFAULTS: a.defaults = v != 0; break;
      default: break;
    }
  }
  return a;
}

std::vector<int> Rows(Widget w, const Address &a, bool evenUngiven)
{
  GridModel &m = M(w);
  std::vector<int> out;
  if (a.rowPtr) {
    // rows are looked up in drawing order: from where the last one stood
    const size_t n = m.rows.size();
    for (size_t k = 0; k < n; k++) {
      const size_t i = (m.rowHint + k) % n;
      if (m.rows[i].get() == a.rowPtr) {
        m.rowHint = i;
        out.push_back((int)i);
        break;
      }
    }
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

/* Applies one attribute to a set of attributes. */
void SetAttr(GridCellAttrs &a, Code c, XtArgVal v)
{
  switch (c) {
    case N_TYPE: a.type = (unsigned char)v; break;
    case N_FOREGROUND: a.foreground = (Pixel)v; break;
    case N_BACKGROUND: a.background = (Pixel)v; break;
    case N_ALIGNMENT: a.alignment = (unsigned char)v; break;
    case N_LEFTBORDER: a.border[0] = (unsigned char)v; break;
    case N_RIGHTBORDER: a.border[1] = (unsigned char)v; break;
    case N_TOPBORDER: a.border[2] = (unsigned char)v; break;
    case N_BOTTOMBORDER: a.border[3] = (unsigned char)v; break;
    case N_LEFTCOLOR: a.borderColor[0] = (Pixel)v; break;
    case N_RIGHTCOLOR: a.borderColor[1] = (Pixel)v; break;
    case N_TOPCOLOR: a.borderColor[2] = (Pixel)v; break;
    case N_BOTTOMCOLOR: a.borderColor[3] = (Pixel)v; break;
    case N_COLSPAN: a.columnSpan = std::max(0, (int)v); break;
    case N_ROWSPAN:
      a.rowSpan = std::max(0, (int)v);
      if (a.rowSpan) rowSpansGiven = true;
      break;
    case N_MARGINLEFT: a.margin[0] = (Dimension)v; break;
    case N_MARGINRIGHT: a.margin[1] = (Dimension)v; break;
    case N_MARGINTOP: a.margin[2] = (Dimension)v; break;
    case N_MARGINBOTTOM: a.margin[3] = (Dimension)v; break;
    case N_FONTLIST:
      a.fontList = (XmFontList)v;
      fontGeneration++;
      break;
    case N_EDITABLE: a.editable = v != 0; break;
    default: break;
  }
}

void SetCell(GridCell &c, Code code, XtArgVal v)
{
  switch (code) {
    case N_STRING:
      FreeCell(c);
      c.string = v ? XmStringCopy((XmString)v) : nullptr;
      break;
    case N_PIXMAP:
      c.pixmap = (Pixmap)v;
      c.pixWidth = c.pixHeight = 0;
      c.pixDepth = 0;
      break;
    case N_MASK: c.mask = (Pixmap)v; break;
    case N_USERDATA: c.userData = (XtPointer)v; break;
    default: SetAttr(c.a, code, v); break;
  }
}

template <typename T> void Put(XtArgVal where, T value)
{
  if (where) *(T *)where = value;
}

std::vector<Code> Codes(ArgList args, Cardinal count, bool *any)
{
  std::vector<Code> codes(count);
  *any = false;
  for (Cardinal i = 0; i < count; i++) {
    codes[i] = CodeOf(args[i].name);
    if (codes[i] != N_NONE && KindOf(codes[i]) != ADDRESS) *any = true;
  }
  return codes;
}

}  // namespace

void SetSubValues(Widget w, ArgList args, Cardinal count)
{
  GridModel &m = M(w);
  bool any = false;
  std::vector<Code> codes = Codes(args, count, &any);
  if (!any) return;
  Address a = Parse(args, codes);
  bool layout = false;
  std::vector<int> rows, columns;
  bool rowsDone = false, columnsDone = false;
  bool cellsDone = false;
  for (Cardinal i = 0; i < count; i++) {
    Code code = codes[i];
    XtArgVal v = args[i].value;
    Kind k = KindOf(code);
    if (k == ROW) {
      if (a.defaults && code == N_ROWHEIGHT) {
        // The default of new rows; with rows named, those rows too.
        m.defaultRowHeight = (Dimension)v;
        layout = true;
        if (!a.rowGiven) continue;
      }
      if (!rowsDone) rows = Rows(w, a, false), rowsDone = true;
      for (int r : rows) {
        _XmLGridRowRec &row = *m.rows[r];
        switch (code) {
          case N_ROWHEIGHT: row.height = (Dimension)v, layout = true; break;
          case N_ROWUSERDATA: row.userData = (XtPointer)v; break;
          case N_ROWEXPANDED: row.expanded = v != 0, m.treeDirty = true, layout = true; break;
          case N_ROWEXPANDS: row.expands = v != 0; break;
          case N_ROWLEVEL: row.level = std::max(0, (int)v), m.treeDirty = true, layout = true; break;
          case N_ROWSIZEPOLICY: row.sizePolicy = (unsigned char)v; break;
          default: break;
        }
      }
    } else if (k == COLUMN) {
      layout = true;
      bool all = a.defaults && !a.columnGiven;
      if (all) {
        if (code == N_COLWIDTH) m.defaultColumnWidth = (int)v;
        else if (code == N_COLSIZEPOLICY) m.defaultSizePolicy = (unsigned char)v;
      }
      std::vector<int> cols = Columns(w, a, all);
      for (int c : cols) {
        _XmLGridColumnRec &col = *m.columns[c];
        if (code == N_COLWIDTH) col.width = (int)v;
        else if (code == N_COLSIZEPOLICY) col.sizePolicy = (unsigned char)v;
        else if (code == N_COLUSERDATA) col.userData = (XtPointer)v;
      }
    } else if (k == CELL && a.defaults) {
      std::vector<int> cols = Columns(w, a, true);
      if (!a.columnGiven) SetAttr(m.defaults, code, v);
      for (int c : cols) SetAttr(m.columns[c]->defaults, code, v);
    } else if (k == CELL) {
      if (!rowsDone) rows = Rows(w, a, a.columnGiven), rowsDone = true;
      if (!columnsDone) columns = Columns(w, a, a.rowGiven), columnsDone = true;
      for (int r : rows)
        for (int c : columns) SetCell(m.rows[r]->cells[c], code, v);
      if (code == N_COLSPAN || code == N_ROWSPAN) layout = true;
      cellsDone = true;
    }
  }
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
  bool any = false;
  std::vector<Code> codes = Codes(args, count, &any);
  if (!any) return;
  Address a = Parse(args, codes);
  std::vector<int> rows = Rows(w, a, false), columns = Columns(w, a, false);
  for (Cardinal i = 0; i < count; i++)
    if (codes[i] == N_STRING && !rows.empty() && !columns.empty()) NeedString(w, rows[0], columns[0]);
  _XmLGridRowRec *row = rows.empty() ? nullptr : m.rows[rows[0]].get();
  _XmLGridColumnRec *col = columns.empty() ? nullptr : m.columns[columns[0]].get();
  GridCell *cell = row && col ? &row->cells[columns[0]] : nullptr;
  for (Cardinal i = 0; i < count; i++) {
    Code code = codes[i];
    XtArgVal where = args[i].value;
    switch (KindOf(code)) {
      case ROW:
        if (!row) break;
        switch (code) {
          case N_ROWHEIGHT: Put<Dimension>(where, (Dimension)RowHeight(w, *row)); break;
          case N_ROWUSERDATA: Put<XtPointer>(where, row->userData); break;
          case N_ROWEXPANDED: Put<Boolean>(where, row->expanded); break;
          case N_ROWEXPANDS: Put<Boolean>(where, row->expands); break;
          case N_ROWLEVEL: Put<int>(where, row->level); break;
          case N_ROWSIZEPOLICY: Put<unsigned char>(where, row->sizePolicy); break;
          default: break;
        }
        break;
      case COLUMN:
        if (!col) break;
        if (code == N_COLWIDTH) Put<Dimension>(where, (Dimension)col->width);
        else if (code == N_COLSIZEPOLICY) Put<unsigned char>(where, col->sizePolicy);
        else if (code == N_COLUSERDATA) Put<XtPointer>(where, col->userData);
        break;
      case CELL: {
        const GridCellAttrs *at = cell ? &cell->a : (a.defaults ? (col ? &col->defaults : &m.defaults) : nullptr);
        if (!at) break;
        switch (code) {
          case N_STRING: Put<XmString>(where, cell && cell->string ? XmStringCopy(cell->string) : nullptr); break;
          case N_PIXMAP: Put<Pixmap>(where, cell ? cell->pixmap : XmUNSPECIFIED_PIXMAP); break;
          case N_MASK: Put<Pixmap>(where, cell ? cell->mask : XmUNSPECIFIED_PIXMAP); break;
          case N_USERDATA: Put<XtPointer>(where, cell ? cell->userData : nullptr); break;
          case N_TYPE: Put<unsigned char>(where, at->type); break;
          case N_FOREGROUND: Put<Pixel>(where, at->foreground); break;
          case N_BACKGROUND: Put<Pixel>(where, at->background); break;
          case N_ALIGNMENT: Put<unsigned char>(where, at->alignment); break;
          case N_LEFTBORDER: Put<unsigned char>(where, at->border[0]); break;
          case N_RIGHTBORDER: Put<unsigned char>(where, at->border[1]); break;
          case N_TOPBORDER: Put<unsigned char>(where, at->border[2]); break;
          case N_BOTTOMBORDER: Put<unsigned char>(where, at->border[3]); break;
          case N_LEFTCOLOR: Put<Pixel>(where, at->borderColor[0]); break;
          case N_RIGHTCOLOR: Put<Pixel>(where, at->borderColor[1]); break;
          case N_TOPCOLOR: Put<Pixel>(where, at->borderColor[2]); break;
          case N_BOTTOMCOLOR: Put<Pixel>(where, at->borderColor[3]); break;
          case N_COLSPAN: Put<int>(where, at->columnSpan); break;
          case N_ROWSPAN: Put<int>(where, at->rowSpan); break;
          case N_MARGINLEFT: Put<Dimension>(where, at->margin[0]); break;
          case N_MARGINRIGHT: Put<Dimension>(where, at->margin[1]); break;
          case N_MARGINTOP: Put<Dimension>(where, at->margin[2]); break;
          case N_MARGINBOTTOM: Put<Dimension>(where, at->margin[3]); break;
          case N_FONTLIST: Put<XmFontList>(where, at->fontList); break;
          case N_EDITABLE: Put<Boolean>(where, at->editable); break;
          default: break;
        }
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace grid
