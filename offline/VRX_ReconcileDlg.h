/* VRX_ReconcileDlg: the upload's yes/no question about one entry changed
** on both sides: the states of both sides, a description of the off-line
** and of the host entry, the question and the entry's icon. The Motif
** dialog (CUploadReconcile) shows them in SetPageData. */
#ifndef VRX_RECONCILEDLG_H
#define VRX_RECONCILEDLG_H

#include "VRX_String.h"

class VRX_ReconcileDlg {
public:
  virtual ~VRX_ReconcileDlg();
  /* Keeps the texts in the order given, then shows them. */
  void SetInput(const VRX_String &caption, const VRX_String &offlineText, const VRX_String &hostText,
                const VRX_String &question, U16 iconId);
  virtual void SetPageData() = 0;

  VRX_String mCaption;
  VRX_String mOfflineText;
  VRX_String mHostText;
  VRX_String mQuestion;
  U16 mIconId = 0;
};

#endif
