/* VRX_ABInfoBook: the logic of the address-book properties dialog, which
** creates a book (a null id) or changes an existing one's name and the
** captions of its four user fields; and the logic of its two tabs.
**
** A personal book is always editable; a public one only by a user whom
** the system operator granted the address-book right (bit 0x20 of the
** type-7 right). A book the user may not change shows everything read-only
** and OK writes nothing. On OK a new name that another book already
** carries (byte for byte) is refused for a new book and asked about for an
** existing one; an existing book left as read is not written.
*/
#ifndef VRX_ABINFOBOOK_H
#define VRX_ABINFOBOOK_H

#include "VRX_String.h"
#include "oviabook.h"

class VRX_Database;

class VRX_ABInfoPageBase {
public:
  explicit VRX_ABInfoPageBase(VRX_Database &db) : mDatabase(db) {}
  virtual void PrepareToDisplay(const OVIAPI_AddressBook &) {}
  /* Into the record; 0 keeps the user on the tab. */
  virtual int PrepareToHide(OVIAPI_AddressBook &, int) { return 1; }
  virtual ~VRX_ABInfoPageBase();

  /* Whether the user may change the book (the tab's controls follow it). */
  int mEditable = 1;

protected:
  VRX_Database &mDatabase;
};

class VRX_ABInfoPageGeneral : public VRX_ABInfoPageBase {
public:
  explicit VRX_ABInfoPageGeneral(VRX_Database &db) : VRX_ABInfoPageBase(db) {}
  void PrepareToDisplay(const OVIAPI_AddressBook &book) override;
  int PrepareToHide(OVIAPI_AddressBook &book, int editable) override;
  /* The name field's text into mName. */
  virtual int GetPageData() = 0;
  /* mName, mEntries (when not a new book) and mEditable onto the widgets. */
  virtual void SetPageData() = 0;
  /* "You must provide a name for your address book." */
  virtual void ShowNoNameError();

  VRX_String mName;
  U32 mSecurity = 2;
  U32 mEntries = 0;
  int mNewBook = 0;
  /* The number of entries is known: an existing book on the local store
  ** (the server gives no count). */
  int mShowEntries = 0;
};

class VRX_ABInfoPageLabels : public VRX_ABInfoPageBase {
public:
  explicit VRX_ABInfoPageLabels(VRX_Database &db) : VRX_ABInfoPageBase(db) {}
  void PrepareToDisplay(const OVIAPI_AddressBook &book) override;
  int PrepareToHide(OVIAPI_AddressBook &book, int editable) override;
  virtual int GetPageData() = 0;
  virtual void SetPageData() = 0;

  VRX_String mLabels[4];
};

class VRX_ABInfoBook {
public:
  explicit VRX_ABInfoBook(VRX_Database &db);
  virtual ~VRX_ABInfoBook();

  void SetInput(OVIAPI_xAddressBookId id);
  void GetOutput(OVIAPI_xAddressBookId &id) const { id = mBookId; }
  void PutDataIntoPage(VRX_ABInfoPageBase *page);
  int GetDataFromPage(VRX_ABInfoPageBase *page);
  /* 1 when the dialog may close (the book written or nothing to write). */
  int OnOK();
  /* The name is taken: the error (question 0; answers 0) or the question
  ** (1 Yes, 0 No). */
  virtual int NameTaken(const VRX_String &name, int question);

  int IsNewBook() const { return mNewBook; }
  int IsEditable() const { return mEditable; }
  const OVIAPI_AddressBook &GetBook() const { return mBook; }

protected:
  /* The first other book of the record's name; 1 when there is one. */
  int FindOtherOfName(OVIAPI_xAddressBookId &other);

  VRX_Database &mDatabase;
  OVIAPI_xAddressBookId mBookId;
  OVIAPI_AddressBook mBook;
  OVIAPI_AddressBook mBookAsRead;
  int mNewBook = 0;
  int mEditable = 0;
};

#endif
