/* The address-book tree's nodes. */
#include "VRX_AddrBookFolder.h"

#include <string.h>

#include <vector>

#include "VRX_ABSubRec.h"
#include "VRX_AdBookPrefs.h"
#include "VRX_AddrBookFrame.h"
#include "VRX_AddrBookGrouping.h"
#include "VRX_AddrBookListBox.h"
#include "VRX_AddrBookView.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"
#include "apiabentry.h"
#include "oviapi2.h"

static const char kModule[] = "VRX_AddrBookFolder";
static const char kEntryModule[] = "VRX_ABEntryFolder";

namespace {
std::vector<OVIAPI_xFHId> Ids(VRX_XABSubRecMap &map)
{
  std::vector<OVIAPI_xFHId> out;
  OVIAPI_xFHId id;
  VRX_ABSubRec *rec = nullptr;
  for (bool more = map.GetFirst(id, rec); more; more = map.GetNext(id, rec)) out.push_back(rec->mEntry.xFHId);
  return out;
}
U16 BookmarkBit(VRX_Database &db, const OVIAPI_AddressBookEntry &e)
{
  const OVIAPI_xItemId &me = db.GetCurrentItemId();
  return (U16)(e.xOwnerId.ItemId == me.ItemId && e.xOwnerId.NodeId == me.NodeId ? 1 : 2);
}
}  // namespace

// ---- the root and the common base ----

VRX_AddrBookFolder::VRX_AddrBookFolder(VRX_Database &db, VRX_AddrBookView &view, VRX_FolderListBox &listBox,
                                       VRX_FolderSortFct sort, FOLDER_TYPE type)
    : VRX_Folder(type, db, view, listBox, sort), mView(view), mRefresh(1), mSelected(0)
{
}

VRX_AddrBookFrame &VRX_AddrBookFolder::GetABFrame() const { return mView.GetABFrame(); }

VRX_AddrBookListBox &VRX_AddrBookFolder::GetABListBox() const { return *mView.GetListBox(); }

int VRX_AddrBookFolder::CanProcessCommand(FOLDER_COMMAND) { return 0; }

void VRX_AddrBookFolder::DoProcessCommand(FOLDER_COMMAND command)
{
  if (command != FOLDER_CMD_PRINT) VRX_Except::UnexpectedError(kModule, 10);
}

void VRX_AddrBookFolder::Drop(VRX_Folder *) { VRX_Except::UnexpectedError(kModule, 750); }

void VRX_AddrBookFolder::DoRefreshText() { EmptyText(); }

int VRX_AddrBookFolder::ShouldBeAnImmediateDescendant(VRX_ABSubRec *) { return GetABFrame().GetPrefs().mGroupingOn == 0; }

VRX_Folder *VRX_AddrBookFolder::CreateCopy()
{
  VRX_AddrBookFolder *copy = new VRX_AddrBookFolder(mDatabase, mView, mListBox, nullptr, FOLDER_TYPE_NODE);
  copy->VRX_Folder::operator=(*this);
  copy->mRefresh = mRefresh;
  copy->mSelected = mSelected;
  return copy;
}

void VRX_AddrBookFolder::DoColapse()
{
  while (mFirstChild) mFirstChild->RecursiveDelete(1);
  mCurrentChild = nullptr;
  if (mRefresh && mSharedData) {
    ERRCODE rc = mSharedData->RefreshViews(&mDataView, 0);
    if (rc != 0) VRX_Except::ThrowServiceError(kModule, 600, rc);
  }
}

int VRX_AddrBookFolder::DoRefreshABRec(VRX_ABSubRec *rec, U32 modification, int &deleted)
{
  int handled = 0;
  for (VRX_Folder *c = mFirstChild; c;) {
    VRX_Folder *next = c->GetNextSibling();
    int gone = 0;
    if (static_cast<VRX_AddrBookFolder *>(c)->DoRefreshABRec(rec, modification, gone)) handled = 1;
    if (gone) c->RecursiveDelete(1);
    c = next;
  }
  if (!handled && modification != 2 && ShouldBeAnImmediateDescendant(rec))
    GetABListBox().AddEntryFolder(mDatabase, mView, *this, rec);
  deleted = 0;
  return handled;
}

