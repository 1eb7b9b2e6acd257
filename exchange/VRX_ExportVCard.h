/* VRX_ExportVCard: the vCard text of one address-book entry written to a
** stream, as the clipboard and the drag source use it. */
#ifndef VRX_EXPORTVCARD_H
#define VRX_EXPORTVCARD_H

#include <string>

#include "VRX_ExportBase.h"

class VRX_ExportVCard : public VRX_ExportASCII {
public:
  explicit VRX_ExportVCard(VRX_Database &db);
  VRX_ExportVCard(VRX_Database &db, std::ostream &stream);
  ~VRX_ExportVCard() override;

  U32 OpenConnection() override { return VRX_ExportASCII::OpenConnection(); }
  U32 CloseConnection() override { return VRX_ExportASCII::CloseConnection(); }
  /* 1 when vCard text was written (exactly its bytes), else 0. */
  virtual int OutputOneABRec(OVIAPI_AddressBookEntry *entry);
};

/* The vCard text of one entry into text (nothing added); 1 on success. */
int VRX_EntryToVCardText(VRX_Database &db, const OVIAPI_AddressBookEntry &entry, std::string &text);

#endif
