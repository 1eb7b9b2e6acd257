/* Result codes of the procedural modules: 0 is success, every module owns a
** range of 256 codes (0x150xx lists, 0x152xx profile files, ...). The codes of
** each module are defined in that module's own header. */
#ifndef MORVANE_ERRDEF_H
#define MORVANE_ERRDEF_H

#include "defs.h"

typedef U32 ERRCODE;

#define MV_OK 0u

#endif
