/* A profile file of the calendar server, read through a session. */
#include "VRX_ServerProfile.h"

#include <string.h>

#include "VRX_List.h"
#include "apiinfo.h"

VRX_ServerProfile::VRX_ServerProfile(const char *path, BaseAccess *session)
    : VRX_ProfileBase(path), mSession(session) {}

void VRX_ServerProfile::GetStr(const char *key, char *buffer, unsigned long size, const char *def)
{
  if (size == 0) return;
  if (!def) def = "";
  U16 room = size > 0xFFFFu ? (U16)0xFFFFu : (U16)size;
  if (!mSection || Server_GetProfileStr(mSession, 0, mPath, mSection, key, buffer, room, def) != MV_OK) {
    strncpy(buffer, def, size - 1);
    buffer[size - 1] = '\0';
  }
}

void VRX_ServerProfile::GetSectionList(VRX_List &list)
{
  HLIST sections = nullptr;
  if (Server_GetProfileSections(mSession, 0, mPath, &sections) == MV_OK) list.DoSetList(sections);
}
