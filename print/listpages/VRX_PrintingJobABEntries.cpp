#include "VRX_Database.h"

#include "VRX_PrintingJobABEntries.h"

#include <string.h>

#include <memory>

#include "PR_ABColumns.h"
#include "PR_PlainTextPage.h"
#include "VRX_ABRec.h"
#include "VRX_ABSubRec.h"
#include "VRX_AdBookPrefs.h"
#include "VRX_AddrBookFolder.h"
#include "VRX_AddrBookListBox.h"
#include "VRX_AddrBookView.h"
#include "VRX_AddressBook.h"
#include "VRX_PrintSources.h"
#include "VRX_PrintingContext.h"
#include "VRX_PrintingOptions.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"

VRX_PrintingJobABEntries::VRX_PrintingJobABEntries(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mBook(), mTextJob(cache), mSharedData(cache)
{
}

VRX_PrintingJobABEntries &VRX_PrintingJobABEntries::operator=(const VRX_PrintingJobABEntries &other)
{
  if (this == &other)
    return *this;
  mView = other.mView;
  mTree = other.mTree;
  mBook = other.mBook;
  mTextJob = other.mTextJob;
  for (int i = 0; i < 3; i++)
    mOptions[i] = other.mOptions[i];
  mOptionsSet = other.mOptionsSet;
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobABEntries::CreateCopy()
{
  VRX_PrintingJobABEntries *copy = new VRX_PrintingJobABEntries(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobABEntries::SetSource(const VRX_PrintRequest &request)
{
  mView = static_cast<VRX_AddrBookView *>(const_cast<void *>(request.object));
  mTree = mView ? mView->GetListBox() : nullptr;
  if (request.addrBook)
    mBook = *request.addrBook;
  return 0;
}

int VRX_PrintingJobABEntries::Set(int pageKind, OVIAPI_xAddressBookId *book, VRX_AddrBookView *view)
{
  if (book)
    mBook = *book;
  mView = view;
  mTree = view ? view->GetListBox() : nullptr;
  return VRX_PrintingJob::Set(pageKind, nullptr, 0);
}

void VRX_PrintingJobABEntries::SetOptions(unsigned long columns, unsigned long markedOnly,
                                          unsigned long columnFieldsOnly)
{
  mOptions[0] = columns;
  mOptions[1] = markedOnly;
  mOptions[2] = columnFieldsOnly;
  mOptionsSet = 1;
}

int VRX_PrintingJobABEntries::AppendEntry(VRX_PrintingContext *ctx, VRX_ABSubRec *rec)
{
  if (!rec)
    return 0;
  VRX_Database &db = ctx->GetDatabase();
  if (mOptions[2] == 0) {
    OVIAPI_xFHId id;
    rec->Get(id);
    OVIAPI_AddressBookEntry record;
    memset(&record, 0, sizeof record);
    db.ABEntryGetById(id, record);
    VRX_ABRec full(mBook, db, record);
    return mTextJob.AppendSelectedAddBookEntry(&full);
  }
  const VRX_ADBOOK_PREFS &prefs = VRX_AdBookPrefs::Get();
  OVIAPI_AddressBook book;
  memset(&book, 0, sizeof book);
  VRX_AddressBook *cached = nullptr;
  if (mSharedData.Get(cached, mBook) == 0 && cached)
    book = cached->mBook;
  else
    db.AddressBookGetById(0, mBook, book);
  // the row text of the entry, as the tree list would show it
  std::unique_ptr<VRX_ABEntryFolder> row;
  if (mView && mTree)
    row.reset(new VRX_ABEntryFolder(db, *mView, mTree->GetListBox(), rec, 0));
  int rc = 0;
  const U16 n = prefs.mColumnCount > VRX_ADBOOK_PREFS::kMaxColumns ? (U16)VRX_ADBOOK_PREFS::kMaxColumns
                                                                     : prefs.mColumnCount;
  for (U16 c = 0; rc == 0 && row && c < n; c++) {
    VRX_String value = row->GetABRecData(static_cast<U32>(prefs.mColumns[c]));
    if (value.GetSize() == 0)
      continue;
    VRX_String title;
    VRX_AdBookPrefs::FormatColumnTitle(title, prefs.mColumns[c], book);
    std::string line = std::string(title.GetText() ? title.GetText() : "") + ": " + value.GetText();
    rc = mTextJob.mText.Append(line.c_str());
    if (rc == 0)
      rc = mTextJob.mText.Append("\n");
  }
  return rc;
}

int VRX_PrintingJobABEntries::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  if (!mOptionsSet)
    if (const VRX_PrintingOptions *options = PR_LayoutOptions(ctx)) {
      mOptions[0] = options->mAddrBookColumns;
      mOptions[1] = options->mMarkedOnly;
      mOptions[2] = options->mColumnFieldsOnly;
    }
  int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
  VRX_TextFormat format;
  format.mTimeColumns = 1;
  format.mMarkerColumn = 1;
  if (rc == 0)
    rc = mTextJob.PrepareTextForPrinting(ctx, &format);
  if (rc != 0 || !mTree)
    return rc;
  U16 count = 0;
  std::unique_ptr<VRX_AddrBookFolder *[]> selected(mTree->GetSelectedABFolders(count));
  VRX_FormatedText &text = mTextJob.mText;
  VRX_TicTac busy;
  for (U16 i = 0; rc == 0 && selected && i < count; i++) {
    VRX_AddrBookFolder *row = selected[i];
    if (!row)
      continue;
    busy.Next();
    text.FirstIndent();
    const int depth = row->GetDepth();
    if (depth == 0) {
      VRX_FormatedText own = *row;
      rc = text.Append(&own);
      if (rc == 0)
        rc = text.Append("\n");
      continue;
    }
    if (row->GetFolderType() == VRX_AddrBookFolder::kEntry) {
      VRX_Folder *parent = row->GetParent();
      if (!(parent && mTree->IsFolderSelected(parent)))
        rc = AppendEntry(ctx, static_cast<VRX_ABEntryFolder *>(row)->GetRecord());
      if (rc == 0)
        rc = text.Append("\n");
      continue;
    }
    if (VRX_ABGroupFolder *folder = dynamic_cast<VRX_ABGroupFolder *>(row)) {
      VRX_XABSubRecMap entries;
      folder->GetContents(entries, 1);
      OVIAPI_xFHId id;
      VRX_ABSubRec *rec = nullptr;
      for (bool more = entries.GetFirst(id, rec); rc == 0 && more; more = entries.GetNext(id, rec)) {
        rc = AppendEntry(ctx, rec);
        if (rc == 0)
          rc = text.Append("\n");
      }
    }
    if (rc == 0)
      rc = text.Append("\n");
  }
  return rc;
}

int VRX_PrintingJobABEntries::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  return PR_PrintABColumns(*this, mTextJob, ctx, area, PR_ABColumnCount(mOptions[0]), kColumnGap);
}
