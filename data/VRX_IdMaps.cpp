/* Comparison operators of the server identifiers and dates. */
#include "VRX_IdMaps.h"

bool operator==(const OVIAPI_xEvInstAttId &a, const OVIAPI_xEvInstAttId &b) { return EvInstAttIdxEqual(&a, &b) != 0; }
bool operator==(const OVIAPI_xInstanceId &a, const OVIAPI_xInstanceId &b) { return EvInstIdxEqual(&a, &b) != 0; }
bool operator==(const OVIAPI_xEvendId &a, const OVIAPI_xEvendId &b) { return EventIdxEqual(&a, &b) != 0; }
bool operator==(const OVIAPI_xGroupId &a, const OVIAPI_xGroupId &b) { return GroupIdxEqual(&a, &b) != 0; }
bool operator==(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b) { return ItemIdxEqual(&a, &b) != 0; }
bool operator==(const OVIAPI_xTaskId &a, const OVIAPI_xTaskId &b) { return TaskIdxEqual(&a, &b) != 0; }
bool operator==(const OVIAPI_xFHId &a, const OVIAPI_xFHId &b) { return ABEntryIdxEqual(&a, &b) != 0; }
bool operator==(const OVIAPI_xAddressBookId &a, const OVIAPI_xAddressBookId &b) { return AddressBookIdxEqual(&a, &b) != 0; }

bool operator==(const OVIAPI_Date &a, const OVIAPI_Date &b)
{
  return a.Day == b.Day && a.Month == b.Month && a.Year == b.Year;
}

bool operator<(const OVIAPI_xAddressBookId &a, const OVIAPI_xAddressBookId &b)
{
  return AddressBookIdxCmp(&a, &b, sizeof a) < 0;
}

// year * 65536 + month * 256 + day orders by year, month, day
static U32 DateKey(const OVIAPI_Date &d) { return ((U32)d.Year << 16) | ((U32)d.Month << 8) | d.Day; }

bool operator<(const OVIAPI_Date &a, const OVIAPI_Date &b) { return DateKey(a) < DateKey(b); }

bool operator!(const OVIAPI_xTaskId &id) { return TaskIdxIsNull(&id) != 0; }
bool operator!(const OVIAPI_xEvendId &id) { return EventIdxIsNull(&id) != 0; }

int ABRecCompareDate(OVIAPI_Date a, OVIAPI_Date b)
{
  if (a < b) return -1;
  if (a == b) return 0;
  return 1;
}
