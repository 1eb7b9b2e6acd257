// Helpers of the list tests: an owning handle, chain readers that leave the
// enumeration alone, and a checker of the list record's invariants.
#ifndef HV_TESTS_UTIL_TEST_LIST_SUPPORT_H
#define HV_TESTS_UTIL_TEST_LIST_SUPPORT_H

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "listint.h"
#include "morvane/list.h"

namespace listtest {

// Destroys the list at the end of the scope.
struct Owned {
    HLIST h = nullptr;
    Owned() = default;
    explicit Owned(HLIST l) : h(l) {}
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
    ~Owned() { if (h) MV_ListDestroy(&h); }
    operator HLIST() const { return h; }
    ListStruct *rec() const { return static_cast<ListStruct *>(h); }
};

inline HLIST Make(U32 idSize, U32 dataSize, MV_LISTFLAG flags,
                  IDCMPPROCPTR idCmp = nullptr, DATACMPPROCPTR dataCmp = nullptr)
{
    HLIST h = nullptr;
    EXPECT_EQ(MV_OK, MV_ListCreate(&h, idSize, dataSize, flags, idCmp, dataCmp));
    return h;
}

// A list of U32 ids and U32 data.
inline HLIST MakeU32(MV_LISTFLAG flags = MV_LIST_PLAIN, U32 dataSize = 4) { return Make(4, dataSize, flags); }

inline U32 IdOf(const ListStruct *l, HLISTELE e) { U32 v; memcpy(&v, ls_Id(l, e), 4); return v; }
inline U32 DataOf(HLISTELE e) { U32 v; memcpy(&v, ls_Data(e), 4); return v; }

inline std::vector<U32> Ids(HLIST h)
{
    std::vector<U32> v;
    const ListStruct *l = static_cast<ListStruct *>(h);
    for (HLISTELE e = l->hList; e; e = e->hNext)
        v.push_back(IdOf(l, e));
    return v;
}

inline std::vector<std::pair<U32, U32>> Cells(HLIST h)
{
    std::vector<std::pair<U32, U32>> v;
    const ListStruct *l = static_cast<ListStruct *>(h);
    for (HLISTELE e = l->hList; e; e = e->hNext)
        v.emplace_back(IdOf(l, e), DataOf(e));
    return v;
}

inline std::vector<std::string> TextIds(HLIST h)
{
    std::vector<std::string> v;
    const ListStruct *l = static_cast<ListStruct *>(h);
    for (HLISTELE e = l->hList; e; e = e->hNext)
        v.emplace_back(reinterpret_cast<const char *>(ls_Id(l, e)));
    return v;
}

inline void AddIds(HLIST h, std::initializer_list<U32> ids, bool last = true)
{
    for (U32 id : ids) {
        U32 data = id * 10;
        ASSERT_EQ(MV_OK, last ? MV_ListAddLast(h, &id, &data) : MV_ListAddTo(h, &id, &data));
    }
}

inline bool InChain(const ListStruct *l, HLISTELE x)
{
    for (HLISTELE e = l->hList; e; e = e->hNext)
        if (e == x)
            return true;
    return false;
}

// The chain, the count, the ends and the enumeration position agree: the
// position is none, a current element with its true predecessor, a deleted
// current element (both on a live element), or past the end.
inline ::testing::AssertionResult Consistent(HLIST h)
{
    const ListStruct *l = static_cast<ListStruct *>(h);
    U32 n = 0;
    HLISTELE last = nullptr;
    for (HLISTELE e = l->hList; e; e = e->hNext) {
        last = e;
        if (++n > 1000000)
            return ::testing::AssertionFailure() << "cycle in the chain";
    }
    if (n != l->NumElements)
        return ::testing::AssertionFailure() << "count " << l->NumElements << " but chain of " << n;
    if (last != l->hLast)
        return ::testing::AssertionFailure() << "hLast is not the last element";
    HLISTELE P = l->hEnumPrev, L = l->hEnumLast;
    if (L && !InChain(l, L))
        return ::testing::AssertionFailure() << "hEnumLast not in the list";
    if (P && !InChain(l, P))
        return ::testing::AssertionFailure() << "hEnumPrev not in the list";
    if (L && L != P && ls_Pred(l, L) != P)
        return ::testing::AssertionFailure() << "hEnumPrev is not the predecessor of hEnumLast";
    return ::testing::AssertionSuccess();
}

}  // namespace listtest

#endif
