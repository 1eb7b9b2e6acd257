/* The writers of the delimited agenda files, the activity reports and the
** delimited address-book files, which the export dialog builds for those
** kinds through this interface; nothing is installed until they exist, and
** the dialog then tells the user that the kind cannot be written yet. */
#ifndef VRX_EXPORTWRITERS_H
#define VRX_EXPORTWRITERS_H

#include "VRX_TransferSettings.h"

class VRX_Database;
class VRX_ExportBase;

class VRX_ExportWriters {
public:
  virtual ~VRX_ExportWriters() {}
  /* A new writer of the kind (any but the vCalendar file), or null. */
  virtual VRX_ExportBase *NewWriter(U32 kind, VRX_Database &db, VRX_TransferCalSettings *cal,
                                    VRX_TransferABSettings *ab) = 0;

  /* The writers installed at start-up, or null. */
  static VRX_ExportWriters *Get();
  static void Set(VRX_ExportWriters *writers);
};

#endif
