/* Inside the stand-in server: its state, the connections and the request
** handlers. */
#ifndef HV_CSINT_H
#define HV_CSINT_H

#include "calserver.h"

#include "baseaccess.h"
#include "ovirecs.h"
#include "trndesc.h"
#include "trnutl.h"

#include <stdio.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct CsUser {
    U16 item;
    std::string name;
    std::string hash;
};

/* A selection of queued requests: their ids in id order and the position
** of the next enumeration step. */
struct CsRequestSet {
    U32 id;
    std::vector<U32> ids;
    size_t pos = 0;
};

/* Where a connection's wire stands (every read and write non-blocking):
**   HANDSHAKE -> HEADER [block size agreed] -> BLOCK -> (CONTINUE -> BLOCK)*
**   -> SERVING [the request whole: run, or a sign-in waiting on its check]
**   -> ANSWER [the answer's blocks, each but the last acknowledged] -> HEADER
** A request's whole time, from its first byte to the answer's last, is
** bounded (deadline); the server's own waits do not count. */
enum CsWire { CS_HANDSHAKE, CS_HEADER, CS_BLOCK, CS_CONTINUE, CS_SERVING, CS_ANSWER };

/* A sign-in waiting for its password check or for its delay. */
struct CsSignIn {
    bool active = false;
    bool submitted = false;   /* handed to the verifiers */
    bool decided = false;     /* the check is done */
    bool ok = false;
    U16 item = 0;
    std::string name;         /* the login name, or the item asked for */
    std::string hash;         /* empty: no such user */
    std::string password;
    ERRCODE refusal = 0;      /* the code of a failure */
    ERRCODE held = 0;         /* a counted failure, answered once its delay is over */
    U32 modifier = 0;
};

struct CsConn {
    int fd = -1;
    U32 serial = 0;        /* tells the connection apart after it is gone */
    std::string peer;      /* the peer as failed sign-ins are counted: an address or a local user */
    std::string peerText;  /* the peer as logged */
    TrHandle *trh = TR_NULL;   /* the request's handle while a handler runs */
    U32 protocol = 0;
    CsWire wire = CS_HANDSHAKE;
    U32 block = 0;            /* agreed block size */
    std::vector<U8> in;       /* bytes read and not yet used */
    TrHeader req = {0, 0, 0};
    std::vector<U8> data;     /* the request's data so far */
    U32 left = 0, chunk = 0;  /* data still to come; of it in the current block */
    std::vector<U8> out;      /* bytes to write */
    size_t outPos = 0;
    std::vector<U8> answer;   /* the answer's data */
    size_t answerPos = 0;
    long long deadline = 0;   /* monotonic ms; 0 none */
    long long paused = 0;     /* time left of the bound while the server waits */
    long long holdUntil = 0;  /* a sign-in held until then */
    long long lastActive = 0; /* monotonic ms of the last bytes read (or of the accept) */
    CsSignIn signin;
    U32 sessionId = 0;
    bool baseOpen = false;
    U16 user = 0;          /* signed-in item, 0 none */
    U32 loginTime = 0, idleSince = 0;   /* minutes since 1991 */
    U16 actingFor = 0;     /* the user whose designate the connection works as, 0 none */
    bool dead = false;
    std::vector<U32> sets; /* selections this connection made */
    std::vector<CsRequestSet> requestSets;
    std::vector<CsRequestSet> rightSets;   /* selections of access rights: indexes into the list below */
    std::vector<OVIAPI_ItemSecurity> rightRecords;
    std::vector<CsRequestSet> projectSets;   /* project ids in id order */
    std::vector<CsRequestSet> stampSets;     /* indexes into the list below */
    std::vector<OVIAPI_TimeStamp> stampRecords;
};

/* Failed sign-ins of one user or one peer. */
struct CsFailures {
    U32 count = 0;
    long long last = 0;    /* monotonic ms of the last failure */
    long long until = 0;   /* no check before then */
};

