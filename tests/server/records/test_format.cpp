// Text formatting of items, events, instances and attendances.
#include <gtest/gtest.h>

#include <string.h>

#include <map>
#include <string>
#include <vector>

#include "oviapi9.h"
#include "oviapi2.h"
#include "ovicmp.h"
#include "ovisess.h"

namespace {

const ERRCODE kNotFound = 0x1321Cu;   // what the fake answers for an unknown record

OVIAPI_Item makeItem(OVIAPI_NODEID node, OVIAPI_ITEMID id, const char *sur, const char *given,
                     const char *initials = "", const char *generation = "")
{
  OVIAPI_Item it;
  memset(&it, 0, sizeof it);
  ItemIdxSet(&it.ItemKey, node, id);
  it.Type = OVIAPI_ITEMTYPE_PERSON;
  strcpy(it.X400_Name.SurName, sur);
  strcpy(it.X400_Name.GivenName, given);
  strcpy(it.X400_Name.Initials, initials);
  strcpy(it.X400_Name.Generation, generation);
  return it;
}

// The session layer as the formatter sees it.
struct Fake {
  std::map<U32, OVIAPI_Item> items;        // key: node << 16 | item
  OVIAPI_Event event;
  U32 attendees = 0;                       // attendances in the selected set
  std::vector<U32> enumMaxima;
  int selects = 0, deletes = 0;
  static Fake *sThis;
};
Fake *Fake::sThis = nullptr;

U32 key(const OVIAPI_xItemId *id) { return (U32)id->NodeId << 16 | id->ItemId; }

ERRCODE fCurrent(BaseAccess *, OVIAPI_ITEMID *item, OVIAPI_NODEID *node)
{
  *item = 400;
  *node = 7;
  return MV_OK;
}

ERRCODE fItem(BaseAccess *, const OVIAPI_xItemId *id, OVIAPI_Item *item)
{
  auto it = Fake::sThis->items.find(key(id));
  if (it == Fake::sThis->items.end()) return kNotFound;
  *item = it->second;
  return MV_OK;
}

ERRCODE fEvent(BaseAccess *, const OVIAPI_xEvendId *id, OVIAPI_Event *ev)
{
  if (id->EventId != Fake::sThis->event.xEventId.EventId) return kNotFound;
  *ev = Fake::sThis->event;
  return MV_OK;
}

ERRCODE fComment(BaseAccess *, const OVIAPI_xInstanceId *id, char *buf, U32 size, U32 *len)
{
  if (id->InstId != 1) return OVIREC_E_NOCOMMENT;
  const char *text = "Bring slides";
  *len = (U32)strlen(text);
  strncpy(buf, text, size);
  return MV_OK;
}

ERRCODE fSelect(BaseAccess *, HLIST instances, U32 *setId, U32 *count)
{
  U32 n = 0;
  MV_ListGetElemNum(instances, &n);
  EXPECT_EQ(1u, n);
  Fake::sThis->selects++;
  *setId = 9;
  *count = Fake::sThis->attendees;
  return MV_OK;
}

ERRCODE fEnum(BaseAccess *, U32 setId, U32 max, HLIST *list, U32 *end)
{
  EXPECT_EQ(9u, setId);
  Fake::sThis->enumMaxima.push_back(max);
  if (!*list) EventAttendListCreate(list);
  U32 n = Fake::sThis->attendees < max ? Fake::sThis->attendees : max;
  for (U32 i = 0; i < n; i++) {
    OVIAPI_EventAttendance a;
    memset(&a, 0, sizeof a);
    OVIAPI_xItemId who;
    ItemIdxSet(&who, 7, (OVIAPI_ITEMID)(300 + i % 2));
    EvInstAttIdxSet(&a.xEvInstAttId, 7, 50, 1, who);
    a.xEvInstAttId.xItemId.ItemId = (OVIAPI_ITEMID)(300 + i % 2);
    a.Confirmed = 1;
    a.Attending = i % 2 == 0;
    a.TimeOk = 1;
    a.StartTime = i;   // keeps the cells apart
    MV_ListAddLast(*list, &a.xEvInstAttId, &a);
  }
  *end = 1;
  return Fake::sThis->attendees > max ? OVIREC_E_MOREWAITING : MV_OK;
}

ERRCODE fDelete(BaseAccess *, U32 setId)
{
  EXPECT_EQ(9u, setId);
  Fake::sThis->deletes++;
  return MV_OK;
}

ERRCODE fSynchKey(BaseAccess *, const OVIAPI_xItemId *id, OVIAPI_SynchKey *k)
{
  if (id->NodeId != 60001) return OVIREC_E_NOSYNCHKEY;
  memset(k, 0, sizeof *k);
  memcpy(k->str, "N1", 2);
  memset(k->str + 2, 0x16, 14);
  memcpy(k->str + 16, "ann", 3);
  return MV_OK;
}

ERRCODE fShell(OVIAPI_ShellId *shell, const OVIAPI_SynchKey *k)
{
  memset(shell, 0, sizeof *shell);
  const char *syn = (const char *)memchr(k->str, 0x16, 16);
  size_t node = syn ? (size_t)(syn - k->str) : 16;
  memcpy(shell->NodeId, k->str, node);
  const char *mail = k->str + node;
  while (*mail == 0x16) mail++;
  strncpy(shell->MailId, mail, 16);
  return MV_OK;
}

class RecFormat : public ::testing::Test {
protected:
  void SetUp() override {
    Fake::sThis = &mFake;
    OVIAPI_SessionServices s = {fCurrent, fItem, fEvent, fComment, fSelect, fEnum, fDelete,
                                fSynchKey, fShell};
    OviSessionServicesSet(&s);
    mFake.items[7 << 16 | 300] = makeItem(7, 300, "Lee", "Ann");
    mFake.items[7 << 16 | 301] = makeItem(7, 301, "Okafor", "Ben", "B");
    memset(&mFake.event, 0, sizeof mFake.event);
    EventIdxSet(&mFake.event.xEventId, 7, 50);
    ItemIdxSet(&mFake.event.xOwner, 7, 300);
    ItemIdxSet(&mFake.event.xCreator, 7, 301);
    ItemIdxSet(&mFake.event.LastWriter, 7, 999);   // unknown
    strcpy(mFake.event.EventTitle, "Review");
    mFake.event.CreationTime = 1234;
  }
  void TearDown() override {
    OviSessionServicesSet(nullptr);
    Fake::sThis = nullptr;
  }
  BaseAccess *session() { return reinterpret_cast<BaseAccess *>(&mFake); }

