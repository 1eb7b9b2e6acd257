#include "VRX_ImportAB.h"

#include <stdio.h>
#include <string.h>

#include <new>
#include <string>
#include <vector>

#include "VRX_ABHeaderMap.h"
#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_ImportPrompts.h"
#include "VRX_ImportTold.h"
#include "VRX_InputRecordFStream.h"
#include "VRX_ProgressDlog.h"
#include "VRX_SharedData.h"
#include "morvane/charset.h"

namespace {

const U16 kImporting = 22746;      // "Importing..."
const U16 kStopQuestion = 22748;   // "Are you sure you want to stop importing?"
const U16 kStop = 22784;
const U16 kAdded = 22818;          // "%1!d! entries added"
const int kEntriesPerStep = 5;
const U32 kNotesId = 25073;
const size_t kEntriesNamed = 10;   // the cut entries a warning names, one a line
const size_t kTextShown = 30;      // of a text that names a column

}  // namespace

// ---- VRX_ImportAddressBookBase ----

VRX_ImportAddressBookBase::VRX_ImportAddressBookBase(VRX_Database &db, OVIAPI_xAddressBookId &book)
    : VRX_ImportBase(db), mBook(book)
{
}

VRX_ImportAddressBookBase::~VRX_ImportAddressBookBase() {}

int VRX_ImportAddressBookBase::InputEntries()
{
  int ok = OpenConnection();
  try {
    if (ok) ok = ReadEntries() && FilterEntries() && CreateEntries();
  } catch (...) {
    // the reader, the view refresh and the progress dialog are restored first
    CloseConnection();
    throw;
  }
  CloseConnection();
  return ok;
}

void VRX_ImportAddressBookBase::RefreshViews()
{
  if (VRX_SharedData *cache = mDatabase.GetSharedData()) cache->RefreshViews(static_cast<VRX_DataView *>(nullptr), 0);
}

int VRX_ImportAddressBookBase::ReadEntries()
{
  if (mImportLimit == kNoLimit) {
    U32 room = 0;
    mDatabase.CanAddABEntriesTo(mBook, mDatabase.GetCurrentItemIdx(), room);
    mImportLimit = room;
  }
  mAdded = mLeftOutOfFile = 0;
  if (mImportLimit == 0) return 0;
  mImported = 0;
  mFailed = 0;
  RunProgress();
  RefreshViews();
  mAdded = mImported;
  const U32 records = CountEntries();
  mLeftOutOfFile = records > mImported ? records - mImported : 0;
  // a failure inside the progress dialog's loop, raised once it is closed
  if (mFailed) throw mFailure;
  TellLeftOut();
  return 1;
}

void VRX_ImportAddressBookBase::RunProgress()
{
  VRX_String title, caption, question, stop;
  title.Load(kImporting);
  question.Load(kStopQuestion);
  stop.Load(kStop);
  VRX_ProgressDlog *dialog = VRX_ProgressDlog::CreateProgressDlog();
  dialog->SetData(ImportOneEntryProc, this, title, caption, question, mImportLimit, 0);
  dialog->SetCancelButtonTitle(stop);
  dialog->Run();   // deletes the dialog
}

S32 VRX_ImportAddressBookBase::ImportOneEntryProc(VRX_ProgressDlog *dialog, void *import)
{
  VRX_ImportAddressBookBase *self = static_cast<VRX_ImportAddressBookBase *>(import);
  // nothing is thrown through the toolkit's loop: a failure ends the run
  try {
    for (int i = 0; i < kEntriesPerStep; i++)
      if (!self->ImportOneEntry(dialog)) return 2;
  } catch (int code) {
    self->mFailed = 1;
    self->mFailure = code;
    return 2;
  }
  return 0;
}

int VRX_ImportAddressBookBase::ImportOneEntry(VRX_ProgressDlog *dialog)
{
  if (mImported >= mImportLimit) return 0;
  if (!(mImported == 0 ? ReadFirstRecord() : ReadNextRecord())) return 0;
  mImported++;
  CreateABRecord();
  if (dialog) {
    if (mImported % 10 == 0) {
      dialog->SetProgressValue(mImported);
      VRX_String caption;
      caption.Format(kAdded, static_cast<int>(mImported));
      dialog->SetCaption(caption);
    }
    if (mImported % 100 == 0) RefreshViews();
  }
  return 1;
}

// ---- VRX_ImportAB ----

VRX_ImportAB::VRX_ImportAB(VRX_Database &db, const VRX_String &file, char delimiter, VRX_TransferABSettings &settings)
    : VRX_ImportAddressBookBase(db, settings.book), mFileName(file), mDelimiter(delimiter), mSettings(settings)
{
}