/* The password checks, run on worker threads. */
struct CsVerifyJob {
    U32 serial;
    std::string hash, password;
    bool ok;
};
struct CsVerifiers {
    std::mutex m;
    std::condition_variable cv;
    std::deque<CsVerifyJob> todo, done;
    std::vector<std::thread> threads;
    bool stop = false;
    U32 running = 0;
};

struct CalServer {
    std::string dir;
    U16 node = 0;
    std::string nodeName;
    BaseAccess *ba = nullptr;        /* the store, shared by every connection */
    std::vector<CsUser> users;
    std::vector<CsConn *> conns;
    std::atomic<U32> open{0};   /* conns.size(), read from other threads */
    TrnDesc *tcp = nullptr;
    TrnDesc *unix_ = nullptr;
    std::string unixPath;
    int wake[2] = {-1, -1};
    std::atomic<int> stop{0};   /* set by CalServerStop, from a thread or a signal */
    U32 nextSession = 0x5a3c0001u;
    U32 mailCount = 0;
    std::map<U32, OVIAPI_Request> requests;   /* the request queue, by id */
    U32 nextRequestId = 1;
    U32 nextRequestSet = 0x40000000u;       /* apart from the store's set ids */
    U32 nextView = 0;
    std::vector<OVIAPI_ItemSecurity> rights;   /* the access rights, kept in dir/rights */
    std::vector<OVIAPI_Project> projects;      /* kept in dir/projects */
    U32 nextProject = 1;
    std::vector<OVIAPI_TimeStamp> stamps;      /* kept in dir/stamps */
    U32 nextStream = 0;   /* ids of attached files, from the clock at start */
    CalServerLimits limits;
    U32 nextSerial = 1;
    int xfd = -1;                 /* the exchange file the handlers read and write */
    TrnDesc *xdesc = nullptr;
    TrHandle *xtrh = TR_NULL;
    FILE *log = nullptr;          /* dir/calserver.log unless set otherwise */
    std::map<std::string, CsFailures> failures;   /* "user N" and "peer ..." */
    CsVerifiers verifiers;
    bool stepping = false;        /* driven by CsConnStep: failed sign-ins answered at once */
    bool acceptPaused = false;    /* at the descriptor limit */
    long long acceptRetry = 0;
    U32 shed = 0;                 /* idle connections dropped at the limit since the last log line */
    long long shedLogged = 0;
    std::atomic<unsigned long long> turns{0};
    unsigned char probeKey[32] = {0};   /* the ids of unknown names are made with it */
    bool probeKeyed = false;
    std::string decoyHash;        /* an unknown item's sign-in is checked against it */
};

/* ---- users and their password hashes ---- */
ERRCODE CsHashPassword(const char *password, std::string &hash);
bool CsCheckPassword(const CsUser &u, const char *password);
ERRCODE CsWriteUsers(const std::string &dir, const std::vector<CsUser> &users);
ERRCODE CsReadUsers(const std::string &dir, std::vector<CsUser> &users);
const CsUser *CsFindUser(const CalServer *srv, U16 item);
/* Before sign-in (csprobe.cpp): the id answered for a name no user has,
** the same for the same name while the server runs; the hash an unknown
** item's password is checked against (the cost of a user's). */
U16 CsStandInItem(CalServer *srv, const std::string &name);
/* The id answered before sign-in for a name that is no user id. */
U16 CsSignInItem(CalServer *srv, const std::string &name);
const std::string &CsDecoyHash(CalServer *srv);
/* The time now in minutes since 1 January 1991. */
U32 CsNow(void);

/* Writes text to dir/name through a temporary file and a rename. */
ERRCODE CsWriteFile(const std::string &path, const std::string &text);
/* The local time (minutes since 1991) of a UTC time in the zone of that
** number of the time-zone file tzFile: the UTC time itself for 0 or a
** number the file lacks; false when the file or its rules fail. */
bool CsZoneLocalTime(const std::string &tzFile, U32 zone, U32 utc, U32 &local);

