// The duration and period controls and the small fields under the X
// server: durations typed and spun, pairs that are no hour or minute
// leaving their second digit, the period's number and unit, digits
// only in a number field that reads what it shows, a password field that
// keeps every edit at its place; and a picture of a dialog with each
// control of this folder.
#include <gtest/gtest.h>

#include "app/test_application_env.h"
#include "VRX_CalPrefs.h"
#include "VRX_GenPrefs.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <X11/keysym.h>

#include <cstring>
#include <string>
#include <vector>

#include "CCaption.h"
#include "CDateControl.h"
#include "CDatePeriod.h"
#include "CDuration.h"
#include "CNumberField.h"
#include "CPasswordField.h"
#include "CTimeControl.h"
#include "entry_env.h"
#include "lists_env.h"

namespace small_fields_tests {

using namespace listtest;
using namespace entrytest;

namespace {

TEST(SmallFieldRules, NumberValueIsHeldToSixteenBits)
{
  struct {
    const char *text;
    unsigned short value;
  } rows[] = {{"", 0}, {"abc", 0}, {"007", 7}, {"12x4", 12}, {"65535", 65535}, {"99999", 65535}};
  for (auto &r : rows) EXPECT_EQ(NumberFieldValue(r.text), r.value) << r.text;
  char block[] = "1-a2";
  int length = 4;
  NumberFieldKeepDigits(block, length);
  EXPECT_EQ(std::string(block, length), "12");
}

TEST(SmallFieldRules, PasswordEditsApplyAtTheirPlace)
{
  struct {
    const char *name;
    const char *before;
    long start, end;
    const char *block;
    const char *after;
  } rows[] = {{"TypeAtTheEnd", "ab", 2, 2, "c", "abc"},
              {"Backspace", "abc", 2, 3, "", "ab"},
              {"ForwardDeleteAtTheStart", "abc", 0, 1, "", "bc"},
              {"TypeInTheMiddle", "ac", 1, 1, "b", "abc"},
              {"TypeOverASelection", "secret", 0, 6, "x", "x"},
              {"OutOfRangeIsHeld", "ab", 5, 9, "c", "abc"}};
  for (auto &r : rows) {
    std::string real = r.before;
    PasswordApplyEdit(real, r.start, r.end, r.block, static_cast<int>(strlen(r.block)));
    EXPECT_EQ(real, r.after) << r.name;
  }
}

TEST(SmallFieldRules, PeriodModesFixTheValidRows)
{
  struct {
    int mode;
    unsigned short row;
    bool valid;
    int label;
  } rows[] = {{0, 9, true, 0}, {1, 3, true, 200}, {1, 4, false, 200}, {2, 4, false, 100},
              {3, 5, true, 300}, {3, 6, false, 300}, {7, 0, false, 0}};
  for (auto &r : rows) {
    int label = -1;
    EXPECT_EQ(DatePeriodRowValid(r.mode, r.row, label), r.valid) << r.mode << " " << r.row;
    EXPECT_EQ(label, r.label);
  }
}

class FieldsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    form = NewForm("fields", 360, 120);
    Widget column = form;
    duration = new CDuration("duration", &recorder);
    duration->create(column);
    duration->manage();
    period = new CDatePeriod("period");
    period->create(column);
    period->manage();
    period->AddListener(&recorder);
    XtVaSetValues(period->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, duration->baseWidget(),
                  nullptr);
    number = new CNumberField("edit_number");
    number->create(column);
    number->manage();
    XtVaSetValues(number->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, period->baseWidget(),
                  nullptr);
    password = new CPasswordField("edit_password");
    password->create(column);
    password->manage();
    XtVaSetValues(password->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, period->baseWidget(),
                  XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, number->baseWidget(), nullptr);
    Show(XtParent(form));
  }
  void TearDown() override
  {
    delete password;
    delete number;
    delete period;
    delete duration;
  }
  std::string Shown(CTextField *f) { return TextOf(f->GetTextWidget()); }

  Widget form = nullptr;
  CDuration *duration = nullptr;
  CDatePeriod *period = nullptr;
  CNumberField *number = nullptr;
  CPasswordField *password = nullptr;
  Recorder recorder;
};

