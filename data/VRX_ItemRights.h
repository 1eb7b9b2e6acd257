/* Item access rights: the read right (0 nothing, 1 times only, 3 full; a
** viewing record may also give 2, passed on) and the write right (0 or 1)
** of one viewer on one event instance or task.
**
** Security record types: 1 viewing rights on events (Field1: 2-bit read
** rights, Normal bits 0-1, Confidential 2-3, Personal 4-5, Secret 6-7),
** 2 designate rights (each set bit takes a right away; before server
** "A.02.53" only bit 0x2 counts and grants everything), 3 viewing rights on
** tasks. A designate record counts only when its Type is 2.
**
** Event levels: 0 Normal, 1 Confidential, 2 Personal, 3 Public, 4 Secret.
** Task levels:  0 Normal, 1 Public, 2 Personal, 3 Confidential, 4 Secret.
**
** Records, instances and attendances come through a VRX_RightsSource (the
** item cache, which falls back to the grantor's default record). A missing
** record gives no rights; any other failed read is shown (module
** "VRX_ItemRights") and counts as no record.
*/
#ifndef VRX_ITEMRIGHTS_H
#define VRX_ITEMRIGHTS_H

#include "apiframe.h"
#include "ovirecs.h"

class VRX_RightsSource {
public:
  virtual ~VRX_RightsSource();
  /* The record of the type from grantor to grantee (or the grantor's
  ** default record); 78411 when there is neither, or another code. */
  virtual ERRCODE GetSecurity(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee, U32 type,
                              OVIAPI_ItemSecurity &record) = 0;
  /* The event of an instance. */
  virtual ERRCODE GetInstanceEvent(const OVIAPI_xInstanceId &instance, OVIAPI_Event &event) = 0;
  /* 0 when the item attends the instance (its attendance can be read). */
  virtual ERRCODE GetAttendance(const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &item) = 0;
  /* The server is "A.02.53" or later. */
  virtual int ServerAtLeast253() = 0;
};

enum { VRX_EV_NORMAL = 0, VRX_EV_CONFIDENTIAL = 1, VRX_EV_PERSONAL = 2, VRX_EV_PUBLIC = 3, VRX_EV_SECRET = 4 };
enum { VRX_TK_NORMAL = 0, VRX_TK_PUBLIC = 1, VRX_TK_PERSONAL = 2, VRX_TK_CONFIDENTIAL = 3, VRX_TK_SECRET = 4 };

/* Record of type 1, 2 or 3; 1 without reading when grantor is grantee. */
ERRCODE GetGrantedRights(const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                         OVIAPI_ItemSecurity *out, VRX_RightsSource &src);
ERRCODE GetMiscGrantedRights(const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                             OVIAPI_ItemSecurity *out, VRX_RightsSource &src);
ERRCODE GetTaskGrantedRights(const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                             OVIAPI_ItemSecurity *out, VRX_RightsSource &src);

/* Rights of the viewer on the instance; a null viewed item is the event's
** owner, a null event is read for the instance. Either output may be null. */
ERRCODE NormalRightsGetForInstance(BaseAccess *ba, const OVIAPI_xItemId *viewed, const OVIAPI_xItemId *viewer,
                                   const OVIAPI_xInstanceId *instance, const OVIAPI_Event *event,
                                   U16 *read, U16 *write, VRX_RightsSource &src);
/* The limits the viewed item's designate record for the signed-in user sets. */
ERRCODE DesignateRightsGetForEvent(BaseAccess *ba, const OVIAPI_xItemId *viewed, const OVIAPI_xItemId *user,
                                   const OVIAPI_xInstanceId *instance, const OVIAPI_Event *event,
                                   U16 *read, U16 *write, VRX_RightsSource &src);
ERRCODE NormalRightsGetForTask(const OVIAPI_xItemId *viewer, const OVIAPI_Task *task, U16 *read, U16 *write,
                               VRX_RightsSource &src);
ERRCODE DesignateRightsGetForTask(const OVIAPI_xItemId *viewed, const OVIAPI_xItemId *user,
                                  const OVIAPI_Task *task, U16 *read, U16 *write, VRX_RightsSource &src);
/* Event modify rights: personal, normal, confidential, public. */
void GetDesignateWriteRightsForEachType(const OVIAPI_ItemSecurity *rec, int atLeast253, U16 *personal,
                                        U16 *normal, U16 *confidential, U16 *pub);
/* Task modify rights: personal, normal, confidential, public. */
void GetDesignateTaskWriteRightsForEachType(const OVIAPI_ItemSecurity *rec, int atLeast253, U16 *personal,
                                            U16 *normal, U16 *confidential, U16 *pub);

#endif
