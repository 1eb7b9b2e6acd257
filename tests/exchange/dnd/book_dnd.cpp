/* Under Xvfb over a local store: an entry of one book's tree dragged by
** XTest with the middle button onto another book's tree becomes an entry
** of that book, field for field, and the source keeps its own; the drag
** offers "VCARD" and STRING only. An entry copied from the tree is one
** vCard of "STRING" text that another X client reads exactly, and
** pasted into another book it is that book's entry, field for field. Text
** another program copied, behind a UTF-8 byte-order mark and cut inside its
** last card, pastes its whole cards and says where it ends. */
#include "exchange/dnd/book_trees.h"

#include <X11/Shell.h>
#include <X11/extensions/XTest.h>
#include <Xm/AtomMgr.h>
#include <Xm/DragDrop.h>

#include "CClipboard.h"
#include "VRX_ImportPrompts.h"
#include "exchange/import/book_entries.h"
#include "support/window_png.h"

using namespace booktrees;

namespace {

/* Another X client of the clipboard (hv_clip_tool): the formats of its
** item and its "STRING" bytes. */
bool OtherClientReads(std::string &formats, std::string &data)
{
  Flush();
  std::string command = std::string("DISPLAY='") + DisplayString(Dpy()) + "' '" HV_CLIP_TOOL "' get";
  std::string out;
  if (FILE *p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  const size_t line = out.find('\n'), at = out.find("string ");
  if (line == std::string::npos || at == std::string::npos) return false;
  formats = out.substr(0, line);
  data.clear();
  for (size_t i = at + 7; i + 1 < out.size() && out[i] != '\n'; i += 2)
    data += (char)std::stoi(out.substr(i, 2), nullptr, 16);
  return true;
}

/* Drags with the middle button from (x, y) of one widget to the middle of
** another, the release queued with the motions as the toolkit's drag loop
** takes them itself. */
void DragTo(Widget from, int x, int y, Widget to, const char *shot)
{
  PointerTo(from, x, y);
  XTestFakeButtonEvent(Dpy(), 2, True, 0);
  XFlush(Dpy());
  ASSERT_TRUE(RunUntil([] { return CDrag::mDragSourceWidget != nullptr; }));
  Dimension tw = 0, th = 0;
  XtVaGetValues(to, XtNwidth, &tw, XtNheight, &th, nullptr);
  int rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0;
  Window child;
  XTranslateCoordinates(Dpy(), XtWindow(from), DefaultRootWindow(Dpy()), x, y, &rx0, &ry0, &child);
  XTranslateCoordinates(Dpy(), XtWindow(to), DefaultRootWindow(Dpy()), tw / 2, th / 2, &rx1, &ry1, &child);
  for (int step = 1; step <= 12; step++)
    XTestFakeMotionEvent(Dpy(), -1, rx0 + (rx1 - rx0) * step / 12, ry0 + (ry1 - ry0) * step / 12, 40);
  XTestFakeMotionEvent(Dpy(), -1, rx1 + 2, ry1 + 1, 300);
  XTestFakeButtonEvent(Dpy(), 2, False, 600);
  XFlush(Dpy());
  static std::string name;
  name = shot;
  XtAppAddTimeOut(App(), 700, [](XtPointer, XtIntervalId *) {
    if (const char *dir = getenv("HV_SCREENSHOT_DIR"))
      hvtest::WriteWindowPng(Dpy(), DefaultRootWindow(Dpy()), std::string(dir) + "/" + name + ".png");
  }, nullptr);
}

TEST_F(BookDnd, AnEntryDraggedOntoAnotherBooksTreeBecomesItsEntryFieldForField)
{
  ABStore st;
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, "Adams");
    strcpy(e.FirstName, "Amy");
    strcpy(e.BusinessInfo.Company, "Acme");
    strcpy(e.BusinessInfo.JobTitle, "Buyer");
    strcpy(e.EMAddress1, "amy@acme.example");
    strcpy(e.BusinessAddress.City, "Springfield");
    strcpy(e.PhoneNumbers.Business.Phone, "555-0100");
    e.xABId = st.book;
    e.xOwnerId = st.s.store.owner;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    st.s.db.ABEntryCreate(0, e, id, nullptr);
  }
  const OVIAPI_xAddressBookId work = st.NewBook("Work");
  Shown a(st, st.book, "friendsTree", 0), b(st, work, "workTree", 300);
  ASSERT_NE(CAddrBookSite::Of(a.Grid()), nullptr);
  ASSERT_NE(CDrop::GetObject(b.Grid()), nullptr) << "a book the user may change takes drops";

