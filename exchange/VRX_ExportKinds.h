/* The writers of the delimited agenda files and of the activity reports,
** installed as the export dialog's writers of those kinds. */
#ifndef VRX_EXPORTKINDS_H
#define VRX_EXPORTKINDS_H

#include "VRX_ExportWriters.h"

class VRX_ExportKinds : public VRX_ExportWriters {
public:
  VRX_ExportBase *NewWriter(U32 kind, VRX_Database &db, VRX_TransferCalSettings *cal,
                            VRX_TransferABSettings *ab) override;

  /* Makes these the export dialog's writers (once per process). */
  static void Install();
};

#endif
