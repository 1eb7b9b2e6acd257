/* COneLineText under Xvfb: what of a text fits a one-line field's maximum
** length in place of a range of its text, in a Motif text in single-line
** mode and in a text field, and the text the program sets kept whole. */
#include "test_application_env.h"
#include "test_private_shell.h"

#include <Xm/RowColumn.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

#include <cstring>

#include "COneLineText.h"

namespace one_line_text_tests {
namespace {

class OneLineTextTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_FALSE(mServer.Name().empty()) << "no X server";
    mSession.reset(new PrivateShell(mServer.Name()));
    ASSERT_NE(mSession->display(), nullptr);
    COneLineText::Install(mSession->display());
    mBox = XtVaCreateManagedWidget("box", xmRowColumnWidgetClass, mSession->shell(), nullptr);
    mText = XtVaCreateManagedWidget("text", xmTextWidgetClass, mBox, XmNmaxLength, 8, nullptr);
    mField = XtVaCreateManagedWidget("field", xmTextFieldWidgetClass, mBox, XmNmaxLength, 8, nullptr);
  }
  void TearDown() override
  {
    if (mBox) XtDestroyWidget(mBox);
    mSession.reset();
  }

  PrivateXvfb mServer;
  std::unique_ptr<PrivateShell> mSession;
  Widget mBox = nullptr, mText = nullptr, mField = nullptr;
};

TEST_F(OneLineTextTest, WhatFitsIsTheMaximumLessTheTextThatStays)
{
  struct Case {
    const char *name;
    const char *initial;
    long from, to;
    const char *pasted;
    int fits;
  } cases[] = {
      {"an empty field takes the maximum", "", 0, 0, "1234567890", 8},
      {"at the cursor, after what was typed", "abcd", 4, 4, "123456", 4},
      {"in the middle", "abcd", 2, 2, "123456", 4},
      {"over a selection it replaces", "abcdefgh", 2, 6, "123456", 4},
      {"a text that fits whole", "ab", 2, 2, "123", 3},
      {"a full field takes nothing", "abcdefgh", 8, 8, "x", 0},
  };
  for (Widget w : {mText, mField}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(XtName(w)) + ": " + c.name);
      XmTextSetString(w, const_cast<char *>(c.initial));
      EXPECT_EQ(COneLineText::FitInField(w, c.from, c.to, c.pasted, (int)strlen(c.pasted)), c.fits);
    }
  }
}

TEST_F(OneLineTextTest, TextThatTheProgramSetsIsKeptWholeAndLinesBecomeBlanks)
{
  for (Widget w : {mText, mField}) {
    SCOPED_TRACE(XtName(w));
    XmTextSetString(w, const_cast<char *>("0123456789"));
    char *value = XmTextGetString(w);
    EXPECT_STREQ(value, "0123456789");
    XtFree(value);
    XmTextSetString(w, const_cast<char *>("ab\r\ncd\n"));
    value = XmTextGetString(w);
    EXPECT_STREQ(value, "ab cd");
    XtFree(value);
  }
}

}  // namespace
}  // namespace one_line_text_tests
