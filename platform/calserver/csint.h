/* Inside the stand-in server: its state, the connections and the request
** handlers. */
#ifndef HV_CSINT_H
#define HV_CSINT_H

#include "calserver.h"

#include "baseaccess.h"
#include "ovirecs.h"
#include "trndesc.h"
#include "trnutl.h"

#include <atomic>
#include <map>
#include <string>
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

struct CsConn {
    TrnDesc *desc = nullptr;
    TrHandle *trh = TR_NULL;
    U32 protocol = 0;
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

struct CalServer {
    std::string dir;
    U16 node = 0;
    std::string nodeName;
    BaseAccess *ba = nullptr;        /* the store, shared by every connection */
    std::vector<CsUser> users;
    std::vector<CsConn *> conns;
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
};

/* ---- users and their password hashes ---- */
ERRCODE CsHashPassword(const char *password, std::string &hash);
bool CsCheckPassword(const CsUser &u, const char *password);
ERRCODE CsWriteUsers(const std::string &dir, const std::vector<CsUser> &users);
ERRCODE CsReadUsers(const std::string &dir, std::vector<CsUser> &users);
const CsUser *CsFindUser(const CalServer *srv, U16 item);
/* The time now in minutes since 1 January 1991. */
U32 CsNow(void);

/* Writes text to dir/name through a temporary file and a rename. */
ERRCODE CsWriteFile(const std::string &path, const std::string &text);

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

/* ---- connections ---- */
/* A connection on an accepted (or paired) socket, kept by the server. */
CsConn *CsConnAdd(CalServer *srv, TrnDesc *desc, U32 protocol);
/* Reads the handshake or one request and answers it; false once the
** connection closed or failed (it is then to be dropped). */
bool CsConnStep(CalServer *srv, CsConn *c);
/* Frees the connection, its socket and its selections. */
void CsConnDrop(CalServer *srv, CsConn *c);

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
