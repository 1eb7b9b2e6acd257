#include "VRX_ImportABPage.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "VRX_ABFieldLines.h"
#include "VRX_ABHeaderMap.h"
#include "VRX_ABRec.h"
#include "VRX_ABTypedColumns.h"
#include "VRX_Database.h"
#include "VRX_ImportBook.h"
#include "VRX_InputRecordFStream.h"
#include "VRX_Profile.h"
#include "VRX_TicTac.h"

namespace {

const char kSection[] = "IMPORTABOPTIONS";
const U16 kRecordCaption = 22740;   // "Record %1!d! of %2!d!"
const U16 kHeaderCaption = 22836;   // the same, of the header line
const U16 kTooMany = 22741;
const U16 kNoRoom = 22742;
const U16 kSomeRoom = 22743;
const U16 kPersonal = 22744;
const U16 kPublic = 22745;
const U16 kFirstLineIds = 32;   // ids on the first profile line, 31 on the others
const U32 kPersonalBook = 2;

U16 Rows() { return VRX_ABRec::GetNumABFields(); }
// a file may have more columns than the book has fields
U16 Columns() { return kABImportColumns; }

}  // namespace

VRX_ImportABPage::VRX_ImportABPage(VRX_Database &db) : VRX_ImportPageBase(db), mFieldIds(Columns(), 0)
{
  mSettings.fieldIds = mFieldIds.data();
  LoadProfileSettings();
}

VRX_ImportABPage::~VRX_ImportABPage()
{
  FreeDataRecord();
  delete mReader;
}

void VRX_ImportABPage::LoadProfileSettings()
{
  if (mProfileLoaded) return;
  mProfileLoaded = 1;
  VRX_TicTac busy;
  busy.Start();
  mSettings.owner = mDatabase.GetCurrentItemIdx();
  std::fill(mFieldIds.begin(), mFieldIds.end(), 0);
  VRX_Profile *profile = mDatabase.GetProfile();
  U16 lines = 0;
  if (profile) {
    profile->mSection = kSection;
    mSettings.book.ABId = profile->GetU32("ImportABId", 0);
    mSettings.book.NodeId = static_cast<U16>(profile->GetU32("ImportABNodeId", 0));
    lines = profile->GetU16("ImportABFieldsNumLines", 0);
  }
  if (lines == 0) {
    // the field table's order
    U16 column = 0;
    for (U16 row = 1; row <= Rows(); row++)
      if (VRX_ABRec::GetIndexedFieldId(row) != 0) mFieldIds[column++] = VRX_ABRec::GetIndexedFieldId(row);
    mSettings.columns = Rows();
    return;
  }
  mSettings.columns = ReadABFieldLines(*profile, "ImportABFields", lines, mFieldIds.data(), Columns());
}

void VRX_ImportABPage::SaveSettingsToProfile()
{
  VRX_Profile *profile = mDatabase.GetProfile();
  if (profile == nullptr) return;
  VRX_TicTac busy;
  busy.Start();
  profile->mSection = kSection;
  profile->PutU32("ImportABId", mSettings.book.ABId);
  profile->PutU32("ImportABNodeId", mSettings.book.NodeId);
  WriteABFieldLines(*profile, "ImportABFields", mFieldIds.data(), std::min<U16>(mSettings.columns, Columns()),
                    kFirstLineIds);
}

void VRX_ImportABPage::SetInput(const VRX_TransferType &type)
{
  mTransfer.kind = type.kind;
  mTransfer.import = type.import;
  mTransfer.calendarData = type.calendarData;
  mTransfer.addressBookData = type.addressBookData;
  mTransfer.path = type.path;
  FreeDataRecord();
  delete mReader;
  mReader = new VRX_InputRecordFStream(mTransfer.path, AddressBookDelimiter(type.kind));
  // empty lines before the header are no records
  mReader->PassLeadingEmptyLines();
  mSettings.headerLine = 0;
  mColumnsNote = "";
  ShowColumnsNote(mColumnsNote);
  if (mReader->CountRecords() == 0) return;
  VRX_String record;
  if (mReader->ReadFirstRecord(record)) mFieldCount = mReader->ParseRecord(record, mFields);
  // a first record naming the columns is a header line, no entry; its
  // columns go to the fields they name, whatever an earlier file's mapping
  std::vector<U32> named(Columns(), 0);
  mSettings.headerLine = MapABHeader(mFields, mFieldCount, named.data(), Columns()) != 0 ? 1 : 0;
  if (mSettings.headerLine) {
    std::copy(named.begin(), named.end(), mFieldIds.begin());   // the settings point into mFieldIds
    mSettings.columns = Columns();
    MapTypedColumns();
  } else if (mFieldCount != 0) {
    // a header of names the book does not know (another language, another
    // program's) would go in as an entry, its values to the fields in turn
    mColumnsNote = "Record 1 does not name its columns after fields of the address book, so it will be "
                   "imported as an entry, and each column fills the field shown beside it. If record 1 names "
                   "the columns, map them with Map To, or give them fields' names (such as \"Last Name\") in "
                   "the file.";
    ShowColumnsNote(mColumnsNote);
  }
  FillTable();
  UpdateDataRecord();
  FillBooks();
  UpdateButtons();
}

