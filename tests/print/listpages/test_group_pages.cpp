/* The group page jobs over groups of the local store: the group block, the
** member count, the 50-member limit of a group list, the access texts of
** both jobs and the members handed over by a window. */
#include "agenda_fixture.h"

#include "VRX_PrintingJobGroup.h"
#include "VRX_PrintingJobSelectGroups.h"
#include "morvane/list.h"

namespace {

class GroupPages : public AgendaFixture {
protected:
  void SetUp() override
  {
    AgendaFixture::SetUp();
    AddPerson(1, "System", "Operator");   // the node's system operator
  }
  void TearDown() override
  {
    if (list)
      MV_ListDestroy(&list);
    AgendaFixture::TearDown();
  }
  OVIAPI_xGroupId Group(U32 number, const char *name, U16 owner, U32 security, std::vector<U16> members)
  {
    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    GroupIdxSet(&g.xGroupId, 12, number);
    g.xOwner = g.xCreator = OVIAPI_xItemId{owner, 12};
    g.Security = security;
    strcpy(g.Name, name);
    EXPECT_EQ(0u, LST_GroupAddOrUpdate(Session(), 0, &g));
    for (U16 m : members) {
      OVIAPI_Member mem;
      memset(&mem, 0, sizeof mem);
      mem.xItemId = OVIAPI_xItemId{m, 12};
      mem.xGroupId = g.xGroupId;
      EXPECT_EQ(0u, LST_GroupAddOneTo(Session(), 1, &g.xGroupId, &mem));
    }
    return g.xGroupId;
  }
  HLIST Groups(std::vector<OVIAPI_xGroupId> ids)
  {
    EXPECT_EQ(0u, MV_ListCreate(&list, sizeof(OVIAPI_xGroupId), 0, 0, nullptr, nullptr));
    for (const OVIAPI_xGroupId &id : ids)
      EXPECT_EQ(0u, MV_ListAddLast(list, &id, nullptr));
    return list;
  }
  /* n people numbered from first, surnames "P000", "P001", ... */
  std::vector<U16> People(U16 first, int n)
  {
    std::vector<U16> ids;
    for (int i = 0; i < n; i++) {
      char surname[16];
      snprintf(surname, sizeof surname, "P%03d", i);
      AddPerson((U16)(first + i), "", surname);
      ids.push_back((U16)(first + i));
    }
    return ids;
  }
  /* The prepared text: {n} a change of style (0 regular, 1 italic, 2
  ** bold), \n a line break. */
  template <class Job> std::string Prepared(Job &job)
  {
    EXPECT_EQ(0, job.PrepareForPrinting(ctx.get()));
    return job.GetTextJob().Dump();
  }
  /* The job's text as the sheet shows it: printed into a tall area. */
  template <class Job> std::string Text(Job &job)
  {
    VRX_PrintingArea area(&device);
    area.SetRect(500, 500, 8000, 1000000);
    device.calls.clear();
    EXPECT_EQ(0, job.Print(ctx.get(), &area));
    std::string out;
    long y = -1;
    bool body = false;
    for (const std::string &c : device.calls) {
      long a, b;
      char t[200];
      if (c.compare(0, 4, "font") == 0 && c == "font 0 0 1")
        body = true;   // the page top and bottom come first
      if (!body || sscanf(c.c_str(), "text %ld %ld %199[^\n]", &a, &b, t) != 3)
        continue;
      if (y >= 0 && b != y)
        out += "\n";
      y = b;
      out += t;
    }
    return out;
  }
  HLIST list = nullptr;
};

TEST_F(GroupPages, AGroupListNamesAccessOwnerCountAndMembers)
{
  OVIAPI_xGroupId sales = Group(1, "Sales", 301, 0, {302, 301, 400});
  OVIAPI_xGroupId staff = Group(2, "Staff", 1, 0, {301});
  OVIAPI_xGroupId closed = Group(3, "Board", 302, 1, {302});
  HLIST groups = Groups({sales, staff, closed});
  OVIAPI_xItemId me = Owner();
  VRX_PrintingJobGroup job(*cache);
  ASSERT_EQ(0, job.Set(21010, &me, &groups));
  EXPECT_EQ("{2}Sales {0}({1}Public){0}\n"
            "{1}Owner: {0}Ann Baker. {1}Members count: {0}3\n"
            "Ann Baker, Carl Dunn, Room 4\n"
            "\n"
            "{2}Staff {0}({1}Admin){0}\n"
            "{1}Owner: {0}System Administrator. {1}Members count: {0}1\n"
            "Ann Baker\n"
            "\n"
            "{2}Board {0}({1}Private){0}\n"
            "{1}Owner: {0}Carl Dunn. {1}Members count: {0}1\n"
            "Carl Dunn\n",
            Prepared(job));
}

TEST_F(GroupPages, AGroupListNamesFiftyMembersAndOnlyCountsFiftyOne)
{
  OVIAPI_xGroupId fifty = Group(1, "Fifty", 301, 2, People(1000, 50));
  std::vector<U16> more = People(1100, 51);
  OVIAPI_xGroupId big = Group(2, "Big", 301, 2, more);
  HLIST groups = Groups({fifty, big});
  OVIAPI_xItemId me = Owner();
  VRX_PrintingJobGroup job(*cache);
  ASSERT_EQ(0, job.Set(21010, &me, &groups));
  std::string text = Prepared(job);
  EXPECT_EQ(0u, text.find("{2}Fifty {0}({1}Members only){0}\n{1}Owner: {0}Ann Baker. {1}Members count: {0}50\nP000, P001, "))
      << text;
  EXPECT_NE(std::string::npos, text.find("P048, P049\n\n{2}Big")) << "all fifty listed";
  const std::string tail = "{2}Big {0}({1}Members only){0}\n{1}Owner: {0}Ann Baker. {1}Members count: {0}51\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(tail, text.substr(text.size() - tail.size())) << "the 51 only counted";
}

TEST_F(GroupPages, AGroupListPrintsAsLinesOnThePageAndItsCopyToo)
{
  OVIAPI_xGroupId sales = Group(1, "Sales", 301, 0, {302, 301});
  OVIAPI_xGroupId lunch = Group(2, "Lunch", 302, 2, {302});
  HLIST groups = Groups({sales, lunch});
  OVIAPI_xItemId me = Owner();
  VRX_PrintingJobGroup job(*cache);
  ASSERT_EQ(0, job.Set(21010, &me, &groups));
  ASSERT_EQ(0, job.PrepareForPrinting(ctx.get()));
  VRX_PrintingJobGroup copy(*cache);
  copy = job;
  // the lines drawn (an empty line draws nothing)
  EXPECT_EQ("Sales (Public)\nOwner: Ann Baker. Members count: 2\nAnn Baker, Carl Dunn\n"
            "Lunch (Members only)\nOwner: Carl Dunn. Members count: 1\nCarl Dunn",
            Text(copy));
  EXPECT_TRUE(copy.IsDone());
  EXPECT_FALSE(job.IsDone()) << "the original keeps its text";
}

TEST_F(GroupPages, TheGroupSelectionShowsAdminOnlyForAccessThree)
{
  OVIAPI_xGroupId sysops = Group(1, "Ops", 1, 0, {302, 301});
  OVIAPI_xGroupId admin = Group(2, "Admins", 301, 3, {302});
  HLIST groups = Groups({sysops, admin});
  OVIAPI_xItemId me = Owner();
  VRX_PrintingJobSelectGroups job(*cache);
  ASSERT_EQ(0, job.Set(22840, &me, &groups));
  EXPECT_EQ("{2}Ops {0}({1}Public){0}\n"
            "{1}Owner: {0}System Administrator. {1}Members count: {0}2\n"
            "Ann Baker\n"
            "Carl Dunn\n"
            "\n\n"
            "{2}Admins {0}({1}Admin){0}\n"
            "{1}Owner: {0}Ann Baker. {1}Members count: {0}1\n"
            "Carl Dunn\n\n",
            Prepared(job));
}

TEST_F(GroupPages, OneGroupKeepsTheWindowsOrderAndAnEmptyOnePrintsNothing)
{
  HLIST members = nullptr;
  ASSERT_EQ(0u, MV_ListCreate(&members, sizeof(OVIAPI_xItemId), sizeof(OVIAPI_Item), 0, nullptr, nullptr));
  for (U16 id : {302, 301}) {
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    OVIAPI_xItemId key = {id, 12};
    s->db.GetItemById(key, item);
    ASSERT_EQ(0u, MV_ListAddLast(members, &key, &item));
  }
  VRX_String name("Project");
  unsigned long access = 1;
  OVIAPI_xItemId owner = {301, 12}, me = Owner();
  VRX_PrintingJobGroup job(*cache);
  ASSERT_EQ(0, job.Set(21009, &me, &members, &name, &access, &owner));
  EXPECT_EQ("{2}Project {0}({1}Private){0}\n{1}Owner: {0}Ann Baker. {1}Members count: {0}2\nCarl Dunn\nAnn Baker\n",
            Prepared(job));
  MV_ListDestroy(&members);

  HLIST none = nullptr;
  ASSERT_EQ(0u, MV_ListCreate(&none, sizeof(OVIAPI_xItemId), sizeof(OVIAPI_Item), 0, nullptr, nullptr));
  VRX_PrintingJobGroup empty(*cache);
  ASSERT_EQ(0, empty.Set(21009, &me, &none, &name, &access, &owner));
  EXPECT_EQ("", Prepared(empty));
  MV_ListDestroy(&none);
}

}  // namespace
