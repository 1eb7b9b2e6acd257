// Error log: entry format, channel choice, fall-back file, formatting.
// Every test runs in its own temporary directory; the console and terminal
// channels are pointed at files there before the log is enabled.
#include <gtest/gtest.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "case_name.h"
#include "morvane/errlog.h"
#include "morvane/listmem.h"

namespace errlog_tests {

namespace {

const char kSep[] =
    "-------------------------------------------------------------------------------\n";
const char kConsole[] = "dev_console.log";
const char kTty[] = "dev_tty.log";

std::string readFile(const std::string &name)
{
    FILE *f = fopen(name.c_str(), "rb");
    if (f == nullptr)
        return std::string();
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    fclose(f);
    return s;
}

std::set<std::string> filesIn(const std::string &dir)
{
    std::set<std::string> out;
    DIR *d = opendir(dir.c_str());
    if (d == nullptr)
        return out;
    while (struct dirent *e = readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..")
            out.insert(n);
    }
    closedir(d);
    return out;
}

std::string pidText()
{
    return std::to_string(static_cast<long>(getpid()));
}

// Replaces the one date line of each entry by "DATE = <date>\n" after checking
// it has the platform's fixed 24-character form.
std::string maskDates(const std::string &text)
{
    static const std::regex date("DATE = [A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] "
                                 "[0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\n");
    return std::regex_replace(text, date, "DATE = <date>\n");
}

// The bytes of one WriteErrLog entry, date masked.
std::string entry(const std::string &notes, const std::string &errcodeHex, const std::string &msg,
                  const std::string &sysLine = "")
{
    return std::string(kSep) + "DATE = <date>\n" + "PID = " + pidText() + "\n" + notes + sysLine +
           "MORVANE ERRCODE Ox" + errcodeHex + " -> " + msg + "\n";
}

// Channels handed to EnableLogging by the callback.
struct Channel {
    U32 id;
    U32 on;
    const char *file;
};
std::vector<U32> gIds, gOns;
std::vector<const char *> gFiles;

void setCallbackChannels(const std::vector<Channel> &chs)
{
    gIds.clear();
    gOns.clear();
    gFiles.clear();
    for (const Channel &c : chs) {
        gIds.push_back(c.id);
        gOns.push_back(c.on);
        gFiles.push_back(c.file);
    }
}

void channelsCallback(const U32 **pIds, const U32 **pOns, const char *const **pFiles, U32 *pCount)
{
    *pIds = gIds.data();
    *pOns = gOns.data();
    *pFiles = gFiles.data();
    *pCount = static_cast<U32>(gIds.size());
}

class ErrLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        char cwd[PATH_MAX];
        ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
        oldDir_ = cwd;
        char tmpl[] = "/tmp/hv_errlog_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir_ = tmpl;
        ASSERT_EQ(0, chdir(dir_.c_str()));
        ErrLogSetDeviceFiles(kConsole, kTty);
        errno = 0;
    }
    void TearDown() override
    {
        MemFailAfter(-1);
        DisableLogging();   // harmless when already off
        U32 off = 0;
        FilterWriteErrLog(0, &off);
        ErrLogSetDeviceFiles(nullptr, nullptr);
        for (const std::string &f : filesIn(dir_))
            unlink((dir_ + "/" + f).c_str());
        rmdir((dir_ + "/sub").c_str());
        EXPECT_EQ(0, chdir(oldDir_.c_str()));
        EXPECT_EQ(0, rmdir(dir_.c_str()));
    }
    std::set<std::string> files() const { return filesIn(dir_); }
    std::string log(const std::string &name) const { return maskDates(readFile(name)); }

    std::string oldDir_, dir_;
};

// ---- enabling and the entry format ----

TEST_F(ErrLog, DisabledLogWritesNothingAndRefusesSettings)
{
    WriteErrLog(0, 0x15090, "text");
    WriteErrLog(300, 0x15090, "text");
    DumpErrLog(0, "x %d", 1);
    EXPECT_EQ(ERRLOG_ERR_NOT_ENABLED, SetLog(0, 1, "a.log"));
    EXPECT_EQ(ERRLOG_ERR_NOT_ENABLED, SetLogLevel(2));
    EXPECT_EQ(ERRLOG_ERR_NOT_ENABLED, DisableLogging());
    EXPECT_TRUE(files().empty());
}

