// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "VRX_AddrBookView.h"

#include <string.h>

#include "VRX_ABPageBase.h"
#include "VRX_ABPagePersonal.h"
#include "VRX_ABSubRec.h"
#include "VRX_AddrBookFolder.h"
#include "VRX_AddrBookListBox.h"
#include "VRX_FolderListBox.h"
#include "VRX_AddressBook.h"
#include "VRX_Except.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"
#include "morvane/list.h"
#include "ovicmp.h"
#include "oviapi2.h"

namespace {

const char kModule[] = "VRX_AddrBookView";
const ERRCODE kEndOfList = 0x15020;

VRX_String Text(const char *p, size_t size) { return VRX_String(p, strnlen(p, size)); }

bool SameId(const OVIAPI_xFHId &a, const OVIAPI_xFHId &b) { return memcmp(&a, &b, sizeof a) == 0; }

bool SameBook(const OVIAPI_xAddressBookId &a, const OVIAPI_xAddressBookId &b) { return memcmp(&a, &b, sizeof a) == 0; }

/* The entry's summary behind a tree node, or null. */
const OVIAPI_AddressBookSubEntry *SummaryOf(VRX_AddrBookFolder *folder)
{
  if (folder == nullptr || folder->GetFolderType() != VRX_AddrBookFolder::kEntry) return nullptr;
  VRX_ABSubRec *rec = static_cast<VRX_ABEntryFolder *>(folder)->GetRecord();
  return rec ? &rec->mEntry : nullptr;
}

/* Frees the tree's array of nodes. */
struct Folders {
  VRX_AddrBookFolder **items = nullptr;
  U16 count = 0;
  explicit Folders(VRX_AddrBookListBox *list)
  {
    if (list) items = list->GetSelectedABFolders(count);
    if (items == nullptr) count = 0;
  }
  ~Folders() { delete[] items; }
  Folders(const Folders &) = delete;
  Folders &operator=(const Folders &) = delete;
};

}  // namespace

VRX_AddrBookView::VRX_AddrBookView(VRX_AddrBookFrame &frame) : VRX_DataView(frame), mABFrame(frame)
{
  mShowsEvents = 1;
  mShowsABEntries = 1;
  mShowsAddressBooks = 1;
  memset(&mCurrentEntry, 0, sizeof mCurrentEntry);
  memset(&mEditing, 0, sizeof mEditing);
}

VRX_AddrBookView::~VRX_AddrBookView() {}

void VRX_AddrBookView::ReportFailure(int thrown, int label)
{
  const unsigned long code = VRX_Except::GetServiceError(thrown);
  if (VRX_Except::IsServiceException(thrown)) {
    if (code != 0x19A04) VRX_Except::UnexpectedServiceError(kModule, label, code);
  } else {
    VRX_Except::UnexpectedError(kModule, label);
  }
}

void VRX_AddrBookView::InitPages(EABEntryDialogMode mode) { InitDialog(mode); }

void VRX_AddrBookView::GiveLabels()
{
  if (mNotes == nullptr) return;
  const OVIAPI_AddressBook &book = mABFrame.GetBookRecord();
  mNotes->SetLabelCaptions(Text(book.label1, sizeof book.label1), Text(book.label2, sizeof book.label2),
                           Text(book.label3, sizeof book.label3), Text(book.label4, sizeof book.label4));
}

void VRX_AddrBookView::Initialise()
{
  try {
    mEntryOnForm = 0;
    mColumnCount = VRX_AdBookPrefs::Get().mColumnCount;
    memset(&mCurrentEntry, 0, sizeof mCurrentEntry);
    memset(&mRecord, 0, sizeof mRecord);
    InitListBox();
    GiveLabels();
    InitPages(mABFrame.IsWritable() ? kNewEntry : kViewEntry);
    SetData();
  } catch (int thrown) {
    ReportFailure(thrown, 100);
  }
}

void VRX_AddrBookView::Cleanup() { OnSelectionChanged(); }

void VRX_AddrBookView::InitListBox()
{
  if (GetListBox()) GetListBox()->Initialise(*this);
}