/* Phones and addresses whose type a column gives go where the first
** entry's types say. */
void VRX_ImportABPage::MapTypedColumns()
{
  VRX_ABTypedColumns typed;
  typed.Find(mFields, mFieldCount);
  VRX_String record;
  if (typed.Empty() || !mReader->ReadRecord(2, record)) return;
  char **first = nullptr;
  const U16 count = mReader->ParseRecord(record, first);
  typed.Apply(first, count, mFieldIds.data(), Columns(), 1);
  VRX_InputRecordFStream::FreeFields(first);
  mReader->ReadFirstRecord(record);
}

void VRX_ImportABPage::FillBooks()
{
  ChooserClear();
  VRX_ABAutoSet set(mDatabase.GetABSession());
  U32 count = 0;
  int more = 0;
  VRX_String all("*");
  mDatabase.AddressBookSelect(0, mDatabase.GetCurrentItemIdx().NodeId, all, 3, 0, 100, set, count, more);
  int any = 0;
  if (count != 0) {
    VRX_XAddressBookMap books;
    int end = 0;
    mDatabase.EnumerateAddressBooks(set, 1, books, end, count);
    OVIAPI_xAddressBookId id;
    OVIAPI_AddressBook book;
    for (bool go = books.GetFirst(id, book); go; go = books.GetNext(id, book)) {
      ChooserAdd(VRX_String(book.Name), id);
      any = 1;
    }
  }
  if (!any) {
    EnableABMenu(0);
    return;
  }
  if (!ChooserSelect(mSettings.book)) {
    OVIAPI_xAddressBookId first;
    ChooserSelected(first);
  }
  ChooserSelected(mSettings.book);
}

void VRX_ImportABPage::FillTable()
{
  TableClear();
  // the table's rows are fixed by the first record
  const U16 rows = std::min<U16>(mFieldCount, Columns());
  for (U16 i = 0; i < rows; i++) {
    TableAddRow(VRX_String(mFields && mFields[i] ? mFields[i] : ""));
    SetTableRowField(i, 0);
    if (i < mSettings.columns && mFieldIds[i] != 0) MapRow(i, mFieldIds[i]);
  }
  mSettings.columns = TableRows();
  UpdateButtons();
}

void VRX_ImportABPage::ShowRecord()
{
  const U16 rows = TableRows();
  for (U16 i = 0; i < rows; i++)
    TableSetCell(i, 0, VRX_String(i < mFieldCount && mFields && mFields[i] ? mFields[i] : ""));
  VRX_String caption;
  caption.Format(mSettings.headerLine && CurrentRecord() == 1 ? kHeaderCaption : kRecordCaption,
                 static_cast<int>(CurrentRecord()), static_cast<int>(RecordCount()));
  UpdateRecordCaption(caption);
}

void VRX_ImportABPage::UpdateDataRecord() { ShowRecord(); }

void VRX_ImportABPage::FreeDataRecord()
{
  VRX_InputRecordFStream::FreeFields(mFields);
  mFieldCount = 0;
}

U32 VRX_ImportABPage::RecordCount() { return mReader ? mReader->CountRecords() : 0; }

U32 VRX_ImportABPage::EntryCount()
{
  const U32 records = RecordCount();
  return mSettings.headerLine && records != 0 ? records - 1 : records;
}

U32 VRX_ImportABPage::CurrentRecord() const { return mReader ? mReader->GetCurrentRecord() : 0; }

void VRX_ImportABPage::OnNextButton()
{
  if (mReader == nullptr) return;
  VRX_String record;
  if (mReader->ReadNextRecord(record)) {
    FreeDataRecord();
    mFieldCount = mReader->ParseRecord(record, mFields);
    UpdateDataRecord();
  }
  UpdateButtons();
}

void VRX_ImportABPage::OnPrevButton()
{
  if (mReader == nullptr) return;
  VRX_String record;
  if (mReader->ReadPrevRecord(record)) {
    FreeDataRecord();
    mFieldCount = mReader->ParseRecord(record, mFields);
    UpdateDataRecord();
  }
  UpdateButtons();
}

void VRX_ImportABPage::FieldLabel(U32 fieldId, VRX_String &label)
{
  ABFieldLabel(mDatabase, mSettings.book, fieldId, label);
}

void VRX_ImportABPage::MapRow(U16 row, U32 fieldId)
{
  if (row >= TableRows()) return;
  const U32 before = TableRowField(row);
  if (before != 0) EnableABFieldInMenu(before, 1);
  if (row < Columns()) mFieldIds[row] = fieldId;
  VRX_String label;
  if (fieldId != 0) FieldLabel(fieldId, label);
  TableSetCell(row, 1, label);
  SetTableRowField(row, fieldId);
  if (fieldId != 0) EnableABFieldInMenu(fieldId, 0);
}

