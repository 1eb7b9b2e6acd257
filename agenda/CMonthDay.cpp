/* A day cell of the month grid: its widgets, colours, title and resizing. */
#include "VRX_Database.h"

#include "CMonthDay.h"

#include <stdio.h>

#include "XmL.h"
#include "Xi.h"

#include "CAgendaWindow.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "CMenu.h"
#include "CMenuCommand.h"
#include "CMonthView.h"
#include "VRX_DateAndTime.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"

namespace {
Pixel ColorOf(U16 n)
{
  CApplication *app = CApplication::GetApp();
  CColorTable *colors = app ? app->GetColorTable() : nullptr;
  return colors ? colors->CColorToPixel(n) : 0;
}
}  // namespace

// ---- the list ----

void CMonthDayList::create(Widget parent)
{
  CNoteListBox::create(parent);
  Widget grid = mGridList->GetGrid();
  if (!grid)
    return;
  // A heading row: the day number over the icon columns, the holiday over the text.
  mGridList->AddTitleRows(1, 1);
  XtVaSetValues(grid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, 0, XmNcellType, XmSTRING_CELL,
                XmNcellColumnSpan, 1, nullptr);
  XtVaSetValues(grid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, 0, XmNcellAlignment, XmALIGNMENT_LEFT,
                nullptr);
  XtVaSetValues(grid, XtNborderWidth, 0, nullptr);
}

void CMonthDayList::SetTitle(int column, const VRX_String &text, Pixel foreground, const char *tag)
{
  if (column >= 0 && column < kTitleColumns) {
    Title &t = mTitles[column];
    if (t.set && t.text == text.GetText() && t.foreground == foreground && t.tag == tag)
      return;
    t.set = true;
    t.text = text.GetText();
    t.tag = tag;
    t.foreground = foreground;
  }
  mGridList->SetColumnTitle(0, column, text, foreground, const_cast<char *>(tag));
}

// Both change the title row's background, which a title set takes again.
void CMonthDayList::ForgetTitles()
{
  for (Title &t : mTitles)
    t.set = false;
}

void CMonthDayList::SetBackground(Pixel pixel)
{
  ForgetTitles();
  mGridList->SetContentsBackground(pixel);
}

void CMonthDayList::ViewFocus(int focused)
{
  ForgetTitles();
  mGridList->ViewFocus(focused);
}

// ---- the cell ----

CMonthDay::CMonthDay(Widget parent, CMonthView *view, CListener *listener, U16 row, U16 col, const VRX_Rect &rect)
    : BxUIComponent("CMonthDay"), VRX_MonthDay(MV_DATE()), mRect(), mRow(row), mCol(col), mStretch(nullptr),
      mList(nullptr), mMonthView(view), mResizing(0)
{
  rect.AsPlatformRect(mRect);
  if (listener)
    AddListener(listener);
  create(parent);
  manage();
}

CMonthDay::~CMonthDay()
{
  mNoteList = nullptr;
  delete mList;
  mList = nullptr;
}

void CMonthDay::create(Widget parent)
{
  Arg args[8];
  Cardinal n = 0;
  XtSetArg(args[n], XmNx, mRect.x); n++;
  XtSetArg(args[n], XmNy, mRect.y); n++;
  XtSetArg(args[n], XmNwidth, mRect.width < kMinSize ? (int)kMinSize : (int)mRect.width); n++;
  XtSetArg(args[n], XmNheight, mRect.height < kMinSize ? (int)kMinSize : (int)mRect.height); n++;
  XtSetArg(args[n], XmNborderWidth, 0); n++;
  XtSetArg(args[n], XmNminimumWidth, kMinSize); n++;
  XtSetArg(args[n], XmNminimumHeight, kMinSize); n++;
  mStretch = XiCreateStretch(parent, const_cast<char *>("CMonthDay"), args, n);
  _w = mStretch;
  installDestroyHandler();
  XtAddCallback(mStretch, XmNresizeCallback, DoResizeCallback, this);
  char name[32];
  snprintf(name, sizeof name, "grid(%d,%d)", (int)mRow, (int)mCol);
  mList = new CMonthDayList(name, this);
  mList->create(mStretch);
  mList->AddListener(this);
  mList->manage();
  mNoteList = mList;
}

