#include "VRX_Database.h"

#include "VRX_PrintingJobAddrBook.h"

#include <string.h>

#include "PR_ABColumns.h"
#include "PR_PlainTextPage.h"
#include "VRX_ABRec.h"
#include "VRX_ABSubRec.h"
#include "VRX_AdBookPrefs.h"
#include "VRX_AddrBookFolder.h"
#include "VRX_FolderListBox.h"
#include "VRX_PrintSources.h"
#include "VRX_PrintingContext.h"
#include "VRX_PrintingOptions.h"
#include "VRX_TicTac.h"

VRX_PrintingJobAddrBook::VRX_PrintingJobAddrBook(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mBook(), mTextJob(cache), mSharedData(cache)
{
}

VRX_PrintingJobAddrBook &VRX_PrintingJobAddrBook::operator=(const VRX_PrintingJobAddrBook &other)
{
  if (this == &other)
    return *this;
  mTree = other.mTree;
  mBook = other.mBook;
  mPrefs = other.mPrefs;
  mTextJob = other.mTextJob;
  for (int i = 0; i < 3; i++)
    mOptions[i] = other.mOptions[i];
  mOptionsSet = other.mOptionsSet;
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobAddrBook::CreateCopy()
{
  VRX_PrintingJobAddrBook *copy = new VRX_PrintingJobAddrBook(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobAddrBook::SetSource(const VRX_PrintRequest &request)
{
  mTree = static_cast<VRX_FolderListBox *>(const_cast<void *>(request.object));
  if (request.addrBook)
    mBook = *request.addrBook;
  mPrefs = static_cast<const VRX_ADBOOK_PREFS *>(request.addrBookPrefs);
  return 0;
}

int VRX_PrintingJobAddrBook::Set(int pageKind, OVIAPI_xAddressBookId *book, VRX_FolderListBox *tree,
                                 VRX_ADBOOK_PREFS *prefs)
{
  if (book)
    mBook = *book;
  mTree = tree;
  mPrefs = prefs;
  return VRX_PrintingJob::Set(pageKind, nullptr, 0);
}

void VRX_PrintingJobAddrBook::SetOptions(unsigned long columns, unsigned long markedOnly,
                                         unsigned long columnFieldsOnly)
{
  mOptions[0] = columns;
  mOptions[1] = markedOnly;
  mOptions[2] = columnFieldsOnly;
  mOptionsSet = 1;
}

int VRX_PrintingJobAddrBook::AppendEntryRow(VRX_PrintingContext *ctx, VRX_Folder *row)
{
  VRX_ABEntryFolder *entry = dynamic_cast<VRX_ABEntryFolder *>(row);
  if (!entry || !entry->GetRecord())
    return 0;
  VRX_ABSubRec *rec = entry->GetRecord();
  if ((mOptions[1] == 1 && rec->mEntry.BookMark == 0) || mOptions[1] > 1)
    return 0;
  int rc = 0;
  if (mOptions[2] == 0) {
    OVIAPI_xFHId id;
    rec->Get(id);
    OVIAPI_AddressBookEntry record;
    memset(&record, 0, sizeof record);
    VRX_Database &db = ctx->GetDatabase();
    db.ABEntryGetById(id, record);
    VRX_ABRec full(mBook, db, record);
    rc = mTextJob.AppendAddBookEntry(&full);
  } else {
    const VRX_ADBOOK_PREFS &prefs = mPrefs ? *mPrefs : VRX_AdBookPrefs::Get();
    for (int c = 0; rc == 0 && c < 3; c++) {
      const U32 kind = static_cast<U32>(prefs.mColumns[c]);
      if (kind == 0)
        continue;
      VRX_String text = entry->GetABRecData(kind);
      rc = mTextJob.mText.Append(VRX_TextJob::kStyleRegular, text, CFT_TRIM_END);
      if (rc == 0)
        rc = mTextJob.mText.Append(" ");
    }
  }
  if (rc == 0)
    rc = mTextJob.mText.Append("\n");
  return rc;
}

int VRX_PrintingJobAddrBook::PrepareForPrinting(VRX_PrintingContext *ctx)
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
  VRX_FormatedText &text = mTextJob.mText;
  const U16 rows = mTree ? mTree->CountFolders() : 0;
  VRX_TicTac busy;
  for (U16 i = 0; rc == 0 && i < rows; i++) {
    VRX_Folder *row = mTree->GetFolder(i);
    if (!row)
      continue;
    text.FirstIndent();
    const int depth = row->GetDepth();
    VRX_FormatedText own = *row;
    own.MoveAppendedWordsToReadList();
    if (depth == 0) {
      rc = text.Append(&own);
      continue;
    }
    for (int d = 1; d < depth; d++)
      text.NextIndent();
    VRX_AddrBookFolder *node = dynamic_cast<VRX_AddrBookFolder *>(row);
    if (!node || node->GetFolderType() != VRX_AddrBookFolder::kEntry) {
      rc = text.Append(&own);
      if (rc == 0)
        rc = text.Append("\n");
      continue;
    }
    busy.Next();
    rc = AppendEntryRow(ctx, row);
  }
  return rc;
}

int VRX_PrintingJobAddrBook::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  return PR_PrintABColumns(*this, mTextJob, ctx, area, PR_ABColumnCount(mOptions[0]), 0);
}
