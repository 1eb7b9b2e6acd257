/* The named id sets and maps of the server records, with their compare
** functions fixed. Header only: a user of this header links hv_records.
**
**   class              ids                  values                   compare
**   VRX_XItemSet       OVIAPI_xItemId       -                        ItemIdxCmp
**   VRX_XEvInstSet     OVIAPI_xInstanceId   -                        EvInstIdxCmp
**   VRX_XEvInstMap     OVIAPI_xInstanceId   OVIAPI_EventInstance     EvInstIdxCmp, EventInstanceCmp
**   VRX_XABRecMap      OVIAPI_xFHId         OVIAPI_AddressBookEntry  ABEntryIdxCmp
**   VRX_XABSubRecMap   OVIAPI_xFHId         VRX_ABSubRec* (not owned) ABEntryIdxCmp
*/
#ifndef VRX_IDSETS_H
#define VRX_IDSETS_H

#include "VRX_TSimpleSet.h"
#include "oviabook.h"
#include "oviapi2.h"
#include "ovicmp.h"
#include "ovirecs.h"

class VRX_ABSubRec;

#define VRX_NAMED_SET(Name, K, IdCmp)                                                     \
  class Name : public VRX_TSimpleSet<K> {                                                 \
  public:                                                                                 \
    explicit Name(int unique = 1) : VRX_TSimpleSet<K>(unique, IdCmp) {}                   \
    Name(HLIST list, int setCompare) : VRX_TSimpleSet<K>(list, setCompare, IdCmp) {}      \
    void SetList(HLIST list, int setCompare) {                                            \
      VRX_TSimpleSet<K>::SetList(list, setCompare, IdCmp);                                \
    }                                                                                     \
  }

#define VRX_NAMED_MAP(Name, K, V, IdCmp, DataCmp)                                         \
  class Name : public VRX_TSimpleMap<K, V> {                                              \
  public:                                                                                 \
    explicit Name(int unique = 1) : VRX_TSimpleMap<K, V>(unique, IdCmp, DataCmp) {}       \
    Name(HLIST list, int setCompare)                                                      \
        : VRX_TSimpleMap<K, V>(list, setCompare, IdCmp, DataCmp) {}                       \
    void SetList(HLIST list, int setCompare) {                                            \
      VRX_TSimpleMap<K, V>::SetList(list, setCompare, IdCmp, DataCmp);                    \
    }                                                                                     \
  }

VRX_NAMED_SET(VRX_XItemSet, OVIAPI_xItemId, ItemIdxCmp);
VRX_NAMED_SET(VRX_XEvInstSet, OVIAPI_xInstanceId, EvInstIdxCmp);
VRX_NAMED_MAP(VRX_XEvInstMap, OVIAPI_xInstanceId, OVIAPI_EventInstance, EvInstIdxCmp,
              EventInstanceCmp);
VRX_NAMED_MAP(VRX_XABRecMap, OVIAPI_xFHId, OVIAPI_AddressBookEntry, ABEntryIdxCmp, nullptr);
VRX_NAMED_MAP(VRX_XABSubRecMap, OVIAPI_xFHId, VRX_ABSubRec *, ABEntryIdxCmp, nullptr);

#undef VRX_NAMED_SET
#undef VRX_NAMED_MAP

#endif
