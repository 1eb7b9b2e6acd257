#include "CABFieldMenu.h"

#include <Xm/CascadeB.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Separator.h>

#include <stdint.h>
#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CUtils.h"
#include "VRX_String.h"

namespace {

struct Item {
  const char *label;
  U32 id;   // 0: a separator
};
struct Group {
  const char *cascade;   // null: items at the level above
  std::vector<Item> items;
};

std::vector<Item> Phone(U32 first, int four)
{
  std::vector<Item> out = {{"Country", first}, {"Area Code", first + 1}, {"Number", first + 2}};
  if (four) out.push_back({"Extension", first + 3});
  return out;
}

}  // namespace

namespace ABFieldMenu {

void Build(Widget menu, XtCallbackProc chosen, XtPointer client, std::map<U32, Widget> &itemsOut)
{
  // the custom dates as the field table has them
  const std::vector<Group> top = {
      {nullptr, {{"Last Name", 25001}, {"First Name", 25002}, {nullptr, 0}}},
      {"Phone Numbers", {}},
      {nullptr, {{"Web Page 1", 25036}, {"Web Page 2", 25037}, {"E-Mail 1", 25038}, {"E-Mail 2", 25039}}},
      {"Home Address",
       {{"Street", 25040}, {"City", 25041}, {"Prov/State", 25042}, {"Postal/ZIP Code", 25043}, {"Country", 25044}}},
      {"Business Address",
       {{"Street", 25045}, {"City", 25046}, {"Prov/State", 25047}, {"Postal/ZIP Code", 25048}, {"Country", 25049}}},
      {nullptr, {{"Relationship", 25050}, {nullptr, 0}}},
      {"Business Information",
       {{"Title", 25051}, {"Company", 25052}, {"Department", 25053}, {"Office", 25054}, {"Assistant", 25055},
        {"Account No.", 25057}, {"Industry Type", 25059}}},
      {nullptr, {{nullptr, 0}}},
      {"Personal Information",
       {{"Birthday", 25060}, {"Anniversary", 25061}, {"Custom Date Text 1", 25063}, {"Custom Date 1", 25062},
        {"Custom Date Text 2", 25065}, {"Custom Date 2", 25064}, {"Nickname", 25074}, {"Spouse", 25067},
        {"Notes", 25068}}},
      {"Notes", {{"User1", 25069}, {"User2", 25070}, {"User3", 25071}, {"User4", 25072}, {"Notes", 25073}}},
  };
  const std::vector<Group> phones = {
      {"Assistant", Phone(25032, 1)}, {"Business 1", Phone(25003, 1)}, {"Business 2", Phone(25007, 1)},
      {"Fax 1", Phone(25011, 0)},     {"Fax 2", Phone(25014, 0)},      {"Home 1", Phone(25017, 0)},
      {"Home 2", Phone(25020, 0)},    {"Mobile 1", Phone(25023, 0)},   {"Mobile 2", Phone(25026, 0)},
      {"Pager", Phone(25029, 0)},
  };
  auto addItems = [&](Widget parent, const std::vector<Item> &items) {
    for (const Item &item : items) {
      if (item.label == nullptr) {
        XtVaCreateManagedWidget("separator", xmSeparatorWidgetClass, parent, nullptr);
        continue;
      }
      char name[24];
      snprintf(name, sizeof name, "field_%u", static_cast<unsigned>(item.id));
      Widget b = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, parent, XmNuserData,
                                         static_cast<XtPointer>(reinterpret_cast<void *>(uintptr_t{item.id})),
                                         nullptr);
      CUtils::SetLabelString(b, VRX_String(item.label));
      XtAddCallback(b, XmNactivateCallback, chosen, client);
      itemsOut[item.id] = b;
    }
  };
  auto cascade = [](Widget parent, const char *label) {
    Widget pulldown = XmCreatePulldownMenu(parent, const_cast<char *>("pulldown"), nullptr, 0);
    std::string name = label;
    std::replace(name.begin(), name.end(), ' ', '_');
    Widget c = XtVaCreateManagedWidget(name.c_str(), xmCascadeButtonWidgetClass, parent, XmNsubMenuId, pulldown,
                                       nullptr);
    CUtils::SetLabelString(c, VRX_String(label));
    return pulldown;
  };
  for (const Group &g : top) {
    if (g.cascade == nullptr) {
      addItems(menu, g.items);
    } else if (g.items.empty()) {
      Widget phoneMenu = cascade(menu, g.cascade);
      for (const Group &p : phones) addItems(cascade(phoneMenu, p.cascade), p.items);
    } else {
      addItems(cascade(menu, g.cascade), g.items);
    }
  }
}

U32 FieldOf(Widget item)
{
  XtPointer data = nullptr;
  XtVaGetValues(item, XmNuserData, &data, nullptr);
  return static_cast<U32>(reinterpret_cast<uintptr_t>(data));
}

}  // namespace ABFieldMenu
