#include "VRX_ExportKinds.h"

#include <new>

#include "VRX_ExportAddressBook.h"
#include "VRX_ExportDelimited.h"
#include "VRX_ExportReports.h"

VRX_ExportBase *VRX_ExportKinds::NewWriter(U32 kind, VRX_Database &db, VRX_TransferCalSettings *,
                                           VRX_TransferABSettings *ab)
{
  switch (kind) {
    case kTransferCommaAddressBook: return ab ? new (std::nothrow) VRX_ExportAB(db, *ab, ',') : nullptr;
    case kTransferTabAddressBook: return ab ? new (std::nothrow) VRX_ExportAB(db, *ab, '\t') : nullptr;
    case kTransferCommaAgenda: return new (std::nothrow) VRX_ExportDelComma(db);
    case kTransferTabAgenda: return new (std::nothrow) VRX_ExportDelTab(db);
    case kTransferActivityByDate: return new (std::nothrow) VRX_ExportASCIIByDate(db);
    case kTransferActivityByPerson: return new (std::nothrow) VRX_ExportByItem(db);
    default: return nullptr;
  }
}

void VRX_ExportKinds::Install()
{
  static VRX_ExportKinds kinds;
  VRX_ExportWriters::Set(&kinds);
}
