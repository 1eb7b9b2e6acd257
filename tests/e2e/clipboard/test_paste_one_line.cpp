/* Text pasted into hvcal's one-line fields under twm, as a new user pastes
** a line copied in a terminal, an editor or a browser (its line break at the
** end): another program holds the clipboard (hv_clip_owner) and offers the
** text as "STRING" or as "UTF8_STRING" only (or selected, as PRIMARY, for
** the middle button), or hvcal copied it from a description. In the sign-in
** dialog, the event window's Subject and Location, the directory search and
** an address-book entry, what was typed stays, the text goes in at the
** cursor and its line breaks become blanks; the description keeps its
** lines. Paste Text is offered for text offered as "UTF8_STRING" only, and
** not once the program that took the clipboard ended. An entry copied in
** hvcal reaches another program (xclip) as exactly its text. Each field's
** text is read as another program reads it: the field's whole line
** selected, the PRIMARY selection's "STRING". With HV_MEMCHECK set, hvcal
** runs under memcheck. */
// The fixture first: its server records come before the X headers.
#include "e2e/clipboard/paste_fixture.h"

#include <sys/wait.h>

namespace {

using e2e::Geometry;
using e2e::Shot;

class PasteOneLine : public e2e::PasteFixture {
protected:
  /* demo's hvcal started, its sign-in dialog's name field given "de" and
  ** the clipboard's text with Shift+Insert (checked to read "demo"), then
  ** the password: the agenda window. */
  void SignInPastingName()
  {
    const Window signIn = StartDemo();
    ASSERT_NE(signIn, 0u) << "no sign-in dialog";
    ASSERT_TRUE(ClearSignInField(signIn, "edit_name")) << "no user name field";
    TypeText("de");
    PasteFromOwner(signIn);
    EXPECT_EQ(FieldText(signIn, "nc_nocheck_edit_name", ""), "demo") << "the name after the paste";
    Shot(dpy, "clipboard_paste_sign_in");
    ASSERT_TRUE(ClearSignInField(signIn, "edit_name"));
    TypeText("demo");   // signed in whatever the paste gave
    hvtest::ClickIn(dpy, signIn, 200, 80);
    TypeText("demo");
    hvtest::ClickIn(dpy, signIn, 440, 25);
    ASSERT_TRUE(FindMain()) << "no agenda window; windows " << hvtest::TopLevelTitles(dpy);
    if (WaitMapped(main, "btn_clear").mapped) ClickWidget(main, "btn_clear");
    XRaiseWindow(dpy, main);
    hvtest::WaitUntilSettled(dpy, main);
  }
  /* Edit > Paste Text read until it is offered as expected (the clipboard
  ** is asked in the background), within a bound. */
  int PasteOffered(Window shell, int expected) { return OfferedWhen(expected, shell, "Edit", "", "cmd_paste"); }
};

TEST_F(PasteOneLine, TheSignInDialogAndTheEventWindowKeepWhatWasTypedAndTakeTheLinesAsBlanks)
{
  // the sign-in dialog's name: STRING, ending in CR LF
  Offer("answers", "mo\r\n");
  if (HasFatalFailure()) return;
  SignInPastingName();
  if (HasFatalFailure()) return;
  const Window event = NewMeetingWindow();
  ASSERT_NE(event, 0u) << "no event window; windows " << hvtest::TopLevelTitles(dpy);

  // Location: UTF8_STRING only, lines apart by CR and ending in LF,
  // offered and pasted with Edit > Paste Text, in Latin-1
  ASSERT_TRUE(ClickEnd(event, "edit_location", "CEventWindow"));
  TypeText("Typed by hand, ");
  Offer("utf8", "Hall C\rCaf\xC3\xA9 D\n");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickEnd(event, "edit_location", "CEventWindow"));
  EXPECT_EQ(PasteOffered(event, 1), 1) << "Paste Text for UTF8_STRING text";
  ASSERT_NO_FATAL_FAILURE(PasteFromOwner(event, false, true));
  std::string location = "Typed by hand, Hall C Caf\xE9 D";
  EXPECT_EQ(FieldText(event, "edit_location", "CEventWindow"), location);
  Shot(dpy, "clipboard_paste_location");

