#include "VRX_ExportABPage.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "VRX_ABFieldLines.h"
#include "VRX_ABRec.h"
#include "VRX_Database.h"
#include "VRX_ExportBook.h"
#include "VRX_Profile.h"
#include "VRX_TicTac.h"

namespace {

const char kSection[] = "EXPORTABOPTIONS";
const U16 kFirstLineIds = 31;   // ids on the first profile line, 30 on the others

U16 Rows() { return VRX_ABRec::GetNumABFields(); }

}  // namespace

VRX_ExportABPage::VRX_ExportABPage(VRX_Database &db) : VRX_EPageBase(db), mFieldIds(Rows() + 1, 0)
{
  // ids from position 1 on; position 0 stays 0
  mSettings.fieldIds = mFieldIds.data();
}

VRX_ExportABPage::~VRX_ExportABPage() {}

void VRX_ExportABPage::Initialize()
{
  mSettings.owner = mDatabase.GetCurrentItemIdx();
  mSettings.columns = 0;
  mFieldCount = 0;
  LoadProfileSettings();
}

void VRX_ExportABPage::LoadProfileSettings()
{
  if (mLoaded) return;
  mLoaded = 1;
  VRX_TicTac busy;
  busy.Start();
  std::fill(mFieldIds.begin(), mFieldIds.end(), 0);
  mSettings.owner = mDatabase.GetCurrentItemIdx();
  VRX_Profile *profile = mDatabase.GetProfile();
  U16 lines = 0;
  if (profile) {
    profile->mSection = kSection;
    mSettings.book.ABId = profile->GetU32("ExportABId", 0);
    mSettings.book.NodeId = static_cast<U16>(profile->GetU32("ExportABNodeId", 0));
    lines = profile->GetU16("ExportABFieldsNumLines", 0);
  }
  U16 count = 0;
  if (lines == 0) {
    for (U16 row = 1; row <= Rows(); row++)
      if (VRX_ABRec::GetIndexedFieldId(row) != 0) mFieldIds[++count] = VRX_ABRec::GetIndexedFieldId(row);
  } else {
    count = ReadABFieldLines(*profile, "ExportABFields", lines, &mFieldIds[1], Rows());
  }
  mSettings.columns = count;
}

void VRX_ExportABPage::SaveSettingsToProfile()
{
  VRX_Profile *profile = mDatabase.GetProfile();
  if (profile == nullptr) return;
  VRX_TicTac busy;
  busy.Start();
  profile->mSection = kSection;
  profile->PutU32("ExportABId", mSettings.book.ABId);
  profile->PutU32("ExportABNodeId", mSettings.book.NodeId);
  WriteABFieldLines(*profile, "ExportABFields", &mFieldIds[1], mSettings.columns, kFirstLineIds);
}

void VRX_ExportABPage::SetInput(const VRX_TransferType &type)
{
  mTransfer.kind = type.kind;
  mTransfer.import = type.import;
  mTransfer.calendarData = type.calendarData;
  mTransfer.addressBookData = type.addressBookData;
  mTransfer.path = type.path;
}

void VRX_ExportABPage::GenerateAdBookMenu()
{
  ChooserClear();
  VRX_ABAutoSet set(mDatabase.GetABSession());
  U32 count = 0;
  int more = 0;
  VRX_String all("*");
  mDatabase.AddressBookSelect(0, mDatabase.GetCurrentItemIdx().NodeId, all, 3, 0, 100, set, count, more);
  if (count == 0) return;
  VRX_XAddressBookMap books;
  int end = 0;
  mDatabase.EnumerateAddressBooks(set, 1, books, end, count);
  OVIAPI_xAddressBookId id;
  OVIAPI_AddressBook book;
  for (bool go = books.GetFirst(id, book); go; go = books.GetNext(id, book)) ChooserAdd(VRX_String(book.Name), id);
  ChooserSelect(mSettings.book);
}

void VRX_ExportABPage::InitPage()
{
  VRX_EPageBase::InitPage();
  SetPageData();
  FillABFieldNames();
  OVIAPI_xAddressBookId chosen;
  if (ChooserSelected(chosen)) mSettings.book = chosen;
  NotifyAdBookChanged();
}

void VRX_ExportABPage::FieldLabel(U32 fieldId, VRX_String &label)
{
  ABFieldLabel(mDatabase, mSettings.book, fieldId, label);
}

void VRX_ExportABPage::FillABFieldNames()
{
  const U16 columns = mSettings.columns;
  mFieldCount = 0;
  for (U16 i = 1; i <= columns; i++) AddABField(mFieldIds[i]);
}

