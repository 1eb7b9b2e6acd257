/* What the foundation needs of the application shell, behind one interface.
**
** The foundation never includes a header of the application: the alerts, the
** application's timers, its exit and a few of its values are reached through
** the hook that the application installs at start-up (VRX_SetAppHooks). Until
** one is installed, alerts are written to stderr and answered 1, questions
** are answered "no", and Quit ends the process.
*/
#ifndef VRX_APPHOOKS_H
#define VRX_APPHOOKS_H

#include "morvane/defs.h"

class VRX_String;
class VRX_ProfileBase;

class VRX_AppHooks {
public:
  /* The window an alert is shown over. */
  enum Parent {
    kCurrentShell,   // the current top-level window, else the application shell
    kAppShell        // the application shell
  };

  virtual ~VRX_AppHooks();

  /* Modal error alert with "OK" and, when extraButtonId is not 0, a second
  ** button of that text. Returns 0 when the alert ends with its result 4
  ** (the extra button), else 1. */
  virtual int DisplayError(Parent parent, const VRX_String &message, U16 titleId,
                           U16 extraButtonId) = 0;

  /* Modal Yes/No question; 0 is Yes, any other answer is non-zero. */
  virtual int AskQuestion(Parent parent, const VRX_String &question, U16 titleId) = 0;

  /* Removes the application's periodic timers (first fatal server error). */
  virtual void RemoveTimers() = 0;

  /* The user was told that the server is lost and the session will end:
  ** the application ends it once the failing call has unwound. Nothing by
  ** default. */
  virtual void SessionLost() {}

  /* Ends the application with the code (0 a normal end, 1 a failure). The
  ** application's hook does not return; callers still cope with a return
  ** (test hooks record and return). */
  virtual void Quit(int code) = 0;

  /* The resource flag "useExternalStringsFile". */
  virtual MVBOOL UseExternalStringsFile() = 0;

  /* The user's profile store, or null before it exists. */
  virtual VRX_ProfileBase *GetUserProfile() = 0;

  /* The minimum surname length of a people search (the database object's). */
  virtual U32 GetMinSurnameLength() = 0;
};

/* Installs the hook (null restores the default); the caller keeps ownership. */
void VRX_SetAppHooks(VRX_AppHooks *hooks);

/* The installed hook, or the default one. Never null. */
VRX_AppHooks &VRX_GetAppHooks();

#endif
