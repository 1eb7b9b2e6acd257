/* CAdBookBusiness: the Business tab of an address-book entry: title,
** company, department, office, assistant, account number and industry
** type. A change marks the page modified and reports the field's server
** name ("JOBTITLE", "COMPANY", ...) once.
*/
#ifndef CADBOOKBUSINESS_H
#define CADBOOKBUSINESS_H

#include "VRX_ABPageBase.h"

#include "BxUIComponent.h"
#include "CListener.h"

class CTextField;

class CAdBookBusiness : public BxUIComponent, public VRX_ABPageBusiness, public CListener {
public:
  enum { kFields = 7 };
  explicit CAdBookBusiness(const char *name);
  ~CAdBookBusiness() override;
  const char *className() override { return "CAdBookBusiness"; }
  virtual void create(Widget parent);
  int GetData(OVIAPI_AddressBookEntry &entry) override;
  void SetData(OVIAPI_AddressBookEntry &entry) override;
  void ListenToMessage(mID message, void *param) override;
  void CheckMode();

  CTextField *GetField(int i) const { return mFields[i]; }

private:
  CTextField *mFields[kFields];
};

#endif
