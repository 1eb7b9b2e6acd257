// The date control and the calendar picker under the X server: dates typed
// field by field, the year started over, spins at the ends of the range,
// the picker's month grid clicked, and a refused paste.
#include <gtest/gtest.h>

#include "VRX_CalPrefs.h"
#include "VRX_GenPrefs.h"

#include <Xm/Form.h>
#include <Xm/TextF.h>

#include <cstring>
#include <string>
#include <vector>

#include "CCalendar.h"
#include "CDateControl.h"
#include "Xi.h"
#include "XmL.h"
#include "entry_env.h"
#include "lists_env.h"

namespace date_control_tests {

using namespace listtest;
using namespace entrytest;

namespace {

int sPickerYears = 0;
CCalendar *sPicker = nullptr;
void ShownHook(CCalendar *picker)
{
  sPicker = picker;
  ScheduleScript();
}


class DateControlTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_GEN_PREFS *prefs = VRX_GenPrefs::Get();
    prefs->ShortDateOrder = 1;
    strcpy(prefs->DateSeperator, "/");
    VRX_CAL_PREFS *cal = VRX_CalPrefs::Get();
    cal->WeekStart = 0;
    cal->ShowSaturday = 1;
    cal->ShowSunday = 1;
    form = NewForm("dates", 260, 60);
    control = new CDateControl("startDate");
    control->create(form);
    control->manage();
    control->AddListener(&recorder);
    Show(XtParent(form));
    text = control->GetTextWidget();
  }
  void TearDown() override
  {
    CCalendar::sShownHook = nullptr;
    delete control;
  }
  std::vector<int> Date()
  {
    MV_DATE d;
    control->GetDate(d);
    return {d.dmy.Day, d.dmy.Month, d.dmy.Year};
  }
  int Changes()
  {
    int n = 0;
    for (mID m : recorder.messages) n += m == CDateControl::kMsgDateChanged;
    return n;
  }

  Widget form = nullptr, text = nullptr;
  CDateControl *control = nullptr;
  Recorder recorder;
};

TEST_F(DateControlTest, WidgetsAndToday)
{
  EXPECT_STREQ(XtName(control->baseWidget()), "startDate");
  EXPECT_NE(XtNameToWidget(control->baseWidget(), "edit_date"), nullptr);
  EXPECT_NE(XtNameToWidget(control->baseWidget(), "scrollBar"), nullptr);
  EXPECT_NE(XtNameToWidget(control->baseWidget(), "btn_calendar"), nullptr);
  EXPECT_STREQ(control->className(), "CDateControl");
  EXPECT_EQ(TextOf(text).size(), 10u);
  EXPECT_EQ(TextOf(text)[2], '/');
  int delay = 0;
  XtVaGetValues(control->baseWidget(), XmNpopupDelay, &delay, nullptr);
  EXPECT_EQ(delay, 750) << "the control's own tip delay";
}

TEST_F(DateControlTest, TypedFieldByField)
{
  control->SetDate(5, 2, 1997);
  EXPECT_EQ(TextOf(text), "05/03/1997");
  FocusOn(text);
  ClickChar(text, 1);
  EXPECT_EQ(control->GetCurrentField(), CDateControl::kDay);
  recorder.Clear();
  Type(text, "15");
  EXPECT_EQ(TextOf(text), "15/03/1997");
  EXPECT_EQ(Changes(), 2);
  ClickChar(text, 4);
  Type(text, "12");
  EXPECT_EQ(TextOf(text), "15/12/1997");
  ClickChar(text, 8);
  Type(text, "2001");
  EXPECT_EQ(TextOf(text), "15/12/2001");
  EXPECT_EQ(Date(), (std::vector<int>{15, 11, 2001}));
  recorder.Clear();
  Type(text, "x");
  EXPECT_EQ(TextOf(text), "15/12/2001");
  EXPECT_EQ(Changes(), 0);
}

