/* VRX_ExportABPage: the logic of the export dialog's address-book page: the
** book to export and the fields, in order, that become the columns of the
** delimited file, kept in the transfer settings and in the profile section
** "EXPORTABOPTIONS" (lines of at most 31, then 30 ids).
**
** The list holds one row per chosen field, rows counted from 0; each field
** is in it once at most. The widget operations are the toolkit page's. */
#ifndef VRX_EXPORTABPAGE_H
#define VRX_EXPORTABPAGE_H

#include <vector>

#include "VRX_EPageBase.h"
#include "VRX_String.h"
#include "VRX_TransferSettings.h"

class VRX_ExportABPage : public VRX_EPageBase {
public:
  explicit VRX_ExportABPage(VRX_Database &db);
  ~VRX_ExportABPage() override;

  void GetPageData() override;
  void SetPageData() override { UpdateButtons(); }
  void InitPage() override;
  virtual void Initialize();
  virtual void LoadProfileSettings();
  virtual void SaveSettingsToProfile();
  virtual void SetInput(const VRX_TransferType &type);
  virtual int GetOKStatus();
  virtual int PreSelectAB(const OVIAPI_xAddressBookId &id);
  /* The fields of the rows in row order into the settings. */
  virtual void GetOutputMapping();
  virtual void GetOutput(VRX_TransferABSettings &out);
  virtual void NotifyAdBookChanged();
  virtual void OnUpButton();
  virtual void OnDownButton();
  virtual void OnAddAllButton();
  virtual void OnDeleteButton();
  /* Adds the field's row: before the last selected row, else at the end. */
  virtual void AddABField(U32 fieldId);
  virtual void UpdateButtons();
  virtual void UpdateCustomLabels();
  /* The rows of the settings' ids, in order. */
  void FillABFieldNames();
  void FieldLabel(U32 fieldId, VRX_String &label);

  // ---- the toolkit page ----
  virtual void EnableUpButton(int on) = 0;
  virtual void EnableDownButton(int on) = 0;
  virtual void EnableDeleteButton(int on) = 0;
  virtual void EnableABFieldInMenu(U32 fieldId, int on) = 0;
  virtual void ChangeABMenuFieldName(U32 fieldId, const VRX_String &label) = 0;
  virtual U16 ListRows() = 0;
  virtual void ListInsert(U16 row, const VRX_String &label, U32 fieldId) = 0;
  virtual void ListDelete(U16 row) = 0;
  virtual void ListSwap(U16 a, U16 b) = 0;
  virtual void ListSetLabel(U16 row, const VRX_String &label) = 0;
  virtual U32 ListRowField(U16 row) = 0;
  virtual std::vector<U16> ListSelection() = 0;
  virtual void ListSelect(U16 row, int on) = 0;
  virtual void ChooserClear() = 0;
  virtual void ChooserAdd(const VRX_String &name, const OVIAPI_xAddressBookId &id) = 0;
  virtual int ChooserSelect(const OVIAPI_xAddressBookId &id) = 0;
  virtual int ChooserSelected(OVIAPI_xAddressBookId &id) = 0;

  const VRX_TransferABSettings &Settings() const { return mSettings; }
  /* Fills the chooser with the books the user may export. */
  void GenerateAdBookMenu();

protected:
  VRX_TransferABSettings mSettings = {};
  std::vector<U32> mFieldIds;   // one per address-book field
  VRX_TransferType mTransfer;
  int mLoaded = 0;
  U16 mFieldCount = 0;
};

#endif
