// The data layer's records first: Xlib defines Status as a macro.
#include "oviabook.h"

#include "CAdBookBusiness.h"

#include <Xm/Form.h>
#include <stddef.h>
#include <string.h>

#include "CABEntryParts.h"
#include "CTextField.h"

using namespace CABEntryParts;

namespace {

struct Row {
  const char *field, *caption, *text, *serverName;
  int width;   // the record's text width without its NUL
  size_t offset;
  bool profile;   // in the profile frame
};

#define AB_BIZ(member) offsetof(OVIAPI_AddressBookEntry, BusinessInfo) + offsetof(OVIAPI_BusinessInfo, member)
const Row kRows[CAdBookBusiness::kFields] = {
    {"edit_title", "s_title", "Title", "JOBTITLE", 32, AB_BIZ(JobTitle), true},
    {"edit_company", "s_company", "Company", "COMPANY", 64, AB_BIZ(Company), true},
    {"edit_department", "s_department", "Department", "DEPARTMENT", 32, AB_BIZ(Department), true},
    {"edit_office", "s_office", "Office", "OFFICE", 32, AB_BIZ(Office), false},
    {"edit_assistant", "s_assistant", "Assistant", "ASSISTANT", 64, AB_BIZ(Assistant), false},
    {"edit_accountNo", "s_accountNo", "Account No.", "ACCOUNTNO", 32, AB_BIZ(AccountNo), false},
    {"edit_industryType", "s_industryType", "Industry Type", "INDUSTRYTYPE", 32, AB_BIZ(IndustryType), false},
};
#undef AB_BIZ

char *Text(OVIAPI_AddressBookEntry &e, const Row &r) { return reinterpret_cast<char *>(&e) + r.offset; }

}  // namespace

CAdBookBusiness::CAdBookBusiness(const char *name) : BxUIComponent(name)
{
  for (CTextField *&f : mFields) f = nullptr;
}

CAdBookBusiness::~CAdBookBusiness()
{
  for (CTextField *&f : mFields) {
    delete f;
    f = nullptr;
  }
}

void CAdBookBusiness::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNfractionBase, 100, nullptr);
  installDestroyHandler();
  Widget profileForm = nullptr, numbersForm = nullptr;
  Widget profile = Frame(_w, "frame_profile", "s_profile", "Profile", "form_profile", profileForm);
  Place(profile, 3, 45, 2, 98);
  Widget box = Form(profileForm, "buttonBox");
  Place(box, 5, 95, 2, 98);
  Widget numbers = Frame(_w, "frame_numbers", nullptr, nullptr, "form_numbers", numbersForm);
  Place(numbers, 50, 97, 2, 98);
  int p = 0, q = 0;
  Widget labels[kFields];
  for (int i = 0; i < kFields; i++) {
    const Row &r = kRows[i];
    Widget form = r.profile ? box : numbersForm;
    const int slot = r.profile ? p++ : q++;
    const int rows = r.profile ? 3 : 4;
    const int top = 3 + slot * 94 / rows, bottom = 3 + (slot + 1) * 94 / rows - 2;
    Widget label = Label(form, r.caption, r.text);
    mFields[i] = Field(form, r.field, r.width, this);
    PlaceBeside(label, mFields[i]->baseWidget(), top, bottom, 2, 98);
    labels[i] = label;
  }
  // one column of fields through both frames
  SameWidth(labels, kFields);
}

int CAdBookBusiness::GetData(OVIAPI_AddressBookEntry &entry)
{
  for (int i = 0; i < kFields; i++) {
    VRX_String text;
    mFields[i]->GetString(text);
    char *out = Text(entry, kRows[i]);
    memset(out, 0, kRows[i].width + 1);
    strncpy(out, text.GetText(), kRows[i].width);
  }
  return 1;
}

void CAdBookBusiness::SetData(OVIAPI_AddressBookEntry &entry)
{
  for (int i = 0; i < kFields; i++) {
    char text[65];
    memset(text, 0, sizeof text);
    strncpy(text, Text(entry, kRows[i]), kRows[i].width);
    mFields[i]->SetString(text);
  }
  mModified = 0;
}

void CAdBookBusiness::ListenToMessage(mID message, void *param)
{
  if (message != 27) return;
  mModified = 1;
  for (int i = 0; i < kFields; i++)
    if (param == mFields[i]) FieldChanged(kRows[i].serverName);
}

void CAdBookBusiness::CheckMode()
{
  for (CTextField *f : mFields) f->SetModifiable(mMode != VRX_AddrBookEntryBook::kViewEntry);
}
