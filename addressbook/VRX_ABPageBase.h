/* VRX_ABPageBase: the logic of one tab page of an address-book entry,
** shared by the entry dialog and the address-book window's entry form.
**
** The host hands the page an entry (SetData) and takes it back (GetData);
** the page keeps its own copy of the entry as last shown, a changed flag,
** and reports each field the user changed, once, into the host's list of
** field names (not owned; null reports nothing). InitPage takes the list
** the host's variable holds at that moment.
**
** VRX_ABPageGeneral and VRX_ABPageBusiness add nothing; VRX_ABPageNotes
** holds the captions of the four user fields and the notes text (stream
** kind 0 of the entry, CR LF line ends as stored).
*/
#ifndef VRX_ABPAGEBASE_H
#define VRX_ABPAGEBASE_H

#include "VRX_AddrBookEntryBook.h"

class VRX_AddrBookView;

class VRX_ABPageBase {
public:
  typedef VRX_AddrBookEntryBook::EABEntryDialogMode EABEntryDialogMode;

  VRX_ABPageBase();
  virtual ~VRX_ABPageBase();
  virtual void InitPage(EABEntryDialogMode mode, HLIST &list);
  virtual void FieldChanged(const char *field);
  virtual int GetData(OVIAPI_AddressBookEntry &entry) = 0;
  virtual void SetData(OVIAPI_AddressBookEntry &entry) = 0;

  void SetPageInput(VRX_AddrBookEntryBook *book) { mEntryBook = book; }
  void SetPageInput(VRX_AddrBookView *view) { mView = view; }

  int IsModified() const { return mModified; }
  void SetModified(int modified) { mModified = modified; }
  EABEntryDialogMode GetMode() const { return mMode; }
  const OVIAPI_AddressBookEntry &GetEntryCopy() const { return mEntry; }

protected:
  OVIAPI_AddressBookEntry mEntry;   // the entry as last shown
  S32 mModified;
  HLIST mChangedFields;             // the host's; not owned
  EABEntryDialogMode mMode;
  VRX_AddrBookView *mView;
  VRX_AddrBookEntryBook *mEntryBook;
};

class VRX_ABPageGeneral : public VRX_ABPageBase {
public:
  ~VRX_ABPageGeneral() override {}
};

class VRX_ABPageBusiness : public VRX_ABPageBase {
public:
  ~VRX_ABPageBusiness() override {}
};

class VRX_ABPageNotes : public VRX_ABPageBase {
public:
  VRX_ABPageNotes();
  ~VRX_ABPageNotes() override;
  void SetData(OVIAPI_AddressBookEntry &) override {}
  virtual void SetLabelCaptions(VRX_String c1, VRX_String c2, VRX_String c3, VRX_String c4);
  /* Reads the notes stream of a stored entry; an entry without an
  ** identifier has empty notes. A failed read leaves the notes flagged
  ** unreadable, so they are not written back unless edited. */
  void SetNotes(OVIAPI_AddressBookEntry &entry);
  int HaveNotesChanged() const;

  const VRX_String &GetNotes() const { return mNotes; }
  void SetNotesText(const VRX_String &text) { mNotes = text; }
  void SetNotesChanged(int changed) { mNotesChanged = changed; }
  const VRX_String &GetCaption(int i) const { return mCaptions[i]; }
  /* The label before user field i (0-3): the book's caption, or the
  ** field's own name "User 1:" to "User 4:" when the book gives none. */
  VRX_String ShownCaption(int i) const;

protected:
  VRX_String mCaptions[4];
  VRX_String mNotes;
  S32 mNotesChanged;
};

#endif
