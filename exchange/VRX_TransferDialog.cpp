#include "VRX_TransferDialog.h"

#include "VRX_Database.h"
#include "VRX_Profile.h"

namespace {

struct Kind {
  U32 id;
  int calendar;
};

const Kind kKinds[] = {{22543, 1}, {22545, 1}, {22547, 1}, {22549, 0}, {22551, 0}, {22557, 1}, {22559, 1}, {22561, 0}};
// the delimited address-book files after the agenda kinds
const U32 kExportRows[] = {22557, 22559, 22547, 22545, 22543, 22549, 22551};
// the delimited address-book files are imported from here too, semicolons
// as spreadsheets in much of Europe separate them
const U32 kImportRows[] = {22543, 22549, 22551, 22561};

const char kImportSection[] = "IMPORTTYPE";
const char kExportSection[] = "EXPORTTYPE";

}  // namespace

VRX_TransferDialog::VRX_TransferDialog(VRX_Database &db) : mDatabase(db), mCurrent(new VRX_TransferType) {}

VRX_TransferDialog::~VRX_TransferDialog() { delete mCurrent; }

bool VRX_TransferDialog::KindCalendarFlag(U32 kind, int &calendar)
{
  for (const Kind &k : kKinds)
    if (k.id == kind) {
      calendar = k.calendar;
      return true;
    }
  return false;
}

void VRX_TransferDialog::SetTransferMode(VRX_TransferType &input)
{
  mImportMode = input.import;
  FillTable();
  LoadSettingsFromProfile();
  SetInput(*mCurrent);
}

void VRX_TransferDialog::FillTable()
{
  VRX_TListBox<unsigned long> *list = GetListBox();
  if (list == nullptr) return;
  VRX_String name;
  if (mImportMode) {
    for (U32 kind : kImportRows) {
      name.Load(static_cast<unsigned short>(kind));
      list->Add(name, kind);
    }
    return;
  }
  for (U32 kind : kExportRows) {
    name.Load(static_cast<unsigned short>(kind));
    list->Add(name, kind);
  }
}

int VRX_TransferDialog::GetOptions(int &calendar, U32 &description)
{
  VRX_TListBox<unsigned long> *list = GetListBox();
  unsigned short row = 0;
  if (list == nullptr || !list->GetCurrentSelection(row)) {
    calendar = 0;
    description = 0;
    return 0;
  }
  unsigned long kind = 0;
  list->GetData(row, kind);
  int flag = 0;
  if (KindCalendarFlag(kind, flag)) {
    calendar = flag;
    description = kind + 1;
  }
  return 1;
}

void VRX_TransferDialog::GetOutput(VRX_TransferType &out)
{
  VRX_TListBox<unsigned long> *list = GetListBox();
  unsigned short row = 0;
  unsigned long kind = 0;
  if (list != nullptr && list->GetCurrentSelection(row)) list->GetData(row, kind);
  out.kind = kind;
  int calendar = 0;
  U32 description = 0;
  GetOptions(calendar, description);
  out.calendarData = calendar ? 1 : 0;
  out.addressBookData = calendar ? 0 : 1;
}

int VRX_TransferDialog::OnOK()
{
  GetOutput(*mCurrent);
  if (mCurrent->calendarData || mCurrent->addressBookData) return 1;
  HandleError(0);
  return 0;
}

void VRX_TransferDialog::LoadSettingsFromProfile()
{
  VRX_Profile *profile = mDatabase.GetProfile();
  if (profile == nullptr) return;
  if (mImportMode) {
    profile->mSection = kImportSection;
    mCurrent->kind = profile->GetU32("ImportType", kTransferVCalendar);
    mCurrent->calendarData = profile->GetBOOL("ImportCalData", MV_TRUE) ? 1 : 0;
    mCurrent->addressBookData = profile->GetBOOL("ImportABData", MV_FALSE) ? 1 : 0;
  } else {
    profile->mSection = kExportSection;
    mCurrent->kind = profile->GetU32("ExportType", kTransferVCalendar);
    mCurrent->calendarData = profile->GetBOOL("ExportCalData", MV_TRUE) ? 1 : 0;
    mCurrent->addressBookData = profile->GetBOOL("ExportABData", MV_FALSE) ? 1 : 0;
  }
}

void VRX_TransferDialog::SaveSettingsToProfile()
{
  VRX_Profile *profile = mDatabase.GetProfile();
  if (profile == nullptr) return;
  const bool import = mImportMode != 0;
  profile->mSection = import ? kImportSection : kExportSection;
  profile->PutU32(import ? "ImportType" : "ExportType", mCurrent->kind);
  profile->PutBOOL(import ? "ImportCalData" : "ExportCalData", mCurrent->calendarData ? MV_TRUE : MV_FALSE);
  profile->PutBOOL(import ? "ImportABData" : "ExportABData", mCurrent->addressBookData ? MV_TRUE : MV_FALSE);
}
