/* The entry record: field names, the table's rows, texts of fields, field
** arrays in and out of the local address-book store. */
#include "ab_fixture.h"

#include "VRX_ABRec.h"

using namespace abtest;

namespace {

std::string Name(U32 id, int bare)
{
  VRX_String s;
  VRX_ABRec::GetFieldName(id, s, bare);
  return s.GetText();
}

struct Fields {
  char *a[VRX_ABRec::kNumFields] = {};
  ~Fields()
  {
    for (char *p : a) delete[] p;
  }
  void Set(U32 fieldId, const char *text)
  {
    U16 row = VRX_ABRec::FieldIdToArrayIndex(fieldId);
    delete[] a[row - 1];
    a[row - 1] = new char[strlen(text) + 1];
    strcpy(a[row - 1], text);
  }
};

/* The entry a field array makes in the store, read back. */
OVIAPI_AddressBookEntry Stuffed(ABStore &st, Fields &f)
{
  OVIAPI_AddressBookEntry blank;
  memset(&blank, 0, sizeof blank);
  VRX_ABRec rec(st.book, st.s.db, blank);
  rec.StuffABRec(f.a);
  const OVIAPI_AddressBookEntry *made = nullptr;
  rec.Get(made);
  OVIAPI_AddressBookEntry back;
  memset(&back, 0, sizeof back);
  st.s.db.ABEntryGetById(made->xFHId, back);
  return back;
}

}  // namespace

TEST(ABRecTable, NamesWithAndWithoutTheTab)
{
  EXPECT_EQ("General - Business: Street", Name(25045, 0));
  EXPECT_EQ("Business: Street", Name(25045, 1));
  EXPECT_EQ("Last Name", Name(25001, 0));
  EXPECT_EQ("Business - Company", Name(25052, 0));
  EXPECT_EQ("General - E-Mail 1", Name(25038, 0));
  EXPECT_EQ("", Name(0, 0)) << "the salutation row has no label";
  EXPECT_EQ("", Name(99999, 0));

  OVIAPI_AddressBook book;
  memset(&book, 0, sizeof book);
  VRX_String s;
  VRX_ABRec::GetFieldName(25069, s, book, 0);
  EXPECT_STREQ("Notes - User1", s.GetText()) << "the table's label when the book has none";
  strcpy(book.label1, "Golf club");
  VRX_ABRec::GetFieldName(25069, s, book, 0);
  EXPECT_STREQ("Notes - Golf club", s.GetText());
  VRX_ABRec::GetFieldName(25069, s, book, 1);
  EXPECT_STREQ("Golf club", s.GetText());

  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  strcpy(e.PersonalInfo.Date1Info, "Graduation");
  VRX_ABRec::GetFieldName(25063, s, e, 0);
  EXPECT_STREQ("Personal - Graduation", s.GetText());
  VRX_ABRec::GetFieldName(25065, s, e, 0);
  EXPECT_STREQ("Personal - ", s.GetText()) << "no fallback for an empty date name";
}

TEST(ABRecTable, RowsOfTheTable)
{
  EXPECT_EQ(81, VRX_ABRec::GetNumABFields());
  EXPECT_EQ(72, VRX_ABRec::FieldIdToArrayIndex(0)) << "the first unlabelled row after row 0";
  EXPECT_EQ(0, VRX_ABRec::FieldIdToArrayIndex(12345));
  EXPECT_EQ(1, VRX_ABRec::FieldIdToArrayIndex(25001));
  EXPECT_EQ(40, VRX_ABRec::FieldIdToArrayIndex(25050));
  EXPECT_EQ(60, VRX_ABRec::FieldIdToArrayIndex(25063)) << "Date 1 Info. before Date 1";
  EXPECT_EQ(61, VRX_ABRec::FieldIdToArrayIndex(25062));
  EXPECT_EQ(25073u, VRX_ABRec::GetIndexedFieldId(71));
  EXPECT_EQ((U32)kABTabNotes, VRX_ABRec::GetFieldTab(71));
  EXPECT_EQ((U32)kABKindStream, VRX_ABRec::GetFieldKind(71));
  EXPECT_EQ((U32)kABKindRelation, VRX_ABRec::GetFieldKind(40));
  EXPECT_EQ((U32)kABKindNone, VRX_ABRec::GetFieldKind(81));
  // every labelled row names its own place in the record
  struct Place {
    U32 id;
    size_t offset, size;
  } places[] = {
      {25001, offsetof(OVIAPI_AddressBookEntry, LastName), 41},
      {25006, offsetof(OVIAPI_AddressBookEntry, PhoneNumbers.Extension), 6},
      {25036, offsetof(OVIAPI_AddressBookEntry, WebPage1), 129},
      {25044, offsetof(OVIAPI_AddressBookEntry, HomeAddress.Country), 33},
      {25057, offsetof(OVIAPI_AddressBookEntry, BusinessInfo.AccountNo), 33},
      {25064, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.Date2), 4},
      {25067, offsetof(OVIAPI_AddressBookEntry, PersonalInfo.SpouseName), 65},
      {25072, offsetof(OVIAPI_AddressBookEntry, User4), 33},
      {25074, offsetof(OVIAPI_AddressBookEntry, AliasName), 33},
  };
  for (const Place &p : places) {
    const VRX_ABFieldInfo &f = VRX_ABRec::GetFieldInfo(VRX_ABRec::FieldIdToArrayIndex(p.id));
    EXPECT_EQ(p.offset, f.offset) << p.id;
    EXPECT_EQ(p.size, f.size) << p.id;
  }
}

