/* The resource and user information logic over fakes of their fields:
** texts shown as stored; the user record editable only when it is the
** signed-in user's own, written back with each field's record width. */
#include <gtest/gtest.h>

#include "VRX_ResInfoDialog.h"
#include "VRX_UserInfoDialog.h"
#include "dialogs/search_env.h"

namespace info_dialogs_tests {

using namespace searchtest;

namespace {

class FakeResInfo : public VRX_ResInfoDialog {
public:
  explicit FakeResInfo(VRX_Database &db) : VRX_ResInfoDialog(db) {}
  void SetResourceName(const VRX_String &t) override { shown.push_back("name " + std::string(t.GetText())); }
  void SetResourceNumber(const VRX_String &t) override { shown.push_back("number " + std::string(t.GetText())); }
  void SetCapacity(const VRX_String &t) override { shown.push_back("capacity " + std::string(t.GetText())); }
  void SetLocation(const VRX_String &t) override { shown.push_back("location " + std::string(t.GetText())); }
  void SetContactLastName(const VRX_String &t) override { shown.push_back("last " + std::string(t.GetText())); }
  void SetContactFirstName(const VRX_String &t) override { shown.push_back("first " + std::string(t.GetText())); }
  void SetPhoneNumber(const VRX_String &t) override { shown.push_back("phone " + std::string(t.GetText())); }
  void SetExtension(const VRX_String &t) override { shown.push_back("extension " + std::string(t.GetText())); }
  void SetFaxNumber(const VRX_String &t) override { shown.push_back("fax " + std::string(t.GetText())); }
  std::vector<std::string> shown;
};

TEST(ResourceInfo, NineTextsInOrderAsStored)
{
  Offline off;
  OVIAPI_Item r;
  memset(&r, 0, sizeof r);
  r.Type = OVIAPI_ITEMTYPE_RESOURCE;
  strcpy(r.ResourceName, "Room 1");
  strcpy(r.ResourceNo, "R-101");
  strcpy(r.Capacity, " twelve seats ");
  memset(r.Address, 'a', 128);   // full width, no room for more
  strcpy(r.X400_Name.SurName, "Keeper");
  strcpy(r.X400_Name.GivenName, "Kim");
  strcpy(r.Phone, "555 1234");
  strcpy(r.Extension, "12");
  strcpy(r.Fax, "555 9999");
  FakeResInfo d(*off.db);
  d.InitDialog(r);
  EXPECT_EQ(d.shown, (std::vector<std::string>{"name Room 1", "number R-101", "capacity  twelve seats ",
                                               "location " + std::string(128, 'a'), "last Keeper", "first Kim",
                                               "phone 555 1234", "extension 12", "fax 555 9999"}));
  OVIAPI_Item empty;
  memset(&empty, 0, sizeof empty);
  FakeResInfo none(*off.db);
  none.InitDialog(empty);
  EXPECT_EQ(none.shown, (std::vector<std::string>{"name ", "number ", "capacity ", "location ", "last ", "first ",
                                                  "phone ", "extension ", "fax "}));
}

/* The nine fields of the user dialog as texts. */
class FakeUserInfo : public VRX_UserInfoDialog {
public:
  FakeUserInfo(VRX_Database &db, const OVIAPI_Item &item) : VRX_UserInfoDialog(db, item) {}
  void SetData() override
  {
    VRX_String *t[9] = {&mLastName, &mFirstName, &mInitials, &mEmployeeNo, &mPhone,
                        &mExtension, &mFax, &mJobTitle, &mOfficeAddress};
    for (int i = 0; i < 9; i++) fields[i] = t[i]->GetText();
  }
  void GetData() override
  {
    reads++;
    VRX_String *t[9] = {&mLastName, &mFirstName, &mInitials, &mEmployeeNo, &mPhone,
                        &mExtension, &mFax, &mJobTitle, &mOfficeAddress};
    for (int i = 0; i < 9; i++) *t[i] = fields[i].c_str();
  }
  std::string fields[9];
  int reads = 0;
};

std::string UserName(CMotifProfile &profile)
{
  char name[128] = {0};
  profile.mSection = "MVSCHED";
  profile.GetStr("UserName", name, sizeof name, "none");
  return name;
}

TEST(UserInfo, OwnRecordWrittenBackWithTheRecordsWidths)
{
  Session s;
  SKIP_WITHOUT_SERVER(s);
  FakeUserInfo d(*s.db, s.db->GetCurrentItem());
  d.InitDialog(s.db->GetCurrentItem());
  ASSERT_EQ(d.IsEditable(), 1);
  EXPECT_EQ(d.fields[0], "Liddell");
  EXPECT_EQ(d.fields[7], "Reader");
  d.fields[0] = std::string(40, 'L');       // a full-width surname whole
  d.fields[2] = "";                         // an empty field stays empty
  d.fields[7] = std::string(33, 'j');       // one past the job title's 32
  d.fields[8] = std::string(140, 'a');      // past the address's 128
  EXPECT_EQ(d.OnOK(), 1);
  OVIAPI_Item saved;
  s.db->GetItemById(OVIAPI_xItemId{300, 12}, saved);
  EXPECT_EQ(std::string(saved.X400_Name.SurName), std::string(40, 'L'));
  EXPECT_EQ(std::string(saved.X400_Name.Initials), "");
  EXPECT_EQ(std::string(saved.JobTitle), std::string(32, 'j'));
  EXPECT_EQ(std::string(saved.Address), std::string(128, 'a'));
  EXPECT_EQ(std::string(s.db->GetCurrentItem().JobTitle), std::string(32, 'j'));
  EXPECT_EQ(UserName(*s.profile), "Alice " + std::string(40, 'L'));
}

struct NotOwnCase {
  const char *name;
  U16 item, node;
};

const NotOwnCase kNotOwn[] = {
    {"AnotherUser", 301, 12},
    {"TheOldBuiltInIdentity", 256, 1},
    {"SameItemOtherNode", 300, 13},
};

class UserInfoNotOwn : public ::testing::TestWithParam<NotOwnCase> {};

TEST_P(UserInfoNotOwn, ReadOnlyAndOkWritesNothing)
{
  const NotOwnCase &c = GetParam();
  Session s;
  SKIP_WITHOUT_SERVER(s);
  OVIAPI_Item item;
  if (c.node == 12 && c.item != 256) {
    s.db->GetItemById(OVIAPI_xItemId{c.item, c.node}, item);
  } else {
    item = s.db->GetCurrentItem();
    item.ItemKey = OVIAPI_xItemId{c.item, c.node};
  }
  FakeUserInfo d(*s.db, item);
  d.InitDialog(item);
  EXPECT_EQ(d.IsEditable(), 0);
  d.fields[7] = "Changed";
  EXPECT_EQ(d.OnOK(), 1);
  EXPECT_EQ(d.reads, 0);
  EXPECT_EQ(s.db->GetCurrentItem().ItemKey.ItemId, 300);
  EXPECT_EQ(std::string(s.db->GetCurrentItem().JobTitle), "Reader");
  EXPECT_EQ(UserName(*s.profile), "none");
}

INSTANTIATE_TEST_SUITE_P(Fault, UserInfoNotOwn, ::testing::ValuesIn(kNotOwn),
                         [](const ::testing::TestParamInfo<NotOwnCase> &i) { return std::string(i.param.name); });

TEST(UserInfo, WithoutASignedInSessionReadOnly)
{
  Offline off;
  OVIAPI_Item item;
  memset(&item, 0, sizeof item);
  item.ItemKey = OVIAPI_xItemId{256, 1};
  FakeUserInfo d(*off.db, item);
  EXPECT_EQ(d.IsEditable(), 0);
  EXPECT_EQ(d.OnOK(), 1);
}

}  // namespace

}  // namespace info_dialogs_tests
