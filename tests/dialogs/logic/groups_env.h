/* What the group-management tests share: a node with three users and a
** resource on the stand-in server (which has no operator: the group rights
** are the fake's), and fakes of the manage dialog's and the group editor's
** controls. */
#ifndef HV_TESTS_DIALOGS_LOGIC_GROUPS_ENV_H
#define HV_TESTS_DIALOGS_LOGIC_GROUPS_ENV_H

#include <algorithm>
#include <functional>
#include <memory>
#include <string.h>
#include <string>
#include <vector>

#include "VRX_Database.h"
#include "VRX_ManageGroupsDlog.h"
#include "VRX_ManageGroupsEditorDlog.h"
#include "dbtest.h"
#include "fake_models.h"
#include "name_ctrl_fake.h"
#include "seeded_node.h"
#include "support/calserver_node.h"

namespace groupstest {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 810\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
    "[user bob]\nitem = 811\npassword = bob\nsurname = Builder\ngiven = Bob\n"
    "[user carol]\nitem = 812\npassword = carol\nsurname = King\ngiven = Carol\n"
    "[resource room]\nitem = 820\nname = Room 1\ncapacity = 8\n";

struct Node : SeededNode {
  Node() : SeededNode(kSeed, false) {}
  /* A group of the signed-in user. */
  OVIAPI_xGroupId Group(const char *name, U32 security, std::initializer_list<U16> members)
  {
    OVIAPI_Group g;
    memset(&g, 0, sizeof g);
    strncpy(g.Name, name, sizeof g.Name - 1);
    g.Security = security;
    g.xOwner = g.xCreator = db->GetCurrentItemId();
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
  std::vector<U16> Members(const OVIAPI_xGroupId &group)
  {
    VRX_XItemMap map;
    VRX_ManageGroupsDlog::ReadMembers(*db, group, map);
    std::vector<U16> out;
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool more = map.GetFirst(id, item); more; more = map.GetNext(id, item)) out.push_back(id.ItemId);
    std::sort(out.begin(), out.end());
    return out;
  }
};

/* The editor over fake controls; the test's script runs when it opens. */
class FakeEditor : public VRX_ManageGroupsEditorDlog {
public:
  explicit FakeEditor(VRX_Database &db) : VRX_ManageGroupsEditorDlog(db), name(db) { members.sorted = true; }
  int ShowAlert(EAlert alert, const VRX_String *) override
  {
    alerts.push_back(alert);
    return answer;
  }
  int DisplaySearchDialog(VRX_XItemMap &map) override
  {
    for (const OVIAPI_Item &i : searchResult) map.Add(i.ItemKey, i);
    return searchResult.empty() ? 0 : 1;
  }
  VRX_TListBox<OVIAPI_xItemId> *GetMemberList() override { return &members; }
  VRX_NameCtrl *GetNameCtrl() override { return &name; }
  int GetPageData() override
  {
    mNewName = typedName.c_str();
    if (kind) mKind = kind;
    return 1;
  }
  void SetPageData() override
  {
    typedName = mNewName.GetText();
    kind = mKind;
  }
  /* Types a name into the name control and resolves it. */
  void AddByName(const char *typed)
  {
    name.field = typed;
    name.InvalidateUserName();
    OnAddMember();
  }
  void SelectMember(const char *text)
  {
    for (FakeRow &r : members.rows) r.selected = r.text == text;
  }
  U32 Kind() const { return mKind; }

  FakeList<OVIAPI_xItemId> members;
  nametest::FieldNameCtrl name;
  std::string typedName;
  U32 kind = 0;
  int answer = 1;
  std::vector<EAlert> alerts;
  std::vector<OVIAPI_Item> searchResult;
};

/* The manage dialog; each editor run goes to the script, which answers
** whether the editor ended with OK. */
class FakeManage : public VRX_ManageGroupsDlog {
public:
  explicit FakeManage(VRX_Database &db) : VRX_ManageGroupsDlog(db) { list.sorted = true; }
  int DisplayManageGroupsEditor(OVIAPI_Group &group, VRX_TListBox<OVIAPI_xGroupId> &groups, int newGroup) override
  {
    FakeEditor editor(mDatabase);
    editor.InitDialog(mPublicRight, mAdminRight, group, &groups, newGroup);
    editorRuns++;
    return script ? script(editor) : 0;
  }
  int ShowAlert(EAlert, const VRX_String *) override
  {
    questions++;
    return answer;
  }
  VRX_TListBox<OVIAPI_xGroupId> *GetGroupList() override { return &list; }
  int GetPageData() override { return 1; }
  void SetPageData() override {}
  void ReadRights() override
  {
    mPublicRight = publicRight;
    mAdminRight = adminRight;
  }
  void Select(std::initializer_list<const char *> texts)
  {
    for (FakeRow &r : list.rows) {
      r.selected = false;
      for (const char *t : texts) r.selected = r.selected || r.text == t;
    }
  }

  FakeList<OVIAPI_xGroupId> list;
  std::function<int(FakeEditor &)> script;
  int editorRuns = 0, questions = 0, answer = 1;
  int publicRight = 0, adminRight = 0;
};

}  // namespace groupstest

#endif