TEST_F(DateControlTest, APasteIsRefusedSoTheTextStaysTheDate)
{
  control->SetDate(5, 2, 1997);
  FocusOn(text);
  ClickChar(text, 1);
  XmTextFieldInsert(text, 0, const_cast<char *>("2999"));
  EXPECT_EQ(TextOf(text), "05/03/1997");
  EXPECT_EQ(Date(), (std::vector<int>{5, 2, 1997}));
}

TEST_F(DateControlTest, TheYearStartsOverAfterThePause)
{
  control->SetDate(5, 2, 1997);
  FocusOn(text);
  ClickChar(text, 8);
  Type(text, "2");
  EXPECT_EQ(TextOf(text), "05/03/2000");
  control->DoSetYearFieldTimer();   // what the 2-second timer runs
  Type(text, "1995");
  EXPECT_EQ(TextOf(text), "05/03/1995");
}

TEST_F(DateControlTest, TheYearsPauseLeavesTheFocusInTheFieldTheUserMovedTo)
{
  Widget other = XmCreateTextField(form, const_cast<char *>("other"), nullptr, 0);
  XtVaSetValues(other, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, control->baseWidget(), nullptr);
  XtManageChild(other);
  control->SetDate(5, 2, 1997);
  FocusOn(text);
  ClickChar(text, 8);
  Type(text, "2");
  FocusOn(other);
  ASSERT_EQ(XmGetFocusWidget(text), other);
  control->DoSetYearFieldTimer();   // the 2-second timer, run after the user moved on
  EXPECT_EQ(XmGetFocusWidget(text), other) << "the date took the focus back";
  EXPECT_EQ(TextOf(text), "05/03/2000");
}

TEST_F(DateControlTest, SpinsStopAtTheEndsOfTheRange)
{
  control->SetDate(30, 10, 2037);
  FocusOn(text);
  ClickChar(text, 1);
  recorder.Clear();
  ClickSpin(control->GetSpinWidget(), true);
  EXPECT_EQ(TextOf(text), "30/11/2037");
  EXPECT_EQ(Changes(), 0);
  ClickSpin(control->GetSpinWidget(), false);
  EXPECT_EQ(TextOf(text), "29/11/2037");

  control->SetDate(15, 11, 2036);
  ClickChar(text, 8);
  ClickSpin(control->GetSpinWidget(), true);
  EXPECT_EQ(TextOf(text), "30/11/2037");

  control->SetDate(15, 1, 1991);
  ClickChar(text, 4);
  ClickSpin(control->GetSpinWidget(), false);
  EXPECT_EQ(TextOf(text), "01/02/1991");
  ClickSpin(control->GetSpinWidget(), true);
  EXPECT_EQ(TextOf(text), "01/03/1991");
}

TEST_F(DateControlTest, EmptyModeKeepsOnlyTheSeparators)
{
  control->SetDate(5, 2, 1997);
  control->OnDisableSelf();
  control->DoPrintDate();
  EXPECT_EQ(TextOf(text), "  /  /    ");
  control->OnEnableSelf();
  control->DoPrintDate();
  EXPECT_EQ(TextOf(text), "05/03/1997");
}

TEST(DateControlExtended, AddressBookDatesFrom1901)
{
  VRX_GenPrefs::Get()->ShortDateOrder = 2;
  strcpy(VRX_GenPrefs::Get()->DateSeperator, "-");
  Widget form = NewForm("birthday", 260, 60);
  CDateControl control("birthday");
  control.IsVerifyDate(0);
  control.create(form);
  control.manage();
  Show(XtParent(form));
  OVIAPI_Date born{17, 6, 1930};
  control.SetDate(born);
  Widget text = control.GetTextWidget();
  EXPECT_EQ(TextOf(text), "1930-07-17");
  FocusOn(text);
  ClickChar(text, 1);
  Type(text, "1");
  EXPECT_EQ(TextOf(text), "1901-07-17");   // the year starts at 1901
  control.SetDate(static_cast<U16>(10), static_cast<U16>(1), static_cast<U16>(1901));
  ClickChar(text, 6);
  ClickSpin(control.GetSpinWidget(), false);
  EXPECT_EQ(TextOf(text), "1901-02-01");
  CCalendar::sShownHook = ShownHook;
  RunInModalLoop([] {
    sPickerYears = sPicker->GetYearCombo()->CountItems();
    sPicker->DoCancel();
  });
  control.DoCalendar(nullptr, nullptr, nullptr);
  CCalendar::sShownHook = nullptr;
  EXPECT_EQ(sPickerYears, 2037 - 1901 + 1);
}

