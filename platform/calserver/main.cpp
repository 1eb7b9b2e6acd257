/* calserver --store DIR [--tcp PORT] [--unix PATH] [--log FILE]
** calserver --init DIR --seed FILE
** The log goes to DIR/calserver.log unless --log names a file ("-": stderr). */
#include "calserver.h"

#include "morvane/errlog.h"

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static struct CalServer *gServer = nullptr;

static void on_signal(int) { CalServerStop(gServer); }

static int usage()
{
    fprintf(stderr, "usage: calserver --store DIR [--tcp PORT] [--unix PATH] [--log FILE]\n"
                    "       calserver --init DIR --seed FILE\n");
    return -1;
}

int main(int argc, char **argv)
{
    const char *store = nullptr, *init = nullptr, *seed = nullptr, *unixPath = nullptr, *log = nullptr;
    long port = -1;
    for (int i = 1; i < argc; i++) {
        const char *a = argv[i];
        if (i + 1 >= argc) return usage();
        const char *v = argv[++i];
        if (!strcmp(a, "--store")) store = v;
        else if (!strcmp(a, "--init")) init = v;
        else if (!strcmp(a, "--seed")) seed = v;
        else if (!strcmp(a, "--unix")) unixPath = v;
        else if (!strcmp(a, "--log")) log = v;
        else if (!strcmp(a, "--tcp")) {
            char *end = nullptr;
            port = strtol(v, &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) return usage();
        } else return usage();
    }
    ErrLogSetDeviceFiles("/dev/null", "/dev/null");
    if (init != nullptr) {
        if (seed == nullptr || store != nullptr) return usage();
        ERRCODE rc = CalServerInit(init, seed);
        if (rc != 0) fprintf(stderr, "calserver: cannot create %s (error %#x)\n", init, rc);
        return rc == 0 ? 0 : 1;
    }
    if (store == nullptr || (port < 0 && unixPath == nullptr)) return usage();
    ERRCODE rc = CalServerOpen(&gServer, store);
    if (rc != 0) {
        fprintf(stderr, "calserver: cannot open %s (error %#x)\n", store, rc);
        return 1;
    }
    if (log != nullptr && (rc = CalServerSetLog(gServer, log)) != 0) {
        fprintf(stderr, "calserver: cannot write the log %s\n", log);
        CalServerClose(&gServer);
        return 1;
    }
    U16 bound = 0;
    if (rc == 0 && port >= 0 && (rc = CalServerListenTcp(gServer, (U16)port, &bound)) == 0)
        printf("calserver: listening on 127.0.0.1:%u\n", (unsigned)bound);
    if (rc == 0 && unixPath != nullptr && (rc = CalServerListenUnix(gServer, unixPath)) == 0)
        printf("calserver: listening on %s\n", unixPath);
    fflush(stdout);
    if (rc == 0) {
        signal(SIGINT, on_signal);
        signal(SIGTERM, on_signal);
        signal(SIGPIPE, SIG_IGN);
        rc = CalServerRun(gServer);
    } else {
        fprintf(stderr, "calserver: cannot listen (error %#x)\n", rc);
    }
    CalServerClose(&gServer);
    return rc == 0 ? 0 : 1;
}