void VRX_AddrBookView::SelectFolder(U16 row)
{
  if (GetListBox()) GetListBox()->SelectFolder(row);
}

void VRX_AddrBookView::RefreshList()
{
  if (GetListBox()) GetListBox()->RefreshList();
}

void VRX_AddrBookView::FilterOpenFolders()
{
  if (GetListBox()) GetListBox()->Refresh(mABFrame.GetPrefs().mFilter);
}

void VRX_AddrBookView::GetNames(VRX_String &last, VRX_String &first)
{
  last = Text(mRecord.LastName, sizeof mRecord.LastName);
  first = Text(mRecord.FirstName, sizeof mRecord.FirstName);
}

int VRX_AddrBookView::GetData()
{
  VRX_ABPageBase *pages[] = {mGeneral, mBusiness, mPersonal, mNotes};
  for (VRX_ABPageBase *page : pages) {
    if (page == nullptr) continue;
    page->GetData(mRecord);
    if (page->IsModified()) mChanged = 1;
  }
  if ((mNotes && mNotes->HaveNotesChanged()) || (mPersonal && mPersonal->HaveNotesChanged())) mChanged = 1;
  VRX_String last, first;
  GetNames(last, first);
  const U32 before = [this] {
    U32 n = 0;
    if (mChangedFields) MV_ListGetElemNum(mChangedFields, &n);
    return n;
  }();
  ReportNames(last, first);
  U32 after = 0;
  if (mChangedFields) MV_ListGetElemNum(mChangedFields, &after);
  if (after != before) mChanged = 1;
  // The stored blank of an empty name stays as it is.
  if (!(last.GetSize() == 0 && strcmp(mRecord.LastName, " ") == 0)) {
    memset(mRecord.LastName, 0, sizeof mRecord.LastName);
    strncpy(mRecord.LastName, last.GetText(), sizeof mRecord.LastName - 1);
  }
  if (!(first.GetSize() == 0 && strcmp(mRecord.FirstName, " ") == 0)) {
    memset(mRecord.FirstName, 0, sizeof mRecord.FirstName);
    strncpy(mRecord.FirstName, first.GetText(), sizeof mRecord.FirstName - 1);
  }
  return 1;
}

int VRX_AddrBookView::WriteForm()
{
  GetData();
  if (!mChanged || !mEntryOnForm || mMode == kViewEntry) return 1;
  const int creating = mMode == kNewEntry;
  if (creating) {
    mCreating = 1;
    mNewEntryShown = 0;
  }
  const int ok = OnOK();
  if (!ok) {
    // The edit and its list stay: leaving the entry again retries.
    if (creating) mCreating = 0;
    return 0;
  }
  if (creating) {
    mCreating = 0;
    mNewEntry = 0;
    if (!mNewEntryShown && mSelectNewEntries) {
      VRX_String text;
      text.Load(kNotShown);
      ShowInformation(text);
    }
    mNewEntryShown = 0;
  }
  mChanged = 0;
  return 1;
}

int VRX_AddrBookView::SavePendingEdit() { return WriteForm(); }

void VRX_AddrBookView::ReadEntry(const OVIAPI_xFHId &id, OVIAPI_AddressBookEntry &entry)
{
  memset(&entry, 0, sizeof entry);
  entry.xFHId = id;
  mABFrame.GetDatabase().ABEntryGetById(id, entry);
  entry.xFHId = id;
}

