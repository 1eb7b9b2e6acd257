/* The entry dialog's note streams on the local store, where the address
** book keeps streams: CR LF stored, emptied notes removed, a new entry
** whose notes were typed and erased left without a stream. */
#include "ab_fixture.h"

#include "entry_book_fakes.h"
#include "ovicmp.h"
#include "oviapi2.h"

using namespace abtest;

namespace {

struct Local {
  ABStore st;
  OVIAPI_AddressBook book;
  FakePage general, business;
  FakePersonal personal;
  FakeNotes notes;
  std::unique_ptr<FakeBook> dlg;
  Local()
  {
    memset(&book, 0, sizeof book);
    strcpy(book.label1, "Pet");
  }
  void Open(Book::EABEntryDialogMode mode, OVIAPI_AddressBookEntry &e)
  {
    dlg.reset(new FakeBook);
    dlg->SetCCLPages(&general, &business, &personal, &notes);
    dlg->InitDialog(mode);
    dlg->SetInput(e, book);
  }
  OVIAPI_AddressBookEntry Read(const OVIAPI_xFHId &id)
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    e.xFHId = id;
    st.s.db.ABEntryGetById(id, e);
    return e;
  }
};

}  // namespace

TEST(ABEntryBookLocal, NotesStreams)
{
  Local t;
  // A new entry whose notes were typed, then erased: no stream.
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  e.xABId = t.st.book;
  e.xOwnerId = t.st.s.store.owner;
  t.Open(Book::kNewEntry, e);
  EXPECT_STREQ("Pet", t.notes.GetCaption(0).GetText());
  t.notes.SetNotesChanged(1);
  t.notes.SetNotesText("");
  EXPECT_EQ(0, t.notes.HaveNotesChanged());
  t.dlg->last = "Brown";
  ASSERT_EQ(1, t.dlg->OnOK());
  OVIAPI_AddressBookEntry made;
  t.dlg->GetOutput(made);
  ASSERT_FALSE(ABEntryIdxIsNull(&made.xFHId));
  EXPECT_EQ(0u, made.GeneralNotes);
  EXPECT_STREQ("Brown", t.Read(made.xFHId).LastName);
  EXPECT_EQ(0, t.st.hooks.errors);

  // Edited: stored with CR LF as given.
  made = t.Read(made.xFHId);
  t.Open(Book::kEditEntry, made);
  t.notes.SetNotesChanged(1);
  t.notes.SetNotesText("line one\r\nline two");
  ASSERT_EQ(1, t.dlg->OnOK());
  t.dlg->GetOutput(made);
  EXPECT_NE(0u, made.GeneralNotes);
  VRX_String stored;
  t.st.s.db.ABEntryGetStreamAndRetry(0, made, stored);
  EXPECT_STREQ("line one\r\nline two", stored.GetText());

  // Emptied: the stream goes and GeneralNotes becomes 0.
  t.Open(Book::kEditEntry, made);
  EXPECT_STREQ("line one\r\nline two", t.notes.GetNotes().GetText());
  EXPECT_EQ(0, t.notes.HaveNotesChanged());
  t.notes.SetNotesChanged(1);
  t.notes.SetNotesText("");
  EXPECT_EQ(1, t.notes.HaveNotesChanged()) << "an edited entry's emptied notes are a change";
  ASSERT_EQ(1, t.dlg->OnOK());
  t.dlg->GetOutput(made);
  EXPECT_EQ(0u, made.GeneralNotes);
  U32 size = 99;
  t.st.s.db.ABEntryGetStreamSize(0, made.xFHId, size);
  EXPECT_EQ(0u, size);
}


TEST(ABEntryBookLocal, NewModeReadsNoStreams)
{
  Local t;
  const OVIAPI_xFHId id = t.st.Entry("Smith", "Anna");
  OVIAPI_AddressBookEntry e = t.Read(id);
  t.st.s.db.ABEntryReplaceStream(0, id, e.GeneralNotes, VRX_String("kept"));
  t.st.s.db.ABEntryReplaceStream(3, id, e.PersonalInfo.Notes, VRX_String("private"));
  t.Open(Book::kEditEntry, e);
  EXPECT_STREQ("kept", t.notes.GetNotes().GetText());
  EXPECT_STREQ("private", t.personal.mPersonalNotes.GetText());
  t.notes.SetNotesText("");
  t.personal.mPersonalNotes = "";
  t.Open(Book::kNewEntry, e);
  EXPECT_STREQ("", t.notes.GetNotes().GetText());
  EXPECT_STREQ("", t.personal.mPersonalNotes.GetText());
}
