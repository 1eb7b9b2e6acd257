// The data layer's records first: Xlib defines Status as a macro.
#include "oviabook.h"

#include "CAdBookGeneral.h"

#include <Xm/Form.h>
#include <Xm/RowColumn.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <utility>

#include "CABEntryParts.h"
#include "CComboBoxes.h"
#include "CPhoneControl.h"
#include "CTextField.h"
#include "VRX_ABSearchChoice.h"
#include "ovicmp.h"

using namespace CABEntryParts;

namespace {

struct PhoneKind {
  U16 id;
  size_t phone;       // offset of the telephone in the record
  size_t extension;   // offset of its extension, 0 for none
  const char *qualifier;
  int number;
};

#define AB_TEL(m) offsetof(OVIAPI_AddressBookEntry, PhoneNumbers) + offsetof(OVIAPI_TelephoneNumbers, m)
const PhoneKind kPhones[] = {
    {22629, AB_TEL(Business), AB_TEL(Extension), "BUSINESS", 1},
    {22630, AB_TEL(Business2), AB_TEL(Extension2), "BUSINESS", 2},
    {22631, AB_TEL(Fax), 0, "FAX", 1},
    {22632, AB_TEL(Fax2), 0, "FAX", 2},
    {22633, AB_TEL(Home), 0, "HOME", 1},
    {22634, AB_TEL(Home2), 0, "HOME", 2},
    {22635, AB_TEL(Mobile), 0, "MOBILE", 1},
    {22636, AB_TEL(Mobile2), 0, "MOBILE", 2},
    {22637, AB_TEL(Pager), 0, "PAGER", 1},
    {22638, AB_TEL(Assistant), AB_TEL(ExtensionA), "ASSISTANT", 1},
};
#undef AB_TEL

const PhoneKind *FindPhone(U16 id)
{
  for (const PhoneKind &k : kPhones)
    if (k.id == id) return &k;
  return nullptr;
}

/* "PHONENUMBER[QUAL_PHONE_HOME]#1" and its kin. */
VRX_String PhoneField(const char *part, const PhoneKind &k)
{
  char text[65];
  snprintf(text, sizeof text, "%s[QUAL_PHONE_%s]#%d", part, k.qualifier, k.number);
  return VRX_String(text);
}

struct Relation {
  U16 id;
  unsigned long value;
};
const Relation kRelations[] = {{21211, 0}, {22613, 5}, {22614, 6}, {22617, 9}, {22612, 4}, {22610, 2},
                               {22611, 3}, {22615, 8}, {22616, 7}, {22609, 1}, {22618, 10}};

enum : U16 { kEmail1 = 25038, kEmail2 = 25039, kWeb1 = 25036, kWeb2 = 25037, kBusiness = 22809, kHome = 22808 };

void AddKind(CU32ComboBox *combo, U16 id)
{
  VRX_String text;
  text.Load(id);
  combo->Add(text, (unsigned long)id);
}

/* The selected entry's value; 0 when none is selected. */
int Selected(CU32ComboBox *combo, unsigned long &value)
{
  unsigned short index = 0;
  if (!combo->GetCurrentSelection(index)) return 0;
  combo->GetData(index, value);
  return 1;
}

void CopyText(char *out, size_t width, const VRX_String &text)
{
  memset(out, 0, width);
  strncpy(out, text.GetText(), width - 1);
}

CU32ComboBox *Combo(Widget parent, const char *name, int visible)
{
  CU32ComboBox *combo = new CU32ComboBox(name);
  combo->create(parent);
  combo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>((long)visible));
  combo->manage();
  return combo;
}

}  // namespace

CAdBookGeneral::CAdBookGeneral(const char *name)
    : BxUIComponent(name), mStreet(nullptr), mProvince(nullptr), mCity(nullptr), mCountry(nullptr),
      mPostalCode(nullptr), mAddressKind(nullptr), mWebKind(nullptr), mEmailKind(nullptr), mPhone(nullptr),
      mPhoneKind(nullptr), mWebPage(nullptr), mEmail(nullptr), mRelation(nullptr), mShownPhone(0), mShownEmail(0),
      mShownWeb(0), mShownAddress(0)
{
}

CAdBookGeneral::~CAdBookGeneral()
{
  delete mStreet;
  delete mProvince;
  delete mCity;
  delete mCountry;
  delete mPostalCode;
  delete mAddressKind;
  delete mWebKind;
  delete mEmailKind;
  delete mPhone;
  delete mPhoneKind;
  delete mWebPage;
  delete mEmail;
  delete mRelation;
}

