/* TIconListBoxCore: the grid list box over the XmL grid. */
#include "TIconListBoxCore.h"

#include <Xm/Xm.h>
#include <X11/StringDefs.h>

#include <cstdlib>
#include <new>

#include "CApplication.h"
#include "ComponentDefaults.h"
#include "LBSelectionPolicy.h"
#include "CColorTable.h"
#include "CIconTable.h"

namespace {

const char kClass[] = "TIconListBox";
const char kModule[] = "TIconListBox";

/* The widget/resource pairs a resource file may set for the class. */
const ComponentResource kResources[] = {
    {"", "background"},          {"", "foreground"},           {"grid", "background"},
    {"grid", "fontList"},        {"grid", "foreground"},       {"grid", "highlightColor"},
    {"grid", "blankBackground"}, {"grid", "cellDefaults"},     {"grid", "cellBackground"},
    {"grid", "cellForeground"},  {"grid", "cellFontList"},     {"grid", "selectForeground"},
    {"grid", "selectBackground"}, {"text", "fontList"},        {"text", "background"},
    {"text", "foreground"},      {"text", "highlightColor"},   {"vsb", "troughColor"},
    {"vsb", "foreground"},       {"vsb", "background"},        {"hsb", "troughColor"},
    {"hsb", "foreground"},       {"hsb", "background"}};

const String kNoDefaultResources[] = {nullptr};

}  // namespace

UIAppDefault *TIconListBoxCore::NewAppDefaultTable()
{
  return NewComponentDefaults(kClass, kResources, sizeof kResources / sizeof kResources[0]);
}

TIconListBoxCore::TIconListBoxCore(const char *name, Shared &shared)
    : BxUIComponent(name), mGrid(nullptr), mVertScrollBar(nullptr), mHorizScrollBar(nullptr),
      mMessageSource(nullptr), mSortColumn(0), mSelectionPolicy(XmSELECT_BROWSE_ROW), mIconTable(nullptr),
      mForeground(0), mTitleBackground(0), mContentsBackground(0), mFocusTrough(0), mGridWidth(0), mSorted(0),
      mCompare(nullptr), mShared(shared)
{
  mRowData.DoSetQuantum(4);
  if (CApplication *app = CApplication::GetApp()) mIconTable = app->GetIconTable();
}

TIconListBoxCore::~TIconListBoxCore() { DeleteAll(); }

void TIconListBoxCore::widgetDestroyed()
{
  BxUIComponent::widgetDestroyed();
  mGrid = mVertScrollBar = mHorizScrollBar = nullptr;
}

const char *TIconListBoxCore::className() { return kClass; }

Pixel TIconListBoxCore::ColorPixel(unsigned short id) const
{
  CApplication *app = CApplication::GetApp();
  if (app != nullptr && app->GetColorTable() != nullptr) return app->GetColorTable()->CColorToPixel(id);
  return 0;
}

// ---- building ---------------------------------------------------------------

