/* Field lists of new and changed address-book entries for the upload. */
#include "local_test_support.h"

#include <string.h>
#include <string>
#include <vector>

#include "lstabchg.h"
#include "oviapi2.h"

namespace {

/* The names in the order a walk of the list meets them. */
std::vector<std::string> Walk(HLIST list)
{
  std::vector<std::string> out;
  char name[65];
  for (ERRCODE w = MV_ListGetFirst(list, name, nullptr); !w; w = MV_ListGetNext(list, name, nullptr))
    out.push_back(name);
  return out;
}

struct Lists {
  HLIST list = nullptr;
  ~Lists()
  {
    if (list) MV_ListDestroy(&list);
  }
};

OVIAPI_AddressBookEntry Empty()
{
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  return e;
}

TEST(ABEntryFieldList, NewEntryNamesTheFilledFieldsInReverse)
{
  OVIAPI_AddressBookEntry e = Empty();
  strcpy(e.LastName, "Moreau");
  strcpy(e.PhoneNumbers.Business.Phone, "555 0100");
  Lists l;
  ASSERT_EQ(FieldListFromNewABEntry(&l.list, &e), 0u);
  EXPECT_EQ(Walk(l.list),
            (std::vector<std::string>{"PHONENUMBER[QUAL_PHONE_BUSINESS]#1", "LASTNAME"}));
}

TEST(ABEntryFieldList, EachKindOfField)
{
  struct Row {
    const char *name;
    void (*fill)(OVIAPI_AddressBookEntry &);
    std::vector<std::string> names;
  } rows[] = {
      {"AreaCodeOnly", [](OVIAPI_AddressBookEntry &e) { strcpy(e.PhoneNumbers.Business.Area, "20"); },
       {"PHONEAREA[QUAL_PHONE_BUSINESS]#1"}},
      {"BirthdayWithoutLink", [](OVIAPI_AddressBookEntry &e) { e.PersonalInfo.BirthDay = {1, 4, 1970}; },
       {"DATE[QUAL_DATE_BIRTHDAY]"}},
      {"AnniversaryLink",
       [](OVIAPI_AddressBookEntry &e) { e.PersonalInfo.xAttIdAnniversary.xItemId.ItemId = 300; },
       {"XATTIDDATE[QUAL_DATE_ANNIVERSARY]"}},
      {"PersonalNotes", [](OVIAPI_AddressBookEntry &e) { e.PersonalInfo.Notes = 17; }, {"NOTE"}},
      {"Streams",
       [](OVIAPI_AddressBookEntry &e) {
         e.GeneralNotes = 1;
         e.UnknownVCardData = 2;
         e.PhoneNumbers.Other = 3;
       },
       {"UNKNOWNVCARDDATA", "GENERALNOTES", "PHONENUMBER[QUAL_PHONE_OTHER]#1"}},
      {"Numbers",
       [](OVIAPI_AddressBookEntry &e) {
         e.RelationshipType = 2;
         e.TimeZone = 4;
         e.MailType = 1;
       },
       {"EMAILTYPE", "TIMEZONE", "RELATIONSHIPTYPE"}},
      {"MailAddresses",
       [](OVIAPI_AddressBookEntry &e) {
         strcpy(e.MSMailAddress.User, "jm");
         strcpy(e.MACMailAddress.User, "jm");
         strcpy(e.X400_Address.PrivmDomain, "acme");
       },
       {"EMAILUSER[QUAL_EMAIL_MAC]", "EMAILUSER[QUAL_EMAIL_MS]", "X400PRIVDOMAIN"}},
      {"NotUploaded",
       [](OVIAPI_AddressBookEntry &e) {
         e.TimeStamp = 5;
         e.CreationDate = 6;
         e.Flags = 7;
         e.xOwnerId.ItemId = 300;
       },
       {}},
  };
  for (const Row &r : rows) {
    OVIAPI_AddressBookEntry e = Empty();
    r.fill(e);
    Lists l;
    ASSERT_EQ(FieldListFromNewABEntry(&l.list, &e), 0u) << r.name;
    EXPECT_EQ(Walk(l.list), r.names) << r.name;
  }
}

TEST(ABEntryFieldList, EmptyAndEqualEntriesGiveEmptyLists)
{
  OVIAPI_AddressBookEntry e = Empty(), f = Empty();
  Lists a, b;
  ASSERT_EQ(FieldListFromNewABEntry(&a.list, &e), 0u);
  ASSERT_NE(a.list, nullptr);
  EXPECT_TRUE(Walk(a.list).empty());
  strcpy(e.FirstName, "Jo");
  strcpy(f.FirstName, "Jo");
  ASSERT_EQ(FieldListFromModABEntry(&b.list, &e, &f), 0u);
  EXPECT_TRUE(Walk(b.list).empty());
}

TEST(ABEntryFieldList, ChangedFieldsOnly)
{
  OVIAPI_AddressBookEntry old = Empty();
  strcpy(old.LastName, "Moreau");
  strcpy(old.BusinessInfo.Company, "Acme");
  old.PersonalInfo.Notes = 4;
  OVIAPI_AddressBookEntry now = old;
  now.PersonalInfo.xAttIdBirthday.xItemId.ItemId = 300;
  {
    Lists l;
    ASSERT_EQ(FieldListFromModABEntry(&l.list, &now, &old), 0u);
    EXPECT_EQ(Walk(l.list), (std::vector<std::string>{"XATTIDDATE[QUAL_DATE_BIRTHDAY]"}));
  }
  /* personal notes written off line travel to the server too */
  now = old;
  now.PersonalInfo.Notes = 9;
  strcpy(now.BusinessInfo.Company, "");
  {
    Lists l;
    ASSERT_EQ(FieldListFromModABEntry(&l.list, &now, &old), 0u);
    EXPECT_EQ(Walk(l.list), (std::vector<std::string>{"COMPANY", "NOTE"}));
  }
  /* bytes after a text's NUL do not count */
  now = old;
  now.LastName[10] = 'x';
  {
    Lists l;
    ASSERT_EQ(FieldListFromModABEntry(&l.list, &now, &old), 0u);
    EXPECT_TRUE(Walk(l.list).empty());
  }
}

TEST(ABEntryFieldList, TableOrder)
{
  EXPECT_STREQ(ls_ABChangeFieldName(0), "LASTNAME");
  EXPECT_STREQ(ls_ABChangeFieldName(15), "SPOUSENAME");
  EXPECT_STREQ(ls_ABChangeFieldName(16), "NOTE");
  EXPECT_STREQ(ls_ABChangeFieldName(17), "BOOKMARK");
  EXPECT_STREQ(ls_ABChangeFieldName(LST_ABCHG_FIELDS - 1), "UNKNOWNVCARDDATA");
  EXPECT_EQ(ls_ABChangeFieldName(LST_ABCHG_FIELDS), nullptr);
  /* every name once: the list refuses duplicates */
  OVIAPI_AddressBookEntry e;
  memset(&e, 0x01, sizeof e);
  Lists l;
  ASSERT_EQ(FieldListFromNewABEntry(&l.list, &e), 0u);
  EXPECT_EQ(Walk(l.list).size(), (size_t)LST_ABCHG_FIELDS);
}

}  // namespace