void VRX_AddrBookFolder::DoRefreshABFilter(VRX_AddrBookFilter &filter)
{
  VRX_TicTac busy;
  busy.Start();
  for (VRX_Folder *c = mFirstChild; c;) {
    VRX_Folder *next = c->GetNextSibling();
    static_cast<VRX_AddrBookFolder *>(c)->DoRefreshABFilter(filter);
    c = next;
  }
}

void VRX_AddrBookFolder::Push(int ownViewOnly, U32 mode, long label)
{
  if (!mSharedData) return;
  ERRCODE rc = mSharedData->RefreshViews(ownViewOnly ? &mDataView : nullptr, mode);
  if (rc != 0) VRX_Except::ThrowServiceError(kModule, label, rc);
}

void VRX_AddrBookFolder::ReportToCache(const OVIAPI_xFHId &id, U32 code, long label)
{
  if (!mSharedData) return;
  ERRCODE rc = mSharedData->Refresh(id, code);
  if (rc != 0) VRX_Except::ThrowServiceError(kModule, label, rc);
}

void VRX_AddrBookFolder::WriteBookmark(const OVIAPI_xFHId &id, FOLDER_COMMAND command)
{
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  mDatabase.ABEntryGetById(id, e);
  U16 bit = BookmarkBit(mDatabase, e);
  if (command == FOLDER_CMD_BOOKMARK)
    e.BookMark = (U16)(e.BookMark | bit);
  else
    e.BookMark = (U16)(e.BookMark & ~bit);
  mDatabase.ABEntryUpdate(0, e, nullptr);
  ReportToCache(id, 1, 300);
}

void VRX_AddrBookFolder::DuplicateEntry(const OVIAPI_xFHId &id)
{
  OVIAPI_AddressBookEntry e, copy;
  memset(&e, 0, sizeof e);
  memset(&copy, 0, sizeof copy);
  mDatabase.ABEntryGetById(id, e);
  OVIAPI_xFHId newId;
  memset(&newId, 0, sizeof newId);
  mDatabase.ABEntryDuplicate(0, e, copy, newId);
  ReportToCache(newId, 0, 400);
}

/* The server first: a refused delete leaves the entry shown and cached.
** The deletion is reported with the cached summary (the store has no entry
** left to read). */
void VRX_AddrBookFolder::DeleteEntry(VRX_ABSubRec *rec)
{
  OVIAPI_AddressBookEntry entry;
  memset(&entry, 0, sizeof entry);
  LST_ABSubEntryToEntry(&rec->mEntry, &entry);
  OVIAPI_xFHId id = rec->mEntry.xFHId;
  mDatabase.ABEntryDeleteById(0, id);
  if (!mSharedData) return;
  ERRCODE rc = mSharedData->Refresh(entry, 2);
  if (rc != 0) VRX_Except::ThrowServiceError(kModule, 200, rc);
}

// ---- entries ----

int VRX_ABEntryFolder::sHandleSelect = 1;
int VRX_ABEntryFolder::sHandleDeselect = 1;

void VRX_ABEntryFolder::StopProcessingCommand(FOLDER_COMMAND command)
{
  if (command == FOLDER_CMD_SELECT) sHandleSelect = 0;
  if (command == FOLDER_CMD_DESELECT) sHandleDeselect = 0;
}

void VRX_ABEntryFolder::ResumeProcessingCommand(FOLDER_COMMAND command)
{
  if (command == FOLDER_CMD_SELECT) sHandleSelect = 1;
  if (command == FOLDER_CMD_DESELECT) sHandleDeselect = 1;
}

VRX_ABEntryFolder::VRX_ABEntryFolder(VRX_Database &db, VRX_AddrBookView &view, VRX_FolderListBox &listBox,
                                     VRX_ABSubRec *rec, int buildText)
    : VRX_AddrBookFolder(db, view, listBox, nullptr, FOLDER_TYPE_LEAF), mRecord(rec)
{
  mRecord->AddReference();
  if (buildText) DoRefreshText();
}

VRX_ABEntryFolder::~VRX_ABEntryFolder() { mRecord->DeleteReference(); }

void VRX_ABEntryFolder::GetId(OVIAPI_xFHId &id) const { mRecord->Get(id); }