void TIconListBoxCore::create(const char *name, Widget parent)
{
  setDefaultResources(parent, kNoDefaultResources);
  if (!mShared.appDefaultsRead) {
    initAppDefaults(parent, kClass, mShared.appDefaults);
    mShared.appDefaultsRead = 1;
  }
  setAppDefaults(parent, mShared.appDefaults, _name);

  mContentsBackground = ColorPixel(14);
  mTitleBackground = ColorPixel(15);
  mForeground = ColorPixel(4);
  mFocusTrough = ColorPixel(22);
  mSelectionPolicy = XmSELECT_BROWSE_ROW;

  Arg args[10];
  Cardinal n = 0;
  XtSetArg(args[n], XmNcolumns, 1), n++;
  XtSetArg(args[n], XmNautoSelect, True), n++;
  XtSetArg(args[n], XmNselectionPolicy, XmSELECT_BROWSE_ROW), n++;
  XtSetArg(args[n], XmNvsbDisplayPolicy, XmAS_NEEDED), n++;
  XtSetArg(args[n], XmNhighlightRowMode, True), n++;
  XtSetArg(args[n], XmNblankBackground, mContentsBackground), n++;
  XtSetArg(args[n], XtNbackground, mContentsBackground), n++;
  XtSetArg(args[n], XmNshadowRegions, 0), n++;
  XtSetArg(args[n], XmNglobalPixmapHeight, 16), n++;
  XtSetArg(args[n], XmNglobalPixmapWidth, 16), n++;
  mGrid = XmLCreateGrid(parent, const_cast<char *>(name), args, n);
  _w = mGrid;
  installDestroyHandler();
  XtManageChild(mGrid);

  XtAddCallback(mGrid, XmNselectCallback, DoSelectionCallback, this);
  XtAddCallback(mGrid, XmNdeselectCallback, DoSelectionCallback, this);
  XtAddCallback(mGrid, XmNactivateCallback, DoActivateCallback, this);
  XtAddEventHandler(mGrid, ButtonReleaseMask, True, DoButtonReleaseHandler, this);
  XtAddEventHandler(mGrid, StructureNotifyMask, False, DoConfigureHandler, this);

  XtVaSetValues(mGrid, XmNcellDefaults, True, XmNcolumnSizePolicy, XmCONSTANT, XmNcellAlignment, XmALIGNMENT_LEFT,
                XmNcellLeftBorderType, XmBORDER_NONE, XmNcellBottomBorderType, XmBORDER_NONE,
                XmNcellTopBorderType, XmBORDER_NONE, XmNcellRightBorderType, XmBORDER_NONE, XmNcellBackground,
                mContentsBackground, nullptr);
  XtVaGetValues(mGrid, XmNhorizontalScrollBar, &mHorizScrollBar, XmNverticalScrollBar, &mVertScrollBar, nullptr);
}

void TIconListBoxCore::AddListener(CListener *listener, void *source)
{
  mMessageSource = source;
  CBroadcaster::AddListener(listener);
}

// ---- columns and titles -----------------------------------------------------

void TIconListBoxCore::Initialise(int columns, int *widths)
{
  if (mGrid == nullptr) return;
  if (!XtIsSensitive(mGrid)) SetSensitive(0);
  XtVaSetValues(mGrid, XmNscrollBarMargin, 0, XmNcolumns, columns, nullptr);
  for (int i = 0; i < columns; i++) SetColumnType(i, widths[i] == -1);
  if (mHorizScrollBar != nullptr)
    XtVaSetValues(mHorizScrollBar, XtNheight, 1, XtNbackground, mTitleBackground, XmNtroughColor, mTitleBackground,
                  XtNborderWidth, 0, XmNhighlightThickness, 0, nullptr);
  AdjustAfterResize(columns, widths);
}

void TIconListBoxCore::SetColumnType(int column, int isIcon)
{
  if (mGrid == nullptr) return;
  XtVaSetValues(mGrid, XmNcellDefaults, True, XmNcolumn, column, XmNcellType,
                isIcon ? XmPIXMAP_CELL : XmSTRING_CELL, nullptr);
  if (isIcon) XtVaSetValues(mGrid, XmNcolumn, column, XmNcolumnWidth, (int)kIconColumnWidth, nullptr);
}

void TIconListBoxCore::AdjustAfterResize(int columns, int *widths)
{
  if (mGrid == nullptr) return;
  if (widths != mLastWidths.data()) mLastWidths.assign(widths, widths + columns);
  StopUpdates();
  XtVaGetValues(mGrid, XtNwidth, &mGridWidth, nullptr);
  int left = mGridWidth;
  for (int i = 0; i < columns; i++) {
    if (widths[i] == -1) left -= kIconColumnWidth;
    else if (widths[i] == -2) left -= kRuleColumnWidth;
  }
  // A grid narrower than its fixed columns leaves nothing to share out.
  if (left < 0) left = 0;
  for (int i = 0; i < columns; i++) {
    int width = widths[i] == -1 ? (int)kIconColumnWidth : widths[i] == -2 ? (int)kRuleColumnWidth : left * widths[i] / 100;
    XtVaSetValues(mGrid, XmNcolumn, i, XmNcolumnWidth, width, nullptr);
  }
  XmLGridRedrawCell(mGrid, XmHEADING, 0, XmCONTENT, 1);
  StartUpdates();
}

