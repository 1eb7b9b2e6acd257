#include "CEventWindow.h"

#include <algorithm>
#include <cstring>

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include "CAlert.h"
#include "CApplication.h"
#include "CDateControl.h"
#include "CDuration.h"
#include "CEventEditor.h"
#include "CEventTabAttachment.h"
#include "CEventTabAttendee.h"
#include "CEventTabOption.h"
#include "CEventTabReply.h"
#include "CIconListFit.h"
#include "CMenu.h"
#include "CNameCtrl.h"
#include "CPlaceholderText.h"
#include "CScrolledText.h"
#include "CTextField.h"
#include "CTimeControl.h"
#include "CToolbar.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_EditorUi.h"
#include "VRX_Event_Editor_Mgr.h"
#include "Xi.h"

namespace {

const unsigned short kDateIconColumns = 4;

void Report(int thrown) { CApplication::ReportCallbackException("CEventWindow", thrown); }

void SetLabel(Widget w, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  XtVaSetValues(w, XmNlabelString, s, nullptr);
  XmStringFree(s);
}

Widget Label(Widget parent, const char *name, const char *text)
{
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, nullptr);
  SetLabel(w, text);
  return w;
}

void SetCommandText(CWindow *window, MENU_COMMAND command, const char *text)
{
  VRX_String label(text);
  CMenu::SetCommandLabel(window, command, label, CMenu::kTargetBoth);
}

/* Shows the area when hidden and hides it when shown; the command's label
** says what it does next. */
void ToggleArea(CWindow *window, Widget area, MENU_COMMAND command, const char *showText, const char *hideText)
{
  if (area == nullptr) return;
  if (XtIsManaged(area)) {
    XtUnmanageChild(area);
    SetCommandText(window, command, showText);
  } else {
    XtManageChild(area);
    SetCommandText(window, command, hideText);
  }
}

}  // namespace

CEventWindow::EEventWindowType CEventWindow::WindowTypeOf(int mode, U16 eventClass, int attends)
{
  if (eventClass > 4) return eTypeOther;
  bool meeting = eventClass == 0, holiday = eventClass == 1 || eventClass == 2;
  switch (mode) {
    case eEventNew: return meeting ? eTypeNew : eTypeOther;
    case eEventModify: return meeting ? eTypeModify : holiday ? eTypeViewAttends : eTypeOther;
    case eEventReply: return eTypeReply;
    case eEventView:
      if (meeting) return attends ? eTypeReply : eTypeViewMeeting;
      return attends ? eTypeViewAttends : eTypeView;
    default: return eTypeOther;
  }
}

VRX_Event_Window *CEventWindow::Display(Widget parent, OVIAPI_xInstanceId instance, const OVIAPI_xItemId &owner,
                                        const OVIAPI_xItemId &viewWorking, const OVIAPI_xItemId &viewCalendar,
                                        EEventDialogMode mode, int forEventOwner, const VRX_String *title,
                                        U16 eventClass, U32 start, U32 duration, HLIST *attendees)
{
  CEventEditor *editor = new CEventEditor;
  int loaded = 0;
  try {
    loaded = editor->InitEventEditor(instance, owner, viewWorking, viewCalendar, mode, eventClass, title, start,
                                     duration, attendees);
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CEventWindow", 0, thrown);
  }
  if (!loaded) {
    delete editor;
    return nullptr;
  }
  EEventWindowType type = WindowTypeOf(mode, editor->GetEventClass(), editor->WorkingIsAttendee());
  CEventWindow *window = new CEventWindow(type, mode);
  window->Start(parent, editor, instance, owner, viewWorking, viewCalendar, forEventOwner, title, start, duration);
  return window;
}

void CEventWindow::Start(Widget parent, VRX_Event_Editor *editor, const OVIAPI_xInstanceId &instance,
                         const OVIAPI_xItemId &owner, const OVIAPI_xItemId &viewWorking,
                         const OVIAPI_xItemId &viewCalendar, int forEventOwner, const VRX_String *title, U32 start,
                         U32 duration)
{
  Initialise(0, {0, 0, 0, 0});
  mEditor = editor;   // owned from here; the logic's SetInput sets it again
  create(parent);
  SetInput(editor, instance, owner, viewWorking, viewCalendar, mMode, forEventOwner, title, start, duration);
  InitWindow();
  XtRealizeWidget(GetShell());
  WidenForToolbar();
  Show();
}

void CEventWindow::WidenForToolbar()
{
  CToolbar *toolbar = GetToolbar();
  Widget bar = toolbar ? toolbar->GetToolbarWidget() : nullptr;
  // The answer area cuts its texts to the width of a first layout.
  if (bar == nullptr || !XtIsRealized(GetShell()) || mReplyPage) return;
  XtWidgetGeometry preferred;
  memset(&preferred, 0, sizeof preferred);
  XtQueryGeometry(bar, nullptr, &preferred);
  Dimension width = 0, shell = 0;
  XtVaGetValues(bar, XmNwidth, &width, nullptr);
  XtVaGetValues(GetShell(), XmNwidth, &shell, nullptr);
  if ((preferred.request_mode & CWWidth) && preferred.width > width) width = preferred.width;
  Position barX = 0, barY = 0, shellX = 0, shellY = 0;
  XtTranslateCoords(bar, 0, 0, &barX, &barY);
  XtTranslateCoords(GetShell(), 0, 0, &shellX, &shellY);
  const int want = std::min<int>(barX - shellX + width + 2, WidthOfScreen(XtScreen(GetShell())));
  if (want <= shell) return;
  XtVaSetValues(GetShell(), XmNwidth, (Dimension)want, nullptr);
}

