/* VRX_AddrBookView: the logic of the view of an address-book window: the
** tree of the book's entries beside the entry form of four tab pages.
**
** The form shows nothing ("No Selection"), a stored entry, or a new one
** (the blank row). Every change of the tree's selection, a column sort and
** Cleanup pass through OnSelectionChanged: a changed form is written first
** with the list of the fields changed on it (the names as "LASTNAME" and
** "FIRSTNAME"), then the new selection is shown. A write that failed is
** reported and keeps the form, its edit and the list: nothing typed is
** lost, and leaving the entry again retries.
**
** Flags the tree reads and sets:
**   mEntryOnForm      the form holds an entry (stored, or a new one)
**   mCreating         the request to select the next new entry is open
**   mNewEntryShown    the tree showed and selected the entry just created
**   mSelectNewEntries the tree may select new entries (on from the start)
**
** The Motif view (CAddrBookView) supplies the widgets: the tree list, the
** names, filling and collecting the form, the dialogs and the alerts. The
** defaults here answer as a view without widgets would (questions No).
**
** Failures are shown with the unexpected-error alerts, module
** "VRX_AddrBookView": 100 Initialise, 150 emptying the changed-field list,
** 250 reading an entry, 500 the cache's entry notices, 10 a bookmark
** written through the form; writes report as the entry dialog's.
*/
#ifndef VRX_ADDRBOOKVIEW_H
#define VRX_ADDRBOOKVIEW_H

#include "VRX_ABSettingsPages.h"
#include "VRX_AddrBookEntryBook.h"
#include "VRX_AddrBookFrame.h"
#include "VRX_DataView.h"
#include "oviabook.h"

class VRX_AddrBookListBox;
class VRX_ABPagePersonal;
class VRX_ABPageNotes;

class VRX_AddrBookView : public VRX_DataView, public VRX_AddrBookEntryBook {
public:
  enum { kAskLimit = 22741, kLimitReached = 22742, kPersonalKind = 22744, kPublicKind = 22745,
         kNotShown = 22813, kAskDelete = 22619, kAskDeleteWithFolders = 22798, kAskDeleteFolder = 22804 };

  explicit VRX_AddrBookView(VRX_AddrBookFrame &frame);
  ~VRX_AddrBookView() override;
  VRX_AddrBookFrame &GetABFrame() const { return mABFrame; }

  // ---- what the tree asks ----
  virtual VRX_AddrBookListBox *GetListBox() = 0;
  /* The entry dialog on a new entry when the book can take one. */
  virtual void CreateNewEntry();
  virtual void OnABEntryEditStart(const OVIAPI_xFHId &id);
  /* mode 0 edit, 1 new, 2 view; non-zero when the user confirmed. */
  virtual int ShowABRecDialog(OVIAPI_AddressBookEntry &entry, int mode) = 0;
  /* 1 to go on deleting. */
  virtual int DisplayDeleteWarning() = 0;
  /* 1 when the form held the entry and the view changed its bookmark. */
  virtual int UpdateBookmarkIfNecessary(const OVIAPI_xFHId &id, int set);
  virtual void OnABEntryCreateByVCardFinish();
  /* The entry the form holds (the edit buffer). */
  virtual const OVIAPI_AddressBookEntry &GetFormEntry() const { return mRecord; }

  // ---- the view's operations ----
  virtual void Initialise();
  virtual void Cleanup();
  void OnSelectionChanged();
  void OnColumnSort(U16 column);
  void OnLocalPrefsChanged(VRX_ADBOOK_PREFSFLAGS &flags);
  void OpenSelectedEntry();
  void DuplicateSelectedEntry();
  void DeleteSelectedEntry();
  void BookmarkSelectedEntry(int set);
  void SelectNextBookmark();
  /* 1 when n entries (or, the user agreeing, the allowed fewer) may be added. */
  int CanAddABEntries(unsigned long wanted, unsigned long &allowed);
  void FilterOpenFolders();
  virtual void InitListBox();
  /* The text of one list column for an entry summary; kinds 0, 24, 25 and
  ** unknown ones leave the text as given. */
  static void FormatColumnString(const OVIAPI_AddressBookSubEntry &entry, VRX_ADBOOK_PREFS::VRX_ABRec_Column kind,
                                 VRX_String &text);
  /* Writes the form now when it changed (before a close or an exit). */
  int SavePendingEdit();

  // ---- supplied by the widgets ----
  virtual void ResetColumnHeaders() {}
  virtual void SelectFolder(U16 row);
  virtual void RefreshList();
  virtual void SetDirtyBit(int) {}
  /* Alerts: a question answered 1 for Yes; information; an error. */
  virtual int AskQuestion(const VRX_String &) { return 0; }
  virtual void ShowInformation(const VRX_String &) {}
  virtual void ShowError(const VRX_String &) {}

  // ---- VRX_AddrBookEntryBook: the names and the form ----
  void GetNames(VRX_String &last, VRX_String &first) override;
  void MailMessage(const OVIAPI_xInstanceId &, VRX_String &, unsigned long) override {}
  /* The pages and the names into the edit buffer; changed names are
  ** reported into the changed-field list. */
  int GetData() override;
  void SetData() override {}

  // ---- the item cache's notices ----
  void OnABRecordsModified(VRX_DataView *origin) override;
  int OnAddrBookModified(VRX_DataView *origin) override;
  void OnEventsModified(VRX_DataView *origin) override;
  void OnGenPrefsChanged(int names, int resourceNames, int shortDate, int longDate, int other) override;
  void OnAddressBookRefresh() override;

  int IsChanged() const { return mChanged; }
  int IsNewEntry() const { return mNewEntry; }

  S32 mEntryOnForm = 0;
  S32 mCreating = 0;
  S32 mNewEntryShown = 0;
  S32 mSelectNewEntries = 1;
  S32 mAskBeforeDelete = 0;

protected:
  /* Writes the edit buffer when the form changed; 0 after a failure. */
  int WriteForm();
  void ReadEntry(const OVIAPI_xFHId &id, OVIAPI_AddressBookEntry &entry);
  void InitPages(EABEntryDialogMode mode);
  void GiveLabels();
  void ReportFailure(int thrown, int label);

  VRX_AddrBookFrame &mABFrame;
  U16 mColumnCount = 0;
  OVIAPI_AddressBookEntry mCurrentEntry;
  OVIAPI_xFHId mEditing;
  S32 mChanged = 0;
  S32 mNewEntry = 0;
};

#endif