void TIconListBoxCore::AddTitleRows(unsigned short count, int contentsColoured)
{
  if (mGrid == nullptr || count == 0) return;
  XmLGridAddRows(mGrid, XmHEADING, -1, count);
  XtVaSetValues(mGrid, XmNrowType, XmHEADING, XmNrow, -1, XmNcolumn, -1, XmNcellBackground,
                contentsColoured ? mContentsBackground : mTitleBackground, nullptr);
}

void TIconListBoxCore::SetColumnTitle(int row, int column, const VRX_String &text, unsigned long foreground,
                                      char *charset)
{
  XmString s = XmStringCreateLtoR(const_cast<char *>(text.GetText()), charset);
  SetColumnTitle(row, column, s, foreground);
  XmStringFree(s);
}

void TIconListBoxCore::SetColumnTitle(int row, int column, XmString text, unsigned long foreground)
{
  if (mGrid == nullptr) return;
  XtVaSetValues(mGrid, XmNrowType, XmHEADING, XmNrow, row, XmNcolumn, column, XmNcellString, text,
                XmNcellForeground, (Pixel)foreground, nullptr);
  XtVaSetValues(mGrid, XmNrowType, XmHEADING, XmNrow, row, XmNcolumn, column, XmNcellBackground,
                mContentsBackground, nullptr);
}

void TIconListBoxCore::SetSorting(int sorted, TListCompareProc compare)
{
  mSorted = sorted;
  mCompare = compare;
}

// ---- rows, cells and data ---------------------------------------------------

unsigned short TIconListBoxCore::CountRows() const
{
  if (mGrid == nullptr) return static_cast<unsigned short>(mRowData.GetSize());
  return static_cast<unsigned short>(XmLGridGetRowCount(mGrid, XmCONTENT));
}

void TIconListBoxCore::InsertRow(unsigned short index, unsigned short count)
{
  if (index == CountRows()) {
    AppendRow(count);
    return;
  }
  mRowData.InsertAt(index, nullptr, count);
  if (mGrid != nullptr) XmLGridAddRows(mGrid, XmCONTENT, index, count);
}

void TIconListBoxCore::AppendRow(int count)
{
  if (count <= 0) return;
  mRowData.InsertAt(VRX_Array::kLast, nullptr, static_cast<U32>(count));
  if (mGrid != nullptr) XmLGridAddRows(mGrid, XmCONTENT, -1, count);
}

unsigned short TIconListBoxCore::DoDelete(unsigned short first, unsigned short count)
{
  mRowData.RemoveAt(first, count);
  if (mGrid != nullptr) {
    for (unsigned int row = first; row < (unsigned int)first + count; row++)
      XmLGridDeselectRow(mGrid, static_cast<int>(row), True);
    // The deselect callbacks may have emptied the list already.
    if (mGrid != nullptr) XmLGridDeleteRows(mGrid, XmCONTENT, first, count);
  }
  unsigned short left = CountRows();
  if (left == 0) Broadcast(kMsgListEmpty);
  return left;
}

void TIconListBoxCore::DeleteAll()
{
  if (CountRows() == 0 && mRowData.GetSize() == 0) return;
  for (U32 i = 0; i < mRowData.GetSize(); i++) ::operator delete(mRowData[i]);
  mRowData.RemoveAll();
  if (mGrid != nullptr) XmLGridDeleteAllRows(mGrid, XmCONTENT);
  Broadcast(kMsgListEmpty);
}

void TIconListBoxCore::GetData(unsigned short row, void *&data) const
{
  data = row < mRowData.GetSize() ? mRowData[row] : nullptr;
}

void TIconListBoxCore::SetData(unsigned short row, void *data)
{
  if (row < mRowData.GetSize()) mRowData[row] = data;
}

bool TIconListBoxCore::ContentCell(int row, int column, XmLGridRow &r, XmLGridColumn &c) const
{
  if (mGrid == nullptr) return false;
  r = XmLGridGetRow(mGrid, XmCONTENT, row);
  c = XmLGridGetColumn(mGrid, XmCONTENT, column);
  return r != nullptr && c != nullptr;
}