TEST_F(ErrLog, EntryOnConsoleChannelHasFixedFormat)
{
    ASSERT_EQ(MV_OK, EnableLogging(nullptr));
    errno = 0;
    WriteErrLog(0, 0x15090, "MV_ListGet: not found");
    EXPECT_EQ(std::set<std::string>{kConsole}, files());
    EXPECT_EQ(entry("", "15090", "MV_ListGet: not found"), log(kConsole));

    // Entries are appended; code 0 prints one digit.
    WriteErrLog(0, 0, "second");
    EXPECT_EQ(entry("", "15090", "MV_ListGet: not found") + entry("", "0", "second"), log(kConsole));
}

TEST_F(ErrLog, SystemErrorLineWhenErrnoSetAndErrnoClearedAfter)
{
    ASSERT_EQ(MV_OK, EnableLogging(nullptr));
    std::string sysText = mv_errnogetstr(ENOENT);
    ASSERT_FALSE(sysText.empty());
    errno = ENOENT;
    WriteErrLog(1, 0xABCDEF01u, "open: profile");
    EXPECT_EQ(0, errno);
    EXPECT_EQ(entry("", "ABCDEF01", "open: profile",
                    "SYSTEM errno = " + std::to_string(ENOENT) + " -> " + sysText + "\n"),
              log(kTty));
}

TEST_F(ErrLog, NullMessageAndLongMessage)
{
    ASSERT_EQ(MV_OK, EnableLogging(nullptr));
    WriteErrLog(0, 1, nullptr);
    EXPECT_EQ(entry("", "1", "WriteErrLog: errmesg is NULL"), log(kConsole));

    unlink(kConsole);
    std::string huge(5000, 'm');
    WriteErrLog(0, 2, huge.c_str());
    std::string got = readFile(kConsole);
    EXPECT_LE(got.size(), 1407u);   // the entry stays inside its buffer
    EXPECT_EQ('\n', got.back());
    EXPECT_NE(std::string::npos, got.find("MORVANE ERRCODE Ox2 -> mmmm"));
}

// ---- channel choice ----

struct RouteCase {
    const char *name;
    std::vector<Channel> registered;           // from the callback
    std::vector<Channel> settings;             // SetLog calls after enabling
    U32 level;                                 // 0xFF: leave the default (4)
    U32 writeId;
    std::map<std::string, std::string> want;   // file -> notes of its one entry
};

class ErrLogRoute : public ErrLog, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(ErrLogRoute, EntryReachesTheChosenFiles)
{
    const RouteCase &c = GetParam();
    setCallbackChannels(c.registered);
    ASSERT_EQ(MV_OK, EnableLogging(channelsCallback));
    for (const Channel &s : c.settings)
        ASSERT_EQ(MV_OK, SetLog(s.id, s.on, s.file));
    if (c.level != 0xFF) {
        ASSERT_EQ(MV_OK, SetLogLevel(c.level));
    }
    WriteErrLog(c.writeId, 0x16301, "LsEleReadByAddr: Invalid checksum for data");

    std::set<std::string> wantFiles;
    for (const auto &w : c.want)
        wantFiles.insert(w.first);
    EXPECT_EQ(wantFiles, files());
    for (const auto &w : c.want)
        EXPECT_EQ(entry(w.second, "16301", "LsEleReadByAddr: Invalid checksum for data"), log(w.first))
            << w.first;
}