TEST(ABRecFields, TextsOfFields)
{
  ABStore st;
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  strcpy(e.LastName, "Smith");
  strcpy(e.Dear, "Dear John");
  e.PersonalInfo.BirthDay = {5, 2, 1998};
  e.RelationshipType = 7;
  VRX_ABRec rec(st.book, st.s.db, e);
  VRX_String t;
  rec.GetFieldString(25001, t);
  EXPECT_STREQ("Smith", t.GetText());
  rec.GetFieldString(25060, t);
  EXPECT_STREQ("03/05/1998", t.GetText());
  rec.GetFieldString(25050, t);
  EXPECT_STREQ("Personal Acquaintance", t.GetText());
  rec.GetFieldString(0, t);
  EXPECT_STREQ("Dear John", t.GetText()) << "field id 0 is the salutation";
  t = "kept";
  rec.GetFieldString(25061, t);
  EXPECT_STREQ("kept", t.GetText()) << "no anniversary leaves the text";
  rec.GetFieldString(77777, t);
  EXPECT_STREQ("kept", t.GetText());

  char **fields = nullptr;
  rec.Get(fields);
  EXPECT_STREQ("Smith", fields[0]);
  EXPECT_EQ(nullptr, fields[1]) << "an empty first name";
  EXPECT_STREQ("03/05/1998", fields[57]);
  EXPECT_STREQ("Personal Acquaintance", fields[39]);
  EXPECT_STREQ("Dear John", fields[71]);
  EXPECT_EQ(nullptr, fields[72]) << "identifiers are never converted";
  VRX_ABRec::FreeFieldArray(fields);

  // the blank placed for a missing name is no name
  strcpy(e.LastName, " ");
  VRX_ABRec blank(st.book, st.s.db, e);
  blank.Get(fields);
  EXPECT_EQ(nullptr, fields[0]);
  VRX_ABRec::FreeFieldArray(fields);
}

TEST(ABRecFields, FieldArraysIntoTheStore)
{
  ABStore st;
  struct Case {
    const char *text;
    OVIAPI_Date date;
  } dates[] = {
      {"3-5-98", {5, 2, 1998}},    {"3/5/37", {5, 2, 2037}}, {"3/5/38", {5, 2, 1938}},
      {"2/30/1999", {0, 0, 0}},    {"12.31.2004", {31, 11, 2004}}, {"March 5", {0, 0, 0}},
      {"0/5/1998", {0, 0, 0}},     {"13/1/1998", {13, 0, 1998}},   // a first number above 12: day first
      {"13/13/1998", {0, 0, 0}},
  };
  for (const Case &c : dates) {
    Fields f;
    f.Set(25060, c.text);
    f.Set(25052, "Acme");
    OVIAPI_AddressBookEntry e = Stuffed(st, f);
    EXPECT_EQ(c.date.Day, e.PersonalInfo.BirthDay.Day) << c.text;
    EXPECT_EQ(c.date.Month, e.PersonalInfo.BirthDay.Month) << c.text;
    EXPECT_EQ(c.date.Year, e.PersonalInfo.BirthDay.Year) << c.text;
    EXPECT_STREQ("Acme", e.BusinessInfo.Company) << c.text << ": the other fields stay";
  }

  Fields f;
  f.Set(25050, "customer");
  f.Set(25001, std::string(50, 'x').c_str());
  f.Set(25073, "Met at the fair.");
  f.Set(25068, "Likes tea.");
  OVIAPI_AddressBookEntry e = Stuffed(st, f);
  EXPECT_EQ(2, e.RelationshipType);
  EXPECT_EQ(std::string(40, 'x'), e.LastName) << "the first 40 of 50";
  EXPECT_STREQ(" ", e.FirstName) << "no first name is the blank";
  EXPECT_EQ(st.book.ABId, e.xABId.ABId);
  VRX_ABRec back(st.book, st.s.db, e);
  VRX_String notes;
  back.GetFieldString(25073, notes);
  EXPECT_STREQ("Met at the fair.", notes.GetText());
  back.GetFieldString(25068, notes);
  EXPECT_STREQ("Likes tea.", notes.GetText());
  EXPECT_FALSE(back.IsPageEmpty(kABTabNotes));
  EXPECT_TRUE(back.IsPageEmpty(kABTabBusiness));

  Fields g;
  g.Set(25050, "customers");
  g.Set(25059, "Mining");
  e = Stuffed(st, g);
  EXPECT_EQ(0, e.RelationshipType) << "a letter more names no relationship";
  VRX_ABRec mining(st.book, st.s.db, e);
  EXPECT_FALSE(mining.IsPageEmpty(kABTabBusiness)) << "the industry type alone";
}

TEST(ABRecFields, NewEntriesReachTheCache)
{
  ABStore st;
  VRX_ABRec rec(st.book, st.s.store.owner, st.s.db);
  const OVIAPI_AddressBookEntry *made = nullptr;
  rec.Get(made);
  EXPECT_STREQ(" ", made->LastName);
  VRX_ABSubRec *cached = nullptr;
  ASSERT_EQ(0u, st.Cache().Get(cached, made->xFHId));
  EXPECT_EQ(1u, cached->mModification) << "reported as added";
}
