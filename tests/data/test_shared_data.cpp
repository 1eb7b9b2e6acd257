/* The item cache over a signed-in local store: occurrences, lookups,
** collection, the item and security caches. */
#include <gtest/gtest.h>

#include <string.h>

#include <memory>

#include "VRX_SharedData.h"
#include "dbtest.h"
#include "lststore.h"

namespace {

class SharedDataTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    session = s.db.GetSession();
    cache.reset(new VRX_SharedData(s.db, session, session));
    ASSERT_EQ(0u, cache->Initialize());
  }
  void TearDown() override
  {
    cache.reset();
    VRX_SetAppHooks(nullptr);
  }

  /* Occurrence of attendee item at instance inst of event id. */
  VRX_Event *Add(U32 id, U16 inst, U16 item, const char *title = "Meeting")
  {
    OVIAPI_Event ev;
    OVIAPI_EventInstance in;
    OVIAPI_EventAttendance at;
    memset(&ev, 0, sizeof ev);
    memset(&in, 0, sizeof in);
    memset(&at, 0, sizeof at);
    ev.xEventId.EventId = id;
    ev.xEventId.NodeId = 12;
    ev.xOwner = s.store.owner;
    strcpy(ev.EventTitle, title);
    in.xEvInstId.xEventId = ev.xEventId;
    in.xEvInstId.InstId = inst;
    in.StartTime = 1000u * inst;
    at.xEvInstAttId.xEvInstId = in.xEvInstId;
    at.xEvInstAttId.xItemId.ItemId = item;
    at.xEvInstAttId.xItemId.NodeId = 12;
    VRX_Event *out = nullptr;
    EXPECT_EQ(0u, cache->AddOrUpdate(&ev, &in, &at, &out, 0, 0));
    return out;
  }

  OVIAPI_Item Person(U16 number, const char *surname)
  {
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey.ItemId = number;
    it.ItemKey.NodeId = 12;
    it.Type = OVIAPI_ITEMTYPE_PERSON;
    strcpy(it.X400_Name.SurName, surname);
    return it;
  }

  CountingHooks hooks;
  SignedIn s;
  BaseAccess *session = nullptr;
  std::unique_ptr<VRX_SharedData> cache;
};

TEST_F(SharedDataTest, OccurrencesShareTheirEventAndAreFoundById)
{
  VRX_Event *a = Add(5, 1, 300, "Planning");
  VRX_Event *b = Add(5, 1, 301);   // same instance, replaces the shared copy
  VRX_Event *c = Add(5, 2, 300);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(3u, cache->CountOccurrences());
  EXPECT_EQ(a->GetEventHolder(), c->GetEventHolder());
  EXPECT_EQ(a->GetInstanceHolder(), b->GetInstanceHolder());
  EXPECT_NE(a->GetInstanceHolder(), c->GetInstanceHolder());
  const OVIAPI_Event *rec;
  a->GetPtr(rec);
  EXPECT_STREQ("Meeting", rec->EventTitle);   // the later merge is seen by all

  OVIAPI_xEvInstAttId att;
  b->Get(&att);
  VRX_Event *found = nullptr;
  EXPECT_EQ(0u, cache->Get(&found, &att));
  EXPECT_EQ(b, found);
  // The same records again give the same occurrence.
  EXPECT_EQ(b, Add(5, 1, 301));
  EXPECT_EQ(3u, cache->CountOccurrences());

  OVIAPI_xInstanceId inst;
  c->Get(&inst);
  EXPECT_EQ(0u, cache->Get(&found, &inst));
  EXPECT_EQ(c, found);
  inst.InstId = 9;
  EXPECT_EQ(86048u, cache->Get(&found, &inst));
  EXPECT_EQ(nullptr, found);
  att.xItemId.ItemId = 999;
  EXPECT_EQ(86160u, cache->Get(&found, &att));
  EXPECT_EQ(nullptr, found);

  OVIAPI_xTaskId task = {1, 12};
  VRX_Task *t = reinterpret_cast<VRX_Task *>(1);
  EXPECT_EQ(86160u, cache->Get(&t, &task));
  EXPECT_EQ(nullptr, t);
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(SharedDataTest, CollectionKeepsWhatViewsHold)
{
  VRX_Event *held = Add(5, 1, 300);
  Add(5, 2, 300);
  Add(6, 1, 300);
  held->AddReferences(kRefEventRect);
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 1));   // lists cleared, nothing collected
  EXPECT_EQ(3u, cache->CountOccurrences());
  cache->SuspendCollection(1);
  EXPECT_EQ(0u, cache->EventGarbageCollect());
  EXPECT_EQ(3u, cache->CountOccurrences());
  cache->SuspendCollection(0);
  EXPECT_EQ(0u, cache->EventGarbageCollect());
  EXPECT_EQ(1u, cache->CountOccurrences());
  OVIAPI_xInstanceId inst;
  held->Get(&inst);
  VRX_Event *found = nullptr;
  EXPECT_EQ(0u, cache->Get(&found, &inst));
  EXPECT_EQ(held, found);
  held->DeleteReferences(kRefEventRect);
  EXPECT_EQ(0u, cache->EventGarbageCollect());
  EXPECT_EQ(0u, cache->CountOccurrences());
  EXPECT_EQ(0, hooks.errors);
}

