/* CApplication: the one application object of hvcal.
**
** Made by main after the toolkit is up; reads the "preferences"
** sub-resources of the application shell, starts the string table, the
** command line, drag and drop and the Xt actions, and owns the colour, icon
** and font tables. Run creates the profile and the database object, signs the
** user in, reads the preference records, opens the first windows and runs the
** Xt main loop under the one handler for escaped int exceptions.
**
** It is also the broadcaster that reaches every top-level shell: each
** CWindowCore registers itself as a listener when it is built. Messages:
**   5   a shell closed by the window manager (parameter: the shell)
**   48  busy cursor on every shell       49  default cursor (parameter null)
**
** EXIT CODES
**   0  a normal end: the main loop left, the sign-in cancelled, Quit(0)
**   1  a failure: an escaped exception, a table that could not be made, a
**      password that is too old (kExitFailure)
**
** The steps that belong to later subsystems (sign-in, editor registry,
** window restore, upload offer, clipboard, help link, command line) are
** reached through the start-up hooks of CAppHooks.h.
*/
#ifndef CAPPLICATION_H
#define CAPPLICATION_H

#include <X11/Intrinsic.h>

#include "CListener.h"
#include "morvane/defs.h"

class CMotifProfile;
class VRX_Database;
class VRX_String;
class CEventEditorMgr;
class CColorTable;
class CFontTable;
class CIconTable;
class CAppStartupHooks;

class CApplication : public CBroadcaster {
public:
  enum { kExitSuccess = 0, kExitFailure = 1 };
  enum { kMsgCloseShell = 5, kMsgBusyCursor = 48, kMsgDefaultCursor = 49 };

  /* Reads the preference resources of shell and makes the tables; a table
  ** that cannot be made throws 1000. argc and argv are what the toolkit left. */
  CApplication(Widget shell, XtAppContext context, int argc, char **argv);
  ~CApplication() override;
  CApplication(const CApplication &) = delete;
  CApplication &operator=(const CApplication &) = delete;

  /* Start-up and the main loop. Returns kExitSuccess when the sign-in was
  ** cancelled or the main loop ended (XtAppSetExitFlag), kExitFailure when
  ** an exception ended it. */
  int Run();

  static CApplication *GetApp() { return sApp; }
  /* Terminates the clipboard and the help link, deletes the application
  ** object and ends the process with code. Never returns. */
  [[noreturn]] static void Quit(int code);
  static void SetWorkingStatusMsg(VRX_String *text);
  /* Offers the upload of the changes made off line (through the hooks). */
  static void CheckForInitialUpload();
  /* For toolkit callbacks, which never let an int exception through: a
  ** cancelled choice (0x19A04) is dropped, anything else shows the
  ** unexpected-error alert of VRX_Except. Never throws. */
  static void ReportCallbackException(const char *module, int thrown);
  /* The server is lost (VRX_AppHooks::SessionLost): once the main loop is
  ** back and no modal dialog runs, the session ends (its windows saved and
  ** closed, its connection let go) and the sign-in dialog is offered again,
  ** on line or off line; cancelling it ends the program. */
  static void SessionLost();

  void SetBusyCursor();      // message 48 to every listener
  void SetDefaultCursor();   // message 49
  void CloseShell(Widget shell);   // message 5 with the shell

  void CreateProfile();
  void CreateDatabase();

  // ---- accessors ----
  XtAppContext GetAppContext() const { return mAppContext; }
  CMotifProfile *GetProfile() const { return mProfile; }
  VRX_Database *GetDatabase() const { return mDatabase; }
  CEventEditorMgr *GetEventEditorMgr() const { return mEventEditorMgr; }
  CColorTable *GetColorTable() const { return mColorTable; }
  CFontTable *GetFontTable() const { return mFontTable; }
  CIconTable *GetIconTable() const { return mIconTable; }
  int GetSignInResult() const { return mSignInResult; }
  static Widget GetAppShell() { return mAppShell; }
  static Widget GetInvisibleShell() { return mInvisibleShell; }

  /* The hooks Run and the constructor call; null restores the defaults.
  ** The caller keeps ownership. Set them before the object is made. */
  static void SetStartupHooks(CAppStartupHooks *hooks);
  static CAppStartupHooks &GetStartupHooks();

  /* The built-in resource lines main passes to the toolkit (null-ended). */
  static String *FallbackResources();

  static const char buildVersionString[16];   // "Version 4.5.2"
  static const char buildClientString[36];    // "IRIX 6.2 Motif Harvelin Calendar"
  static Widget mAppShell;
  static Widget mInvisibleShell;

private:
  void ReadPreferenceResources();
  void PrintPreferences() const;
  void CreateTables();
  int RunSteps();
  /* After a sign-in: the preferences, nodes and zones of the session. */
  void BeginSession();
  /* The session's windows: restored, or the first one. */
  void OpenSessionWindows(int changedContext);
  static void LostSessionTimer(XtPointer client, XtIntervalId *id);
  void EndLostSession();
  int HandleException(int thrown);
  void MainLoop();

  static CApplication *sApp;

  CMotifProfile *mProfile;             // owned
  VRX_Database *mDatabase;             // destroyed by the destructor when mOwnsDatabase
  CEventEditorMgr *mEventEditorMgr;    // made by Run through the hooks; never deleted here
  XtAppContext mAppContext;            // from main
  S32 mOwnsDatabase;                   // 1 once Run made the data layer and the registry
  S32 mSignInResult;                   // 0: sign-in cancelled
  XtIntervalId mLostSessionTimer = 0;  // the lost session's end to come; 0 when none
  U32 mLostSignIn = 0;                 // the data layer's count of sign-ins at the loss
  CColorTable *mColorTable;            // owned
  CFontTable *mFontTable;              // owned
  CIconTable *mIconTable;              // owned

public:
  // ---- the "preferences" sub-resources (order of the resource record) ----
  Boolean lowBandwidth;
  Boolean useHarvelinGUI;              // always True after construction
  Boolean useSmallIcons;
  Boolean useDoubleBuffering;
  Boolean useExternalStringsFile;
  Boolean debugPreferences;
  S32 smallIconButtonSize;             // pixels
  S32 largeIconButtonSize;             // pixels
  XtTranslations agendaViewTranslations;
  XtTranslations agendaViewInlineEditingTranslations;
  XtTranslations globalTranslations;
  XtTranslations globalTextFieldTranslations;
  XtTranslations intrayViewTranslations;
  XtTranslations monthViewTranslations;
  XtTranslations noteViewTranslations;
  XtTranslations singleLineEditingTranslations;
  XtTranslations taskViewTranslations;
  XtTranslations winEventInstanceListTranslations;
  XtTranslations addrBookViewTranslations;
  XtTranslations clipboardTextTranslations;
};

#endif
