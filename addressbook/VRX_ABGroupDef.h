/* The group definition of a letter folder (see VRX_AddrBookGrouping.h). */
#ifndef VRX_ABGROUPDEF_H
#define VRX_ABGROUPDEF_H

#include "VRX_AddrBookGrouping.h"

#endif
