#include "VRX_ExportAddressBook.h"

#include <string.h>

#include <string>

#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_ExportPrompts.h"
#include "VRX_GenPrefs.h"
#include "VRX_ProgressDlog.h"
#include "morvane/charset.h"
#include "oviapi2.h"

namespace {

const U16 kExporting = 22747;        // "Exporting..."
const U16 kCancelQuestion = 22749;   // "Are you sure you want to cancel exporting?"
const U16 kCancel = 22783;
const U16 kExportError = 22827;      // "An error occurred while exporting."
const U32 kChunk = 100;
const U32 kPage = 20;
const U32 kSelectKey = 14;

}  // namespace

// ---- VRX_ExportAddressBookBase ----

VRX_ExportAddressBookBase::VRX_ExportAddressBookBase(VRX_Database &db, VRX_TransferABSettings &settings)
    : VRX_ExportASCII(db), mSettings(settings)
{
  memset(&mResumeKey, 0, sizeof mResumeKey);
  memset(&mNextKey, 0, sizeof mNextKey);
}

VRX_ExportAddressBookBase::VRX_ExportAddressBookBase(VRX_Database &db, VRX_TransferABSettings &settings,
                                                     std::ostream &stream)
    : VRX_ExportASCII(db, stream), mSettings(settings)
{
  memset(&mResumeKey, 0, sizeof mResumeKey);
  memset(&mNextKey, 0, sizeof mNextKey);
}

VRX_ExportAddressBookBase::~VRX_ExportAddressBookBase() {}

U32 VRX_ExportAddressBookBase::OutputAddressBook(unsigned long)
{
  const U32 opened = OpenConnection();
  if (opened != eOk) return opened;
  ABEntryIdxSetNull(&mResumeKey);
  ABEntryIdxSetNull(&mNextKey);
  mTotal = mDatabase.CountABEntries(mSettings.book, mSettings.owner);
  mWritten = 0;
  mFailed = 0;
  mStopped = 0;
  const bool finished = RunProgress();
  if (!finished || mFailed) mDiscardOutput = 1;   // nothing of a broken run is kept
  if (mFailed && !mStopped) VRX_ExportPrompts::Get().Alert(2, VRX_String().Load(kExportError));
  const U32 closed = CloseConnection();
  mDiscardOutput = 0;
  if (mStopped && mOwnFile) VRX_ExportPrompts::Get().Alert(2, VRX_String().Load(kExportError));
  return finished && !mFailed && closed == eOk ? eOk : eFailed;
}

bool VRX_ExportAddressBookBase::RunProgress()
{
  VRX_String title, caption, question, cancel;
  title.Load(kExporting);
  question.Load(kCancelQuestion);
  cancel.Load(kCancel);
  VRX_ProgressDlog *dialog = VRX_ProgressDlog::CreateProgressDlog();
  dialog->SetData(ExportOneChunkProc, this, title, caption, question, mTotal, 0);
  dialog->SetCancelButtonTitle(cancel);
  return dialog->Run();   // deletes the dialog
}

S32 VRX_ExportAddressBookBase::ExportOneChunkProc(VRX_ProgressDlog *dialog, void *exporter)
{
  return static_cast<VRX_ExportAddressBookBase *>(exporter)->ExportOneChunk(dialog) ? 0 : 2;
}

int VRX_ExportAddressBookBase::ExportOneChunk(VRX_ProgressDlog *dialog)
{
  int more = 0;
  try {
    VRX_ABAutoSet set(mDatabase.GetABSession());
    U32 count = 0;
    mDatabase.ABEntrySelect(0, mSettings.book, 0, nullptr, VRX_String("*"), kChunk, kSelectKey, &mResumeKey,
                            &mNextKey, set, count, more);
    int first = 1, end = count == 0;
    while (!end && !mStopped) {
      VRX_XABRecMap map;
      mDatabase.EnumerateABEntries(set, first, map, end, kPage);
      first = 0;
      OVIAPI_xFHId id;
      OVIAPI_AddressBookEntry entry;
      const bool any = map.GetFirst(id, entry);
      for (bool ok = any; ok && !mStopped; ok = map.GetNext(id, entry)) {
        VRX_ABRec record(mSettings.book, mDatabase, entry);
        if (!PutAddressBookRecord(record)) mStopped = 1;
        mWritten++;
      }
      mResumeKey = mNextKey;
      if (!any) break;
    }
  } catch (int) {
    // a store failure ends the run: retrying the chunk would fail alike
    mFailed = 1;
    return 0;
  }
  if (mStopped) {
    mFailed = 1;
    return 0;
  }
  if (!more) {
    if (dialog) dialog->SetProgressValue(mTotal);
    return 0;
  }
  if (dialog) dialog->SetProgressValue(mWritten);
  return 1;
}