const std::string kListError = "LIST SYSTEM ERROR\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrLogRoute,
    ::testing::Values(
        RouteCase{"own_channel_on", {{300, 1, "c300.log"}}, {}, 0xFF, 300, {{"c300.log", ""}}},
        RouteCase{"own_off_channel2_off_goes_to_fallback", {{300, 0, "c300.log"}}, {}, 0xFF, 300,
                  {{"console.log", ""}}},
        RouteCase{"level2_copies_to_channel3", {{300, 1, "c300.log"}},
                  {{3, 1, "c3.log"}, {4, 1, "c4.log"}}, 2, 300,
                  {{"c300.log", ""}, {"c3.log", ""}}},
        RouteCase{"second_family_copies_to_channel4", {{0x1000001, 1, "f2.log"}},
                  {{3, 1, "c3.log"}, {4, 1, "c4.log"}}, 2, 0x1000001,
                  {{"f2.log", ""}, {"c4.log", ""}}},
        RouteCase{"level2_channel3_off_no_copy", {{300, 1, "c300.log"}}, {{3, 0, "c3.log"}}, 2, 300,
                  {{"c300.log", ""}}},
        RouteCase{"level4_copies_to_channel2", {{300, 1, "c300.log"}}, {{2, 1, "c2.log"}}, 0xFF, 300,
                  {{"c300.log", ""}, {"c2.log", ""}}},
        RouteCase{"level6_copies_to_both", {{300, 1, "c300.log"}}, {{2, 1, "c2.log"}, {3, 1, "c3.log"}},
                  6, 300, {{"c300.log", ""}, {"c2.log", ""}, {"c3.log", ""}}},
        RouteCase{"level2_alone_skips_channel2", {{300, 1, "c300.log"}}, {{2, 1, "c2.log"}}, 2, 300,
                  {{"c300.log", ""}}},
        RouteCase{"level1_no_effect", {{300, 1, "c300.log"}}, {{2, 1, "c2.log"}, {3, 1, "c3.log"}}, 1,
                  300, {{"c300.log", ""}}},
        RouteCase{"unregistered_id_copied_to_channel2", {}, {{2, 1, "c2.log"}}, 0xFF, 400,
                  {{"c2.log", ""}}},
        RouteCase{"unregistered_id_nothing_on_fallback", {}, {}, 0xFF, 400, {{"console.log", ""}}},
        RouteCase{"id3_own_file_and_channel2", {}, {{3, 1, "c3.log"}, {2, 1, "c2.log"}}, 0xFF, 3,
                  {{"c3.log", ""}, {"c2.log", ""}}},
        RouteCase{"id4_uses_channel4_file", {}, {{4, 1, "c4.log"}}, 0xFF, 4, {{"c4.log", ""}}},
        RouteCase{"id2_own_only", {}, {{2, 1, "c2.log"}}, 0xFF, 2, {{"c2.log", ""}}},
        RouteCase{"id2_off_fallback", {}, {}, 0xFF, 2, {{"console.log", ""}}},
        RouteCase{"id1_terminal_channel", {}, {}, 0xFF, 1, {{kTty, ""}}},
        RouteCase{"channel_switched_off", {}, {{0, 0, nullptr}}, 0xFF, 0, {{"console.log", ""}}},
        RouteCase{"id7_list_system_error", {}, {}, 0xFF, 7, {{"console.log", kListError}}},
        RouteCase{"id255_list_system_error", {}, {{2, 1, "c2.log"}}, 0xFF, 255,
                  {{"console.log", kListError}}}),
    CaseName());

TEST_F(ErrLog, UnopenableFileNamedInOtherChannelsEntry)
{
    setCallbackChannels({{300, 1, "sub/missing.log"}});
    ASSERT_EQ(MV_OK, EnableLogging(channelsCallback));
    ASSERT_EQ(MV_OK, SetLog(2, 1, "c2.log"));
    WriteErrLog(300, 0x11401, "SocketRead: EOF");
    EXPECT_EQ(entry("UNABLE TO OPEN LOG FILE -> \"sub/missing.log\"\n", "11401", "SocketRead: EOF"),
              log("c2.log"));
}

