/* What CDatabase asks of the subsystems above the application shell: their
** dialogs (node choice, booking conflict, password change, download and
** upload, re-sign-in, the off-line file alert), the progress popup, the
** event editor and the off-line checks of the local store.
**
** Each subsystem fills its entries by overriding them in the hook object
** installed with CDatabase::SetHooks. Until then every dialog answers as
** if cancelled (0), nothing is shown, no progress popup or editor is made,
** the off-line files belong to nobody else and off-line work is allowed.
** Every dialog is modal over the parent it is given.
*/
#ifndef CDATABASEHOOKS_H
#define CDATABASEHOOKS_H

#include "VRX_String.h"
#include "morvane/list.h"
#include "ovirecs.h"

typedef struct _WidgetRec *Widget;   // as <X11/Intrinsic.h> declares it

class VRX_Database;
class VRX_Event_Editor;
struct VRX_DownloadFlags;

/* The percentage popup of a long local-store operation. */
class CDatabaseProgress {
public:
  virtual ~CDatabaseProgress();
  virtual void StartDisplay() = 0;
  /* Sets the bar (0 to 100) and lets the popup repaint. */
  virtual void SetPourcent(U16 percent) = 0;
  virtual void StopDisplay() = 0;
};

class CDatabaseHooks {
public:
  virtual ~CDatabaseHooks();

  /* One node of the list; 1 with OK, the alias and node id written back. */
  virtual int SelectNode(Widget parent, HLIST aliases, VRX_String &alias, U16 &nodeId);
  /* The booking-conflict prompt of the instance; 1 for OK. */
  virtual int ConflictFound(Widget parent, VRX_Database *database, OVIAPI_xInstanceId *instance, HLIST *lists,
                            unsigned long a, unsigned long b);
  /* 1 when the password was changed with OK. */
  virtual int ChangePassword(Widget parent, int mode);
  /* The download window; 1 when it ended with OK. */
  virtual int Download(Widget parent, const VRX_DownloadFlags &flags);
  /* Replays the off-line queue with the two upload flags. */
  virtual void Upload(U32 downloadAfter, U32 forceDownload);
  virtual int UploadReconcile(Widget parent, VRX_String &a, VRX_String &b, VRX_String &c, VRX_String &d, U16 kind);
  /* The outcome stays in the two lists. */
  virtual void UploadConflict(Widget parent, OVIAPI_Event &event, OVIAPI_EventInstance &instance, HLIST &first,
                              HLIST &second);
  virtual int ReSignIn(Widget parent, int mode, int extra);
  /* The message about an off-line directory: 0 give up, 1 go on with the
  ** directory (view mode 0: replace the files there), 2 the user chose
  ** another directory, written into directory. */
  virtual int OfflineFileAlert(Widget parent, VRX_String &directory, const VRX_String &message, int viewMode);
  /* A new progress popup titled with the string id, or null. */
  virtual CDatabaseProgress *NewProgress(const char *name, Widget parent, U16 titleId);
  /* A new event editor the caller owns, or null. */
  virtual VRX_Event_Editor *NewEventEditor();
  /* Non-zero when the off-line files in the directory belong to the
  ** signed-in user; else owner and host name the one they belong to. */
  virtual int IsLSTFileOwner(VRX_Database &database, VRX_String &directory, VRX_String &owner, VRX_String &host);
  /* Whether the local files allow off-line work. */
  virtual int CheckCanGoOffline(VRX_Database &database, int ask);
};

#endif