int VRX_ABEntryFolder::CanProcessCommand(FOLDER_COMMAND command)
{
  const int writable = GetABFrame().IsWritable();
  switch (command) {
    case FOLDER_CMD_EDIT:
    case FOLDER_CMD_PRINT: return 1;
    case FOLDER_CMD_DELETE:
    case FOLDER_CMD_DUPLICATE: return writable;
    case FOLDER_CMD_SELECT: return sHandleSelect;
    case FOLDER_CMD_DESELECT: return sHandleDeselect;
    case FOLDER_CMD_BOOKMARK: return writable && mRecord->mEntry.BookMark == 0;
    case FOLDER_CMD_UNBOOKMARK: return writable && mRecord->mEntry.BookMark != 0;
    default: return 0;
  }
}

void VRX_ABEntryFolder::DoProcessCommand(FOLDER_COMMAND command)
{
  switch (command) {
    case FOLDER_CMD_EDIT: DoEdit(); break;
    case FOLDER_CMD_PRINT: DoPrint(); break;
    case FOLDER_CMD_DELETE: DoDelete(); break;
    case FOLDER_CMD_DUPLICATE: DoDuplicate(); break;
    case FOLDER_CMD_SELECT: DoSelect(); break;
    case FOLDER_CMD_DESELECT: DoDeselect(); break;
    case FOLDER_CMD_BOOKMARK:
    case FOLDER_CMD_UNBOOKMARK: DoBookmark(command); break;
    default: break;
  }
}

void VRX_ABEntryFolder::DoEdit()
{
  OVIAPI_AddressBookEntry entry = mView.GetFormEntry();
  mView.OnABEntryEditStart(entry.xFHId);
  mView.ShowABRecDialog(entry, 0);
}

void VRX_ABEntryFolder::DoDelete()
{
  VRX_TicTac busy;
  busy.Start();
  if (!mView.DisplayDeleteWarning()) return;
  const int push = mRefresh;
  DeleteEntry(mRecord);
  if (push) Push(0, 1, 210);   // may delete this node: nothing after it
}

void VRX_ABEntryFolder::DoDuplicate()
{
  VRX_AddrBookFolder *parent = GetABParent();
  if (parent && parent->GetFolderType() == kGroup && parent->IsSelected()) return;
  VRX_TicTac busy;
  busy.Start();
  OVIAPI_xFHId id;
  GetId(id);
  DuplicateEntry(id);
  if (mRefresh) Push(0, 1, 410);
}

void VRX_ABEntryFolder::DoBookmark(FOLDER_COMMAND command)
{
  OVIAPI_xFHId id;
  GetId(id);
  if (mView.UpdateBookmarkIfNecessary(id, command == FOLDER_CMD_BOOKMARK)) return;
  WriteBookmark(id, command);
  if (mRefresh) Push(1, 1, 310);
  RefreshText();
}

static VRX_String Field(const char *p, size_t size) { return VRX_String(p, strnlen(p, size)); }
#define FIELD(f) Field(e.f, sizeof e.f)

VRX_String VRX_ABEntryFolder::GetABRecData(U32 kind)
{
  OVIAPI_AddressBookSubEntry &e = mRecord->mEntry;
  VRX_String text;
  switch (kind) {
    case 1: VRX_AdBookPrefs::FormatFullName(e, text); break;
    case 2: text = FIELD(LastName); break;
    case 3: text = FIELD(FirstName); break;
    case 4: VRX_AdBookPrefs::FormatRelation(e.RelationshipType, text); break;
    case 5: VRX_AdBookPrefs::FormatOviapiDate(e.BirthDay, text); break;
    case 6: text = FIELD(EMAddress1); break;
    case 7: text = FIELD(EMAddress2); break;
    case 8: text = FIELD(Company); break;
    case 9: text = FIELD(AccountNo); break;
    case 10: {
      char extension[sizeof e.Extension + 1];
      memcpy(extension, e.Extension, sizeof e.Extension);
      extension[sizeof e.Extension] = '\0';
      VRX_AdBookPrefs::FormatPhoneNumber(e.Business, extension, text);
      break;
    }
    case 11: text = FIELD(Extension); break;
    case 12: VRX_AdBookPrefs::FormatPhoneNumber(e.Home, text); break;
    case 13: VRX_AdBookPrefs::FormatPhoneNumber(e.Mobile, text); break;
    case 14: text = FIELD(BAddress); break;
    case 15: text = FIELD(BCity); break;
    case 16: text = FIELD(BState); break;
    case 17: text = FIELD(BCountry); break;
    case 18: text = FIELD(BZip); break;
    case 19: text = FIELD(HAddress); break;
    case 20: text = FIELD(HCity); break;
    case 21: text = FIELD(HState); break;
    case 22: text = FIELD(HCountry); break;
    case 23: text = FIELD(HZip); break;
    case 24: text = FIELD(User1); break;
    case 25: text = FIELD(User2); break;
    default: break;
  }
  return text;
}
#undef FIELD

