/* VRX_EPageBase: the base of the export dialog's pages: the data layer, the
** initialised flag and the dialog that owns the page. */
#ifndef VRX_EPAGEBASE_H
#define VRX_EPAGEBASE_H

class VRX_Database;
class VRX_ExportBook;

class VRX_EPageBase {
public:
  explicit VRX_EPageBase(VRX_Database &db) : mDatabase(db) {}
  virtual ~VRX_EPageBase() {}

  virtual void PrepareToDisplay() { SetPageData(); }
  virtual int PrepareToHide()
  {
    GetPageData();
    return 1;
  }
  virtual void GetPageData() = 0;
  virtual void SetPageData() = 0;
  virtual void InitPage() { mInitialised = 1; }

  void SetOwnerDialog(VRX_ExportBook *owner) { mOwner = owner; }
  VRX_ExportBook *GetOwnerDialog() const { return mOwner; }
  int IsInitialised() const { return mInitialised; }

protected:
  VRX_Database &mDatabase;
  int mInitialised = 0;
  VRX_ExportBook *mOwner = nullptr;
};

#endif
