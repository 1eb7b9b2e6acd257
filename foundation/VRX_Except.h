/* VRX_Except: the thrown integers of the object-oriented code, the record of
** the last failed service call, and the unexpected-error alerts.
**
**   thrown  meaning                                   error number
**   1000    a failed allocation                       0x19A01
**   1001    a resource error                          0x19A02
**   1002    a value failed validation                 0x19A03
**   1003    a server, local-store or library call     sLastServiceError
**           failed; details in the last-service-error record
**
** At every throw of 1003 the module, the call site's label and the code are
** stored first (ThrowServiceError does both). The record is overwritten by
** the next failure; catchers read it before anything else can fail.
**
** Alerts go through the application hook (VRX_AppHooks.h). A fatal code shows
** the connection-error alert once per run and stops the application's timers;
** every fatal code then records module "VRX_ExceptMotif", label 0 and throws.
*/
#ifndef VRX_EXCEPT_H
#define VRX_EXCEPT_H

#include "VRX_String.h"

class VRX_Except {
public:
  static const char *sLastServiceModule;   // source file of the failed call
  static long sLastServiceLabel;           // call site within the module
  static unsigned long sLastServiceError;  // the failed call's code

  /* Records the failure in the last-service-error record. */
  static void SetServiceError(const char *module, long label, unsigned long code);
  /* Records the failure and throws 1003. */
  [[noreturn]] static void ThrowServiceError(const char *module, long label, unsigned long code);

  static unsigned long GetError(long thrown);
  static bool IsMemoryException(long thrown);
  static bool IsResourceException(long thrown);
  static bool IsValidationException(long thrown);
  static bool IsServiceException(long thrown);
  static VRX_String GetServiceModule(long thrown);
  static long GetServiceLabel(long thrown);
  static unsigned long GetServiceError(long thrown);

  /* "Unexpected Error" alert with "Module: <module>, Label: label" and the
  ** buttons OK and Ignore; returns the alert's result. */
  static int UnexpectedError(const char *module, int label);
  /* The alert for a failed call; returns the alert's result, or for a fatal
  ** code throws 1003 instead. */
  static int UnexpectedServiceError(const char *module, int label, unsigned long code);
  /* UnexpectedServiceError with the recorded module, label and code of a
  ** service exception (empty module and label 0 for any other integer). */
  static int UnexpectedException(const char *module, int label, long thrown);

  /* Whether a fatal error has already been reported in this run. */
  static bool FatalErrorReported();
  /* Clears the once-only flags of the fatal alert: for a new session, and
  ** for tests. */
  static void ResetFatalErrorReported();
};

#endif
