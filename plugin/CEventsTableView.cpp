#include "CEventsTableView.h"

#include <Xm/AtomMgr.h>
#include <Xm/DragDrop.h>
#include <Xm/Xm.h>
#include <X11/Xatom.h>
#include <X11/xpm.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "BStream.h"
#include "CMotifPluginView.h"
#include "Icons.h"
#include "MiscUtil.h"
#include "UTreeUtil.h"
#include "XmL.h"
#include "morvane/list.h"
#include "vcalgen.h"

void FreeDecodedItem(vcal_param *param)
{
  if (param == nullptr) return;
  vCal_FreePropertyParam(param);
  if (param->Rrule) MV_ListDestroy(&param->Rrule);
  if (param->Xrule) MV_ListDestroy(&param->Xrule);
  free(param);
}

CEventsTableView::~CEventsTableView()
{
  for (celldata *row = mFirst; row != nullptr;) {
    celldata *next = row->next;
    FreeDecodedItem(row->param);
    free(row);
    row = next;
  }
  if (mHaveIcons && mIconDisplay != nullptr) {
    for (int i = 0; i < PLUGIN_ICON_COUNT; i++) {
      if (mIcons[i]) XFreePixmap(mIconDisplay, mIcons[i]);
      if (mMasks[i]) XFreePixmap(mIconDisplay, mMasks[i]);
    }
  }
}

void CEventsTableView::SetGrids(Widget titleGrid, Widget itemGrid)
{
  mTitleGrid = titleGrid;
  mGrid = itemGrid;
}

CMotifPluginView *CEventsTableView::View()
{
  if (mGrid == nullptr) return nullptr;
  XtPointer view = nullptr;
  XtVaGetValues(XtParent(mGrid), XmNuserData, &view, nullptr);
  return static_cast<CMotifPluginView *>(view);
}

void CEventsTableView::Initialize()
{
  if (mHaveIcons || mGrid == nullptr) return;
  Display *dpy = XtDisplay(mGrid);
  Colormap colormap = 0;
  int depth = 0;
  XtVaGetValues(mGrid, XmNcolormap, &colormap, XmNdepth, &depth, nullptr);
  XpmAttributes attrs;
  memset(&attrs, 0, sizeof attrs);
  attrs.valuemask = XpmVisual | XpmColormap | XpmDepth | XpmExactColors | XpmCloseness;
  attrs.visual = DefaultVisual(dpy, DefaultScreen(dpy));
  attrs.colormap = colormap;
  attrs.depth = static_cast<unsigned>(depth);
  attrs.exactColors = False;
  attrs.closeness = 35000;
  const char **images[PLUGIN_ICON_COUNT] = {xpm_vrx_1061_icon, xpm_vrx_1063_icon, xpm_vrx_1063_icon,
                                            xpm_vrx_1062_icon, xpm_vrx_1060_icon, xpm_vrx_1059_icon};
  Window root = RootWindow(dpy, DefaultScreen(dpy));
  for (int i = 0; i < PLUGIN_ICON_COUNT; i++) {
    XpmCreatePixmapFromData(dpy, root, const_cast<char **>(images[i]), &mIcons[i], &mMasks[i], &attrs);
    XpmFreeAttributes(&attrs);
  }
  mIconDisplay = dpy;
  mHaveIcons = true;
}

void CEventsTableView::RowSelectCallback(Widget, XtPointer client, XtPointer call)
{
  const XmLGridCallbackStruct *cbs = static_cast<XmLGridCallbackStruct *>(call);
  if (cbs != nullptr && cbs->reason == XmCR_SELECT_ROW && cbs->rowType == XmCONTENT)
    static_cast<CEventsTableView *>(client)->RowSelect(cbs->row);
}