/* A separator preference left empty shows the default "-": the fields keep
** their places and typing lands in them. */
TEST(DateControlSeparator, AnEmptyPreferenceShowsTheDefault)
{
  VRX_GenPrefs::Get()->ShortDateOrder = 1;
  memset(VRX_GenPrefs::Get()->DateSeperator, 0, sizeof VRX_GenPrefs::Get()->DateSeperator);
  Widget form = NewForm("separator", 260, 60);
  CDateControl control("startDate");
  control.create(form);
  control.manage();
  Show(XtParent(form));
  Widget text = control.GetTextWidget();
  control.SetDate(5, 2, 1997);
  EXPECT_EQ(TextOf(text), "05-03-1997");
  FocusOn(text);
  ClickChar(text, 1);
  Type(text, "15");
  ClickChar(text, 4);
  Type(text, "12");
  ClickChar(text, 8);
  Type(text, "2001");
  EXPECT_EQ(TextOf(text), "15-12-2001");
  MV_DATE d;
  control.GetDate(d);
  EXPECT_EQ((std::vector<int>{d.dmy.Day, d.dmy.Month, d.dmy.Year}), (std::vector<int>{15, 11, 2001}));
  strcpy(VRX_GenPrefs::Get()->DateSeperator, "/");
}

/* The centre of a grid cell, found through the grid's own hit test. */
bool CellCentre(Widget grid, int row, int column, int &x, int &y)
{
  Dimension w = 0, h = 0;
  XtVaGetValues(grid, XmNwidth, &w, XmNheight, &h, nullptr);
  int minX = -1, maxX = -1, minY = -1, maxY = -1;
  for (int yy = 0; yy < h; yy += 2)
    for (int xx = 0; xx < w; xx += 2) {
      unsigned char rt = 0, ct = 0;
      int r = -1, c = -1;
      if (XmLGridXYToRowColumn(grid, xx, yy, &rt, &r, &ct, &c) < 0 || r != row || c != column) continue;
      if (minX < 0 || xx < minX) minX = xx;
      if (xx > maxX) maxX = xx;
      if (minY < 0 || yy < minY) minY = yy;
      if (yy > maxY) maxY = yy;
    }
  x = (minX + maxX) / 2;
  y = (minY + maxY) / 2;
  return minX >= 0;
}

/* A picker made and never shown goes again without harm. */
TEST_F(DateControlTest, ACalendarPickerNeverShownIsDestroyedCleanly)
{
  MV_DATE date;
  ASSERT_EQ(MV_DateSet(&date, 14, 1, 1996), MV_OK);
  for (int verify : {0, 1}) {
    CCalendar *picker = new CCalendar("CCalendar", control->baseWidget(), &date, verify);
    delete picker;
    Flush();
  }
}

