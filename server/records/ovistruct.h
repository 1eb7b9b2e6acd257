/* The application structures: ids 256 to 335 and their layout strings,
** handed to the structure registry when a transaction handle opens. */
#ifndef OVISTRUCT_H
#define OVISTRUCT_H

#include "wirestruct.h"

#define OVI_STRUCT_COUNT 69u
#define OVI_STRUCT_MAX_NATIVE 864u   /* OVIAPI_SessionInfo */

/* Structure ids of the records */
#define OVI_SID_ITEM            256u
#define OVI_SID_XITEMID         258u
#define OVI_SID_MODE            259u
#define OVI_SID_ENUMSTEP        262u
#define OVI_SID_NODEID          263u
#define OVI_SID_SETID           264u
#define OVI_SID_ITEMNAME        265u
#define OVI_SID_XEVENTID        268u
#define OVI_SID_EVENT           269u
#define OVI_SID_TIMEPLACE       272u
#define OVI_SID_EVINST          274u
#define OVI_SID_EVATT_EXT       275u
#define OVI_SID_EVATT           276u
#define OVI_SID_XINSTANCEID     284u
#define OVI_SID_XEVINSTATTID    285u
#define OVI_SID_FILE            287u
#define OVI_SID_GROUP           290u
#define OVI_SID_MEMBER          291u
#define OVI_SID_XGROUPID        292u
#define OVI_SID_ITEMSECURITY    295u
#define OVI_SID_XCLASSID        296u
#define OVI_SID_TIMESTAMP       298u
#define OVI_SID_REMOTENODE      299u
#define OVI_SID_REQUEST         300u
#define OVI_SID_XPROJECTID      301u
#define OVI_SID_PROJECT         302u
#define OVI_SID_XDAILYNOTEID    303u
#define OVI_SID_DAILYNOTE       304u
#define OVI_SID_XTASKID         305u
#define OVI_SID_TASK            306u
#define OVI_SID_SECURITYKEY     307u
#define OVI_SID_SESSIONINFO     308u
#define OVI_SID_AGENDAID        310u
#define OVI_SID_FOREIGNER       311u
#define OVI_SID_SYNCHKEY        312u
#define OVI_SID_SNCSTATS_OLD    313u
#define OVI_SID_SNCSTATSREQ     314u
#define OVI_SID_SNCSTATSRES     315u
#define OVI_SID_TIMEANDMISC     316u
#define OVI_SID_SNCSTATS        317u
#define OVI_SID_ADDRESSBOOK     318u
#define OVI_SID_XADDRESSBOOKID  319u
#define OVI_SID_FHHEAD          320u
#define OVI_SID_XFHID           321u
#define OVI_SID_DATE            323u

/* The application table: *ids and *layouts point to OVI_STRUCT_COUNT
** parallel entries (static, never freed). Cannot fail. */
void OviGetStruct(const U32 **ids, const char *const **layouts, U32 *count);

/* The layout string of an application id, or null. */
const char *OviStructLayout(U32 structId);

/* Ends each text field of the record of structId that holds no NUL within
** its bytes with a NUL in its last byte, so a record unpacked from a peer
** never carries an unterminated text. Ids without texts are left alone. */
void StructTextsTerminate(U32 structId, void *record);

#endif