void CEventsTableView::RowDeselectCallback(Widget, XtPointer client, XtPointer call)
{
  const XmLGridCallbackStruct *cbs = static_cast<XmLGridCallbackStruct *>(call);
  if (cbs != nullptr && cbs->reason == XmCR_DESELECT_ROW && cbs->rowType == XmCONTENT)
    static_cast<CEventsTableView *>(client)->RowDeselect(cbs->row);
}

void CEventsTableView::InitEventViewCallbacks()
{
  if (mGrid == nullptr) return;
  XtAddCallback(mGrid, XmNselectCallback, RowSelectCallback, this);
  XtAddCallback(mGrid, XmNdeselectCallback, RowDeselectCallback, this);
}

void CEventsTableView::InitializeDrag()
{
  if (mGrid == nullptr) return;
  static XtActionsRec actions[] = {{(char *)"StartDrag", StartDragCallback}};
  XtAppAddActions(XtWidgetToApplicationContext(mGrid), actions, 1);
}

void CEventsTableView::RegisterDragSource()
{
  if (mGrid == nullptr) return;
  XtOverrideTranslations(mGrid, XtParseTranslationTable("<Btn2Down>: StartDrag()"));
  XtVaSetValues(mGrid, XmNuserData, this, nullptr);
}

void CEventsTableView::Freeze(int frozen)
{
  if (mGrid != nullptr) XtVaSetValues(mGrid, XmNlayoutFrozen, frozen ? True : False, nullptr);
}

int CEventsTableView::NumRows()
{
  if (mGrid == nullptr) return 0;
  int rows = 0;
  XtVaGetValues(mGrid, XmNrows, &rows, nullptr);
  return rows;
}

int CEventsTableView::HaveRowSelection() { return mGrid != nullptr ? XmLGridGetSelectedRowCount(mGrid) : 0; }

bool CEventsTableView::HaveAllRowsSelected()
{
  if (mGrid == nullptr) return false;
  return HaveRowSelection() == NumRows();
}

celldata *CEventsTableView::GetNthRowData(int n)
{
  if (n < 0) return nullptr;
  celldata *row = mFirst;
  for (; row != nullptr && n > 0; n--) row = row->next;
  return row;
}

void CEventsTableView::SetVCalParams(rootPTree *tree, int hasVersion, char *version)
{
  mTree = tree;
  mHasVersion = hasVersion;
  mVersion = version;
}

void CEventsTableView::AddDataRow(int, vcal_param *param, void *node)
{
  if (param == nullptr) return;
  if (param->Pflag.vFlag_Description) stripLeadingWhiteSpace(param->Description);
  if (param->Pflag.vFlag_Summary) stripLeadingWhiteSpace(param->Summary);
  if (param->Pflag.vFlag_Location) stripLeadingWhiteSpace(param->Location);
  celldata *row = static_cast<celldata *>(malloc(sizeof(celldata)));
  if (row == nullptr) {
    FreeDecodedItem(param);
    return;
  }
  row->param = param;
  row->node = node;
  row->selected = 0;
  row->next = nullptr;
  if (mLast != nullptr)
    mLast->next = row;
  else
    mFirst = row;
  mLast = row;
  AddToTable(row);
  int rows = NumRows();
  if (rows == 1)
    XmLGridSelectRow(mGrid, 0, True);
  else if (rows >= 2 && View() != nullptr)
    View()->EnableSelectAllButton();
}

int CEventsTableView::IconFor(const celldata *row) const
{
  if (row->param->vCalType != VCAL_TYPE_EVENT) return 5;
  int kind = row->param->Categories;
  return kind >= 0 && kind <= 4 ? kind : 0;
}

int CEventsTableView::AddToTable(celldata *row)
{
  if (mGrid == nullptr) return -1;
  XmLGridAddRows(mGrid, XmCONTENT, -1, 1);
  int index = NumRows() - 1;
  const vcal_param *p = row->param;
  const char *text = "";
  if (p->Pflag.vFlag_Summary && p->Summary != nullptr)
    text = p->Summary;
  else if (p->Pflag.vFlag_Description && p->Description != nullptr)
    text = p->Description;
  SetRowText(index, text);
  SetRowIcon(index, IconFor(row));
  return index;
}