  // Open "ABC" and select Amy Adams.
  int x = 0, y = 0;
  ASSERT_TRUE(CellPoint(a.Grid(), XmCONTENT, 0, 0, x, y));
  ClickAt(a.Grid(), 12, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
  ASSERT_TRUE(RunUntil([&] { return a.list->CountFolders() > 11; }));
  ASSERT_TRUE(CellPoint(a.Grid(), XmCONTENT, 1, 0, x, y));
  ClickAt(a.Grid(), 150, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
  Flush();
  ASSERT_TRUE(a.list->IsFolderSelected(a.list->GetFolderByIndex(1)));

  // What the tree offers: "VCARD", then STRING.
  CAddrBookSite &site = *CAddrBookSite::Of(a.Grid());
  Atom targets[CDrag::kMaxTargets];
  ASSERT_EQ(site.GetExportList(Dpy(), site.GetAtomPrefix(), nullptr, targets), 2);
  EXPECT_EQ(targets[0], XmInternAtom(Dpy(), const_cast<char *>("VCARD"), False));
  EXPECT_EQ(targets[1], (Atom)XA_STRING);

  DragTo(a.Grid(), 150, y, b.Grid(), "dnd_book_in_flight");
  ASSERT_TRUE(RunUntil([&] { return BookEntries(st.s.db, work).size() == 1; }));
  ASSERT_TRUE(RunUntil([] { return CDrag::mDragSourceWidget == nullptr; }));
  EXPECT_EQ(b.view->finished, 1) << "the view heard the end of the card drop";
  EXPECT_EQ(b.view->mCreating, 0);

  const std::vector<OVIAPI_AddressBookEntry> copied = BookEntries(st.s.db, work);
  const std::vector<OVIAPI_AddressBookEntry> kept = BookEntries(st.s.db, st.book);
  ASSERT_EQ(kept.size(), 1u) << "a copy: the first book keeps its entry";
  std::map<U32, std::string> from = EntryTexts(st.s.db, st.book, kept[0]);
  std::map<U32, std::string> to = EntryTexts(st.s.db, work, copied[0]);
  EXPECT_EQ(to, from);
  EXPECT_STREQ(copied[0].LastName, "Adams");
  EXPECT_STREQ(copied[0].BusinessInfo.JobTitle, "Buyer");
  EXPECT_STREQ(copied[0].EMAddress1, "amy@acme.example");
  EXPECT_STREQ(copied[0].BusinessAddress.City, "Springfield");
  EXPECT_STREQ(copied[0].PhoneNumbers.Business.Phone, "555-0100");
  EXPECT_TRUE(st.s.db.GlobalRefreshAllowed());
  Flush();
  Screenshot(XtParent(b.form), "dnd_book_dropped");
}

TEST_F(BookDnd, ACopiedEntryIsOneVCardOfStringTextAndPastesIntoAnotherBook)
{
  ABStore st;
  Widget owner = XtCreatePopupShell("clipboardOwner", topLevelShellWidgetClass, AppShell(), nullptr, 0);
  XtRealizeWidget(owner);
  CClipboard::Initialise(owner);
  CClipboard::Install();
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, "Baker");
    strcpy(e.FirstName, "Bob");
    strcpy(e.BusinessInfo.Company, "Builders");
    strcpy(e.BusinessInfo.Department, "Roofs");
    strcpy(e.EMAddress1, "bob@builders.example");
    strcpy(e.PhoneNumbers.Business.Phone, "555-0199");
    e.xABId = st.book;
    e.xOwnerId = st.s.store.owner;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    st.s.db.ABEntryCreate(0, e, id, nullptr);
  }
  const OVIAPI_xAddressBookId work = st.NewBook("Work");
  Shown a(st, st.book, "friendsTree", 0);
  int x = 0, y = 0;
  ASSERT_TRUE(CellPoint(a.Grid(), XmCONTENT, 0, 0, x, y));
  ClickAt(a.Grid(), 12, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
  ASSERT_TRUE(RunUntil([&] { return a.list->CountFolders() > 11; }));
  ASSERT_TRUE(CellPoint(a.Grid(), XmCONTENT, 1, 0, x, y));
  ClickAt(a.Grid(), 150, y, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
  Flush();
  ASSERT_TRUE(a.list->CanCopy());

  a.list->CmdCopy();
  std::string formats, data;
  ASSERT_TRUE(OtherClientReads(formats, data));
  EXPECT_EQ(formats, "formats STRING");
  EXPECT_EQ(data.find('\0'), std::string::npos) << "exactly the text, no zero byte after it";
  const std::string text = data;
  EXPECT_EQ(text.rfind("BEGIN:VCARD\r\n", 0), 0u) << text;
  EXPECT_EQ(text.find("BEGIN:VCARD", 1), std::string::npos) << "one card";
  EXPECT_NE(text.find("END:VCARD\r\n"), std::string::npos) << text;
  EXPECT_TRUE(CClipboard::HasFormat(CLIP_VCARD));
  EXPECT_FALSE(CClipboard::HasFormat(CLIP_VCAL));
  EXPECT_TRUE(CClipboard::HasFormat(CLIP_TEXT));

  // Pasted into the other book, as the address-book window's Paste does.
  ASSERT_NE(CAgendaObject::GetClipboard(), nullptr);
  OVIAPI_xAddressBookId into = work;
  CAgendaObject::GetClipboard()->PasteABEntries(&into);
  const std::vector<OVIAPI_AddressBookEntry> pasted = BookEntries(st.s.db, work);
  ASSERT_EQ(pasted.size(), 1u);
  const std::vector<OVIAPI_AddressBookEntry> kept = BookEntries(st.s.db, st.book);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(EntryTexts(st.s.db, work, pasted[0]), EntryTexts(st.s.db, st.book, kept[0]));
  EXPECT_STREQ(pasted[0].BusinessInfo.Department, "Roofs");
  EXPECT_STREQ(pasted[0].PhoneNumbers.Business.Phone, "555-0199");

  CClipboard::Initialise(nullptr);
  CAgendaObject::SetClipboard(nullptr);
  XtDestroyWidget(owner);
}

/* What the import shows, recorded. */
struct ShownErrors : VRX_ImportPrompts {
  std::vector<std::string> errors;
  ShownErrors() { VRX_ImportPrompts::Set(this); }
  ~ShownErrors() override { VRX_ImportPrompts::Set(nullptr); }
  bool ChooseFile(const VRX_String &, VRX_String &) override { return false; }
  void Error(const VRX_String &m) override { errors.push_back(m.GetText()); }
  void Warn(const VRX_String &m) override { errors.push_back(m.GetText()); }
};

TEST_F(BookDnd, TextOfAnotherProgramBehindAMarkAndCutShortPastesItsWholeCards)
{
  ABStore st;
  ShownErrors shown;
  st.s.db.mMaxPersABEntries = 100;
  Widget owner = XtCreatePopupShell("clipboardOwner", topLevelShellWidgetClass, AppShell(), nullptr, 0);
  XtRealizeWidget(owner);
  CClipboard::Initialise(owner);
  CClipboard::Install();
  const std::string text = "\xEF\xBB\xBF" "BEGIN:VCARD\r\nVERSION:2.1\r\nN:M\xC3\xBCller;Ann\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Lind;Per\r\nTEL:555";
  const std::string command = std::string("DISPLAY='") + DisplayString(Dpy()) + "' '" HV_CLIP_TOOL "' put '" + text + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  ASSERT_TRUE(RunUntil([] { return CClipboard::HasFormat(CLIP_VCARD); })) << "not taken as card text";

  OVIAPI_xAddressBookId into = st.book;
  CAgendaObject::GetClipboard()->PasteABEntries(&into);
  const std::vector<OVIAPI_AddressBookEntry> pasted = BookEntries(st.s.db, st.book);
  ASSERT_EQ(pasted.size(), 1u);
  EXPECT_STREQ(pasted[0].LastName, "M\xFCller");
  EXPECT_STREQ(pasted[0].FirstName, "Ann");
  ASSERT_EQ(shown.errors.size(), 1u);
  EXPECT_EQ(shown.errors[0], "The text ends inside card 2 (\"Lind, Per\"): it has no END:VCARD line and was not "
                             "added.\n1 card was added.");

  CClipboard::Initialise(nullptr);
  CAgendaObject::SetClipboard(nullptr);
  XtDestroyWidget(owner);
}

}  // namespace
