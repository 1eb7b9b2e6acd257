/* The "Mail Message" dialog under Xvfb against the stand-in server: opened
** for a date with its attendees listed and the text composed, OK mailing
** it to them; an emptied message refused with the dialog kept open. */
#include <gtest/gtest.h>

#include "dialogs/logic/entry_server.h"


#include <X11/keysym.h>

#include "CMailMessage.h"
#include "VRX_GenPrefs.h"
#include "entry_dialog_env.h"

namespace mail_message_dialog_tests {

using namespace entrygui;
using namespace entrytest;
using entrygui::TextOf;   // entrytest declares one too

namespace {

const U32 kMon = Day(6, 3, 2023);

void Formats()
{
  VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
}

int MailCount(EntryServer &s) { return static_cast<int>(s.server.MailFiles().size()); }

int GridRows(Widget shell)
{
  int rows = 0;
  if (Widget grid = Child(shell, "*grid")) XtVaGetValues(grid, XmNrows, &rows, nullptr);
  return rows;
}

}  // namespace

TEST(MailMessageDialog, TheAttendeesAreListedAndOkMailsTheText)
{
  EntryServer s;
  NEED_SERVER(s);
  Formats();
  VRX_Database::sDB = s.db.get();
  OVIAPI_xInstanceId id = s.NewEntry("Review", kMon + 600, 60, {kAlice, kBob, kCarol});
  bool shown = false, okSensitive = false;
  int rows = 0;
  std::string text;
  AlertAnswer done;
  WhenShown(AppShell(), "CMailMessage", [&](Widget shell) {
    okSensitive = Sensitive(Child(shell, "*btn_ok"));
    rows = GridRows(shell);
    text = TextOf(Child(shell, "*edit_message"));
    Screenshot(shell, "dialogs_mail_message");
    AnswerNextAlert(done, "OK");
    Click(Child(shell, "*btn_ok"));
  }, &shown);
  VRX_String caption("Message regarding:");
  CMailMessage::Display(AppShell(), &id.xEventId, &id, caption, 5);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(okSensitive);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(text.rfind("Message regarding:\nSubject: Review\n", 0), 0u) << text;
  EXPECT_EQ(done.message, "The message has been mailed.");
  EXPECT_EQ(MailCount(s), 1);
}

TEST(MailMessageDialog, AnEmptiedMessageIsRefusedAndTheDialogStays)
{
  EntryServer s;
  NEED_SERVER(s);
  Formats();
  VRX_Database::sDB = s.db.get();
  OVIAPI_xInstanceId id = s.NewEntry("Review", kMon + 600, 60, {kAlice, kBob});
  bool shown = false, stillShown = false;
  AlertAnswer refused;
  WhenShown(AppShell(), "CMailMessage", [&](Widget shell) {
    XmTextSetString(Child(shell, "*edit_message"), const_cast<char *>(""));
    AnswerNextAlert(refused, "OK");
    Click(Child(shell, "*btn_ok"));
    RunUntil([&] { return refused.answered > 0; });
    stillShown = XtIsRealized(shell) && Child(shell, "*btn_cancel") != nullptr;
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  VRX_String caption("Message regarding:");
  CMailMessage::Display(AppShell(), &id.xEventId, &id, caption, 5);
  EXPECT_TRUE(shown);
  EXPECT_EQ(refused.message, "The message is empty.");
  EXPECT_TRUE(stillShown);
  EXPECT_EQ(MailCount(s), 0);
}

TEST(MailMessageDialog, AfterAChangeYesOpensTheDialogAndANameTypedIsAdded)
{
  EntryServer s;
  NEED_SERVER(s);
  Formats();
  VRX_Database::sDB = s.db.get();
  OVIAPI_xInstanceId id = s.NewEntry("Review", kMon + 600, 60, {kAlice, kBob});
  AlertAnswer question;
  AnswerNextAlert(question, "Yes");
  bool shown = false;
  int before = 0, after = 0;
  WhenShown(AppShell(), "CMailMessage", [&](Widget shell) {
    before = GridRows(shell);
    Click(Child(shell, "*nc_other*nc_edit_name"));
    Type("king");
    PressKey(XK_Return);
    RunUntil([&] { return GridRows(shell) > before; });
    after = GridRows(shell);
    Screenshot(shell, "dialogs_mail_message_other");
    Click(Child(shell, "*btn_cancel"));
  }, &shown);
  CMailMessage::Display(AppShell(), VRX_MailMsgDlog::kActionChanged, 0, &id.xEventId, nullptr);
  EXPECT_EQ(question.message, "The attendees' agendas have been updated. Do you wish to send an e-mail message?");
  EXPECT_TRUE(shown);
  EXPECT_EQ(before, 1) << "Bob, the signed-in user left out";
  EXPECT_EQ(after, 2) << "King, Carol by name";
  EXPECT_EQ(MailCount(s), 0);
}

TEST(MailMessageDialog, NoToTheQuestionOpensNothing)
{
  EntryServer s;
  NEED_SERVER(s);
  VRX_Database::sDB = s.db.get();
  OVIAPI_xInstanceId id = s.NewEntry("Review", kMon + 600, 60, {kAlice, kBob});
  AlertAnswer question;
  AnswerNextAlert(question, "No");
  bool opened = false;
  WhenShown(AppShell(), "CMailMessage", [&](Widget shell) {
    opened = true;
    Click(Child(shell, "*btn_cancel"));
  });
  VRX_XEvInstSet set;
  set.Add(id);
  CMailMessage::Display(AppShell(), VRX_MailMsgDlog::kActionDeleted, 0, 1, set);
  EXPECT_EQ(question.answered, 1);
  EXPECT_FALSE(opened);
  EXPECT_EQ(MailCount(s), 0) << "nobody foreign, nothing sent";
}

}  // namespace mail_message_dialog_tests
