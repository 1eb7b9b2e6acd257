/* The named typed maps and sets of the data layer, and the comparison
** operators of the server identifiers and dates.
**
**   class                   ids                   values               id / data compare
**   VRX_XTaskMap            OVIAPI_xTaskId        VRX_Task* (not owned) TaskIdxCmp / -
**   VRX_XItemMap            OVIAPI_xItemId        OVIAPI_Item          ItemIdxCmp / ItemCmp
**   VRX_SecurityKeyMap      OVIAPI_SecurityKey    OVIAPI_ItemSecurity  - / -
**   VRX_XEventMap           OVIAPI_xEvInstAttId   VRX_Event* (not owned) EvInstAttIdxCmp / -
**   VRX_XEventIdMap         OVIAPI_xEvendId       OVIAPI_Event         EventIdxCmp / -
**   VRX_XEvAttMap           OVIAPI_xEvInstAttId   OVIAPI_EventAttendance EvInstAttIdxCmp / EventAttendCmp
**   VRX_XGroupSet           OVIAPI_xGroupId       -                    GroupIdxCmp
**   VRX_XItemIdSecurityMap  OVIAPI_xItemId        OVIAPI_ItemSecurity  - / -
**   VRX_XGroupMap           OVIAPI_xGroupId       OVIAPI_Group         GroupIdxCmp / GroupCmp
**   VRX_XAddressBookMap     OVIAPI_xAddressBookId OVIAPI_AddressBook   AddressBookIdxCmp / -
**   VRX_XAddressBookSet     OVIAPI_xAddressBookId -                    AddressBookIdxCmp
**
** "-" is the list's own byte-wise comparison. The constructor without
** arguments makes a unique collection (a present id is refused with 1003);
** unique 0 ignores a present id. SetList(list, install) destroys the list
** held so far and takes the given one over; install non-zero puts the
** class's compare functions in it (a null one leaves the list's own).
** Maps of pointers hold the pointers only. The sets and maps of the
** foundation (VRX_IdSets.h: VRX_XItemSet, VRX_XEvInstMap, ...) are
** reachable through this header too.
*/
#ifndef VRX_IDMAPS_H
#define VRX_IDMAPS_H

#include "VRX_IdSets.h"

class VRX_Task;
class VRX_Event;

#define VRX_DATA_SET(Name, K, IdCmp)                                                      \
  class Name : public VRX_TSimpleSet<K> {                                                 \
  public:                                                                                 \
    explicit Name(int unique = 1) : VRX_TSimpleSet<K>(unique, IdCmp) {}                   \
    Name(HLIST list, int install) : VRX_TSimpleSet<K>(list, install, IdCmp) {}            \
    void SetList(HLIST list, int install) { VRX_TSimpleSet<K>::SetList(list, install, IdCmp); } \
  }

#define VRX_DATA_MAP(Name, K, V, IdCmp, DataCmp)                                          \
  class Name : public VRX_TSimpleMap<K, V> {                                              \
  public:                                                                                 \
    explicit Name(int unique = 1) : VRX_TSimpleMap<K, V>(unique, IdCmp, DataCmp) {}       \
    Name(HLIST list, int install) : VRX_TSimpleMap<K, V>(list, install, IdCmp, DataCmp) {} \
    void SetList(HLIST list, int install) {                                               \
      VRX_TSimpleMap<K, V>::SetList(list, install, IdCmp, DataCmp);                       \
    }                                                                                     \
  }

VRX_DATA_MAP(VRX_XTaskMap, OVIAPI_xTaskId, VRX_Task *, TaskIdxCmp, nullptr);
VRX_DATA_MAP(VRX_XItemMap, OVIAPI_xItemId, OVIAPI_Item, ItemIdxCmp, ItemCmp);
VRX_DATA_MAP(VRX_SecurityKeyMap, OVIAPI_SecurityKey, OVIAPI_ItemSecurity, nullptr, nullptr);
VRX_DATA_MAP(VRX_XEventMap, OVIAPI_xEvInstAttId, VRX_Event *, EvInstAttIdxCmp, nullptr);
VRX_DATA_MAP(VRX_XEventIdMap, OVIAPI_xEvendId, OVIAPI_Event, EventIdxCmp, nullptr);
VRX_DATA_MAP(VRX_XEvAttMap, OVIAPI_xEvInstAttId, OVIAPI_EventAttendance, EvInstAttIdxCmp,
             EventAttendCmp);
VRX_DATA_SET(VRX_XGroupSet, OVIAPI_xGroupId, GroupIdxCmp);
VRX_DATA_MAP(VRX_XItemIdSecurityMap, OVIAPI_xItemId, OVIAPI_ItemSecurity, nullptr, nullptr);
VRX_DATA_MAP(VRX_XGroupMap, OVIAPI_xGroupId, OVIAPI_Group, GroupIdxCmp, GroupCmp);
VRX_DATA_MAP(VRX_XAddressBookMap, OVIAPI_xAddressBookId, OVIAPI_AddressBook, AddressBookIdxCmp,
             nullptr);
VRX_DATA_SET(VRX_XAddressBookSet, OVIAPI_xAddressBookId, AddressBookIdxCmp);

#undef VRX_DATA_SET
#undef VRX_DATA_MAP

/* Equality of every field of the identifier. */
bool operator==(const OVIAPI_xEvInstAttId &a, const OVIAPI_xEvInstAttId &b);
bool operator==(const OVIAPI_xInstanceId &a, const OVIAPI_xInstanceId &b);
bool operator==(const OVIAPI_xEvendId &a, const OVIAPI_xEvendId &b);
bool operator==(const OVIAPI_xGroupId &a, const OVIAPI_xGroupId &b);
bool operator==(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b);
bool operator==(const OVIAPI_xTaskId &a, const OVIAPI_xTaskId &b);
bool operator==(const OVIAPI_xFHId &a, const OVIAPI_xFHId &b);
bool operator==(const OVIAPI_xAddressBookId &a, const OVIAPI_xAddressBookId &b);
/* Day, month and year equal. */
bool operator==(const OVIAPI_Date &a, const OVIAPI_Date &b);
/* Node id first, then the book number. */
bool operator<(const OVIAPI_xAddressBookId &a, const OVIAPI_xAddressBookId &b);
/* Year, then month, then day, all unsigned. */
bool operator<(const OVIAPI_Date &a, const OVIAPI_Date &b);
/* The null identifier. */
bool operator!(const OVIAPI_xTaskId &id);
bool operator!(const OVIAPI_xEvendId &id);

/* -1 when a is earlier, 0 when equal, else 1. */
int ABRecCompareDate(OVIAPI_Date a, OVIAPI_Date b);

#endif