void TIconListBoxCore::GetCellString(int row, int column, VRX_String &text) const
{
  text = "";
  if (mGrid == nullptr) return;
  XmString s = XmLGridGetCellString(mGrid, XmCONTENT, row, column);
  if (s != nullptr) {
    text = s;
    XmStringFree(s);
  }
}

void TIconListBoxCore::SetCellString(int row, int column, const VRX_String &text, char *charset)
{
  if (mGrid == nullptr) return;
  XmString s = XmStringCreateLtoR(const_cast<char *>(text.GetText()), charset);
  XmLGridSetCellString(mGrid, XmCONTENT, row, column, s);
  XmStringFree(s);
}

void TIconListBoxCore::SetCellTextLater(int row, int column)
{
  if (mGrid != nullptr) XmLGridSetCellTextLater(mGrid, row, column);
}

void TIconListBoxCore::SetTextProc(XmLGridTextProc proc, XtPointer closure)
{
  if (mGrid != nullptr) XmLGridSetTextProc(mGrid, proc, closure);
}

void TIconListBoxCore::SetCellIcon(int row, int column, unsigned short iconId, int title)
{
  if (mGrid == nullptr) return;
  Pixmap pixmap = XmUNSPECIFIED_PIXMAP, mask = XmUNSPECIFIED_PIXMAP;
  if (iconId != 0 && mIconTable != nullptr) mIconTable->IconNameToTransPixmap(iconId, pixmap, mask);
  XmLGridSetCellPixmap(mGrid, title ? XmHEADING : XmCONTENT, row, column, pixmap, mask,
                       (XtPointer)(unsigned long)iconId);
}

void TIconListBoxCore::GetCellIcon(int row, int column, unsigned short &iconId) const
{
  XmLGridRow r;
  XmLGridColumn c;
  if (!ContentCell(row, column, r, c)) return;
  XtPointer data = XmLGridGetCellUserData(mGrid, XmCONTENT, row, column);
  iconId = static_cast<unsigned short>(reinterpret_cast<unsigned long>(data));
}

void TIconListBoxCore::DoSetIconID(unsigned short row, unsigned short iconId) { SetCellIcon(row, 0, iconId, 0); }

// ---- sorted insertion -------------------------------------------------------

unsigned short TIconListBoxCore::GetInsertionPosition(const VRX_String &text, void *data) const
{
  return mSorted ? BinarySearch(text, data) : CountRows();
}

unsigned short TIconListBoxCore::BinarySearch(const VRX_String &text, void *data) const
{
  return ListSortedPosition(
      CountRows(), text, data, mCompare, [this](unsigned short i, VRX_String &t) { GetCellString(i, mSortColumn, t); },
      [this](unsigned short i) {
        void *d = nullptr;
        GetData(i, d);
        return d;
      });
}

// ---- selection --------------------------------------------------------------

void TIconListBoxCore::SetSelectionPolicy(void *policyValue)
{
  if (mGrid == nullptr) return;
  unsigned char policy = static_cast<unsigned char>(reinterpret_cast<unsigned long>(policyValue));
  unsigned short selected = CountSelected();
  if (policy == XmSELECT_NONE) {
    XmLGridDeselectAllRows(mGrid, False);
  } else if (policy == XmSELECT_SINGLE_ROW || policy == XmSELECT_BROWSE_ROW) {
    if (selected >= 2) {
      mSelectionPolicy = policy;
      int count = 0;
      int *rows = GetSelection(count);
      if (count > 0) SetSelected(1, static_cast<unsigned short>(rows[0]));
      delete[] rows;
    } else if (selected == 0 && CountRows() > 0) {
      SetCurrentSelection(0);
    }
  }
  if (mGrid == nullptr) return;
  XtVaSetValues(mGrid, XmNselectionPolicy, policy, XmNautoSelect, False, nullptr);
  mSelectionPolicy = policy;
}

