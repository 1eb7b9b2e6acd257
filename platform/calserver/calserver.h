/* The stand-in calendar server: one node whose data is a local store in a
** directory, served over TCP and a Unix-domain socket to any number of
** clients from one event loop.
**
** DIRECTORY
**   store.dat, store.ndx   the node's local store
**   passwd                 one line per user: item number, login name,
**                          salted password hash (libsodium text)
**   node                   the node id and name: "<id> <name>"
**   ovisen.ini             the server profile the clients read
**   timezone.ini           the time-zone file the clients read
**   mail/                  kept for the messages clients post
**   requests               the request queue, one request a line
**   attach/                attached files of instances and tasks
**   rights                 the access rights, one a line
**   projects               the projects, one a line
**   calserver.log          the server's log: failed sign-ins with the user
**                          and the peer, dropped connections, the
**                          descriptor limit (CalServerSetLog moves it)
**
** SEED FILE (ini style; one section per entry, read by CalServerInit)
**   [node]           id = 12, name = demo, rights = ... (the system
**                    operator's administrative rights to everybody),
**                    resourceconflicts = allowed | refused (a resource
**                    booked twice at one time; allowed when not given)
**   [user NAME]      item = 300, password = ..., surname, given,
**                    initials, organisation, unit, phone, title,
**                    timezone (a zone number of timezone.ini), rights =
**                    holidays, public-groups, admin-groups, address-books (the system
**                    operator's type-7 right to the user, in dir/rights)
**   [resource NAME]  item = 400, name = ..., capacity = ..., number = ...
**   [group NAME]     owner = USER, kind = public | private | members,
**                    members = NAME NAME ... (users or resources), title
**   [entry NAME]     owner = USER, day = 1..14 (1 the Monday of the week
**                    of the seeding, 8 the next Monday, the dates being
**                    those of the first user's zone) or day = +N (N
**                    days after the seeding day, 1..7), start = hh:mm
**                    (UTC) or start = +M (M minutes after the seeding, on
**                    the next five, without a day), duration (minutes),
**                    class = 3 (daily note) or 4 (day event), title,
**                    attendees = NAME ... (invited: their attendances wait
**                    unanswered), accepted = NAME ..., declined = NAME ...
**                    (attendees who answered, on every instance),
**                    weekly = N (N instances a week apart),
**                    reminder = M (the owner's, M minutes before)
**   [holiday NAME]   day, title, start (default 00:00): a holiday of the
**                    node, filed under the holiday owner (item 6) and
**                    attended by every user of the node
**   [task NAME]      owner = USER, day (due), start (default 17:00),
**                    priority = 1..5, done = percent, title
**   [book NAME]      owner = USER, kind = personal | public,
**                    title (the book's name), entryNN = last, first,
**                    company, business city, business phone (one entry
**                    each, made in key order)
**   Names and titles default to the section's NAME; items below 256 are
**   the node's own: 1 the system operator, 6 the holiday owner.
**   The first user is the store's owner. */
#ifndef HV_CALSERVER_H
#define HV_CALSERVER_H

#include "morvane/defs.h"
#include "morvane/errdef.h"

#include <stddef.h>
#include <time.h>

/* Result codes (range 0x17exx) */
#define CS_E_ARG       0x17e01u  /* bad argument */
#define CS_E_SEED      0x17e02u  /* seed file missing or malformed */
#define CS_E_EXISTS    0x17e03u  /* the directory already holds a store */
#define CS_E_FILE      0x17e04u  /* a file of the directory cannot be written or read */
#define CS_E_HASH      0x17e05u  /* password hashing failed */
#define CS_E_LISTEN    0x17e06u  /* a listening socket could not be set up */
#define CS_E_NOMEM     0x17e07u
#define CS_E_POLL      0x17e08u

#define CS_STORE_DATA  "store.dat"
#define CS_STORE_INDEX "store.ndx"
#define CS_PASSWD      "passwd"
#define CS_NODEFILE    "node"
#define CS_PROFILE     "ovisen.ini"
#define CS_TZFILE      "timezone.ini"
#define CS_MAILDIR     "mail"
#define CS_REQUESTS    "requests"
#define CS_ATTACHDIR   "attach"
#define CS_RIGHTS      "rights"
#define CS_PROJECTS    "projects"
#define CS_STAMPS      "stamps"
#define CS_LOGFILE     "calserver.log"

/* Reserved items of the node: the system operator, who grants the
** administrative rights (type 7), and the owner of the holidays. */
#define CS_SYSOP_ITEM   1u
#define CS_HOLIDAY_ITEM 6u

/* The version the server reports for its components. */
#define CS_VERSION_TEXT "A.02.90"

struct CalServer;

/* What the server allows a client, and how it slows failed sign-ins. */
typedef struct {
    U32 requestMs;       /* a request's whole time, first byte to the answer's last */
    U32 maxMessage;      /* largest request or answer, bytes */
    U32 verifiers;       /* password checks run at once, on their own threads */
    U32 failDelayMs;     /* the answer to a failed sign-in is held this long, */
    U32 failDelayMaxMs;  /* twice as long for each further failure of the user or peer, up to this */
    U32 failForgetMs;    /* failures older than this are forgotten */
    U32 acceptRetryMs;   /* at the descriptor limit: accepting again after this or when a connection closes */
    U32 shedIdleMs;      /* at the descriptor limit a connection not signed in and idle this long is
                            dropped (the one idle longest first) to take a waiting one */
} CalServerLimits;

/* 15 s, 16 MiB, 4 checks, 250 ms doubling up to 16 s, forgotten after
** 15 min, 1 s, 250 ms. */
void CalServerDefaultLimits(CalServerLimits *limits);

/* The cost of the password hashes made from then on, for every server of
** the process (0, 0: the interactive defaults); a hash keeps its cost. */
void CalServerSetHashCost(unsigned long long ops, size_t memory);

/* Creates the node's store and files in dir (made when missing) from a
** seed file; refuses a directory that already holds a store. */
ERRCODE CalServerInit(const char *dir, const char *seedPath);
/* The same, with the entries placed relative to the moment now. */
ERRCODE CalServerInitAt(const char *dir, const char *seedPath, time_t now);

ERRCODE CalServerOpen(struct CalServer **ppSrv, const char *dir);
/* Listens on the loopback address (port 0: a free one, told in *pBound). */
ERRCODE CalServerListenTcp(struct CalServer *srv, U16 port, U16 *pBound);
ERRCODE CalServerListenUnix(struct CalServer *srv, const char *path);
/* Serves until CalServerStop is called (from any thread or a signal);
** first raises the process's descriptor limit to its hard limit. */
ERRCODE CalServerRun(struct CalServer *srv);
void CalServerStop(struct CalServer *srv);
/* Closes every connection and the store; *ppSrv becomes null. */
void CalServerClose(struct CalServer **ppSrv);

/* Before CalServerRun. */
ERRCODE CalServerSetLimits(struct CalServer *srv, const CalServerLimits *limits);
/* The log goes to path (appended), or to stderr for "-". */
ERRCODE CalServerSetLog(struct CalServer *srv, const char *path);

/* Open connections (for tests; from any thread). A connection counts
** until the server has served what it read and closed it. */
U32 CalServerConnections(struct CalServer *srv);
/* Turns of the event loop so far (for tests). */
unsigned long long CalServerLoopTurns(struct CalServer *srv);

#endif
