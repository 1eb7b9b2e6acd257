/* A running stand-in server over a seeded node in a temporary directory,
** served from a thread, and clients of it. */
#ifndef HV_TESTS_CSFIXTURE_H
#define HV_TESTS_CSFIXTURE_H

#include <gtest/gtest.h>

#include "calserver.h"
#include "serverapi.h"
#include "trndesc.h"
#include "trnutl.h"
#include "ovistruct.h"

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

struct CsTempDir {
    std::string path;
    CsTempDir();
    ~CsTempDir();
    std::string File(const char *name) const { return path + "/" + name; }
};

/* node 12 "demo": alice (item 300, "wonder"), bob (301, "builder"),
** resource room (400) */
extern const char kSeed[];

void WriteText(const std::string &path, const std::string &text);

/* A meeting the session's user owns at the level, on one date from start
** (UTC minutes from 1991) for duration minutes, with the attendees in
** their order; its first instance. */
ERRCODE CreateMeeting(BaseAccess *owner, const std::vector<OVIAPI_xItemId> &attendees, U32 start, U32 duration,
                      const char *title, U32 level, OVIAPI_xEvendId *event, OVIAPI_xInstanceId *instance);
std::string ReadText(const std::string &path);

class ServerFixture : public ::testing::Test {
protected:
    CsTempDir tmp;
    std::string node;      /* the node's directory */
    std::string sock;      /* its Unix-domain socket */
    std::string ini;       /* a client profile reaching the socket */
    CalServer *srv = nullptr;
    U16 port = 0;
    std::thread loop;

    void SetUp() override;
    /* The seed the node is made from. */
    virtual const char *Seed() const { return kSeed; }
    /* A fixture's own limits, set before the server runs. */
    virtual void AdjustLimits(CalServerLimits &) {}
    void TearDown() override;

    /* A session over the Unix-domain socket, base open. */
    BaseAccess *OpenUnix();
    /* A session over TCP, base open on node 12. */
    BaseAccess *OpenTcp();
    void CloseTcp(BaseAccess **ba);
    /* Signs in with the password as it is (flags 0) or scrambled (1). */
    ERRCODE SignIn(BaseAccess *ba, U16 item, const char *password, U32 flags = 0);
    /* A store made from the same seed in tmp/name, opened directly and
    ** signed in as alice: the off-line twin of a server session. */
    BaseAccess *OpenStoreCopy(const char *name);
    /* A raw TCP socket to the server. */
    int RawTcp();
};

#endif