void CAdBookGeneral::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNfractionBase, 100, nullptr);
  installDestroyHandler();

  // The address, the telephones and the relationship one below the other,
  // each as high as its rows.
  Widget addressFrame = Form(_w, "form_addressframe");
  Place(addressFrame, -1, -1, 1, 99);
  PlaceBelow(addressFrame, nullptr, 4);
  Widget frameAddress = nullptr, formAddress = nullptr;
  frameAddress = Frame(addressFrame, "frame_address", nullptr, nullptr, "form_address", formAddress);
  Place(frameAddress, 0, 100, 0, 100);
  Widget title = XtVaCreateManagedWidget("addressTitle", xmRowColumnWidgetClass, frameAddress, XmNorientation,
                                         XmHORIZONTAL, XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  Label(title, "s_address", "Address:");
  mAddressKind = Combo(title, "combo_address", 2);
  // the labels of the left column as wide as the widest, the fields after them
  Widget form3 = Form(formAddress, "form3");
  Place(form3, -1, -1, 1, 99);
  PlaceBelow(form3, nullptr, 2);
  Widget street = Label(form3, "s_street", "Street:");
  mStreet = Field(form3, "edit_street", 128, this);
  PlaceBeside(street, mStreet->baseWidget(), 5, 95, 0, 100);
  Widget form2 = Form(formAddress, "form2");
  Place(form2, -1, -1, 1, 99);
  PlaceBelow(form2, form3, 2);
  mProvince = Field(form2, "edit_province", 32, this);
  Widget province = Label(form2, "s_province", "Prov/State:");
  PlaceBeside(province, mProvince->baseWidget(), 5, 95, 51, 100);
  mCity = Field(form2, "edit_city", 32, this);
  Widget city = Label(form2, "s_city", "City:");
  PlaceBeside(city, mCity->baseWidget(), 5, 95, 0, 50);
  Widget form1 = Form(formAddress, "form1");
  Place(form1, -1, -1, 1, 99);
  PlaceBelow(form1, form2, 2);
  XtVaSetValues(form1, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 4, nullptr);
  mCountry = Combo(form1, "combo_country", 10);
  mCountry->set_tcombobox_editable(reinterpret_cast<void *>(1));
  mCountry->set_text_maxLength(reinterpret_cast<void *>(32));
  Widget country = Label(form1, "s_country", "Country:");
  PlaceBeside(country, mCountry->baseWidget(), 5, 95, 0, 50);
  mPostalCode = Field(form1, "edit_postalCode", 16, this);
  Widget postalCode = Label(form1, "s_postalCode", "Postal/Zip Code:");
  PlaceBeside(postalCode, mPostalCode->baseWidget(), 5, 95, 51, 100);
  const Widget left[] = {street, city, country}, right[] = {province, postalCode};
  SameWidth(left, 3);
  SameWidth(right, 2);

  // Telephones, e-mail and web page: each row as high as its controls, the
  // kind boxes as wide as their widest kind.
  Widget phoneFrame = Form(_w, "form_phoneframe");
  Place(phoneFrame, -1, -1, 1, 99);
  PlaceBelow(phoneFrame, addressFrame, 4);
  Widget formPhones = nullptr;
  Widget framePhones = Frame(phoneFrame, "frame_phones", "s_phone", "Phone", "form_phones", formPhones);
  Place(framePhones, 0, 100, 0, 100);
  Widget spacer = Label(formPhones, "label_spacer", " ");
  Place(spacer, 0, -1, 0, -1);
  Widget form = Form(formPhones, "form");
  Place(form, -1, -1, 1, 99);
  PlaceBelow(form, nullptr, 2);
  mPhoneKind = Combo(form, "combo_phone", 10);
  mPhone = new CPhoneControl("phone");
  mPhone->create(form);
  mPhone->manage();
  Place(mPhone->baseWidget(), 0, 100, -1, 100);
  Widget dummy = nullptr;
  Widget frameEmail = Frame(formPhones, "frame_editEmail", nullptr, nullptr, nullptr, dummy);
  mEmailKind = Combo(frameEmail, "combo_email", 2);
  mEmail = Field(formPhones, "edit_email", 64, this);
  Widget frameWeb = Frame(formPhones, "frame_editWebPage", nullptr, nullptr, nullptr, dummy);
  mWebKind = Combo(frameWeb, "combo_webPage", 2);
  mWebPage = Field(formPhones, "edit_webPage", 128, this);
  // e-mail and web page below the number, each field beside its kind
  Widget above = form;
  for (const auto &row : {std::make_pair(frameEmail, mEmail->baseWidget()), std::make_pair(frameWeb, mWebPage->baseWidget())}) {
    Place(row.first, -1, -1, 1, -1);
    PlaceBelow(row.first, above, 2);
    XtVaSetValues(row.second, XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, row.first,
                  XmNbottomAttachment, XmATTACH_OPPOSITE_WIDGET, XmNbottomWidget, row.first, XmNleftAttachment,
                  XmATTACH_WIDGET, XmNleftWidget, row.first, XmNleftOffset, 4, XmNrightAttachment,
                  XmATTACH_POSITION, XmNrightPosition, 99, nullptr);
    above = row.first;
  }
  XtVaSetValues(frameWeb, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 4, nullptr);

  // The relationship.
  Widget formRelation = nullptr;
  Widget frameRelation = Frame(_w, "frame_relation", nullptr, nullptr, "form_relation", formRelation);
  Place(frameRelation, -1, -1, 1, 99);
  PlaceBelow(frameRelation, phoneFrame, 4);
  Widget relation = Label(formRelation, "s_relation", "Relationship:");
  mRelation = Combo(formRelation, "combo_relation", 11);
  PlaceBeside(relation, mRelation->baseWidget(), 5, 95, 1, 60);

  mPhone->AddListener(this);
  InitializeComboBoxes();
  SetLabel(spacer, " ");
  const Widget kinds[] = {mPhoneKind->baseWidget(), mEmailKind->baseWidget(), mWebKind->baseWidget()};
  FitWidest(kinds, 3);
  // the kind beside the number's fields, level with them
  XtVaSetValues(kinds[0], XmNleftAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, nullptr);
  XtVaSetValues(mPhone->baseWidget(), XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, kinds[0], XmNleftOffset, 4,
                nullptr);
}

