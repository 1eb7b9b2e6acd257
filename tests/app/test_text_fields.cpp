/* Text, decimal and scrolled fields under Xvfb: typing with XTest, pasting,
** the focus modes, the read-only look and the line ends of notes. */
#include "test_application_env.h"
#include "test_private_shell.h"

#include <X11/keysym.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>

#include "CFloatField.h"
#include "CScrolledText.h"
#include "CTextField.h"

namespace text_fields_tests {
namespace {

class FieldTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_FALSE(mServer.Name().empty()) << "no X server";
    mSession.reset(new PrivateShell(mServer.Name()));
    ASSERT_NE(mSession->display(), nullptr);
    mTop = XtVaCreatePopupShell("fields", topLevelShellWidgetClass, mSession->shell(), XtNwidth, 560, XtNheight, 260,
                                nullptr);
    mBox = XtVaCreateManagedWidget("box", xmRowColumnWidgetClass, mTop, nullptr);
    mText.create(mBox);
    mFloat.create(mBox);
    mNotes.create(mBox);
    mText.manage();
    mFloat.manage();
    mNotes.manage();
    mText.AddListener(&mHeard);
    mFloat.AddListener(&mHeard);
    mNotes.AddListener(&mHeard);
    ASSERT_TRUE(mSession->PopUpFocused(mTop));
  }
  void TearDown() override
  {
    if (mTop) XtDestroyWidget(mTop);
    wintest::Flush();
    mSession.reset();
  }
  void Focus(Widget w)
  {
    XmProcessTraversal(w, XmTRAVERSE_CURRENT);
    XSync(mSession->display(), False);
    wintest::Flush();
  }
  int Heard(mID message)
  {
    int n = 0;
    for (mID m : mHeard.mMessages) n += m == message;
    return n;
  }

  PrivateXvfb mServer;
  std::unique_ptr<PrivateShell> mSession;
  Widget mTop = nullptr;
  Widget mBox = nullptr;
  CTextField mText{"name"};
  CFloatField mFloat{"margin"};
  CScrolledText mNotes{"notes"};
  BroadcastRecorder mHeard;
};

struct TypingCase {
  const char *name;
  const char *initial;
  long selectFrom, selectTo;   // -1: the cursor at the end, nothing selected
  const char *typed;
  const char *expected;
};

const TypingCase kTyping[] = {
  {"one point kept", "", -1, -1, "1.2.3", "1.23"},
  {"letters dropped", "", -1, -1, "12a", "12"},
  {"eighth character refused", "1234567", -1, -1, "8", "1234567"},
  {"selection ending at the cursor replaced", "1234567", 2, 7, "9", "129"},
};

TEST_F(FieldTest, FloatFieldFiltersWhatIsTyped)
{
  for (const TypingCase &c : kTyping) {
    SCOPED_TRACE(c.name);
    mFloat.SetString(c.initial);
    Focus(mFloat.GetTextWidget());
    XmTextSetInsertionPosition(mFloat.GetTextWidget(), XmTextGetLastPosition(mFloat.GetTextWidget()));
    if (c.selectFrom >= 0) XmTextSetSelection(mFloat.GetTextWidget(), c.selectFrom, c.selectTo, CurrentTime);
    mSession->Type(c.typed);
    VRX_String text;
    mFloat.GetString(text);
    EXPECT_STREQ(text.GetText(), c.expected);
  }
  PrivateShell::Screenshot(mTop, "text_fields");
}

TEST_F(FieldTest, PastedPointsStayAndMakeTheValueInvalid)
{
  mFloat.SetString("");
  XmTextInsert(mFloat.GetTextWidget(), 0, const_cast<char *>("1.2x.3"));
  VRX_String text;
  mFloat.GetString(text);
  EXPECT_STREQ(text.GetText(), "1.2.3");
  float value = -1;
  EXPECT_EQ(mFloat.GetValue(&value), 0);
}

struct ValueCase {
  const char *text;
  int valid;
  float value;   // -1: left unchanged
};

const ValueCase kValues[] = {
  {"2.500", 1, 2.5f}, {".5", 1, 0.5f}, {"", 0, -1.0f}, {"12", 1, 12.0f}, {"1.2.3", 0, 1.2f},
  {"123456789012345.5", 1, 12345678901.5f},
};

