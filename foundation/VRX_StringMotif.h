/* Start-up of the string table under the application shell, and the shell
** it searches the external strings file from. */
#ifndef VRX_STRINGMOTIF_H
#define VRX_STRINGMOTIF_H

#include <X11/Intrinsic.h>

/* The application shell; set by the application before VRX_String::Initialize. */
void VRX_SetApplicationShell(Widget shell);
Widget VRX_GetApplicationShell();

#endif
