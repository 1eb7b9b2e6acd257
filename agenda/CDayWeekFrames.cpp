/* The day and week frames' widgets and the week view's day titles. */
// The records before the X headers, which define Status.
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "CDayWeekFrames.h"

#include <Xm/Form.h>

#include "CAgendaWindow.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "CColumnTitleView.h"
#include "CNoteView.h"
#include "CRowTitleView.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_ScheduleColumn.h"
#include "Xi.h"

namespace {

const U32 kRowHeight = 20;

Widget NewFrameForm(const char *name, Widget parent, void *frame)
{
  return XtVaCreateWidget(name, xmFormWidgetClass, parent, XmNresizePolicy, XmRESIZE_GROW, XmNmarginWidth, 0,
                          XmNmarginHeight, 0, XmNuserData, frame, nullptr);
}

/* The notes strip as the first pane, its height the saved one (or 80). */
CNoteView *NewNoteView(Widget split, VRX_AgendaFrame &frame, int prefix, int height, CAgendaWindow *window)
{
  CNoteView *notes = new CNoteView(split, frame, 0, 0, prefix);
  // The lists' messages go to the window, and their context menus.
  if (window) {
    notes->AddListener(window);
    notes->SetWindow(window);
  }
  if (height > 0)
    XtVaSetValues(notes->baseWidget(), XmNheight, height, nullptr);
  return notes;
}

Widget NewSplit(Widget form, unsigned char orientation, const char *name)
{
  Arg args[6];
  Cardinal n = 0;
  XtSetArg(args[n], XmNorientation, orientation); n++;
  XtSetArg(args[n], XmNtopAttachment, XmATTACH_FORM); n++;
  XtSetArg(args[n], XmNbottomAttachment, XmATTACH_FORM); n++;
  XtSetArg(args[n], XmNleftAttachment, XmATTACH_FORM); n++;
  XtSetArg(args[n], XmNrightAttachment, XmATTACH_FORM); n++;
  Widget split = XiCreatePaned(form, const_cast<char *>(name), args, n);
  XtManageChild(split);
  return split;
}

Widget NewVerticalSplit(Widget form) { return NewSplit(form, XmVERTICAL, "split_vertical"); }

/* The day number of a date, 1 January 1991 being 1; 0 for a date out of range. */
U16 DayIdOf(const MV_DATE &date)
{
  MV_DATE copy = date;
  U16 day = 0;
  return MV_DateGetDayId(&copy, &day) == 0 ? day : 0;
}

/* The refresh that spends the skip after Initialise, then one pass of the
** cache's notices, which clears the download's marks. */
void DrawEntries(CAgendaView &view, VRX_AgendaFrame &frame)
{
  view.GetCCLView()->RefreshAgendaView(0);
  if (VRX_SharedData *cache = frame.GetDatabase().GetSharedData())
    cache->RefreshViews((VRX_DataView *)nullptr, 0);
}

}  // namespace

// ---- day ----

CDayFrame::CDayFrame(const char *name, Widget parent, CAgendaWindow *window, const OVIAPI_xItemId &item,
                     VRD_WORK_MODE mode, const MV_DATE &date, int notesHeight, int taskWidth,
                     const VRX_String &profileName)
    : BxUIComponent(name), VRX_DayFrame(window->GetDatabaseRef(), item, mode, &date), mForm(nullptr),
      mHorizontalSplit(nullptr), mVerticalSplit(nullptr), mTaskForm(nullptr), mNotesHeight(notesHeight),
      mTaskWidth(taskWidth), mProfileName(profileName),
      mWindow(window), mDragTimer(0)
{
  mProfileName += "-DayFrame";
  create(parent);
}

CDayFrame::~CDayFrame()
{
  if (mDragTimer)
    XtRemoveTimeOut(mDragTimer);
  mTaskList.reset();
  mNoteView.reset();
  mView.reset();
  mRowTitleView.reset();
}