void VRX_ImportAB::ParseDataRecord(VRX_String &record)
{
  const U32 before = MV_Latin1LostCount();
  mFieldCount = mReader->ParseRecord(record, mFields);
  mRecordLost = MV_Latin1LostCount() - before;
  if (mFieldCount == 0) mEmptyAt = mReader->GetCurrentRecord();
}

VRX_ImportAB::~VRX_ImportAB()
{
  FreeDataRecord();
  CloseConnection();
}

int VRX_ImportAB::OpenConnection()
{
  mDatabase.EnableGlobalRefresh(0);
  mRefreshOff = 1;
  delete mReader;
  mReader = new (std::nothrow) VRX_InputRecordFStream(mFileName, mDelimiter);
  if (mReader != nullptr) mReader->PassLeadingEmptyLines();
  mEmptyAt = 0;
  mBlank = 0;
  mHeader.clear();
  mFirstTexts.clear();
  mUnfilled.clear();
  mLost = mLostIn = 0;
  mCut.clear();
  mCutFields.Clear();
  if (mReader != nullptr) mDates.Find(mFileName, mReader->GetDelimiter(), mSettings);
  return mReader != nullptr;
}

void VRX_ImportAB::CloseConnection()
{
  delete mReader;
  mReader = nullptr;
  if (mRefreshOff) {
    mRefreshOff = 0;
    mDatabase.EnableGlobalRefresh(1);
  }
}

void VRX_ImportAB::FreeDataRecord()
{
  VRX_InputRecordFStream::FreeFields(mFields);
  mFieldCount = 0;
}

int VRX_ImportAB::ReadFirstRecord()
{
  FreeDataRecord();
  if (mReader == nullptr) return 0;
  VRX_String record;
  if (!mReader->ReadFirstRecord(record)) return 0;
  // a header line names the columns, and which of them give types; it is
  // no entry
  if (mSettings.headerLine) {
    char **header = nullptr;
    const U16 count = mReader->ParseRecord(record, header);
    mTyped.Find(header, count);
    mHeader.assign(count, "");
    for (U16 i = 0; i < count; i++)
      if (header[i] != nullptr) mHeader[i] = header[i];
    mUnfilled.assign(count, 0);
    VRX_InputRecordFStream::FreeFields(header);
    if (!mReader->ReadNextRecord(record)) return 0;
    return ReadDataRecord(record);
  }
  if (!ReadDataRecord(record)) return 0;
  // without a header line the first record's texts name its columns
  mFirstTexts.assign(static_cast<size_t>(mFieldCount), "");
  for (S32 i = 0; i < mFieldCount; i++)
    if (mFields[i] != nullptr) mFirstTexts[static_cast<size_t>(i)] = mFields[i];
  return 1;
}

int VRX_ImportAB::ReadNextRecord()
{
  FreeDataRecord();
  if (mReader == nullptr) return 0;
  VRX_String record;
  if (!mReader->ReadNextRecord(record)) return 0;
  return ReadDataRecord(record);
}

int VRX_ImportAB::ReadDataRecord(VRX_String &record)
{
  ParseDataRecord(record);
  // a row of empty fields (",,", " , , ") or of blanks is a spreadsheet's
  // empty row, no entry
  while (mFieldCount > 0 && VRX_InputRecordFStream::IsEmptyRecord(mFields, static_cast<U16>(mFieldCount))) {
    mBlank++;
    FreeDataRecord();
    if (!mReader->ReadNextRecord(record)) return 0;
    ParseDataRecord(record);
  }
  return mFieldCount > 0;
}

void VRX_ImportAB::CountUnfilled(const std::vector<U32> &ids)
{
  if (mFields == nullptr) return;
  const U16 rows = VRX_ABRec::GetNumABFields();
  for (S32 i = 0; i < mFieldCount; i++) {
    const char *text = mFields[i];
    if (text == nullptr || text[strspn(text, " \t")] == '\0' || mTyped.IsTypeColumn(static_cast<U16>(i))) continue;
    const U32 id = static_cast<size_t>(i) < ids.size() ? ids[static_cast<size_t>(i)] : 0;
    const U16 row = id != 0 ? VRX_ABRec::FieldIdToArrayIndex(id) : 0;
    if (row >= 1 && row <= rows) continue;
    if (static_cast<size_t>(i) >= mUnfilled.size()) mUnfilled.resize(static_cast<size_t>(i) + 1, 0);
    mUnfilled[static_cast<size_t>(i)]++;
  }
}