void VRX_AddrBookView::OnSelectionChanged()
{
  if (!WriteForm()) return;
  if (mChangedFields && MV_ListDeleteAll(mChangedFields) != 0) {
    VRX_Except::UnexpectedServiceError(kModule, 150, 0);
    return;
  }
  VRX_AddrBookListBox *list = GetListBox();
  {
    Folders selected(list);
    mEntryOnForm = 0;
    if (selected.count == 1) {
      VRX_AddrBookFolder *folder = selected.items[0];
      switch (folder->GetFolderType()) {
        case VRX_AddrBookFolder::kEntry:
          if (const OVIAPI_AddressBookSubEntry *summary = SummaryOf(folder)) {
            try {
              ReadEntry(summary->xFHId, mCurrentEntry);
              mEntryOnForm = 1;
              mNewEntry = 0;
              InitPages(mABFrame.IsWritable() ? kEditEntry : kViewEntry);
            } catch (int thrown) {
              ReportFailure(thrown, 250);
              memset(&mCurrentEntry, 0, sizeof mCurrentEntry);
            }
          }
          break;
        case VRX_AddrBookFolder::kBlank: {
          unsigned long allowed = 0;
          mNewEntry = mEntryOnForm = CanAddABEntries(1, allowed) ? 1 : 0;
          memset(&mCurrentEntry, 0, sizeof mCurrentEntry);
          mCurrentEntry.xABId = mABFrame.GetBookId();
          mCurrentEntry.xOwnerId = mABFrame.GetDatabase().GetCurrentItemId();
          mCurrentEntry.Security = mABFrame.GetBookRecord().Security;
          if (mABFrame.IsWritable()) InitPages(kNewEntry);
          else mNewEntry = mEntryOnForm = 0;
          break;
        }
        default: break;
      }
    }
  }
  mRecord = mCurrentEntry;
  mChanged = 0;
  if (mEntryOnForm) {
    if (mNotes) mNotes->SetNotes(mRecord);
    if (mPersonal) mPersonal->SetPersonalNotes(mRecord);
  }
  SetData();
  if (list) list->OnSelectionChanged();
}

void VRX_AddrBookView::OnColumnSort(U16 column)
{
  if (!WriteForm()) return;
  mChanged = 0;
  if (mABFrame.SetPrimarySort(column) && GetListBox()) {
    ResetColumnHeaders();
    GetListBox()->QuickSort();
  }
  OnSelectionChanged();
}

void VRX_AddrBookView::OnLocalPrefsChanged(VRX_ADBOOK_PREFSFLAGS &flags)
{
  VRX_AddrBookListBox *list = GetListBox();
  if (flags.mGroupingChanged) {
    InitListBox();
  } else if (flags.mFilterChanged) {
    FilterOpenFolders();
    if (flags.mSortingChanged || flags.mColumnsChanged) ResetColumnHeaders();
  } else if (flags.mSortingChanged) {
    ResetColumnHeaders();
    if (flags.mColumnsChanged) RefreshList();
    if (list) list->QuickSort();
  } else if (flags.mColumnsChanged) {
    ResetColumnHeaders();
    RefreshList();
  }
}

int VRX_AddrBookView::CanAddABEntries(unsigned long wanted, unsigned long &allowed)
{
  VRX_Database &db = mABFrame.GetDatabase();
  U32 room = 0;
  db.CanAddABEntriesTo(mABFrame.GetBookId(), db.GetCurrentItemId(), room);
  if (room >= wanted) {
    allowed = wanted;
    return 1;
  }
  OVIAPI_AddressBook book;
  memset(&book, 0, sizeof book);
  db.AddressBookGetById(0, mABFrame.GetBookId(), book);
  VRX_String kind;
  const bool personal = book.Security == 2;
  kind.Load(personal ? kPersonalKind : kPublicKind);
  const U32 limit = personal ? db.mMaxPersABEntries : db.mMaxPublicABEntries;
  VRX_String text;
  if (room == 0) {
    text.Format(kLimitReached, kind.GetText(), (int)limit);
    ShowError(text);
    return 0;
  }
  text.Format(kAskLimit, (int)wanted, (int)limit, kind.GetText(), (int)room);
  if (!AskQuestion(text)) return 0;
  allowed = room;
  return 1;
}

void VRX_AddrBookView::CreateNewEntry()
{
  unsigned long allowed = 0;
  if (!CanAddABEntries(1, allowed)) return;
  OVIAPI_AddressBookEntry entry;
  if (mNewEntry && mEntryOnForm) {
    GetData();
    entry = mRecord;
  } else {
    memset(&entry, 0, sizeof entry);
    entry.xABId = mABFrame.GetBookId();
    entry.xOwnerId = mABFrame.GetDatabase().GetCurrentItemId();
    entry.Security = mABFrame.GetBookRecord().Security;
  }
  mCreating = 1;
  mNewEntryShown = 0;
  if (!ShowABRecDialog(entry, kNewEntry)) return;
  mCreating = 0;
  memset(&mRecord, 0, sizeof mRecord);
  mEntryOnForm = mChanged = mNewEntry = 0;
  if (!mNewEntryShown) {
    VRX_String text;
    text.Load(kNotShown);
    ShowInformation(text);
  }
  mNewEntryShown = 0;
  OnSelectionChanged();
}