void VRX_ExportABPage::AddABField(U32 fieldId)
{
  if (fieldId == 0) return;
  for (U16 row = 0; row < ListRows(); row++)
    if (ListRowField(row) == fieldId) return;
  VRX_String label;
  FieldLabel(fieldId, label);
  const std::vector<U16> selected = ListSelection();
  if (!selected.empty()) {
    for (U16 row : selected) ListSelect(row, 0);
    const U16 at = selected.back();
    ListInsert(at, label, fieldId);
    ListSelect(static_cast<U16>(at + 1), 1);
  } else {
    ListInsert(ListRows(), label, fieldId);
  }
  mFieldCount++;
  EnableABFieldInMenu(fieldId, 0);
}

void VRX_ExportABPage::OnAddAllButton()
{
  for (U16 row = 1; row <= Rows(); row++)
    if (VRX_ABRec::GetIndexedFieldId(row) != 0) AddABField(VRX_ABRec::GetIndexedFieldId(row));
  UpdateButtons();
}

void VRX_ExportABPage::OnDeleteButton()
{
  for (std::vector<U16> selected = ListSelection(); !selected.empty(); selected = ListSelection()) {
    const U32 id = ListRowField(selected[0]);
    ListDelete(selected[0]);
    EnableABFieldInMenu(id, 1);
    if (mFieldCount) mFieldCount--;
  }
  UpdateButtons();
}

void VRX_ExportABPage::OnUpButton()
{
  const std::vector<U16> selected = ListSelection();
  if (selected.empty() || selected[0] == 0) return;
  for (U16 row : selected) {
    ListSwap(static_cast<U16>(row - 1), row);
    ListSelect(row, 0);
    ListSelect(static_cast<U16>(row - 1), 1);
  }
  UpdateButtons();
}

void VRX_ExportABPage::OnDownButton()
{
  const std::vector<U16> selected = ListSelection();
  if (selected.empty() || selected.back() + 1 >= ListRows()) return;
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    ListSwap(*it, static_cast<U16>(*it + 1));
    ListSelect(*it, 0);
    ListSelect(static_cast<U16>(*it + 1), 1);
  }
  UpdateButtons();
}

void VRX_ExportABPage::UpdateButtons()
{
  const std::vector<U16> selected = ListSelection();
  if (selected.empty()) {
    EnableUpButton(0);
    EnableDownButton(0);
    EnableDeleteButton(0);
  } else {
    EnableUpButton(selected.front() != 0);
    EnableDownButton(selected.back() + 1 < ListRows());
    EnableDeleteButton(1);
  }
  if (mOwner) mOwner->UpdateOKButton();
}

void VRX_ExportABPage::GetOutputMapping()
{
  const U16 rows = std::min<U16>(ListRows(), Rows());
  for (U16 i = 0; i < rows; i++) mFieldIds[i + 1] = ListRowField(i);
  for (U16 i = rows + 1; i <= Rows(); i++) mFieldIds[i] = 0;
  mSettings.columns = rows;
}

void VRX_ExportABPage::GetPageData()
{
  GetOutputMapping();
  OVIAPI_xAddressBookId chosen;
  if (ChooserSelected(chosen)) mSettings.book = chosen;
}

void VRX_ExportABPage::GetOutput(VRX_TransferABSettings &out)
{
  GetPageData();
  out.book = mSettings.book;
  out.owner = mSettings.owner;
  out.columns = mSettings.columns;
  // the columns from position 1 on
  out.fieldIds = mSettings.fieldIds + 1;
}

int VRX_ExportABPage::GetOKStatus()
{
  if (ListRows() == 0) return 0;
  try {
    OVIAPI_AddressBook book;
    mDatabase.AddressBookGetById(0, mSettings.book, book);
  } catch (...) {
    return 0;
  }
  return 1;
}

int VRX_ExportABPage::PreSelectAB(const OVIAPI_xAddressBookId &id)
{
  if (!ChooserSelect(id)) return 0;
  mSettings.book = id;
  return 1;
}

void VRX_ExportABPage::NotifyAdBookChanged()
{
  UpdateCustomLabels();
  if (mOwner) mOwner->UpdateOKButton();
}

void VRX_ExportABPage::UpdateCustomLabels()
{
  ForEachABUserFieldLabel(mDatabase, mSettings.book, [this](U32 id, const VRX_String &label) {
    ChangeABMenuFieldName(id, label);
    for (U16 row = 0; row < ListRows(); row++)
      if (ListRowField(row) == id) ListSetLabel(row, label);
  });
}
