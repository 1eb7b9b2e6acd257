/* Records with recognisable contents for the store tests. */
#ifndef RECORDS_SUPPORT_H
#define RECORDS_SUPPORT_H

#include <string.h>

#include "oviapi2.h"
#include "ovirecs.h"
#include "oviabook.h"
#include "lstqapi.h"

inline OVIAPI_Item MakeItem(U16 id, const char *surname, U16 node = 7)
{
  OVIAPI_Item it;
  memset(&it, 0, sizeof it);
  ItemIdxSet(&it.ItemKey, node, id);
  it.Type = OVIAPI_ITEMTYPE_PERSON;
  strcpy(it.X400_Name.SurName, surname);
  strcpy(it.X400_Name.GivenName, "Ann");
  strcpy(it.X400_Address.Organization, "Harvelin");
  strcpy(it.ResourceName, "room");
  return it;
}

inline OVIAPI_Event MakeEvent(U32 id, U16 owner)
{
  OVIAPI_Event e;
  memset(&e, 0, sizeof e);
  EventIdxSet(&e.xEventId, 7, id);
  ItemIdxSet(&e.xOwner, 7, owner);
  strcpy(e.EventTitle, "meeting");
  return e;
}

inline OVIAPI_EventInstance MakeInstance(U32 event, U16 inst)
{
  OVIAPI_EventInstance i;
  memset(&i, 0, sizeof i);
  EvInstIdxSet(&i.xEvInstId, 7, event, inst);
  i.StartTime = 1440 * 400 + 540;
  i.Duration = 60;
  strcpy(i.Title, "instance");
  return i;
}

inline OVIAPI_EventAttendance MakeAttendance(U32 event, U16 inst, U16 item, U32 start, U32 duration)
{
  OVIAPI_EventAttendance a;
  memset(&a, 0, sizeof a);
  OVIAPI_xItemId who;
  ItemIdxSet(&who, 7, item);
  EvInstAttIdxSet(&a.xEvInstAttId, 7, event, inst, who);
  a.StartTime = start;
  a.Duration = duration;
  return a;
}

inline OVIAPI_Task MakeTask(U32 id, U16 owner)
{
  OVIAPI_Task t;
  memset(&t, 0, sizeof t);
  TaskIdxSet(&t.xTaskId, 7, id);
  ItemIdxSet(&t.xOwnerId, 7, owner);
  OVIAPI_xItemId who;
  ItemIdxSet(&who, 7, owner);
  EvInstAttIdxSet(&t.xEvInstAttId, 7, 5, 1, who);
  strcpy(t.Description, "task");
  return t;
}

inline OVIAPI_Group MakeGroup(U32 id, const char *name)
{
  OVIAPI_Group g;
  memset(&g, 0, sizeof g);
  GroupIdxSet(&g.xGroupId, 7, id);
  strcpy(g.Name, name);
  return g;
}

inline OVIAPI_Member MakeMember(U32 group, U16 item)
{
  OVIAPI_Member m;
  memset(&m, 0, sizeof m);
  GroupIdxSet(&m.xGroupId, 7, group);
  ItemIdxSet(&m.xItemId, 7, item);
  return m;
}

inline OVIAPI_ItemSecurity MakeSecurity(U16 grantor, U16 grantee, U32 type)
{
  OVIAPI_ItemSecurity r;
  memset(&r, 0, sizeof r);
  ItemIdxSet(&r.Key.xGrantor, 7, grantor);
  ItemIdxSet(&r.Key.xGrantee, 7, grantee);
  r.Key.Type = type;
  r.Field1 = 3;
  return r;
}

inline OVIAPI_AddressBookEntry MakeEntry(U32 number, const char *last, const char *company)
{
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  ABEntryIdxSet(&e.xFHId, 7, number, 0);
  e.xABId.ABId = 3;
  e.xABId.NodeId = 7;
  ItemIdxSet(&e.xOwnerId, 7, 300);
  strcpy(e.LastName, last);
  strcpy(e.FirstName, "Bo");
  strcpy(e.BusinessInfo.Company, company);
  return e;
}

inline OVIAPI_AddressBook MakeBook(U32 id, const char *name)
{
  OVIAPI_AddressBook b;
  memset(&b, 0, sizeof b);
  b.xABId.ABId = id;
  b.xABId.NodeId = 7;
  strcpy(b.Name, name);
  return b;
}

#endif
