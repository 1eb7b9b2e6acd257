#include "VRX_UserInfoDialog.h"

#include <cstring>

#include "VRX_DataFrame.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "apicodes.h"
#include "VRX_Profile.h"
#include "oviapi2.h"

namespace {

const char kModule[] = "VRX_UserInfoDialog";

}  // namespace

// Last name, first name, initials, employee number, phone, extension, fax,
// job title, address: one less than each record field.
const unsigned short VRX_UserInfoDialog::kWidths[9] = {40, 16, 5, 10, 20, 5, 20, 32, 128};

VRX_UserInfoDialog::VRX_UserInfoDialog(VRX_Database &db, const OVIAPI_Item &item)
    : mDB(db), mEditable(IsOwnRecord(db, item)), mItem(item)
{
}

VRX_UserInfoDialog::~VRX_UserInfoDialog() {}

int VRX_UserInfoDialog::IsOwnRecord(VRX_Database &db, const OVIAPI_Item &item)
{
  if (db.GetState() < 3) return 0;
  try {
    OVIAPI_xItemId current = db.GetCurrentItemIdx();
    return !ItemIdxIsNull(&current) && ItemIdxEqual(&current, &item.ItemKey) ? 1 : 0;
  } catch (int) {
    return 0;   // no session to ask: read only
  }
}

void VRX_UserInfoDialog::InitDialog(const OVIAPI_Item &item)
{
  mItem = item;
  VRX_String *texts[9] = {&mLastName, &mFirstName, &mInitials, &mEmployeeNo, &mPhone,
                          &mExtension, &mFax, &mJobTitle, &mOfficeAddress};
  const char *fields[9] = {mItem.X400_Name.SurName, mItem.X400_Name.GivenName, mItem.X400_Name.Initials,
                           mItem.EmployeeNo, mItem.Phone, mItem.Extension, mItem.Fax, mItem.JobTitle,
                           mItem.Address};
  for (int i = 0; i < 9; i++) *texts[i] = VRX_String(fields[i], strnlen(fields[i], kWidths[i]));
  SetData();
}

int VRX_UserInfoDialog::OnOK()
{
  if (!mEditable) return 1;
  GetData();
  OVIAPI_Item record = mItem;
  const VRX_String *texts[9] = {&mLastName, &mFirstName, &mInitials, &mEmployeeNo, &mPhone,
                                &mExtension, &mFax, &mJobTitle, &mOfficeAddress};
  char *fields[9] = {record.X400_Name.SurName, record.X400_Name.GivenName, record.X400_Name.Initials,
                     record.EmployeeNo, record.Phone, record.Extension, record.Fax, record.JobTitle,
                     record.Address};
  for (int i = 0; i < 9; i++) {
    size_t n = texts[i]->GetSize();
    if (n > kWidths[i]) n = kWidths[i];
    memset(fields[i], 0, kWidths[i] + 1);
    memcpy(fields[i], texts[i]->GetText(), n);
  }
  // The right is checked again now: only the signed-in user's own record.
  if (!IsOwnRecord(mDB, record)) VRX_Except::ThrowServiceError(kModule, 10, OVI_E_NOTALLOWED);
  mDB.ChangeCurrentItem(record);
  mItem = record;
  VRX_GenPrefs::RemoveItemFromNameCache(record.ItemKey);
  VRX_String name;
  VRX_GenPrefs::FormatItemGivenNameInitialsSurName(record, mDB, name);
  if (VRX_Profile *profile = mDB.GetProfile()) {
    profile->mSection = "MVSCHED";
    profile->PutStr("UserName", name.GetText());
  }
  VRX_DataFrame::NotifyUserInfoChanged(record.ItemKey);
  return 1;
}