TEST_F(FieldsTest, DurationTypedAndSpun)
{
  Widget text = duration->GetTextWidget();
  EXPECT_EQ(TextOf(text), "01 h: 00");
  duration->SetTime(3ul);
  EXPECT_EQ(TextOf(text), "00 h: 05");
  duration->SetTime(90ul);
  EXPECT_EQ(TextOf(text), "01 h: 30");
  FocusOn(text);
  ClickChar(text, 1);
  Type(text, "17");
  EXPECT_EQ(TextOf(text), "17 h: 30");
  ClickChar(text, 7);
  Type(text, "05");
  EXPECT_EQ(TextOf(text), "17 h: 05");
  XmTextFieldInsert(text, 0, const_cast<char *>("45"));   // a paste is refused
  EXPECT_EQ(TextOf(text), "17 h: 05");
  duration->SetTime(5ul);
  ClickChar(text, 7);
  recorder.Clear();
  ClickSpin(duration->GetSpinWidget(), false);   // the bell, no change
  EXPECT_EQ(TextOf(text), "00 h: 05");
  EXPECT_EQ(recorder.messages, Messages{});
  ClickSpin(duration->GetSpinWidget(), true);
  EXPECT_EQ(TextOf(text), "00 h: 06");
  duration->SetEmptyMode(1);
  EXPECT_EQ(TextOf(text), "   h:   ");
  unsigned long minutes = 0;
  duration->GetTime(minutes);
  EXPECT_EQ(minutes, 6ul);
}

// Keys typed into a field of the duration, key by key: after a first digit
// a pair of 24 hours or 60 minutes and more leaves its second digit, with
// no warning; 0 minutes of 0 hours show as 5.
TEST_F(FieldsTest, DurationPairsThatAreNoHourOrMinuteLeaveTheirSecondDigit)
{
  Widget text = duration->GetTextWidget();
  struct Case {
    unsigned long from;   // minutes
    int click;            // the character clicked: the field typed into
    const char *typed, *shown;
  } cases[] = {{90, 1, "24", "04 h: 30"}, {90, 1, "29", "09 h: 30"}, {90, 1, "173", "03 h: 30"},
               {90, 1, "23", "23 h: 30"}, {90, 7, "60", "01 h: 00"}, {90, 7, "75", "01 h: 05"},
               {90, 7, "99", "01 h: 09"}, {90, 7, "59", "01 h: 59"}, {30, 7, "60", "00 h: 05"},
               {30, 7, "6", "00 h: 06"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.typed);
    duration->SetTime(c.from);
    FocusOn(text);
    ClickChar(text, c.click);
    AlertAnswerer answerer(App());
    Type(text, c.typed);
    Flush();
    EXPECT_EQ(answerer.mTexts, std::vector<std::string>{}) << "a warning";
    EXPECT_EQ(TextOf(text), c.shown);
  }
  Type(text, "45");
  EXPECT_EQ(TextOf(text), "00 h: 45");
}

TEST_F(FieldsTest, PeriodNumberAndUnit)
{
  period->SetValue(12);
  period->SetPeriod(2, CDatePeriod::kFourUnits);
  unsigned short unit = 9;
  period->GetPeriod(unit, CDatePeriod::kFourUnits);
  EXPECT_EQ(unit, 2);
  EXPECT_EQ(period->GetValue(), 12);
  period->SetPeriod(5, CDatePeriod::kFourUnits);   // out of range: unchanged
  period->GetPeriod(unit, CDatePeriod::kFourUnits);
  EXPECT_EQ(unit, 2);
  VRX_String value;
  period->GetCombo()->GetValue(value);
  EXPECT_STREQ(value.GetText(), "month(s)");
  recorder.Clear();
  period->SetValue(7);
  EXPECT_NE(std::find(recorder.messages.begin(), recorder.messages.end(), CDatePeriod::kMsgPeriodChanged),
            recorder.messages.end());
}

TEST_F(FieldsTest, PeriodRowOutsideTheModeIsReported)
{
  // Two more rows, so that the fifth can be chosen.
  period->GetCombo()->Add("x", 4ul);
  period->GetCombo()->Add("y", 5ul);
  period->SetPeriod(4, CDatePeriod::kSixUnits);
  AlertAnswerer answerer(App());
  unsigned short unit = 9;
  period->GetPeriod(unit, CDatePeriod::kFourUnitsRead);
  EXPECT_EQ(unit, 0);
  ASSERT_EQ(answerer.mTexts.size(), 1u);
  EXPECT_NE(answerer.mTexts[0].find("CDatePeriod"), std::string::npos);
  EXPECT_NE(answerer.mTexts[0].find("200"), std::string::npos);
  period->GetPeriod(unit, CDatePeriod::kSixUnits);
  EXPECT_EQ(unit, 4);
}