void VRX_ImportABPage::OnMapTo(U32 fieldId)
{
  const std::vector<U16> selected = TableSelection();
  if (selected.empty() || fieldId == 0) return;
  // a field is mapped to one column at most
  for (U16 i = 0; i < TableRows(); i++)
    if (i != selected[0] && TableRowField(i) == fieldId) MapRow(i, 0);
  MapRow(selected[0], fieldId);
  if (selected[0] + 1 < TableRows()) TableSelectOnly(static_cast<U16>(selected[0] + 1));
  UpdateButtons();
}

void VRX_ImportABPage::OnClearButton()
{
  for (U16 row : TableSelection()) MapRow(row, 0);
  UpdateButtons();
}

void VRX_ImportABPage::UpdateButtons()
{
  const size_t selected = TableSelection().size();
  EnableClearButton(selected >= 1);
  EnableFieldsMenu(selected == 1);
  const U32 records = RecordCount();
  if (records != 0) {
    EnablePrevButton(CurrentRecord() > 1);
    EnableNextButton(!(mReader->IsCountFinal() && CurrentRecord() >= records));
  } else {
    EnablePrevButton(0);
    EnableNextButton(0);
  }
  if (mOwner) mOwner->UpdateOKButton();
}

void VRX_ImportABPage::GetInputMapping()
{
  const U16 rows = std::min<U16>(TableRows(), Columns());
  for (U16 i = 0; i < rows; i++) mFieldIds[i] = TableRowField(i);
  for (U16 i = rows; i < Columns(); i++) mFieldIds[i] = 0;
  mSettings.columns = rows;
}

void VRX_ImportABPage::GetPageData()
{
  OVIAPI_xAddressBookId chosen;
  if (ChooserSelected(chosen)) mSettings.book = chosen;
  GetInputMapping();
}

VRX_TransferABSettings *VRX_ImportABPage::GetOutput()
{
  GetPageData();
  return &mSettings;
}

void VRX_ImportABPage::NotifyAdBookChanged()
{
  OVIAPI_xAddressBookId chosen;
  if (ChooserSelected(chosen)) mSettings.book = chosen;
  UpdateCustomLabels();
  CheckABLimits();
}

void VRX_ImportABPage::UpdateCustomLabels()
{
  ForEachABUserFieldLabel(mDatabase, mSettings.book, [this](U32 id, const VRX_String &label) {
    ChangeABMenuFieldName(id, label);
    for (U16 row = 0; row < TableRows(); row++)
      if (TableRowField(row) == id) TableSetCell(row, 1, label);
  });
}

U32 VRX_ImportABPage::Room(U32 &limit, VRX_String &kind)
{
  U32 room = 0;
  OVIAPI_AddressBook book;
  memset(&book, 0, sizeof book);
  U32 security = kPersonalBook;
  try {
    mDatabase.AddressBookGetById(0, mSettings.book, book);
    security = book.Security;
  } catch (int) {
  }
  const bool personal = security == kPersonalBook;
  kind.Load(personal ? kPersonal : kPublic);
  limit = personal ? mDatabase.mMaxPersABEntries : mDatabase.mMaxPublicABEntries;
  // the data layer's room never wraps below 0; a failed count is no room
  if (!mDatabase.CanAddABEntriesTo(mSettings.book, mDatabase.GetCurrentItemIdx(), room)) room = 0;
  return room;
}

void VRX_ImportABPage::CheckABLimits()
{
  U32 limit = 0;
  VRX_String kind;
  const U32 room = Room(limit, kind);
  mImportLimit = room;
  VRX_String warning;
  if (EntryCount() > room) {
    if (room == 0)
      warning.Format(kNoRoom, kind.GetText(), static_cast<int>(limit));
    else
      warning.Format(kSomeRoom, static_cast<int>(room));
  }
  ShowLimitWarning(warning);
  UpdateButtons();
}

int VRX_ImportABPage::GetOKStatus()
{
  if (mImportLimit == 0 || EntryCount() == 0) return 0;
  GetInputMapping();
  bool mapped = false;
  for (U16 i = 0; i < mSettings.columns; i++) mapped = mapped || mFieldIds[i] != 0;
  if (!mapped) return 0;
  try {
    OVIAPI_AddressBook book;
    mDatabase.AddressBookGetById(0, mSettings.book, book);
  } catch (...) {
    return 0;
  }
  return 1;
}

int VRX_ImportABPage::OKToProceed()
{
  const U32 records = EntryCount();
  U32 limit = 0;
  VRX_String kind;
  const U32 room = Room(limit, kind);
  if (records > room) {
    mImportLimit = room;
    VRX_String question;
    question.Format(kTooMany, static_cast<int>(records), static_cast<int>(limit), kind.GetText(),
                    static_cast<int>(room));
    return AskYesNo(question) ? 1 : 0;
  }
  mImportLimit = records;
  return 1;
}
