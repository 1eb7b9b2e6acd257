#include "VRX_SearchGroupPage.h"

#include "VRX_GenPrefs.h"
#include "VRX_IdMaps.h"
#include "VRX_SearchFailure.h"
#include "VRX_TicTac.h"
#include "oviapi2.h"

namespace {

const unsigned short kAdministration = 20011;

}  // namespace

VRX_SearchGroupPage::VRX_SearchGroupPage(VRX_SearchDialog &dialog, VRX_AutoSet &foundSet)
    : VRX_SearchPageBase(dialog, foundSet)
{
}

VRX_SearchGroupPage::~VRX_SearchGroupPage() {}

void VRX_SearchGroupPage::GetCaptionIDs(unsigned short &countCaption, unsigned short &rangeCaption) const
{
  countCaption = 20008;
  rangeCaption = 20009;
}

int VRX_SearchGroupPage::GroupMasks(int others, int privateGroups, U32 &include, U32 &exclude)
{
  include = exclude = 0;
  if (!others && !privateGroups) return 0;
  if (others && privateGroups) return 1;
  const int newer = mDB.ServerVersionIsAtLeast253();
  if (privateGroups)
    exclude = newer ? 6 : 2;
  else if (newer)
    exclude = 32;
  else
    include = 2;
  return 1;
}

void VRX_SearchGroupPage::DoSelectGroups(VRX_AutoSet &set, U32 include, U32 exclude, U32 &count)
{
  mDB.SelectGroups(set, include, exclude, count);
}

void VRX_SearchGroupPage::OnSearch()
{
  VRX_TicTac guard;   // not started: the cursor stays
  VRX_SearchFailure::Run([&] {
    VRX_String none;
    SetGroupName(none);
    SetGroupOwner(none);
    ClearFoundSet();
    VRX_TListBox<OVIAPI_xGroupId> *list = GetGroupTable();
    if (list == nullptr) return;
    list->DeleteAll();
    VRX_AutoSet groups(mDB.GetSession());
    U32 count = 0, include = 0, exclude = 0;
    int others = 0, privateGroups = 0;
    GetFilters(others, privateGroups);
    if (!GroupMasks(others, privateGroups, include, exclude)) return;
    DoSelectGroups(groups, include, exclude, count);
    int end = count == 0;
    for (int first = 1; !end; first = 0) {
      VRX_XGroupMap page;
      mDB.EnumerateGroups(groups, first, kGroupPage, page, end);
      OVIAPI_xGroupId id;
      OVIAPI_Group group;
      for (bool more = page.GetFirst(id, group); more; more = page.GetNext(id, group))
        list->Add(VRX_String(group.Name), id);
    }
  });
}

void VRX_SearchGroupPage::OnSelectedGroupChanged()
{
  VRX_TicTac guard;
  VRX_SearchFailure::Run([&] {
    VRX_TListBox<OVIAPI_xGroupId> *list = GetGroupTable();
    unsigned short row = 0;
    if (list == nullptr || !list->GetCurrentSelection(row)) return;
    VRX_String name;
    OVIAPI_xGroupId id;
    list->Get(row, name, id);
    OVIAPI_Group group;
    mDB.GetGroupById(id, group);
    VRX_String owner;
    if (ItemIdxIsReserved(&group.xOwner)) {
      owner.Load(kAdministration);
    } else {
      OVIAPI_Item item;
      mDB.GetItemById(group.xOwner, item);
      VRX_GenPrefs::FormatItemNameForCaption(item, mDB, owner);
    }
    SetGroupName(name);
    SetGroupOwner(owner);
    ClearFoundSet();
    U32 count = 0;
    mDB.SelectItemsByGroup(mFoundSet, id, count, 0, 0);
    NotifyDialogOfSetChange(count);
  });
}
