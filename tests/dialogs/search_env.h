/* What the search-dialog tests share: a stand-in server seeded with more
** people than one page holds (the page size is 5 there, paging allowed
** both ways), resources with numbers, a signed-in database over it, and
** fakes of the search dialog's and the pages' widget accessors. */
#ifndef HV_TESTS_DIALOGS_SEARCH_ENV_H
#define HV_TESTS_DIALOGS_SEARCH_ENV_H

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "VRX_SearchDialog.h"
#include "VRX_SearchGroupPage.h"
#include "VRX_SearchPeoplePage.h"
#include "VRX_SearchResourcePage.h"
#include "calserver.h"
#include "dbtest.h"
#include "fake_models.h"
#include "support/calserver_node.h"

namespace searchtest {

/* Alice (300) owns the node; twelve Testers (310-321) fill two and a half
** pages of five. */
inline std::string Seed()
{
  std::ostringstream s;
  s << "[node]\nid = 12\nname = demo\n"
       "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\ntitle = Reader\n"
       "[user john]\nitem = 301\npassword = j\nsurname = Smith\ngiven = John\ninitials = A\nunit = Sales\n"
       "[user jane]\nitem = 302\npassword = j\nsurname = Smith\ngiven = Jane\nunit = Dev\n"
       "[user carol]\nitem = 303\npassword = c\nsurname = King\ngiven = Carol\n";
  for (int i = 0; i < 12; i++) {
    char given[8];
    snprintf(given, sizeof given, "T%02d", i + 1);
    s << "[user tester" << i + 1 << "]\nitem = " << 310 + i << "\npassword = t\nsurname = Tester\ngiven = " << given
      << "\n";
  }
  s << "[resource room1]\nitem = 400\nname = Room 1\ncapacity = 12\nnumber = R-101\n"
       "[resource room2]\nitem = 401\nname = Room 2\ncapacity = 6\nnumber = R-102\n"
       "[resource lab]\nitem = 402\nname = Lab North\nnumber = L-200\n"
       "[resource beamer]\nitem = 403\nname = Projector\ncapacity = one beamer\nnumber = P-1\n";
  return s.str();
}

const int kPageSize = 5;
const int kTesters = 12;

/* The server's limits: pages of five, paging both ways. */
inline void Limits(const std::string &node)
{
  const std::string path = node + "/" + CS_PROFILE;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string profile = text.str();
  const std::string section = "[LIMITS]\n";
  size_t at = profile.find(section);
  if (at != std::string::npos)
    profile.insert(at + section.size(), "maxsearchresult = 5\npage-forward = TRUE\npage-backward = TRUE\n");
  std::ofstream(path) << profile;
}

/* A database without a connection. */
struct Offline {
  TempDir dir;
  std::string path = dir.File("profile");
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  Offline()
  {
    std::ofstream(path) << "[MVSCHED]\nerrlog=FALSE\n";
    profile.reset(new CMotifProfile(path.c_str()));
    db.reset(new TestDatabase(profile.get()));
  }
};

/* The server in this process and a database signed in on it as user (0:
** on the node, not signed in). */
struct Session {
  TempDir dir;
  std::string seed = Seed();
  hvtest::CalServerNode server{dir.path, seed.c_str(), Limits};
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  bool up = false;

