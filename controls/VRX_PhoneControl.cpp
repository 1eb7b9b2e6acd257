#include "VRX_PhoneControl.h"

#include <cstring>
#include <string>

const VRX_String VRX_PhoneControl::sLetterChars("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
const VRX_String VRX_PhoneControl::sDialChars("0123456798,*# ");
const char VRX_PhoneControl::sKeypadDigits[27] = "22233344455566670778889990";

void (*VRX_PhoneControl::sFormatPhoneNumber)(const char *, const char *, const char *,
                                             VRX_String &) = VRX_PhoneControl::JoinPhoneNumber;

void VRX_PhoneControl::CleanPart(char *part, unsigned long maxChars)
{
  const char *letters = sLetterChars.GetText();
  const char *keep = sDialChars.GetText();
  unsigned long n = 0;
  while (n < maxChars && part[n]) ++n;
  part[n] = '\0';
  for (unsigned long i = 0; i < n; ++i) {
    const char *at = part[i] ? std::strchr(letters, part[i]) : nullptr;
    if (at) part[i] = sKeypadDigits[(at - letters) % 26];
  }
  unsigned long out = 0;
  for (unsigned long i = 0; i < n; ++i)
    if (std::strchr(keep, part[i])) part[out++] = part[i];
  part[out] = '\0';
}

void VRX_PhoneControl::JoinPhoneNumber(const char *country, const char *area, const char *number,
                                       VRX_String &out)
{
  std::string s(country);
  if (*country) s += "-";
  s += area;
  if (*area) s += "-";
  s += number;
  out = s.c_str();
}

void VRX_PhoneControl::GetDialString(VRX_String &result)
{
  OVIAPI_Telephone phone;
  std::memset(&phone, 0, sizeof phone);
  GetPhoneNumber(phone);
  CleanPart(phone.Country, sizeof phone.Country - 1);
  CleanPart(phone.Area, sizeof phone.Area - 1);
  CleanPart(phone.Phone, sizeof phone.Phone - 1);
  sFormatPhoneNumber(phone.Country, phone.Area, phone.Phone, result);
}
