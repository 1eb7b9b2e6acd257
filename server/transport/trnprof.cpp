/* The transport keys of the server connection profile. */
#include "trnsys.h"

#include "morvane/errlog.h"
#include "morvane/profil.h"

#include <stdio.h>
#include <string.h>

/* A missing section or key only means the default. */
static MVBOOL bad_prof(ERRCODE rc)
{
    return rc != 0 && rc != MV_PROF_E_NOSECTION && rc != MV_PROF_E_NOKEY ? MV_TRUE : MV_FALSE;
}

static ERRCODE fail(ERRCODE rc, const char *who, const char *step)
{
    char text[128];
    snprintf(text, sizeof text, "%s: %s", who ? who : "TrSysClientParamsRead", step);
    WriteErrLog(2, rc, text);
    return rc;
}

ERRCODE TrSysClientParamsRead(const char *file, const char *section, const char *who,
                              TrSysClientParams *p, char *service)
{
    static const struct { const char *key; const char *step; } bools[] = {
        {"so_reuseaddr", "MV_GetProfileBool(so_reuseaddr)"},
        {"so_keepalive", "MV_GetProfileBool(so_keepalive)"},
        {"so_linger", "MV_GetProfileBool(so_linger)"},
        {"so_force_af_inet", "MV_GetProfileBool(so_force_af_inet)"},
    };
    MVBOOL flags[4];
    ERRCODE rc;
    for (int i = 0; i < 4; i++) {
        rc = MV_GetProfileBool(file, section, bools[i].key, &flags[i], MV_FALSE);
        if (bad_prof(rc)) return fail(rc, who, bools[i].step);
    }
    p->options.reuseaddr = flags[0] ? 1 : 0;
    p->options.keepalive = flags[1] ? 1 : 0;
    p->options.linger = flags[2] ? 1 : 0;   /* false: linger on with 0 s */
    p->options.force_inet = flags[3] ? 1 : 0;

    int n = 0;
    rc = MV_GetProfileInt(file, section, "so_sndbuf", &n, 0);
    if (bad_prof(rc)) return fail(rc, who, "MV_GetProfileInt(so_sndbuf)");
    p->options.sndbuf = n;
    rc = MV_GetProfileInt(file, section, "so_rcvbuf", &n, 0);
    if (bad_prof(rc)) return fail(rc, who, "MV_GetProfileInt(so_rcvbuf)");
    p->options.rcvbuf = n;

    rc = MV_GetProfileStr(file, section, "service", service, TRSYS_SERVICE_SIZE, TRSYS_DEFAULT_SERVICE);
    if (bad_prof(rc)) return fail(rc, who, "MV_GetProfileInt(service)");
    service[TRSYS_SERVICE_SIZE - 1] = '\0';
    p->service = service;

    U32 block = 0;
    rc = MV_GetProfileU32(file, section, "tr_block", &block, 0);
    if (bad_prof(rc)) return fail(rc, who, "MV_GetProfileU32(tr_block)");
    p->config.blocksiz = block;

    U16 t = 0;
    rc = MV_GetProfileU16(file, section, "tr_timeout", &t, 0);
    if (bad_prof(rc)) return fail(rc, who, "MV_GetProfileU16(tr_timeout)");
    if (rc == 0 && (file != NULL || section != NULL)) {
        p->config.send_timeout = p->config.recv_timeout = t;
    } else {
        rc = MV_GetProfileU16(file, section, "tr_recv_timeout", &t, 0);
        if (bad_prof(rc)) return fail(rc, who, "MV_GetProfileU16(tr_recv_timeout)");
        p->config.recv_timeout = t;
        rc = MV_GetProfileU16(file, section, "tr_send_timeout", &t, 0);
        if (bad_prof(rc)) return fail(rc, who, "MV_GetProfileU16(tr_send_timeout)");
        p->config.send_timeout = t;
    }

    unsigned retry = 1;
    rc = MV_GetProfileUInt(file, section, "retry", &retry, 1);
    if (bad_prof(rc)) return fail(rc, who, "MV_GetProfileUInt(retry)");
    p->retry = retry;
    return 0;
}
