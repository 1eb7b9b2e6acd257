/* The clipboard actions of text widgets: copy, cut and paste through the
** actions the text translations name, editable and read-only fields, and a
** widget that is not a text. */
#include "lists_env.h"

#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <Xm/TextF.h>

#include <string>

#include "CClipboard.h"

using namespace listtest;

namespace {

class ClipboardTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    static bool added = false;
    if (!added) CClipboard::AddAppActions(App());
    added = true;
    shell = NewShell("clipboard", 300, 120);
    Widget box = XtVaCreateManagedWidget("box", xmRowColumnWidgetClass, shell, nullptr);
    source = XtVaCreateManagedWidget("source", xmTextFieldWidgetClass, box, nullptr);
    target = XtVaCreateManagedWidget("target", xmTextFieldWidgetClass, box, nullptr);
    label = XtVaCreateManagedWidget("label", xmLabelWidgetClass, box, nullptr);
    Show(shell);
  }

  static std::string Text(Widget w)
  {
    char *text = XmTextFieldGetString(w);
    std::string out = text ? text : "";
    XtFree(text);
    return out;
  }
  static void Run(Widget w, const char *action)
  {
    XtCallActionProc(w, action, nullptr, nullptr, 0);
    Flush();
  }
  // Puts "world" of "hello world" on the clipboard.
  void CopyWorld()
  {
    XmTextFieldSetString(source, (char *)"hello world");
    XmTextFieldSetSelection(source, 6, 11, CurrentTime);
    Run(source, "ClipboardTextCopy");
  }

  Widget shell = nullptr, source = nullptr, target = nullptr, label = nullptr;
};

TEST_F(ClipboardTest, CopyThenPasteIntoAnotherField)
{
  CopyWorld();
  EXPECT_EQ(Text(source), "hello world");
  XmTextFieldSetString(target, (char *)"say ");
  XmTextFieldSetInsertionPosition(target, 4);
  Run(target, "ClipboardTextPaste");
  EXPECT_EQ(Text(target), "say world");
}

TEST_F(ClipboardTest, CutTakesTheSelectionOutOfAnEditableFieldOnly)
{
  XmTextFieldSetString(source, (char *)"hello world");
  XmTextFieldSetSelection(source, 5, 11, CurrentTime);
  Run(source, "ClipboardTextCut");
  EXPECT_EQ(Text(source), "hello");
  Run(target, "ClipboardTextPaste");
  EXPECT_EQ(Text(target), " world");

  XtVaSetValues(target, XmNeditable, False, nullptr);
  XmTextFieldSetSelection(target, 0, 6, CurrentTime);
  Run(target, "ClipboardTextCut");
  EXPECT_EQ(Text(target), " world");
}

TEST_F(ClipboardTest, NothingIsPastedIntoAReadOnlyFieldOrAWidgetThatIsNoText)
{
  CopyWorld();
  XmTextFieldSetString(target, (char *)"kept");
  XtVaSetValues(target, XmNeditable, False, nullptr);
  Run(target, "ClipboardTextPaste");
  EXPECT_EQ(Text(target), "kept");
  // A label takes the actions without effect.
  Run(label, "ClipboardTextCopy");
  Run(label, "ClipboardTextCut");
  Run(label, "ClipboardTextPaste");
  XtVaSetValues(target, XmNeditable, True, nullptr);
  XmTextFieldSetString(target, (char *)"");
  Run(target, "ClipboardTextPaste");
  EXPECT_EQ(Text(target), "world");
}

}  // namespace
