#include "VRX_AccR_Book.h"

#include <string.h>

#include <vector>

#include "VRX_Database.h"
#include "VRX_Error.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_NameCtrl.h"
#include "oviapi2.h"

const char VRX_AccR_Book::kModule[] = "VRX_AccR_Book";

namespace {

const unsigned long kAbandoned = 104964;   // already shown to the user
const unsigned long kNoSuchRecord = 78411;
const unsigned long kWithholdingBits = 0x3FFFFCu;   // designate 0x4 to 0x200000
const U32 kServerTypes[] = {2, 1, 3, 6};
const int kPageSize = 20;
const OVIAPI_xItemId kNobody = {0, 0};

bool IsNull(const OVIAPI_xItemId &id) { return ItemIdxEqual(&id, &kNobody) != 0; }

/* The code of a service failure; 0 for any other thrown integer. */
unsigned long ServiceCode(long thrown)
{
  return VRX_Except::IsServiceException(thrown) ? VRX_Except::GetServiceError(thrown) : 0;
}

}  // namespace

// ---- the page base ----

VRX_AccR_PageBase::VRX_AccR_PageBase(VRX_Database &db)
    : mRights(0), mUseDefaults(1), mDefaultEntry(0), mDatabase(db), mBook(nullptr)
{
}

VRX_AccR_PageBase::~VRX_AccR_PageBase() {}

void VRX_AccR_PageBase::InitPageBase(VRX_AccR_Book *book, int type)
{
  mBook = book;
  book->GetDefaultRights(type, mRights);
  mUseDefaults = 1;
}

// ---- the book ----

VRX_AccR_Book::VRX_AccR_Book(VRX_Database &db) : mCurrentGrantee(kNobody), mDatabase(db)
{
  for (int &m : mMadeDefault) m = 0;
}

VRX_AccR_Book::~VRX_AccR_Book() {}

U32 VRX_AccR_Book::ServerType(int type) { return type >= 0 && type < kTypes ? kServerTypes[type] : 0; }

unsigned long VRX_AccR_Book::NoRecordMask(int type)
{
  switch (type) {
    case eDesignate: return kWithholdingBits;   // nobody is a designate
    case eTasks: return 0x1;                    // no tasks seen
    default: return 0;                          // viewing nothing; scheduling: may invite
  }
}

void VRX_AccR_Book::Report(int label, long thrown)
{
  if (VRX_Except::IsServiceException(thrown)) {
    const unsigned long code = VRX_Except::GetServiceError(thrown);
    if (code != kAbandoned) VRX_Except::UnexpectedServiceError(kModule, label, code);
    return;
  }
  VRX_Except::UnexpectedError(kModule, label);
}

// ---- the server ----

void VRX_AccR_Book::DoReadSecurity(const OVIAPI_xItemId &grantor, VRX_SecurityKeyMap &records)
{
  VRX_AutoSet set(mDatabase.GetSession());
  U32 count = 0;
  mDatabase.SecuritySelect(0, 0, grantor, set, count);
  int end = 0;
  mDatabase.EnumerateSecurity(set, 1, records, end, kPageSize);
  while (!end) {
    VRX_SecurityKeyMap page;
    mDatabase.EnumerateSecurity(set, 0, page, end, kPageSize);
    records.DoMerge(page);
  }
}

void VRX_AccR_Book::DoSecurityUpdate(const OVIAPI_ItemSecurity &record) { mDatabase.SecurityUpdate(record); }
void VRX_AccR_Book::DoSecurityCreate(const OVIAPI_ItemSecurity &record) { mDatabase.SecurityCreate(record); }

void VRX_AccR_Book::DoSecurityDeleteByKey(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee, U32 type)
{
  mDatabase.SecurityDeleteByKey(grantor, grantee, type);
}

OVIAPI_xItemId VRX_AccR_Book::DoGetCurrentItem() { return mDatabase.GetCurrentItemIdx(); }

unsigned short VRX_AccR_Book::DoGetItemClass(const OVIAPI_xItemId &id)
{
  U16 itemClass = 0;
  mDatabase.GetItemClassById(id, itemClass);
  return itemClass;
}

