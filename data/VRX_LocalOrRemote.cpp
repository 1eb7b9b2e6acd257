/* Local-or-remote node dispatch and the get-and-retry reads. */
#include "VRX_LocalOrRemote.h"

#include <time.h>

#include "VRX_Database.h"
#include "VRX_DatabaseLink.h"
#include "VRX_Except.h"
#include "apiabentry.h"
#include "apiinfo.h"
#include "oviapi2.h"

static const char kModule[] = "VRX_LocalOrRemote";

static int sRemoteNumTries = 5;    // remote attempts, and attempts of a get-and-retry read
static int sRemoteSleepTime = 2;   // seconds between attempts

int SetRemoteNumTries(int count) { return sRemoteNumTries = count; }
int SetRemoteSleepTime(int seconds) { return sRemoteSleepTime = seconds; }
int GetRemoteNumTries() { return sRemoteNumTries; }
int GetRemoteSleepTime() { return sRemoteSleepTime; }

void MySleep(int seconds)
{
  if (seconds <= 0) return;
  // A real sleep of the same length: nothing else of the client runs meanwhile.
  struct timespec left = {seconds, 0};
  while (nanosleep(&left, &left) != 0) {
  }
}

int IsBusyOrTimeOutError(unsigned long code)
{
  return code == VRX_E_REMOTEBUSY || code == VRX_E_REMOTETIMEOUT;
}

int IsEvInstAttKeyError(unsigned long code) { return code >= 78362u && code <= 78364u; }

int IsForeignNodeId(U16 nodeId) { return nodeId >= 60000u && nodeId <= 60015u; }

ERRCODE IsTCPNodeConnection(BaseAccess *ba, U16 nodeId, int *answer)
{
  *answer = 0;
  OVIAPI_xItemId current = {0, 0};
  ItemIdxGetCurrent(ba, &current);
  if (nodeId == current.NodeId || IsForeignNodeId(nodeId)) return MV_OK;
  OVIAPI_RemoteNode node;
  ERRCODE rc = NodeGetById(ba, 0, nodeId, &node);
  if (rc == MV_OK && node.Method == 2) *answer = 1;
  return rc;
}

int IsLocalLookup(BaseAccess *ba, U16 nodeId)
{
  VRX_Database *db = VRX_Database::sDB;
  if (!db || db->GetState() < 3 || !db->IsOnline()) return 1;
  OVIAPI_xItemId current = {0, 0};
  ItemIdxGetCurrent(ba, &current);
  if (nodeId == current.NodeId || IsForeignNodeId(nodeId)) return 1;
  int tcp = 0;
  IsTCPNodeConnection(ba, nodeId, &tcp);   // a failed lookup counts as local
  return tcp ? 0 : 1;
}

namespace {
/* The busy cursor of the installed database, removed on every return. */
struct BusyGuard {
  VRX_DatabaseLink *link = VRX_GetDatabaseLink();
  BusyGuard() { if (link) link->BeginBusy(); }
  void Next() { if (link) link->StepBusy(); }
  ~BusyGuard() { if (link) link->EndBusy(); }
};
}

ERRCODE VRX_RemoteAttempts(const VRX_RemoteCall &remote, int label)
{
  BusyGuard busy;
  ERRCODE result = MV_OK;
  U32 mode = VRX_REMOTE_MODE_FIRST;
  for (int tries = 1; tries <= sRemoteNumTries; tries++) {
    busy.Next();
    result = remote(mode);
    if (result == MV_OK || !IsBusyOrTimeOutError(result)) break;
    if (tries < sRemoteNumTries) {
      busy.Next();
      MySleep(sRemoteSleepTime);
      mode = VRX_REMOTE_MODE_AGAIN;
      continue;
    }
    ERRCODE closing = remote(VRX_REMOTE_MODE_LAST);
    if (closing != MV_OK) VRX_Except::UnexpectedServiceError(kModule, label, closing);
  }
  return result;
}

ERRCODE VRX_LocalOrRemote(int local, ERRCODE directCode, const VRX_RemoteCall &remote, int label)
{
  if (local || !IsEvInstAttKeyError(directCode)) return directCode;
  if (sRemoteNumTries <= 0) return directCode;
  return VRX_RemoteAttempts(remote, label);
}

ERRCODE VRX_GetAndRetry(const std::function<ERRCODE()> &read)
{
  if (sRemoteNumTries < 1) return VRX_E_BEINGMODIFIED;
  ERRCODE rc = MV_OK;
  for (int calls = 0; calls < sRemoteNumTries; calls++) {
    rc = read();
    if (rc != VRX_E_BEINGMODIFIED) break;
    MySleep(sRemoteSleepTime);
  }
  return rc;
}

ERRCODE ABEntryStreamGetAndRetry(BaseAccess *ba, U32 flags, U8 kind, const OVIAPI_xFHId *id, char *buffer,
                                 U32 size, U32 *length, VRX_ProgressProc)
{
  return VRX_GetAndRetry([&] { return ABEntryStreamGet(ba, flags, kind, id, buffer, size, length); });
}
