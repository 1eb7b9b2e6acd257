/* VRX_Import_Book: the logic of the import dialog: it takes the settings
** of its pages, builds the engine of the chosen kind, runs it and has the
** pages save their settings (also when the import failed). The toolkit
** class supplies the pages, the OK button and the error alerts. */
#ifndef VRX_IMPORTBOOK_H
#define VRX_IMPORTBOOK_H

#include "VRX_IdMaps.h"
#include "VRX_TransferSettings.h"

class VRX_Database;
class VRX_ImportBase;
class VRX_ImportPageBase;
class VRX_ImportCalendarPage;
class VRX_ImportABPage;

class VRX_Import_Book {
public:
  enum EError { eNone = 0, eInvalidRange = 1, eNoAddressBook = 3, eNoFields = 4 };

  explicit VRX_Import_Book(VRX_Database &db);
  virtual void HandleError(int code) = 0;
  virtual ~VRX_Import_Book();
  virtual void SetPageData(VRX_ImportPageBase *page);
  virtual void GetPageData(VRX_ImportPageBase *page);
  virtual VRX_ImportPageBase *GetCurrentPage() = 0;
  /* The page, only when the transfer carries its data. */
  virtual int ReturnCalPage(VRX_ImportCalendarPage *&page) = 0;
  virtual int ReturnABPage(VRX_ImportABPage *&page) = 0;
  /* The engine of the transfer's kind (null for a kind without one); 0, or
  ** an error code to show. */
  virtual int ReturnImportBase(VRX_TransferCalSettings &cal, VRX_TransferABSettings &ab, const VRX_String &path,
                               VRX_ImportBase *&engine);
  virtual int ReturnVCalImportObject(VRX_TransferCalSettings &cal, const VRX_String &path,
                                     VRX_ImportBase *&engine) = 0;
  virtual void EnableOKButton() = 0;
  virtual void DisableOKButton() = 0;
  virtual int OKToProceedForEachPage();

  VRX_TransferType *GetTransferType() const { return mTransfer; }
  void SetTransferType(VRX_TransferType *transfer) { mTransfer = transfer; }
  void UpdateOKButton();
  /* 1 when the import succeeded (the dialog closes). */
  int OnOK();
  /* The page's settings with the final UTC range; 0 after error 1. */
  int GetCalSettings(VRX_ImportCalendarPage *page, VRX_TransferCalSettings &settings);
  /* The page's mapping; 0 after error 3 (no readable book) or 4 (no column
  ** mapped). */
  int GetABSettings(VRX_ImportABPage *page, VRX_TransferABSettings &settings);

  VRX_XItemMap &TargetAgendas() { return mTargets; }

protected:
  VRX_XItemMap mTargets;
  VRX_TransferType *mTransfer = nullptr;   // the caller's
  VRX_Database &mDatabase;
};

#endif