void CDayFrame::create(Widget parent)
{
  mForm = NewFrameForm(_name, parent, this);
  _w = mForm;
  installDestroyHandler();
  CDayTaskPaneHook *tasks = GetDayTaskPaneHook();
  if (tasks) {
    // The grid and notes as the first pane, the tasks of the day the second.
    mHorizontalSplit = NewSplit(mForm, XmHORIZONTAL, "split_horizontal");
    mVerticalSplit = NewSplit(mHorizontalSplit, XmVERTICAL, "split_vertical");
  } else {
    mVerticalSplit = NewVerticalSplit(mForm);
  }
  mNoteView.reset(NewNoteView(mVerticalSplit, *this, 1, mNotesHeight, mWindow));
  mView.reset(new CDayView("CDayView", mVerticalSplit, mWindow, *this, mProfileName));
  mView->manage();
  mNoteView->SetOffsets(mView->GetRowTitleWidth(), 0);
  mWindow->AddListener(mView.get());
  mView->AddListener(mWindow);
  if (tasks) {
    // The pane keeps its width when the window is resized, the one it was
    // given or the user dragged its sash to: shrunk only where the grid has
    // no more to give, given back as the frame grows; the grid takes the
    // rest, any width.
    const int width = mTaskWidth > 0 ? mTaskWidth : 150;
    XtVaSetValues(mVerticalSplit, "paneMinimum", kGridPaneMinimum, "paneMaximum", 32767, nullptr);
    mTaskForm = XtVaCreateManagedWidget("taskForm", xmFormWidgetClass, mHorizontalSplit, XmNwidth, width,
                                        "preferredPaneSize", width, "resizeToPreferred", True, "skipAdjust", True,
                                        "paneMinimum", kTaskPaneMinimum, nullptr);
    mTaskList.reset(tasks->NewDayTaskPane(*this, mWindow->GetShell(), mTaskForm, DayIdOf(GetDateRangeStart())));
    if (mTaskList)
      mTaskList->AddListener(mWindow);
  }
}

void CDayFrame::KeepDraggedTaskWidth(Widget w, XtPointer client, XEvent *, Boolean *)
{
  // once the paned widget has laid the panes out at the sash's new place
  CDayFrame *frame = static_cast<CDayFrame *>(client);
  if (!frame->mDragTimer)
    frame->mDragTimer = XtAppAddTimeOut(XtWidgetToApplicationContext(w), 0, TakeDraggedTaskWidth, frame);
}

void CDayFrame::TakeDraggedTaskWidth(XtPointer client, XtIntervalId *)
{
  CDayFrame *frame = static_cast<CDayFrame *>(client);
  frame->mDragTimer = 0;
  if (!frame->mTaskForm)
    return;
  Dimension width = 0;
  XtVaGetValues(frame->mTaskForm, XmNwidth, &width, nullptr);
  XtVaSetValues(frame->mTaskForm, "preferredPaneSize", (int)width, nullptr);
}

void CDayFrame::InitialiseViews()
{
  mRowTitleView.reset(new CRowTitleView("dayView_rowTitleView", mWindow));
  InitColumns(mView->GetRowTitleWidth(), 100);
  static_cast<VRX_AgendaView &>(*mView).Initialise(0, kRowHeight);
  mNoteView->Initialise();
  if (mTaskList)
    mTaskList->Initialise(mWindow);
  SetBarCaption();
}

void CDayFrame::SetUpGrid()
{
  // the paned widget makes the sash once it lays its panes out
  if (Widget sash = mHorizontalSplit ? XtNameToWidget(mHorizontalSplit, "sash") : nullptr)
    XtAddEventHandler(sash, ButtonReleaseMask, False, KeepDraggedTaskWidth, this);
  mView->SetUpGrid(nullptr, mRowTitleView.get(), nullptr, mWindow->GetArrows());
  mNoteView->ResizeColumns();
  DrawEntries(*mView, *this);
}

void CDayFrame::SetFrameCaption()
{
  VRX_DayFrame::SetFrameCaption();
  mWindow->SetFrameTitle(this, mCaption, 18010);
}

void CDayFrame::SetBarCaptionSelf(const VRX_String &caption)
{
  // A frame kept behind another (a preference change reaches every frame)
  // leaves the window's bar to the frame shown.
  if (mWindow->GetCurrentFrame() == static_cast<VRX_AgendaFrame *>(this))
    mWindow->SetBarCaptionSelf(caption);
  if (mTaskList)
    mTaskList->ShowDaily(DayIdOf(GetDateRangeStart()));
}
bool CDayFrame::IsDayFrameOnTop() { return mWindow->IsViewingDayFrame(); }

int CDayFrame::CloseFrame()
{
  mWindow->DeleteLater();   // not inside the walk or callback that failed
  return 1;
}

namespace {
int WidthOf(Widget w)
{
  Dimension width = 0;
  if (w)
    XtVaGetValues(w, XmNwidth, &width, nullptr);
  return width;
}

int HeightOf(Widget w)
{
  Dimension h = 0;
  if (w)
    XtVaGetValues(w, XmNheight, &h, nullptr);
  return h;
}
}  // namespace

void CDayFrame::GetUserData(int &notesHeight, int &taskWidth)
{
  notesHeight = mNoteView ? HeightOf(mNoteView->baseWidget()) : mNotesHeight;
  taskWidth = mTaskForm ? WidthOf(mTaskForm) : mTaskWidth;
}

