#include "VRX_ReconcileDlg.h"

VRX_ReconcileDlg::~VRX_ReconcileDlg() = default;

void VRX_ReconcileDlg::SetInput(const VRX_String &caption, const VRX_String &offlineText, const VRX_String &hostText,
                                const VRX_String &question, U16 iconId)
{
  mCaption = caption;
  mOfflineText = offlineText;
  mHostText = hostText;
  mQuestion = question;
  mIconId = iconId;
  SetPageData();
}
