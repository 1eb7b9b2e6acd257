/* CTransferDialog: the Motif transfer-type chooser ("Import" / "Export"):
** the label "s_TransferType", the list "exportTypeList", the description
** "descriptionText" and the buttons "btn_Ok", "btn_Cancel", "btn_help".
** A double click on a row presses OK. */
#ifndef CTRANSFERDIALOG_H
#define CTRANSFERDIALOG_H

// The records before the X headers, which define Status.
#include "VRX_TransferDialog.h"

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"

class CTransferDialog : public BxUIComponent, public CDialog, public VRX_TransferDialog {
public:
  /* 1 when the user confirmed a kind (kind and the two data flags of the
  ** record set), else 0 and the record unchanged. */
  static int Display(Widget parent, VRX_Database *db, VRX_TransferType &type);
  /* Called with each dialog built, before it runs; for tests. */
  static void (*sOnBuilt)(CTransferDialog *dialog);

  CTransferDialog(const char *name, Widget parent, VRX_Database &db, VRX_TransferType &type);
  ~CTransferDialog() override;

  const char *className() override { return "CTransferDialog"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoHelp();
  virtual void DoCancel();
  virtual void DoOK();
  VRX_TListBox<unsigned long> *GetListBox() override { return mList; }
  void SetInput(VRX_TransferType &type) override;
  void HandleError(int code) override;
  int Show(BxUIComponent *content) override;

  TListBox<unsigned long> *List() const { return mList; }
  Widget OkButton() const { return mOk; }
  Widget CancelButton() const { return mCancel; }
  Widget Description() const { return mDescription; }

private:
  void ShowDescription();

  TListBox<unsigned long> *mList = nullptr;
  U16 mRow = 0;
  Widget mForm = nullptr, mOk = nullptr, mCancel = nullptr, mHelp = nullptr, mDescription = nullptr;
};

#endif
