/* CApplication: construction, the preference resources, the tables, the
** broadcasts to every shell, Quit and the destructor. Run is in
** CApplicationRun.cpp. */
// The record headers first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CApplication.h"

#include <Xm/Xm.h>

#include <cstdlib>
#include <new>

#include "CAlert.h"
#include "CAppHooks.h"
#include "CApplicationPrefs.h"
#include "CColorTable.h"
#include "CFontTable.h"
#include "CIconTable.h"
#include "COneLineText.h"
#include "SelectionTransfers.h"
#include "CMotifProfile.h"
#include "CWindow.h"
#include "VRX_AppHooks.h"
#include "VRX_String.h"
#include "VRX_StringMotif.h"

CApplication *CApplication::sApp = nullptr;
Widget CApplication::mAppShell = nullptr;
Widget CApplication::mInvisibleShell = nullptr;
const char CApplication::buildVersionString[16] = "Version 4.5.2";
const char CApplication::buildClientString[36] = "IRIX 6.2 Motif Harvelin Calendar";

namespace {

CAppStartupHooks sDefaultStartupHooks;
CAppStartupHooks *sStartupHooks = nullptr;

}  // namespace

// The foundation's needs of the application (alerts, exit, values).
VRX_AppHooks *NewApplicationFoundationHooks();

namespace {

VRX_AppHooks *sFoundationHooks = nullptr;

}  // namespace

void CApplication::SetStartupHooks(CAppStartupHooks *hooks) { sStartupHooks = hooks; }

CAppStartupHooks &CApplication::GetStartupHooks()
{
  return sStartupHooks != nullptr ? *sStartupHooks : sDefaultStartupHooks;
}

CApplication::CApplication(Widget shell, XtAppContext context, int argc, char **argv)
    : mProfile(nullptr), mDatabase(nullptr), mEventEditorMgr(nullptr), mAppContext(context), mOwnsDatabase(0),
      mSignInResult(0), mColorTable(nullptr), mFontTable(nullptr), mIconTable(nullptr), lowBandwidth(False),
      useHarvelinGUI(False), useSmallIcons(False), useDoubleBuffering(False), useExternalStringsFile(False),
      debugPreferences(False), smallIconButtonSize(26), largeIconButtonSize(42), agendaViewTranslations(nullptr),
      agendaViewInlineEditingTranslations(nullptr), globalTranslations(nullptr),
      globalTextFieldTranslations(nullptr), intrayViewTranslations(nullptr), monthViewTranslations(nullptr),
      noteViewTranslations(nullptr), singleLineEditingTranslations(nullptr), taskViewTranslations(nullptr),
      winEventInstanceListTranslations(nullptr), addrBookViewTranslations(nullptr),
      clipboardTextTranslations(nullptr)
{
  sApp = this;
  mAppShell = shell;
  try {
    ReadPreferenceResources();
    if (debugPreferences) PrintPreferences();
    useHarvelinGUI = True;

    if (sFoundationHooks == nullptr) sFoundationHooks = NewApplicationFoundationHooks();
    VRX_SetAppHooks(sFoundationHooks);
    CAlert::InstallFoundationHook();
    VRX_SetApplicationShell(shell);
    VRX_String::Initialize();

    CAppStartupHooks &hooks = GetStartupHooks();
    hooks.ProcessCommandLine(argc, argv);
    hooks.InitialiseDragAndDrop(context, XtDisplay(shell));
    CWindow::AddAppActions(context);
    COneLineText::Install(XtDisplay(shell));
    InstallSelectionTransferGuard(XtDisplay(shell));
    hooks.RegisterActions(context);
    CreateTables();
  } catch (...) {
    // No destructor runs for a half-made object: undo here.
    delete mFontTable;
    delete mIconTable;
    delete mColorTable;
    VRX_String::Terminate();
    VRX_SetAppHooks(nullptr);
    sApp = nullptr;
    throw;
  }
}