void VRX_ABEntryFolder::AppendABRecData(U32 kind)
{
  const OVIAPI_Date &b = mRecord->mEntry.BirthDay;
  VRX_String text;
  if (kind != 5 || b.Day != 0 || b.Month != 0 || b.Year != 0) text = GetABRecData(kind);
  if (text.GetSize() != 0) AppendString(text.GetText(), 0, CFT_TRIM_END | CFT_NO_JOIN);
  AppendString(" ", 0, 0);
}

void VRX_ABEntryFolder::DoRefreshText()
{
  EmptyText();
  if (FirstIndent() != 0) VRX_Except::ThrowServiceError(kEntryModule, 500, 1003);
  AppendIcon(mRecord->mEntry.BookMark != 0 ? CFT_ABENTRY_1 : CFT_ABENTRY_2);
  AppendString(" ", 0, 0);
  const VRX_ADBOOK_PREFS &prefs = GetABFrame().GetPrefs();
  U16 n = prefs.mColumnCount > VRX_ADBOOK_PREFS::kMaxColumns ? (U16)VRX_ADBOOK_PREFS::kMaxColumns : prefs.mColumnCount;
  for (U16 i = 0; i < n; i++) {
    if (i > 0 && NextIndent() != 0) VRX_Except::ThrowServiceError(kEntryModule, 100, 1003);
    AppendABRecData(prefs.mColumns[i]);
  }
}

int VRX_ABEntryFolder::DoRefreshABRec(VRX_ABSubRec *rec, U32 modification, int &deleted)
{
  deleted = 0;
  if (ABEntryIdxCmp(&rec->mEntry.xFHId, &mRecord->mEntry.xFHId, 12) != 0) return 0;
  deleted = modification == 2;
  if (!deleted) RefreshText();
  return 1;
}

VRX_Folder *VRX_ABEntryFolder::CreateCopy()
{
  VRX_ABEntryFolder *copy = new VRX_ABEntryFolder(mDatabase, mView, mListBox, mRecord, 0);
  copy->VRX_Folder::operator=(*this);
  copy->mRefresh = mRefresh;
  copy->mSelected = mSelected;
  return copy;
}

// ---- letter folders ----

int VRX_ABGroupFolder::sHandleSelect = 1;
int VRX_ABGroupFolder::sHandleDeselect = 1;

void VRX_ABGroupFolder::StopProcessingCommand(FOLDER_COMMAND command)
{
  if (command == FOLDER_CMD_SELECT) sHandleSelect = 0;
  if (command == FOLDER_CMD_DESELECT) sHandleDeselect = 0;
}

void VRX_ABGroupFolder::ResumeProcessingCommand(FOLDER_COMMAND command)
{
  if (command == FOLDER_CMD_SELECT) sHandleSelect = 1;
  if (command == FOLDER_CMD_DESELECT) sHandleDeselect = 1;
}

VRX_ABGroupFolder::VRX_ABGroupFolder(VRX_Database &db, VRX_AddrBookView &view, VRX_FolderListBox &listBox,
                                     const VRX_ABGroupDef &def, VRX_FolderSortFct sort)
    : VRX_AddrBookFolder(db, view, listBox, sort, FOLDER_TYPE_NODE), mFilter(new VRX_AddrBookFilter(def.mFilter)),
      mName(def.mName), mBook(view.GetABFrame().GetBookId()), mAwaited(nullptr), mAwaitedNode(nullptr)
{
  mFilter->SetAddrBook(mBook);
  DoRefreshText();
}

VRX_ABGroupFolder::~VRX_ABGroupFolder() { delete mFilter; }

int VRX_ABGroupFolder::Writable() const { return GetABFrame().IsWritable(); }

int VRX_ABGroupFolder::CanProcessCommand(FOLDER_COMMAND command)
{
  switch (command) {
    case FOLDER_CMD_PRINT: return 1;
    // the folder's entries are changed as the entries' own commands would: the modify right
    case FOLDER_CMD_DELETE:
    case FOLDER_CMD_DUPLICATE: return Writable();
    case FOLDER_CMD_SELECT: return sHandleSelect;
    case FOLDER_CMD_DESELECT: return sHandleDeselect;
    case FOLDER_CMD_BOOKMARK:
    case FOLDER_CMD_UNBOOKMARK:
      if (!Writable()) return 0;
      return IsExpanded() ? SomeChildrenCanProcessCommand(command) : 1;
    default: return 0;
  }
}

