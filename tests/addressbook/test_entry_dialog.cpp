/* Under Xvfb against the stand-in server: the address-book entry dialog
** driven with XTest - a new entry typed in on every tab and saved, opened
** again and read back from the server field by field, a telephone and a
** country edited, and the view mode; a picture of each tab. */
#include "server_session.h"

#include <X11/keysym.h>
#include <Xm/List.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

#include <string>

#include "CAdBookBusiness.h"
#include "CAdBookGeneral.h"
#include "CAdBookNotes.h"
#include "CAdBookPersonal.h"
#include "CAddBookEntryDlg.h"
#include "CComboBoxes.h"
#include "CPhoneControl.h"
#include "CScrolledText.h"
#include "CTextField.h"
#include "VRX_GenPrefs.h"
#include "Xi.h"
#include "dialog_env.h"
#include "whole_labels.h"
#include "entry_env.h"
#include "ovicmp.h"
#include "oviapi2.h"
#include "shown_texts.h"

namespace entry_dialog_tests {

using namespace ctltest;

namespace {

typedef VRX_AddrBookEntryBook Book;

struct Books : ServerSession {
  OVIAPI_xAddressBookId bookId = {0, 0};
  Books()
  {
    VRX_GenPrefs::Get()->NameFormat = 0;
    if (!up) return;
    db->HostConnectABFromLST();
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, "friends");
    strcpy(b.label2, "Pet");
    b.Security = 2;
    b.xOwner = kAlice;
    db->AddressBookCreate(0, b, bookId);
    if (b.xABId.ABId) bookId = b.xABId;
  }
  OVIAPI_AddressBookEntry Read(const OVIAPI_xFHId &id)
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    e.xFHId = id;
    db->ABEntryGetById(id, e);
    return e;
  }
};

CAddBookEntryDlg *sDialog = nullptr;
void Built(CAddBookEntryDlg *d) { sDialog = d; }

std::string Text(CTextField *f) { return entrytest::TextOf(f->GetTextWidget()); }

/* The tab of the page shown, as a click on it selects it. */
void ShowTab(BxUIComponent *page)
{
  XiTabStackSelectTab(page->baseWidget(), True);
  Flush();
}

void TypeInto(Widget w, const char *keys)
{
  entrytest::FocusOn(w);
  entrytest::Type(w, keys);
  Flush();
}

/* Chooses the entry of the text in a combo box's drop-down list: a click
** on the arrow, then on the entry. */
void Choose(CU32ComboBox *c, const char *text)
{
  unsigned short index = 0;
  ASSERT_TRUE(c->Find(VRX_String(text), index)) << text;
  const int previous = XtGetMultiClickTime(Dpy());
  XtSetMultiClickTime(Dpy(), 100);
  Widget arrow = c->GetArrowWidget();
  Dimension w = 0, h = 0;
  XtVaGetValues(arrow, XmNwidth, &w, XmNheight, &h, nullptr);
  ClickAt(arrow, w / 2, h / 2);
  Widget list = c->GetListWidget();
  ASSERT_TRUE(RunUntil([list] {
    XWindowAttributes at;
    return XtIsRealized(list) && XGetWindowAttributes(XtDisplay(list), XtWindow(list), &at) &&
           at.map_state == IsViewable;
  }));
  XmListSetPos(list, index + 1);
  Flush();
  Position x = 0, y = 0;
  Dimension iw = 0, ih = 0;
  ASSERT_TRUE(XmListPosToBounds(list, index + 1, &x, &y, &iw, &ih));
  ClickAt(list, x + 5, y + ih / 2, 300);
  ASSERT_TRUE(RunUntil([c, text] { return ComboText(c) == text; }));
  Flush();
  XtSetMultiClickTime(Dpy(), previous);
}

bool Listed(HLIST list, const char *field)
{
  char name[65];
  memset(name, 0, sizeof name);
  strncpy(name, field, 64);
  U32 count = 0;
  MV_ListMember(list, name, nullptr, &count);
  return count == 1;
}

std::string XmStringOf(Widget label)
{
  XmString s = nullptr;
  XtVaGetValues(label, XmNlabelString, &s, nullptr);
  char *text = nullptr;
  if (s) XmStringGetLtoR(s, XmFONTLIST_DEFAULT_TAG, &text);
  std::string out = text ? text : "";
  XtFree(text);
  XmStringFree(s);
  return out;
}

std::string Repeat(char c, int n) { return std::string(n, c); }

}  // namespace

