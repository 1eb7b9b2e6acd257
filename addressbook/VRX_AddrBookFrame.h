/* VRX_AddrBookFrame: what the address-book tree reads of the frame of its
** window: a copy of the preferences (columns, sort keys, filter, grouping
** and the letter-folder switch), the book shown and whether the signed-in
** user may change its entries. The window's frame fills these; the entry
** comparison (VRX_AddrBookEntrySortFct) orders entries by its sort keys.
*/
#ifndef VRX_ADDRBOOKFRAME_H
#define VRX_ADDRBOOKFRAME_H

#include "VRX_AdBookPrefs.h"
#include "VRX_DataFrame.h"
#include "VRX_IdSets.h"

class VRX_ABSubRec;
class VRX_AddressBook;

class VRX_AddrBookFrame : public VRX_DataFrame {
public:
  /* The process-wide preferences copied; no book record until SetAddressBook. */
  VRX_AddrBookFrame(VRX_Database &db, const OVIAPI_xItemId &item, const OVIAPI_xAddressBookId &book);
  ~VRX_AddrBookFrame() override;

  /* Holds one reference on the cached book (null drops it). */
  void SetAddressBook(VRX_AddressBook *book);
  const OVIAPI_AddressBook &GetBookRecord() const;
  const OVIAPI_xAddressBookId &GetBookId() const { return mBookId; }
  int IsWritable() const { return mWritable; }
  void SetWritable(int writable) { mWritable = writable; }
  VRX_ADBOOK_PREFS &GetPrefs() { return mPrefs; }

  /* Reads the book into the item cache and decides whether the signed-in
  ** user may change it (a personal book always; a public one with bit 0x20
  ** of the system operator's type-7 grant). A failure is shown (module
  ** "VRX_AddrBookFrame", label 1); 0 then, and no book record. */
  int LoadBook();
  int HasBook() const { return mAddressBook != nullptr; }
  /* The column position made the primary sort key; 1 when the keys changed. */
  int SetPrimarySort(U16 column);
  /* Reads the book again and installs it. */
  void RefreshAddressBook();
  /* Keeps the cached record (one reference) and sets the caption. */
  void UpdateLocalAddressBook(VRX_AddressBook *book);
  /* The process-wide preferences copied, the filter restricted to the
  ** book, then the frame's steps (views, caption). */
  void Initialise() override;
  /* Drops the book record. */
  void Close() override;

  /* Orders a map as the window sorts (VRX_AddrBookEntrySortFct). */
  void SortMap(VRX_XABSubRecMap &map);
  /* Three-way order of two summaries by the sort keys; 0 when all tie. */
  int CompareEntries(const OVIAPI_AddressBookSubEntry &a, const OVIAPI_AddressBookSubEntry &b) const;
  static int CompareByColumn(const OVIAPI_AddressBookSubEntry &a, const OVIAPI_AddressBookSubEntry &b, U32 kind);

  void CreateViews() override {}
  void InitialiseViews() override {}
  void SetFrameCaption() override {}

  static VRX_AddrBookFrame *sAddrBookFrame;   // the frame of the sort in progress

protected:
  VRX_ADBOOK_PREFS mPrefs;
  VRX_AddressBook *mAddressBook;
  OVIAPI_xAddressBookId mBookId;
  S32 mWritable;
};

/* Two VRX_ABSubRec** by sAddrBookFrame's sort keys, ties by entry id. */
int VRX_AddrBookEntrySortFct(const void *a, const void *b, U32 unused);

#endif