int TIconListBoxCore::set_list_selectionPolicy(void *value)
{
  unsigned long policy = LB::GridPolicyOfMotif(reinterpret_cast<unsigned long>(value));
  SetSelectionPolicy(reinterpret_cast<void *>(policy));
  return mSelectionPolicy == XmSELECT_MULTIPLE_ROW;
}

int TIconListBoxCore::HasSelection() const { return mGrid != nullptr && XmLGridGetSelectedRowCount(mGrid) > 0; }

unsigned short TIconListBoxCore::CountSelected() const
{
  return mGrid != nullptr ? static_cast<unsigned short>(XmLGridGetSelectedRowCount(mGrid)) : 0;
}

int TIconListBoxCore::GetCurrentSelection(unsigned short &row) const
{
  int first = mGrid != nullptr ? XmLGridGetSelectedRow(mGrid) : -1;
  if (first == -1) return 0;
  row = static_cast<unsigned short>(first);
  return 1;
}

void TIconListBoxCore::SetCurrentSelection(unsigned short row)
{
  if (mGrid == nullptr) return;
  XmLGridSelectRow(mGrid, row, True);
  if (mGrid != nullptr && !XmLGridRowIsVisible(mGrid, row)) XtVaSetValues(mGrid, XmNscrollRow, (int)row, nullptr);
}

void TIconListBoxCore::ClearCurrentSelection()
{
  if (mGrid != nullptr) XmLGridDeselectAllRows(mGrid, True);
}

int *TIconListBoxCore::GetSelection(int &count) const
{
  count = mGrid != nullptr ? XmLGridGetSelectedRowCount(mGrid) : 0;
  int *rows = new (std::nothrow) int[count > 0 ? count : 1];
  if (rows == nullptr) throw 1000;
  if (count > 0 && XmLGridGetSelectedRows(mGrid, rows, count) != 0) count = 0;
  return rows;
}

int TIconListBoxCore::GetSelected(unsigned short row) const
{
  int count = 0;
  int *rows = GetSelection(count);
  int found = 0;
  for (int i = 0; i < count && !found; i++) found = rows[i] == row;
  delete[] rows;
  return found;
}

void TIconListBoxCore::SetSelected(int select, unsigned short row)
{
  if (mGrid == nullptr) return;
  if (select) {
    if (mSelectionPolicy != XmSELECT_MULTIPLE_ROW) XmLGridDeselectAllRows(mGrid, True);
    if (mGrid != nullptr) XmLGridSelectRow(mGrid, row, True);
  } else {
    XmLGridDeselectRow(mGrid, row, True);
  }
}

void TIconListBoxCore::SelectAll(int select)
{
  if (mGrid == nullptr) return;
  if (select) XmLGridSelectAllRows(mGrid, False);
  else XmLGridDeselectAllRows(mGrid, False);
  if (CountRows() > 0) Broadcast(select ? kMsgRowSelected : kMsgRowDeselected);
}

// ---- updates and focus ------------------------------------------------------

void TIconListBoxCore::StopUpdates()
{
  if (mGrid != nullptr) XtVaSetValues(mGrid, XmNlayoutFrozen, True, nullptr);
}

void TIconListBoxCore::StartUpdates()
{
  if (mGrid != nullptr) XtVaSetValues(mGrid, XmNlayoutFrozen, False, nullptr);
}

int TIconListBoxCore::IsUpdating() const
{
  Boolean frozen = False;
  if (mGrid != nullptr) XtVaGetValues(mGrid, XmNlayoutFrozen, &frozen, nullptr);
  return !frozen;
}

void TIconListBoxCore::ForceUpdate()
{
  if (mGrid != nullptr) XmLGridRedrawAll(mGrid);
}

void TIconListBoxCore::SetSensitive(int sensitive)
{
  if (mGrid == nullptr) return;
  Pixel text = sensitive ? mForeground : mTitleBackground;
  Pixel selectText = sensitive ? mContentsBackground : mTitleBackground;
  Pixel selectBack = sensitive ? mForeground : mContentsBackground;
  XtVaSetValues(mGrid, XmNcellDefaults, True, XmNcellForeground, text, nullptr);
  XtVaSetValues(mGrid, XmNrowType, XmCONTENT, XmNrow, -1, XmNcolumn, -1, XmNcellForeground, text, nullptr);
  XtVaSetValues(mGrid, XmNselectForeground, selectText, XmNselectBackground, selectBack, XtNsensitive,
                sensitive ? True : False, nullptr);
}