TEST(ABEntryDialog, AnEntryTypedInIsSavedAndReadBack)
{
  Books s;
  NEED_SERVER(s);
  CAddBookEntryDlg::sOnBuilt = Built;
  const std::string title32 = Repeat('t', 32), company64 = Repeat('c', 64), user40 = Repeat('u', 40);
  bool shown = false;
  std::string dialogTitle, phoneKind, emailKind, webKind, addressKind, firstTab;
  bool date2Reported = false;
  std::string caption2;
  std::vector<std::string> cut;   // what of each page does not show whole
  auto lookOver = [&](Widget shell, const char *page) {
    for (const std::string &c : abtest::CutTexts(shell)) cut.push_back(std::string(page) + ": " + c);
  };
  WhenShown(AppShell(), "CAddBookEntryDlg", [&](Widget shell) {
    CAddBookEntryDlg &d = *sDialog;
    dialogTitle = Title(shell);
    firstTab = d.CurrentTab() == Book::kGeneralTab ? "general" : "other";
    phoneKind = ComboText(d.General()->PhoneKinds());
    emailKind = ComboText(d.General()->EmailKinds());
    webKind = ComboText(d.General()->WebKinds());
    addressKind = ComboText(d.General()->AddressKinds());
    TypeInto(d.LastNameField()->GetTextWidget(), "smith");
    TypeInto(d.FirstNameField()->GetTextWidget(), "anna");
    TypeInto(d.General()->Email()->GetTextWidget(), "anna");
    TypeInto(d.General()->City()->GetTextWidget(), "paris");
    Screenshot(shell, "addressbook_entry_general");
    lookOver(shell, "general");

    ShowTab(d.Business());
    TypeInto(d.Business()->GetField(0)->GetTextWidget(), title32.c_str());
    TypeInto(d.Business()->GetField(1)->GetTextWidget(), company64.c_str());
    Screenshot(shell, "addressbook_entry_business");
    lookOver(shell, "business");

    ShowTab(d.Personal());
    Click(d.Personal()->Toggle(VRX_ABPagePersonal::kCustom2));
    Flush();
    date2Reported = Listed(d.GetChangedFields(), "DATE#2");
    TypeInto(d.Personal()->Naming(VRX_ABPagePersonal::kCustom2)->GetTextWidget(), "wedding");
    TypeInto(d.Personal()->NickName()->GetTextWidget(), "annie");
    Screenshot(shell, "addressbook_entry_personal");
    lookOver(shell, "personal");

    // Notes streams are kept by the local store only (the test below).
    ShowTab(d.NotesPage());
    TypeInto(d.NotesPage()->GetUserField(1)->GetTextWidget(), user40.c_str());
    caption2 = XmStringOf(d.NotesPage()->GetUserLabel(1));
    Screenshot(shell, "addressbook_entry_notes");
    lookOver(shell, "notes");
    Click(d.OkButton());
  }, &shown);
  OVIAPI_xFHId none;
  memset(&none, 0, sizeof none);
  OVIAPI_AddressBookEntry saved;
  const int ok = CAddBookEntryDlg::Open(AppShell(), Book::kNewEntry, s.bookId, none, saved);
  ASSERT_TRUE(shown);
  EXPECT_EQ("New Address Book Entry", dialogTitle);
  EXPECT_EQ("general", firstTab);
  EXPECT_EQ("Business 1", phoneKind);
  EXPECT_EQ("E-Mail 1", emailKind);
  EXPECT_EQ("Web Page 1", webKind);
  EXPECT_EQ("Business", addressKind);
  EXPECT_TRUE(date2Reported);
  EXPECT_EQ((std::vector<std::string>{}), cut) << "every label, button and kind whole";
  ASSERT_EQ(1, ok);
  ASSERT_FALSE(ABEntryIdxIsNull(&saved.xFHId));

  OVIAPI_AddressBookEntry back = s.Read(saved.xFHId);
  EXPECT_STREQ("smith", back.LastName);
  EXPECT_STREQ("anna", back.FirstName);
  EXPECT_STREQ("anna", back.EMAddress1);
  EXPECT_STREQ("paris", back.BusinessAddress.City);
  EXPECT_EQ(title32, back.BusinessInfo.JobTitle);
  EXPECT_EQ(company64, back.BusinessInfo.Company);
  EXPECT_STREQ("annie", back.AliasName);
  EXPECT_STREQ("wedding", back.PersonalInfo.Date2Info);
  EXPECT_NE(0, back.PersonalInfo.Date2.Year) << "Date 2 switched on";
  EXPECT_EQ(user40.substr(0, 32), back.User2);
  EXPECT_EQ("Pet", caption2) << "the book's label of user field 2";

  // Opened again: shown as stored; Home 1 and the country edited.
  bool again = false;
  std::string editTitle, lastShown, user2Shown, country, highlighted;
  bool areaReported = false, numberReported = false;
  WhenShown(AppShell(), "CAddBookEntryDlg", [&](Widget shell) {
    CAddBookEntryDlg &d = *sDialog;
    editTitle = Title(shell);
    lastShown = Text(d.LastNameField());
    ShowTab(d.General());
    Choose(d.General()->PhoneKinds(), "Home 1");
    TypeInto(d.General()->Phone()->AreaCodeField(), "30");
    TypeInto(d.General()->Phone()->PhoneNumberField(), "1234");
    areaReported = Listed(d.GetChangedFields(), "PHONEAREA[QUAL_PHONE_HOME]#1");
    numberReported = Listed(d.GetChangedFields(), "PHONENUMBER[QUAL_PHONE_HOME]#1");
    Widget countryText = d.General()->Countries()->GetTextWidget();
    XmTextSetString(countryText, const_cast<char *>(""));
    Flush();
    TypeInto(countryText, "ge");
    country = ComboText(d.General()->Countries());
    char *sel = XmTextGetSelection(countryText);
    highlighted = sel ? sel : "";
    XtFree(sel);
    ShowTab(d.NotesPage());
    user2Shown = Text(d.NotesPage()->GetUserField(1));
    Click(d.OkButton());
  }, &again);
  OVIAPI_AddressBookEntry edited;
  EXPECT_EQ(1, CAddBookEntryDlg::Open(AppShell(), Book::kEditEntry, s.bookId, saved.xFHId, edited));
  ASSERT_TRUE(again);
  EXPECT_EQ("Edit Address Book Entry", editTitle);
  EXPECT_EQ("smith", lastShown);
  EXPECT_EQ(user40.substr(0, 32), user2Shown);
  EXPECT_TRUE(areaReported);
  EXPECT_TRUE(numberReported);
  EXPECT_EQ("Germany", country);
  EXPECT_EQ("rmany", highlighted);
  back = s.Read(saved.xFHId);
  EXPECT_STREQ("30", back.PhoneNumbers.Home.Area);
  EXPECT_STREQ("1234", back.PhoneNumbers.Home.Phone);
  EXPECT_STREQ("Germany", back.BusinessAddress.Country);
  EXPECT_STREQ("paris", back.BusinessAddress.City) << "untouched fields stay";
  EXPECT_EQ(0, s.installed.alerts.errors);
  CAddBookEntryDlg::sOnBuilt = nullptr;
}