void VRX_AddrBookView::OpenSelectedEntry()
{
  const int writable = mABFrame.IsWritable();
  if (writable) GetData();
  if (ShowABRecDialog(mRecord, writable ? kEditEntry : kViewEntry)) {
    // The dialog wrote the entry: the form's edit is in it.
    mChanged = 0;
    if (mChangedFields) MV_ListDeleteAll(mChangedFields);
    SetData();
  }
}

void VRX_AddrBookView::DuplicateSelectedEntry()
{
  VRX_AddrBookListBox *list = GetListBox();
  if (list == nullptr) return;
  const U32 wanted = list->GetNumLogicallySelectedEntries();
  unsigned long allowed = 0;
  if (wanted != 0 && CanAddABEntries(wanted, allowed)) {
    VRX_TicTac busy;
    {
      Folders selected(list);
      unsigned long done = 0;
      for (U16 i = 0; i < selected.count && done < allowed; i++) {
        VRX_AddrBookFolder *folder = selected.items[i];
        if (!folder->CanProcessCommand(FOLDER_CMD_DUPLICATE)) continue;
        if (folder->GetFolderType() == VRX_AddrBookFolder::kGroup) {
          done += static_cast<VRX_ABGroupFolder *>(folder)->DuplicateContents((U32)(allowed - done));
        } else if (folder->GetFolderType() == VRX_AddrBookFolder::kEntry) {
          VRX_AddrBookFolder *parent = folder->GetABParent();
          if (parent && list->IsFolderSelected(parent)) continue;
          folder->StopRefresh();
          folder->ProcessCommand(FOLDER_CMD_DUPLICATE);
          folder->StartRefresh();
          done++;
        }
      }
    }
    if (VRX_SharedData *cache = mABFrame.GetDatabase().GetSharedData()) cache->RefreshViews(nullptr, 1);
  }
  mEntryOnForm = 1;
}

void VRX_AddrBookView::DeleteSelectedEntry()
{
  VRX_AddrBookListBox *list = GetListBox();
  Folders selected(list);
  if (selected.count == 0) {
    mEntryOnForm = 0;
    return;
  }
  list->StopUpdates();
  mAskBeforeDelete = 0;
  int groups = 0;
  for (U16 i = 0; i < selected.count; i++)
    if (selected.items[i]->GetFolderType() == VRX_AddrBookFolder::kGroup) groups++;
  const int id = groups == 0 ? kAskDelete : selected.count > 1 ? kAskDeleteWithFolders : kAskDeleteFolder;
  const OVIAPI_AddressBook &book = mABFrame.GetBookRecord();
  VRX_String question;
  question.Format(id, Text(book.Name, sizeof book.Name).GetText());
  if (AskQuestion(question)) {
    // The form's entry goes with the selection: its edit is not written.
    mEntryOnForm = 0;
    mChanged = 0;
    VRX_TicTac busy;
    for (int i = selected.count - 1; i >= 0; i--) {
      VRX_AddrBookFolder *folder = selected.items[i];
      VRX_AddrBookFolder *parent = folder->GetABParent();
      if (!folder->CanProcessCommand(FOLDER_CMD_DELETE)) continue;
      if (parent && parent->GetFolderType() != VRX_AddrBookFolder::kRoot && list->IsFolderSelected(parent)) continue;
      folder->StopRefresh();
      folder->ProcessCommand(FOLDER_CMD_DELETE);
      mAskBeforeDelete = 0;
    }
    mAskBeforeDelete = 1;
    list->StartUpdates();
    if (VRX_SharedData *cache = mABFrame.GetDatabase().GetSharedData()) cache->RefreshViews(nullptr, 1);
    OnSelectionChanged();
  } else {
    list->StartUpdates();
  }
  mEntryOnForm = 0;
  SetData();
}

