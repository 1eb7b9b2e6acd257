/* CPhoneControl: four labelled text fields side by side (country code, area
** code, number, extension). A change of any field is passed to the owner as
** message 32 with the control.
*/
#ifndef CPHONECONTROL_H
#define CPHONECONTROL_H

// The server records first: X headers define Status.
#include "VRX_PhoneControl.h"

#include "BxUIComponent.h"
#include "CListener.h"

class CPhoneControl : public BxUIComponent, public VRX_PhoneControl, public CBroadcaster {
public:
  enum { kChanged = 32 };

  explicit CPhoneControl(const char *name);
  ~CPhoneControl() override;
  const char *className() override { return "CPhoneControl"; }
  virtual void create(Widget parent);

  void GetPhoneNumber(OVIAPI_Telephone &phone) override;
  void SetPhoneNumber(OVIAPI_Telephone &phone) override;
  void GetExtension(VRX_String &extension) override;
  void SetExtension(VRX_String &extension) override;
  virtual void SetModifiable(int modifiable);
  /* The extension field, its form and label made sensitive or not;
  ** disabling also empties the field. */
  void EnableExtension(int enable);

  Widget CountryCodeField() const { return mCountryCodeField; }
  Widget AreaCodeField() const { return mAreaCodeField; }
  Widget PhoneNumberField() const { return mPhoneNumberField; }
  Widget ExtensionField() const { return mExtensionField; }

private:
  static void ValueChangedCallback(Widget w, XtPointer client, XtPointer call);
  Widget MakePart(const char *form, const char *field, const char *label, short columns, int maxLength);
  static void Copy(Widget field, char *out, unsigned long maxChars);

  Widget mExtensionField, mPhoneNumberField, mAreaCodeField, mCountryCodeField;
  Widget mBaseForm;
  Widget mExtensionForm, mExtensionLabel, mPhoneNumberForm, mPhoneLabel;
  Widget mAreaCodeForm, mAreaLabel, mCountryCodeForm, mCountryLabel;
};

#endif
