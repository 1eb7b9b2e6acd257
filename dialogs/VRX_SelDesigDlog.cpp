#include "VRX_SelDesigDlog.h"

#include "VRX_Database.h"
#include "VRX_GenPrefs.h"
#include "VRX_TicTac.h"
#include "oviapi2.h"

VRX_SelDesigDlog::VRX_SelDesigDlog(VRX_Database &db)
    : mDB(db), mWorkContext(db, VRD_WORK_AS_SELF, VRD_VIEW_NONE)
{
  ItemIdxSetNull(&mSelectedId);
}

VRX_SelDesigDlog::~VRX_SelDesigDlog() {}

int VRX_SelDesigDlog::ListsDesignates() const { return !(mDB.GetState() >= 3 && !mDB.IsOnline()); }

void VRX_SelDesigDlog::Fill(VRX_XItemMap &candidates)
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetDesignateList();
  if (list == nullptr) return;
  VRX_TicTac busy;
  busy.Start();
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  VRX_String name;
  for (bool more = candidates.GetFirst(id, item); more; more = candidates.GetNext(id, item)) {
    VRX_GenPrefs::FormatItemName(item, mDB, name);
    list->Add(name, id);
    busy.Next();
  }
  busy.Stop();
}

void VRX_SelDesigDlog::PrepareDialog(VRX_XItemMap &candidates)
{
  if (ListsDesignates()) Fill(candidates);
}

void VRX_SelDesigDlog::PrepareDialog(OVIAPI_xItemId &item, ESelectMode mode, ESelectType type)
{
  if (!ListsDesignates()) return;
  VRX_XItemMap candidates;
  VRX_DatabaseRightsSource rights(mDB);
  GetDesignateUsersForItem(item, mDB, candidates, mode, type, rights);
  Fill(candidates);
}

void VRX_SelDesigDlog::OnSelection()
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetDesignateList();
  if (list == nullptr || list->CountItems() == 0) return;
  unsigned short row = 0;
  list->GetCurrentSelection(row);
  list->GetData(row, mSelectedId);
}