CEventWindow *CEventWindow::GetEventWindow(Widget w)
{
  CWindow *window = w ? CWindow::GetWindow(w) : nullptr;
  return window ? window->AsEventWindow() : nullptr;
}

void CEventWindow::RaiseAndSelect(VRX_Event_Window *window, const OVIAPI_xInstanceId &instance)
{
  CEventWindow *self = dynamic_cast<CEventWindow *>(window);
  if (self == nullptr) return;
  self->Raise();
  self->TakeKeys();
  if (self->DateRowOf(instance) < 0) return;
  self->SelectAllEventInstance(0);
  self->SelectEventInstance(instance, 1);
  self->OnListDateSelectionChange();
}

void CEventWindow::TakeKeys()
{
  Widget shell = GetShell();
  if (shell == nullptr || !XtIsRealized(shell)) return;
  // only a shown window may take the focus (a deiconified one maps later)
  ::Display *display = XtDisplay(shell);
  XWindowAttributes at;
  if (XGetWindowAttributes(display, XtWindow(shell), &at) && at.map_state == IsViewable)
    XSetInputFocus(display, XtWindow(shell), RevertToParent, XtLastTimestampProcessed(display));
  if (mTitleField && mTitleField->GetTextWidget()) XmProcessTraversal(mTitleField->GetTextWidget(), XmTRAVERSE_CURRENT);
}

CEventWindow::CEventWindow(EEventWindowType type, EEventDialogMode mode) : CWindow("CEventWindow"), mWindowType(type)
{
  mMode = mode;
  mAttendeePage = new CEventTabAttendee(*this);
  mAttendeeTab = mAttendeePage;
  mOptionPage = new CEventTabOption(*this);
  if (mode == eEventReply || mode == eEventView) mReplyPage = new CEventTabReply(*this);
}

CEventWindow::~CEventWindow()
{
  if (_w) XtUnmanageChild(_w);
  GetOutput();
  delete mEditor;
  mEditor = nullptr;
  mAttendeeTab = nullptr;
  delete mAttendeePage;
  delete mOptionPage;
  delete mAttachmentPage;
  delete mReplyPage;
  delete mTitleField;
  delete mLocationField;
  delete mDateControl;
  delete mStartTimeControl;
  delete mEndTimeControl;
  delete mDurationControl;
  delete mDetailsArea;
  delete mDates;
}

// ---- the widget tree ----

Widget CEventWindow::LabelledRow(Widget parent, const char *label)
{
  Widget row = XtVaCreateManagedWidget("row", xmRowColumnWidgetClass, parent, XmNorientation, XmHORIZONTAL,
                                       XmNpacking, XmPACK_TIGHT, XmNmarginHeight, 0, nullptr);
  (void)label;
  return row;
}