void VRX_ABGroupFolder::DoProcessCommand(FOLDER_COMMAND command)
{
  switch (command) {
    case FOLDER_CMD_DELETE: DoDelete(); break;
    case FOLDER_CMD_DUPLICATE: DoDuplicate(0xFFFFFFFFu); break;
    case FOLDER_CMD_SELECT: DoSelect(); break;
    case FOLDER_CMD_DESELECT: DoDeselect(); break;
    case FOLDER_CMD_BOOKMARK:
    case FOLDER_CMD_UNBOOKMARK: DoBookmark(command); break;
    default: break;
  }
}

void VRX_ABGroupFolder::DoRefreshText()
{
  EmptyText();
  AppendIcon(CFT_FOLDER);
  AppendString(" ", 0, 0);
  AppendString(mName.GetText(), 2, 0);
}

VRX_XABSubRecMap *VRX_ABGroupFolder::Filtered()
{
  VRX_XABSubRecMap *map = nullptr;
  VRX_AddrBookFilter &window = GetABFrame().GetPrefs().mFilter;
  if (window.IsEmpty())
    mFilter->DownloadFilteredList(map);
  else
    mFilter->DownloadFilteredList(map, window);
  return map;
}

int VRX_ABGroupFolder::CanExpand()
{
  VRX_AddrBookFilter &window = GetABFrame().GetPrefs().mFilter;
  U32 count = window.IsEmpty() ? mFilter->SelectAndCountList() : mFilter->SelectAndCountList(window);
  return CanDisplay(count, 0);
}

void VRX_ABGroupFolder::DoExpand()
{
  const S32 sorted = mChildrenSorted;
  mChildrenSorted = 0;
  struct Restore {
    S32 &to;
    S32 value;
    ~Restore() { to = value; }
  } restore{mChildrenSorted, sorted};
  VRX_TicTac busy;
  busy.Start();
  VRX_XABSubRecMap *map = nullptr;
  mFilter->EnumerateSelectedList(map);
  OVIAPI_xFHId id;
  VRX_ABSubRec *rec = nullptr;
  for (bool more = map->GetFirst(id, rec); more; more = map->GetNext(id, rec)) {
    VRX_ABEntryFolder *node = GetABListBox().AddEntryFolder(mDatabase, mView, *this, rec);
    if (mAwaited && ABEntryIdxCmp(&rec->mEntry.xFHId, &mAwaited->mEntry.xFHId, 12) == 0) mAwaitedNode = node;
  }
  Push(1, 0, 700);
}

void VRX_ABGroupFolder::DoColapse()
{
  VRX_AddrBookFolder::DoColapse();
  FlushCache();
}

void VRX_ABGroupFolder::GetContents(VRX_XABSubRecMap &map, int flush)
{
  map.DeleteAll();
  VRX_XABSubRecMap *list = Filtered();
  OVIAPI_xFHId id;
  VRX_ABSubRec *rec = nullptr;
  for (bool more = list->GetFirst(id, rec); more; more = list->GetNext(id, rec)) map.AddLast(id, rec);
  GetABFrame().SortMap(map);
  if (flush && !IsExpanded()) FlushCache();
}

U16 VRX_ABGroupFolder::CountEntries()
{
  if (IsExpanded()) return (U16)GetChildrenCount();
  return (U16)mFilter->SelectAndCountList();
}

void VRX_ABGroupFolder::DoDelete()
{
  VRX_TicTac busy;
  busy.Start();
  if (IsExpanded()) {
    for (VRX_Folder *c = mFirstChild; c;) {
      VRX_Folder *next = c->GetNextSibling();
      VRX_AddrBookFolder *child = static_cast<VRX_AddrBookFolder *>(c);
      child->StopRefresh();
      child->ProcessCommand(FOLDER_CMD_DELETE);
      child->StartRefresh();
      c = next;
    }
    return;
  }
  // held while deleting: the cache may let go of deleted summaries
  std::vector<VRX_ABSubRec *> recs;
  VRX_XABSubRecMap *list = Filtered();
  OVIAPI_xFHId key;
  VRX_ABSubRec *rec = nullptr;
  for (bool more = list->GetFirst(key, rec); more; more = list->GetNext(key, rec)) {
    rec->AddReference();
    recs.push_back(rec);
  }
  struct Release {
    std::vector<VRX_ABSubRec *> &recs;
    ~Release()
    {
      for (VRX_ABSubRec *r : recs) r->DeleteReference();
    }
  } release{recs};
  try {
    for (VRX_ABSubRec *r : recs) DeleteEntry(r);
  } catch (...) {
    FlushCache();
    throw;
  }
  FlushCache();
}

