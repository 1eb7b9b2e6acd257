/* VRX_UserStore: a new local store for the signed-in user in the off-line
** directory, as the download and the off-line checks make one: the owner
** stamp (the user on the server's host), the owner's record with the hash
** of the password typed at the sign-in (the store keeps no password), the
** node's system items the server has, and the files marked complete.
** Failures are raised (module "VRX_DatabaseLST", labels 1340 to 1400). */
#ifndef VRX_USERSTORE_H
#define VRX_USERSTORE_H

class VRX_Database;
class VRX_LSTHooks;

namespace VRX_UserStore {
void Create(VRX_Database &db, VRX_LSTHooks &hooks);
}

#endif
