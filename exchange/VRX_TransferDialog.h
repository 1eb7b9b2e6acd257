/* VRX_TransferDialog: the logic of the transfer-type chooser: the kinds of a
** direction (both offer the delimited address-book files), their calendar flags
** and descriptions, and the last choice per direction in the profile
** ("IMPORTTYPE" / "EXPORTTYPE"). The toolkit class supplies the list. */
#ifndef VRX_TRANSFERDIALOG_H
#define VRX_TRANSFERDIALOG_H

#include "VRX_TListBox.h"
#include "VRX_TransferSettings.h"

class VRX_Database;

class VRX_TransferDialog {
public:
  VRX_TransferDialog(VRX_Database &db);
  virtual ~VRX_TransferDialog();

  virtual VRX_TListBox<unsigned long> *GetListBox() = 0;
  /* Finds the record's kind in the list and remembers its row. */
  virtual void SetInput(VRX_TransferType &type) = 0;
  /* The selected row's calendar flag and description id; false with no row. */
  virtual int GetOptions(int &calendar, U32 &description);
  virtual void GetOutput(VRX_TransferType &out);
  virtual void HandleError(int code) = 0;
  virtual void SetTransferMode(VRX_TransferType &input);
  /* 1 closes the dialog. */
  virtual int OnOK();

  void LoadSettingsFromProfile();
  void SaveSettingsToProfile();
  /* Appends the rows of the direction. */
  void FillTable();

  /* The calendar flag of a kind; false for a kind not in the table. */
  static bool KindCalendarFlag(U32 kind, int &calendar);

  const VRX_TransferType &CurrentKind() const { return *mCurrent; }
  U32 ImportMode() const { return mImportMode; }

protected:
  U32 mImportMode = 0;
  VRX_Database &mDatabase;
  VRX_TransferType *mCurrent;   // owned
};

#endif
