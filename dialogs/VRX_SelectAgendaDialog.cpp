#include "VRX_Database.h"

#include "VRX_SelectAgendaDialog.h"

#include <string.h>

#include "VRX_Error.h"
#include "VRX_Except.h"
#include "VRX_NameCtrl.h"

namespace {
const char kModule[] = "VRX_SelectAgendaDialog";
const long kSearchLabel = 110;
const unsigned long kReported = 0x19A04;
const unsigned long kNoSuchItem = 0x31002, kNoSuchItemElsewhere = 0x31006;

bool IsNameCtrlCode(unsigned long code) { return code >= 0x30001 && code <= 0x30008; }
}

VRX_SelectAgendaDialog::VRX_SelectAgendaDialog(VRX_Database &database, VRX_SELAGENDADLOG_MODE mode)
    : mDatabase(database), mItem(database.GetCurrentItemIdx()), mWorkMode(VRD_WORK_AS_SELF), mNameCtrl(nullptr),
      mContext(database, database.GetCurrentItemIdx(), VRD_WORK_AS_SELF, VRD_VIEW_NONE), mMode(mode)
{
}

VRX_SelectAgendaDialog::~VRX_SelectAgendaDialog() {}

void VRX_SelectAgendaDialog::InitDialog(VRX_NameCtrl *nameCtrl)
{
  mNameCtrl = nameCtrl;
  mNameCtrl->InitNameCtrl(mMode == kSelectTasks ? VRX_NameCtrl::kUsers
                                                : VRX_NameCtrl::kUsers | VRX_NameCtrl::kResources,
                          0, 0);
  OVIAPI_Item item;
  memset(&item, 0, sizeof item);
  mDatabase.GetItemById(mItem, item);
  mNameCtrl->SetFormattedUserName(item);
}

void VRX_SelectAgendaDialog::OnSearch()
{
  try {
    OVIAPI_xItemId picked = {0, 0};
    if (!DisplaySearchDialog(picked)) return;
    OVIAPI_Item item;
    memset(&item, 0, sizeof item);
    mDatabase.GetItemById(picked, item);
    mNameCtrl->SetFormattedUserName(item);
    mItem = picked;
  } catch (int thrown) {
    const unsigned long code = VRX_Except::IsServiceException(thrown) ? VRX_Except::GetServiceError(thrown) : 0;
    if (IsNameCtrlCode(code))
      VRX_Error::DisplayNameCtrlError(code);
    else if (code == kReported)
      return;
    else if (VRX_Except::IsServiceException(thrown))
      VRX_Except::UnexpectedServiceError(kModule, kSearchLabel, code);
    else
      VRX_Except::UnexpectedError(kModule, kSearchLabel);
  }
}

bool VRX_SelectAgendaDialog::OnOK()
{
  try {
    OVIAPI_xItemId item = {0, 0};
    if (!mNameCtrl->GetXItemId(item)) return false;
    OVIAPI_Item record;
    memset(&record, 0, sizeof record);
    mDatabase.GetItemById(item, record);   // fails for an id the server does not know
    mItem = item;
    return true;
  } catch (int thrown) {
    if (!VRX_Except::IsServiceException(thrown)) throw;
    const unsigned long code = VRX_Except::GetServiceError(thrown);
    if (IsNameCtrlCode(code)) {
      VRX_Error::DisplayNameCtrlError(code);
      return false;
    }
    if (code == kNoSuchItem || code == kNoSuchItemElsewhere) {
      HandleError(eUnknownUser);
      return false;
    }
    throw;
  }
}