int TIconListBoxCore::HasFocus() const
{
  if (mGrid == nullptr) return 0;
  Widget focus = XmGetFocusWidget(mGrid);
  if (focus == nullptr) return 0;
  Widget text = nullptr;
  XtVaGetValues(mGrid, XmNtextWidget, &text, nullptr);
  return focus == mGrid || focus == mHorizScrollBar || focus == mVertScrollBar || (text != nullptr && focus == text);
}

// ---- callbacks --------------------------------------------------------------

void TIconListBoxCore::DoSelection(XmLGridCallbackStruct *cb)
{
  switch (cb->reason) {
    case XmCR_SELECT_ROW: Broadcast(kMsgRowSelected); break;
    case XmCR_DESELECT_ROW: Broadcast(kMsgRowDeselected); break;
    case XmCR_SELECT_CELL:
      mSortColumn = static_cast<unsigned short>(cb->column);
      Broadcast(kMsgTitleClicked);
      break;
    default: break;
  }
}

void TIconListBoxCore::DoActivate(XmLGridCallbackStruct *cb)
{
  if (cb->rowType == XmHEADING || cb->columnType == XmHEADING) {
    mSortColumn = static_cast<unsigned short>(cb->column);
    Broadcast(kMsgTitleActivated);
  } else {
    Broadcast(kMsgRowActivated);
  }
}

void TIconListBoxCore::DoButtonRelease(XEvent *event)
{
  // The handler also gets the events no mask selects (NoExpose after a copy).
  if (event->type != ButtonRelease) return;
  Broadcast(kMsgButtonReleased);
  if (mGrid == nullptr) return;
  unsigned char rowType, columnType;
  int row, column;
  int x = event->xbutton.x, y = event->xbutton.y;
  if (XmLGridXYToRowColumn(mGrid, x, y, &rowType, &row, &columnType, &column) >= 0) return;
  Time time = event->xbutton.time;
  Shared &last = mShared;
  if (last.time != 0 && time >= last.time &&
      time - last.time <= static_cast<Time>(XtGetMultiClickTime(XtDisplay(mGrid))) &&
      std::abs(x - last.x) < kDoubleClickSlop && std::abs(y - last.y) < kDoubleClickSlop) {
    last.time = 0;
    Broadcast(kMsgDoubleClickOutside);
    return;
  }
  last.time = time;
  last.x = x;
  last.y = y;
}

void TIconListBoxCore::DoSelectionCallback(Widget, XtPointer client, XtPointer call)
{
  try {
    static_cast<TIconListBoxCore *>(client)->DoSelection(static_cast<XmLGridCallbackStruct *>(call));
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void TIconListBoxCore::DoActivateCallback(Widget, XtPointer client, XtPointer call)
{
  try {
    static_cast<TIconListBoxCore *>(client)->DoActivate(static_cast<XmLGridCallbackStruct *>(call));
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void TIconListBoxCore::DoConfigureHandler(Widget, XtPointer client, XEvent *event, Boolean *)
{
  try {
    // A grid sized before it had a window sees no ConfigureNotify: its map
    // counts as well.
    auto *self = static_cast<TIconListBoxCore *>(client);
    if (event == nullptr || (event->type != ConfigureNotify && event->type != MapNotify) ||
        self->mLastWidths.empty() || self->mGrid == nullptr)
      return;
    Dimension width = 0;
    XtVaGetValues(self->mGrid, XtNwidth, &width, nullptr);
    if (width == self->mGridWidth) return;
    self->AdjustAfterResize(static_cast<int>(self->mLastWidths.size()), self->mLastWidths.data());
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void TIconListBoxCore::DoButtonReleaseHandler(Widget, XtPointer client, XEvent *event, Boolean *)
{
  try {
    static_cast<TIconListBoxCore *>(client)->DoButtonRelease(event);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}
