/* The rights rules over records read from a scripted server: the record
** asked for, the grantor's default record when there is none. */
#include "apipeer.h"

#include "VRX_AppHooks.h"
#include "VRX_DatabaseRightsSource.h"

namespace {
Bytes Record(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee, U32 type, U32 field1)
{
  OVIAPI_ItemSecurity rec;
  memset(&rec, 0, sizeof rec);
  rec.Key.xGrantor = grantor;
  rec.Key.xGrantee = grantee;
  rec.Key.Type = type;
  rec.Field1 = field1;
  return Be32(0) + Packed(295, &rec);
}
}

TEST(DataDatabaseRights, RecordsAndTheDefaultRecordFromTheServer)
{
  const OVIAPI_xItemId owner = {300, 12}, viewer = {301, 12}, other = {303, 12}, nobody = {0, 0};
  OVIAPI_Event event;
  memset(&event, 0, sizeof event);
  event.xEventId = {77, 12};
  event.xOwner = owner;
  event.Security = VRX_EV_NORMAL;
  const OVIAPI_xInstanceId instance = {{77, 12}, 1};

  PeerSession s;
  VRX_DatabaseRightsSource src(s.ba, 1);
  // The viewer's own record: full read of normal events.
  s.peer.Reply(Record(owner, viewer, 1, 0x3));
  U16 read = 9, write = 9;
  NormalRightsGetForInstance(s.ba, nullptr, &viewer, &instance, &event, &read, &write, src);
  EXPECT_EQ(3, read);
  EXPECT_EQ(0, write);

  // No record for this one: the default record gives the times only; the
  // attendance read that follows finds none.
  s.peer.ReplyResult(78411);
  s.peer.Reply(Record(owner, nobody, 1, 0x1));
  s.peer.ReplyResult(OVI_E_NOATTEND);
  read = 9;
  NormalRightsGetForInstance(s.ba, nullptr, &other, &instance, &event, &read, nullptr, src);
  EXPECT_EQ(1, read);

  std::vector<Exchange> r = s.peer.Requests();
  ASSERT_EQ(4u, r.size());
  const U32 codes[] = {315, 315, 315};
  for (int i = 0; i < 3; i++) EXPECT_EQ(codes[i], r[i].code) << i;
  OVIAPI_SecurityKey key = {owner, nobody, 1};
  EXPECT_EQ(HexOf(Be32(0) + Packed(307, &key)), HexOf(r[2].data)) << "the default record has the null grantee";
}
