/* Helpers shared by the local twins of the server calls. */
#include "lsthelp.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <sodium.h>

#include "lsdata.h"
#include "morvane/errlog.h"

ERRCODE ls_LogStep(ERRCODE rc, const char *who, const char *step)
{
  char text[160];
  snprintf(text, sizeof text, "%s: %s", who, step);
  WriteErrLog(LST_LOG, rc, text);
  return rc;
}

ERRCODE ls_LogStepTight(ERRCODE rc, const char *who, const char *step)
{
  char text[160];
  snprintf(text, sizeof text, "%s:%s", who, step);
  WriteErrLog(LST_LOG, rc, text);
  return rc;
}

ERRCODE ls_IndexOpen(BaseAccess *s, U16 code, U16 *number, const char *who)
{
  ERRCODE rc = IndexGet(s->nxfh, code, number);
  if (rc) return ls_LogStep(rc, who, "IndexGet");
  rc = VRX_NdxOpen(s->nxfh, *number);
  if (rc) return ls_LogStep(rc, who, "VRX_NdxOpen");
  return 0;
}

ERRCODE ls_CellRead(BaseAccess *s, const CellHeader *ref, U32 size, void *out, const char *who)
{
  ERRCODE rc = LsEleReadByAddr(s->lsfh, ref, 0, size, out);
  if (rc) ls_LogStep(rc, who, "LsEleReadByAddr");
  return rc;
}

ERRCODE ls_PositionFirst(BaseAccess *s, U16 number, U16 code, const void *key, U32 keyLength,
                         U32 *found, CellHeader *ref)
{
  U8 k[NDX_MAX_KEY];
  memset(k, 0, sizeof k);
  memcpy(k, key, keyLength < sizeof k ? keyLength : sizeof k);
  return ls_KeyPositionFirst(s->nxfh, number, k, found, ref, code);
}

ERRCODE ls_CheckLocal(const BaseAccess *s)
{
  return s && s->UseLst ? 0 : LST_E_NOTLOCAL;
}

ERRCODE ls_CheckOpenLocal(const BaseAccess *s)
{
  if (!s || !s->open) return LST_E_NOTOPEN;
  return s->UseLst ? 0 : LST_E_NOTLOCAL;
}

OVIAPI_xItemId ls_CurrentItem(const BaseAccess *s)
{
  OVIAPI_xItemId id;
  id.ItemId = s->CurrentItemId;
  id.NodeId = s->CurrentNodeId;
  return id;
}

ERRCODE ls_IndexCount(BaseAccess *s, U16 code, U32 *count, const char *who)
{
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, code, &number, who);
  if (rc) return rc;
  U32 n = 0;
  rc = VRX_NdxGetNumKeys(s->nxfh, &n);
  if (rc) return ls_LogStep(rc, who, "VRX_NdxGetNumKeys");
  if (count) *count = n;
  return 0;
}

ERRCODE ls_LookupRef(BaseAccess *s, U16 code, const void *key, U32 keyLength, U32 *found,
                     CellHeader *ref, const char *who)
{
  *found = 0;
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, code, &number, who);
  if (rc) return rc;
  U8 k[NDX_MAX_KEY];
  memset(k, 0, sizeof k);
  memcpy(k, key, keyLength < sizeof k ? keyLength : sizeof k);
  FillPaddingWithZero(code, k);
  U32 atEnd = 0;
  rc = VRX_NdxGet(s->nxfh, k, ref, sizeof *ref, found, &atEnd);
  if (rc) return ls_LogStep(rc, who, "VRX_NdxGet");
  return 0;
}

static LSRANDFCT g_random = nullptr;

void ls_RandomSourceSet(LSRANDFCT source) { g_random = source; }
int ls_RandomSourceScripted(void) { return g_random != nullptr; }
int ls_Rand(void) { return g_random ? g_random() : rand(); }

/* each thread's own (the server's store runs on threads of its own) */
static thread_local U32 g_pool[64];
static thread_local size_t g_poolLeft = 0;

U32 ls_RandomSystem(void)
{
  static const bool ready = sodium_init() >= 0;
  U32 v = 0;
  if (ready) {
    /* drawn 64 at a time (a system call each), thrown away in a child of
    ** a fork, which must not give its parent's numbers again */
    static const bool forkWatched = pthread_atfork(nullptr, nullptr, [] { g_poolLeft = 0; }) == 0;
    if (g_poolLeft == 0 || !forkWatched) {
      randombytes_buf(g_pool, sizeof g_pool);
      g_poolLeft = sizeof g_pool / sizeof g_pool[0];
    }
    v = g_pool[--g_poolLeft];
    g_pool[g_poolLeft] = 0;
  } else {
    /* no system source: at least a sequence of this process's own */
    static bool seeded = false;
    if (!seeded) srand((unsigned)time(nullptr) ^ ((unsigned)getpid() << 16));
    seeded = true;
    for (int i = 0; i < 4; i++) v = (v << 8) | ((U32)rand() & 0xFFu);
  }
  return v;
}
U32 ls_RandomNumber(void)
{
  if (ls_RandomSourceScripted()) {
    U32 v = 0;
    for (int i = 0; i < 4; i++) v = (v << 8) | ((U32)ls_Rand() & 0xFFu);
    return v;
  }
  return ls_RandomSystem();
}
void ls_SRand(unsigned seed)
{
  if (!g_random) srand(seed);
}

ERRCODE ls_StreamTextSet(BaseAccess *s, U32 *sid, const char *text, int *added, const char *who)
{
  *added = 0;
  ERRCODE rc;
  if (*sid) {
    if ((rc = LST_StreamAddOrUpdate(s, LST_MODE_REPLACE, sid, text))) return ls_LogStep(rc, who, "LST_StreamAddOrUpdate");
    return 0;
  }
  if ((rc = LST_StreamIdFreeGet(s, sid))) return ls_LogStep(rc, who, "LST_StreamIdFreeGet");
  if ((rc = LST_StreamAddOrUpdate(s, LST_MODE_ADD, sid, text))) return ls_LogStep(rc, who, "LST_StreamAddOrUpdate");
  *added = 1;
  return 0;
}
