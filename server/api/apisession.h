/* Opening, signing in and closing sessions.
**
** SERVER SESSION
**   none --ConnectToService--> connected (trh) --BaseOpen--> base open
**   (CurrentNodeId) --SchedBaseOpenForItem--> signed in (CurrentItemId)
**   --BaseClose--> connected --DisconnectFromService--> none
**   SchedBaseOpenOnHost: none -> base open; SchedBaseClose: -> none.
** LOCAL-STORE SESSION
**   none --ConnectToLst--> open (UseLst 1, open 1) --BaseOpen/BaseClose-->
**   --DisconnectFromLst--> none
**
** Open mode bit 31: the caller keeps the error log (Flags bit 0); the
** session then neither enables nor disables it. ConnectToLst takes the
** index file's open mode from bits 24-30.
**
** PROFILE KEYS (section sec of file ini; a missing key gives its default)
**   errlog true, masterlog "ovisen.log", FileIoAreaSize 32767 (0 refused),
**   host (required when no host is given), so_reuseaddr, so_keepalive,
**   so_linger, so_force_af_inet (false), so_sndbuf, so_rcvbuf (0),
**   service "ovieng" (port 5730 when the system does not know it),
**   tmp_dir "/users/ovisen/tmp", socketfile "ovieng.sck", tr_block 0,
**   tr_timeout (both time-outs when present), tr_recv_timeout,
**   tr_send_timeout (0), retry 1.
**
** REQUESTS
**   256 base open      259 mode, 263 node          -> 263 node
**   257 base close     -                           -> -
**   258 sign in        258 item, text password, 259 flags -> -
**   328 virgin         259 value                   -> 128 flag
**   472 identify       259 mode, 4 texts           -> - */
#ifndef APISESSION_H
#define APISESSION_H

#include "apiframe.h"
#include "ovirecs.h"

#define OVI_MODE_KEEPLOG   0x80000000u
#define OVI_SIGNIN_SCRAMBLE 1u          /* sign-in flag: scrambled password */
#define OVI_DEFAULT_TMPDIR  "/users/ovisen/tmp"
#define OVI_DEFAULT_SOCKFILE "ovieng.sck"
#define OVI_DEFAULT_SERVICE "ovieng"
#define OVI_DEFAULT_PORT    5730u
#define OVI_DEFAULT_IOAREA  32767u
#define OVI_DEFAULT_MASTERLOG "ovisen.log"

ERRCODE ConnectToService(BaseAccess **ppBa, U32 mode, const char *ini, const char *sec, const char *host);
ERRCODE ServiceConnect(BaseAccess **ppBa, U32 mode, const char *ini, const char *sec, const char *host);
ERRCODE DisconnectFromService(BaseAccess **ppBa);
ERRCODE ServiceDisconnect(BaseAccess **ppBa);

ERRCODE SchedBaseOpenOnHost(BaseAccess **ppBa, U32 mode, U16 *pNodeId, const char *ini, const char *sec,
                            const char *host);
ERRCODE SchedBaseOpen(BaseAccess **ppBa, U32 mode, U16 *pNodeId, const char *ini, const char *sec);
ERRCODE SchedBaseClose(BaseAccess **ppBa);
ERRCODE ValidateHostName(const char *ini, const char *sec, const char *host);

ERRCODE ConnectToLst(BaseAccess **ppBa, U32 mode, const char *ini, const char *sec, const char *dataPath,
                     const char *indexPath);
/* Every step runs; the first failure is returned. */
ERRCODE DisconnectFromLst(BaseAccess **ppBa);

ERRCODE BaseOpen(BaseAccess *ba, U32 mode, U16 *pNodeId);
ERRCODE BaseClose(BaseAccess *ba, U32 w1, U32 w2);
ERRCODE VirginOnOpen(BaseAccess *ba, const U32 *pValue, U8 *pFlag);

/* CurrentItemId becomes the user's item only when the sign-in succeeds. */
ERRCODE SchedBaseOpenForItem(BaseAccess *ba, const OVIAPI_xItemId *item, const char *password, U32 flags);
ERRCODE do_SchedBaseOpenForItem(TrHandle *trh, const OVIAPI_xItemId *item, const char *password, U32 flags);
ERRCODE ClientIdentifyToServer(BaseAccess *ba, U32 mode, const char *client, const char *build,
                               const char *further);

/* 2 Unix-domain connection, 3 TCP, 0 other. */
ERRCODE AccessStyleGet(BaseAccess *ba, U32 ignored, U16 *pStyle);
/* tmp_dir "/" socketfile into path (129 bytes). */
ERRCODE SocketFileGet(const char *ini, const char *sec, char *path);

/* Scrambled form of a password for a sign-in: two upper-case hex digits
** per character, character i XOR byte (i mod 4) of the session id (most
** significant first) XOR (i * 37 mod 256). *ppOut is malloc'ed. */
ERRCODE PassWordEnCrypt(char **ppOut, const char *password, U32 sessionId);
/* The reverse, for the peer; 78340 for a text that is not such a form. */
ERRCODE PassWordDeCrypt(char **ppOut, const char *scrambled, U32 sessionId);

#endif
