#include "VRX_ResInfoDialog.h"

#include <cstring>

namespace {

/* A record text up to its NUL, never past its array. */
template <size_t N>
VRX_String Text(const char (&field)[N])
{
  return VRX_String(field, strnlen(field, N));
}

}  // namespace

VRX_ResInfoDialog::~VRX_ResInfoDialog() {}

void VRX_ResInfoDialog::InitDialog(const OVIAPI_Item &r)
{
  SetResourceName(Text(r.ResourceName));
  SetResourceNumber(Text(r.ResourceNo));
  SetCapacity(Text(r.Capacity));
  SetLocation(Text(r.Address));
  SetContactLastName(Text(r.X400_Name.SurName));
  SetContactFirstName(Text(r.X400_Name.GivenName));
  SetPhoneNumber(Text(r.Phone));
  SetExtension(Text(r.Extension));
  SetFaxNumber(Text(r.Fax));
}
