/* VRX_ExportBook: the logic of the export dialog: the time range of the
** calendar settings, the writer of the chosen kind, the run and its
** messages, and the OK button's sensitivity from the pages. */
#ifndef VRX_EXPORTBOOK_H
#define VRX_EXPORTBOOK_H

#include "VRX_TransferSettings.h"
#include "morvane/mvdate.h"

class VRX_Database;
class VRX_ExportBase;
class VRX_ExportCalendarPage;
class VRX_ExportABPage;

class VRX_ExportBook {
public:
  enum EError { eNone = 0, eInvalidRange = 1, eNoAddressBook = 3, eNoFields = 4 };

  explicit VRX_ExportBook(VRX_Database &db);
  virtual ~VRX_ExportBook();

  virtual void HandleError(EError error) = 0;
  virtual VRX_TransferType *GetTransferType() { return mTransfer; }
  virtual void InitBook() {}
  /* The writer of the transfer's kind into writer (null for a kind without
  ** one); 0, or a code to show. */
  virtual int ReturnExportBase(VRX_TransferCalSettings *cal, VRX_TransferABSettings *ab, VRX_ExportBase *&writer);
  virtual int ReturnVCalExportObject(VRX_ExportBase *&writer) = 0;
  virtual int ReturnCalPage(VRX_ExportCalendarPage *&page) = 0;
  virtual int ReturnABPage(VRX_ExportABPage *&page) = 0;
  virtual void EnableOKButton() = 0;
  virtual void DisableOKButton() = 0;

  void UpdateOKButton();
  /* 1 when the export succeeded (the dialog closes). */
  int OnOk();

  void SetTransferType(VRX_TransferType *transfer) { mTransfer = transfer; }

protected:
  VRX_Database &mDatabase;
  VRX_TransferType *mTransfer = nullptr;   // the caller's
  MV_DATE mFromDate;
  MV_DATE mToDate;
};

#endif
