/* VRX_AddrBookEntryBook: the logic of the address-book entry dialog.
**
** It holds the working copy of one entry, the dialog's mode, the four
** pages (General, Business, Personal, Notes; not owned) and the list of
** changed field names the pages report into (owned). OnOK writes the
** entry with that list, its two note streams and moves the daily notes of
** linked dates the user changed.
**
** The two names are reported as "LASTNAME" and "FIRSTNAME" when they
** differ from the record's, so that an on-line update writes them; an
** edit that changed nothing is not sent at all (the server refuses an
** empty list). A linked note whose date changed is moved to the date's
** next occurrence from today, never into the past. A failed save is
** reported and OnOK answers 0: the dialog stays open.
*/
#ifndef VRX_ADDRBOOKENTRYBOOK_H
#define VRX_ADDRBOOKENTRYBOOK_H

#include "VRX_String.h"
#include "oviabook.h"
#include "ovirecs.h"
#include "morvane/list.h"
#include "morvane/mvdate.h"

class VRX_ABPageBase;
class VRX_Database;
class VRX_ABPagePersonal;
class VRX_ABPageNotes;

class VRX_AddrBookEntryBook {
public:
  enum EABEntryDialogMode : S32 { kEditEntry = 0, kNewEntry = 1, kViewEntry = 2 };
  enum { kGeneralTab = 0, kBusinessTab = 1, kPersonalTab = 2, kNotesTab = 3 };

  VRX_AddrBookEntryBook();
  virtual ~VRX_AddrBookEntryBook();

  /* Last and first name as currently typed. */
  virtual void GetNames(VRX_String &last, VRX_String &first) = 0;
  /* The mail-message dialog for the occurrence. */
  virtual void MailMessage(const OVIAPI_xInstanceId &instance, VRX_String &caption, unsigned long flags) = 0;
  virtual void InitDialog(EABEntryDialogMode mode);
  /* Names into the record. */
  virtual int GetData() = 0;
  /* The record's names shown. */
  virtual void SetData() = 0;
  /* Whether to mail the attendees of a moved daily note (1 yes). */
  virtual int QueryMailAttendees();

  void SetCCLPages(VRX_ABPageBase *general, VRX_ABPageBase *business, VRX_ABPagePersonal *personal,
                   VRX_ABPageNotes *notes);
  void SetInput(OVIAPI_xFHId id, VRX_Database &db, const OVIAPI_AddressBook &book);
  void SetInput(OVIAPI_AddressBookEntry &entry, const OVIAPI_AddressBook &book);
  void GetOutput(OVIAPI_AddressBookEntry &entry) const;
  /* 1 when saved (or nothing to save); 0 after a reported failure. */
  int OnOK();
  int GetPageData(VRX_ABPageBase *page);
  void SetPageData(VRX_ABPageBase *page);
  void CheckStaleEvents(OVIAPI_AddressBookEntry &entry);

  /* The help topic of the mode and tab (kGeneralTab...); 0 for none. */
  static unsigned short HelpTopic(EABEntryDialogMode mode, int tab);
  /* The next occurrence, from today, of the date's day and month (the date
  ** itself when it lies in a later year); 29 February gives 28 February in
  ** a year without it. 0 when no date can be made. */
  static int NextOccurrence(const OVIAPI_Date &date, const MV_DATE &today, MV_DATE &out);
  /* UTC minute of the local start of the date; 0 when it cannot be converted. */
  static int StartOfDay(const MV_DATE &date, U32 &utc);

  EABEntryDialogMode GetMode() const { return mMode; }
  OVIAPI_AddressBookEntry &GetRecord() { return mRecord; }
  HLIST GetChangedFields() const { return mChangedFields; }
  /* Names reported into the list when they differ from the record's. */
  void ReportNames(const VRX_String &last, const VRX_String &first);

protected:
  void WriteStream(U8 kind, OVIAPI_STREAMID &marker, const VRX_String &text);

  EABEntryDialogMode mMode;
  OVIAPI_AddressBookEntry mRecord;
  VRX_ABPageBase *mGeneral;
  VRX_ABPageBase *mBusiness;
  VRX_ABPagePersonal *mPersonal;
  VRX_ABPageNotes *mNotes;
  HLIST mChangedFields;
};

#endif
