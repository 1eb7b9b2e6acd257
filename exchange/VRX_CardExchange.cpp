/* The stand-in of the vCard exchange: no card is recognised or written. */
#include "VRX_CardExchange.h"

namespace {
VRX_CardExchange sDefault;
VRX_CardExchange *sInstalled = nullptr;
}

VRX_CardExchange::~VRX_CardExchange() {}
int VRX_CardExchange::CheckForPossibleVCardInBuffer(const char *, int, int) { return 0; }
void VRX_CardExchange::WriteEntry(VRX_Database &, const OVIAPI_AddressBookEntry &, std::ostream &) {}
void VRX_CardExchange::Import(VRX_Database &, const OVIAPI_xAddressBookId &, const char *, unsigned long) {}
VRX_CardExchange &VRX_CardExchange::Get() { return sInstalled ? *sInstalled : sDefault; }
void VRX_CardExchange::Set(VRX_CardExchange *exchange) { sInstalled = exchange; }
