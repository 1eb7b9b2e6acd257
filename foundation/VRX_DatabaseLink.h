/* What the date, time and time-zone code needs of the database object.
**
** The foundation never includes a header of the data layer. The one database
** object of the process implements this interface and installs itself with
** VRX_SetDatabaseLink after it is made; tests install a fake. Until one is
** installed there is no session time zone and no server clock (see
** VRX_DateAndTime.h for what the free functions then do).
*/
#ifndef VRX_DATABASELINK_H
#define VRX_DATABASELINK_H

#include "morvane/defs.h"

struct mv_tzrules;
class VRX_ProfileBase;
class VRX_TimeZones;

class VRX_DatabaseLink {
public:
  virtual ~VRX_DatabaseLink();

  /* The database's one time-zone object, or null before sign-in. */
  virtual VRX_TimeZones *GetTZ() = 0;

  /* The server's current time in seconds since 1 January 1991 00:00 UTC
  ** (the local store's clock off line). A failed request records the last
  ** service error and throws 1003. */
  virtual U32 GetHostUTCTimeInSeconds() const = 0;

  /* Builds the rule set of the named zone into *rules; the caller owns it
  ** and frees it with MV_TZRulesDestroy. A zone that the rules do not know
  ** is accepted; any other failure throws 1003 and leaves *rules null. */
  virtual void CreateTimeZoneRules(const char *zone, mv_tzrules **rules) = 0;

  /* The time-zone profile: one section per zone, the section name being the
  ** zone name, each with the key "index" (the zone's index number). */
  virtual VRX_ProfileBase &GetTimeZoneProfile() = 0;

  /* Stores index as the TimeZone of the signed-in user's item record on the
  ** server and in the item cache; failures throw 1003. */
  virtual void StoreUserTimeZone(U8 index) = 0;

  /* The busy cursor around long work: shown at Begin, advanced by Step,
  ** removed at End. By default nothing is shown. */
  virtual void BeginBusy() {}
  virtual void StepBusy() {}
  virtual void EndBusy() {}
};

/* Installs the database (null removes it); the caller keeps ownership. */
void VRX_SetDatabaseLink(VRX_DatabaseLink *database);

/* The installed database, or null. */
VRX_DatabaseLink *VRX_GetDatabaseLink();

#endif
