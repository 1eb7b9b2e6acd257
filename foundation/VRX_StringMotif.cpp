/* VRX_String and Motif: compound strings, and the start-up of the string
** table (the external strings file is searched under the application shell). */
#include "VRX_StringMotif.h"

#include <Xm/Xm.h>

#include <cstdio>
#include <cstdlib>

#include "VRX_AppHooks.h"
#include "VRX_Except.h"
#include "VRX_String.h"
#include "VRX_StringTable.h"
#include "Xmt.h"

namespace {
Widget sAppShell = nullptr;
}

void VRX_SetApplicationShell(Widget shell) { sAppShell = shell; }

Widget VRX_GetApplicationShell() { return sAppShell; }

void VRX_String::Initialize() {
  if (VRX_GetAppHooks().UseExternalStringsFile()) {
    char *path = XmtFindFile(sAppShell, nullptr, "HarvelinCalendar.str", nullptr, nullptr,
                             "%R/%A/%N:%R/%a/%N", XmtSearchPathOnly);
    if (!path) {
      std::fputs("Could not open Strings.str\nTallowmere may be installed incorrectly.\n", stderr);
      std::exit(-1);
    }
    ERRCODE rc = VRX_StringTableOpenExternal(path);
    std::free(path);
    // Without the file the built-in table serves, so the program keeps its texts.
    if (rc != MV_OK) VRX_Except::UnexpectedError("VRX_StringMotif", static_cast<int>(rc));
  }
  VRX_StringTableBuildIndex();
}

void VRX_String::Terminate() {
  ERRCODE rc = VRX_StringTableCloseExternal();
  if (rc != MV_OK) VRX_Except::UnexpectedError("VRX_StringMotif", static_cast<int>(rc));
}

VRX_String &VRX_String::operator=(const XmString &xms) {
  char *text = nullptr;
  if (xms && !XmStringEmpty(xms) &&
      XmStringGetLtoR(xms, const_cast<char *>(XmFONTLIST_DEFAULT_TAG), &text) && text) {
    try {
      *this = static_cast<const char *>(text);
    } catch (...) {
      XtFree(text);
      throw;
    }
    XtFree(text);
  } else {
    if (text) XtFree(text);
    Cleanup();
  }
  return *this;
}

void VRX_String::AsPlatformString(XmString &xms) const {
  xms = XmStringCreateLocalized(const_cast<char *>(mText));
}