std::string VRX_ImportAB::UnfilledColumns() const
{
  std::string lines;
  U32 columns = 0;
  for (size_t i = 0; i < mUnfilled.size(); i++) {
    if (mUnfilled[i] == 0) continue;
    columns++;
    std::string name = i < mHeader.size() && !mHeader[i].empty() ? "\"" + mHeader[i] + "\""
                                                                 : "column " + std::to_string(i + 1);
    if (!mSettings.headerLine && i < mFirstTexts.size() && !mFirstTexts[i].empty()) {
      // the first line of record 1's text, a long one cut
      std::string shown = mFirstTexts[i].substr(0, mFirstTexts[i].find_first_of("\r\n"));
      if (shown.size() > kTextShown) shown = shown.substr(0, kTextShown) + "...";
      name += " (\"" + shown + "\" in record 1)";
    }
    lines += name + ": " + VRX_Counted(mUnfilled[i], "value", "values") + "\n";
  }
  if (columns == 0) return "";
  // a file without a header line: the mapping left them out
  if (!mSettings.headerLine)
    return columns == 1 ? "This column goes to no field and was not imported;\n"
                          "map it to a field and import again:\n" + lines
                        : "These columns go to no field and were not imported;\n"
                          "map them to fields and import again:\n" + lines;
  return columns == 1 ? "This column matches no field of the address book and was not imported;\n"
                        "map it to a field, or give it a field's name, and import again:\n" + lines
                      : "These columns match no field of the address book and were not imported;\n"
                        "map them to fields, or give them fields' names, and import again:\n" + lines;
}

void VRX_ImportAB::TellLeftOut()
{
  if (mReader == nullptr) return;
  const U32 all = mReader->CountRecords(), records = CountEntries(), header = all - records;
  const U32 nuls = mReader->GetDroppedNuls();
  const std::string unfilled = UnfilledColumns(), cutFields = mCutFields.Told();
  if (mImported >= records && nuls == 0 && mCut.empty() && cutFields.empty() && mLost == 0 && unfilled.empty())
    return;
  char line[160];
  std::string text;
  if (mImported < records) {
    snprintf(line, sizeof line, "%u of the file's %u records were imported:\n", static_cast<unsigned>(mImported),
             static_cast<unsigned>(records));
    text = line;
    const U32 next = mImported + header + 1;   // the file's first record not imported
    char rest[64];
    snprintf(rest, sizeof rest, next == all ? "record %u was not imported" : "records %u to %u were not imported",
             static_cast<unsigned>(next), static_cast<unsigned>(all));
    if (mEmptyAt != 0)
      snprintf(line, sizeof line, "record %u has no field; the import ends there\n", static_cast<unsigned>(mEmptyAt));
    else if (mImported >= mImportLimit)
      snprintf(line, sizeof line, "the address book takes no more than %u entries; %s\n",
               static_cast<unsigned>(mImportLimit), rest);
    else
      snprintf(line, sizeof line, "the import was stopped; %s\n", rest);
    text += line;
  } else if (nuls != 0 || !mCut.empty() || !cutFields.empty() || mLost != 0) {
    text = "The records were imported; the file has these errors:\n";
  } else {
    text = "The records were imported, but not all of their columns:\n";
  }
  for (size_t i = 0; i < mCut.size() && i < kEntriesNamed; i++) text += mCut[i] + "\n";
  if (mCut.size() > kEntriesNamed)
    text += VRX_Counted(static_cast<U32>(mCut.size() - kEntriesNamed), "more note was", "more notes were") + " cut so\n";
  text += cutFields;
  if (mLost != 0) text += VRX_LostCharacters(mLost, mLostIn, "entry", "entries", "the address book") + "\n";
  if (nuls != 0) {
    snprintf(line, sizeof line, nuls == 1 ? "%u zero byte in the file was left out\n" : "%u zero bytes in the file were left out\n",
             static_cast<unsigned>(nuls));
    text += line;
  }
  text += unfilled;
  text.pop_back();   // the last line's break
  VRX_ImportPrompts::Get().Warn(VRX_String(text.c_str()));
}