// ---- VRX_ExportAB ----

VRX_ExportAB::VRX_ExportAB(VRX_Database &db, VRX_TransferABSettings &settings, char delimiter)
    : VRX_ExportAddressBookBase(db, settings), mDelimiter(delimiter)
{
}

VRX_ExportAB::VRX_ExportAB(VRX_Database &db, VRX_TransferABSettings &settings, char delimiter, std::ostream &stream)
    : VRX_ExportAddressBookBase(db, settings, stream), mDelimiter(delimiter)
{
}

VRX_ExportAB::~VRX_ExportAB() {}

void VRX_ExportAB::QuoteField(const char *text, char delimiter, std::string &out)
{
  if (text == nullptr || *text == '\0') return;
  if (strpbrk(text, "\"\r\n") == nullptr && strchr(text, delimiter) == nullptr) {
    out += MV_Utf8OfLatin1(text, strlen(text));
    return;
  }
  // line breaks as the book holds them (CR LF, LF), quotes doubled
  std::string doubled;
  for (const char *p = text; *p; p++) {
    if (*p == '"') doubled += '"';
    doubled += *p;
  }
  // the client's ISO 8859-1 in UTF-8, so that the file reads as UTF-8
  // and its bytes come back the same
  out += '"' + MV_Utf8OfLatin1(doubled.data(), doubled.size()) + '"';
}

/* A date field's text in the order of the user's short dates, so that the
** import, which reads an ambiguous date so, gives it back. */
static void DateInUserOrder(const VRX_ABRec &entry, U16 row, char *out, size_t size)
{
  const OVIAPI_AddressBookEntry *e = nullptr;
  entry.Get(e);
  OVIAPI_Date d;
  memcpy(&d, reinterpret_cast<const char *>(e) + VRX_ABRec::GetFieldInfo(row).offset, sizeof d);
  VRX_ABRec::WriteDateText(d, out, size, VRX_GenPrefs::Get()->ShortDateOrder);
}

int VRX_ExportAB::PutAddressBookRecord(VRX_ABRec &entry)
{
  if (mStream == nullptr) return 0;
  char **texts = nullptr;
  int result = 1;
  try {
    entry.Get(texts);
    const U16 rows = VRX_ABRec::GetNumABFields();
    std::string line;
    for (U16 i = 0; i < mSettings.columns; i++) {
      const U32 id = mSettings.fieldIds ? mSettings.fieldIds[i] : 0;
      if (id == 0) continue;
      // an id the field table does not hold gives an empty field
      const U16 row = VRX_ABRec::FieldIdToArrayIndex(id);
      const char *text = row >= 1 && row <= rows ? texts[row - 1] : nullptr;
      char date[16];
      if (text != nullptr && VRX_ABRec::GetFieldKind(row) == kABKindDate) {
        DateInUserOrder(entry, row, date, sizeof date);
        text = date;
      }
      QuoteField(text, mDelimiter, line);
      if (i + 1 < mSettings.columns) line += mDelimiter;
    }
    line += '\n';
    mStream->write(line.data(), static_cast<std::streamsize>(line.size()));
    if (!mStream->good()) throw 1001;
  } catch (int thrown) {
    VRX_ABRec::FreeFieldArray(texts);
    // an entry that cannot be read fails the export rather than go missing
    if (!VRX_Except::IsResourceException(thrown)) throw;
    return 0;
  }
  VRX_ABRec::FreeFieldArray(texts);
  return result;
}
