/* The session record that every server call and every local-store call
** takes first. One per session: a connection to the calendar server (trh)
** or an open local store (lsfh, nxfh, SetList, Indexes). Allocated zeroed,
** baPtr pointing at the record itself. */
#ifndef BASEACCESS_H
#define BASEACCESS_H

#include "morvane/defs.h"
#include "morvane/list.h"

struct TrHandle;            /* transaction handle of the transport */
struct LsFileHandle;        /* open data file of the local store */
struct NdxFile;             /* open index file of the local store */

#define BASEACCESS_USERINFO_SIZE   512
#define BASEACCESS_INI_SIZE        257
#define BASEACCESS_SEC_SIZE        33
#define BASEACCESS_SERVICE_SIZE    33
#define BASEACCESS_NAME_SIZE       129

#define BASEACCESS_LOCAL_SERVICE   "Local File Storage"

typedef struct BaseAccess {
  struct BaseAccess   *baPtr;          /* the record itself; checked when freed */
  U32                  dummy;          /* reserved, 0 */
  U32                  Flags;          /* bit 0: the caller keeps the error log */
  U16                  State;          /* reserved, 0 */
  U32                  MinEnumRequest; /* smallest batch the server accepts */
  U16                  CurrentItemId;  /* signed-in user */
  U16                  CurrentNodeId;  /* open calendar base */
  struct TrHandle     *trh;            /* null for a local-store session */
  U32                  FileIoAreaSize; /* file transfer chunk, 0 locally */
  U8                   UserInfo[BASEACCESS_USERINFO_SIZE];   /* reserved, zero */
  char                 ini[BASEACCESS_INI_SIZE];             /* profile file */
  char                 sec[BASEACCESS_SEC_SIZE];             /* its section */
  char                 Service[BASEACCESS_SERVICE_SIZE];
  char                 NodeName[BASEACCESS_NAME_SIZE];
  char                 SocketFile[BASEACCESS_NAME_SIZE];
  char                 Host[BASEACCESS_NAME_SIZE];
  char                 RemoteHost[BASEACCESS_NAME_SIZE];
  struct LsFileHandle *lsfh;           /* local store data file, or null */
  struct NdxFile      *nxfh;           /* local store index file, or null */
  U32                  UseLst;         /* 1: every call runs its LST_ twin */
  U32                  open;           /* local store: calendar base open */
  HLIST                SetList;        /* local store: result sets */
  HLIST                Indexes;        /* local store: index descriptors */
} BaseAccess;

#endif
