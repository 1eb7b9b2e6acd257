/* VRX_List: an owning wrapper of one generic list whose operations throw.
**
** Every Do operation calls the list routine of the same meaning. Any code
** other than success (and, for the enumeration, other than the end of the
** list) records module "VRX_List", the operation's label and the code in the
** last-service-error record and throws 1003; so DoGet of an absent id throws.
** A wrapper without a list yet (default constructed) has size 0 and an empty
** enumeration.
*/
#ifndef VRX_LIST_H
#define VRX_LIST_H

#include "morvane/list.h"

class VRX_List {
public:
  /* Selection filter of DoGetSelection: non-zero keeps the element. */
  typedef int (*Filter)(const VRX_List *list, const void *id, const void *data, void *context);

  VRX_List();
  explicit VRX_List(HLIST list);                                   // takes the list over
  VRX_List(U32 idSize, MV_LISTFLAG flags, IDCMPPROCPTR idCmp);     // a list without data
  VRX_List(U32 idSize, U32 dataSize, MV_LISTFLAG flags, IDCMPPROCPTR idCmp,
           DATACMPPROCPTR dataCmp);
  VRX_List(const VRX_List &other);                                 // copies every element
  VRX_List &operator=(const VRX_List &other);
  virtual ~VRX_List();

  // Queries
  U32 DoGetSize() const;
  U32 DoGetIdSize() const;
  U32 DoGetDataSize() const;
  bool DoGetFlag(MV_LISTFLAG flag) const;                          // all bits set
  HLIST DoGetList() const { return mList; }
  bool DoContains(const void *id, const void *data = nullptr) const;
  bool DoMember(const void *id, const void *data = nullptr) const;
  bool DoIncludes(const VRX_List &other) const;                    // every element of this in other
  S32 DoCompare(const VRX_List &other) const;
  U32 DoCompareAsSet(const VRX_List &other) const;                 // 1: same elements
  void DoGet(const void *id, void *data) const;
  VRX_List *DoGetIdSelection(const void *id) const;                // new list, caller deletes
  VRX_List *DoGetSelection(Filter filter, void *context) const;    // new list, caller deletes

  // Changes
  void DoAdd(const void *id, const void *data = nullptr);
  void DoAddLast(const void *id, const void *data = nullptr);
  void DoAddAfter(const void *pointId, const void *pointData, const void *id, const void *data);
  void DoAddBefore(const void *pointId, const void *pointData, const void *id, const void *data);
  void DoSet(const void *id, const void *newData, const void *oldData = nullptr);
  void DoUpdateCurrent(const void *id, const void *data);
  void DoDeleteFrom(const void *id, const void *data = nullptr);
  void DoDeleteCurrent();
  void DoDeleteAll();
  void DoMerge(const VRX_List &other);
  void DoSort(IDCMPPROCPTR idCmp = nullptr, DATACMPPROCPTR dataCmp = nullptr);
  void DoChangeCmpFcts(IDCMPPROCPTR idCmp, DATACMPPROCPTR dataCmp);
  void DoSetFlag(MV_LISTFLAG flag, U8 value);
  void DoSetList(HLIST list);                                      // destroys the own list first

  // Enumeration: true when an element was fetched
  bool DoGetFirst(void *id, void *data);
  bool DoGetNext(void *id, void *data);
  bool DoGetLast(void *id, void *data);
  bool DoGetPrev(void *id, void *data);
  bool IsAtEnd() const { return mEnd != 0; }

  static const char *GetVersion();

private:
  static void Check(ERRCODE rc, long label);
  bool Step(ERRCODE rc, long label);

  HLIST mList;    // owned; null when there is no list
  S32 mEnd;       // 1 after construction and at the end of an enumeration
};

#endif
