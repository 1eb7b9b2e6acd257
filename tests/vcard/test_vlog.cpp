/* Reports of the versit library and the vCard layer in the error log,
** written to a channel file in a temporary directory. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "morvane/errlog.h"
#include "vcard.h"

namespace {

class VersitLog : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        char tmpl[] = "/tmp/hv_vlog_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
        ErrLogSetDeviceFiles((dir + "/console").c_str(), (dir + "/tty").c_str());
        ASSERT_EQ(0u, EnableLogging(nullptr));
        ASSERT_EQ(0u, SetLog(2, 1, (dir + "/channel2").c_str()));
    }
    void TearDown() override
    {
        DisableLogging();
        ErrLogSetDeviceFiles(nullptr, nullptr);
        for (const char *f : {"console", "tty", "channel2", "console.log"}) unlink((dir + "/" + f).c_str());
        EXPECT_EQ(0, rmdir(dir.c_str()));
    }
    std::string channel2() const
    {
        std::ifstream in(dir + "/channel2");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(VersitLog, MessagesNameTheFunction)
{
    VLIB_logError("VLIB_parseValue", 99596, "Not enough core");
    VLIB_logError(nullptr, 99713, "alone");
    VLIB_logError("VLIB_x", 1, nullptr);
    std::string log = channel2();
    EXPECT_NE(std::string::npos, log.find("MORVANE ERRCODE Ox1850C -> VLIB_parseValue:  Not enough core\n"));
    EXPECT_NE(std::string::npos, log.find("MORVANE ERRCODE Ox18581 -> alone\n"));
    EXPECT_NE(std::string::npos, log.find("MORVANE ERRCODE Ox1 -> VLIB_x:  VLIB error\n"));
}

TEST_F(VersitLog, LongMessagesAreCut)
{
    std::string longText(3000, 'm');
    VLIB_logError("f", 1, longText.c_str());
    std::string log = channel2();
    EXPECT_NE(std::string::npos, log.find("f:  " + std::string(1019, 'm')));
    EXPECT_EQ(std::string::npos, log.find(std::string(1020, 'm')));
}

TEST_F(VersitLog, TracedContextReportsClassErrors)
{
    VCARD_CONTEXT *ctx = nullptr;
    ASSERT_EQ(0u, VCARD_createContext(&ctx));
    vComponent *card = nullptr;
    ASSERT_EQ(0u, VCARD_createCard(ctx, &card));
    U32 n = 0;
    EXPECT_EQ(101649u, VCARD_countProperty(ctx, card, 0x3610, &n));
    EXPECT_EQ(std::string::npos, channel2().find("Attempted"));   /* quiet by default */
    ctx->options = VCARD_OPT_TRACE;
    EXPECT_EQ(101649u, VCARD_countProperty(ctx, card, 0x3610, &n));
    EXPECT_NE(std::string::npos, channel2().find("Attempted to count code 0x3610 as a property"));
    VCARD_destroyCard(ctx, &card);
    VCARD_destroyContext(&ctx);
}

} // namespace