/* At most maximum copies: the room the caller checked. */
U32 VRX_ABGroupFolder::DoDuplicate(U32 maximum)
{
  VRX_TicTac busy;
  busy.Start();
  U32 done = 0;
  if (IsExpanded()) {
    for (VRX_Folder *c = mFirstChild; c && done < maximum; c = c->GetNextSibling()) {
      VRX_ABEntryFolder *child = static_cast<VRX_ABEntryFolder *>(c);
      if (!child->CanProcessCommand(FOLDER_CMD_DUPLICATE)) continue;
      OVIAPI_xFHId id;
      child->GetId(id);
      DuplicateEntry(id);
      done++;
    }
    if (mRefresh) Push(0, 1, 710);
    return done;
  }
  std::vector<OVIAPI_xFHId> ids = Ids(*Filtered());
  try {
    for (size_t i = 0; i < ids.size() && done < maximum; i++, done++) DuplicateEntry(ids[i]);
  } catch (...) {
    FlushCache();
    throw;
  }
  FlushCache();
  return done;
}

void VRX_ABGroupFolder::DoBookmark(FOLDER_COMMAND command)
{
  if (IsExpanded()) {
    for (VRX_Folder *c = mFirstChild; c;) {
      VRX_Folder *next = c->GetNextSibling();
      VRX_AddrBookFolder *child = static_cast<VRX_AddrBookFolder *>(c);
      if (child->CanProcessCommand(command)) {
        child->StopRefresh();
        child->ProcessCommand(command);
        child->StartRefresh();
      }
      c = next;
    }
    return;
  }
  std::vector<OVIAPI_xFHId> ids = Ids(*Filtered());
  try {
    for (OVIAPI_xFHId &id : ids) WriteBookmark(id, command);
  } catch (...) {
    FlushCache();
    throw;
  }
  FlushCache();
}

int VRX_ABGroupFolder::ShouldBeAnImmediateDescendant(VRX_ABSubRec *rec)
{
  if (AddressBookIdxCmp(&rec->mEntry.xABId, &mBook) != 0) return 0;
  VRX_AddrBookFilter &window = GetABFrame().GetPrefs().mFilter;
  return window.IsEmpty() ? mFilter->Passes(rec) : mFilter->Passes(rec, window);
}

int VRX_ABGroupFolder::DoRefreshABRec(VRX_ABSubRec *rec, U32 modification, int &deleted)
{
  deleted = 0;
  VRX_AddrBookListBox &list = GetABListBox();
  if (modification != 1) {
    for (VRX_Folder *c = mFirstChild; c; c = c->GetNextSibling()) {
      VRX_AddrBookFolder *child = static_cast<VRX_AddrBookFolder *>(c);
      int gone = 0;
      if (!child->DoRefreshABRec(rec, modification, gone)) continue;
      if (gone) {
        child->RecursiveDelete(1);
        FlushCache();
        if (ShouldBeAnImmediateDescendant(rec)) return 1;
        break;
      }
      const int wasSelected = list.IsFolderSelected(child);
      child->RecursiveDelete(1);
      if (!ShouldBeAnImmediateDescendant(rec)) {
        FlushCache();
        break;
      }
      VRX_ABEntryFolder *node = list.InsertEntryFolder(mDatabase, mView, *this, rec);
      U16 row;
      if (wasSelected && mView.mSelectNewEntries && list.FindFolder(node, row)) {
        list.SelectAll(0);
        list.SelectFolder(row);
      }
      return 1;
    }
  }
  if (modification == 2) return 0;
  if (!IsExpanded()) {
    if (modification != 1) return 0;
    if (mView.mCreating && ShouldBeAnImmediateDescendant(rec)) {
      mAwaited = rec;
      mAwaitedNode = nullptr;
      struct Clear {
        VRX_ABGroupFolder *f;
        ~Clear() { f->mAwaited = nullptr; f->mAwaitedNode = nullptr; }
      } clear{this};
      Expand();
      U16 row;
      if (mAwaitedNode && mView.mSelectNewEntries && list.FindFolder(mAwaitedNode, row)) {
        list.SelectAll(0);
        list.SelectFolder(row);
        mView.mCreating = 0;
        mView.mNewEntryShown = 1;
      }
    }
    return 0;
  }
  if (ShouldBeAnImmediateDescendant(rec)) {
    // A folder opened for an entry of several just made shows them all
    // already: the notices of the others find their rows.
    for (VRX_Folder *c = mFirstChild; c; c = c->GetNextSibling()) {
      int gone = 0;
      if (static_cast<VRX_AddrBookFolder *>(c)->DoRefreshABRec(rec, modification, gone)) return 1;
    }
    VRX_ABEntryFolder *node = list.InsertEntryFolder(mDatabase, mView, *this, rec);
    U16 row;
    if (mView.mCreating && mView.mSelectNewEntries && list.FindFolder(node, row)) {
      list.SelectAll(0);
      list.SelectFolder(row);
      mView.mCreating = 0;
      mView.mNewEntryShown = 1;
    }
    FlushCache();
  }
  return 0;
}

