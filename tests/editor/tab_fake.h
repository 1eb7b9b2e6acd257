/* A fake attendee page: the table is a vector of rows kept in name order;
** the group dialog, the name control and the refused list are scripted. */
#ifndef HV_TESTS_EDITOR_TAB_FAKE_H
#define HV_TESTS_EDITOR_TAB_FAKE_H

#include <string>
#include <vector>

#include "VRX_Event_TabAttendee.h"
#include "window_fake.h"

struct Row {
  std::string text;
  bool hasItem;
  OVIAPI_xItemId item;
  int icon0, icon1;
};

struct FakeTab : VRX_Event_TabAttendee {
  std::vector<Row> rows;
  int enabled = -1, selected = -1;
  bool groupChosen = true;
  std::vector<OVIAPI_xItemId> members;
  bool typed = false;           // the name control resolved a name
  OVIAPI_xItemId typedItem{};
  int typedGroup = 0;
  std::vector<U16> refusedShown;

  explicit FakeTab(VRX_Event_Window &w) : VRX_Event_TabAttendee(w) {}
  int PeopleTableExist() override { return 1; }
  int GetRowCount() override { return (int)rows.size(); }
  int AddRow(const VRX_String &text, const OVIAPI_xItemId *item, int icon) override
  {
    Row r{text.GetText(), item != nullptr, item ? *item : OVIAPI_xItemId{}, icon, 0};
    size_t at = 0;
    while (at < rows.size() && rows[at].text < r.text) at++;
    rows.insert(rows.begin() + (long)at, r);
    return (int)at;
  }
  void DeleteRow(int row) override { rows.erase(rows.begin() + row); }
  void DeleteAllRows() override { rows.clear(); }
  int FindRow(const OVIAPI_xItemId &item) override
  {
    for (size_t i = 0; i < rows.size(); i++)
      if (rows[i].hasItem && ItemIdxCmp(&rows[i].item, &item) == 0) return (int)i;
    return -1;
  }
  void GetRowText(int row, VRX_String &text) override { text = rows.at(row).text.c_str(); }
  void SetRowIcons(int row, int c0, int c1) override
  {
    rows.at(row).icon0 = c0;
    rows.at(row).icon1 = c1;
  }
  std::vector<OVIAPI_xItemId> GetSelectedItems() override
  {
    if (selected < 0) return {};
    return {rows.at(selected).item};
  }
  void SelectOnly(int row) override { selected = row; }
  void EnableTable(int enable) override { enabled = enable; }
  int DisplaySelectGroupDialog(OVIAPI_xGroupId &group) override
  {
    group.GroupId = 7;
    return groupChosen ? 1 : 0;
  }
  void GroupMembers(const OVIAPI_xGroupId &, std::vector<OVIAPI_xItemId> &out) override { out = members; }
  int GetNameCtrlXId(OVIAPI_xItemId &item, OVIAPI_xGroupId &group, int &isGroup) override
  {
    if (!typed) return 0;
    item = typedItem;
    group.GroupId = 7;
    isGroup = typedGroup;
    return 1;
  }
  void ClearNameCtrl() override { typed = false; }
  void DisplayDisallowedMembers(VRX_Database &, VRX_XItemMap &map) override
  {
    OVIAPI_xItemId id;
    OVIAPI_Item rec;
    for (bool more = map.GetFirst(id, rec); more; more = map.GetNext(id, rec)) refusedShown.push_back(id.ItemId);
  }
  void FormatName(const OVIAPI_xItemId &item, VRX_String &name) override
  {
    name = ItemIdxCmp(&item, &kAda) == 0 ? "Ada" : ItemIdxCmp(&item, &kBen) == 0 ? "Ben" : "Lee";
  }
};

inline std::vector<std::string> Texts(const FakeTab &t)
{
  std::vector<std::string> out;
  for (auto &r : t.rows) out.push_back(r.text);
  return out;
}


#endif
