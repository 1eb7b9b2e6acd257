/* CAppStartupHooks: the steps of the application's start-up and end that
** belong to other subsystems.
**
** CApplication calls these in its constructor, Run and Quit, in the order
** its header gives. Each subsystem fills its steps by overriding them in the
** hook object that main installs (CApplication::SetStartupHooks). The
** defaults do nothing, except:
**   CreateDatabase   CDatabase::Create
**   ReadEarlyPreferences  the general and off-line records
**   SignIn           1 (the start-up goes on without a dialog, and so
**                    without a session)
**   ReadPreferences  the general, off-line, in-tray, calendar, default-entry
**                    and scheduling records, when signed in
**   StartUpload      CDatabase::StartUpload
**   GlobalRefresh    the item cache's global refresh (a failure throws 1003)
**   RestoreWindows, RemoveTimers  the command system's (CMenu)
**   OpenFirstWindow  opens one empty main window when no window is open
** A null database (a hook that makes none) skips every data step.
** Every hook may throw an int exception; Run's handler deals with it.
*/
#ifndef CAPPHOOKS_H
#define CAPPHOOKS_H

#include <X11/Intrinsic.h>

#include "morvane/defs.h"

class CEventEditorMgr;
class CMotifProfile;
class VRX_Database;
struct OVIAPI_xItemId;

class CAppStartupHooks {
public:
  virtual ~CAppStartupHooks();

  // ---- the constructor, in this order ----
  virtual void ProcessCommandLine(int argc, char **argv);
  virtual void InitialiseDragAndDrop(XtAppContext context, Display *display);
  /* The actions of the agenda view, the name control, the holidays dialog
  ** and the clipboard (the windows' own are registered by the application). */
  virtual void RegisterActions(XtAppContext context);

  // ---- Run, in this order ----
  /* The data-layer object, or null; the application destroys it at the end. */
  virtual VRX_Database *CreateDatabase(const char *version, const char *client, CMotifProfile *profile);
  virtual CEventEditorMgr *CreateEventEditorRegistry();
  /* General and off-line preferences, before the sign-in. */
  virtual void ReadEarlyPreferences(VRX_Database *database, CMotifProfile *profile);
  /* The invisible shell of the help-viewer link, or null. */
  virtual Widget InitialiseHelp(Widget appShell);
  /* The sign-in dialog; 0 is cancelled. changedContext is in and out. */
  virtual int SignIn(Widget appShell, int &changedContext);
  /* Address-book, general, off-line, in-tray, calendar, default-entry and
  ** scheduling preferences, after the sign-in. */
  virtual void ReadPreferences(VRX_Database *database, CMotifProfile *profile);
  virtual void InitialiseClipboard(Widget invisibleShell);
  /* The windows of the last run; only with changedContext 0 the saved ones. */
  virtual void RestoreWindows(int changedContext);
  /* The upload offer (CApplication::CheckForInitialUpload): non-zero when
  ** the local-store files are fit for on-line use, belong to the signed-in
  ** item and hold queued calendar changes; then, on Yes, StartUpload. */
  virtual int OfflineChangesWaiting(VRX_Database *database);
  virtual void StartUpload(VRX_Database *database);
  /* After a sign-in as a resource: the day-view agenda window of the item. */
  virtual void OpenResourceAgenda(const OVIAPI_xItemId &item);
  /* Called last before the main loop. */
  virtual void OpenFirstWindow(Widget appShell);

  // ---- the main loop's exception handler ----
  /* Empties the item cache after a key error. */
  virtual void GlobalRefresh(VRX_Database *database);

  // ---- Quit and the foundation's needs ----
  virtual void TerminateClipboard();
  virtual void TerminateHelp();
  virtual void RemoveTimers();
};

#endif