void VRX_ABGroupFolder::DoRefreshABFilter(VRX_AddrBookFilter &)
{
  if (!IsExpanded()) return;
  Colapse();
  Expand();
  RefreshText();
}

VRX_Folder *VRX_ABGroupFolder::CreateCopy()
{
  VRX_ABGroupDef def;
  def.mFilter = *mFilter;
  def.mName = mName;
  VRX_ABGroupFolder *copy = new VRX_ABGroupFolder(mDatabase, mView, mListBox, def, nullptr);
  copy->VRX_Folder::operator=(*this);
  copy->mRefresh = mRefresh;
  copy->mSelected = mSelected;
  return copy;
}

// ---- the blank row ----

VRX_ABBlankFolder::VRX_ABBlankFolder(VRX_Database &db, VRX_AddrBookView &view, VRX_FolderListBox &listBox)
    : VRX_AddrBookFolder(db, view, listBox, nullptr, FOLDER_TYPE_LEAF)
{
}

void VRX_ABBlankFolder::DoProcessCommand(FOLDER_COMMAND command)
{
  if (command == FOLDER_CMD_EDIT) mView.CreateNewEntry();
}

VRX_Folder *VRX_ABBlankFolder::CreateCopy() { return new VRX_ABBlankFolder(mDatabase, mView, mListBox); }

// ---- order ----

int VRX_AddrBookFolderSortFct(const void *pa, const void *pb, U32)
{
  VRX_AddrBookFolder *a = *(VRX_AddrBookFolder *const *)pa;
  VRX_AddrBookFolder *b = *(VRX_AddrBookFolder *const *)pb;
  const int ka = a->GetFolderType(), kb = b->GetFolderType();
  if (ka == VRX_AddrBookFolder::kEntry && kb == VRX_AddrBookFolder::kEntry) {
    const VRX_ABSubRec *ra = static_cast<VRX_ABEntryFolder *>(a)->GetRecord();
    const VRX_ABSubRec *rb = static_cast<VRX_ABEntryFolder *>(b)->GetRecord();
    int result = a->GetABFrame().CompareEntries(ra->mEntry, rb->mEntry);
    if (result == 0) result = ABEntryIdxCmp(&ra->mEntry.xFHId, &rb->mEntry.xFHId, 12);
    return result;
  }
  if (ka == VRX_AddrBookFolder::kGroup && kb == VRX_AddrBookFolder::kGroup) {
    VRX_String other;
    VRX_AddrBookGrouping::GetNonChars(other);
    const VRX_String &na = static_cast<VRX_ABGroupFolder *>(a)->GetName();
    const VRX_String &nb = static_cast<VRX_ABGroupFolder *>(b)->GetName();
    if (na.Compare(other.GetText()) == 0) return 1;
    if (nb.Compare(other.GetText()) == 0) return -1;
    return VRX_String::Cmp(na.GetText(), na.GetSize(), nb.GetText(), nb.GetSize());
  }
  if (ka == VRX_AddrBookFolder::kBlank) return 1;
  if (kb == VRX_AddrBookFolder::kBlank) return -1;
  return 0;
}
