/* All of the server records: types, identifiers, records, compares and
** lists, wire structures, text forms. */
#ifndef OVIAPI_H
#define OVIAPI_H

#include "ovitypes.h"
#include "ovirecs.h"
#include "oviabook.h"
#include "oviapi2.h"
#include "ovicmp.h"
#include "ovisess.h"
#include "wirestruct.h"
#include "ovistruct.h"
#include "oviapi9.h"

#endif