void CEventsTableView::SetRowIcon(int row, int index)
{
  if (mGrid == nullptr || index < 0 || index >= PLUGIN_ICON_COUNT) return;
  XtVaSetValues(mGrid, XmNrow, row, XmNcolumn, 0, XmNcellPixmap, mIcons[index], XmNcellPixmapMask, mMasks[index],
                nullptr);
}

void CEventsTableView::RowText(const char *title, char *out, size_t size)
{
  size_t length = strlen(title);
  if (length > PLUGIN_ROW_TEXT_MAX && size > 52) {
    memcpy(out, title, 48);
    strcpy(out + 48, "...");
  } else {
    strncpy(out, title, size - 1);
    out[size - 1] = 0;
  }
}

void CEventsTableView::SetRowText(int row, const char *text)
{
  if (mGrid == nullptr) return;
  std::vector<char> shown(strlen(text) + 4);
  RowText(text, shown.data(), shown.size());
  XmString s = XmStringCreateLocalized(shown.data());
  XtVaSetValues(mGrid, XmNrow, row, XmNcolumn, 1, XmNcellString, s, nullptr);
  XmStringFree(s);
}

void CEventsTableView::RowSelect(int row)
{
  CMotifPluginView *view = View();
  if (view != nullptr) {
    if (HaveAllRowsSelected())
      view->DisableSelectAllButton();
    else
      view->EnableSelectAllButton();
  }
  celldata *data = GetNthRowData(row);
  if (data != nullptr) data->selected = 1;
  if (view == nullptr) return;
  if (HaveRowSelection() == 1 && data != nullptr)
    view->ShowDetailsFromParam(data->param);
  else
    view->HideDetails();
}

void CEventsTableView::RowDeselect(int row)
{
  CMotifPluginView *view = View();
  if (view != nullptr) view->EnableSelectAllButton();
  celldata *data = GetNthRowData(row);
  if (data != nullptr) data->selected = 0;
  if (view == nullptr) return;
  if (HaveRowSelection() == 1) {
    int left = -1;
    XmLGridGetSelectedRows(mGrid, &left, 1);
    celldata *remaining = GetNthRowData(left);
    if (remaining != nullptr) {
      view->ShowDetailsFromParam(remaining->param);
      return;
    }
  }
  view->HideDetails();
}

void CEventsTableView::SelectAllRows()
{
  if (mGrid == nullptr) return;
  Freeze(1);
  XmLGridSelectAllRows(mGrid, True);
  Freeze(0);
  CMotifPluginView *view = View();
  if (view != nullptr) {
    view->DisableSelectAllButton();
    if (NumRows() != 1) view->HideDetails();
  }
  for (celldata *row = mFirst; row != nullptr; row = row->next) row->selected = 1;
}

void CEventsTableView::UnselectAllCells()
{
  if (mGrid == nullptr) return;
  XmLGridDeselectAllRows(mGrid, True);
  CMotifPluginView *view = View();
  if (view != nullptr) {
    if (NumRows() > 0)
      view->EnableSelectAllButton();
    else
      view->DisableSelectAllButton();
  }
  for (celldata *row = mFirst; row != nullptr; row = row->next) row->selected = 0;
}

void CEventsTableView::RefillTheTable()
{
  if (mGrid == nullptr) return;
  for (celldata *row = mFirst; row != nullptr; row = row->next) AddToTable(row);
  // Selecting runs RowSelect, which sets the marks again.
  int index = 0;
  for (celldata *row = mFirst; row != nullptr; row = row->next, index++)
    if (row->selected) XmLGridSelectRow(mGrid, index, True);
  CMotifPluginView *view = View();
  if (view != nullptr) {
    if (HaveAllRowsSelected())
      view->DisableSelectAllButton();
    else
      view->EnableSelectAllButton();
  }
}

