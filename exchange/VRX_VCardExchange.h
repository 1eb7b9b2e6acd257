/* VRX_VCardExchange: the vCard exchange of the clipboard and the drop sites
** done by the vCard import and the address-book export. */
#ifndef VRX_VCARDEXCHANGE_H
#define VRX_VCARDEXCHANGE_H

#include "VRX_CardExchange.h"

class VRX_VCardExchange : public VRX_CardExchange {
public:
  int CheckForPossibleVCardInBuffer(const char *text, int length, int beginOnly) override;
  void WriteEntry(VRX_Database &db, const OVIAPI_AddressBookEntry &entry, std::ostream &out) override;
  void Import(VRX_Database &db, const OVIAPI_xAddressBookId &book, const char *text, unsigned long length) override;

  /* Makes it the one the clipboard and the drop sites use. */
  static void Install();
};

#endif
