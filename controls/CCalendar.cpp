// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_CalPrefs.h"

#include "CCalendar.h"

#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/Xm.h>

#include <cstdio>

#include "CApplication.h"
#include "CColorTable.h"
#include "DateEntry.h"
#include "CIconTable.h"
#include "CUtils.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_String.h"
#include "XmL.h"
#include "Xi.h"

namespace {

const char kModule[] = "CCalendar";

const String kDefaults[] = {(char *)".dialogTitle: Calendar",
                            (char *)"*btn_fastBack.entryLabelString: Back 6 months",
                            (char *)"*btn_back.entryLabelString: Back one month",
                            (char *)"*btn_today.labelString: Today",
                            (char *)"*btn_today.entryLabelString: Select today",
                            (char *)"*btn_forward.entryLabelString: Forward one month",
                            (char *)"*btn_cancel.labelString: Cancel",
                            nullptr};

void Check(ERRCODE rc, long label)
{
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, label, rc);
}

MV_DATE Today()
{
  MV_DATE d;
  DateEntryToday(d);
  return d;
}

}  // namespace

void (*CCalendar::sShownHook)(CCalendar *) = nullptr;

bool CCalendar::Display(Widget parent, MV_DATE *date, int verify)
{
  CCalendar picker("CCalendar", parent, date, verify);
  picker.SetButtons();
  bool chosen = picker.Show(&picker) == kDialogOK;
  if (chosen) picker.GetOutput(date);
  return chosen;
}

CCalendar::CCalendar(const char *name, Widget parent, MV_DATE *date, int verify)
    : BxUIComponent(name), CDialog(name, parent, 0), mWeek(*date), mYearCombo(nullptr), mMonthCombo(nullptr),
      mForm(nullptr), mButtonBox(nullptr), mFastBack(nullptr), mBack(nullptr), mToday(nullptr), mForward(nullptr),
      mFastForward(nullptr), mCancel(nullptr), mGrid(nullptr), mPixmaps{0, 0, 0, 0}, mDefaultColour(0), mLayout(),
      mChosen(nullptr), mVerify(verify), mShowing(0)
{
  mChosen = verify ? new CX_Date1991() : new CX_Date1901();
  create(mShell);
  DoSetCalendar(*date);
}

CCalendar::~CCalendar()
{
  delete mYearCombo;
  delete mMonthCombo;
  delete mChosen;   // the buttons' pixmaps go with the buttons
}

const char *CCalendar::className() { return "CCalendar"; }

Widget CCalendar::GetButton(const char *name) const
{
  return mForm ? XtNameToWidget(mForm, name) : nullptr;
}

