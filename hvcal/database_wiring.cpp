/* hvcal's database hooks: the off-line replay's editors, the node chooser, the booking
** conflicts, the password change and the users a download could not reach. */
#include "wiring.h"
#include "VRX_Database.h"
#include "CChangePassword.h"
#include "CConflictDetails.h"
#include "CConflictDetailsHook.h"
#include "CConflictFound.h"
#include "CDatabase.h"
#include "CDatabaseHooks.h"
#include "CEventEditor.h"
#include "COffline.h"
#include "CSelectNode.h"
#include "VRX_SharedDataHooks.h"
#include "VRX_ShowUsersDlog.h"

namespace {

/* The window-less editors of the off-line replay; the node chooser, the
** booking-conflict prompt and the password change. */
class HvcalDatabaseHooks : public CDatabaseHooks {
public:
  VRX_Event_Editor *NewEventEditor() override { return new CEventEditor; }
  int SelectNode(Widget parent, HLIST aliases, VRX_String &alias, U16 &nodeId) override
  {
    return CSelectNode::Display(parent, aliases, alias, nodeId);
  }
  int ConflictFound(Widget parent, VRX_Database *database, OVIAPI_xInstanceId *instance, HLIST *lists,
                    unsigned long a, unsigned long b) override
  {
    return CConflictFound::Display(parent, database, instance, lists, a, b) ? 1 : 0;
  }
  int ChangePassword(Widget parent, int mode) override { return CChangePassword::Display(parent, mode); }
  // Off line: the checks before going off line, the upload and its dialogs.
  int CheckCanGoOffline(VRX_Database &database, int) override { return COffline::CheckCanGoOffline(database); }
  void Upload(U32 downloadAfter, U32 forceDownload) override { COffline::Upload(downloadAfter, forceDownload); }
  int Download(Widget parent, const VRX_DownloadFlags &flags) override { return COffline::Download(parent, flags); }
  int OfflineFileAlert(Widget parent, VRX_String &directory, const VRX_String &message, int viewMode) override
  {
    return COffline::OfflineFileAlert(parent, directory, message, viewMode);
  }
  int ReSignIn(Widget parent, int offline, int addressBook) override
  {
    return COffline::ReSignIn(parent, offline, addressBook);
  }
  int UploadReconcile(Widget parent, VRX_String &a, VRX_String &b, VRX_String &c, VRX_String &d, U16 kind) override
  {
    return COffline::UploadReconcile(parent, a, b, c, d, kind);
  }
};

/* The "View..." of the booking-conflict prompt: the conflict details. */
class HvcalConflictDetails : public CConflictDetailsHook {
public:
  bool Display(Widget parent, VRX_Database *database, OVIAPI_xInstanceId *instance, HLIST *people,
               unsigned long start, unsigned long duration) override
  {
    return CConflictDetails::Display(parent, database, instance, people, start, duration) != 0;
  }
};

/* The list of the users whose agendas a download could not reach. */
class HvcalUsersListHook : public VRX_UsersListHook {
public:
  void CCL_Display(VRX_Database &db, VRX_XItemSet &users, unsigned short titleId, unsigned short messageId) override
  {
    VRX_ShowUsersDlog::CCL_Display(db, users, titleId, messageId);
  }
};

HvcalDatabaseHooks sDatabaseHooks;
HvcalConflictDetails sConflictDetails;
HvcalUsersListHook sUsersListHook;

}  // namespace

void InstallDatabaseWiring()
{
  CDatabase::SetHooks(&sDatabaseHooks);
  VRX_SetUsersListHook(&sUsersListHook);
  SetConflictDetailsHook(&sConflictDetails);
}
