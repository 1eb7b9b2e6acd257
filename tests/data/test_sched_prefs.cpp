/* Working hours in the signed-in user's item. */
#include <gtest/gtest.h>

#include "VRX_SchedPrefs.h"
#include "dbtest.h"

namespace {

TEST(SchedPrefs, ReadWriteAndUpdateThroughTheUsersItem)
{
  CountingHooks hooks;
  VRX_SetAppHooks(&hooks);
  {
    SignedIn s;
    OVIAPI_Item it = s.db.GetCurrentItem();
    it.OperatingPrefs.Flags = 5;
    it.OperatingPrefs.Available = 1;
    s.db.ChangeCurrentItem(it);
    VRX_SchedPrefs::Read(s.db);
    EXPECT_EQ(1, VRX_SchedPrefs::IsInitialised());
    EXPECT_EQ(0, memcmp(&it.OperatingPrefs, VRX_SchedPrefs::Get(), sizeof it.OperatingPrefs));

    OVIAPI_OperPref p = *VRX_SchedPrefs::Get();
    p.Flags = 9;
    memset(&p.Day[1], 0x11, sizeof p.Day[1]);
    VRX_SchedPrefs::Update(s.db, p);
    EXPECT_EQ(0, memcmp(&p, VRX_SchedPrefs::Get(), sizeof p));
    OVIAPI_Item stored;
    ASSERT_EQ(0u, LST_ItemGetById(s.db.GetSession(), &s.store.owner, &stored));
    EXPECT_EQ(0, memcmp(&p, &stored.OperatingPrefs, sizeof p));

    // A failed write keeps the adopted record.
    CMotifProfile profile(s.store.profilePath.c_str());
    TestDatabase offline(&profile);
    OVIAPI_OperPref q = p;
    q.Flags = 1;
    EXPECT_EQ(1003, Catch([&] { VRX_SchedPrefs::Update(offline, q); }).thrown);
    EXPECT_EQ(9u, VRX_SchedPrefs::Get()->Flags);
  }
  VRX_SetAppHooks(nullptr);
}

}  // namespace