TEST_F(ErrLog, AllFilesUnopenableGoToFallbackInSlotOrder)
{
    std::string longName = "sub/" + std::string(130, 'n');
    setCallbackChannels({{300, 1, "sub/own.log"}});
    ASSERT_EQ(MV_OK, EnableLogging(channelsCallback));
    ASSERT_EQ(MV_OK, SetLog(2, 1, "sub/two.log"));
    ASSERT_EQ(MV_OK, SetLog(3, 1, longName.c_str()));
    ASSERT_EQ(MV_OK, SetLogLevel(6));
    WriteErrLog(300, 5, "x");
    EXPECT_EQ(std::set<std::string>{"console.log"}, files());
    const std::string notes =
        "UNABLE TO OPEN LOG FILE -> \"sub/two.log\"\n"
        "                         -> name too long to print\n"
        "                         -> \"sub/own.log\"\n";
    EXPECT_EQ(entry(notes, "5", "x"), log("console.log"));
}

TEST_F(ErrLog, EmptyFileNameOfSwitchedOnChannelIsReported)
{
    ASSERT_EQ(MV_OK, EnableLogging(nullptr));
    ASSERT_EQ(MV_OK, SetLog(2, 1, nullptr));   // on, still without a file
    WriteErrLog(2, 7, "y");
    EXPECT_EQ(entry("UNABLE TO OPEN LOG FILE -> \"\"\n", "7", "y"), log("console.log"));
}

// ---- enabling failures and the settings ----

struct EnableCase {
    const char *name;
    std::vector<Channel> channels;
    ERRCODE rc;
};