void CDayFrame::UpdateProfile(const char *section, const char *key)
{
  VRX_String name = key;
  name += "-DayFrame";
  mView->UpdateProfile(section, name.GetText());
}

// ---- week ----

CWeekFrame::CWeekFrame(const char *name, Widget parent, CAgendaWindow *window, const OVIAPI_xItemId &item,
                       VRD_WORK_MODE mode, const MV_DATE &date, int notesHeight, const VRX_String &profileName)
    : BxUIComponent(name), VRX_WeekFrame(window->GetDatabaseRef(), item, mode, &date), mForm(nullptr),
      mVerticalSplit(nullptr), mNotesHeight(notesHeight), mProfileName(profileName), mWindow(window)
{
  mProfileName += "-WeekFrame";
  create(parent);
}

CWeekFrame::~CWeekFrame()
{
  mNoteView.reset();
  mView.reset();
  mColumnTitleView.reset();
  mRowTitleView.reset();
}

void CWeekFrame::create(Widget parent)
{
  mForm = NewFrameForm(_name, parent, this);
  _w = mForm;
  installDestroyHandler();
  mVerticalSplit = NewVerticalSplit(mForm);
  mNoteView.reset(NewNoteView(mVerticalSplit, *this, 0, mNotesHeight, mWindow));
  Widget viewForm = XtVaCreateManagedWidget("weekViewForm", xmFormWidgetClass, mVerticalSplit, XmNmarginWidth, 0,
                                            XmNmarginHeight, 0, nullptr);
  mColumnTitleView.reset(new CColumnTitleView("weekView_colTitleView", viewForm, mWindow, 1));
  XtVaSetValues(mColumnTitleView->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_FORM, nullptr);
  mColumnTitleView->manage();
  mView.reset(new CWeekView("CWeekView", viewForm, mWindow, *this, mProfileName));
  XtVaSetValues(mView->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget,
                mColumnTitleView->baseWidget(), XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment,
                XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
  mView->manage();
  mWindow->AddListener(mView.get());
  mView->AddListener(mWindow);
  mNoteView->SetOffsets(mView->GetRowTitleWidth(), mView->GetScrollbarWidth());
}

void CWeekFrame::InitialiseViews()
{
  mRowTitleView.reset(new CRowTitleView("weekView_rowTitleView", mWindow));
  InitColumns(mView->GetRowTitleWidth(), 100);
  static_cast<VRX_AgendaView &>(*mView).Initialise(0, kRowHeight);
  mNoteView->Initialise();
  SetBarCaption();
}

void CWeekFrame::SetUpGrid()
{
  mView->SetUpGrid(mColumnTitleView.get(), mRowTitleView.get(), nullptr, mWindow->GetArrows());
  mView->SetTitleForeground();
  mNoteView->ResizeColumns();
  DrawEntries(*mView, *this);
}

void CWeekFrame::SetFrameCaption()
{
  VRX_WeekFrame::SetFrameCaption();
  mWindow->SetFrameTitle(this, mCaption, 18020);
}

void CWeekFrame::SetBarCaptionSelf(const VRX_String &caption)
{
  if (mWindow->GetCurrentFrame() == static_cast<VRX_AgendaFrame *>(this))
    mWindow->SetBarCaptionSelf(caption);
}

int CWeekFrame::CloseFrame()
{
  mWindow->DeleteLater();   // not inside the walk or callback that failed
  return 1;
}

void CWeekFrame::GetUserData(int &notesHeight, int &second)
{
  notesHeight = mNoteView ? HeightOf(mNoteView->baseWidget()) : mNotesHeight;
  second = -1;
}

void CWeekFrame::UpdateProfile(const char *section, const char *key)
{
  VRX_String name = key;
  name += "-WeekFrame";
  mView->UpdateProfile(section, name.GetText());
}

// ---- the week view ----

void CWeekView::OpenColumn(U16 column)
{
  MV_DATE date;
  if (!GetSchedColumnDate(column, date, "CWeekView"))
    return;
  BroadcastMessage(CAgendaWindow::kMsgShowDay, &date);
}

void CWeekView::SetTitleForeground()
{
  CColumnTitleView *titles = mColumnTitleView;
  CApplication *app = CApplication::GetApp();
  CColorTable *colors = app ? app->GetColorTable() : nullptr;
  if (!titles || !colors)
    return;
  for (U16 i = 0; i < GetSchedColumnCount(); i++) {
    VRX_ScheduleColumn *c = GetSchedColumn(i);
    if (!c)
      continue;
    if (c->IsToday()) {
      titles->SetBoldTitle(i);
      titles->SetForeground(i, colors->CColorToPixel(4));
    } else {
      titles->SetForeground(i, colors->CColorToPixel(c->IsWeekendDay() ? 21 : 4));
    }
  }
}
