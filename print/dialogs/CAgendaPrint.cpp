// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAgendaPrint.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/ToggleB.h>

#include <memory>
#include <new>

#include "CAlert.h"
#include "CDateControl.h"
#include "CRemoteUtils.h"

namespace {

struct Box { const char *name, *text; int flag; };
// In two columns, as the page kinds are read.
const Box kBoxes[] = {
    {"tbDaily1", "Daily", VRX_PagesToPrint::kFlagDaily},
    {"tbWeekly1", "Weekly", VRX_PagesToPrint::kFlagWeekly},
    {"tbMonthly1", "Monthly", VRX_PagesToPrint::kFlagMonthly},
    {"cAgendaPrint_btn_multiWeek", "Multi-week", VRX_PagesToPrint::kFlagMultiWeek},
    {"tbDayList1", "Day List", VRX_PagesToPrint::kFlagDayList},
    {"tbGroupDayList1", "Group Day List", VRX_PagesToPrint::kFlagGroupDayList},
    {"tbGroupDaily1", "Group Daily", VRX_PagesToPrint::kFlagGroupDaily},
    {"tbCalendar1", "Calendar", VRX_PagesToPrint::kFlagCalendar},
};

Widget Frame(Widget area, const char *name, const char *titleName, const char *title, const char *formName,
             Widget *form)
{
  Widget frame = XtVaCreateManagedWidget(name, xmFrameWidgetClass, area, XmNleftAttachment, XmATTACH_FORM,
                                         XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                                         nullptr);
  XmString s = XmStringCreateLocalized(const_cast<char *>(title));
  XtVaCreateManagedWidget(titleName, xmLabelWidgetClass, frame, XmNlabelString, s, XmNchildType,
                          XmFRAME_TITLE_CHILD, nullptr);
  XmStringFree(s);
  *form = XtVaCreateManagedWidget(formName, xmFormWidgetClass, frame, XmNmarginWidth, 6, XmNmarginHeight, 4,
                                  nullptr);
  return frame;
}

Widget Label(Widget form, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNlabelString, s, nullptr);
  XmStringFree(s);
  return w;
}

}  // namespace

void CAgendaPrint::Display(Widget parent, VRX_PagesToPrint *pages, VRX_String fileName)
{
  std::unique_ptr<CAgendaPrint> dialog(new (std::nothrow) CAgendaPrint("CAgendaPrint", parent));
  if (!dialog) throw 1000;
  dialog->InitializeDialog(pages);
  dialog->SetFileName(fileName);
  dialog->Show(dialog.get());
}

void CAgendaPrint::Display(Widget parent, VRX_PagesToPrint *pages)
{
  std::unique_ptr<CAgendaPrint> dialog(new (std::nothrow) CAgendaPrint("CAgendaPrint", parent));
  if (!dialog) throw 1000;
  dialog->InitializeDialog(pages);
  dialog->Show(dialog.get());
}

CAgendaPrint::CAgendaPrint(const char *name, Widget parent)
    : CDefaultPrint(name, parent, nullptr, 0), VRX_AgendaPrintDialog(), startDate(nullptr), endDate(nullptr),
      mFramePages(nullptr), mFrameDates(nullptr), mPagesForm(nullptr), mDatesForm(nullptr), mToggles()
{
  mPagesToPrint = this;
  create(mShell);
}

CAgendaPrint::~CAgendaPrint()
{
  mStartDate = mEndDate = nullptr;
  delete startDate;
  delete endDate;
}

void CAgendaPrint::create(Widget parent)
{
  CDefaultPrint::create(parent);
  set_cdefaultprint_height(kFormHeight);
}