TEST_F(DateControlTest, CalendarPickerShowsTheMonthAndTakesAClickedDay)
{
  control->SetDate(29, 1, 1996);
  std::vector<int> row1;
  bool fastBack = true, fastForward = true, back = false, found = false;
  std::string title, scrollBars;
  CCalendar::sShownHook = ShownHook;
  RunInModalLoop([&] {
    Widget grid = sPicker->GetGrid();
    WaitViewable(grid);
    Flush();
    // The six weeks fit: neither scroll bar is shown.
    for (const char *name : {"hsb", "vsb"}) {
      Widget bar = XtNameToWidget(grid, name);
      if (bar && XtIsManaged(bar)) scrollBars += name;
    }
    fastBack = XtIsSensitive(sPicker->GetButton("*btn_fastBack"));
    fastForward = XtIsSensitive(sPicker->GetButton("*btn_fastForward"));
    back = XtIsSensitive(sPicker->GetButton("*btn_back"));
    for (int c = 0; c < 7; c++) row1.push_back(sPicker->GetLayout().day[0][c]);
    Screenshot(XtParent(sPicker->baseWidget()), "calendar_picker");
    char *shellTitle = nullptr;
    XtVaGetValues(XtParent(sPicker->baseWidget()), XmNtitle, &shellTitle, nullptr);
    title = shellTitle ? shellTitle : "";
    // Wednesday 14 February 1996 is in row 3, column 3.
    int x = 0, y = 0;
    found = CellCentre(grid, 3, 3, x, y);
    if (found) ClickAt(grid, x, y);
    else sPicker->DoCancel();
  });
  recorder.Clear();
  control->DoCalendar(nullptr, nullptr, nullptr);
  EXPECT_FALSE(fastBack);   // 29 February has no year before or after
  EXPECT_FALSE(fastForward);
  EXPECT_TRUE(back);
  EXPECT_EQ(row1, (std::vector<int>{28, 29, 30, 31, 1, 2, 3}));
  EXPECT_EQ(title, "Calendar");
  EXPECT_EQ(scrollBars, "");
  ASSERT_TRUE(found);
  EXPECT_EQ(TextOf(text), "14/02/1996");
  EXPECT_EQ(Changes(), 1);
}

/* Opened by a click on the control's own button, the picker runs inside
** that button's callback, as the tool bar's Select Date does; the clicked
** day closes it there, and Xt frees its widgets only after the callback.
** Its combo boxes once went before its shell then, and Motif read the
** freed combo box (a crash of the optimised build). */
TEST_F(DateControlTest, CalendarOpenedByItsButtonTakesAClickedDayInsideTheCallback)
{
  control->SetDate(29, 1, 1996);
  bool found = false;
  CCalendar::sShownHook = ShownHook;
  RunInModalLoop([&] {
    Widget grid = sPicker->GetGrid();
    WaitViewable(grid);
    Flush();
    int x = 0, y = 0;
    found = CellCentre(grid, 3, 3, x, y);
    if (found) ClickAt(grid, x, y);
    else sPicker->DoCancel();
  });
  recorder.Clear();
  Widget button = control->GetCalendarButton();
  ClickAt(button, 4, 4);
  EXPECT_TRUE(RunUntil([&] { return TextOf(text) == "14/02/1996"; }));
  ASSERT_TRUE(found);
  EXPECT_EQ(Changes(), 1);
  // and the control goes on working: a second pick, cancelled
  RunInModalLoop([] { sPicker->DoCancel(); });
  ClickAt(button, 4, 4);
  Flush();
  EXPECT_EQ(TextOf(text), "14/02/1996");
}

TEST_F(DateControlTest, CalendarPickerStepsAndCancel)
{
  control->SetDate(15, 1, 1991);
  std::vector<int> shown;
  CCalendar::sShownHook = ShownHook;
  RunInModalLoop([&] {
    WaitViewable(sPicker->GetGrid());
    bool backAtFirstMonth = XtIsSensitive(sPicker->GetButton("*btn_back"));
    // January of 1991 in the month combo shows February with the 1st.
    sPicker->GetMonthCombo()->SetCurrentSelection(static_cast<unsigned short>(0));
    sPicker->ListenToMessage(27, sPicker->GetMonthCombo());
    MV_DATE d;
    sPicker->GetOutput(&d);
    shown = {d.dmy.Day, d.dmy.Month, d.dmy.Year, backAtFirstMonth};
    ClickAt(sPicker->GetButton("*btn_forward"), 5, 5);
    sPicker->GetOutput(&d);
    shown.push_back(d.dmy.Month);
    ClickAt(sPicker->GetButton("*btn_cancel"), 5, 5);
  });
  control->DoCalendar(nullptr, nullptr, nullptr);
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 1991, 0, 2}));
  EXPECT_EQ(TextOf(text), "15/02/1991");   // cancelled: unchanged
}

}  // namespace

}  // namespace date_control_tests
