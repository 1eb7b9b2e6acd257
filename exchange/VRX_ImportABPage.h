/* VRX_ImportABPage: the logic of the import dialog's address-book page: the
** book to import into, one record of the file shown at a time, and the
** mapping of the file's columns to address-book fields, kept in the
** transfer settings and in the profile section "IMPORTABOPTIONS"; the room
** the book has left limits the import.
**
** The table has one row per field of the file's first record (at most one
** per address-book field); rows and columns count from 0 here. The widget
** operations are the toolkit page's. */
#ifndef VRX_IMPORTABPAGE_H
#define VRX_IMPORTABPAGE_H

#include <vector>

#include "VRX_ImportPageBase.h"
#include "VRX_String.h"
#include "VRX_TransferSettings.h"

class VRX_InputRecordFStream;

class VRX_ImportABPage : public VRX_ImportPageBase {
public:
  enum : U32 { kNoLimit = 0xFFFFFFFFu };

  explicit VRX_ImportABPage(VRX_Database &db);
  ~VRX_ImportABPage() override;

  void GetPageData() override;
  void SetPageData() override { UpdateButtons(); }
  virtual void LoadProfileSettings();
  virtual void SaveSettingsToProfile();
  /* Opens the transfer's file and shows its first record. */
  virtual void SetInput(const VRX_TransferType &type);
  virtual VRX_TransferABSettings *GetOutput();
  U32 GetImportLimit() const { return mImportLimit; }
  virtual int GetOKStatus();
  /* The last check at OK: 1 to go on (the limit then set). */
  virtual int OKToProceed();
  virtual void GetInputMapping();
  virtual void UpdateDataRecord();
  virtual void FillTable();
  virtual void FreeDataRecord();
  virtual void CheckABLimits();
  virtual void OnPrevButton();
  virtual void OnNextButton();
  virtual void OnClearButton();
  virtual void UpdateButtons();
  /* Maps the row's column to the field (0 clears it). */
  virtual void MapRow(U16 row, U32 fieldId);
  /* The menu's choice: maps the selected row and moves the selection on. */
  virtual void OnMapTo(U32 fieldId);
  /* The chooser's book became the one imported into. */
  virtual void NotifyAdBookChanged();
  virtual void UpdateCustomLabels();
  /* Fills the chooser with the books the user may import into. */
  virtual void FillBooks();
  /* The field's label: the book's own for User1 to User4. */
  void FieldLabel(U32 fieldId, VRX_String &label);

  // ---- the toolkit page ----
  virtual void EnableNextButton(int on) = 0;
  virtual void EnablePrevButton(int on) = 0;
  virtual void EnableClearButton(int on) = 0;
  virtual void EnableFieldsMenu(int on) = 0;
  virtual void EnableABMenu(int on) = 0;
  virtual void EnableABFieldInMenu(U32 fieldId, int on) = 0;
  virtual void ChangeABMenuFieldName(U32 fieldId, const VRX_String &label) = 0;
  virtual void ShowLimitWarning(const VRX_String &text) = 0;
  /* The note above the record shown of what record 1 is (empty for none). */
  virtual void ShowColumnsNote(const VRX_String &text) = 0;
  virtual void UpdateRecordCaption(const VRX_String &text) = 0;
  /* The table: rows of two columns (the record's text, the field's label),
  ** each row holding the field id it is mapped to. */
  virtual U16 TableRows() = 0;
  virtual void TableClear() = 0;
  virtual void TableAddRow(const VRX_String &text) = 0;
  virtual void TableSetCell(U16 row, U16 column, const VRX_String &text) = 0;
  virtual U32 TableRowField(U16 row) = 0;
  virtual void SetTableRowField(U16 row, U32 fieldId) = 0;
  virtual std::vector<U16> TableSelection() = 0;
  virtual void TableSelectOnly(U16 row) = 0;
  /* The chooser of books. */
  virtual void ChooserClear() = 0;
  virtual void ChooserAdd(const VRX_String &name, const OVIAPI_xAddressBookId &id) = 0;
  virtual int ChooserSelect(const OVIAPI_xAddressBookId &id) = 0;
  virtual int ChooserSelected(OVIAPI_xAddressBookId &id) = 0;
  /* The Yes/No question of a file larger than the room; 1 for Yes. */
  virtual int AskYesNo(const VRX_String &question) = 0;

  const VRX_TransferABSettings &Settings() const { return mSettings; }
  U32 RecordCount();
  /* The records that become entries: all but a header line. */
  U32 EntryCount();
  U32 CurrentRecord() const;

protected:
  /* The room the book has left, 0 when it cannot be told; the server's
  ** limit and the word for the book's kind. */
  U32 Room(U32 &limit, VRX_String &kind);
  void ShowRecord();
  void MapTypedColumns();

  VRX_TransferABSettings mSettings = {};
  std::vector<U32> mFieldIds;   // one per address-book field
  VRX_TransferType mTransfer;
  U16 mFieldCount = 0;
  char **mFields = nullptr;
  VRX_InputRecordFStream *mReader = nullptr;
  int mProfileLoaded = 0;
  U32 mImportLimit = kNoLimit;
  VRX_String mColumnsNote;
};

#endif
