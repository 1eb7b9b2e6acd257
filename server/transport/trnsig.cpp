/* Signals of the client connection. */
#include "trnsig.h"

#include "trnsys.h"

#include "morvane/errlog.h"

#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static TRN_CLEANUP_FCT sCleanup = NULL;   /* registered clean-up action */
static MVBOOL sInstalled = MV_FALSE;      /* set by the first connection */

void VRX_Exit(int code) { exit(code); }

void VRX_Abort(void) { abort(); }

void client_sigaction(TRN_CLEANUP_FCT action)
{
    if (action != NULL)
        sCleanup = action;
    else if (sCleanup != NULL)
        sCleanup();
}

static const char *fault_text(int sig)
{
    switch (sig) {
    case SIGILL:  return "client: received unexpected SIGILL";
    case SIGFPE:  return "client: received unexpected SIGFPE";
    case SIGSEGV: return "client: received unexpected SIGSEGV";
    case SIGABRT: return "client: received unexpected SIGIOT";   /* SIGIOT */
    case SIGBUS:  return "client: received unexpected SIGBUS";
    case SIGSYS:  return "client: received unexpected SIGSYS";
    default:      return NULL;   /* no SIGEMT on this system */
    }
}

void client_sighandler(int sig)
{
    if (sig == SIGUSR1) {
        DumpErrLog(TRN_LOG_SIGNAL, "client_sighandler: converting SIGUSR1 to SIGTERM");
        sig = SIGTERM;
    } else if (sig == SIGUSR2) {
        _exit(0);
    }
    signal(sig, SIG_IGN);
    const char *fault = fault_text(sig);
    if (fault != NULL) WriteErrLog(TRN_LOG_SIGNAL, TRNSIG_ERR_FAULT, fault);
    if (sig == SIGINT || sig == SIGTERM) {
        client_sigaction(NULL);
        /* _exit: exit() is not safe inside a signal handler. */
        _exit(0);
    }
    if (sig != SIGTRAP && sig != SIGKILL)
        WriteErrLog(TRN_LOG_SIGNAL, TRNSIG_ERR_SHUTDOWN, "client: shutting down");
    client_sigaction(NULL);
    signal(SIGABRT, SIG_IGN);
    VRX_Abort();
    _exit(1);
}

MVBOOL client_sig_installed(void) { return sInstalled; }

ERRCODE client_siginstall(void)
{
    struct sigaction sa, old;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = client_sighandler;
    sigemptyset(&sa.sa_mask);
    if (sigaction(SIGTERM, &sa, &old) != 0) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_SIGNAL, "OpenClientSocket: signal(SIGTERM)");
        return NET_ERR_SIGNAL;
    }
    if (!(old.sa_flags & SA_SIGINFO) && old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN &&
        old.sa_handler != client_sighandler) {
        /* The program has a handler of its own: keep it. */
        sigaction(SIGTERM, &old, NULL);
    } else if (old.sa_flags & SA_SIGINFO) {
        sigaction(SIGTERM, &old, NULL);
    }
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    if (sigaction(SIGPIPE, &sa, NULL) != 0) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_SIGNAL, "OpenClientSocket: signal(SIGPIPE)");
        return NET_ERR_SIGNAL;
    }
    return 0;
}

void client_sigmark_installed(void) { sInstalled = MV_TRUE; }