void CAgendaPrint::create_CDefaultPrint_receptor(Widget area)
{
  mFramePages = Frame(area, "frame2", "lblAgendaPages1", "Agenda Pages", "cAgendaPrint_form", &mPagesForm);
  XtVaSetValues(mFramePages, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mFramePrinter, XmNtopOffset, 10,
                nullptr);
  int i = 0;
  for (const Box &b : kBoxes) {
    XmString s = XmStringCreateLocalized(const_cast<char *>(b.text));
    Widget t = XtVaCreateManagedWidget(b.name, xmToggleButtonWidgetClass, mPagesForm, XmNlabelString, s,
                                       XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, (i % 2) ? 50 : 2,
                                       XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 2 + (i / 2) * 28, nullptr);
    XmStringFree(s);
    mToggles[b.flag] = t;
    i++;
  }
  mFrameDates = Frame(area, "frame5", "lblDates2", "Dates", "cAgendaPrint_form1", &mDatesForm);
  XtVaSetValues(mFrameDates, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mFramePages, XmNtopOffset, 10,
                nullptr);
  Widget from = Label(mDatesForm, "lblDatesFrom2", "From:");
  startDate = new (std::nothrow) CDateControl("startDate");
  if (!startDate) throw 1000;
  startDate->create(mDatesForm);
  Widget to = Label(mDatesForm, "lblDatesTo2", "To:");
  endDate = new (std::nothrow) CDateControl("endDate");
  if (!endDate) throw 1000;
  endDate->create(mDatesForm);
  XtVaSetValues(from, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 4, XmNtopAttachment, XmATTACH_FORM,
                XmNtopOffset, 10, nullptr);
  XtVaSetValues(startDate->baseWidget(), XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, from, XmNleftOffset, 6,
                XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 4, XmNbottomAttachment, XmATTACH_FORM,
                XmNbottomOffset, 4, nullptr);
  XtVaSetValues(to, XmNleftAttachment, XmATTACH_POSITION, XmNleftPosition, 50, XmNtopAttachment, XmATTACH_FORM,
                XmNtopOffset, 10, nullptr);
  XtVaSetValues(endDate->baseWidget(), XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, to, XmNleftOffset, 6,
                XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 4, nullptr);
  startDate->manage();
  endDate->manage();
  XtVaCreateManagedWidget("cDefaultPrint_form", xmFormWidgetClass, area, XmNwidth, 1, XmNheight, 1,
                          XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mFrameDates, XmNleftAttachment,
                          XmATTACH_FORM, nullptr);
}

void CAgendaPrint::InitializeDialog(VRX_PagesToPrint *pages)
{
  if (pages) *static_cast<VRX_PagesToPrint *>(this) = *pages;
  TakeLastPageKinds();
  CDefaultPrint::InitializeDialog();
  mStartDate = startDate;
  mEndDate = endDate;
  if (mRangeKind == kRangeGroupDays || mRangeKind == kRangeDays) {
    const Boolean on = mRangeKind == kRangeGroupDays ? True : False;
    XtSetSensitive(mToggles[kFlagGroupDaily], on);
    XtSetSensitive(mToggles[kFlagGroupDayList], on);
  }
  for (int flag = 0; flag < kFlagCount; flag++)
    XmToggleButtonSetState(mToggles[flag], mPageFlags[flag] ? True : False, False);
  SetDateControls();
}

void CAgendaPrint::UpdateData()
{
  for (int flag = 0; flag < kFlagCount; flag++) mPageFlags[flag] = XmToggleButtonGetState(mToggles[flag]) ? 1 : 0;
  ReadDateControls();
}

void CAgendaPrint::doOK(Widget w, XtPointer client, XtPointer call)
{
  UpdateData();
  if (ReadDialogData()) CDefaultPrint::doOK(w, client, call);
}

void CAgendaPrint::DoPreview(Widget w, XtPointer client, XtPointer call)
{
  UpdateData();
  if (ReadDialogData()) CDefaultPrint::DoPreview(w, client, call);
}

void CAgendaPrint::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, 10011); }

void CAgendaPrint::InvalidDateIntervalMsg() { CAlert::DisplayError(mShell, 21110, 1131, 0); }

void CAgendaPrint::NoPagesToPrintMsg() { CAlert::DisplayError(mShell, 21111, 1131, 0); }