// Many occurrences share each bucket: a collection drops every one no view
// holds, wherever it stands in its bucket, and the held stay found.
TEST_F(SharedDataTest, CollectionOfAFullCacheKeepsEveryHeldOne)
{
  std::vector<VRX_Event *> held;
  for (U32 n = 1; n <= 300; n++) {
    VRX_Event *e = Add(n, (U16)(1 + n % 3), 300);
    if (n % 3 == 0) {
      e->AddReferences(kRefEventRect);
      held.push_back(e);
    }
  }
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 1));
  EXPECT_EQ(0u, cache->EventGarbageCollect());
  EXPECT_EQ(held.size(), cache->CountOccurrences());
  for (VRX_Event *e : held) {
    OVIAPI_xInstanceId inst;
    e->Get(&inst);
    VRX_Event *found = nullptr;
    EXPECT_EQ(0u, cache->Get(&found, &inst));
    EXPECT_EQ(e, found);
  }
  for (VRX_Event *e : held)
    e->DeleteReferences(kRefEventRect);
  EXPECT_EQ(0u, cache->EventGarbageCollect());
  EXPECT_EQ(0u, cache->CountOccurrences());
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(SharedDataTest, DestroyingWhileAViewHoldsAnOccurrenceWarns)
{
  VRX_Event *held = Add(5, 1, 300);
  held->AddReferences(kRefNoteList);
  cache.reset();
  ASSERT_EQ(1, hooks.errors);
  EXPECT_NE(std::string::npos, hooks.texts[0].find("515")) << hooks.texts[0];
  // The view's object stays usable and frees everything when it lets go.
  EXPECT_EQ(1000u, held->GetStartTime());
  held->DeleteReferences(kRefNoteList);
  EXPECT_EQ(1, hooks.errors);
}

TEST_F(SharedDataTest, ItemCacheDropsTheLeastRecentlyRead)
{
  BaseAccess *ba = s.db.GetSession();
  for (U16 n = 400; n < 501; n++) {
    OVIAPI_Item it = Person(n, "Old");
    ASSERT_EQ(0u, LST_ItemAddOrUpdate(ba, LST_MODE_ADD, &it));
  }
  OVIAPI_Item out;
  OVIAPI_xItemId first = {400, 12}, second = {401, 12};
  for (U16 n = 400; n < 500; n++) {
    OVIAPI_xItemId id = {n, 12};
    ASSERT_EQ(0u, cache->GetItemById(id, out));
  }
  ASSERT_EQ(0u, cache->GetItemById(first, out));   // read again: front
  OVIAPI_xItemId last = {500, 12};
  ASSERT_EQ(0u, cache->GetItemById(last, out));    // the 101st drops 401
  for (U16 n : {400, 401}) {
    OVIAPI_Item it = Person(n, "New");
    ASSERT_EQ(0u, LST_ItemAddOrUpdate(ba, LST_MODE_REPLACE, &it));
  }
  ASSERT_EQ(0u, cache->GetItemById(first, out));
  EXPECT_STREQ("Old", out.X400_Name.SurName);      // still cached
  ASSERT_EQ(0u, cache->GetItemById(second, out));
  EXPECT_STREQ("New", out.X400_Name.SurName);      // read from the store
}