  explicit Session(U16 user = 300, const char *password = "wonder")
  {
    if (!server.running) return;
    profile.reset(new CMotifProfile(server.profilePath.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    if (user != 0) db->Login(OVIAPI_xItemId{user, 12}, password);
    up = true;
  }
  ~Session()
  {
    if (!db) return;
    try {
      db->HostDisconnect();
    } catch (...) {
    }
    db.reset();
  }
  /* Signs in again as another user of the node. */
  void SignIn(U16 user, const char *password)
  {
    db->HostDisconnect();
    VRX_String none, node12("12");
    db->HostConnect(server.host.c_str(), none, 0);
    db->ConnectToNode(node12);
    db->Login(OVIAPI_xItemId{user, 12}, password);
  }
  /* The signed-in user makes the grantee a designate (rights not denied). */
  void GrantDesignate(U16 grantee)
  {
    OVIAPI_ItemSecurity grant;
    memset(&grant, 0, sizeof grant);
    grant.Key.xGrantor = db->GetCurrentItemId();
    grant.Key.xGrantee = OVIAPI_xItemId{grantee, 12};
    grant.Key.Type = 2;
    db->SecurityCreate(grant);
  }
  /* A group of the signed-in user with the members given. */
  OVIAPI_xGroupId NewGroup(const char *name, std::initializer_list<U16> members)
  {
    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    strncpy(g.Name, name, sizeof g.Name - 1);
    OVIAPI_xGroupId id;
    memset(&id, 0, sizeof id);
    db->GroupCreate(g, id, 0);
    VRX_XItemMap items;
    for (U16 m : members) {
      OVIAPI_Item item;
      db->GetItemById(OVIAPI_xItemId{m, 12}, item);
      items.Add(item.ItemKey, item);
    }
    if (members.size()) db->GroupAddTo(id, items);
    return id;
  }
};

/* The search dialog over fake tables and captions. */
class FakeSearch : public VRX_SearchDialog {
public:
  /* The Found table sorts by text, as the windows' does. */
  FakeSearch(VRX_Database &db, int single) : VRX_SearchDialog(db, single), found(!single), selected(1)
  {
    found.sorted = true;
  }
  VRX_TListBox<OVIAPI_xItemId> *GetFoundTable() override { return &found; }
  VRX_TListBox<OVIAPI_xItemId> *GetSelectTable() override { return mSingleSelection ? nullptr : &selected; }
  VRX_TListBox<OVIAPI_xItemId> *GetTableWithFocus() override { return focus; }
  void SetFoundCaption(const VRX_String &text) override { foundCaption = text.GetText(); }
  void SetSelectedCaption(const VRX_String &text) override { selectedCaption = text.GetText(); }
  void UpdateMoreButton() override { moreUpdates++; }
  void UpdateInfoButton() override {}
  void DisplayResInfoDialog(const VRX_String &name, const OVIAPI_Item &) override
  {
    info.push_back(std::string("resource ") + name.GetText());
  }
  void DisplayUserInfoDialog(const VRX_String &name, const OVIAPI_Item &) override
  {
    info.push_back(std::string("user ") + name.GetText());
  }
  using VRX_SearchDialog::mSignInMode;
  using VRX_SearchDialog::mScopeFlag;

  FakeList<OVIAPI_xItemId> found, selected;
  VRX_TListBox<OVIAPI_xItemId> *focus = nullptr;
  std::string foundCaption = "untouched", selectedCaption = "untouched";
  std::vector<std::string> info;
  int moreUpdates = 0;
};

/* A fake page's record of its server selections; real ones pass on. */
struct Selections {
  bool real = true;
  unsigned long fail = 0;   // a service error the selection fails with
  U32 count = 0;   // answered when not real
  int more = 0;
  std::vector<std::string> calls;
};

class FakePeople : public VRX_SearchPeoplePage {
public:
  FakePeople(VRX_SearchDialog &d) : VRX_SearchPeoplePage(d, d.GetFoundSet(), d.GetSignInMode(), d.GetScopeFlag()) {}
  void EnableNextButton(int on) override { next = on; }
  void EnablePrevButton(int on) override { prev = on; }
  void GetSurName(VRX_String &t) override { t = fields["S"].c_str(); }
  void GetGivenName(VRX_String &t) override { t = fields["G"].c_str(); }
  void GetInitials(VRX_String &t) override { t = fields["I"].c_str(); }
  void GetOrgUnit1(VRX_String &t) override { t = fields["OU1"].c_str(); }
  void GetOrgUnit2(VRX_String &t) override { t = fields["OU2"].c_str(); }
  void GetOrgUnit3(VRX_String &t) override { t = fields["OU3"].c_str(); }
  void GetOrgUnit4(VRX_String &t) override { t = fields["OU4"].c_str(); }
  void GetOrganization(VRX_String &t) override { t = fields["O"].c_str(); }
  void GetPrivDomain(VRX_String &t) override { t = fields["P"].c_str(); }
  void GetAdminDomain(VRX_String &t) override { t = fields["A"].c_str(); }
  void GetCountry(VRX_String &t) override { t = fields["C"].c_str(); }
  void HandleError(EError e) override { errors.push_back(e); }

  std::map<std::string, std::string> fields;
  std::vector<int> errors;
  int next = -1, prev = -1;
  Selections selects;

protected:
  void DoSelectItemsByX400(const VRX_String &text, unsigned long flags, U32 &count, int &more) override
  {
    selects.calls.push_back(std::string(text.GetText()) + " flags " + std::to_string(flags));
    if (selects.real) return VRX_SearchPeoplePage::DoSelectItemsByX400(text, flags, count, more);
    count = selects.count;
    more = selects.more;
  }
};

class FakeResources : public VRX_SearchResourcePage {
public:
  FakeResources(VRX_SearchDialog &d) : VRX_SearchResourcePage(d, d.GetFoundSet(), d.GetSignInMode()) {}
  void GetResName(VRX_String &t) override { t = name.c_str(); }
  void GetResNumber(VRX_String &t) override { t = number.c_str(); }
  int GetLogicalLocalsOnly() const override { return localOnly; }
  void HandleError(EError e) override { errors.push_back(e); }

  std::string name, number;
  int localOnly = 1;
  std::vector<int> errors;
  Selections selects;

protected:
  void DoSelectResources(U16 node, const VRX_String &n, const VRX_String &no, U32 flags, U32 &count,
                         int &more) override
  {
    selects.calls.push_back("node " + std::to_string(node) + " flags " + std::to_string(flags) + " " + n.GetText() +
                            " " + no.GetText());
    if (selects.fail) VRX_Except::ThrowServiceError("VRX_Database", 360, selects.fail);
    if (selects.real) return VRX_SearchResourcePage::DoSelectResources(node, n, no, flags, count, more);
    count = selects.count;
    more = selects.more;
  }
  void DoSelectLogicalLocalResources(const VRX_String &n, const VRX_String &no, U32 &count, int &more) override
  {
    selects.calls.push_back(std::string("logical local ") + n.GetText() + " " + no.GetText());
    if (selects.real) return VRX_SearchResourcePage::DoSelectLogicalLocalResources(n, no, count, more);
    count = selects.count;
    more = selects.more;
  }
};

class FakeGroups : public VRX_SearchGroupPage {
public:
  explicit FakeGroups(VRX_SearchDialog &d) : VRX_SearchGroupPage(d, d.GetFoundSet()), list(0) { list.sorted = true; }
  VRX_TListBox<OVIAPI_xGroupId> *GetGroupTable() override { return &list; }
  void GetFilters(int &o, int &p) override
  {
    o = others;
    p = privateGroups;
  }
  void SetGroupName(const VRX_String &t) override { groupName = t.GetText(); }
  void SetGroupOwner(const VRX_String &t) override { owner = t.GetText(); }

  FakeList<OVIAPI_xGroupId> list;
  int others = 1, privateGroups = 1;
  std::string groupName = "untouched", owner = "untouched";
  std::vector<std::string> selections;

protected:
  void DoSelectGroups(VRX_AutoSet &set, U32 include, U32 exclude, U32 &count) override
  {
    selections.push_back(std::to_string(include) + "/" + std::to_string(exclude));
    VRX_SearchGroupPage::DoSelectGroups(set, include, exclude, count);
  }
};

/* The rows of a fake table. */
inline std::vector<std::string> Rows(const FakeList<OVIAPI_xItemId> &t) { return t.Texts(); }

}  // namespace searchtest

#define SKIP_WITHOUT_SERVER(s) \
  if (!(s).up) GTEST_SKIP() << "no stand-in server on this host's name"

#endif