class ErrLogEnable : public ErrLog, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(ErrLogEnable, BadChannelLeavesLogDisabled)
{
    const EnableCase &c = GetParam();
    setCallbackChannels(c.channels);
    EXPECT_EQ(c.rc, EnableLogging(channelsCallback));
    // Still off: settings refused, writes dropped, nothing left behind (LSan).
    EXPECT_EQ(ERRLOG_ERR_NOT_ENABLED, SetLog(0, 1, nullptr));
    WriteErrLog(0, 1, "dropped");
    EXPECT_TRUE(files().empty());
    // A later, good call works.
    EXPECT_EQ(MV_OK, EnableLogging(nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrLogEnable,
    ::testing::Values(
        EnableCase{"id_below_256", {{300, 1, "a.log"}, {12, 1, "b.log"}}, ERRLOG_ERR_BAD_ID},
        EnableCase{"on_not_boolean", {{300, 2, "a.log"}}, ERRLOG_ERR_NOT_BOOLEAN},
        EnableCase{"missing_file_name", {{300, 1, nullptr}}, ERRLOG_ERR_NO_FILE},
        EnableCase{"duplicate_id", {{300, 1, "a.log"}, {301, 1, "b.log"}, {300, 0, "c.log"}},
                   ERRLOG_ERR_DUPLICATE_ID},
        EnableCase{"first_failure_decides", {{5, 7, nullptr}}, ERRLOG_ERR_BAD_ID}),
    CaseName());

TEST_F(ErrLog, SecondEnableReportedToFallback)
{
    ASSERT_EQ(MV_OK, EnableLogging(nullptr));
    EXPECT_EQ(ERRLOG_ERR_ALREADY_ENABLED, EnableLogging(nullptr));
    EXPECT_EQ(entry("", "10102", "EnableLogging: logging system already enabled"), log("console.log"));
}

TEST_F(ErrLog, SetLogUnknownIdReportedOnValueAndFileReplaced)
{
    setCallbackChannels({{300, 1, "old.log"}});
    ASSERT_EQ(MV_OK, EnableLogging(channelsCallback));
    EXPECT_EQ(ERRLOG_ERR_BAD_ID, SetLog(999, 1, "x.log"));
    EXPECT_EQ(entry("", "10103", "SetLog: unknown errlogid"), log("console.log"));
    unlink("console.log");

    // An on value other than 0 or 1 keeps the switch; the file is replaced.
    ASSERT_EQ(MV_OK, SetLog(300, 7, "new.log"));
    WriteErrLog(300, 1, "a");
    EXPECT_EQ(std::set<std::string>{"new.log"}, files());
    ASSERT_EQ(MV_OK, SetLog(300, 0, nullptr));
    WriteErrLog(300, 1, "b");
    EXPECT_EQ((std::set<std::string>{"new.log", "console.log"}), files());
}

TEST_F(ErrLog, DisableDropsChannelsAndResetsLevel)
{
    setCallbackChannels({{300, 1, "c300.log"}});
    ASSERT_EQ(MV_OK, EnableLogging(channelsCallback));
    ASSERT_EQ(MV_OK, SetLogLevel(2 | 8));   // 8 is masked off
    ASSERT_EQ(MV_OK, DisableLogging());
    WriteErrLog(300, 1, "dropped");
    EXPECT_TRUE(files().empty());

    ASSERT_EQ(MV_OK, EnableLogging(nullptr));
    ASSERT_EQ(MV_OK, SetLog(2, 1, "c2.log"));
    ASSERT_EQ(MV_OK, SetLog(3, 1, "c3.log"));
    WriteErrLog(300, 1, "again");   // 300 is gone; level is 4 again: channel 2 only
    EXPECT_EQ(std::set<std::string>{"c2.log"}, files());
}

TEST_F(ErrLog, EnableSurvivesEveryAllocationFailure)
{
    setCallbackChannels({{300, 1, "a.log"}, {301, 0, "b.log"}});
    ERRCODE rc = 1;
    for (S32 n = 0; n < 100 && rc != MV_OK; n++) {
        MemFailAfter(n);
        rc = EnableLogging(channelsCallback);
        MemFailAfter(-1);
        if (rc != MV_OK) {
            ASSERT_EQ(ERRLOG_ERR_NOT_ENABLED, SetLog(300, 1, nullptr)) << "after failure " << n;
        }
    }
    ASSERT_EQ(MV_OK, rc);
    WriteErrLog(300, 3, "ok");
    EXPECT_EQ(entry("", "3", "ok"), log("a.log"));
}

// ---- filter ----

struct FilterCase {
    const char *name;
    ERRCODE code;
    int sysErr;
    const char *msg;
    bool dropped;
};

class ErrLogFilter : public ErrLog, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ErrLogFilter, EndedConnectionsDroppedOnlyWhenFiltering)
{
    const FilterCase &c = GetParam();
    ASSERT_EQ(MV_OK, EnableLogging(nullptr));
    U32 on = 1, read = 0;
    ASSERT_EQ(MV_OK, FilterWriteErrLog(0, &on));
    ASSERT_EQ(MV_OK, FilterWriteErrLog(1, &read));
    EXPECT_EQ(1u, read);
    errno = c.sysErr;
    WriteErrLog(0, c.code, c.msg);
    EXPECT_EQ(c.dropped, files().empty());