void VRX_ImportAB::CreateABRecord()
{
  const U16 rows = VRX_ABRec::GetNumABFields();
  // the record's fields, the mapped columns and the field-id array bound the columns read
  S32 columns = mFieldCount;
  if (columns > mSettings.columns) columns = mSettings.columns;
  if (columns > kABImportColumns) columns = kABImportColumns;
  // the record's types may move its phones and addresses
  std::vector<U32> ids;
  if (mSettings.fieldIds != nullptr && columns > 0) ids.assign(mSettings.fieldIds, mSettings.fieldIds + columns);
  mDates.Apply(mFields, static_cast<U16>(mFieldCount));
  if (!ids.empty()) mTyped.Apply(mFields, static_cast<U16>(mFieldCount), ids.data(), static_cast<U16>(columns), 0);
  CountUnfilled(ids);
  char **texts = new char *[rows]();
  if (mFields != nullptr && !ids.empty())
    for (S32 i = 0; i < columns; i++) {
      const U32 id = ids[static_cast<size_t>(i)];
      if (id == 0 || mFields[i] == nullptr) continue;
      const U16 row = VRX_ABRec::FieldIdToArrayIndex(id);
      if (row < 1 || row > rows) continue;
      texts[row - 1] = mFields[i];
    }
  // values no field is left for go to the notes, after the file's own
  std::string spilt, notes;
  VRX_ABTypedColumns::SplitValues(texts, spilt);
  if (!spilt.empty()) {
    const U16 row = VRX_ABRec::FieldIdToArrayIndex(kNotesId);
    notes = texts[row - 1] && texts[row - 1][0] ? std::string(texts[row - 1]) + "\r\n" + spilt : spilt;
    texts[row - 1] = &notes[0];
  }
  try {
    VRX_ABRec entry(mBook, mSettings.owner, mDatabase, texts);
    TellCut(entry);
    mCutFields.CountTexts(texts);
  } catch (...) {
    delete[] texts;
    throw;
  }
  delete[] texts;   // the texts stay with the fields
  if (mRecordLost != 0) mLost += mRecordLost, mLostIn++;
}

void VRX_ImportAB::TellCut(const VRX_ABRec &entry)
{
  const OVIAPI_AddressBookEntry *e = nullptr;
  entry.Get(e);
  std::string name;
  for (const char *part : {e->LastName, e->FirstName}) {
    std::string t(part);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (!t.empty()) name += (name.empty() ? "" : ", ") + t;
  }
  const std::string who = "record " + std::to_string(mReader != nullptr ? mReader->GetCurrentRecord() : 0) +
                          (name.empty() ? "" : " (\"" + name + "\")");
  for (bool personal : {false, true}) {
    const U32 n = entry.GetCutNoteLength(personal);
    if (n == 0) continue;
    mCut.push_back(who + ": its " + (personal ? "personal notes" : "notes") + " of " +
                   VRX_Counted(n, "character", "characters") + " were cut to the " +
                   std::to_string(VRX_ABRec::kNoteMax) + " an entry's notes hold");
  }
}

U32 VRX_ImportAB::CountEntries()
{
  // the open reader's count, made once; the file counted anew when none is open
  const U32 records = mReader != nullptr ? mReader->CountRecords() : CountRecords(mFileName, mDelimiter);
  // the rows of empty fields passed over so far are no entries
  const U32 entries = mSettings.headerLine && records > 0 ? records - 1 : records;
  return entries > mBlank ? entries - mBlank : 0;
}

U32 VRX_ImportAB::CountRecords(const VRX_String &file, char delimiter)
{
  VRX_InputRecordFStream reader(file, delimiter);
  reader.PassLeadingEmptyLines();
  return reader.CountRecords();
}

int VRX_ImportAB::HoldsOnlyAHeader(const VRX_String &file, char delimiter)
{
  VRX_InputRecordFStream reader(file, delimiter);
  reader.PassLeadingEmptyLines();
  VRX_String record;
  if (!reader.ReadFirstRecord(record)) return 0;
  char **fields = nullptr;
  U16 count = reader.ParseRecord(record, fields);
  std::vector<U32> named(kABImportColumns, 0);
  const bool header = MapABHeader(fields, count, named.data(), kABImportColumns) != 0;
  VRX_InputRecordFStream::FreeFields(fields);
  if (!header) return 0;
  // the first record that holds a value is an entry
  while (reader.ReadNextRecord(record)) {
    count = reader.ParseRecord(record, fields);
    const bool empty = VRX_InputRecordFStream::IsEmptyRecord(fields, count);
    VRX_InputRecordFStream::FreeFields(fields);
    if (!empty) return 0;
  }
  return 1;
}

int VRX_ImportAB::SemicolonsSeparate(const VRX_String &file, char delimiter)
{
  if (delimiter == ';') return 0;
  VRX_InputRecordFStream reader(file, delimiter), bySemicolons(file, ';');
  if (reader.NamesDelimiter()) return 0;   // the file's own "sep=" line decides
  reader.PassLeadingEmptyLines();
  bySemicolons.PassLeadingEmptyLines();
  VRX_String record, again;
  if (!reader.ReadFirstRecord(record) || !bySemicolons.ReadFirstRecord(again)) return 0;
  char **fields = nullptr;
  const U16 count = reader.ParseRecord(record, fields);
  VRX_InputRecordFStream::FreeFields(fields);
  const U16 parts = bySemicolons.ParseRecord(again, fields);
  VRX_InputRecordFStream::FreeFields(fields);
  return count == 1 && parts >= 2;
}
