/* Typed record lists. */
#include "ovicmp.h"

ERRCODE ItemListCreate(HLIST *list)
{
  return MV_ListCreate(list, sizeof(OVIAPI_xItemId), sizeof(OVIAPI_Item), MV_LIST_PLAIN,
                       ItemIdxCmp, ItemCmp);
}

ERRCODE EventListCreate(HLIST *list)
{
  return MV_ListCreate(list, sizeof(OVIAPI_xEvendId), sizeof(OVIAPI_Event), MV_LIST_PLAIN,
                       EventIdxCmp, EventCmp);
}

ERRCODE EventInstanceListCreate(HLIST *list)
{
  return MV_ListCreate(list, sizeof(OVIAPI_xInstanceId), sizeof(OVIAPI_EventInstance),
                       MV_LIST_PLAIN, EvInstIdxCmp, EventInstanceCmp);
}

ERRCODE EventAttendListCreate(HLIST *list)
{
  return MV_ListCreate(list, sizeof(OVIAPI_xEvInstAttId), sizeof(OVIAPI_EventAttendance),
                       MV_LIST_PLAIN, EvInstAttIdxCmp, EventAttendCmp);
}

/* No compares: a list of tasks is neither ordered nor searched by id. */
ERRCODE TaskListCreate(HLIST *list)
{
  return MV_ListCreate(list, sizeof(OVIAPI_xTaskId), sizeof(OVIAPI_Task), MV_LIST_PLAIN,
                       nullptr, nullptr);
}

ERRCODE GroupListCreate(HLIST *list)
{
  return MV_ListCreate(list, sizeof(OVIAPI_xGroupId), sizeof(OVIAPI_Group), MV_LIST_PLAIN,
                       GroupIdxCmp, GroupCmp);
}

ERRCODE MemberListCreate(HLIST *list)
{
  return MV_ListCreate(list, sizeof(OVIAPI_xItemId), sizeof(OVIAPI_Member), MV_LIST_PLAIN,
                       ItemIdxCmp, MemberCmp);
}

ERRCODE ProjectListCreate(HLIST *list)
{
  return MV_ListCreate(list, sizeof(OVIAPI_xProjectId), sizeof(OVIAPI_Project), MV_LIST_PLAIN,
                       xprojectIdCmp, nullptr);
}

ERRCODE ABEntryListCreate(HLIST *list)
{
  return MV_ListCreate(list, sizeof(OVIAPI_xFHId), sizeof(OVIAPI_AddressBookEntry),
                       MV_LIST_PLAIN, ABEntryIdxCmp, ABEntryCmp);
}

ERRCODE ABSubEntryListCreate(HLIST *list)
{
  return MV_ListCreate(list, sizeof(OVIAPI_xFHId), sizeof(OVIAPI_AddressBookSubEntry),
                       MV_LIST_PLAIN, ABEntryIdxCmp, ABSubEntryCmp);
}

/* Field names of 64 characters and a NUL, each once. */
ERRCODE ABEntryFieldsListCreate(HLIST *list)
{
  return MV_ListCreate(list, 65, 0, MV_LIST_STRING_ID | MV_LIST_UNIQUE, nullptr, nullptr);
}

ERRCODE TimePlaceListCreate(HLIST *list)
{
  return MV_ListCreate(list, sizeof(OVIAPI_TimePlace), 0, MV_LIST_PLAIN, nullptr, nullptr);
}

ERRCODE TimeAndMiscListCreate(HLIST *list)
{
  return MV_ListCreate(list, sizeof(OVIAPI_TimeAndMisc), 0, MV_LIST_PLAIN, nullptr, nullptr);
}

ERRCODE LST_AddressBookListCreate(HLIST *list)
{
  return MV_ListCreate(list, sizeof(OVIAPI_xAddressBookId), sizeof(OVIAPI_AddressBook),
                       MV_LIST_PLAIN, AddressBookIdxCmp, LST_AddressBookCmp);
}
