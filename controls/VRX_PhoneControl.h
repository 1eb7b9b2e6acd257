/* VRX_PhoneControl: the portable part of a telephone-number entry (country
** code, area code, number, and a separate extension), and the dial string
** made of it: letters become keypad digits, characters a dial string cannot
** hold are dropped, and the parts are joined with hyphens.
*/
#ifndef VRX_PHONECONTROL_H
#define VRX_PHONECONTROL_H

#include "VRX_String.h"
#include "oviabook.h"

class VRX_PhoneControl {
public:
  virtual ~VRX_PhoneControl() {}
  virtual void GetPhoneNumber(OVIAPI_Telephone &phone) = 0;
  virtual void GetExtension(VRX_String &extension) = 0;
  virtual void SetPhoneNumber(OVIAPI_Telephone &phone) = 0;
  virtual void SetExtension(VRX_String &extension) = 0;

  /* The dial string of the number shown; the extension is not part of it. */
  void GetDialString(VRX_String &result);

  /* One part made dialable in place: letters to keypad digits, then every
  ** character outside digits, ',', '*', '#' and space dropped. */
  static void CleanPart(char *part, unsigned long maxChars);

  /* Joins country, area and number: "country-area-number", each hyphen
  ** only after a part that is not empty. The address book's formatting
  ** replaces it when it is there. */
  static void (*sFormatPhoneNumber)(const char *country, const char *area, const char *number, VRX_String &out);
  static void JoinPhoneNumber(const char *country, const char *area, const char *number, VRX_String &out);

  static const VRX_String sLetterChars;
  static const VRX_String sDialChars;
  static const char sKeypadDigits[27];
};

#endif
