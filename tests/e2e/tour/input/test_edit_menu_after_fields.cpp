/* A new user's first hour: the Edit menu of the agenda window after a
** dialog's text field was typed into and the dialog went (Change Password
** cancelled, a printer named in Printer Setup's New, New Task cancelled):
** a field of a dialog over the window takes the window's Edit commands
** when the pointer leaves it for a button. The menu posts, Exit ends hvcal
** cleanly; with HV_MEMCHECK set (docs/TESTING.md) hvcal runs under
** memcheck, and an error it finds ends hvcal with another status. */
#include "e2e/tour/first_hour_fixture.h"

#include <sys/wait.h>

namespace {

using e2e::Geometry;
using e2e::Shot;

class EditMenuAfter : public e2e::FirstHourFixture {
protected:
  void SetUp() override
  {
    FirstHourFixture::SetUp();
    if (const char *memcheck = getenv("HV_MEMCHECK")) child.wrapper = memcheck;
  }
  /* A click into the dialog's field and the keys: the field has the focus,
  ** and the pointer leaving it for a button hands it the window's Edit
  ** commands. */
  bool TypeInto(const char *field, const char *dialog, const char *keys)
  {
    const Geometry g = WaitMapped(main, field, dialog);
    if (!g.mapped) return false;
    hvtest::WaitUntilSettled(dpy, main);
    ClickAt(g.x + g.width - 5, g.y + g.height / 2);
    hvtest::TypeKeys(dpy, keys);
    return true;
  }
  bool Closed(const char *button, const char *dialog)
  {
    return ClickWidget(main, button, dialog) && Gone(main, button, dialog);
  }

public:
  // ---- the roads (public: the tests name them) ----

  void ChangePassword()
  {
    ASSERT_TRUE(FromMenu(main, "Options", "", "cmd_changePassword")) << "no Change Password...";
    ASSERT_TRUE(TypeInto("pwd_old", "CChangePassword", "demo")) << "no Change Password dialog";
    ASSERT_TRUE(Closed("btn_cancel", "CChangePassword")) << "the dialog stayed";
  }
  void PrinterSetupNew()
  {
    ASSERT_TRUE(FromMenu(main, "File", "", "cmd_print")) << "no Print... in the File menu";
    ASSERT_TRUE(ClickWidget(main, "btn_setup", "CAgendaPrint")) << "no Setup...";
    ASSERT_TRUE(ClickWidget(main, "btn_new", "CPrinterSetup")) << "no Printer Setup";
    ASSERT_TRUE(TypeInto("text", "CAskForText", "office")) << "no name prompt";
    ASSERT_TRUE(Closed("btn_ok", "CAskForText")) << "the name prompt stayed";
    ASSERT_TRUE(Closed("btn_cancel", "CPrinterSetup")) << "Printer Setup stayed";
    ASSERT_TRUE(Closed("btn_cancel", "CAgendaPrint")) << "the Print dialog stayed";
  }
  void NewTaskCancelled()
  {
    ASSERT_TRUE(FromMenu(main, "File", "New", "cmd_newTask")) << "no New Task in the File menu";
    ASSERT_TRUE(TypeInto("edit_description", "CTaskDialog", "call back")) << "no New Task";
    ASSERT_TRUE(Closed("btn_cancel", "CTaskDialog")) << "New Task stayed";
  }
protected:
  /* The road's steps, then the Edit menu clicked in the menu bar: it
  ** posts and hvcal lives; Escape, File > Exit, and hvcal's own status 0. */
  void EditMenuPostsAfter(void (EditMenuAfter::*road)(), const char *shot)
  {
    SignIn();
    if (HasFatalFailure()) return;
    (this->*road)();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ClickWidget(main, "Edit", "menuBar")) << "no Edit in the menu bar";
    const bool posted = hvtest::WaitFor(
        [&] { return child.Exited() || editres->GeometryOf(Find(main, "cmd_cut", "menuBar")).mapped; }, 60);
    ASSERT_FALSE(child.Exited()) << "hvcal ended on the Edit menu with status " << child.status;
    ASSERT_TRUE(posted) << "the Edit menu did not post";
    Shot(dpy, shot);
    Key(XK_Escape);
    Key(XK_Escape);
    ExitHvcal();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "hvcal's status " << child.status;
  }
};

TEST_F(EditMenuAfter, ChangePasswordCancelled)
{
  EditMenuPostsAfter(&EditMenuAfter::ChangePassword, "tour_edit_menu_after_password");
}

TEST_F(EditMenuAfter, APrinterTypedIntoPrinterSetupNew)
{
  EditMenuPostsAfter(&EditMenuAfter::PrinterSetupNew, "tour_edit_menu_after_printer");
}

TEST_F(EditMenuAfter, NewTaskCancelled)
{
  EditMenuPostsAfter(&EditMenuAfter::NewTaskCancelled, "tour_edit_menu_after_new_task");
}

}  // namespace
