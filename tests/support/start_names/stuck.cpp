/* The program the start names' test kills: one test that passes, then one
** that waits until the process is killed. Only that test runs it. */
#include <gtest/gtest.h>

#include <unistd.h>

TEST(Stuck, PassesFirst)
{
    SUCCEED();
}

TEST(Stuck, WaitsToBeKilled)
{
    for (;;) pause();
}
