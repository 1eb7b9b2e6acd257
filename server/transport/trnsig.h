/* Signal handling of the client connection: SIGPIPE ignored, so that
** writing to a vanished server fails with an error code, and SIGTERM ending
** the process after the registered clean-up action. */
#ifndef HV_TRANSPORT_TRNSIG_H
#define HV_TRANSPORT_TRNSIG_H

#include "trntypes.h"

/* Result codes (range 0x112xx, log id 274) */
#define TRNSIG_ERR_SHUTDOWN 0x11201u  /* unexpected signal ends the process */
#define TRNSIG_ERR_FAULT    0x11203u  /* a fault signal was received */

typedef void (*TRN_CLEANUP_FCT)(void);

/* The termination-signal handler:
**   SIGUSR1  handled as SIGTERM (after a log line)
**   SIGUSR2  ends the process at once, code 0
**   SIGINT, SIGTERM  clean-up action, then exit code 0
**   fault signals    logged (0x11203), then as "any other"
**   any other        logged (0x11201), clean-up, abort
** The received signal is ignored from then on. */
void client_sighandler(int sig);

/* Registers a non-null action; with null runs the registered one, if any. */
void client_sigaction(TRN_CLEANUP_FCT action);

/* Installs the handlers: SIGTERM to client_sighandler (or back
** to a handler of the program that was there before), SIGPIPE ignored.
** NET_ERR_SIGNAL (0x11307) when a handler cannot be set. */
ERRCODE client_siginstall(void);
/* The handlers count as installed after the first successful connection;
** until then every connection attempt installs them again. */
void client_sigmark_installed(void);
MVBOOL client_sig_installed(void);

void VRX_Exit(int code);
void VRX_Abort(void);

#endif
