/* VRX_DatabaseRightsSource: the rights rules' records read straight from
** the database's session (for windows that work without the item cache).
** A missing record falls back to the grantor's default record (null
** grantee); instances and attendances go through the local-or-remote
** dispatch. */
#ifndef VRX_DATABASERIGHTSSOURCE_H
#define VRX_DATABASERIGHTSSOURCE_H

#include "VRX_Database.h"
#include "VRX_ItemRights.h"

class VRX_DatabaseRightsSource : public VRX_RightsSource {
public:
  explicit VRX_DatabaseRightsSource(VRX_Database &db) : mSession(db.GetSession()), mDb(&db) {}
  /* Over a session of its own, the server's version test given. */
  VRX_DatabaseRightsSource(BaseAccess *session, int atLeast253) : mSession(session), mAtLeast253(atLeast253) {}
  ERRCODE GetSecurity(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee, U32 type,
                      OVIAPI_ItemSecurity &record) override;
  ERRCODE GetInstanceEvent(const OVIAPI_xInstanceId &instance, OVIAPI_Event &event) override;
  ERRCODE GetAttendance(const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &item) override;
  int ServerAtLeast253() override;

private:
  BaseAccess *mSession;       // not owned
  VRX_Database *mDb = nullptr;  // asked for the version when given
  int mAtLeast253 = 1;
};

enum ESelectMode { eSelectOwnDesignates = 0, eSelectDesignatedBy = 1, eSelectAll = 2 };
enum ESelectType { eSelectEventRights = 0, eSelectTaskRights = 1, eSelectAnyRights = 2 };

/* The users who made the item their designate with some modify right of
** the chosen kind. */
void GetDesignateUsersForItem(const OVIAPI_xItemId &item, VRX_Database &db, VRX_XItemMap &map, ESelectMode mode,
                              ESelectType type, VRX_RightsSource &src);

#endif
