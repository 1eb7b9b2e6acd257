/* An event's record rewritten by its owner: the server takes the new title
** and records the signed-in user as the last writer, also over a record
** that named no writer yet (as the seed's do) or another one. */
#include "csfixture.h"

#include "apievent.h"
#include "ovicmp.h"

namespace event_writer_tests {

TEST_F(ServerFixture, AnEventRewrittenByItsOwnerTakesTheTitleAndTheWriter)
{
    BaseAccess *alice = OpenUnix();
    ASSERT_NE(nullptr, alice);
    ASSERT_EQ(0u, SignIn(alice, 300, "wonder"));
    const OVIAPI_xItemId me = {300, 12}, none = {0, 0}, bob = {301, 12};
    struct Case {
        const char *name;
        OVIAPI_xItemId named;   // the writer the record sent names
    } cases[] = {{"the writer named", me}, {"no writer named", none}, {"another writer named", bob}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OVIAPI_xEvendId id;
        OVIAPI_xInstanceId first;
        ASSERT_EQ(0u, CreateMeeting(alice, {me}, 1440 * 200, 30, "Lunch", 0, &id, &first));
        OVIAPI_Event ev;
        ASSERT_EQ(0u, EventGetById(alice, &id, &ev, nullptr, nullptr));
        EXPECT_EQ(0, ItemIdxCmp(&ev.LastWriter, &none)) << "made without a writer";
        strcpy(ev.EventTitle, "Lunch RENAMED");
        ev.LastWriter = c.named;
        EXPECT_EQ(0u, EventWrite(alice, 0, &ev));
        OVIAPI_Event kept;
        ASSERT_EQ(0u, EventGetById(alice, &id, &kept, nullptr, nullptr));
        EXPECT_STREQ("Lunch RENAMED", kept.EventTitle);
        EXPECT_EQ(0, ItemIdxCmp(&kept.LastWriter, &me)) << kept.LastWriter.ItemId;
    }
    SchedBaseClose(&alice);
}

}  // namespace event_writer_tests
