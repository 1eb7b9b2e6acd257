/* VRX_AddrBookView: what the address-book tree asks of the view of its
** window. The window's view logic fills the operations; the flags are the
** view's state that the tree reads and sets:
**   mEntryOnForm      the form holds an entry (stored, or a new one)
**   mCreating         the request to select the next new entry is open
**   mNewEntryShown    the tree showed and selected the entry just created
**   mSelectNewEntries the tree may select new entries (on from the start)
*/
#ifndef VRX_ADDRBOOKVIEW_H
#define VRX_ADDRBOOKVIEW_H

#include "VRX_AddrBookFrame.h"
#include "VRX_DataView.h"
#include "oviabook.h"

class VRX_AddrBookListBox;

class VRX_AddrBookView : public VRX_DataView {
public:
  explicit VRX_AddrBookView(VRX_AddrBookFrame &frame) : VRX_DataView(frame), mABFrame(frame)
  {
    mShowsEvents = 1;
    mShowsABEntries = 1;
    mShowsAddressBooks = 1;
  }
  VRX_AddrBookFrame &GetABFrame() const { return mABFrame; }

  virtual VRX_AddrBookListBox *GetListBox() = 0;
  /* Starts a new entry when the book can take one. */
  virtual void CreateNewEntry() = 0;
  virtual void OnABEntryEditStart(const OVIAPI_xFHId &id) = 0;
  /* mode 0 edit, 1 new, 2 view; non-zero when the user confirmed. */
  virtual int ShowABRecDialog(OVIAPI_AddressBookEntry &entry, int mode) = 0;
  /* 1 to go on deleting. */
  virtual int DisplayDeleteWarning() = 0;
  /* 1 when the form held the entry and the view changed its bookmark. */
  virtual int UpdateBookmarkIfNecessary(const OVIAPI_xFHId &id, int set) = 0;
  virtual void OnABEntryCreateByVCardFinish() = 0;
  /* The entry the form holds (the blank record when none). */
  virtual const OVIAPI_AddressBookEntry &GetFormEntry() const = 0;

  S32 mEntryOnForm = 0;
  S32 mCreating = 0;
  S32 mNewEntryShown = 0;
  S32 mSelectNewEntries = 1;

protected:
  VRX_AddrBookFrame &mABFrame;
};

#endif