void CMonthDay::SetDate(const MV_DATE &date, U32 start, U32 end)
{
  VRX_MonthDay::SetDate(date, start, end);
  char label[8];
  snprintf(label, sizeof label, "%d", (int)date.dmy.Day);
  const U16 background = mToday ? 20 : 14;
  const U16 color = mToday ? 4 : !mInMonth ? 18 : mOnWeekend ? 21 : 4;
  mList->SetBackground(ColorOf(background));
  mList->SetTitle(0, VRX_String(label), ColorOf(color), mToday ? "BOLD" : "NORMAL");
  SetActive(MV_DateValid(date));
}

void CMonthDay::SetActive(int active)
{
  // The list takes no drops while it is insensitive.
  if (mStretch)
    XtSetSensitive(mStretch, active ? True : False);
}

void CMonthDay::SetHoliday(VRX_Event *holiday)
{
  VRX_MonthDay::SetHoliday(holiday);
  VRX_String title;
  if (mHoliday) {
    const OVIAPI_Event *e = nullptr;
    mHoliday->GetPtr(e);
    title = e->EventTitle;
  }
  mList->SetTitle(2, title, ColorOf(17), "NORMAL");
}

void CMonthDay::SetGeometry(XRectangle &rect)
{
  const bool same = rect.x == mRect.x && rect.y == mRect.y && rect.width == mRect.width &&
                    rect.height == mRect.height;
  if (same && !mResizing)
    return;
  if (rect.width < kMinSize)
    rect.width = kMinSize;
  if (rect.height < kMinSize)
    rect.height = kMinSize;
  XtVaSetValues(mStretch, XmNx, rect.x, XmNy, rect.y, XmNwidth, rect.width, XmNheight, rect.height, nullptr);
  mRect = rect;
  mList->AdjustAfterResize();
}

void CMonthDay::DoResizeCallback(Widget w, XtPointer client, XtPointer call)
{
  try {
    static_cast<CMonthDay *>(client)->DoResize(w, client, call);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CMonthDay", thrown);
  }
}

void CMonthDay::DoResize(Widget, XtPointer, XtPointer call)
{
  XiStretchCallbackStruct *cb = static_cast<XiStretchCallbackStruct *>(call);
  if (!cb || !cb->resized || !mMonthView)
    return;
  XRectangle r;
  r.x = cb->x;
  r.y = cb->y;
  r.width = cb->width;
  r.height = cb->height;
  mResizing = 1;
  try {
    mMonthView->AdjustAfterCellResize(mRow, mCol, r);
  } catch (...) {
    mResizing = 0;
    throw;
  }
  mResizing = 0;
}

void CMonthDay::ShowSelectedTime()
{
  VRX_NoteListData *data = mList->GetSelectedData();
  VRX_NoteListEventData *row = data ? data->AsEventData() : nullptr;
  CAgendaWindow *window = mMonthView ? mMonthView->GetWindow() : nullptr;
  if (!row || row->GetClassId() != 0 || !window)
    return;
  VRX_Event *event = row->GetEvent();
  VRX_String label, title;
  VRX_GenPrefs::FormatTimeRange(event->GetStartTime(), event->GetEndTime(), label);
  if (row->IsTimeOnlyViewable())
    title.Load(4770);
  else
    row->GetTitle(title);
  label += " ";
  label += title;
  CMenu::SetCommandLabel(window, STATUSTEXT, label, 3);
}

void CMonthDay::ListenToMessage(mID message, void *)
{
  switch (message) {
  case 38:
    if (MV_DateValid(mDate) && mMonthView) {
      mList->ViewFocus(1);
      mMonthView->ChangeFocus(this);
    }
    return;
  case 21:
    ShowSelectedTime();
    mList->UpdateMenuForSelection(21);
    return;
  default:
    // the selection to the window, a row opened, a new meeting on the day
    mList->UpdateMenuForSelection((int)message);
    return;
  }
}