/* ---- the request queue, kept in dir/requests ---- */
ERRCODE CsReadRequests(CalServer *srv);
ERRCODE CsWriteRequests(const CalServer *srv);
/* Frees a request selection of the connection; false when it has none
** of that id. */
bool CsDropRequestSet(CsConn *c, U32 setId);

/* ---- access rights, kept in dir/rights and copied into the store,
** whose twins check a designate's rights from them ---- */
ERRCODE CsReadRights(CalServer *srv);
/* The right granted by grantor to grantee of a type, or null. */
const OVIAPI_ItemSecurity *CsFindRight(const CalServer *srv, const OVIAPI_xItemId &grantor,
                                       const OVIAPI_xItemId &grantee, U32 type);

/* Files a holiday (class 1 or 2) of the given event and time under the
** node's item 6, as created by creator: the event, its one instance and
** item 6's attendance, written past the store's refusal of holidays. */
ERRCODE CsFileHoliday(BaseAccess *ba, U16 node, const OVIAPI_Event &given, const OVIAPI_TimeAndMisc &t, U16 creator,
                      OVIAPI_xEvendId *id);

struct Call;

/* ---- connections (csconn.cpp) ---- */
/* Monotonic milliseconds. */
long long CsMonoMs(void);
/* A connection on an accepted socket, kept by the server. */
CsConn *CsConnAdd(CalServer *srv, int fd, U32 protocol);
/* Reads what the socket holds; false once the connection is to be dropped. */
bool CsConnRead(CalServer *srv, CsConn *c);
/* Writes what is queued and goes on with bytes already read; false once
** the connection is to be dropped. */
bool CsConnPump(CalServer *srv, CsConn *c);
/* The events to wait for, 0 while the server works on the request. */
short CsConnEvents(const CsConn *c);
/* Sends an answer made by run for the request header h; false: drop. */
bool CsConnAnswer(CalServer *srv, CsConn *c, const TrHeader &h, bool (*run)(Call &k, void *arg), void *arg);
/* Frees the connection, its socket and its selections. */
void CsConnDrop(CalServer *srv, CsConn *c);

/* For a caller that drives one connection by itself, without the loop
** (the fuzz target, the seed recorder): the connection on a descriptor,
** which it takes over, and one step of it: waits for the socket (or a
** password check) and handles what came; false once the connection is
** to be dropped. Having no other clients to serve, a step gives the
** answer to a failed sign-in at once; the failure is counted and logged. */
CsConn *CsConnAdd(CalServer *srv, TrnDesc *desc, U32 protocol);
bool CsConnStep(CalServer *srv, CsConn *c);

/* ---- sign-ins (cssignin.cpp) ---- */
/* Lines of the server's log, stamped with the time. */
void CsLog(CalServer *srv, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
/* Keeps the sign-in of the request for its check; no answer yet. */
void CsSignInBegin(Call &k, U16 item, const CsUser *u, const char *password);
/* Goes on with a waiting sign-in: its check, its delay, its answer;
** false: drop the connection. */
bool CsSignInStep(CalServer *srv, CsConn *c, long long now);
/* Takes the finished checks over to their connections. */
void CsSignInCollect(CalServer *srv);
void CsVerifiersStop(CalServer *srv);

/* ---- projects, kept in dir/projects ---- */
ERRCODE CsReadProjects(CalServer *srv);
bool CsDropProjectSet(CsConn *c, U32 setId);

/* ---- time stamps, kept in dir/stamps ---- */
ERRCODE CsReadStamps(CalServer *srv);
bool CsDropStampSet(CsConn *c, U32 setId);

/* ---- requests ---- */
/* Answers the request whose header was read; false when the connection
** must be closed (a failure of the transport, a truncated request). */
bool CsHandleRequest(CalServer *srv, CsConn *c, const TrHeader &h);
/* Frees the selections a connection left. */
void CsDropSets(CalServer *srv, CsConn *c);

#endif
