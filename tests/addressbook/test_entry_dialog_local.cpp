/* Under Xvfb on the local store, which keeps the entries' note streams:
** notes typed on two lines are stored with CR LF and shown again with LF;
** emptied, the stream goes. */
#include "logic/ab_fixture.h"

#include <X11/keysym.h>
#include <Xm/Text.h>

#include <algorithm>
#include <vector>

#include "CAdBookBusiness.h"
#include "CAdBookNotes.h"
#include "CAddBookEntryDlg.h"
#include "CScrolledText.h"
#include "CTextField.h"
#include "dialog_env.h"
#include "entry_env.h"
#include "Xi.h"
#include "oviapi2.h"

namespace entry_dialog_local_tests {

using namespace ctltest;
using namespace abtest;

namespace {

CAddBookEntryDlg *sShown = nullptr;
void Built(CAddBookEntryDlg *d) { sShown = d; }

}  // namespace

TEST(ABEntryDialogLocal, NotesAreStoredWithCrLfAndShownWithLf)
{
  ABStore st;
  const OVIAPI_xFHId id = st.Entry("Smith", "Anna");
  CAddBookEntryDlg::sOnBuilt = Built;
  bool shown = false;
  WhenShown(AppShell(), "CAddBookEntryDlg", [&](Widget shell) {
    XiTabStackSelectTab(sShown->NotesPage()->baseWidget(), True);
    Flush();
    Widget notes = sShown->NotesPage()->GetNotesText()->GetTextWidget();
    entrytest::FocusOn(notes);
    entrytest::Type(notes, "one");
    entrytest::TypeKeysym(notes, XK_Return);
    entrytest::Type(notes, "two");
    Flush();
    Screenshot(shell, "addressbook_entry_notes");
    Click(sShown->OkButton());
  }, &shown);
  OVIAPI_AddressBookEntry saved;
  ASSERT_EQ(1, CAddBookEntryDlg::Open(AppShell(), VRX_AddrBookEntryBook::kEditEntry, st.book, id, saved));
  ASSERT_TRUE(shown);
  EXPECT_NE(0u, saved.GeneralNotes);
  VRX_String stored;
  st.s.db.ABEntryGetStreamAndRetry(0, saved, stored);
  EXPECT_STREQ("one\r\ntwo", stored.GetText());

  std::string again;
  WhenShown(AppShell(), "CAddBookEntryDlg", [&](Widget) {
    XiTabStackSelectTab(sShown->NotesPage()->baseWidget(), True);
    Flush();
    Widget notes = sShown->NotesPage()->GetNotesText()->GetTextWidget();
    again = entrytest::TextOf(notes);
    XmTextSetString(notes, const_cast<char *>(""));
    Flush();
    Click(sShown->OkButton());
  });
  OVIAPI_AddressBookEntry emptied;
  ASSERT_EQ(1, CAddBookEntryDlg::Open(AppShell(), VRX_AddrBookEntryBook::kEditEntry, st.book, id, emptied));
  EXPECT_EQ("one\ntwo", again);
  EXPECT_EQ(0u, emptied.GeneralNotes);
  U32 size = 9;
  st.s.db.ABEntryGetStreamSize(0, id, size);
  EXPECT_EQ(0u, size);
  EXPECT_EQ(0, st.hooks.errors);
  CAddBookEntryDlg::sOnBuilt = nullptr;
}

TEST(ABEntryDialogLocal, BusinessFieldsReportTheirNamesOnce)
{
  ABStore st;
  CAddBookEntryDlg::sOnBuilt = Built;
  std::vector<std::string> names;
  bool shown = false, modified = false;
  WhenShown(AppShell(), "CAddBookEntryDlg", [&](Widget) {
    XiTabStackSelectTab(sShown->Business()->baseWidget(), True);
    Flush();
    for (int i = 0; i < CAdBookBusiness::kFields; i++) {
      Widget text = sShown->Business()->GetField(i)->GetTextWidget();
      entrytest::FocusOn(text);
      entrytest::Type(text, "ab");
    }
    Flush();
    modified = sShown->Business()->IsModified();
    HLIST list = sShown->GetChangedFields();
    char name[65];
    for (ERRCODE rc = MV_ListGetFirst(list, name, nullptr); rc == 0; rc = MV_ListGetNext(list, name, nullptr))
      names.push_back(name);
    Click(Child(XtParent(sShown->Form()), "*btn_cancel"));
  }, &shown);
  OVIAPI_xFHId none;
  memset(&none, 0, sizeof none);
  OVIAPI_AddressBookEntry out;
  EXPECT_EQ(0, CAddBookEntryDlg::Open(AppShell(), VRX_AddrBookEntryBook::kNewEntry, st.book, none, out));
  ASSERT_TRUE(shown);
  EXPECT_TRUE(modified);
  std::sort(names.begin(), names.end());
  EXPECT_EQ((std::vector<std::string>{"ACCOUNTNO", "ASSISTANT", "COMPANY", "DEPARTMENT", "INDUSTRYTYPE", "JOBTITLE",
                                      "OFFICE"}),
            names);
  CAddBookEntryDlg::sOnBuilt = nullptr;
}

TEST(ABEntryDialogLocal, ABlankLastNameShowsEmptyAndABlankFirstNameAsStored)
{
  ABStore st;
  const OVIAPI_xFHId id = st.Entry("", " ");
  CAddBookEntryDlg::sOnBuilt = Built;
  std::string last = "?", first = "?";
  WhenShown(AppShell(), "CAddBookEntryDlg", [&](Widget) {
    last = entrytest::TextOf(sShown->LastNameField()->GetTextWidget());
    first = entrytest::TextOf(sShown->FirstNameField()->GetTextWidget());
    Click(Child(XtParent(sShown->Form()), "*btn_cancel"));
  });
  OVIAPI_AddressBookEntry out;
  EXPECT_EQ(0, CAddBookEntryDlg::Open(AppShell(), VRX_AddrBookEntryBook::kEditEntry, st.book, id, out));
  EXPECT_EQ("", last);
  EXPECT_EQ(" ", first);
  CAddBookEntryDlg::sOnBuilt = nullptr;
}

}  // namespace entry_dialog_local_tests