void VRX_AccR_Book::DoReadGroupMembers(const OVIAPI_xGroupId &group, VRX_XItemMap &members)
{
  VRX_AutoSet set(mDatabase.GetSession());
  U32 count = 0;
  mDatabase.SelectItemsByGroup(set, group, count, 0, 0);
  int end = 0;
  mDatabase.EnumerateItems(set, 1, members, end, count + 1);
}

void VRX_AccR_Book::DoFormatItemName(const OVIAPI_xItemId &id, VRX_String &name)
{
  VRX_GenPrefs::FormatItemName(id, mDatabase, name);
}

// ---- loading ----

void VRX_AccR_Book::InitDialog()
{
  if (VRX_NameCtrl *name = GetNameCtrl()) name->InitNameCtrl(5, 0, 1);
  InitializeLists();
}

void VRX_AccR_Book::InitializeLists()
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetItemList();
  VRX_XItemSet *grantees = nullptr;
  try {
    grantees = new VRX_XItemSet(0);
  } catch (int thrown) {
    Report(10, thrown);
    return;
  }
  try {
    const OVIAPI_xItemId grantor = DoGetCurrentItem();
    DoReadSecurity(grantor, mRecords);
    OVIAPI_SecurityKey key;
    OVIAPI_ItemSecurity record;
    for (bool more = mRecords.GetFirst(key, record); more; more = mRecords.GetNext(key, record)) {
      const U16 item = record.Key.xGrantee.ItemId;
      if (item >= 1 && item <= 255) continue;   // the node's own items
      int type = -1;
      for (int t = 0; t < kTypes; t++)
        if (record.Key.Type == kServerTypes[t]) type = t;
      if (type < 0) continue;
      if (type == eDesignate && item == 0) {
        record.Field1 |= kWithholdingBits;
        record.Field1 &= ~0x2u;
      }
      mCurrent[type].Add(record.Key.xGrantee, record);
      try {
        grantees->Add(record.Key.xGrantee);
      } catch (int thrown) {
        static const int kLabels[] = {15, 30, 20, 25};
        Report(kLabels[type], thrown);
      }
    }
    // A type without a default record: the rights no record gives.
    for (int t = 0; t < kTypes; t++) {
      if (mCurrent[t].Contains(kNobody)) continue;
      OVIAPI_ItemSecurity made;
      memset(&made, 0, sizeof made);
      made.Key.xGrantor = grantor;
      made.Key.xGrantee = kNobody;
      made.Key.Type = kServerTypes[t];
      made.Field1 = (U32)NoRecordMask(t);
      mCurrent[t].Add(kNobody, made);
      mMadeDefault[t] = 1;
    }
    if (grantees->Contains(kNobody)) grantees->Delete(kNobody);
    OVIAPI_xItemId id;
    for (bool more = grantees->GetFirst(id); more; more = grantees->GetNext(id)) {
      VRX_String name;
      DoFormatItemName(id, name);
      list->Add(name, id);
    }
    VRX_String text;
    text.Load(kDefaultEntryText);
    list->Insert(0, text, kNobody);
  } catch (int thrown) {
    Report(35, thrown);
  }
  delete grantees;
  mRecords.DeleteAll();
}

// ---- the current grantee's rights ----

int VRX_AccR_Book::GetRecord(int type, const OVIAPI_xItemId &grantee, OVIAPI_ItemSecurity &record) const
{
  if (type < 0 || type >= kTypes) return 0;
  return mCurrent[type].Lookup(grantee, record) ? 1 : 0;
}

int VRX_AccR_Book::IsRemoved(int type, const OVIAPI_xItemId &grantee) const
{
  return type >= 0 && type < kTypes && mRemoved[type].Contains(grantee);
}

int VRX_AccR_Book::IsAdded(int type, const OVIAPI_xItemId &grantee) const
{
  return type >= 0 && type < kTypes && mAdded[type].Contains(grantee);
}