TEST_F(FieldsTest, NumberFieldKeepsDigitsAndReadsWhatItShows)
{
  Widget text = number->GetTextWidget();
  FocusOn(text);
  Type(text, "1a-2");
  EXPECT_EQ(Shown(number), "12");
  XmTextInsert(text, 2, const_cast<char *>("3x4"));
  EXPECT_EQ(Shown(number), "1234");
  number->SetValue(0);
  EXPECT_EQ(Shown(number), "0");
  number->SetString("");
  Type(text, "99999");   // 99999 is no 16-bit number: the fifth 9 is refused
  EXPECT_EQ(Shown(number), "9999");
  EXPECT_EQ(number->GetValue(), 9999);
  number->SetString("");
  Type(text, "123456");   // at most five digits
  EXPECT_EQ(Shown(number), "12345");
  EXPECT_EQ(number->GetValue(), 12345);
}

/* Writes the field's value back at every change of its text, deaf to its
** own writing, as the dialogs that reread their controls do; with a floor,
** a value below it becomes the floor. */
class WritesBack : public CListener {
public:
  WritesBack(CNumberField *f, unsigned short least) : field(f), floor(least) {}
  void ListenToMessage(mID message, void *param) override
  {
    if (message != CTextField::kMsgChanged || param != field || writing) return;
    writing = true;
    const unsigned short value = field->GetValue();
    if (value < floor) field->SetValue(floor);
    else if (value != 0) field->SetValue(value);
    writing = false;
  }
  CNumberField *field;
  unsigned short floor;
  bool writing = false;
};

// BackSpace and typing over the selection edit a number field that a
// listener writes back at every change, as any text field: the cursor
// stays where the edit left it; an emptied field stays empty while the
// user is in it, reads as the floor, and shows it once left.
TEST_F(FieldsTest, NumberFieldWrittenBackAtEveryChangeEditsAsTyped)
{
  const unsigned long kSelectAll = 0;
  struct Case {
    const char *name;
    unsigned short floor;
    const char *start;
    std::vector<unsigned long> keys;   // keysyms typed at the end of the text
    const char *shown;
    unsigned short value;
    const char *left;                  // shown once the focus left
  } cases[] = {
      {"BackSpace then 12", 1, "1", {XK_BackSpace, '1', '2'}, "12", 12, "12"},
      {"emptied", 1, "15", {XK_BackSpace, XK_BackSpace}, "", 1, "1"},
      {"a digit taken back", 1, "15", {XK_BackSpace, '2'}, "12", 12, "12"},
      {"0 below the floor", 1, "5", {XK_BackSpace, '0', '7'}, "17", 17, "17"},
      {"no floor, emptied", 0, "15", {XK_BackSpace, XK_BackSpace}, "", 0, ""},
      {"no floor, retyped", 0, "15", {XK_BackSpace, XK_BackSpace, '1'}, "1", 1, "1"},
      {"typed over the selection", 1, "15", {kSelectAll, '3', '4'}, "34", 34, "34"},
  };
  Widget text = number->GetTextWidget();
  Widget other = password->GetTextWidget();
  for (const Case &c : cases) {
    WritesBack writer(number, c.floor);
    FocusOn(other);
    number->SetValue(static_cast<unsigned short>(atoi(c.start)));
    number->AddListener(&writer);
    FocusOn(text);
    XmTextSetInsertionPosition(text, XmTextGetLastPosition(text));
    for (unsigned long k : c.keys) {
      if (k == kSelectAll)
        XmTextSetSelection(text, 0, XmTextGetLastPosition(text), CurrentTime);
      else
        TypeKeysym(text, k);
    }
    EXPECT_EQ(Shown(number), c.shown) << c.name;
    EXPECT_EQ(number->GetValue(), c.value) << c.name;
    FocusOn(other);
    EXPECT_EQ(Shown(number), c.left) << c.name;
    EXPECT_EQ(number->GetValue(), c.value) << c.name;
    number->RemoveListener(&writer);
  }
}

TEST_F(FieldsTest, PasswordFieldKeepsEveryEditAtItsPlace)
{
  Widget text = password->GetTextWidget();
  FocusOn(text);
  Type(text, "abc");
  VRX_String real;
  EXPECT_EQ(Shown(password), "***");
  EXPECT_STREQ(password->GetDescriptor(real).GetText(), "abc");
  TypeKeysym(text, XK_BackSpace);
  EXPECT_EQ(Shown(password), "**");
  EXPECT_STREQ(password->GetDescriptor(real).GetText(), "ab");
  // A forward delete at the start (what delete-next-character does after
  // Home): both lose the first character.
  XmTextReplace(text, 0, 1, const_cast<char *>(""));
  EXPECT_EQ(Shown(password), "*");
  EXPECT_STREQ(password->GetDescriptor(real).GetText(), "b");
  XmTextSetInsertionPosition(text, 0);
  Type(text, "x");
  EXPECT_STREQ(password->GetDescriptor(real).GetText(), "xb");
  password->ClearPasswordField();
  EXPECT_STREQ(password->GetDescriptor(real).GetText(), "");
  EXPECT_EQ(Shown(password), "");
}