void CEventWindow::create(Widget parent)
{
  CWindow::create(parent);
  XtVaSetValues(mShell, XmNwidth, 600, nullptr);
  bool general = mWindowType <= eTypeOther;
  bool meeting = mEditor && mEditor->GetEventClass() == 0;
  Widget top = nullptr;
  if (general) {
    CreateGeneralArea(mFrame);
    top = mGeneralFrame;
    if (mWindowType == eTypeOther && !meeting) {
      for (BxUIComponent *c : {static_cast<BxUIComponent *>(mLocationField), static_cast<BxUIComponent *>(mStartTimeControl),
                               static_cast<BxUIComponent *>(mEndTimeControl), static_cast<BxUIComponent *>(mDurationControl)})
        c->unmanage();
      for (const char *name : {"*s_location", "*s_startTime", "*s_endTime", "*s_duration", "*row_location",
                               "*row_duration"})
        if (Widget w = XtNameToWidget(mGeneralFrame, name)) XtUnmanageChild(w);
    }
  }
  CreateTabArea(mFrame);
  XtVaSetValues(mTabFrame, XmNtopAttachment, top ? XmATTACH_WIDGET : XmATTACH_FORM, XmNtopWidget, top,
                XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);

  // Reply and view: a viewed holiday has no tab area; the reply area is
  // under the tab area.
  U16 eventClass = mEditor ? mEditor->GetEventClass() : 0;
  bool noTabs = mMode == eEventView && (eventClass == 1 || eventClass == 2);
  Widget above = mTabFrame;
  if (mReplyPage) {
    mReplyFrame = XtVaCreateManagedWidget("replyFrame", xmFrameWidgetClass, mFrame, XmNleftAttachment,
                                          XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
    if (noTabs)
      XtVaSetValues(mReplyFrame, XmNtopAttachment, XmATTACH_FORM, nullptr);
    else
      XtVaSetValues(mReplyFrame, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mTabFrame, nullptr);
    Widget toolbar = XtVaCreateManagedWidget("replyToolbar", xmFormWidgetClass, mReplyFrame, nullptr);
    mReplyPage->create(toolbar);
    XtVaSetValues(mReplyPage->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                  XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
    mReplyPage->InitPage();
    XtManageChild(mReplyPage->baseWidget());
    above = mReplyFrame;
  }
  Widget paned = XiCreatePaned(mFrame, const_cast<char *>("paned_details"), nullptr, 0);
  XtVaSetValues(paned, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNleftAttachment,
                XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, nullptr);
  mDetailsArea = new CScrolledText("scrolled_details");
  mDetailsArea->create(paned);
  set_text_rows(mDetailsArea, 3);
  mDetailsArea->manage();
  StopListening();
  mDetailsArea->AddListener(this);
  StartListening();
  // Shown later in a window of a fixed size: the pane takes its rows' room
  // from the details text.
  mDateList = XtVaCreateWidget("list_dates", xmFormWidgetClass, paned, XmNpaneMinimum, 80, nullptr);
  mDates = new TIconArrayListBox<OVIAPI_xInstanceId>("list_dates");
  mDates->create(mDateList);
  XtVaSetValues(mDates->baseWidget(), XmNheight, 120, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment,
                XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, nullptr);
  mDates->Initialise(kDateIconColumns);
  mDates->SetSelectionPolicy(LB::kMultipleRows);
  mDates->AddListener(this);
  FitIconListOnResize<kDateIconColumns>(mDates);
  mDates->manage();
  XtManageChild(mDateList);
  XtManageChild(paned);

  // Reply and view: the attendees are shown, not changed; a viewed holiday
  // has no tab area.
  mAttendeePage->ShowForMode(mMode, eventClass);
  if ((mMode == eEventReply || mMode == eEventView) && noTabs) XtUnmanageChild(mTabFrame);
  if (mWindowType == eTypeNew) {
    CMenu::SetCommandStatus(this, DELETESELECTION, 0);
    mWindowType = eTypeModify;
  }
  SetCommandText(this, WINEVENTSEND, mMode == eEventNew ? "Schedule" : "Update");
  if (mMode == eEventView) CMenu::SetCommandVisibility(this, WINEVENTSEND, 0, CMenu::kTargetBoth);
  // An entry answered or viewed is the owner's: nothing of it is deleted
  // or pasted here.
  if (AnswersOrViews()) {
    CMenu::SetCommandVisibility(this, WINEVENTDELETE, 0, CMenu::kTargetBoth);
    CMenu::SetCommandStatus(this, DELETESELECTION, 0);
    CMenu::SetCommandStatus(this, PASTE, 0);
  }
  // Free rooms while the entry is made or changed; a message about it to
  // its attendees while it is answered or viewed; neither for a holiday.
  bool holiday = eventClass == 1 || eventClass == 2;
  bool rooms = !holiday && (mMode == eEventNew || mMode == eEventModify);
  bool message = !holiday && (mMode == eEventReply || mMode == eEventView);
  CMenu::SetCommandVisibility(this, WINEVENTRESOURCES, rooms ? 1 : 0, CMenu::kTargetBoth);
  CMenu::SetCommandStatus(this, WINEVENTRESOURCES, rooms ? 1 : 0);
  CMenu::SetCommandVisibility(this, WINEVENTNEWMSG, message ? 1 : 0, CMenu::kTargetBoth);
  CMenu::SetCommandStatus(this, WINEVENTNEWMSG, message && mDatabase->mMailEnabled ? 1 : 0);
  // The attachment page and its commands: meetings being made, changed or
  // answered.
  bool attachments = mAttachmentPage && XtIsManaged(mAttachmentPage->baseWidget());
  for (MENU_COMMAND c : {WINEVENTATTACH, WINEVENTSHOWATTACHMENTS}) {
    CMenu::SetCommandVisibility(this, c, attachments ? 1 : 0, CMenu::kTargetBoth);
    CMenu::SetCommandStatus(this, c, attachments ? 1 : 0);
  }
  SetCommandText(this, TOGGLEDATESLIST, "Hide Dates List");
  // What only an agenda does.
  for (MENU_COMMAND c : {VIEWDAY, VIEWWEEK, VIEWMONTH, RESTOREGRID, FINDENTRY, INCREASESPACING, DECREASESPACING,
                         TIMECOMPRESS, TIMEEXPAND, COLORS, CHANGEGROUP})
    CMenu::SetCommandVisibility(this, c, 0, CMenu::kTargetBoth);
  for (MENU_COMMAND c : {CUT, COPY}) CMenu::SetCommandStatus(this, c, 0);
  XtManageChild(mMainForm);
}

void CEventWindow::CreateGeneralArea(Widget parent)
{
  mGeneralFrame = XtVaCreateManagedWidget("generalDetailsTBFrame", xmFrameWidgetClass, parent, XmNtopAttachment,
                                          XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                                          XmATTACH_FORM, nullptr);
  Widget area = XtVaCreateManagedWidget("generalDetailsArea", xmRowColumnWidgetClass, mGeneralFrame, XmNorientation,
                                        XmVERTICAL, XmNmarginHeight, 0, XmNspacing, 0, nullptr);
  Widget box = XtVaCreateManagedWidget("generalDetailsToolbar", xmRowColumnWidgetClass, area, XmNorientation,
                                       XmHORIZONTAL, XmNpacking, XmPACK_TIGHT, nullptr);
  Widget labels = XtVaCreateManagedWidget("labelButtonBox", xmRowColumnWidgetClass, box, XmNpacking,
                                          XmPACK_COLUMN, XmNentryAlignment, XmALIGNMENT_END, XmNspacing, 14, nullptr);
  Label(labels, "s_title", "Subject:");
  Label(labels, "s_location", "Location:");
  Label(labels, "s_date", "Date:");
  Label(labels, "s_duration", "Duration:");
  Widget fields = XtVaCreateManagedWidget("fieldsButtonBox", xmRowColumnWidgetClass, box, nullptr);
  mTitleField = new CTextField("edit_title");
  mTitleField->create(fields);
  set_ctextfield_columns(mTitleField, 32);
  set_ctextfield_maxLength(mTitleField, (int)sizeof(OVIAPI_EventInstance::Title) - 1);
  mTitleField->manage();
  mTitleField->AddListener(this);
  mLocationField = new CTextField("edit_location");
  mLocationField->create(fields);
  set_ctextfield_columns(mLocationField, 32);
  // as much as the instance keeps
  set_ctextfield_maxLength(mLocationField, (int)sizeof(OVIAPI_EventInstance::Location) - 1);
  mLocationField->manage();
  mLocationField->AddListener(this);

  Widget dateRow = XtVaCreateManagedWidget("_form_date", xmRowColumnWidgetClass, fields, XmNorientation,
                                           XmHORIZONTAL, XmNmarginHeight, 0, XmNmarginWidth, 0, nullptr);
  mDateControl = new CDateControl("date");
  mDateControl->create(dateRow);
  mDateControl->manage();
  mDateControl->AddListener(this);
  Label(dateRow, "s_startTime", "Start Time:");
  mStartTimeControl = new CTimeControl("time_start");
  mStartTimeControl->create(dateRow);
  mStartTimeControl->manage();
  mStartTimeControl->AddListener(this);

  Widget durationRow = XtVaCreateManagedWidget("_form_duration", xmRowColumnWidgetClass, fields, XmNorientation,
                                               XmHORIZONTAL, XmNmarginHeight, 0, XmNmarginWidth, 0, nullptr);
  mDurationControl = new CDuration("duration");
  mDurationControl->create(durationRow);
  mDurationControl->manage();
  mDurationControl->AddListener(this);
  Label(durationRow, "s_endTime", "End Time:");
  mEndTimeControl = new CTimeControl("time_end");
  mEndTimeControl->create(durationRow);
  mEndTimeControl->manage();
  mEndTimeControl->AddListener(this);

  Widget buttons = XtVaCreateManagedWidget("buttonsButtonBox", xmRowColumnWidgetClass, area, XmNorientation,
                                           XmHORIZONTAL, nullptr);
  mTentativeButton = XtVaCreateManagedWidget("btn_tentative", xmToggleButtonWidgetClass, buttons, nullptr);
  SetLabel(mTentativeButton, "Tentative");
  XtAddCallback(mTentativeButton, XmNvalueChangedCallback, TentativeCallback, this);
  mSuggestButton = XtVaCreateManagedWidget("btn_suggestTime", xmPushButtonWidgetClass, buttons, XmNwidth, 120,
                                           XmNheight, 30, XmNrecomputeSize, False, nullptr);
  SetLabel(mSuggestButton, "Suggest Time...");
  XtAddCallback(mSuggestButton, XmNactivateCallback, SuggestCallback, this);
  mRepeatingButton = XtVaCreateManagedWidget("btn_repeating", xmPushButtonWidgetClass, buttons, XmNwidth, 120,
                                             XmNheight, 30, XmNrecomputeSize, False, nullptr);
  SetLabel(mRepeatingButton, "Repeating...");
  XtAddCallback(mRepeatingButton, XmNactivateCallback, RepeatingCallback, this);
}

void CEventWindow::CreateTabArea(Widget parent)
{
  mTabFrame = XtVaCreateManagedWidget("optionsFrameOut", xmFrameWidgetClass, parent, nullptr);
  Widget inner = XtVaCreateManagedWidget("optionsFrameIn", xmFrameWidgetClass, mTabFrame, nullptr);
  Widget form = XtVaCreateManagedWidget("optionsToolbar", xmFormWidgetClass, inner, nullptr);
  mTabStack = XiCreateTabStack(form, const_cast<char *>("tabstack_options"), nullptr, 0);
  XtVaSetValues(mTabStack, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, XmNheight, 140, nullptr);
  mAttendeePage->create(mTabStack);
  mAttendeePage->SetChangeHook([](void *w) { static_cast<CEventWindow *>(w)->UpdateSendButton(); }, this);
  XmString s = XmStringCreateLocalized(const_cast<char *>("Attendees"));
  XtVaSetValues(mAttendeePage->baseWidget(), "tabLabelString", s, nullptr);
  XmStringFree(s);
  XtManageChild(mAttendeePage->baseWidget());
  mOptionPage->create(mTabStack);
  s = XmStringCreateLocalized(const_cast<char *>("Options"));
  XtVaSetValues(mOptionPage->baseWidget(), "tabLabelString", s, nullptr);
  XmStringFree(s);
  mOptionPage->InitTab(mEditor ? mEditor->GetEventClass() : 0, mMode);
  XtManageChild(mOptionPage->baseWidget());
  if (mEditor) {
    mAttachmentPage = new CEventTabAttachment(*this, *mEditor);
    mAttachmentPage->create(mTabStack);
    s = XmStringCreateLocalized(const_cast<char *>("Attachment"));
    XtVaSetValues(mAttachmentPage->baseWidget(), "tabLabelString", s, nullptr);
    XmStringFree(s);
    if (mEditor->GetEventClass() == 0 && mMode != eEventView) {
      mAttachmentPage->InitTab();
      XtManageChild(mAttachmentPage->baseWidget());
    }
  }
  XtManageChild(mTabStack);
}

// ---- messages and callbacks ----

void CEventWindow::ListenToMessage(mID message, void *param)
{
  try {
    if (param && param == static_cast<void *>(mDates))
      DateListMessage(message);
    else if (param && param == static_cast<void *>(mDateControl) && message == CDateControl::kMsgDateChanged)
      OnDate();
    else if (param && param == static_cast<void *>(mStartTimeControl) &&
             message == CTimeControl::kMsgTimeChanged)
      OnStartTime();
    else if (param && param == static_cast<void *>(mEndTimeControl) &&
             message == CTimeControl::kMsgTimeChanged) {
      U32 previous = mEndTime;
      unsigned long end = 0;
      mEndTimeControl->GetTime(end);
      if (end == mStartTime % 1440) {
        XBell(XtDisplay(mShell), 20);
        StopListening();
        mEndTimeControl->SetTime(static_cast<unsigned long>(previous));
        StartListening();
      } else {
        mEndTime = (U32)end;
      }
      OnEndTime();
    } else if (param && param == static_cast<void *>(mDurationControl) &&
               message == CDuration::kMsgDurationChanged)
      OnDuration();
    else if (message == CTextField::kMsgChanged && param && param == static_cast<void *>(mTitleField))
      OnTitle();
    else if (message == CTextField::kMsgChanged && param && param == static_cast<void *>(mLocationField))
      OnLocation();
    else if (message == CScrolledText::kMsgChanged && param && param == static_cast<void *>(mDetailsArea))
      OnDetail();
    else if (message == 27 || message == 28 || message == 29 || message == 30 || message >= 38)
      ;   // focus and other control notices
    else
      CWindow::ListenToMessage(message, param);
  } catch (int thrown) {
    Report(thrown);
  }
}

void CEventWindow::TentativeCallback(Widget, XtPointer client, XtPointer)
{
  try {
    static_cast<CEventWindow *>(client)->OnTentative();
  } catch (int thrown) {
    Report(thrown);
  }
}

void CEventWindow::SuggestCallback(Widget, XtPointer client, XtPointer)
{
  try {
    static_cast<CEventWindow *>(client)->OnSuggest();
  } catch (int thrown) {
    Report(thrown);
  }
}

void CEventWindow::RepeatingCallback(Widget, XtPointer client, XtPointer)
{
  CEventWindow *self = static_cast<CEventWindow *>(client);
  self->StopListening();
  try {
    self->MakeCurrent();   // the dialog opens over this window
    self->OnRepeating();
    bool one = self->GetDateRowCount() == 1;
    if (one) self->ShowOrHideListDate(0);
    CMenu::SetCommandStatus(self, TOGGLEDATESLIST, one ? 0 : 1);
  } catch (int thrown) {
    Report(thrown);
  }
  self->StartListening();
}

void CEventWindow::DateListMessage(mID message)
{
  if (!mReady || mSelectingDates) return;
  switch (message) {
    case TIconListBoxCore::kMsgRowSelected:
      OnListDateSelectionChange();
      break;
    case TIconListBoxCore::kMsgRowDeselected:
      // The editor still counts the dates selected before this change.
      if (mEditor->GetCountOfCurSelectEventInstance() >= 2) OnListDateSelectionChange();
      break;
    case TIconListBoxCore::kMsgRowActivated:
      OnViewConflict(0);
      break;
    default:
      break;
  }
}

// ---- life cycle and commands ----

void CEventWindow::InitWindow()
{
  // The window's command keys (Alt+W and the others) on every widget, the
  // text fields keeping their own editing keys.
  SetupTranslations(GetShell(), nullptr);
  // Delete in the date list deletes the selected dates.
  CApplication *app = CApplication::GetApp();
  if (app && app->winEventInstanceListTranslations && mDates && mDates->baseWidget())
    XtOverrideTranslations(mDates->baseWidget(), app->winEventInstanceListTranslations);
  VRX_Event_Window::InitWindow();
  // The owner answering or viewing in the own agenda.
  if (mReplyPage && mReplyFrame && mForEventOwner) {
    mReplyPage->InitPage();
    XmString agenda = XmStringCreateLocalized(const_cast<char *>("Agenda"));
    XtVaCreateManagedWidget("replyTabLabel", xmLabelWidgetClass, mReplyFrame, XmNlabelString, agenda, XmNchildType,
                            XmFRAME_TITLE_CHILD, nullptr);
    XmStringFree(agenda);
  }
  ShowOrHideListDate(0);
  UpdateSendButton();
  mReady = 1;
}

void CEventWindow::LoadData()
{
  VRX_Event_Window::LoadData();
  if (mAttendeePage && mAttendeePage->PeopleTableExist()) mAttendeePage->LoadData();
  if (mOptionPage && mOptionPage->baseWidget()) {
    mOptionPage->LoadData();
    mOptionPage->SetTabData();
  }
  if (mAttachmentPage && mAttachmentTab == mAttachmentPage) mAttachmentPage->SetTabData();
  SetWinData();
}

void CEventWindow::DoSend()
{
  TellTypedTimes();
  // From the window's own button or menu: deleted once that callback returned.
  if (OnSend()) DeleteLater();
}

void CEventWindow::DoClose()
{
  TellTypedTimes();
  if (OnClose()) CWindow::DoClose();
}

int CEventWindow::SettleChanges()
{
  if (DeletePending()) return 1;   // sent or closed already, going
  TellTypedTimes();
  if (!HasUnsentChanges()) return 1;
  Deiconify();
  Raise();
  if (!OnClose()) return 0;
  DeleteLater();
  return 1;
}

void CEventWindow::TellTypedTimes()
{
  // A time still being typed (its control kept the focus) is kept as shown.
  if (mStartTimeControl) mStartTimeControl->TellHeldTime();
  if (mEndTimeControl) mEndTimeControl->TellHeldTime();
}

int CEventWindow::OnSend()
{
  mLastSend = VRX_Event_Window::OnSend();
  return mLastSend;
}

void CEventWindow::DoDelete()
{
  if (AnswersOrViews()) return;   // the Delete key of the date list too
  mLastSend = -1;
  OnDelete();
  U32 rows = GetDateRowCount();
  if (rows == 1) {
    ShowOrHideListDate(0);
    CMenu::SetCommandStatus(this, TOGGLEDATESLIST, 0);
  }
  // Of an existing event the deletion was sent: the window ends only when
  // that send succeeded, so a refused one keeps the user's changes.
  if (rows == 0 && (mMode == eEventNew || mLastSend == 1)) DeleteLater();
}

void CEventWindow::UpdateSendButton()
{
  if (!mEditor) return;
  CMenu::SetCommandStatus(this, WINEVENTSEND, mEditor->CheckIfAttendeeListIsEmpty() <= 0 ? 1 : 0);
}

// ---- the date list ----

void CEventWindow::StopUpdateDateTable()
{
  if (mDateUpdatesHeld++ == 0 && mDates) mDates->StopUpdates();
}

void CEventWindow::StartUpdateDateTable()
{
  if (mDateUpdatesHeld == 0 || --mDateUpdatesHeld > 0 || !mDates) return;
  mDates->StartUpdates();
  mDates->ForceUpdate();
}

void CEventWindow::DeleteAllDateRows()
{
  if (mDates) mDates->DeleteAll();
}

U32 CEventWindow::AddDateRow(const VRX_String &text, const OVIAPI_xInstanceId &instance)
{
  return mDates ? mDates->Add(text, instance) : 0;
}

void CEventWindow::SetDateRowIcon(U32 row, int column, int icon)
{
  if (row < GetDateRowCount()) mDates->SetColumnIconID((unsigned short)row, (unsigned short)column, (unsigned short)icon);
}

U32 CEventWindow::GetDateRowCount() { return mDates ? mDates->CountItems() : 0; }

std::vector<U32> CEventWindow::GetSelectedDateRows()
{
  std::vector<U32> out;
  if (!mDates) return out;
  unsigned short count = 0;
  unsigned short *rows = mDates->GetSelection(count);
  for (unsigned short i = 0; i < count; i++) out.push_back(rows[i]);
  delete[] rows;
  std::sort(out.begin(), out.end());
  return out;
}

OVIAPI_xInstanceId CEventWindow::GetDateRowInstance(U32 row)
{
  OVIAPI_xInstanceId id;
  memset(&id, 0, sizeof id);
  if (row < GetDateRowCount()) mDates->GetData((unsigned short)row, id);
  return id;
}

void CEventWindow::DeleteDateRow(U32 row)
{
  if (row < GetDateRowCount()) mDates->Delete((unsigned short)row);
}

void CEventWindow::SelectAllEventInstance(int select)
{
  if (!mDates) return;
  mSelectingDates = true;
  mDates->SelectAll(select);
  mSelectingDates = false;
}

void CEventWindow::SelectEventInstance(const OVIAPI_xInstanceId &instance, int select)
{
  int row = DateRowOf(instance);
  if (row < 0 || !mDates) return;
  if ((select != 0) == (mDates->GetSelected((unsigned short)row) != 0)) return;
  mSelectingDates = true;
  mDates->SetSelected(select, (unsigned short)row);
  mSelectingDates = false;
}

// ---- tabs, list visibility, alerts ----

void CEventWindow::SwitchToTabAttendee()
{
  if (mAttendeePage && XtIsManaged(mAttendeePage->baseWidget()))
    XiTabStackSelectTab(mAttendeePage->baseWidget(), False);
  CMenu::SetCommandState(this, WINEVENTSHOWATTENDEES, 1);
  CMenu::SetCommandState(this, WINEVENTSHOWATTACHMENTS, 0);
  CMenu::SetCommandState(this, WINEVENTSHOWOPTIONS, 0);
}

void CEventWindow::SwitchToTabAttachment()
{
  if (!mAttachmentPage || !XtIsManaged(mAttachmentPage->baseWidget())) return;
  XiTabStackSelectTab(mAttachmentPage->baseWidget(), False);
  CMenu::SetCommandState(this, WINEVENTSHOWATTACHMENTS, 1);
  CMenu::SetCommandState(this, WINEVENTSHOWATTENDEES, 0);
  CMenu::SetCommandState(this, WINEVENTSHOWOPTIONS, 0);
}

void CEventWindow::SwitchToTabOption()
{
  if (mOptionPage && XtIsManaged(mOptionPage->baseWidget())) XiTabStackSelectTab(mOptionPage->baseWidget(), False);
  CMenu::SetCommandState(this, WINEVENTSHOWOPTIONS, 1);
  CMenu::SetCommandState(this, WINEVENTSHOWATTACHMENTS, 0);
  CMenu::SetCommandState(this, WINEVENTSHOWATTENDEES, 0);
}

void CEventWindow::ShowOrHideListDate(int show)
{
  if (!mDateList) return;
  if (show) {
    if (!XtIsManaged(mDateList) && GetDateRowCount() >= 2) XtManageChild(mDateList);
    SetCommandText(this, TOGGLEDATESLIST, "Hide Dates List");
  } else {
    if (XtIsManaged(mDateList)) XtUnmanageChild(mDateList);
    SetCommandText(this, TOGGLEDATESLIST, "Show Dates List");
  }
}

void CEventWindow::TellOnStatusLine(const VRX_String &text)
{
  VRX_String label(text);
  CMenu::SetCommandLabel(this, STATUSTEXT, label, CMenu::kTargetBoth);
}

void CEventWindow::ChangeAddressingAreaVisibility()
{
  ToggleArea(this, mTabFrame, TOGGLEADDRESSINGAREA, "Show Addressing Area", "Hide Addressing Area");
}

void CEventWindow::ChangeDateAndTimeVisibility()
{
  ToggleArea(this, mGeneralFrame, TOGGLEDATEANDTIME, "Show Date and Time", "Hide Date and Time");
}

int CEventWindow::GetStateOfDateTable() { return mDateList && XtIsManaged(mDateList) ? 1 : 0; }

int CEventWindow::HandleError(EError error)
{
  VRX_String text;
  EErrorKind kind = ErrorMessage(error, mEditor ? mEditor->GetEventClass() : 0, text);
  Widget parent = _w ? _w : mShell;
  switch (kind) {
    case eKindError: CAlert::DisplayError(parent, text, 1131, 0); return 0;
    case eKindWarning: CAlert::DisplayWarning(parent, text, 1131); return 0;
    default: {
      int button = CAlert::AskQuestion(parent, text, 1131, CAlert::kNo, kind == eKindYesNoCancel ? 1 : 0);
      return AnswerOf(kind, button);
    }
  }
}

// ---- the transfer between the controls and the logic ----

void CEventWindow::GetWinData()
{
  if (mDetailsArea && mEditor) mDetailsArea->GetString(mEditor->GetDetails());
  if (mMode == eEventReply && mReplyPage) mReplyPage->GetPageData();
  if (mMode != eEventNew && mMode != eEventModify) return;
  if (mTitleField) mTitleField->GetString(VRX_Event_Window::mTitle);
  if (mDateControl) {
    unsigned long date = 0;
    mDateControl->GetDate(date);
    mStartDate = (U32)date;
  }
  if (!IsMeeting()) return;
  if (mLocationField) mLocationField->GetString(mLocation);
  unsigned long value = 0;
  if (mStartTimeControl) {
    mStartTimeControl->GetTime(value);
    mStartTime = (U32)value;
  }
  if (mDurationControl) {
    mDurationControl->GetTime(value);
    mDuration = (U32)value;
  }
  if (mEndTimeControl) {
    mEndTimeControl->GetTime(value);
    mEndTime = (U32)value;
  }
  if (mTentativeButton) mTentative = XmToggleButtonGetState(mTentativeButton) ? 1 : 0;
}

void CEventWindow::ShowTitle()
{
  const VRX_String &title = VRX_Event_Window::mTitle;
  VRX_String shown;
  mTitleField->GetString(shown);
  mTitleField->SetString(title);
  // "Untitled" put in the field stands until the user types his own.
  const bool changed = shown.GetSize() != title.GetSize() || shown.Compare(title.GetText()) != 0;
  if (changed && title.GetSize() > 0 && IsUntitled()) CPlaceholderText::Mark(mTitleField->GetTextWidget());
}

void CEventWindow::SetWinData()
{
  StopListening();
  VRX_String title;
  CreateWindowTitle(title);
  if (title.GetText()[0]) SetTitle(title);
  if (mMode == eEventNew || mMode == eEventModify) {
    if (mTitleField) ShowTitle();
    if (mDateControl) mDateControl->SetDate(static_cast<unsigned long>(mStartDate));
    int several = mEditor && mEditor->GetCountOfCurSelectEventInstance() >= 2;
    if (IsMeeting()) {
      if (mLocationField) mLocationField->SetString(mLocation);
      if (mStartTimeControl) mStartTimeControl->SetTime(static_cast<unsigned long>(mStartTime));
      if (mDurationControl) mDurationControl->SetTime(static_cast<unsigned long>(mDuration));
      if (mEndTimeControl) {
        mEndTimeControl->SetMinTime((mStartTime + kMinDuration) % 1440);
        mEndTimeControl->SetTime(static_cast<unsigned long>(mEndTime));
      }
      if (mTentativeButton) XmToggleButtonSetState(mTentativeButton, mTentative ? True : False, False);
      if (mSuggestButton)
        XtSetSensitive(mSuggestButton, mAttendeePage->GetAttendeeCount() > 0 && !several ? True : False);
    } else {
      if (mSuggestButton) XtSetSensitive(mSuggestButton, False);
      if (mTentativeButton) XtSetSensitive(mTentativeButton, False);
    }
    if (mDateControl) XtSetSensitive(mDateControl->baseWidget(), several ? False : True);
    U32 rows = GetDateRowCount(), selected = (U32)GetSelectedDateRows().size();
    bool some = mMode != eEventNew && !AnswersOrViews() && selected > 0 && selected < rows;
    VRX_String word;
    word.Load(some ? (selected == 1 ? 4790 : 4796) : 4802);
    CMenu::SetCommandString(4773, word, DELETESELECTION, this, CMenu::kTargetBoth);
    CMenu::SetCommandStatus(this, DELETESELECTION, some ? 1 : 0);
  }
  if (mDetailsArea && mEditor) {
    U16 eventClass = mEditor->GetEventClass();
    VRX_String details = eventClass == 3 || eventClass == 4 ? VRX_String() : mEditor->GetDetails();
    mDetailsArea->SetString(details);
    // Typed into while the entry is made or changed; read only otherwise.
    mDetailsArea->SetModifiable(mMode == eEventNew || mMode == eEventModify ? 1 : 0);
  }
  if (mReplyPage) mReplyPage->SetPageData();
  if (GetDateRowCount() == 1) CMenu::SetCommandStatus(this, TOGGLEDATESLIST, 0);
  StartListening();
}

void CEventWindow::SetTimeEmptyMode(int empty)
{
  if (!IsMeeting()) return;
  if (mStartTimeControl) mStartTimeControl->SetEmptyMode(empty);
  if (mDurationControl) mDurationControl->SetEmptyMode(empty);
  if (mEndTimeControl) mEndTimeControl->SetEmptyMode(empty);
}

// ---- the command handlers ----

namespace {

int EventWindowCommand(MENU_COMMAND command, Widget w, Widget)
{
  CEventWindow *window = CEventWindow::GetEventWindow(w);
  if (window == nullptr) return 0;
  switch (command) {
    case WINEVENTSEND: window->DoSend(); break;
    case WINEVENTDELETE: window->DoDelete(); break;
    case WINEVENTSHOWATTENDEES: window->SwitchToTabAttendee(); break;
    case WINEVENTSHOWOPTIONS: window->SwitchToTabOption(); break;
    case WINEVENTSHOWATTACHMENTS: window->SwitchToTabAttachment(); break;
    case WINEVENTATTACH: window->OnAttach(); break;
    case WINEVENTRESOURCES: window->OnSuggestRoom(); break;
    case WINEVENTNEWMSG: window->OnMail(); break;
    case TOGGLEDATESLIST: window->OnDates(); break;
    case TOGGLEADDRESSINGAREA: window->ChangeAddressingAreaVisibility(); break;
    case TOGGLEDATEANDTIME: window->ChangeDateAndTimeVisibility(); break;
    default: return 0;
  }
  return 1;
}

// The new-entry commands of the windows that make their entries themselves
// (an agenda window, at the slot selected in its grid), installed before.
const MENU_COMMAND kNewEntryCommands[] = {NEWEVENT, NEWNOTE, NEWDAYEVENT};
CMenu::CommandHandler sNewEntryBefore[3] = {nullptr, nullptr, nullptr};

int NewEntryCommand(MENU_COMMAND command, Widget w, Widget shell)
{
  for (int i = 0; i < 3; i++)
    if (kNewEntryCommands[i] == command && sNewEntryBefore[i] && sNewEntryBefore[i](command, w, shell)) return 1;
  VRX_Database *db = VRX_Database::sDB;
  VRX_Event_Editor_Mgr *mgr = VRX_Event_Editor_Mgr::s_Event_Editor_Mgr;
  if (db == nullptr || mgr == nullptr) return 0;
  OVIAPI_xItemId user = db->GetCurrentItemId();
  CWindow *window = w ? CWindow::GetWindow(w) : nullptr;
  OVIAPI_xItemId calendar = window ? window->GetContextItemId() : user;
  if (calendar.ItemId == 0) calendar = user;
  U16 eventClass = command == NEWNOTE ? 3 : command == NEWDAYEVENT ? 4 : 0;
  OVIAPI_xInstanceId none;
  memset(&none, 0, sizeof none);
  mgr->Display(db, none, calendar, user, calendar, VRD_PERM_NEW, nullptr, eventClass, 0, 60, nullptr);
  return 1;
}

}  // namespace

void CEventWindow::InstallCommandHandlers()
{
  for (MENU_COMMAND c : {WINEVENTSEND, WINEVENTDELETE, WINEVENTSHOWATTENDEES, WINEVENTSHOWOPTIONS,
                         WINEVENTSHOWATTACHMENTS, WINEVENTATTACH, WINEVENTRESOURCES, WINEVENTNEWMSG, TOGGLEDATESLIST,
                         TOGGLEADDRESSINGAREA, TOGGLEDATEANDTIME})
    CMenu::SetCommandHandler(c, EventWindowCommand);
  for (int i = 0; i < 3; i++) {
    const CMenu::CommandHandler before = CMenu::GetCommandHandler(kNewEntryCommands[i]);
    if (before != NewEntryCommand) sNewEntryBefore[i] = before;
    CMenu::SetCommandHandler(kNewEntryCommands[i], NewEntryCommand);
  }
}