TEST_F(SharedDataTest, UpdateItemCacheReplacesInPlace)
{
  OVIAPI_Item out;
  ASSERT_EQ(0u, cache->GetItemById(s.store.owner, out));
  EXPECT_STREQ("Lee", out.X400_Name.SurName);
  EXPECT_EQ('\0', out.PassWord[0]);   // the password never rides in the record
  OVIAPI_Item changed = out;
  strcpy(changed.X400_Name.SurName, "Leigh");
  EXPECT_EQ(0u, cache->UpdateItemCache(changed));
  ASSERT_EQ(0u, cache->GetItemById(s.store.owner, out));
  EXPECT_STREQ("Leigh", out.X400_Name.SurName);

  OVIAPI_xItemId missing = {333, 12};
  EXPECT_NE(0u, cache->GetItemById(missing, out));
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(SharedDataTest, ItemDataFromTheItemRecord)
{
  unsigned short cls = 77;
  EXPECT_EQ(0u, cache->GetItemClassById(s.store.owner, cls));
  EXPECT_EQ(OVIAPI_ITEMTYPE_PERSON, cls);
  OVIAPI_xItemId missing = {333, 12};
  cls = 77;
  EXPECT_NE(0u, cache->GetItemClassById(missing, cls));
  EXPECT_EQ(77, cls);   // untouched on failure
  EXPECT_EQ(1, hooks.errors);   // a failed read is shown
}

TEST_F(SharedDataTest, SecurityFallsBackToTheDefaultRecordAndIsCached)
{
  OVIAPI_ItemSecurity def;
  memset(&def, 0, sizeof def);
  def.Key.xGrantor = s.store.owner;
  def.Key.Type = 1;
  def.Field1 = 0x55;
  ASSERT_EQ(0u, LST_SecurityAddOrUpdate(s.db.GetSession(), LST_MODE_ADD, &def));

  OVIAPI_SecurityKey key = {s.store.owner, {301, 12}, 1};
  OVIAPI_ItemSecurity rec;
  ASSERT_EQ(0u, cache->GetSecurity(&key, &rec));
  EXPECT_EQ(0x55u, rec.Field1);
  EXPECT_EQ(301, rec.Key.xGrantee.ItemId);   // the key asked for
  EXPECT_EQ(301, key.xGrantee.ItemId);

  // A changed store record is not seen: the cache answers.
  def.Field1 = 0xFF;
  ASSERT_EQ(0u, LST_SecurityAddOrUpdate(s.db.GetSession(), LST_MODE_REPLACE, &def));
  ASSERT_EQ(0u, cache->GetSecurity(&key, &rec));
  EXPECT_EQ(0x55u, rec.Field1);
  cache->FlushSecurityCache();
  ASSERT_EQ(0u, cache->GetSecurity(&key, &rec));
  EXPECT_EQ(0xFFu, rec.Field1);

  OVIAPI_SecurityKey none = {s.store.owner, {301, 12}, 3};
  EXPECT_EQ(78411u, cache->GetSecurity(&none, &rec));
  EXPECT_EQ(1, hooks.errors);
  // The rights rules' form reports without an alert.
  EXPECT_EQ(78411u, cache->GetSecurity(none.xGrantor, none.xGrantee, 3, rec));
  EXPECT_EQ(1, hooks.errors);
}

}  // namespace