void CAdBookGeneral::InitializeComboBoxes()
{
  mPhoneKind->AddListener(this);
  mPhoneKind->SetSorting(1, nullptr);
  mPhoneKind->DeleteAll();
  for (const PhoneKind &k : kPhones) AddKind(mPhoneKind, k.id);
  // listed by name, but "Business 1" shown first: a number typed into a new
  // form is a business number, not the assistant's (the first by name)
  unsigned short first = 0;
  if (!mPhoneKind->FindData((unsigned long)kPhones[0].id, first)) first = 0;
  mPhoneKind->SetCurrentSelection(first);

  mEmailKind->AddListener(this);
  mEmailKind->SetSorting(1, nullptr);
  mEmailKind->DeleteAll();
  AddKind(mEmailKind, kEmail1);
  AddKind(mEmailKind, kEmail2);
  mEmailKind->SetCurrentSelection((unsigned short)0);

  mWebKind->AddListener(this);
  mWebKind->SetSorting(1, nullptr);
  mWebKind->DeleteAll();
  AddKind(mWebKind, kWeb1);
  AddKind(mWebKind, kWeb2);
  mWebKind->SetCurrentSelection((unsigned short)0);

  mAddressKind->AddListener(this);
  mAddressKind->SetSorting(1, nullptr);
  mAddressKind->DeleteAll();
  AddKind(mAddressKind, kBusiness);
  AddKind(mAddressKind, kHome);
  mAddressKind->SetCurrentSelection((unsigned short)0);

  mCountry->AddListener(this);
  mCountry->SetSorting(1, nullptr);
  mCountry->DeleteAll();
  for (U16 id = 22502; id <= 22536; id++) AddKind(mCountry, id);
  mCountry->SetCurrentSelection((unsigned short)0);

  mRelation->AddListener(this);
  mRelation->SetSorting(0, nullptr);
  mRelation->DeleteAll();
  for (const Relation &r : kRelations) {
    VRX_String text;
    text.Load(r.id);
    mRelation->Add(text, r.value);
  }
  mRelation->SetCurrentSelection((unsigned short)0);
}