    unlink(kConsole);
    U32 off = 0;
    ASSERT_EQ(MV_OK, FilterWriteErrLog(0, &off));
    errno = c.sysErr;
    WriteErrLog(0, c.code, c.msg);
    EXPECT_FALSE(files().empty()) << "without the filter every entry is written";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrLogFilter,
    ::testing::Values(
        FilterCase{"broken_pipe_socket", 0x11403, EPIPE, "x", true},
        FilterCase{"broken_pipe_descriptor", 0x11906, EPIPE, "x", true},
        FilterCase{"broken_pipe_other_code", 0x11401, EPIPE, "x", false},
        FilterCase{"timeout", 0x11402, ETIMEDOUT, "x", true},
        FilterCase{"reset", 0x11905, ECONNRESET, "x", true},
        FilterCase{"timeout_other_errno", 0x11402, ENOENT, "x", false},
        FilterCase{"eof_message", 0x11401, 0, "ReadTrHeader: EOF returned by SocketRead", true},
        FilterCase{"daemon_message", 0x11910, 0, "oviengd: TrSysDaemon", true},
        FilterCase{"trexecute_fragment", 0x11906, 0, "Engine TrExecute: TR_ABORTED", true},
        FilterCase{"message_prefix_only", 0x11401, 0, "GetTrRequest: ReadTrHeader!", false},
        FilterCase{"message_other_code", 0x15090, 0, "GetTrRequest: ReadTrHeader", false}),
    CaseName());

// ---- formatted entries ----

char *makeText(void *arg)
{
    return strdup(static_cast<const char *>(arg));
}

struct DumpCase {
    const char *name;
    std::function<void()> call;   // writes to log id 0
    std::string text;
};

class ErrLogDump : public ErrLog, public ::testing::WithParamInterface<DumpCase> {};

TEST_P(ErrLogDump, FormatsConversions)
{
    ASSERT_EQ(MV_OK, EnableLogging(nullptr));
    errno = EPERM;   // never printed by the formatted entry
    GetParam().call();
    EXPECT_EQ(std::string(kSep) + "DATE = <date>\nPID = " + pidText() + "\n" + GetParam().text + "\n",
              log(kConsole));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrLogDump,
    ::testing::Values(
        DumpCase{"signed_and_hex", [] { DumpErrLog(0, "%d %x", -5, 255); }, "-5 FF"},
        DumpCase{"percent", [] { DumpErrLog(0, "100%%"); }, "100%"},
        DumpCase{"unsigned_octal", [] { DumpErrLog(0, "%u %o", 4000000000u, 8u); }, "4000000000 10"},
        DumpCase{"long_forms_take_32_bits", [] { DumpErrLog(0, "%ld %lu %lx %lo", -1, 7u, 0xABu, 9u); },
                 "-1 7 AB 11"},
        DumpCase{"byte_and_char", [] { DumpErrLog(0, "%b%c", static_cast<U8>(200), 'Q'); }, "200Q"},
        DumpCase{"text", [] { DumpErrLog(0, "[%s]", "abc"); }, "[abc]"},
        DumpCase{"null_text_is_empty", [] { DumpErrLog(0, "[%s]", static_cast<const char *>(nullptr)); },
                 "[]"},
        DumpCase{"unknown_conversion", [] { DumpErrLog(0, "%q%lq"); }, "qq"},
        DumpCase{"pointer", [] { DumpErrLog(0, "%p", reinterpret_cast<void *>(uintptr_t{0xBEEF})); },
                 "BEEF"},
        DumpCase{"function_text",
                 [] { DumpErrLog(0, "<%f>", makeText, const_cast<char *>("made")); }, "<made>"},
        DumpCase{"function_null_argument",
                 [] { DumpErrLog(0, "<%f>", makeText, static_cast<void *>(nullptr)); }, "<>"},
        DumpCase{"trailing_percent", [] { DumpErrLog(0, "end%"); }, "end"}),
    CaseName());

std::string hex8(const void *p)
{
    char b[9];
    snprintf(b, sizeof b, "%08X", static_cast<unsigned>(reinterpret_cast<uintptr_t>(p) & 0xFFFFFFFFu));
    return b;
}

TEST_F(ErrLog, MemoryDumpLines)
{
    ASSERT_EQ(MV_OK, EnableLogging(nullptr));
    U8 bytes[20];
    for (int i = 0; i < 20; i++)
        bytes[i] = static_cast<U8>(0x41 + i);
    bytes[1] = 0x00;
    bytes[2] = 0x7F;
    bytes[17] = 0x1F;
    DumpErrLog(0, "%m", bytes, 20u);
    std::string line1 = hex8(bytes) +
                        "  41 00 7F 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50   A..DEFGHIJKLMNOP";
    // 12 empty columns of three blanks, then the three blanks before the characters.
    std::string line2 = hex8(bytes + 16) + "  51 1F 53 54" + std::string(12 * 3 + 3, ' ') + "Q.ST";
    EXPECT_EQ(std::string(kSep) + "DATE = <date>\nPID = " + pidText() + "\n" + line1 + "\n" + line2 + "\n",
              log(kConsole));
}

TEST_F(ErrLog, LongTextCutToBound)
{
    ASSERT_EQ(MV_OK, EnableLogging(nullptr));
    std::string header = std::string(kSep) + "DATE = Mon Dec 14 22:31:33 2026\nPID = " + pidText() + "\n";
    std::string huge(5000, 'x');
    DumpErrLog(0, "%s", huge.c_str());
    std::string got = readFile(kConsole);
    // The text stops 20 characters short of the 2432-byte buffer.
    ASSERT_EQ(2432 - 20 + 1, static_cast<int>(got.size()));
    EXPECT_EQ(std::string(2432 - 20 - header.size(), 'x') + "\n", got.substr(header.size()));
}

TEST_F(ErrLog, DumpCarriesNotesWithBlankLine)
{
    ASSERT_EQ(MV_OK, EnableLogging(nullptr));
    DumpErrLog(9, "n=%d", 3);
    EXPECT_EQ(std::string(kSep) + "DATE = <date>\nPID = " + pidText() + "\nLIST SYSTEM ERROR\n\nn=3\n",
              log("console.log"));
}

// ---- out of memory ----

TEST_F(ErrLog, OutOfMemoryEntryInFallback)
{
    ASSERT_EQ(MV_OK, EnableLogging(nullptr));
    for (S32 n : {0, 1}) {   // entry buffer, then the notes buffer
        unlink("console.log");
        MemFailAfter(n);
        WriteErrLog(0, 0x15041, "MV_ListCreate: no memory");
        MemFailAfter(-1);
        EXPECT_EQ(std::string(kSep) + "!! OVISEN: OUT OF MEMORY CONDITION !!\n" +
                      "Mon Dec 14 22:31:33 2026\n\n" + pidText() + "\nOx15041\nMV_ListCreate: no memory\n",
                  std::regex_replace(readFile("console.log"),
                                     std::regex("\n[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9:]{8} [0-9]{4}\n"),
                                     "\nMon Dec 14 22:31:33 2026\n"))
            << "failing allocation " << n;
        EXPECT_FALSE(files().count(kConsole));
    }
    unlink("console.log");
    MemFailAfter(0);
    DumpErrLog(0, "fmt %d", 1);
    MemFailAfter(-1);
    std::string got = readFile("console.log");
    EXPECT_EQ(0u, got.find(std::string(kSep) + "!! OVISEN: OUT OF MEMORY CONDITION !!\n"));
    EXPECT_EQ(pidText() + "\nfmt %d", got.substr(got.size() - pidText().size() - 7));
}

// ---- standard error ----

std::string captureStderr(const std::function<void()> &fn)
{
    fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int fd = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDERR_FILENO);
    close(fd);
    fn();
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string s = readFile("stderr.txt");
    unlink("stderr.txt");
    return maskDates(s);
}

