// The server records first: X headers define Status.
#include "CPhoneControl.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/TextF.h>

#include <cstring>

namespace {

// The class's own label texts, below whatever the resource database holds.
String kDefaultResources[] = {
    (String) "*s_country.labelString: Code",
    (String) "*s_area.labelString: Area",
    (String) "*s_phone.labelString: Phone Number",
    (String) "*s_extension.labelString: Ext.",
    nullptr,
};

const int kGap = 5;

}  // namespace

CPhoneControl::CPhoneControl(const char *name)
    : BxUIComponent(name), mExtensionField(nullptr), mPhoneNumberField(nullptr), mAreaCodeField(nullptr),
      mCountryCodeField(nullptr), mBaseForm(nullptr), mExtensionForm(nullptr), mExtensionLabel(nullptr),
      mPhoneNumberForm(nullptr), mPhoneLabel(nullptr), mAreaCodeForm(nullptr), mAreaLabel(nullptr),
      mCountryCodeForm(nullptr), mCountryLabel(nullptr)
{
}

CPhoneControl::~CPhoneControl() {}

Widget CPhoneControl::MakePart(const char *formName, const char *fieldName, const char *labelName,
                               short columns, int maxLength)
{
  Widget form = XtVaCreateManagedWidget(formName, xmFormWidgetClass, mBaseForm, XmNmarginWidth, 0,
                                        XmNmarginHeight, 0, NULL);
  Widget field = XtVaCreateManagedWidget(fieldName, xmTextFieldWidgetClass, form, XmNcolumns, columns,
                                         XmNmaxLength, maxLength, XmNbottomAttachment, XmATTACH_FORM,
                                         XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                                         XmATTACH_FORM, NULL);
  XtVaCreateManagedWidget(labelName, xmLabelWidgetClass, form, XmNalignment, XmALIGNMENT_BEGINNING,
                          XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                          XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, field, XmNbottomOffset,
                          kGap, NULL);
  XtAddCallback(field, XmNvalueChangedCallback, ValueChangedCallback, this);
  return field;
}

void CPhoneControl::create(Widget parent)
{
  mBaseForm = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNresizePolicy, XmRESIZE_GROW, NULL);
  _w = mBaseForm;
  installDestroyHandler();
  setDefaultResources(mBaseForm, kDefaultResources);

  mCountryCodeField = MakePart("form_countryCode", "edit_countryCode", "s_country", 4, 5);
  mAreaCodeField = MakePart("form_AreaCode", "edit_areaCode", "s_area", 4, 5);
  mPhoneNumberField = MakePart("form_phoneNumber", "edit_phoneNumber", "s_phone", 50, 20);
  mExtensionField = MakePart("form_extension", "edit_extension", "s_extension", 5, 5);
  mCountryCodeForm = XtParent(mCountryCodeField);
  mAreaCodeForm = XtParent(mAreaCodeField);
  mPhoneNumberForm = XtParent(mPhoneNumberField);
  mExtensionForm = XtParent(mExtensionField);
  mCountryLabel = XtNameToWidget(mCountryCodeForm, "s_country");
  mAreaLabel = XtNameToWidget(mAreaCodeForm, "s_area");
  mPhoneLabel = XtNameToWidget(mPhoneNumberForm, "s_phone");
  mExtensionLabel = XtNameToWidget(mExtensionForm, "s_extension");

  XtVaSetValues(mCountryCodeForm, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                XmNleftAttachment, XmATTACH_FORM, NULL);
  XtVaSetValues(mAreaCodeForm, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, mCountryCodeForm, XmNleftOffset, kGap,
                NULL);
  XtVaSetValues(mExtensionForm, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_FORM, NULL);
  XtVaSetValues(mPhoneNumberForm, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, mAreaCodeForm, XmNleftOffset, kGap,
                XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mExtensionForm, XmNrightOffset, kGap,
                NULL);
}

void CPhoneControl::ValueChangedCallback(Widget, XtPointer client, XtPointer)
{
  CPhoneControl *self = static_cast<CPhoneControl *>(client);
  self->BroadcastMessage(kChanged, self);
}

void CPhoneControl::Copy(Widget field, char *out, unsigned long maxChars)
{
  char *text = XmTextFieldGetString(field);
  std::strncpy(out, text ? text : "", maxChars);
  out[maxChars] = '\0';
  XtFree(text);
}

void CPhoneControl::GetPhoneNumber(OVIAPI_Telephone &phone)
{
  Copy(mCountryCodeField, phone.Country, sizeof phone.Country - 1);
  Copy(mAreaCodeField, phone.Area, sizeof phone.Area - 1);
  Copy(mPhoneNumberField, phone.Phone, sizeof phone.Phone - 1);
}

void CPhoneControl::SetPhoneNumber(OVIAPI_Telephone &phone)
{
  // The record's texts may lack their terminator: at most the field sizes.
  char country[sizeof phone.Country], area[sizeof phone.Area], number[sizeof phone.Phone];
  std::memcpy(country, phone.Country, sizeof country);
  std::memcpy(area, phone.Area, sizeof area);
  std::memcpy(number, phone.Phone, sizeof number);
  country[sizeof country - 1] = area[sizeof area - 1] = number[sizeof number - 1] = '\0';
  XmTextFieldSetString(mCountryCodeField, country);
  XmTextFieldSetString(mAreaCodeField, area);
  XmTextFieldSetString(mPhoneNumberField, number);
}

void CPhoneControl::GetExtension(VRX_String &extension)
{
  char *text = XmTextFieldGetString(mExtensionField);
  extension = text ? text : "";
  XtFree(text);
}

void CPhoneControl::SetExtension(VRX_String &extension)
{
  XmTextFieldSetString(mExtensionField, const_cast<char *>(extension.GetText()));
}

void CPhoneControl::SetModifiable(int modifiable)
{
  Widget fields[] = {mCountryCodeField, mAreaCodeField, mPhoneNumberField, mExtensionField};
  for (Widget f : fields) XmTextFieldSetEditable(f, modifiable ? True : False);
}

void CPhoneControl::EnableExtension(int enable)
{
  if (!enable) XmTextFieldSetString(mExtensionField, (char *)"");
  Widget parts[] = {mExtensionField, mExtensionForm, mExtensionLabel};
  for (Widget w : parts) XtSetSensitive(w, enable ? True : False);
}