void VRX_AccR_Book::GetDefaultRights(int type, unsigned long &mask)
{
  if (type < 0 || type >= kTypes) return;
  OVIAPI_ItemSecurity record;
  mask = mCurrent[type].Lookup(kNobody, record) ? record.Field1 : NoRecordMask(type);
}

int VRX_AccR_Book::Ret(int type, unsigned long &mask)
{
  OVIAPI_ItemSecurity record;
  if (mCurrent[type].Lookup(mCurrentGrantee, record)) {
    mask = record.Field1;
    return 1;
  }
  GetDefaultRights(type, mask);
  return 0;
}

int VRX_AccR_Book::RetDesig(unsigned long &mask) { return Ret(eDesignate, mask); }
int VRX_AccR_Book::RetView(unsigned long &mask) { return Ret(eViewing, mask); }
int VRX_AccR_Book::RetTasks(unsigned long &mask) { return Ret(eTasks, mask); }
int VRX_AccR_Book::RetSched(unsigned long &mask) { return Ret(eScheduling, mask); }

void VRX_AccR_Book::GetCurrentItemSec(int type, unsigned long &mask, int &defaultEntry, int &useDefaults)
{
  static const int kLabels[] = {65, 50, 70, 75};
  if (type >= 0 && type < kTypes) {
    try {
      int own = 0;
      switch (type) {
        case eDesignate: own = RetDesig(mask); break;
        case eViewing: own = RetView(mask); break;
        case eTasks: own = RetTasks(mask); break;
        default: own = RetSched(mask); break;
      }
      useDefaults = own ? 0 : 1;
    } catch (int thrown) {
      Report(kLabels[type], thrown);
    }
  }
  defaultEntry = IsNull(mCurrentGrantee) ? 1 : 0;
}

void VRX_AccR_Book::Update(int type, unsigned long mask)
{
  static const int kLabels[] = {80, 85, 90, 95};
  try {
    OVIAPI_ItemSecurity record;
    if (mCurrent[type].Lookup(mCurrentGrantee, record)) {
      record.Field1 = (U32)mask;
      mCurrent[type].Set(mCurrentGrantee, record);
      return;
    }
    memset(&record, 0, sizeof record);
    record.Key.xGrantor = DoGetCurrentItem();
    record.Key.xGrantee = mCurrentGrantee;
    record.Key.Type = kServerTypes[type];
    record.Field1 = (U32)mask;
    mCurrent[type].Add(mCurrentGrantee, record);
    if (mRemoved[type].Contains(mCurrentGrantee))
      mRemoved[type].Delete(mCurrentGrantee);
    else
      mAdded[type].Add(mCurrentGrantee, record);
  } catch (int thrown) {
    Report(kLabels[type], thrown);
  }
}

void VRX_AccR_Book::UpdateCurrentRights(int type, unsigned long mask)
{
  switch (type) {
    case eDesignate: UpdateDesig(mask); break;
    case eViewing: UpdateView(mask); break;
    case eTasks: UpdateTasks(mask); break;
    case eScheduling: UpdateSched(mask); break;
    default: break;
  }
}

void VRX_AccR_Book::UpdateDesig(unsigned long mask) { Update(eDesignate, mask); }
void VRX_AccR_Book::UpdateView(unsigned long mask) { Update(eViewing, mask); }
void VRX_AccR_Book::UpdateTasks(unsigned long mask) { Update(eTasks, mask); }
void VRX_AccR_Book::UpdateSched(unsigned long mask) { Update(eScheduling, mask); }

void VRX_AccR_Book::RemoveCurrentRights(int type)
{
  if (type < 0 || type >= kTypes) return;
  try {
    OVIAPI_ItemSecurity record;
    if (!mCurrent[type].Lookup(mCurrentGrantee, record)) return;
    if (mAdded[type].Contains(mCurrentGrantee))
      mAdded[type].Delete(mCurrentGrantee);
    else
      mRemoved[type].Add(mCurrentGrantee, record);
    mCurrent[type].Delete(mCurrentGrantee);
  } catch (int thrown) {
    Report(60, thrown);
  }
}

// ---- the pages ----