void CAdBookGeneral::OnPhoneMenu()
{
  OVIAPI_Telephone shown;
  memset(&shown, 0, sizeof shown);
  mPhone->GetPhoneNumber(shown);
  char *base = reinterpret_cast<char *>(&mEntry);
  if (const PhoneKind *k = FindPhone(mShownPhone)) {
    OVIAPI_Telephone *stored = reinterpret_cast<OVIAPI_Telephone *>(base + k->phone);
    VRX_String extension;
    unsigned long mask = 0;
    TelephoneCmp(shown, *stored, mask);
    if (mask != 0) {
      *stored = shown;
      if (mask & 1) FieldChanged(PhoneField("PHONENUMBER", *k).GetText());
      if (mask & 2) FieldChanged(PhoneField("PHONEAREA", *k).GetText());
      if (mask & 4) FieldChanged(PhoneField("PHONECOUNTRY", *k).GetText());
    }
    if (k->extension) {
      mPhone->GetExtension(extension);
      char *ext = base + k->extension;
      if (strncmp(ext, extension.GetText(), 5) != 0 || strlen(extension.GetText()) > 5) {
        CopyText(ext, 6, extension);
        FieldChanged(PhoneField("PHONEEXT", *k).GetText());
      }
    }
  }
  unsigned long kind = 0;
  if (!Selected(mPhoneKind, kind)) return;
  // Typing in the control: it shows the kind already (and keeps its cursor).
  if (kind == mShownPhone) return;
  // The phone control reports its own updates: not taken for edits.
  const bool listening = IsListening();
  StopListening();
  if (const PhoneKind *k = FindPhone((U16)kind)) {
    mPhone->SetPhoneNumber(*reinterpret_cast<OVIAPI_Telephone *>(base + k->phone));
    if (k->extension) {
      VRX_String extension(base + k->extension);
      mPhone->SetExtension(extension);
      mPhone->EnableExtension(1);
    } else {
      mPhone->EnableExtension(0);
    }
  }
  if (listening) StartListening();
  mShownPhone = (U16)kind;
}

void CAdBookGeneral::OnEmailMenu()
{
  VRX_String text;
  mEmail->GetString(text);
  if (mShownEmail == kEmail1 || mShownEmail == kEmail2) {
    char *field = mShownEmail == kEmail1 ? mEntry.EMAddress1 : mEntry.EMAddress2;
    if (strcmp(field, text.GetText()) != 0) {
      FieldChanged(mShownEmail == kEmail1 ? "EMAILADDR#1" : "EMAILADDR#2");
      CopyText(field, sizeof mEntry.EMAddress1, text);
    }
  }
  unsigned long kind = 0;
  if (!Selected(mEmailKind, kind)) return;
  mEmail->SetString(kind == kEmail2 ? mEntry.EMAddress2 : mEntry.EMAddress1);
  mShownEmail = (U16)kind;
}

void CAdBookGeneral::OnWebMenu()
{
  VRX_String text;
  mWebPage->GetString(text);
  if (mShownWeb == kWeb1 || mShownWeb == kWeb2) {
    char *field = mShownWeb == kWeb1 ? mEntry.WebPage1 : mEntry.WebPage2;
    if (strcmp(field, text.GetText()) != 0) {
      FieldChanged(mShownWeb == kWeb1 ? "WEBPAGE#1" : "WEBPAGE#2");
      CopyText(field, sizeof mEntry.WebPage1, text);
    }
  }
  unsigned long kind = 0;
  if (!Selected(mWebKind, kind)) return;
  mWebPage->SetString(kind == kWeb2 ? mEntry.WebPage2 : mEntry.WebPage1);
  mShownWeb = (U16)kind;
}

void CAdBookGeneral::OnAddressMenu()
{
  VRX_String street, city, state, zip, country;
  mStreet->GetString(street);
  mCity->GetString(city);
  mProvince->GetString(state);
  mPostalCode->GetString(zip);
  mCountry->GetValue(country);
  if (mShownAddress == kBusiness || mShownAddress == kHome) {
    const bool business = mShownAddress == kBusiness;
    OVIAPI_StreetAddress &a = business ? mEntry.BusinessAddress : mEntry.HomeAddress;
    struct Part {
      char *field;
      size_t width;
      const VRX_String *text;
      const char *name;
    } parts[] = {
        {a.Address, sizeof a.Address, &street, "STREET"}, {a.City, sizeof a.City, &city, "CITY"},
        {a.State, sizeof a.State, &state, "STATE"},       {a.Zip, sizeof a.Zip, &zip, "ZIP"},
        {a.Country, sizeof a.Country, &country, "COUNTRY"},
    };
    for (Part &p : parts) {
      if (strcmp(p.field, p.text->GetText()) == 0) continue;
      char name[65];
      snprintf(name, sizeof name, "%s[QUAL_ADDRESS_%s]", p.name, business ? "BUSINESS" : "HOME");
      FieldChanged(name);
      CopyText(p.field, p.width, *p.text);
    }
  }
  unsigned long kind = 0;
  if (!Selected(mAddressKind, kind)) return;
  const OVIAPI_StreetAddress &a = kind == kHome ? mEntry.HomeAddress : mEntry.BusinessAddress;
  const bool listening = IsListening();
  StopListening();
  mStreet->SetString(a.Address);
  mCity->SetString(a.City);
  mProvince->SetString(a.State);
  mPostalCode->SetString(a.Zip);
  unsigned short index = 0;
  const VRX_String stored(a.Country);
  if (mCountry->Find(stored, index)) {
    mCountry->ClearCurrentSelection();
    mCountry->SetCurrentSelection(index);
  } else if (stored.GetSize() > 0) {
    mCountry->ClearCurrentSelection();
    mCountry->SetCurrentSelection(stored);
  } else {
    mCountry->ClearCurrentSelection();
  }
  mCountry->GetValue(mLastCountry);
  mShownAddress = (U16)kind;
  if (listening) StartListening();
}

