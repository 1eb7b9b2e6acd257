/* Server information: component versions and version tests, the server's
** host name, echo, open sessions, the server's profile files and the node
** topology they describe.
**
** REQUESTS (items after the header; every reply starts with the result)
**   324 host name           -                    -> text
**   325 echo                raw bytes            -> the same bytes
**   326 version             259 mode, 130 comp.  -> text
**   329 profile value       259, file, section, key texts, 130 type, 130 default -> 130
**   330 profile text        259, file, section, key, default texts -> text
**   331 profile section     259, file, section   -> 130 n, n x (key 33, value 800 texts)
**   332 profile sections    259, file            -> 130 n, n x section name text (33)
**   333 sessions            259                  -> 130 n, n x 308
**   337 node record         259, 263 node        -> 299 */
#ifndef APIINFO_H
#define APIINFO_H

#include "apiframe.h"
#include "ovirecs.h"
#include "morvane/list.h"

#define OVI_SERVER_PROFILE   "/users/ovisen/misc/ovisen.ini"
#define OVI_VERSION_TEXT_MAX 138u   /* version text buffer */
#define OVI_COMP_API        1u      /* this library */
#define OVI_COMP_LISTLIB    3u
#define OVI_COMP_SYSTEM     7u
#define OVI_COMP_SERVERAPI  10u     /* the server's API version */

/* ---- versions ----
** comment: a buffer of MV_VERSION_TEXT_SIZE (128) bytes, text: one of
** OVI_VERSION_TEXT_MAX (138) bytes; either may be null. */
ERRCODE OviVersionGet(BaseAccess *ba, U32 mode, U32 component, U32 *pLetter, U32 *pMajor,
                      U32 *pMinor, char *comment, char *text);
ERRCODE do_OviVersionGet(TrHandle *trh, U32 mode, U32 component, U32 *pLetter, U32 *pMajor,
                         U32 *pMinor, char *comment, char *text);
ERRCODE VersionServerGet(TrHandle *trh, U32 mode, U32 component, char *text, U16 size);
/* 0 when the server's version of the component is at least version,
** 79480 when lower. */
ERRCODE CurrentVersionAtLeast(BaseAccess *ba, U32 mode, U32 component, const char *version);
ERRCODE do_CurrentVersionAtLeast(TrHandle *trh, U32 mode, U32 component, const char *version);
/* The same, equal numbers decided by the ranks of the comments. */
ERRCODE CurrentVersionAtLeastExt(BaseAccess *ba, U32 mode, U32 component, const char *version);
ERRCODE do_CurrentVersionAtLeastExt(TrHandle *trh, U32 mode, U32 component, const char *version);
/* Rank of a version comment: alpha 0, beta 1000, xlr 2000, patch 4000,
** else 3000, plus the first of 9..1 (or IX..I) found. */
ERRCODE MV_VersionCommentValGet(const char *comment, U32 *pRank);
ERRCODE OviEngSysEnabled(BaseAccess *ba, U32 ignored, U8 *pFlag);

/* ---- the server and its sessions ---- */
ERRCODE HostNameServerGet(BaseAccess *ba, char *buffer, U16 size);
ERRCODE InfosConnectGetCurrent(BaseAccess *ba, char *host, U16 hostSize, char *service,
                               U16 serviceSize, char *nodeName, U16 nodeNameSize,
                               char *remoteHost, U16 remoteHostSize);
ERRCODE ServiceEcho(BaseAccess *ba, const void *in, void *out, U32 length);
/* List keyed by the whole 864-byte OVIAPI_SessionInfo, no data. */
ERRCODE SessionsInfoGet(BaseAccess *ba, U32 mode, HLIST *pList, U32 *pCount);

/* ---- the server's profile files ---- */
ERRCODE Server_GetProfileStr(BaseAccess *ba, U32 mode, const char *file, const char *section,
                             const char *key, char *buffer, U16 size, const char *def);
ERRCODE Server_GetProfileU32(BaseAccess *ba, U32 mode, const char *file, const char *section,
                             const char *key, U32 *pValue, U32 def);
ERRCODE Server_GetProfileBOOL(BaseAccess *ba, U32 mode, const char *file, const char *section,
                              const char *key, U8 *pFlag, U8 def);
/* Keys (33 bytes) with their values (800 bytes) in the server's order. */
ERRCODE Server_GetProfileSection(BaseAccess *ba, U32 mode, const char *file, const char *section,
                                 HLIST *pList);
/* Section names (33 bytes); mode 0 all, mode 1 the numeric ones. */
ERRCODE Server_GetProfileSections(BaseAccess *ba, U32 mode, const char *file, HLIST *pList);
/* Copies a server profile file (or one section) into a local file: mode 1
** appends, mode 2 replaces. */
ERRCODE Server_ProfileGet(BaseAccess *ba, U32 mode, const char *section, const char *file,
                          const char *localPath);

/* ---- nodes ---- */
#define OVI_ALIAS_SIZE 33u
/* Alias names (33 bytes, compared case-blind) with their 16-bit node ids. */
ERRCODE ServerAliasesListGet(BaseAccess *ba, U32 mode, const char *file, HLIST *pList);
ERRCODE AliasesForNodeIdGet(BaseAccess *ba, U32 mode, const char *file, U16 nodeId, HLIST *pList);
/* 16-bit node ids, no data. */
ERRCODE ServerNodeIdListGet(BaseAccess *ba, U32 mode, const char *file, HLIST *pList);
ERRCODE ServerLogicalLocalNodesGet(BaseAccess *ba, U32 mode, const char *file, HLIST *pList);
ERRCODE NodeIdLogInDefaultGet(BaseAccess *ba, U32 mode, U16 *pNodeId);
ERRCODE ServerProfileNeedBaseOpen(BaseAccess *ba, U32 mode, U32 *pAnswer);
ERRCODE NodeIdToStr(U16 nodeId, char *text);
ERRCODE StrToNodeId(const char *text, U16 *pNodeId);
/* The record of a node; *out is written only for result 0. */
ERRCODE NodeGetById(BaseAccess *ba, U32 mode, U16 nodeId, OVIAPI_RemoteNode *out);

#endif