int VRX_AccR_Book::GetDataFromPage(VRX_AccR_PageBase *page) { return page ? page->GetPageData() : 1; }

int VRX_AccR_Book::PutDataIntoPage(VRX_AccR_PageBase *page)
{
  if (page) page->SetPageData();
  return 1;
}

// ---- user actions ----

void VRX_AccR_Book::OnItemSelect()
{
  VRX_AccR_PageBase *page = GetCurrentPage();
  if (page) GetDataFromPage(page);
  VRX_TListBox<OVIAPI_xItemId> *list = GetItemList();
  unsigned short row = 0;
  if (list->GetCurrentSelection(row)) {
    list->GetData(row, mCurrentGrantee);
    if (page) PutDataIntoPage(page);
  }
}

int VRX_AccR_Book::MayAdd(const OVIAPI_xItemId &id, unsigned short itemClass)
{
  unsigned short row = 0;
  const OVIAPI_xItemId me = DoGetCurrentItem();
  if (ItemIdxEqual(&id, &me) || IsNull(id)) return 0;
  if (GetItemList()->FindData(id, row)) return 0;
  return itemClass != OVIAPI_ITEMTYPE_RESOURCE;
}

namespace {

/* Takes the default entry's row out while grantees are added (the list
** sorts them among themselves) and puts it back at 0, also after a
** failure. */
class DefaultRowAside {
public:
  explicit DefaultRowAside(VRX_TListBox<OVIAPI_xItemId> &list) : mList(list)
  {
    mList.StopUpdates();
    if (mList.CountItems() > 0) {
      mList.Get(0, mText, mId);
      mSelected = mList.GetSelected(0) != 0;
      mList.Delete(0);
      mTaken = true;
    }
  }
  ~DefaultRowAside()
  {
    try {
      if (mTaken) mList.Insert(0, mText, mId);
      if (mTaken && mSelected) mList.SetSelected(1, 0);
    } catch (int) {
    }
    mList.StartUpdates();
  }

private:
  VRX_TListBox<OVIAPI_xItemId> &mList;
  VRX_String mText;
  OVIAPI_xItemId mId = {0, 0};
  bool mTaken = false;
  bool mSelected = false;   // the default entry was the selected row
};

}  // namespace

void VRX_AccR_Book::OnNameCtrl()
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetItemList();
  VRX_NameCtrl *nameCtrl = GetNameCtrl();
  try {
    OVIAPI_xItemId item = {0, 0};
    OVIAPI_xGroupId group;
    memset(&group, 0, sizeof group);
    int isGroup = 0;
    if (!nameCtrl->GetXId(item, group, isGroup)) return;
    bool added = false;
    OVIAPI_xItemId firstAdded = {0, 0};
    {
      DefaultRowAside aside(*list);
      if (isGroup) {
        VRX_XItemMap members;
        DoReadGroupMembers(group, members);
        OVIAPI_xItemId id;
        OVIAPI_Item member;
        for (bool more = members.GetFirst(id, member); more; more = members.GetNext(id, member)) {
          if (!MayAdd(member.ItemKey, member.Type)) continue;
          VRX_String name;
          VRX_GenPrefs::FormatItemName(member, mDatabase, name);
          list->Add(name, member.ItemKey);
          if (!added) firstAdded = member.ItemKey;
          added = true;
        }
      } else if (MayAdd(item, DoGetItemClass(item))) {
        VRX_String name;
        DoFormatItemName(item, name);
        list->Add(name, item);
        firstAdded = item;
        added = true;
      }
    }
    // The row of the first grantee added, wherever the later ones sorted;
    // nothing added: the first grantee row, else the default entry.
    unsigned short row = 0;
    if (!(added && list->FindData(firstAdded, row))) row = list->CountItems() >= 2 ? 1 : 0;
    list->SetCurrentSelection(row);
    list->ForceUpdate();
    nameCtrl->ClearUserName();
  } catch (int thrown) {
    const unsigned long code = ServiceCode(thrown);
    if (code != 0 && VRX_Error::IsNameCtrlError(code))
      VRX_Error::DisplayNameCtrlError(code);
    else
      Report(40, thrown);
  }
}