void CEventsTableView::GetTableVCalData(char **text, long *length)
{
  *text = nullptr;
  *length = 0;
  for (celldata *row = mFirst; row != nullptr; row = row->next) {
    if (row->param->vCalType == VCAL_TYPE_EVENT)
      static_cast<vEventPTree *>(row->node)->IsEventCorrect = row->selected ? MV_TRUE : MV_FALSE;
    else
      static_cast<vTodoPTree *>(row->node)->IsTodoCorrect = row->selected ? MV_TRUE : MV_FALSE;
  }
  BStream stream(kStreamWrite, 4096);
  UTreeUtil::vCal_ParseTreeToStreamPut(mTree, &stream, BStream::PutCharIntoBuffer, mVersion, nullptr);
  *length = stream.GetDataLength();
  *text = stream.CopyBuffer(nullptr);
  if (*text == nullptr) *length = 0;
}

void CEventsTableView::GetTableTextData(char **text, long *length)
{
  *text = nullptr;
  *length = 0;
  BStream stream(kStreamWrite, 1024);
  bool any = false;
  for (celldata *row = mFirst; row != nullptr; row = row->next) {
    if (!row->selected) continue;
    any = true;
    char *title = nullptr, *details = nullptr;
    GetDetailsFromParam(row->param, &title, &details);
    if (title != nullptr) BStream::PutDataIntoBuffer(&stream, title, static_cast<long>(strlen(title)));
    BStream::PutDataIntoBuffer(&stream, "\n", 1);
    if (details != nullptr) {
      BStream::PutDataIntoBuffer(&stream, details, static_cast<long>(strlen(details)));
      BStream::PutDataIntoBuffer(&stream, "\n--------\n", 10);
    }
    free(title);
    free(details);
  }
  if (!any) return;
  *length = stream.GetDataLength();
  *text = stream.CopyBuffer(nullptr);
  if (*text == nullptr) *length = 0;
}

void CEventsTableView::StartDragCallback(Widget w, XEvent *event, String *, Cardinal *)
{
  CEventsTableView *table = nullptr;
  XtVaGetValues(w, XmNuserData, &table, nullptr);
  if (table == nullptr || table->HaveRowSelection() == 0) return;
  Atom targets[2] = {XmInternAtom(XtDisplay(w), (char *)"VCAL", False), XA_STRING};
  Arg args[6];
  Cardinal n = 0;
  XtSetArg(args[n], XmNexportTargets, targets), n++;
  XtSetArg(args[n], XmNnumExportTargets, 2), n++;
  XtSetArg(args[n], XmNconvertProc, VCalConvertProc), n++;
  XtSetArg(args[n], XmNclientData, table), n++;
  XtSetArg(args[n], XmNdragOperations, XmDROP_COPY), n++;
  XtSetArg(args[n], XmNincremental, False), n++;
  XmDragStart(w, event, args, n);
}

Boolean CEventsTableView::VCalConvertProc(Widget dc, Atom *, Atom *target, Atom *type, XtPointer *value,
                                          unsigned long *length, int *format, unsigned long *, XtPointer,
                                          XtRequestId *)
{
  CEventsTableView *table = nullptr;
  XtVaGetValues(dc, XmNclientData, &table, nullptr);
  char *text = nullptr;
  long n = 0;
  if (table != nullptr) table->GetTableVCalData(&text, &n);
  if (text != nullptr) {
    char *out = XtMalloc(static_cast<Cardinal>(n + 1));
    memcpy(out, text, static_cast<size_t>(n));
    out[n] = 0;
    *value = out;
    *length = static_cast<unsigned long>(n);
  } else {
    char *out = XtMalloc(2);
    out[0] = out[1] = 0;
    *value = out;
    *length = 2;
  }
  *format = 8;
  *type = *target;
  free(text);
  return True;
}
