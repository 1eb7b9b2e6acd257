/* CAdBookNotes: the Notes tab of an address-book entry: the notes (a
** stream of the entry, shown with LF line ends, stored with CR LF) and the
** four user fields under the captions the address book gives them.
*/
#ifndef CADBOOKNOTES_H
#define CADBOOKNOTES_H

#include "VRX_ABPageBase.h"

#include "BxUIComponent.h"
#include "CListener.h"

class CScrolledText;
class CTextField;

class CAdBookNotes : public BxUIComponent, public VRX_ABPageNotes, public CListener {
public:
  explicit CAdBookNotes(const char *name);
  ~CAdBookNotes() override;
  const char *className() override { return "CAdBookNotes"; }
  virtual void create(Widget parent);
  int GetData(OVIAPI_AddressBookEntry &entry) override;
  void SetData(OVIAPI_AddressBookEntry &entry) override;
  void ListenToMessage(mID message, void *param) override;
  void CheckMode();

  CScrolledText *GetNotesText() const { return mNotesText; }
  CTextField *GetUserField(int i) const { return mUser[i]; }
  Widget GetUserLabel(int i) const { return mUserLabel[i]; }

private:
  CScrolledText *mNotesText;
  CTextField *mUser[4];
  Widget mUserLabel[4];
};

#endif
