// Direct reads and writes of counts, row and cell values.
#include "GridInt.h"

using namespace grid;

namespace {

GridCell *CellAt(Widget w, unsigned char rowType, int row, int column, int *index)
{
  int i = IsGrid(w) ? RowIndex(w, rowType, row) : -1;
  if (i < 0 || column < 0 || column >= (int)M(w).columns.size()) return nullptr;
  if (index) *index = i;
  return &M(w).rows[i]->cells[column];
}

// As a cell resource set by XtSetValues: drawn at once unless a redraw is due.
void CellChanged(Widget w, int index, int column)
{
  if (!M(w).needRedraw) RedrawCell(w, index, column);
  else Changed(w, false);
}

}  // namespace

int XmLGridGetRowCount(Widget w, unsigned char rowType)
{
  if (!IsGrid(w)) return 0;
  if (rowType == XmHEADING) return M(w).headingRows;
  if (rowType == XmCONTENT) return ContentCount(w);
  return (int)M(w).rows.size();
}

int XmLGridGetColumnCount(Widget w) { return IsGrid(w) ? (int)M(w).columns.size() : 0; }

XtPointer XmLGridGetRowUserData(Widget w, unsigned char rowType, int row)
{
  int i = IsGrid(w) ? RowIndex(w, rowType, row) : -1;
  return i < 0 ? nullptr : M(w).rows[i]->userData;
}

void XmLGridSetRowUserData(Widget w, unsigned char rowType, int row, XtPointer data)
{
  int i = IsGrid(w) ? RowIndex(w, rowType, row) : -1;
  if (i >= 0) M(w).rows[i]->userData = data;
}

XmString XmLGridGetCellString(Widget w, unsigned char rowType, int row, int column)
{
  int index;
  if (!CellAt(w, rowType, row, column, &index)) return nullptr;
  NeedString(w, index, column);
  GridCell *c = CellAt(w, rowType, row, column, nullptr);
  return c && c->string ? XmStringCopy(c->string) : nullptr;
}

void XmLGridSetTextProc(Widget w, XmLGridTextProc proc, XtPointer closure)
{
  if (!IsGrid(w)) return;
  M(w).textProc = proc;
  M(w).textClosure = closure;
}

void XmLGridSetCellTextLater(Widget w, int row, int column)
{
  int index;
  GridCell *c = CellAt(w, XmCONTENT, row, column, &index);
  if (!c) return;
  FreeCell(*c);
  c->textLater = true;
  CellChanged(w, index, column);
}

void XmLGridSetCellString(Widget w, unsigned char rowType, int row, int column, XmString string)
{
  int index;
  GridCell *c = CellAt(w, rowType, row, column, &index);
  if (!c) return;
  FreeCell(*c);
  c->string = string ? XmStringCopy(string) : nullptr;
  CellChanged(w, index, column);
}

XtPointer XmLGridGetCellUserData(Widget w, unsigned char rowType, int row, int column)
{
  GridCell *c = CellAt(w, rowType, row, column, nullptr);
  return c ? c->userData : nullptr;
}

void XmLGridSetCellPixmap(Widget w, unsigned char rowType, int row, int column, Pixmap pixmap, Pixmap mask,
                          XtPointer userData)
{
  int index;
  GridCell *c = CellAt(w, rowType, row, column, &index);
  if (!c) return;
  c->pixmap = pixmap;
  c->mask = mask;
  c->pixWidth = c->pixHeight = 0;
  c->pixDepth = 0;
  c->userData = userData;
  CellChanged(w, index, column);
}