void CAdBookGeneral::FindCountryMatch()
{
  VRX_String typed;
  mCountry->GetValue(typed);
  if (typed.GetSize() > mLastCountry.GetSize()) {
    // The first country, in list order, that begins with the typed text.
    bool found = false;
    VRX_String entry;
    for (unsigned short i = 0, n = mCountry->CountItems(); i < n && !found; i++) {
      mCountry->GetString(i, entry);
      found = entry.ComparePartialNoCase(typed.GetText()) == 0;
    }
    if (found) {
      const bool listening = IsListening();
      StopListening();
      // By text: the entry may be selected already while the text is the typed one.
      mCountry->SetCurrentSelection(entry);
      VRX_String shown;
      mCountry->GetValue(shown);
      mCountry->SetSelection((long)typed.GetSize(), (long)shown.GetSize(), CurrentTime);
      if (listening) StartListening();
    }
  }
  mLastCountry = typed;
}

void CAdBookGeneral::SetData(OVIAPI_AddressBookEntry &entry)
{
  mEntry = entry;
  mShownPhone = mShownEmail = mShownWeb = mShownAddress = 0;
  OnPhoneMenu();
  OnEmailMenu();
  OnWebMenu();
  OnAddressMenu();
  unsigned short index = 0;
  // A value the list has none for shows nothing, and survives GetData.
  if (mRelation->FindData((unsigned long)mEntry.RelationshipType, index)) mRelation->SetCurrentSelection(index);
  else mRelation->ClearCurrentSelection();
  mModified = 0;
}

int CAdBookGeneral::GetData(OVIAPI_AddressBookEntry &entry)
{
  OnPhoneMenu();
  OnEmailMenu();
  OnWebMenu();
  OnAddressMenu();
  unsigned long relation = entry.RelationshipType;
  unsigned short index = 0;
  if (mRelation->GetCurrentSelection(index)) mRelation->GetData(index, relation);
  if (relation != entry.RelationshipType) {
    entry.RelationshipType = (OVIAPI_RELATION)relation;
    mEntry.RelationshipType = entry.RelationshipType;
    FieldChanged("RELATIONSHIPTYPE");
  }
  if (ABEntryCmp(&mEntry, &entry) != 0) mModified = 1;
  entry.PhoneNumbers = mEntry.PhoneNumbers;
  memcpy(entry.EMAddress1, mEntry.EMAddress1, sizeof entry.EMAddress1);
  memcpy(entry.EMAddress2, mEntry.EMAddress2, sizeof entry.EMAddress2);
  memcpy(entry.WebPage1, mEntry.WebPage1, sizeof entry.WebPage1);
  memcpy(entry.WebPage2, mEntry.WebPage2, sizeof entry.WebPage2);
  entry.HomeAddress = mEntry.HomeAddress;
  entry.BusinessAddress = mEntry.BusinessAddress;
  return 1;
}

void CAdBookGeneral::ListenToMessage(mID message, void *param)
{
  if (message == 27) {
    if (param == mPhoneKind) OnPhoneMenu();
    else if (param == mEmailKind) OnEmailMenu();
    else if (param == mWebKind) OnWebMenu();
    else if (param == mAddressKind) OnAddressMenu();
    else if (param == mCountry) FindCountryMatch();
    mModified = 1;
  } else if (message == 32) {
    OnPhoneMenu();
    mModified = 1;
  }
}

void CAdBookGeneral::CheckMode()
{
  const int modifiable = mMode != VRX_AddrBookEntryBook::kViewEntry;
  for (CTextField *f : {mEmail, mWebPage, mStreet, mCity, mProvince, mPostalCode}) f->SetModifiable(modifiable);
  mCountry->SetModifiable(modifiable);
  mPhone->SetModifiable(modifiable);
  mRelation->SetModifiable(modifiable);
}