TEST_F(ErrLog, StandardErrorFormsNeedNoEnabling)
{
    errno = 0;
    EXPECT_EQ(entry("", "1F", "to stderr"), captureStderr([] { WriteStderr(0x1F, "to stderr"); }));
    errno = EACCES;
    std::string got = captureStderr([] { WriteStderr(2, "denied"); });
    EXPECT_EQ(0, errno);
    EXPECT_EQ(entry("", "2", "denied",
                    "SYSTEM errno = " + std::to_string(EACCES) + " -> " + mv_errnogetstr(EACCES) + "\n"),
              got);
    EXPECT_EQ(std::string(kSep) + "DATE = <date>\nPID = " + pidText() + "\nv=-7\n",
              captureStderr([] { DumpStderr("v=%d", -7); }));
    EXPECT_TRUE(files().empty());
}

// ---- helpers of the module ----

TEST(ErrLogErrno, TextsAndNumber)
{
    EXPECT_STREQ("", mv_errnogetstr(0));
    EXPECT_STREQ("", mv_errnogetstr(-3));
    EXPECT_STREQ("", mv_errnogetstr(100000));
    const char *t = mv_errnogetstr(ENOENT);
    EXPECT_GT(strlen(t), 0u);
    EXPECT_LE(strlen(t), 128u);
    mv_errnoset(EINTR);
    EXPECT_EQ(EINTR, mv_errnoget());
    EXPECT_EQ(EINTR, errno);
    mv_errnoset(0);
}

