/* A new local store for the address-book tests, opened as a session of
** item 300 on node 12. */
#ifndef HV_TESTS_ABSTORE_H
#define HV_TESTS_ABSTORE_H

#include "apipeer.h"

#include "lstcreate.h"

namespace abtest {

struct LocalBook {
    TempDir dir;
    BaseAccess *ba = nullptr;
    LocalBook()
    {
        std::string data = dir.File("OfflineData"), index = dir.File("OfflineIndex");
        if (LST_Create(data.c_str(), index.c_str()) != 0) abort();
        if (ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, data.c_str(), index.c_str()) != 0) abort();
        OVIAPI_xItemId owner = {300, 12};
        LST_OwnerSet(ba, &owner, "calhost");
        ba->CurrentItemId = 300;
        ba->CurrentNodeId = 12;
    }
    ~LocalBook() { DisconnectFromLst(&ba); }
};

}  // namespace abtest

#endif