  // Subject: STRING, lines apart by CR LF and no break at the end, with
  // Shift+Insert; the window's title is the one line
  ASSERT_TRUE(ClickEnd(event, "edit_title", "CEventWindow"));
  for (int i = 0; i < 20; i++) Key(XK_BackSpace);
  const std::string subject = "Talk in Hall C Hall D";
  EXPECT_EQ(TypedAndPasted(event, "edit_title", "CEventWindow", "Talk in ", "answers", "Hall C\r\nHall D"), subject);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickEnd(event, "edit_location", "CEventWindow"));
  std::string title;
  EXPECT_TRUE(hvtest::WaitFor([&] { return (title = e2e::Title(dpy, event)) == subject; }, 20))
      << "the title reads \"" << title << "\"";
  Shot(dpy, "clipboard_paste_subject");

  // the description keeps its typed line and the lines of a paste; copied
  // in hvcal, they go into Location as one line
  ASSERT_TRUE(ClickEnd(event, "text", "scrolled_details"));
  TypeText("first line");
  Key(XK_Return);
  Offer("utf8", "second line\n");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickEnd(event, "text", "scrolled_details"));
  ASSERT_NO_FATAL_FAILURE(PasteFromOwner(event, false, true));
  EXPECT_EQ(FieldText(event, "text", "scrolled_details", true), "first line\nsecond line\n");
  ASSERT_TRUE(FromMenu(event, "Edit", "", "cmd_copy"));
  // (Location holds 32 characters: typed anew)
  ASSERT_TRUE(Retype(event, "edit_location", "CEventWindow", "At "));
  ASSERT_TRUE(FromMenu(event, "Edit", "", "cmd_paste"));
  location = "At first line second line";
  EXPECT_EQ(FieldText(event, "edit_location", "CEventWindow"), location) << "after hvcal's own copy";
  Shot(dpy, "clipboard_paste_copied_description");

  // another program takes the clipboard and ends: nothing to paste
  Offer("answers", "elsewhere");
  if (HasFatalFailure()) return;
  owner.reset();
  ASSERT_TRUE(ClickEnd(event, "edit_location", "CEventWindow"));
  EXPECT_EQ(PasteOffered(event, 0), 0) << "Paste Text with the clipboard's owner gone";
  ASSERT_TRUE(ClickEnd(event, "edit_location", "CEventWindow"));
  ASSERT_TRUE(FromMenu(event, "Edit", "", "cmd_paste"));
  EXPECT_EQ(FieldText(event, "edit_location", "CEventWindow"), location) << "after a paste of nothing";

  ASSERT_TRUE(SendMeeting(event, "Pasted")) << "the event window stayed";
  ExitHvcal();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "hvcal's status " << child.status;
}

TEST_F(PasteOneLine, ASearchFieldAndAnAddressBookFieldTakeTheLineAndACopiedEntryReachesAnotherProgramExactly)
{
  SignIn();
  if (HasFatalFailure()) return;

  // the directory search's Surname: UTF8_STRING without a line break
  ASSERT_TRUE(FromMenu(main, "Edit", "", "cmd_searchDirectory")) << "no Search Directory...";
  EXPECT_EQ(TypedAndPasted(main, "edit_surname", "CSearchPeople", "Bu", "utf8", "ilder"), "Builder");
  if (HasFatalFailure()) return;
  Shot(dpy, "clipboard_paste_search");
  ASSERT_TRUE(ClickWidget(main, "btn_cancel", "CSearch"));
  ASSERT_TRUE(Gone(main, "edit_surname", "CSearchPeople")) << "the search dialog stayed";

  // a new entry's Last Name in the company book: STRING ending in CR, with
  // Shift+Insert
  const Window book = OpenBook(0, "Harvelin Company");
  ASSERT_NE(book, 0u) << "no company book; windows " << hvtest::TopLevelTitles(dpy);
  ASSERT_TRUE(FromMenu(book, "File", "New", "cmd_newAddressBookEntry")) << "no New > Address Book Entry...";
  EXPECT_EQ(TypedAndPasted(book, "edit_lastName", "CAddBookEntryDlg", "Car", "answers", "ter\r"), "Carter");
  if (HasFatalFailure()) return;
  // its First Name: PRIMARY ending in LF, with the middle button
  EXPECT_EQ(TypedAndPasted(book, "edit_firstName", "CAddBookEntryDlg", "Da", "primary", "na\n"), "Dana");
  if (HasFatalFailure()) return;
  Shot(dpy, "clipboard_paste_book_entry");
  ASSERT_TRUE(ClickWidget(book, "btn_cancel", "CAddBookEntryDlg"));
  ASSERT_TRUE(Gone(book, "btn_cancel", "CAddBookEntryDlg")) << "the entry dialog stayed";

  // Anna Abbott copied: xclip reads her card, no zero byte after it
  ASSERT_TRUE(OpenAllFolders(book));
  ASSERT_TRUE(ClickAnna(book)) << "no entry list";
  ASSERT_TRUE(FromMenu(book, "Edit", "", "cmd_copy")) << "no Copy";
  for (const char *target : {"STRING", "UTF8_STRING"}) {
    std::string bytes;
    hvtest::WaitFor([&] {
      bytes.clear();
      const std::string command =
          "DISPLAY='" + display + "' xclip -o -selection clipboard -t " + target + " 2>/dev/null";
      if (FILE *p = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) bytes.append(buffer, n);
        pclose(p);
      }
      return bytes.find("Abbott") != std::string::npos;
    }, 20);
    ASSERT_EQ(bytes.rfind("BEGIN:VCARD\r\n", 0), 0u) << target << ": " << bytes;
    EXPECT_EQ(bytes.find('\0'), std::string::npos) << target << ": a zero byte at " << bytes.find('\0') << " of "
                                                   << bytes.size();
    const std::string end = "END:VCARD\r\n";
    EXPECT_TRUE(bytes.size() >= end.size() && bytes.compare(bytes.size() - end.size(), end.size(), end) == 0)
        << target << ": the text does not end with its card";
  }

  ExitHvcal();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "hvcal's status " << child.status;
}

}  // namespace
