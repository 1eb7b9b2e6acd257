/* The defaults of the hooks: cancelled, nothing shown. */
#include "CDatabaseHooks.h"

CDatabaseProgress::~CDatabaseProgress() = default;
CDatabaseHooks::~CDatabaseHooks() = default;

int CDatabaseHooks::SelectNode(Widget, HLIST, VRX_String &, U16 &) { return 0; }
int CDatabaseHooks::ConflictFound(Widget, VRX_Database *, OVIAPI_xInstanceId *, HLIST *, unsigned long,
                                  unsigned long)
{
  return 0;
}
int CDatabaseHooks::ChangePassword(Widget, int) { return 0; }
int CDatabaseHooks::Download(Widget, const VRX_DownloadFlags &) { return 0; }
void CDatabaseHooks::Upload(U32, U32) {}
int CDatabaseHooks::UploadReconcile(Widget, VRX_String &, VRX_String &, VRX_String &, VRX_String &, U16)
{
  return 0;
}
void CDatabaseHooks::UploadConflict(Widget, OVIAPI_Event &, OVIAPI_EventInstance &, HLIST &, HLIST &) {}
int CDatabaseHooks::ReSignIn(Widget, int, int) { return 0; }
int CDatabaseHooks::OfflineFileAlert(Widget, VRX_String &, const VRX_String &, int) { return 0; }
CDatabaseProgress *CDatabaseHooks::NewProgress(const char *, Widget, U16) { return nullptr; }
VRX_Event_Editor *CDatabaseHooks::NewEventEditor() { return nullptr; }
int CDatabaseHooks::IsLSTFileOwner(VRX_Database &, VRX_String &, VRX_String &, VRX_String &) { return 1; }
int CDatabaseHooks::CheckCanGoOffline(VRX_Database &, int) { return 1; }