void VRX_AccR_Book::OnSearch()
{
  VRX_XItemMap chosen;
  if (!DisplaySearchDialog(chosen)) return;
  VRX_TListBox<OVIAPI_xItemId> *list = GetItemList();
  {
    DefaultRowAside aside(*list);
    OVIAPI_xItemId id;
    OVIAPI_Item item;
    for (bool more = chosen.GetFirst(id, item); more; more = chosen.GetNext(id, item)) {
      if (!MayAdd(id, item.Type)) continue;
      VRX_String name;
      DoFormatItemName(id, name);
      list->Add(name, id);
    }
  }
  list->ForceUpdate();
}

void VRX_AccR_Book::OnDelete()
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetItemList();
  unsigned short row = 0;
  if (!list->GetCurrentSelection(row)) return;
  try {
    OVIAPI_xItemId id;
    list->GetData(row, id);
    if (IsNull(id)) return;   // the default entry stays
    list->SaveTopSelection();
    for (int t = 0; t < kTypes; t++) {
      OVIAPI_ItemSecurity record;
      if (!mCurrent[t].Lookup(id, record)) continue;
      if (mAdded[t].Contains(id))
        mAdded[t].Delete(id);
      else
        mRemoved[t].Add(id, record);
      mCurrent[t].Delete(id);
    }
    list->Delete(row);
    unsigned short top = list->GetSavedTopSelection();
    const unsigned short count = list->CountItems();
    if (top >= count && count > 0) top = (unsigned short)(count - 1);
    if (count > 0) list->GetData(top, mCurrentGrantee);
    if (VRX_AccR_PageBase *page = GetCurrentPage()) PutDataIntoPage(page);
    list->FixTopSelection();
  } catch (int thrown) {
    Report(45, thrown);
  }
}

void VRX_AccR_Book::OnOk()
{
  VRX_TListBox<OVIAPI_xItemId> *list = GetItemList();
  try {
    if (VRX_AccR_PageBase *page = GetCurrentPage()) GetDataFromPage(page);
    const OVIAPI_xItemId grantor = DoGetCurrentItem();
    static const int kRemovedOrder[] = {eDesignate, eTasks, eScheduling, eViewing};
    for (int type : kRemovedOrder) {
      OVIAPI_xItemId id;
      OVIAPI_ItemSecurity record;
      for (bool more = mRemoved[type].GetFirst(id, record); more; more = mRemoved[type].GetNext(id, record))
        DoSecurityDeleteByKey(grantor, id, kServerTypes[type]);
    }
    std::vector<OVIAPI_xItemId> rows;
    for (unsigned short r = 0; r < list->CountItems(); r++) {
      OVIAPI_xItemId id;
      list->GetData(r, id);
      rows.push_back(id);
    }
    static const int kDeleteLabels[] = {51, 53, 55, 57};
    static const int kUpdateLabels[] = {52, 54, 56, 58};
    for (const OVIAPI_xItemId &id : rows) {
      for (int type = 0; type < kTypes; type++) {
        OVIAPI_ItemSecurity record;
        bool has = mCurrent[type].Lookup(id, record);
        // A default made here stays unwritten until a page changes it.
        if (has && IsNull(id) && mMadeDefault[type] && record.Field1 == NoRecordMask(type)) has = false;
        if (!has) {
          try {
            DoSecurityDeleteByKey(grantor, id, kServerTypes[type]);
          } catch (int thrown) {
            if (ServiceCode(thrown) != kNoSuchRecord) Report(kDeleteLabels[type], thrown);
          }
          continue;
        }
        bool create = false;
        try {
          DoSecurityUpdate(record);
        } catch (int thrown) {
          if (ServiceCode(thrown) == kNoSuchRecord)
            create = true;
          else
            Report(kUpdateLabels[type], thrown);
        }
        if (create) DoSecurityCreate(record);   // a failure ends the saving
      }
    }
    list->DeleteAll();
  } catch (int thrown) {
    Report(50, thrown);
  }
}
