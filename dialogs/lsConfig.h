/* lsConfig: the answers of the local configuration dialog handed to the
** creation of a new local store: the owner's name, the chosen time zone
** (a section of the off-line time-zone file, "EST5EDT") and the off-line
** directory (ending in "/" once accepted).
**
** Only name is used to make the store; the zone and the directory reach it
** through the files and preferences the dialog writes. A new record has
** empty name parts, zone and directory. */
#ifndef LSCONFIG_H
#define LSCONFIG_H

#include <string.h>

#include "VRX_String.h"
#include "ovirecs.h"

struct lsConfig {
  OVIAPI_X400Name name;
  VRX_String timeZone;
  VRX_String path;

  lsConfig() { memset(&name, 0, sizeof name); }
};

#endif