  std::string item(const char *format, const OVIAPI_Item &it, ERRCODE expected = MV_OK) {
    char buf[400];
    memset(buf, 'Q', sizeof buf);
    EXPECT_EQ(expected, ItemFormat(session(), buf, sizeof buf, format, &it)) << format;
    return buf;
  }
  Fake mFake;
};

struct ItemCase {
  const char *name;
  const char *format;
  const char *expected;
};

TEST_F(RecFormat, ItemCodesAndWidths)
{
  OVIAPI_Item it = makeItem(7, 7, "Lee", "Ann");
  strcpy(it.X400_Address.AdminDomain, "ADM");
  strcpy(it.Phone, "555-1234");
  strcpy(it.JobTitle, "Engineer");
  const ItemCase cases[] = {
    {"given name and surname", "%gn %sn", "Ann Lee"},
    {"left-aligned", "%-6gn|", "Ann   |"},
    {"right-aligned", "%6gn|", "   Ann|"},
    {"explicit plus", "%+5sn|", "  Lee|"},
    {"longer than the width", "%2sn", "Lee"},
    {"letters swapped", "%ng %ns", "Ann Lee"},
    {"same product as d1", "%FF/%d1", "ADM/ADM"},
    {"item number natural width", "[%*id]", "[    7]"},
    {"node number", "%no", "7"},
    {"texts", "%ph, %jt", "555-1234, Engineer"},
    {"natural width of a text", "%*ex|", "     |"},
    {"escapes", "a\\tb\\nc\\%d\\\\", "a\tb\nc%d\\"},
    {"plain text", "no codes", "no codes"},
    {"empty format", "", ""},
  };
  for (const ItemCase &c : cases) EXPECT_EQ(c.expected, item(c.format, it)) << c.name;

  OVIAPI_Item zero = makeItem(7, 0, "", "");
  EXPECT_EQ("    0", item("%*id", zero));
}

TEST_F(RecFormat, ItemErrorsLeaveAnEmptyText)
{
  OVIAPI_Item it = makeItem(7, 300, "Lee", "Ann");
  struct { const char *name; const char *format; } cases[] = {
    {"lower-case NA is no code", "%na"},
    {"unknown code after text", "abc %zz"},
    {"code cut by the end", "%g"},
    {"percent at the end", "x%"},
    {"backslash at the end", "abc\\"},
  };
  for (const auto &c : cases) EXPECT_EQ("", item(c.format, it, OVIFMT_E_CODE)) << c.name;
}

TEST_F(RecFormat, Room)
{
  OVIAPI_Item it = makeItem(7, 300, "Lee", "Ann");
  char buf[8];
  memset(buf, 'Q', sizeof buf);
  EXPECT_EQ(OVIFMT_E_ROOM, ItemFormat(session(), buf, 0, "%sn", &it));
  EXPECT_EQ('Q', buf[0]);   // nothing written into a buffer of size 0

  EXPECT_EQ(MV_OK, ItemFormat(session(), buf, 1, "", &it));
  EXPECT_EQ(0, buf[0]);
  memset(buf, 'Q', sizeof buf);
  EXPECT_EQ(OVIFMT_E_ROOM, ItemFormat(session(), buf, 1, "x", &it));
  EXPECT_EQ(0, buf[0]);

  memset(buf, 'Q', sizeof buf);
  EXPECT_EQ(OVIFMT_E_ROOM, ItemFormat(session(), buf, sizeof buf, "%gn %sn %gn", &it));
  EXPECT_EQ(0, buf[0]);
  EXPECT_EQ('Q', buf[7]);   // never past the buffer

  memset(buf, 'Q', sizeof buf);
  EXPECT_EQ(OVIFMT_E_ROOM, ItemFormat(session(), buf, sizeof buf, "%99999999999sn", &it));
  EXPECT_EQ(0, buf[0]);

  EXPECT_EQ(MV_OK, ItemFormat(session(), buf, sizeof buf, "%sn", &it));
  EXPECT_STREQ("Lee", buf);
}

TEST_F(RecFormat, ComposedNames)
{
  struct { const char *name; OVIAPI_Item it; const char *format, *expected; } cases[] = {
    {"surname only", makeItem(7, 300, "Lee", ""), "%NA", "Lee"},
    {"initials without given name", makeItem(7, 300, "Lee", "", "J"), "%NA", "Lee,,J"},
    {"full name", makeItem(7, 300, "Lee", "Ann", "J", "Jr"), "%NA", "Lee,Ann,J,Jr"},
    {"generation only", makeItem(7, 300, "Lee", "", "", "III"), "%NA", "Lee,,,III"},
    {"natural width of NA", makeItem(7, 300, "Lee", ""), "%-*NA|",
     "Lee                                                                |"},
  };
  for (const auto &c : cases) EXPECT_EQ(c.expected, item(c.format, c.it)) << c.name;

  OVIAPI_Item it = makeItem(8, 300, "Lee", "Ann");
  strcpy(it.X400_Address.OrgUnit1, "Sales");
  strcpy(it.X400_Address.OrgUnit2, "North");
  strcpy(it.X400_Address.Organization, "Acme");
  strcpy(it.X400_Address.Country, "GB");
  EXPECT_EQ("Sales,North,", item("%OU", it));   // the empty third unit follows a full one
  EXPECT_EQ("Acme/GB", item("%OR", it));
  EXPECT_EQ("Lee,Ann (R)/Sales,North,", item("%NO", it));
  EXPECT_EQ("Lee,Ann (R)/Sales,North,/Acme/GB", item("%X4", it));
  strcpy(it.X400_Address.PrivmDomain, "P");
  EXPECT_EQ("Acme/GB//P", item("%OR", it));
  it.X400_Address.Country[0] = 0;
  EXPECT_EQ("Acme///P", item("%OR", it));   // a domain brings the empty fields before it

  OVIAPI_Item bare = makeItem(7, 300, "Lee", "Ann");
  EXPECT_EQ("Lee,Ann", item("%NO", bare));
  EXPECT_EQ("Lee,Ann", item("%X4", bare));
  strcpy(bare.X400_Address.OrgUnit3, "Ops");   // units exist, but the first is empty
  EXPECT_EQ("Lee,Ann/", item("%X4", bare));

  OVIAPI_Item room = makeItem(60003, 300, "", "");
  room.Type = OVIAPI_ITEMTYPE_RESOURCE;
  strcpy(room.ResourceName, "Blue room");
  EXPECT_EQ("Blue room (F)", item("%NA", room));
  EXPECT_EQ("Blue room (F)", item("%*X4", room));
  EXPECT_EQ("Blue room (F)", item("%RE", room));
}

TEST_F(RecFormat, LocalRemoteForeign)
{
  struct { const char *name; OVIAPI_NODEID node; const char *is, *rl; } cases[] = {
    {"local", 7, "", "local"},
    {"remote", 8, "(R)", "remote"},
    {"foreign", 60000, "(F)", "foreign"},
  };
  for (const auto &c : cases) {
    OVIAPI_Item it = makeItem(c.node, 300, "Lee", "");
    EXPECT_EQ(c.is, item("%is", it)) << c.name;
    EXPECT_EQ(c.rl, item("%rl", it)) << c.name;
  }
  OviSessionServicesSet(nullptr);
  EXPECT_EQ("", item("%is", makeItem(8, 300, "Lee", ""), OVIREC_E_NOSESSION));
}

TEST_F(RecFormat, ShellIdentifier)
{
  OVIAPI_Item foreign = makeItem(60001, 300, "Lee", "");
  EXPECT_EQ("N1 ann", item("%SN %SM", foreign));
  EXPECT_EQ("[ann   ]", item("[%-6MS]", foreign));
  OVIAPI_Item local = makeItem(7, 300, "Lee", "");
  EXPECT_EQ("[]", item("[%SN]", local));   // no key: nothing
}

TEST_F(RecFormat, AppendForm)
{
  OVIAPI_Item it = makeItem(7, 300, "Lee", "Ann");
  char buf[32] = "Name: ";
  EXPECT_EQ(MV_OK, ItemFormatCat(session(), buf, sizeof buf, "%gn %sn", &it));
  EXPECT_STREQ("Name: Ann Lee", buf);
  EXPECT_EQ(OVIFMT_E_CODE, ItemFormatCat(session(), buf, sizeof buf, "%qq", &it));
  EXPECT_STREQ("Name: Ann Lee", buf);   // the text before stays
  char small[8] = "1234567";
  EXPECT_EQ(OVIFMT_E_ROOM, ItemFormatCat(session(), small, sizeof small, "x", &it));
  EXPECT_STREQ("1234567", small);
}

TEST_F(RecFormat, Events)
{
  char buf[200];
  struct { const char *format, *expected; ERRCODE rc; } cases[] = {
    {"%ti (%ei/%no) %tc", "Review (50/7) 1234", MV_OK},
    {"%*il|", "    0|", MV_OK},
    {"by %OW", "by Lee,Ann", MV_OK},
    {"by %OW{%gn}, %CR{%sn %in}", "by Ann, Okafor B", MV_OK},
    {"%12OW|", "     Lee,Ann|", MV_OK},
    {"%OW{%sn{x}}", "Lee{x}", MV_OK},
    {"%LW", "", kNotFound},          // the read fails: its code, empty text
    {"%OW{%zz}", "", OVIFMT_E_CODE}, // the nested format fails
  };
  for (const auto &c : cases) {
    EXPECT_EQ(c.rc, EventFormat(session(), buf, sizeof buf, c.format, &mFake.event)) << c.format;
    EXPECT_STREQ(c.expected, buf) << c.format;
  }
}

OVIAPI_EventInstance makeInstance(OVIAPI_EVINSTID id)
{
  OVIAPI_EventInstance in;
  memset(&in, 0, sizeof in);
  EvInstIdxSet(&in.xEvInstId, 7, 50, id);
  strcpy(in.Title, "Weekly");
  strcpy(in.Location, "Room 4");
  in.StartTime = 100;
  in.Duration = 30;
  in.AttendeesCount = 2;
  return in;
}

TEST_F(RecFormat, Instances)
{
  OVIAPI_EventInstance in = makeInstance(1);
  char buf[300];
  struct { const char *format, *expected; } cases[] = {
    {"%ti @ %lo", "Weekly @ Room 4"},
    {"%st+%du #%ii of %ei on %no, %ac", "100+30 #1 of 50 on 7, 2"},
    {"%co.", "Bring slides."},
    {"%EV", "Review"},
    {"%EV{}", "Review"},
    {"%EV{%ei %ti}", "50 Review"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(MV_OK, EventInstanceFormat(session(), buf, sizeof buf, c.format, &in)) << c.format;
    EXPECT_STREQ(c.expected, buf) << c.format;
  }
  OVIAPI_EventInstance other = makeInstance(2);
  EXPECT_EQ(MV_OK, EventInstanceFormat(session(), buf, sizeof buf, "[%co]", &other));
  EXPECT_STREQ("[]", buf);   // no comment: nothing

  char tiny[10];
  EXPECT_EQ(OVIFMT_E_ROOM, EventInstanceFormat(session(), tiny, sizeof tiny, "%co", &in));
  EXPECT_STREQ("", tiny);
}

TEST_F(RecFormat, InstanceAttendees)
{
  OVIAPI_EventInstance in = makeInstance(1);
  char buf[2000];
  mFake.attendees = 2;
  EXPECT_EQ(MV_OK, EventInstanceFormat(session(), buf, sizeof buf, "%AT", &in));
  EXPECT_STREQ("[ [.+]] Lee,Ann/[ [.-]] Okafor,Ben,B", buf);
  EXPECT_EQ(MV_OK, EventInstanceFormat(session(), buf, sizeof buf, "%AT{%ai}{, }", &in));
  EXPECT_STREQ("300, 301", buf);
  EXPECT_EQ(MV_OK, EventInstanceFormat(session(), buf, sizeof buf, "%-4AT{%ai}{;}", &in));
  EXPECT_STREQ("300 ;   301 ", buf);
  EXPECT_EQ(3, mFake.deletes);   // each selection is freed again

  // More waiting than asked for: asked again with 50 more each time.
  mFake.attendees = 120;
  mFake.enumMaxima.clear();
  EXPECT_EQ(MV_OK, EventInstanceFormat(session(), buf, sizeof buf, "%AT{%ii}{}", &in));
  EXPECT_EQ((std::vector<U32>{50, 100, 150}), mFake.enumMaxima);
  EXPECT_EQ(120u, strlen(buf));

  mFake.attendees = 0;
  EXPECT_EQ(MV_OK, EventInstanceFormat(session(), buf, sizeof buf, "[%AT]", &in));
  EXPECT_STREQ("[]", buf);
}

TEST_F(RecFormat, Attendances)
{
  OVIAPI_EventAttendance a;
  memset(&a, 0, sizeof a);
  OVIAPI_xItemId who;
  ItemIdxSet(&who, 7, 300);
  EvInstAttIdxSet(&a.xEvInstAttId, 7, 50, 3, who);
  ItemIdxSet(&a.Replacing, 7, 301);
  a.StartTime = 600;
  a.Duration = 45;
  char buf[200];
  auto fmt = [&](const char *format) {
    EXPECT_EQ(MV_OK, EventAttendFormat(session(), buf, sizeof buf, format, &a)) << format;
    return std::string(buf);
  };
  EXPECT_EQ("[??]", fmt("%rc"));
  a.Confirmed = 1;
  a.Attending = 1;
  a.TimeOk = 1;
  EXPECT_EQ("[.+]", fmt("%rc"));
  a.Attending = 0;
  a.TimeOk = 0;
  EXPECT_EQ("[.-O]", fmt("%*rc"));
  a.Attending = 1;
  EXPECT_EQ(" [.+O]", fmt("%6rc"));
  EXPECT_EQ("[.+O]", fmt("%rc"));
  a.Attending = 0;

  a.Observer = 1;
  EXPECT_EQ("Y N", fmt("%ob{Y}{N} %ar{Y}{N}"));
  EXPECT_EQ("yes| no|", fmt("%co|%*at|"));
  EXPECT_EQ("no", fmt("%ca"));
  EXPECT_EQ("300 3 50 7 600 45", fmt("%ai %ii %ei %no %st %du"));
  EXPECT_EQ("Lee,Ann for Okafor", fmt("%AT for %RE{%sn}"));
  EXPECT_EQ(kNotFound, EventAttendFormat(session(), buf, sizeof buf, "%RB", &a));  // null item
  EXPECT_STREQ("", buf);
}

TEST(RecX400Format, Conversion)
{
  struct { const char *name; const char *in, *out; } cases[] = {
    {"single letters", "%S, %G %I", "%sn, %gn %in"},
    {"lower-case letters", "%q %o %c %a %p %r %n", "%ge %or %co %d1 %d2 %re %rn"},
    {"organisational units", "%OU2/%ou4", "%u2/%u4"},
    {"keywords", "%PHONE %phone %EXT %fax %ID %CA", "%ph %ph %ex %fa %id %ca"},
    {"item codes kept", "%sn %NA %X4 %OR", "%sn %NA %X4 %OR"},
    {"other characters", "%Z 100%", "%Z 100%"},
    {"double percent", "%%S", "%%S"},
    {"no keyword", "plain", "plain"},
  };
  for (const auto &c : cases) {
    U32 size = 0;
    ASSERT_EQ(MV_OK, X400toOviapiFormatSizeGet(nullptr, c.in, &size)) << c.name;
    EXPECT_EQ(strlen(c.out) + 1, size) << c.name;
    char buf[64];
    memset(buf, 'Q', sizeof buf);
    ASSERT_EQ(MV_OK, X400toOviapiFormatConvert(nullptr, c.in, buf, sizeof buf)) << c.name;
    EXPECT_STREQ(c.out, buf) << c.name;
  }
  char small[6];
  EXPECT_EQ(OVIFMT_E_ROOM, X400toOviapiFormatConvert(nullptr, "%S %G", small, sizeof small));
  char exact[8];
  EXPECT_EQ(MV_OK, X400toOviapiFormatConvert(nullptr, "%S %G", exact, sizeof exact));
  EXPECT_STREQ("%sn %gn", exact);
  EXPECT_EQ(OVIFMT_E_ARG, X400toOviapiFormatConvert(nullptr, nullptr, exact, sizeof exact));
  EXPECT_EQ(OVIFMT_E_ARG, X400toOviapiFormatConvert(nullptr, "%S", nullptr, 8));
}

}  // namespace
