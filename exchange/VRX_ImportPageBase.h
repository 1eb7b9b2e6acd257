/* VRX_ImportPageBase: the base of the import dialog's pages: the data layer
** and the dialog that owns the page. */
#ifndef VRX_IMPORTPAGEBASE_H
#define VRX_IMPORTPAGEBASE_H

class VRX_Database;
class VRX_Import_Book;

class VRX_ImportPageBase {
public:
  explicit VRX_ImportPageBase(VRX_Database &db) : mDatabase(db) {}
  virtual ~VRX_ImportPageBase() {}

  virtual void PrepareToDisplay() { SetPageData(); }
  virtual int PrepareToHide()
  {
    GetPageData();
    return 1;
  }
  /* Controls to settings. */
  virtual void GetPageData() = 0;
  /* Settings to controls. */
  virtual void SetPageData() = 0;

  void SetOwnerDialog(VRX_Import_Book *owner) { mOwner = owner; }
  VRX_Import_Book *GetOwnerDialog() const { return mOwner; }

protected:
  VRX_Database &mDatabase;
  VRX_Import_Book *mOwner = nullptr;
};

#endif
