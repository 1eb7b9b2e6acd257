/* The two chooser logics: filling the list from the matches. */
#include "VRX_NameChoosers.h"

#include "VRX_Database.h"
#include "VRX_GenPrefs.h"

namespace {

/* The walk shared by both: rows from the map, at most toList of them. */
template <class Map, class Id, class Value, class List, class Text>
void Fill(List *list, Map *matches, int first, unsigned long toList, unsigned long &listed, unsigned long &total,
          Text text)
{
  if (list == nullptr) return;
  if (!first)
    list->DeleteAll();
  else
    listed = 0;
  if (matches == nullptr) return;
  Id id;
  Value value;
  bool more = first ? matches->GetFirst(id, value) : matches->GetNext(id, value);
  for (unsigned long n = 0; more && n < toList; n++) {
    list->Add(text(value), id);
    listed++;
    total++;
    if (n + 1 < toList) more = matches->GetNext(id, value);
  }
  if (list->CountItems() > 0) list->SetCurrentSelection(0);
}

}  // namespace

VRX_SelectNameDialog::VRX_SelectNameDialog(VRX_Database &database)
    : mDatabase(database), mMatches(nullptr), mListed(0), mToList(0), mTotal(0)
{
}

VRX_SelectNameDialog::~VRX_SelectNameDialog() {}

void VRX_SelectNameDialog::SetInput(unsigned long count, VRX_XItemMap &matches)
{
  mToList = count;
  mMatches = &matches;
  FillNameTable(1);
  SetFocusOnList();
}

void VRX_SelectNameDialog::FillNameTable(int first)
{
  VRX_Database &db = mDatabase;
  Fill<VRX_XItemMap, OVIAPI_xItemId, OVIAPI_Item>(GetNameTable(), mMatches, first, mToList, mListed, mTotal,
                                                 [&db](const OVIAPI_Item &item) {
                                                   VRX_String name;
                                                   VRX_GenPrefs::FormatItemName(item, db, name);
                                                   return name;
                                                 });
}

VRX_ChooseGroupDialog::VRX_ChooseGroupDialog(VRX_Database &database)
    : mDatabase(database), mMatches(nullptr), mListed(0), mToList(0), mTotal(0)
{
}

VRX_ChooseGroupDialog::~VRX_ChooseGroupDialog() {}

void VRX_ChooseGroupDialog::SetInput(unsigned long count, VRX_XGroupMap &matches)
{
  mToList = count;
  mMatches = &matches;
  FillNameTable(1);
}

void VRX_ChooseGroupDialog::FillNameTable(int first)
{
  Fill<VRX_XGroupMap, OVIAPI_xGroupId, OVIAPI_Group>(GetNameTable(), mMatches, first, mToList, mListed, mTotal,
                                                    [](const OVIAPI_Group &group) { return VRX_String(group.Name); });
  SetFocusOnList();
}
