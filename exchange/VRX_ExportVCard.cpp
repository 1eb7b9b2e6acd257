#include "VRX_ExportVCard.h"

#include <stdlib.h>

#include <sstream>

#include "VRX_Database.h"

VRX_ExportVCard::VRX_ExportVCard(VRX_Database &db) : VRX_ExportASCII(db) {}

VRX_ExportVCard::VRX_ExportVCard(VRX_Database &db, std::ostream &stream) : VRX_ExportASCII(db, stream) {}

VRX_ExportVCard::~VRX_ExportVCard() {}

int VRX_ExportVCard::OutputOneABRec(OVIAPI_AddressBookEntry *entry)
{
  if (entry == nullptr || mStream == nullptr) return 0;
  char *text = nullptr;
  U32 length = 0;
  const ERRCODE rc = mDatabase.GetVCardStreamFromABRecID(entry, &text, &length);
  if (rc != 0 || text == nullptr || length == 0) {
    free(text);
    return 0;
  }
  mStream->write(text, static_cast<std::streamsize>(length));
  free(text);
  return 1;
}

int VRX_EntryToVCardText(VRX_Database &db, const OVIAPI_AddressBookEntry &entry, std::string &text)
{
  std::ostringstream out;
  VRX_ExportVCard writer(db, out);
  OVIAPI_AddressBookEntry copy = entry;
  if (!writer.OutputOneABRec(&copy) || !out.good()) return 0;
  text = out.str();
  return 1;
}