TEST(ErrLogVersion, ModuleVersionText)
{
    char text[8];
    memset(text, 'z', sizeof text);
    EXPECT_EQ(MV_OK, errlog_MvVersionGet(text));
    EXPECT_EQ(0, memcmp(text, "A.01.02\0", 8));
    EXPECT_EQ(MV_OK, errlog_MvVersionGet(nullptr));
}

struct NumCase {
    const char *name;
    std::function<U32(char *)> fn;
    std::string bytes;   // the bytes written (for the fixed-size forms: all of them)
};

class ErrLogNumbers : public ::testing::TestWithParam<NumCase> {};

TEST_P(ErrLogNumbers, WritesDigitsAndCount)
{
    char buf[32];
    memset(buf, '#', sizeof buf);
    const NumCase &c = GetParam();
    U32 n = c.fn(buf);
    std::string s(buf, c.bytes.size());
    EXPECT_EQ(c.bytes, s);
    EXPECT_EQ('#', buf[c.bytes.size()]) << "wrote past its digits";
    (void)n;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrLogNumbers,
    ::testing::Values(
        NumCase{"dec_zero", [](char *b) { EXPECT_EQ(1u, U32toasci(0, b, 'D')); return 0u; }, "0"},
        NumCase{"dec", [](char *b) { EXPECT_EQ(10u, U32toasci(4294967295u, b, 'D')); return 0u; }, "4294967295"},
        NumCase{"octal", [](char *b) { EXPECT_EQ(3u, U32toasci(0777, b, 'O')); return 0u; }, "777"},
        NumCase{"hex_upper", [](char *b) { EXPECT_EQ(5u, U32toasci(0x15090, b, 'X')); return 0u; }, "15090"},
        NumCase{"hex_letters", [](char *b) { EXPECT_EQ(8u, U32toasci(0xDEADBEEF, b, 'X')); return 0u; }, "DEADBEEF"},
        NumCase{"unknown_format", [](char *b) { EXPECT_EQ(0u, U32toasci(12, b, 'x')); return 0u; }, ""},
        NumCase{"signed_negative", [](char *b) { EXPECT_EQ(2u, S32toasci(-5, b)); return 0u; }, "-5"},
        NumCase{"signed_min", [](char *b) { EXPECT_EQ(11u, S32toasci(INT32_MIN, b)); return 0u; }, "-2147483648"},
        NumCase{"x8_leading_zeros", [](char *b) { EXPECT_EQ(8u, U32toX(0x1A, b)); return 0u; }, "0000001A"},
        NumCase{"x2", [](char *b) { EXPECT_EQ(2u, U8toX(0x0B, b)); return 0u; }, "0B"},
        NumCase{"xstrn_fits", [](char *b) { EXPECT_EQ(7u, U32toxstrn(b, 0x15090, 10)); return 0u; },
                std::string("Ox15090\0\0\0", 10)},
        NumCase{"xstrn_cut", [](char *b) { EXPECT_EQ(3u, U32toxstrn(b, 0x15090, 4)); return 0u; },
                std::string("Ox1\0", 4)},
        NumCase{"dstrn_cut", [](char *b) { EXPECT_EQ(3u, U32todstrn(b, 12345, 4)); return 0u; },
                std::string("123\0", 4)},
        NumCase{"dstrn_fits", [](char *b) { EXPECT_EQ(2u, U32todstrn(b, 42, 5)); return 0u; },
                std::string("42\0\0\0", 5)},
        NumCase{"copystring", [](char *b) { EXPECT_EQ(3u, copystring("abc", b)); return 0u; }, "abc"},
        NumCase{"reverse", [](char *b) { memcpy(b, "abcd", 4); reverstring(b, 4); return 0u; }, "dcba"},
        NumCase{"reverse_odd", [](char *b) { memcpy(b, "abc", 3); reverstring(b, 3); return 0u; }, "cba"}),
    CaseName());

}  // namespace

}  // namespace errlog_tests
