/* A name-control logic over a fake field and a fake server: the search
** calls are recorded and answered from tables, the errors and the choices
** are recorded. */
#ifndef HV_TESTS_CONTROLS_NAME_CTRL_FAKE_H
#define HV_TESTS_CONTROLS_NAME_CTRL_FAKE_H

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "VRX_Except.h"
#include "VRX_NameCtrl.h"
#include "dbtest.h"

namespace nametest {

inline OVIAPI_Item Person(U16 id, const char *given, const char *initials, const char *surname,
                          const char *unit1 = "", const char *unit2 = "")
{
  OVIAPI_Item it;
  memset(&it, 0, sizeof it);
  it.ItemKey.ItemId = id;
  it.ItemKey.NodeId = 12;
  it.Type = OVIAPI_ITEMTYPE_PERSON;
  strncpy(it.X400_Name.GivenName, given, sizeof it.X400_Name.GivenName - 1);
  strncpy(it.X400_Name.Initials, initials, sizeof it.X400_Name.Initials - 1);
  strncpy(it.X400_Name.SurName, surname, sizeof it.X400_Name.SurName - 1);
  strncpy(it.X400_Address.OrgUnit1, unit1, sizeof it.X400_Address.OrgUnit1 - 1);
  strncpy(it.X400_Address.OrgUnit2, unit2, sizeof it.X400_Address.OrgUnit2 - 1);
  return it;
}

inline OVIAPI_Item Resource(U16 id, const char *name, const char *number)
{
  OVIAPI_Item it;
  memset(&it, 0, sizeof it);
  it.ItemKey.ItemId = id;
  it.ItemKey.NodeId = 12;
  it.Type = OVIAPI_ITEMTYPE_RESOURCE;
  strncpy(it.ResourceName, name, sizeof it.ResourceName - 1);
  strncpy(it.ResourceNo, number, sizeof it.ResourceNo - 1);
  return it;
}

inline OVIAPI_Group Group(U32 id, const char *name)
{
  OVIAPI_Group g;
  memset(&g, 0, sizeof g);
  g.xGroupId.GroupId = id;
  g.xGroupId.NodeId = 12;
  strncpy(g.Name, name, sizeof g.Name - 1);
  return g;
}

/* The field, the alerts and the choosers recorded; the server is real. */
class FieldNameCtrl : public VRX_NameCtrl {
public:
  explicit FieldNameCtrl(VRX_Database &db) : VRX_NameCtrl(db) {}

  // ---- the field ----
  void FocusOnEditField() override { focus++; }
  void GetEditField(VRX_String &text) const override { text = field.c_str(); }
  void SetEditField(const VRX_String &text) override
  {
    field = text.GetText();
    writes++;
    InvalidateUserName();
  }
  void FoundItemOrGroup() override { found++; }
  void HandleError(EError error) override { errors.push_back(static_cast<int>(error)); }
  int ChooseOneItem(int mode, VRX_XItemMap &matches, OVIAPI_xItemId &chosen) override
  {
    modes.push_back(mode);
    offered.push_back(matches.GetSize());
    if (choice < 0) return 0;
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    matches.GetFirst(id, item);
    if (choice > 0) id.ItemId = static_cast<U16>(choice);
    chosen = id;
    return 1;
  }
  int ChooseOneGroup(VRX_XGroupMap &matches, OVIAPI_xGroupId &chosen) override
  {
    modes.push_back(2);
    offered.push_back(matches.GetSize());
    if (choice < 0) return 0;
    OVIAPI_xGroupId id;
    OVIAPI_Group group;
    matches.GetFirst(id, group);
    if (choice > 0) id.GroupId = static_cast<U32>(choice);
    chosen = id;
    return 1;
  }

  std::string field;
  int focus = 0, found = 0, writes = 0;
  int choice = 0;                 // id chosen (0 the first in map order), -1 declines
  std::vector<int> errors, modes;
  std::vector<U32> offered;
};

/* The field and a scripted server. */
class FakeNameCtrl : public FieldNameCtrl {
public:
  explicit FakeNameCtrl(VRX_Database &db) : FieldNameCtrl(db) {}

  void DoEnumerateItems(const VRX_String &search, unsigned long flags, VRX_XItemMap &matches) override
  {
    searches.push_back(search.GetText());
    lastFlags = flags;
    auto it = people.find(search.GetText());
    if (it == people.end() || it->second.empty()) VRX_Except::ThrowServiceError("VRX_Database", 40, 0x31002);
    for (const OVIAPI_Item &p : it->second) matches.Add(p.ItemKey, p);
  }
  void DoEnumerateResources(unsigned short node, const VRX_String &name, const VRX_String &number,
                            VRX_XItemMap &matches) override
  {
    lastNode = node;
    resourceTries.push_back(std::string(name.GetText()) + "|" + number.GetText());
    auto it = resources.find(resourceTries.back());
    if (it != resources.end())
      for (const OVIAPI_Item &r : it->second) matches.Add(r.ItemKey, r);
    else if (resourceFailure != 0)
      VRX_Except::ThrowServiceError("VRX_Database", 50, resourceFailure);
  }
  void DoEnumerateGroups(const VRX_String &name, VRX_XGroupMap &matches) override
  {
    groupSearches.push_back(name.GetText());
    auto it = groups.find(name.GetText());
    if (it == groups.end()) VRX_Except::ThrowServiceError("VRX_Database", 330, 0x31004);
    for (const OVIAPI_Group &g : it->second) matches.Add(g.xGroupId, g);
  }
  unsigned long DoGetMinSurnameLength() override { return minimum; }
  unsigned short DoGetCurrentNodeId() override { return 12; }

  unsigned long minimum = 0;
  unsigned long lastFlags = 0;
  unsigned short lastNode = 0xFFFF;
  unsigned long resourceFailure = 0;
  std::vector<std::string> searches, resourceTries, groupSearches;
  std::map<std::string, std::vector<OVIAPI_Item>> people, resources;
  std::map<std::string, std::vector<OVIAPI_Group>> groups;
};

/* A database object that is never connected: the logic's fakes answer. */
struct Offline {
  TempDir dir;
  std::string path = dir.File("profile");
  CMotifProfile *profile;
  TestDatabase *db;
  Offline()
  {
    std::ofstream(path) << "[MVSCHED]\nerrlog=FALSE\n";
    profile = new CMotifProfile(path.c_str());
    db = new TestDatabase(profile);
  }
  ~Offline()
  {
    delete db;
    delete profile;
  }
};

}  // namespace nametest

#endif
