/* VRX_TSimpleSet<K> and VRX_TSimpleMap<K, V>: sets of ids and maps from ids to
** values over VRX_List.
**
** The list's id size is sizeof(K), its data size 0 for a set and sizeof(V)
** for a map; values are copied in and out by value (a map of pointers owns
** nothing they point to). A unique set or map refuses a present id (the add
** throws 1003); one made with unique 0 ignores it and reports success, so an
** id never occurs twice either way. Failures of the list throw as VRX_List
** does.
*/
#ifndef VRX_TSIMPLESET_H
#define VRX_TSIMPLESET_H

#include <type_traits>

#include "VRX_List.h"

inline MV_LISTFLAG VRX_SetFlags(int unique) {
  return unique ? MV_LIST_UNIQUE : MV_LIST_UNIQUE_SILENT;
}

template <class K>
class VRX_TSimpleSet : public VRX_List {
  static_assert(std::is_trivially_copyable<K>::value, "ids are copied bytewise");

public:
  VRX_TSimpleSet(int unique, IDCMPPROCPTR cmp) : VRX_List(sizeof(K), VRX_SetFlags(unique), cmp) {}
  /* Takes over an existing list; setCompare non-zero installs cmp. */
  VRX_TSimpleSet(HLIST list, int setCompare, IDCMPPROCPTR cmp) : VRX_List(list) {
    if (setCompare) DoChangeCmpFcts(cmp, nullptr);
  }
  /* Destroys the present list and takes over the given one. */
  void SetList(HLIST list, int setCompare, IDCMPPROCPTR cmp) {
    DoSetList(list);
    if (setCompare) DoChangeCmpFcts(cmp, nullptr);
  }

  U32 GetSize() const { return DoGetSize(); }
  void Add(const K &id) { DoAdd(&id); }
  void AddLast(const K &id) { DoAddLast(&id); }
  bool Contains(const K &id) const { return DoContains(&id); }
  void Delete(const K &id) { DoDeleteFrom(&id); }
  void DeleteAll() { DoDeleteAll(); }
  bool GetFirst(K &id) { return DoGetFirst(&id, nullptr); }
  bool GetNext(K &id) { return DoGetNext(&id, nullptr); }
  bool GetLast(K &id) { return DoGetLast(&id, nullptr); }
  bool GetPrev(K &id) { return DoGetPrev(&id, nullptr); }
};

template <class K, class V>
class VRX_TSimpleMap : public VRX_List {
  static_assert(std::is_trivially_copyable<K>::value, "ids are copied bytewise");
  static_assert(std::is_trivially_copyable<V>::value, "values are copied bytewise");

public:
  VRX_TSimpleMap(int unique, IDCMPPROCPTR idCmp, DATACMPPROCPTR dataCmp)
      : VRX_List(sizeof(K), sizeof(V), VRX_SetFlags(unique), idCmp, dataCmp) {}
  VRX_TSimpleMap(HLIST list, int setCompare, IDCMPPROCPTR idCmp, DATACMPPROCPTR dataCmp)
      : VRX_List(list) {
    if (setCompare) DoChangeCmpFcts(idCmp, dataCmp);
  }
  void SetList(HLIST list, int setCompare, IDCMPPROCPTR idCmp, DATACMPPROCPTR dataCmp) {
    DoSetList(list);
    if (setCompare) DoChangeCmpFcts(idCmp, dataCmp);
  }

  U32 GetSize() const { return DoGetSize(); }
  void Add(const K &id, const V &value) { DoAdd(&id, &value); }
  void AddLast(const K &id, const V &value) { DoAddLast(&id, &value); }
  /* Replaces the value of a present id (throws when absent). */
  void Set(const K &id, const V &value) { DoSet(&id, &value); }
  /* The value of the id; throws 1003 when absent. */
  void Get(const K &id, V &value) const { DoGet(&id, &value); }
  /* The value of the id when present. */
  bool Lookup(const K &id, V &value) const {
    if (!DoContains(&id)) return false;
    DoGet(&id, &value);
    return true;
  }
  bool Contains(const K &id) const { return DoContains(&id); }
  void Delete(const K &id) { DoDeleteFrom(&id); }
  void DeleteAll() { DoDeleteAll(); }
  bool GetFirst(K &id, V &value) { return DoGetFirst(&id, &value); }
  bool GetNext(K &id, V &value) { return DoGetNext(&id, &value); }
  bool GetLast(K &id, V &value) { return DoGetLast(&id, &value); }
  bool GetPrev(K &id, V &value) { return DoGetPrev(&id, &value); }
};

#endif