TEST_F(FieldTest, FloatValuesReadAndWritten)
{
  for (const ValueCase &c : kValues) {
    SCOPED_TRACE(c.text);
    mFloat.SetString(c.text);
    float value = -1;
    EXPECT_EQ(mFloat.GetValue(&value), c.valid);
    EXPECT_FLOAT_EQ(value, c.value);
  }
  mFloat.SetValue(2.5f);
  VRX_String text;
  mFloat.GetString(text);
  EXPECT_STREQ(text.GetText(), "2.500");
}

TEST_F(FieldTest, ProgramTextsDoNotBroadcastButTypingDoes)
{
  mText.SetString("Hello");
  EXPECT_EQ(Heard(CTextField::kMsgChanged), 0);
  mText.SetSelection(1, 3);
  mText.SetString("Hello");   // the same text keeps the selection
  XmTextPosition left = 0, right = 0;
  EXPECT_TRUE(XmTextGetSelectionPosition(mText.GetTextWidget(), &left, &right));
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 3);
  Focus(mText.GetTextWidget());
  XmTextClearSelection(mText.GetTextWidget(), CurrentTime);
  XmTextSetInsertionPosition(mText.GetTextWidget(), 5);
  mSession->Type("x");
  EXPECT_EQ(Heard(CTextField::kMsgChanged), 1);
  mText.SetEditValue(42);
  EXPECT_EQ(mText.GetEditValue(), 42);
  EXPECT_EQ(Heard(CTextField::kMsgChanged), 1);
}

TEST_F(FieldTest, FocusModes)
{
  mText.SetString("abc");
  // Mode 1 (after create): the insertion cursor only while focused.
  Focus(mText.GetTextWidget());
  Boolean visible = False;
  XtVaGetValues(mText.GetTextWidget(), XmNcursorPositionVisible, &visible, nullptr);
  EXPECT_TRUE(visible);
  EXPECT_EQ(Heard(CTextField::kMsgFocus), 1);
  Focus(mFloat.GetTextWidget());
  XtVaGetValues(mText.GetTextWidget(), XmNcursorPositionVisible, &visible, nullptr);
  EXPECT_FALSE(visible);
  EXPECT_EQ(Heard(CTextField::kMsgLosingFocus), 1);
  // Mode 0: the whole text selected on focus.
  set_ctextfield_userData(&mText, nullptr);
  Focus(mText.GetTextWidget());
  XmTextPosition left = 0, right = 0;
  EXPECT_TRUE(XmTextGetSelectionPosition(mText.GetTextWidget(), &left, &right));
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 3);
}

TEST_F(FieldTest, ReadOnlyFieldsLookLikeTheirSurface)
{
  Pixel own = 0, parent = 0, now = 0;
  XtVaGetValues(mText.GetTextWidget(), XmNbackground, &own, nullptr);
  XtVaGetValues(mBox, XmNbackground, &parent, nullptr);
  mText.SetModifiable(0);
  Boolean traversal = True, editable = True;
  XtVaGetValues(mText.GetTextWidget(), XmNbackground, &now, XmNtraversalOn, &traversal, XmNeditable, &editable,
                nullptr);
  EXPECT_EQ(now, parent);
  EXPECT_FALSE(traversal);
  EXPECT_FALSE(editable);
  mText.SetModifiable(1);
  XtVaGetValues(mText.GetTextWidget(), XmNbackground, &now, XmNtraversalOn, &traversal, nullptr);
  EXPECT_EQ(now, own);
  EXPECT_TRUE(traversal);
}

TEST_F(FieldTest, NotesKeepCarriageReturnLineEnds)
{
  VRX_String in = "first\r\nsecond";
  mNotes.SetString(in);
  char *shown = XmTextGetString(mNotes.GetTextWidget());
  EXPECT_STREQ(shown, "first\nsecond");
  XtFree(shown);
  VRX_String out;
  mNotes.GetString(out);
  EXPECT_STREQ(out.GetText(), "first\r\nsecond");
  EXPECT_EQ(Heard(CScrolledText::kMsgChanged), 1);
}

}  // namespace
}  // namespace text_fields_tests