CApplication::~CApplication()
{
  if (mOwnsDatabase || mDatabase != nullptr) {
    if (VRX_Database::sDB != nullptr)
      VRX_Database::Destroy();
    else
      delete mDatabase;
    mDatabase = nullptr;
  }
  delete mProfile;
  mProfile = nullptr;
  delete mFontTable;
  delete mIconTable;
  delete mColorTable;
  mFontTable = nullptr;
  mIconTable = nullptr;
  mColorTable = nullptr;
  VRX_String::Terminate();
  VRX_SetAppHooks(nullptr);
  if (sApp == this) sApp = nullptr;
}

void CApplication::ReadPreferenceResources()
{
  CAppPreferences prefs = {};
  prefs.Read(mAppShell);
  useHarvelinGUI = prefs.useHarvelinGUI;
  lowBandwidth = prefs.lowBandwidth;
  useSmallIcons = prefs.useSmallIcons;
  useDoubleBuffering = prefs.useDoubleBuffering;
  useExternalStringsFile = prefs.useExternalStringsFile;
  debugPreferences = prefs.debugPreferences;
  smallIconButtonSize = prefs.smallIconButtonSize;
  largeIconButtonSize = prefs.largeIconButtonSize;
  XtTranslations *tables[CAppPreferences::kTranslations] = {
      &agendaViewTranslations, &agendaViewInlineEditingTranslations, &globalTranslations,
      &globalTextFieldTranslations, &intrayViewTranslations, &monthViewTranslations, &noteViewTranslations,
      &singleLineEditingTranslations, &taskViewTranslations, &winEventInstanceListTranslations,
      &addrBookViewTranslations, &clipboardTextTranslations};
  for (int i = 0; i < CAppPreferences::kTranslations; i++) *tables[i] = prefs.translations[i];
}

void CApplication::PrintPreferences() const
{
  CAppPreferences prefs = {};
  prefs.useHarvelinGUI = useHarvelinGUI;
  prefs.lowBandwidth = lowBandwidth;
  prefs.useSmallIcons = useSmallIcons;
  prefs.useDoubleBuffering = useDoubleBuffering;
  prefs.useExternalStringsFile = useExternalStringsFile;
  prefs.debugPreferences = debugPreferences;
  prefs.smallIconButtonSize = smallIconButtonSize;
  prefs.largeIconButtonSize = largeIconButtonSize;
  prefs.Print(buildClientString, buildVersionString);
}

void CApplication::CreateTables()
{
  mColorTable = new (std::nothrow) CColorTable();
  if (mColorTable == nullptr) throw 1000;
  mColorTable->Initialise(mAppShell);
  mIconTable = new (std::nothrow) CIconTable();
  if (mIconTable == nullptr) throw 1000;
  mIconTable->Initialise(mAppShell);
  mFontTable = new (std::nothrow) CFontTable();
  if (mFontTable == nullptr) throw 1000;
  mFontTable->Initialise(mAppShell);
}

// ---- broadcasts -----------------------------------------------------------

void CApplication::SetBusyCursor() { BroadcastMessage(kMsgBusyCursor, nullptr); }

void CApplication::SetDefaultCursor() { BroadcastMessage(kMsgDefaultCursor, nullptr); }

void CApplication::CloseShell(Widget shell) { BroadcastMessage(kMsgCloseShell, shell); }

void CApplication::SetWorkingStatusMsg(VRX_String *) {}

// ---- the end --------------------------------------------------------------

void CApplication::Quit(int code)
{
  CAppStartupHooks &hooks = GetStartupHooks();
  try {
    hooks.TerminateClipboard();
    hooks.TerminateHelp();
    mInvisibleShell = nullptr;   // destroyed with the help link
  } catch (int) {
    // Ending anyway.
  }
  delete sApp;
  sApp = nullptr;
  std::exit(code);
}
