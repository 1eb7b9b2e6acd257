/* CAdBookGeneral: the General tab of an address-book entry: one street
** address (business or home), one of ten telephones with its extension for
** the three kinds that have one, one of two e-mail addresses and web
** pages, and the relationship. Each "one of" group has a kind combo box;
** switching the kind saves what the controls show into the page's copy
** (reporting each changed field) and shows the new kind's field.
*/
#ifndef CADBOOKGENERAL_H
#define CADBOOKGENERAL_H

#include "VRX_ABPageBase.h"

#include "BxUIComponent.h"
#include "CListener.h"

class CTextField;
class CPhoneControl;
class CU32ComboBox;

class CAdBookGeneral : public BxUIComponent, public VRX_ABPageGeneral, public CListener {
public:
  explicit CAdBookGeneral(const char *name);
  ~CAdBookGeneral() override;
  const char *className() override { return "CAdBookGeneral"; }
  virtual void create(Widget parent);
  int GetData(OVIAPI_AddressBookEntry &entry) override;
  void SetData(OVIAPI_AddressBookEntry &entry) override;
  void ListenToMessage(mID message, void *param) override;
  void CheckMode();

  void OnPhoneMenu();
  void OnEmailMenu();
  void OnWebMenu();
  void OnAddressMenu();
  void FindCountryMatch();
  void InitializeComboBoxes();

  CU32ComboBox *PhoneKinds() const { return mPhoneKind; }
  CU32ComboBox *EmailKinds() const { return mEmailKind; }
  CU32ComboBox *WebKinds() const { return mWebKind; }
  CU32ComboBox *AddressKinds() const { return mAddressKind; }
  CU32ComboBox *Countries() const { return mCountry; }
  CU32ComboBox *Relations() const { return mRelation; }
  CPhoneControl *Phone() const { return mPhone; }
  CTextField *Street() const { return mStreet; }
  CTextField *City() const { return mCity; }
  CTextField *Email() const { return mEmail; }

private:
  CTextField *mStreet, *mProvince, *mCity;
  CU32ComboBox *mCountry;
  CTextField *mPostalCode;
  CU32ComboBox *mAddressKind, *mWebKind, *mEmailKind;
  CPhoneControl *mPhone;
  CU32ComboBox *mPhoneKind;
  CTextField *mWebPage, *mEmail;
  CU32ComboBox *mRelation;
  U16 mShownPhone, mShownEmail, mShownWeb, mShownAddress;
  VRX_String mLastCountry;
};

#endif
