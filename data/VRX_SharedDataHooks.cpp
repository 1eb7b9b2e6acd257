/* The item cache's dialog hook. */
#include "VRX_SharedDataHooks.h"

namespace {
VRX_UsersListHook *sUsersList = nullptr;
}

VRX_UsersListHook::~VRX_UsersListHook() = default;

void VRX_SetUsersListHook(VRX_UsersListHook *hook)
{
  sUsersList = hook;
}

VRX_UsersListHook *VRX_GetUsersListHook()
{
  return sUsersList;
}
