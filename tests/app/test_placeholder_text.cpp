/* Placeholder texts under Xvfb, in a text and in a text field widget: while
** untouched, the whole text is selected when the field takes the focus or
** is clicked, and typing replaces it; once typed in, or its cursor moved by
** a key, or its text set anew, a click places the cursor as in any field. */
#include "test_application_env.h"
#include "test_private_shell.h"

#include <X11/keysym.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

#include "CPlaceholderText.h"

namespace placeholder_text_tests {
namespace {

/* What happens to the field between its marking and the click. */
enum class Before { kNothing, kTyped, kCursorKey, kTextSet };

struct Case {
  const char *name;
  bool textField;   // an XmTextField, else an XmText
  Before before;
  const char *typed;      // after the click into the text's start
  const char *expected;   // the field's text then
};

const Case kCases[] = {
  {"untouched text replaced", false, Before::kNothing, "ab", "ab"},
  {"untouched text field replaced", true, Before::kNothing, "ab", "ab"},
  {"typed in: the click places the cursor", false, Before::kTyped, "c", "cx"},
  {"typed in text field: the click places the cursor", true, Before::kTyped, "c", "cx"},
  {"cursor moved by Home: the click places it", false, Before::kCursorKey, "c", "cUntitled"},
  {"text field cursor moved: the click places it", true, Before::kCursorKey, "c", "cUntitled"},
  {"text set anew: no placeholder", false, Before::kTextSet, "c", "cBudget"},
};

class PlaceholderTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_FALSE(mServer.Name().empty()) << "no X server";
    mSession.reset(new PrivateShell(mServer.Name()));
    ASSERT_NE(mSession->display(), nullptr);
    mTop = XtVaCreatePopupShell("placeholders", topLevelShellWidgetClass, mSession->shell(), XtNwidth, 400,
                                XtNheight, 160, nullptr);
    mBox = XtVaCreateManagedWidget("box", xmRowColumnWidgetClass, mTop, nullptr);
    mOther = XtVaCreateManagedWidget("other", xmTextFieldWidgetClass, mBox, nullptr);
    ASSERT_TRUE(mSession->PopUpFocused(mTop));
  }
  void TearDown() override
  {
    if (mTop) XtDestroyWidget(mTop);
    wintest::Flush();
    mSession.reset();
  }
  /* A new field of the class (a click into a field clicked a moment ago
  ** would be its second). */
  Widget NewField(bool textField)
  {
    Widget w = XtVaCreateManagedWidget("field", textField ? xmTextFieldWidgetClass : xmTextWidgetClass, mBox,
                                       XmNcolumns, 30, nullptr);
    XSync(mSession->display(), False);
    wintest::Flush();
    return w;
  }
  /* A click of the first button that many pixels into the widget. */
  void ClickInto(Widget w, int x)
  {
    Position rootX = 0, rootY = 0;
    Dimension height = 0;
    XtVaGetValues(w, XmNheight, &height, nullptr);
    XtTranslateCoords(w, 0, 0, &rootX, &rootY);
    Display *d = mSession->display();
    XTestFakeMotionEvent(d, -1, rootX + x, rootY + height / 2, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    wintest::Flush();
  }
  void Focus(Widget w)
  {
    XmProcessTraversal(w, XmTRAVERSE_CURRENT);
    XSync(mSession->display(), False);
    wintest::Flush();
  }
  static void SetText(Widget w, const char *text)
  {
    if (XmIsText(w)) XmTextSetString(w, const_cast<char *>(text));
    else XmTextFieldSetString(w, const_cast<char *>(text));
  }
  static std::string Get(Widget w, bool selection)
  {
    char *text = XmIsText(w) ? (selection ? XmTextGetSelection(w) : XmTextGetString(w))
                             : (selection ? XmTextFieldGetSelection(w) : XmTextFieldGetString(w));
    std::string out = text ? text : "";
    XtFree(text);
    return out;
  }

  PrivateXvfb mServer;
  std::unique_ptr<PrivateShell> mSession;
  Widget mTop = nullptr, mBox = nullptr, mOther = nullptr;
};

TEST_F(PlaceholderTest, SelectedWhileUntouchedAClickPlacesTheCursorOnceTouched)
{
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    Widget w = NewField(c.textField);
    Focus(mOther);
    SetText(w, "Untitled");
    CPlaceholderText::Mark(w);
    EXPECT_TRUE(CPlaceholderText::IsUntouched(w));
    // the keyboard focus arriving selects it whole
    Focus(w);
    EXPECT_EQ(Get(w, true), "Untitled");
    switch (c.before) {
      case Before::kNothing: break;
      case Before::kTyped: mSession->Type("x"); break;
      case Before::kCursorKey: mSession->Key(XK_Home); break;
      case Before::kTextSet: SetText(w, "Budget"); break;
    }
    EXPECT_EQ(CPlaceholderText::IsUntouched(w), c.before == Before::kNothing);
    Focus(mOther);
    ClickInto(w, 3);
    if (c.before == Before::kNothing) {
      EXPECT_EQ(Get(w, true), "Untitled") << "the click did not select the placeholder";
      PrivateShell::Screenshot(mTop, c.textField ? "placeholder_field_clicked" : "placeholder_text_clicked");
    } else {
      EXPECT_EQ(Get(w, true), "") << "the click selected a touched text";
    }
    mSession->Type(c.typed);
    EXPECT_EQ(Get(w, false), c.expected);
    EXPECT_FALSE(CPlaceholderText::IsUntouched(w));
    XtDestroyWidget(w);
    wintest::Flush();
  }
}

TEST_F(PlaceholderTest, ADraggedSelectionStays)
{
  Widget text = NewField(false);
  SetText(text, "Untitled");
  CPlaceholderText::Mark(text);
  Position rootX = 0, rootY = 0;
  Dimension height = 0;
  XtVaGetValues(text, XmNheight, &height, nullptr);
  XtTranslateCoords(text, 0, 0, &rootX, &rootY);
  Display *d = mSession->display();
  XTestFakeMotionEvent(d, -1, rootX + 3, rootY + height / 2, CurrentTime);
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  XSync(d, False);
  wintest::Flush();
  // "Un": two letters of the field's font, from its left margin
  XTestFakeMotionEvent(d, -1, rootX + 20, rootY + height / 2, CurrentTime);
  XSync(d, False);
  wintest::Flush();
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XSync(d, False);
  wintest::Flush();
  const std::string selected = Get(text, true);
  EXPECT_FALSE(selected.empty());
  EXPECT_NE(selected, "Untitled") << "the dragged selection was taken for the whole text";
}

}  // namespace
}  // namespace placeholder_text_tests
