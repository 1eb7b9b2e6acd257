/* hvcal: the Harvelin Calendar client.
**
** Prepares the toolkit with the built-in resource lines, registers the
** converters, makes the application object and runs it. Exit code 0 for a
** normal end, 1 for a failure (an escaped exception, a failed start-up). */
#include "VRX_Database.h"
#include "wiring.h"

#include <X11/Intrinsic.h>
#include <X11/Shell.h>
#include <Xm/RepType.h>
#include <Xm/Xm.h>

#include "BxConverters.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "text_locale.h"
#include "Xmt.h"

void InstallWiring()
{
  InstallStartupWiring();
  InstallDatabaseWiring();
  InstallAgendaWiring();
  InstallEditorWiring();
  InstallIntrayWiring();
  InstallDialogsWiring();
  InstallPrintWiring();
  InstallAddressBookWiring();
  InstallOfflineWiring();
  InstallExchangeWiring();
  InstallPrefsWiring();
}

int main(int argc, char **argv)
{
  InstallWiring();
  XtSetLanguageProc(nullptr, TextLocaleProc, nullptr);
  CColorTable::RegisterPixelConverter();
  XtAppContext context = nullptr;
  Widget shell = XtOpenApplication(&context, "HarvelinCalendar", nullptr, 0, &argc, argv,
                                   CApplication::FallbackResources(), applicationShellWidgetClass, nullptr, 0);
  RegisterBxConverters(context);
  XmtRegisterPixmapConverter();
  XmtRegisterColorTableConverter();
  XmtRegisterCallbackConverter();
  XmtRegisterXmStringConverter();
  XmRepTypeInstallTearOffModelConverter();

  int code = CApplication::kExitFailure;
  CApplication *app = nullptr;
  try {
    app = new CApplication(shell, context, argc, argv);
    code = app->Run();
  } catch (int) {
    code = CApplication::kExitFailure;
  }
  delete CApplication::GetApp();
  (void)app;
  return code;
}
