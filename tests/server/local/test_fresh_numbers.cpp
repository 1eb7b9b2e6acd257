/* The numbers of new items, address-book entries and streams: drawn from
** the system's random source, so two processes (the server and a client,
** or two clients) never draw the same sequence. */
#include "offline_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include "lsdata.h"
#include "lsthelp.h"
#include "oviapi34.h"
#include "oviapi38.h"

namespace {

/* What one process draws on the same store: four item numbers, two entry
** numbers, two stream numbers. */
struct Draws {
  U32 items[4];
  U32 entries[2];
  U32 streams[2];
};

class FreshNumbers : public OffLineStore {
protected:
  bool Draw(Draws &d)
  {
    memset(&d, 0, sizeof d);
    OVIAPI_AddressBookEntry blank;
    memset(&blank, 0, sizeof blank);
    for (U32 &v : d.items) {
      OVIAPI_xItemId id = Item(0);
      if (ItemIdxGetNext(&s, &id, kNode) != 0) return false;
      v = id.ItemId;
    }
    for (U32 &v : d.entries)
      if (ABEntryIdGetNext(&s, &v, kNode, &blank) != 0) return false;
    for (U32 &v : d.streams)
      if (LST_StreamIdFreeGet(&s, &v) != 0) return false;
    return true;
  }
};

TEST_F(FreshNumbers, TwoProcessesDrawDifferentItemEntryAndStreamNumbers)
{
  // a process forked from this one starts from the same state of rand
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Draws d;
    const bool ok = Draw(d);
    const ssize_t w = write(fds[1], &d, sizeof d);
    _exit(ok && w == (ssize_t)sizeof d ? 0 : 1);
  }
  Draws mine, theirs;
  ASSERT_TRUE(Draw(mine));
  EXPECT_EQ(read(fds[0], &theirs, sizeof theirs), (ssize_t)sizeof theirs);
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  close(fds[1]);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_NE(memcmp(mine.items, theirs.items, sizeof mine.items), 0) << "item numbers " << mine.items[0];
  EXPECT_NE(memcmp(mine.entries, theirs.entries, sizeof mine.entries), 0) << "entry numbers " << mine.entries[0];
  EXPECT_NE(memcmp(mine.streams, theirs.streams, sizeof mine.streams), 0) << "stream numbers " << mine.streams[0];
  for (U32 v : mine.streams) EXPECT_NE(v, 0u);
}

TEST_F(FreshNumbers, AStreamNumberOfAScriptedSourceOfZerosIsStillDrawn)
{
  // the draw is bounded: a zero becomes the first number
  ls_RandomSourceSet([]() { return 0; });
  U32 id = 0;
  EXPECT_EQ(LST_StreamIdFreeGet(&s, &id), 0u);
  EXPECT_NE(id, 0u);
  ls_RandomSourceSet(nullptr);
}

}  // namespace