void VRX_AddrBookView::BookmarkSelectedEntry(int set)
{
  VRX_AddrBookListBox *list = GetListBox();
  const FOLDER_COMMAND command = set ? FOLDER_CMD_BOOKMARK : FOLDER_CMD_UNBOOKMARK;
  {
    Folders selected(list);
    for (U16 i = 0; i < selected.count; i++) {
      VRX_AddrBookFolder *folder = selected.items[i];
      if (!folder->CanProcessCommand(command)) continue;
      VRX_AddrBookFolder *parent = folder->GetABParent();
      if (parent && parent->GetFolderType() != VRX_AddrBookFolder::kRoot && list->IsFolderSelected(parent)) continue;
      folder->StopRefresh();
      folder->ProcessCommand(command);
      folder->StartRefresh();
    }
  }
  if (VRX_SharedData *cache = mABFrame.GetDatabase().GetSharedData()) cache->RefreshViews(this, 1);
}

int VRX_AddrBookView::UpdateBookmarkIfNecessary(const OVIAPI_xFHId &id, int set)
{
  if (!mEntryOnForm || !SameId(id, mRecord.xFHId)) return 0;
  GetData();
  const OVIAPI_xItemId user = mABFrame.GetDatabase().GetCurrentItemId();
  const U16 bit = memcmp(&mRecord.xOwnerId, &user, sizeof user) == 0 ? 1 : 2;
  if (set) mRecord.BookMark = (OVIAPI_BOOKMARK)(mRecord.BookMark | bit);
  else mRecord.BookMark = (OVIAPI_BOOKMARK)(mRecord.BookMark & ~bit);
  if (mChangedFields) {
    char name[65];
    memset(name, 0, sizeof name);
    strcpy(name, "BOOKMARK");
    U32 count = 0;
    ERRCODE rc = MV_ListMember(mChangedFields, name, nullptr, &count);
    if (rc == 0 && count == 0) rc = MV_ListAddTo(mChangedFields, name, nullptr);
    if (rc != 0) VRX_Except::UnexpectedServiceError(kModule, 10, rc);
  }
  mChanged = 1;
  if (mMode == kViewEntry) return 0;
  if (WriteForm()) mChanged = 0;
  return 1;
}

void VRX_AddrBookView::SelectNextBookmark()
{
  VRX_AddrBookListBox *list = GetListBox();
  if (list == nullptr) return;
  U16 count = 0;
  U16 *rows = list->GetSelection(count);
  const int selected = count == 1 ? rows[0] : -1;
  delete[] rows;
  if (count >= 2) return;
  const U16 total = list->GetListBox().CountFolders();
  if (total == 0) return;
  int row = selected < 0 ? 0 : selected + 1;
  for (U16 steps = 0; steps < total; steps++, row++) {
    if (row >= total) {
      if (selected < 0) return;
      row = 0;
    }
    if (row == selected) return;
    const OVIAPI_AddressBookSubEntry *summary = SummaryOf(list->GetFolderByIndex((U16)row));
    if (summary && summary->BookMark != 0) {
      list->SelectAll(0);
      SelectFolder((U16)row);
      return;
    }
  }
}

void VRX_AddrBookView::OnABEntryEditStart(const OVIAPI_xFHId &id) { mEditing = id; }

void VRX_AddrBookView::OnABEntryCreateByVCardFinish()
{
  mCreating = 0;
  OnSelectionChanged();
}