TEST(Caption, TextAndSensitivity)
{
  Widget form = NewForm("caption", 200, 40);
  CCaption caption("caption");
  caption.create(form);
  caption.manage();
  VRX_Caption &portable = caption;
  portable.SetDescriptor("Signed in as demo");
  VRX_String text;
  portable.GetDescriptor(text);
  EXPECT_STREQ(text.GetText(), "Signed in as demo");
  portable.Disable();
  EXPECT_FALSE(XtIsSensitive(caption.baseWidget()));
  portable.Enable();
  EXPECT_TRUE(XtIsSensitive(caption.baseWidget()));
  EXPECT_STREQ(caption.className(), "CCaption");
}

TEST_F(FieldsTest, TextFieldMessages)
{
  Recorder fieldRecorder;
  number->AddListener(&fieldRecorder);
  FocusOn(number->GetTextWidget());
  Type(number->GetTextWidget(), "5");
  std::vector<mID> want = {CTextField::kMsgFocus, CTextField::kMsgChanged};
  EXPECT_EQ(fieldRecorder.messages, want);
  EXPECT_EQ(number->GetEditValue(), 5);
  number->SetEditValue(120);
  EXPECT_EQ(number->GetValue(), 120);
}

// Every field here has the application's clipboard translations, which
// bind leaving a field too: the field still reports losing the focus.
TEST_F(FieldsTest, TextFieldReportsLosingTheFocus)
{
  Recorder fieldRecorder;
  number->AddListener(&fieldRecorder);
  FocusOn(number->GetTextWidget());
  Type(number->GetTextWidget(), "5");
  FocusOn(password->GetTextWidget());
  std::vector<mID> want = {CTextField::kMsgFocus, CTextField::kMsgChanged, CTextField::kMsgLosingFocus};
  EXPECT_EQ(fieldRecorder.messages, want);
}

TEST(EntryDialog, OneOfEachControl)
{
  VRX_GEN_PREFS *prefs = VRX_GenPrefs::Get();
  prefs->ShortDateOrder = 1;
  strcpy(prefs->DateSeperator, ".");
  prefs->Use24Hour = 0;
  Widget form = NewForm("entryControls", 420, 230);
  struct Row {
    const char *label;
    Widget w;
  };
  std::vector<Row> rows;
  CDateControl date("date");
  date.create(form);
  date.SetDate(17, 5, 1997);
  CTimeControl time("time");
  time.create(form);
  time.SetTime(14ul * 60 + 30);
  CDuration duration("duration");
  duration.create(form);
  duration.SetTime(95ul);
  CDatePeriod period("period");
  period.create(form);
  period.SetValue(3);
  period.SetPeriod(1, CDatePeriod::kFourUnits);
  CNumberField number("number");
  number.create(form);
  number.SetValue(42);
  CPasswordField password("password");
  password.create(form);
  CCaption caption("caption");
  caption.create(form);
  caption.SetDescriptor("A caption");
  rows = {{"Date", date.baseWidget()},         {"Time", time.baseWidget()},
          {"Duration", duration.baseWidget()}, {"Period", period.baseWidget()},
          {"Number", number.baseWidget()},     {"Password", password.baseWidget()},
          {"Caption", caption.baseWidget()}};
  Widget above = nullptr;
  for (Row &r : rows) {
    Widget label = XtVaCreateManagedWidget(r.label, xmLabelWidgetClass, form, XmNleftAttachment, XmATTACH_FORM,
                                           XmNleftOffset, 8, XmNwidth, 80, XmNalignment, XmALIGNMENT_BEGINNING,
                                           nullptr);
    XtVaSetValues(r.w, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, label, XmNleftOffset, 4, nullptr);
    if (above) {
      XtVaSetValues(label, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 8, nullptr);
      XtVaSetValues(r.w, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 2, nullptr);
    } else {
      XtVaSetValues(r.w, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 4, nullptr);
      XtVaSetValues(label, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, nullptr);
    }
    XtManageChild(r.w);
    above = r.w;
  }
  Show(XtParent(form));
  FocusOn(password.GetTextWidget());
  Type(password.GetTextWidget(), "secret");
  EXPECT_EQ(TextOf(date.GetTextWidget()), "17.06.1997");
  EXPECT_EQ(TextOf(time.GetTextWidget()), "02:30 pm");
  EXPECT_EQ(TextOf(duration.GetTextWidget()), "01 h: 35");
  EXPECT_EQ(TextOf(password.GetTextWidget()), "******");
  Screenshot(XtParent(form), "entry_controls");
  prefs->Use24Hour = 1;
}

}  // namespace

}  // namespace small_fields_tests