TEST(ABEntryDialog, ViewModeReadsOnly)
{
  Books s;
  NEED_SERVER(s);
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  strcpy(e.LastName, "Smith");
  strcpy(e.FirstName, "Anna");
  e.PersonalInfo.BirthDay = OVIAPI_Date{3, 2, 1960};
  // The birthday linked to a daily note of Alice's.
  {
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof ev);
    ev.xOwner = kAlice;
    ev.ClassId = 3;
    ev.TimeType = 2;
    HLIST times = nullptr, people = nullptr;
    TimePlaceListCreate(&times);
    OVIAPI_TimePlace place;
    memset(&place, 0, sizeof place);
    place.StartTime = kDay;
    MV_ListAddTo(times, &place, nullptr);
    MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, 0x80, ItemIdxCmp, nullptr);
    MV_ListAddTo(people, &kAlice, nullptr);
    OVIAPI_xEvendId note = {0, 0};
    s.db->EventCreate(0, &ev, people, times, nullptr, nullptr, &note, nullptr, 0x80000000u);
    MV_ListDestroy(&times);
    MV_ListDestroy(&people);
    e.PersonalInfo.xAttIdBirthday = Att(OVIAPI_xInstanceId{note, 1}, kAlice);
  }
  e.xABId = s.bookId;
  e.xOwnerId = kAlice;
  OVIAPI_xFHId id;
  memset(&id, 0, sizeof id);
  s.db->ABEntryCreate(0, e, id, nullptr);
  CAddBookEntryDlg::sOnBuilt = Built;
  bool shown = false, lastEditable = true, birthdayOn = false, addOffered = true, toggleSensitive = true, findOffered = false;
  unsigned char indicator = 1;
  std::string title;
  WhenShown(AppShell(), "CAddBookEntryDlg", [&](Widget shell) {
    CAddBookEntryDlg &d = *sDialog;
    title = Title(shell);
    lastEditable = XmTextGetEditable(d.LastNameField()->GetTextWidget());
    ShowTab(d.Personal());
    Widget toggle = d.Personal()->Toggle(VRX_ABPagePersonal::kBirthday);
    birthdayOn = XmToggleButtonGetState(toggle);
    XtVaGetValues(toggle, XmNindicatorOn, &indicator, nullptr);
    toggleSensitive = XtIsSensitive(toggle);
    addOffered = XtIsSensitive(d.Personal()->AddButton(VRX_ABPagePersonal::kBirthday));
    findOffered = XtIsSensitive(d.Personal()->FindButton(VRX_ABPagePersonal::kBirthday));
    Screenshot(shell, "addressbook_entry_view");
    Click(d.OkButton());
  }, &shown);
  OVIAPI_AddressBookEntry out;
  EXPECT_EQ(1, CAddBookEntryDlg::Open(AppShell(), Book::kViewEntry, s.bookId, id, out));
  ASSERT_TRUE(shown);
  EXPECT_EQ("View Address Book Entry", title);
  EXPECT_FALSE(lastEditable);
  EXPECT_TRUE(birthdayOn);
  EXPECT_EQ(XmINDICATOR_NONE, indicator);
  EXPECT_FALSE(toggleSensitive);
  EXPECT_FALSE(addOffered);
  EXPECT_TRUE(findOffered) << "a linked note is found in every mode";
  EXPECT_STREQ("Smith", out.LastName);
  CAddBookEntryDlg::sOnBuilt = nullptr;
}

}  // namespace entry_dialog_tests
