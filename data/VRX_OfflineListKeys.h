/* The numbered keys of the off-line lists in the user's profile ("User<n>"
** of "OFFLINEITEMS", "Grp<n>" of "OFFLINEGROUPS", "AddrBook<n>" of
** "OFFLINEADDRESSBOOKS"): the list runs from 1 to its count key, a missing
** number skipped. */
#ifndef VRX_OFFLINELISTKEYS_H
#define VRX_OFFLINELISTKEYS_H

#include <vector>

#include "morvane/defs.h"

class VRX_ProfileBase;

/* The numbers n from 1 to count, ascending, whose key prefix<n> may be in
** the profile: each one written somewhere in its file, so a damaged, huge
** count costs no more reads than the file has such keys. Without a readable
** file (values only in the profile's cache) every number up to count, at
** most kMaxOfflineListKeys of them. */
enum { kMaxOfflineListKeys = 65535 };
std::vector<U32> VRX_OfflineListNumbers(const VRX_ProfileBase &profile, const char *prefix, U32 count);

#endif
