#include "VRX_Database.h"

#include "VRX_ChangePasswdDlog.h"

#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_Profile.h"
#include "VRX_WipeText.h"

namespace {
const char kModule[] = "VRX_ChangePasswdDlog";
const long kChangeLabel = 400, kAgeLabel = 410;
const unsigned long kOldRefused = 0x13209, kNewRefused = 0x1320A;
}

VRX_ChangePasswdDlog::VRX_ChangePasswdDlog(VRX_Database &database)
    : mResult(0), mDatabase(database), mContext(database, VRD_WORK_AS_SELF, VRD_VIEW_NONE), mItem({0, 0}),
      mPasswordRequired(0), mMode(0)
{
}

VRX_ChangePasswdDlog::~VRX_ChangePasswdDlog() {}

int VRX_ChangePasswdDlog::NeedPassWord(VRX_Database &database, OVIAPI_xItemId &item, int &required)
{
  item = database.GetCurrentItemIdx();
  required = database.IsPasswordRequired(item);
  return required;
}

void VRX_ChangePasswdDlog::SetInput(const OVIAPI_xItemId &item, int passwordRequired, int mode)
{
  mItem = item;
  mPasswordRequired = passwordRequired;
  mMode = mode;
}

void VRX_ChangePasswdDlog::OnOK()
{
  mResult = 0;
  VRX_String verified, newPassword, oldPassword;
  VRX_WipeOnExit wipeVerified(verified), wipeNew(newPassword), wipeOld(oldPassword);
  GetReEnterPassword(verified);
  GetNewPassword(newPassword);
  GetOldPassword(oldPassword);
  if (newPassword.Compare(oldPassword.GetText()) == 0) {
    HandleError(eSameAsOld);
    SetEditFocus(eNewPassword);
    return;
  }
  if (verified.Compare(newPassword.GetText()) != 0) {
    HandleError(eVerifyDiffers);
    SetEditFocus(eNewPassword);
    return;
  }
  try {
    if (newPassword.GetSize() > 0)
      mDatabase.ItemPassWordChange(mItem, oldPassword, newPassword);
    else
      mDatabase.ItemPassWordSetNotRequired(mItem, oldPassword);
  } catch (int thrown) {
    if (!VRX_Except::IsServiceException(thrown)) return;   // no server code: dropped
    const unsigned long code = VRX_Except::GetServiceError(thrown);
    if (code == kOldRefused || code == kNewRefused) {
      HandleError(code == kOldRefused ? eOldIncorrect : eNewRefused);
      SetEditFocus(eOldPassword);
      return;
    }
    VRX_Except::UnexpectedServiceError(kModule, kChangeLabel, code);
    VRX_Except::ThrowServiceError(kModule, kChangeLabel, code);
  }
  mResult = 1;
  mPasswordRequired = newPassword.GetSize() > 0;
  VRX_Profile *profile = mDatabase.GetProfile();
  if (profile == nullptr) return;
  try {
    const U32 today = GetTodayStartTime();
    const char *saved = profile->mSection;
    profile->mSection = "MVSCHED";
    profile->PutU32("PasswordAge", today);
    profile->mSection = saved;
  } catch (int thrown) {
    // The password is changed already: the dialog still closes as done.
    VRX_Except::UnexpectedException(kModule, kAgeLabel, thrown);
  }
}
