/* Dialogs and windows under the application object: the text-field
** bindings of dialogs, and the application's broadcasts of the busy cursor
** and of a window-manager close reaching every top-level shell. */
#include "test_application_env.h"

#include <Xm/Form.h>
#include <Xm/RowColumn.h>
#include <Xm/TextF.h>

#include "CDialog.h"
#include "CWindow.h"
#include "CWindowHooks.h"

namespace dialog_application_tests {
namespace {

XtTranslations TranslationsOf(Widget w) {
  XtTranslations t = nullptr;
  XtVaGetValues(w, XtNtranslations, &t, nullptr);
  return t;
}

class BareDialog : public CDialog {
public:
  explicit BareDialog(Widget parent) : CDialog("BareDialog", parent, 0) {}
  Widget Shell() const { return mShell; }
};

TEST(DialogTranslations, TextWidgetsGetTheTextFieldTable) {
  TempHome home;
  XtSession session(CApplication::FallbackResources());
  ASSERT_NE(session.Shell(), nullptr);
  CApplication app(session.Shell(), session.Context(), 0, nullptr);
  ASSERT_NE(app.globalTextFieldTranslations, nullptr);

  BareDialog dialog(nullptr);
  EXPECT_EQ(XtParent(dialog.Shell()), session.Shell());
  Widget form = XmCreateForm(dialog.Shell(), const_cast<char *>("form"), nullptr, 0);
  Widget text = XmCreateText(form, const_cast<char *>("text"), nullptr, 0);
  Widget field = XmCreateTextField(form, const_cast<char *>("field"), nullptr, 0);
  Widget bar = XmCreateMenuBar(form, const_cast<char *>("bar"), nullptr, 0);
  Widget inBar = XmCreateTextField(bar, const_cast<char *>("inBar"), nullptr, 0);
  XtTranslations textBefore = TranslationsOf(text), fieldBefore = TranslationsOf(field),
                 barBefore = TranslationsOf(inBar);

  CDialog::SetupTranslations(dialog.Shell());
  EXPECT_NE(TranslationsOf(text), textBefore);
  EXPECT_NE(TranslationsOf(field), fieldBefore);
  EXPECT_EQ(TranslationsOf(inBar), barBefore);
}

class CommandRecorder : public CWindowHooks {
public:
  CommandRecorder() { CWindow::SetHooks(this); }
  ~CommandRecorder() override { CWindow::SetHooks(nullptr); }
  void ProcessCommand(int command, Widget) override { commands.push_back(command); }
  std::vector<int> commands;
};

TEST(DialogApplication, BusyCursorAndCloseReachEveryShell) {
  TempHome home;
  XtSession session(CApplication::FallbackResources());
  ASSERT_NE(session.Shell(), nullptr);
  CApplication app(session.Shell(), session.Context(), 0, nullptr);
  CommandRecorder hooks;

  CWindow *window = new CWindow("CWindow");
  window->create(session.Shell());
  window->Show();
  BareDialog below(window->GetFrame());
  BareDialog beside(nullptr);

  app.SetBusyCursor();
  EXPECT_EQ(window->mBusy, 1);
  EXPECT_EQ(below.mBusy, 1);
  EXPECT_EQ(beside.mBusy, 1);
  app.SetDefaultCursor();
  EXPECT_EQ(window->mBusy, 0);
  EXPECT_EQ(below.mBusy, 0);

  // The window manager closed the main window: the dialog made under it
  // ends closed, the one beside it runs on, and the window's close waits
  // for a time-out.
  app.CloseShell(window->GetShell());
  EXPECT_EQ(below.GetResult(), kDialogClosed);
  EXPECT_EQ(beside.GetResult(), 0);
  EXPECT_TRUE(hooks.commands.empty());
  EXPECT_TRUE(session.ProcessUntil([&] { return !hooks.commands.empty(); }));
  EXPECT_EQ(hooks.commands, std::vector<int>{kCmdExit});
  delete window;
}

}  // namespace
}  // namespace dialog_application_tests