void CCalendar::create(Widget parent)
{
  setDefaultResources(parent, kDefaults);
  _w = mForm = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNwidth, 300, XmNheight, 300, XmNmarginWidth, 0,
                                XmNmarginHeight, 0, XmNdialogStyle, XmDIALOG_FULL_APPLICATION_MODAL,
                                XmNautoUnmanage, False, nullptr);
  installDestroyHandler();

  mYearCombo = new CU32ComboBox("combo_year");
  mYearCombo->set_text_columns(reinterpret_cast<void *>(4));
  mYearCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(10));
  mYearCombo->create(mForm);
  for (U16 y = FirstYear(); y <= 2037; y++) {
    char text[8];
    snprintf(text, sizeof text, "%d", y);
    mYearCombo->Add(text, static_cast<unsigned long>(y));
  }
  XtVaSetValues(mYearCombo->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 10, nullptr);
  mYearCombo->manage();
  mYearCombo->AddListener(this);

  mMonthCombo = new CU32ComboBox("combo_month");
  mMonthCombo->set_text_columns(reinterpret_cast<void *>(9));
  mMonthCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(12));
  mMonthCombo->create(mForm);
  mMonthCombo->Initialize(20070, 20081);
  XtVaSetValues(mMonthCombo->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment,
                XmATTACH_WIDGET, XmNleftWidget, mYearCombo->baseWidget(), XmNleftOffset, 10, XmNrightAttachment,
                XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  mMonthCombo->manage();
  mMonthCombo->AddListener(this);

  Arg args[2];
  XtSetArg(args[0], XmNequalSize, False);
  mButtonBox = XiCreateButtonBox(mForm, (char *)"buttonBox", args, 1);
  XtVaSetValues(mButtonBox, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mYearCombo->baseWidget(),
                XmNtopOffset, 6, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment,
                XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  CApplication *app = CApplication::GetApp();
  int size = app ? app->smallIconButtonSize : 24;
  struct Step {
    const char *name;
    U16 icon;
    Widget *w;
  } steps[] = {{"btn_fastBack", 170, &mFastBack},
               {"btn_back", 115, &mBack},
               {"btn_today", 0, &mToday},
               {"btn_forward", 118, &mForward},
               {"btn_fastForward", 173, &mFastForward}};
  int p = 0;
  for (const Step &s : steps) {
    if (s.icon == 0) {
      *s.w = XtVaCreateManagedWidget(s.name, xmPushButtonWidgetClass, mButtonBox, XmNheight, size, nullptr);
    } else {
      *s.w = XiCreateIconButton(mButtonBox, const_cast<char *>(s.name), nullptr, 0);
      Pixel bg = 0;
      XtVaGetValues(*s.w, XmNbackground, &bg, nullptr);
      if (app && app->GetIconTable()) mPixmaps[p] = app->GetIconTable()->IconNameToOpaquePixmap(s.icon, bg);
      XtVaSetValues(*s.w, XmNiconPlacement, XmIconOnly, XmNarmColor, bg, nullptr);
      if (mPixmaps[p]) XtVaSetValues(*s.w, XmNpixmap, mPixmaps[p], nullptr);
      CUtils::FreePixmapWithWidget(*s.w, mPixmaps[p]);
      p++;
      XtManageChild(*s.w);
    }
    XtAddCallback(*s.w, XmNactivateCallback, ButtonCallback, this);
  }
  XtManageChild(mButtonBox);

  mCancel = XtVaCreateManagedWidget("btn_cancel", xmPushButtonWidgetClass, mForm, XmNwidth, 100, XmNheight, 30,
                                    XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 10, XmNleftAttachment,
                                    XmATTACH_POSITION, XmNleftPosition, 50, XmNleftOffset, -50, nullptr);
  XtAddCallback(mCancel, XmNactivateCallback, ButtonCallback, this);

  mGrid = XmLCreateGrid(mForm, (char *)"grid", nullptr, 0);
  XtVaSetValues(mGrid, XmNselectionPolicy, XmSELECT_NONE, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget,
                mButtonBox, XmNtopOffset, 10, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mCancel,
                XmNbottomOffset, 10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment,
                XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  XmLGridAddColumns(mGrid, XmCONTENT, -1, 7);
  XmLGridAddRows(mGrid, XmCONTENT, -1, 7);
  XtVaSetValues(mGrid, XmNcellDefaults, True, XmNcellAlignment, XmALIGNMENT_CENTER, nullptr);
  XtVaSetValues(mGrid, XmNrow, -1, XmNcolumn, -1, XmNcellAlignment, XmALIGNMENT_CENTER, nullptr);
  XtAddCallback(mGrid, XmNselectCallback, GridSelectCallback, this);
  XtAddEventHandler(mGrid, StructureNotifyMask, False, GridConfigured, this);
  XtManageChild(mGrid);
  XtVaGetValues(mGrid, XmNforeground, &mDefaultColour, nullptr);
  XtVaSetValues(mForm, XmNcancelButton, mCancel, XmNinitialFocus, mCancel, nullptr);

  mTodayDate = Today();

  VRX_CAL_PREFS *prefs = VRX_CalPrefs::Get();
  U16 firstDay = static_cast<U16>(prefs->WeekStart);
  ValidateFirstDayOfWeek(firstDay, prefs->ShowSaturday != 0, prefs->ShowSunday != 0);
  mWeek.ConfigureWeek(firstDay, prefs->ShowSaturday != 0, prefs->ShowSunday != 0);
}

void CCalendar::AfterManageInitialise()
{
  ResizeDialog();
  if (sShownHook) sShownHook(this);
}

void CCalendar::ResizeDialog()
{
  if (!mGrid) return;
  Dimension w = 0, h = 0;
  XtVaGetValues(mGrid, XmNwidth, &w, XmNheight, &h, nullptr);
  if (w < 10 || h < 10) return;
  // Inside the grid's shadow and cell borders, so that the six weeks fit.
  Dimension shadow = 0;
  XtVaGetValues(mGrid, XmNshadowThickness, &shadow, nullptr);
  int inner = 2 + 2 * shadow + 8;
  XtVaSetValues(mGrid, XmNcellDefaults, True, XmNrow, -1, XmNrowType, XmCONTENT, XmNcolumnWidth, (w - inner) / 7,
                XmNcolumnSizePolicy, XmCONSTANT, XmNrowHeight, (h - inner) / 7, XmNrowSizePolicy, XmCONSTANT, nullptr);
  XtVaSetValues(mGrid, XmNcolumn, -1, XmNcolumnSizePolicy, XmCONSTANT, XmNcolumnWidth, (w - inner) / 7, nullptr);
}

void CCalendar::SetDate(const MV_DATE &date)
{
  U16 d = 0, m = 0, y = 0;
  Check(MV_DateExtGet(&date, &d, &m, &y), 160);
  mChosen->Set(d, m, y);
}

void CCalendar::GetOutput(MV_DATE *date)
{
  U16 d = 0, m = 0, y = 0;
  mChosen->Get(&d, &m, &y);
  Check(MV_DateExtSet(date, d, m, y), 160);
}

void CCalendar::Choose(U16 d, U16 m, U16 y)
{
  MV_DATE date;
  Check(MV_DateExtSet(&date, d, m, y), 160);
  SetDate(date);
  DoSetCalendar(date);
}

void CCalendar::DoSetCalendar(MV_DATE date)
{
  U16 d = 0, m = 0, y = 0;
  Check(MV_DateExtGet(&date, &d, &m, &y), 120);
  mChosen->Set(d, m, y);
  U16 today = (mTodayDate.dmy.Month == m && mTodayDate.dmy.Year == y) ? mTodayDate.dmy.Day : 0;
  mLayout = LayoutCalendarMonth(m, y, mWeek.GetFirstDayOfWeek(), today);
  CColorTable *colours = CApplication::GetApp() ? CApplication::GetApp()->GetColorTable() : nullptr;
  for (int c = 0; c < 7; c++) {
    VRX_String name;
    name.Load(static_cast<U16>(4021 + mLayout.weekday[c]));
    XmLGridSetStringsPos(mGrid, XmCONTENT, 0, XmCONTENT, c, const_cast<char *>(name.GetText()));
    for (int r = 1; r <= 6; r++) {
      char text[8];
      snprintf(text, sizeof text, "%d", mLayout.day[r - 1][c]);
      XmLGridSetStringsPos(mGrid, XmCONTENT, r, XmCONTENT, c, text);
      U16 id = CalendarCellColour(mLayout.kind[r - 1][c]);
      Pixel fg = (id && colours) ? colours->CColorToPixel(id) : mDefaultColour;
      XtVaSetValues(mGrid, XmNrow, r, XmNcolumn, c, XmNcellForeground, fg, nullptr);
    }
  }
  mShowing = 1;
  mMonthCombo->SetCurrentSelection(static_cast<unsigned short>(m));
  mYearCombo->SetCurrentSelection(static_cast<unsigned short>(y - FirstYear()));
  mShowing = 0;
  SetButtons();
}

void CCalendar::SetButtons()
{
  U16 d = 0, m = 0, y = 0;
  mChosen->Get(&d, &m, &y);
  XtSetSensitive(mFastForward, Accepts(d, m, static_cast<U16>(y + 1)));
  XtSetSensitive(mFastBack, y > FirstYear() && Accepts(d, m, static_cast<U16>(y - 1)));
  MV_DATE next, prev;
  MV_DateExtSet(&next, d, m, y);
  prev = next;
  XtSetSensitive(mForward, MV_DateExtNextMonth(&next) == MV_OK &&
                               Accepts(next.dmy.Day, next.dmy.Month, next.dmy.Year));
  XtSetSensitive(mBack, MV_DateExtPrevMonth(&prev) == MV_OK &&
                            Accepts(prev.dmy.Day, prev.dmy.Month, prev.dmy.Year));
}

void CCalendar::DoFastBack()
{
  U16 d = 0, m = 0, y = 0;
  mChosen->Get(&d, &m, &y);
  U16 target = y > FirstYear() ? static_cast<U16>(y - 1) : FirstYear();
  if (Accepts(d, m, target)) Choose(d, m, target);
}

void CCalendar::DoFastForward()
{
  U16 d = 0, m = 0, y = 0;
  mChosen->Get(&d, &m, &y);
  U16 target = y < 2037 ? static_cast<U16>(y + 1) : 2037;
  if (Accepts(d, m, target)) Choose(d, m, target);
}

void CCalendar::DoBack()
{
  MV_DATE date;
  GetOutput(&date);
  Check(MV_DateExtPrevMonth(&date), 170);
  if (Accepts(date.dmy.Day, date.dmy.Month, date.dmy.Year)) Choose(date.dmy.Day, date.dmy.Month, date.dmy.Year);
}

void CCalendar::DoForward()
{
  MV_DATE date;
  GetOutput(&date);
  Check(MV_DateExtNextMonth(&date), 190);
  if (Accepts(date.dmy.Day, date.dmy.Month, date.dmy.Year)) Choose(date.dmy.Day, date.dmy.Month, date.dmy.Year);
}

void CCalendar::DoToday()
{
  SetDate(mTodayDate);
  SetResult(kDialogOK);
}

void CCalendar::DoCancel() { SetResult(kDialogCancel); }

void CCalendar::DoSetDay(U16 day, U16 month, U16 year)
{
  Choose(day, month, year);
}

void CCalendar::DoDay(int row, int column)
{
  if (row < 1 || row > 6 || column < 0 || column > 6) return;
  int index = 7 * row + column - 7;
  if (index < mLayout.firstCell || index > mLayout.lastCell) return;
  U16 d = 0, m = 0, y = 0;
  mChosen->Get(&d, &m, &y);
  mChosen->Set(static_cast<U16>(index - mLayout.firstCell + 1), m, y);
  SetResult(kDialogOK);
}

void CCalendar::DoUpdateYear()
{
  unsigned short index = 0;
  if (!mYearCombo->GetCurrentSelection(index)) return;
  U16 year = static_cast<U16>(index + FirstYear());
  U16 d = 0, m = 0, y = 0;
  mChosen->Get(&d, &m, &y);
  if (Accepts(1, m, year)) Choose(1, m, year);
  else if (m < 11 && Accepts(1, static_cast<U16>(m + 1), year)) Choose(1, static_cast<U16>(m + 1), year);
  else if (m > 0 && Accepts(1, static_cast<U16>(m - 1), year)) Choose(1, static_cast<U16>(m - 1), year);
}

void CCalendar::DoUpdateMonth()
{
  unsigned short month = 0;
  if (!mMonthCombo->GetCurrentSelection(month)) return;
  U16 d = 0, m = 0, y = 0;
  mChosen->Get(&d, &m, &y);
  if (Accepts(1, month, y)) Choose(1, month, y);
  else if (y == 2037 && month == 11) Choose(30, 10, 2037);
  else if (y == FirstYear() && month == 0) Choose(1, 1, y);
}

void CCalendar::ListenToMessage(mID message, void *param)
{
  if (message != 27) {
    CDialog::ListenToMessage(message, param);
    return;
  }
  if (mShowing) return;
  if (param == mYearCombo) DoUpdateYear();
  else if (param == mMonthCombo) DoUpdateMonth();
  else VRX_Except::UnexpectedError(kModule, 100);
  SetButtons();
}

void CCalendar::ButtonCallback(Widget w, XtPointer client, XtPointer)
{
  CCalendar *c = static_cast<CCalendar *>(client);
  try {
    if (w == c->mFastBack) c->DoFastBack();
    else if (w == c->mBack) c->DoBack();
    else if (w == c->mToday) c->DoToday();
    else if (w == c->mForward) c->DoForward();
    else if (w == c->mFastForward) c->DoFastForward();
    else if (w == c->mCancel) c->DoCancel();
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void CCalendar::GridConfigured(Widget, XtPointer client, XEvent *event, Boolean *)
{
  if (event->type == ConfigureNotify || event->type == MapNotify) static_cast<CCalendar *>(client)->ResizeDialog();
}

void CCalendar::GridSelectCallback(Widget, XtPointer client, XtPointer call)
{
  XmLGridCallbackStruct *cbs = static_cast<XmLGridCallbackStruct *>(call);
  try {
    static_cast<CCalendar *>(client)->DoDay(cbs->row, cbs->column);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}