void VRX_AddrBookView::FormatColumnString(const OVIAPI_AddressBookSubEntry &e,
                                          VRX_ADBOOK_PREFS::VRX_ABRec_Column kind, VRX_String &text)
{
#define FIELD(f) text = Text(e.f, sizeof e.f)
  switch (kind) {
    case 1: VRX_AdBookPrefs::FormatFullName(e, text); break;
    case 2: FIELD(LastName); break;
    case 3: FIELD(FirstName); break;
    case 4: VRX_AdBookPrefs::FormatRelation(e.RelationshipType, text); break;
    case 5: VRX_AdBookPrefs::FormatOviapiDate(e.BirthDay, text); break;
    case 6: FIELD(EMAddress1); break;
    case 7: FIELD(EMAddress2); break;
    case 8: FIELD(Company); break;
    case 9: FIELD(AccountNo); break;
    case 10: VRX_AdBookPrefs::FormatPhoneNumber(e.Business, text); break;
    case 11: FIELD(Extension); break;
    case 12: VRX_AdBookPrefs::FormatPhoneNumber(e.Home, text); break;
    case 13: VRX_AdBookPrefs::FormatPhoneNumber(e.Mobile, text); break;
    case 14: FIELD(BAddress); break;
    case 15: FIELD(BCity); break;
    case 16: FIELD(BState); break;
    case 17: FIELD(BCountry); break;
    case 18: FIELD(BZip); break;
    case 19: FIELD(HAddress); break;
    case 20: FIELD(HCity); break;
    case 21: FIELD(HState); break;
    case 22: FIELD(HCountry); break;
    case 23: FIELD(HZip); break;
    default: break;
  }
#undef FIELD
}

// ---- the item cache's notices ----

void VRX_AddrBookView::OnABRecordsModified(VRX_DataView *)
{
  VRX_SharedData *cache = mABFrame.GetDatabase().GetSharedData();
  VRX_AddrBookListBox *list = GetListBox();
  if (cache == nullptr || list == nullptr) return;
  try {
    unsigned long code = 0;
    VRX_ABSubRec *rec = nullptr;
    int reload = 0;
    ERRCODE rc = cache->GetFirstModification(code, rec);
    while (rc == MV_OK) {
      if (rec) {
        int deleted = 0;
        list->Refresh(rec, (U32)code, deleted);
        const OVIAPI_xFHId id = rec->mEntry.xFHId;
        if (!ABEntryIdxIsNull(&mEditing) && SameId(id, mEditing)) {
          memset(&mEditing, 0, sizeof mEditing);
          reload = 1;
        }
        // The form's entry deleted elsewhere: nothing left to show or save.
        if (code == 2 && mEntryOnForm && !mNewEntry && SameId(id, mRecord.xFHId)) {
          mEntryOnForm = 0;
          mChanged = 0;
          SetData();
        }
      }
      rc = cache->GetNextModification(code, rec);
    }
    if (rc != kEndOfList) throw 1003;
    if (reload) {
      // The dialog wrote the entry: the form shows the stored one.
      mChanged = 0;
      if (mChangedFields) MV_ListDeleteAll(mChangedFields);
      mEntryOnForm = 0;
      OnSelectionChanged();
    }
  } catch (int thrown) {
    ReportFailure(thrown, 500);
  }
}

int VRX_AddrBookView::OnAddrBookModified(VRX_DataView *)
{
  VRX_SharedData *cache = mABFrame.GetDatabase().GetSharedData();
  if (cache == nullptr) return 0;
  unsigned long code = 0;
  VRX_AddressBook *book = nullptr;
  int close = 0;
  for (ERRCODE rc = cache->GetFirstModification(code, book); rc == MV_OK;
       rc = cache->GetNextModification(code, book)) {
    if (book == nullptr || !SameBook(book->ID(), mABFrame.GetBookId())) continue;
    if (code == 2) {
      close = 1;
    } else {
      mABFrame.UpdateLocalAddressBook(book);
      GiveLabels();
      ResetColumnHeaders();
    }
  }
  return close;
}

void VRX_AddrBookView::OnEventsModified(VRX_DataView *) {}

void VRX_AddrBookView::OnGenPrefsChanged(int names, int, int, int, int)
{
  if (!names || GetListBox() == nullptr) return;
  GetListBox()->QuickSort();
  RefreshList();
}

void VRX_AddrBookView::OnAddressBookRefresh()
{
  if (!mABFrame.HasBook() || mABFrame.GetBookRecord().Security != 1) return;
  mABFrame.RefreshAddressBook();
  RefreshList();
}
