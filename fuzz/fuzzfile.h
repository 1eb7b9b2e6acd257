/* Helpers of the fuzz targets: a private scratch directory removed at exit,
** and the input written out as a file for readers that take a path. */
#ifndef HV_FUZZFILE_H
#define HV_FUZZFILE_H

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

/* The scratch directory of this process, made on first use: in memory
** (/dev/shm) where it can be, as a disk file per run is slow. */
inline const std::string &FuzzDir()
{
    static std::string dir;
    if (dir.empty()) {
        const char *base = getenv("HV_FUZZ_TMP");
        if (base == nullptr) base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : getenv("TMPDIR");
        if (base == nullptr) base = "/tmp";
        std::string tmpl = std::string(base) + "/hvfuzzXXXXXX";
        if (mkdtemp(&tmpl[0]) == nullptr) abort();
        dir = tmpl;
        atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
    }
    return dir;
}

inline std::string FuzzPath(const char *name) { return FuzzDir() + "/" + name; }

/* Writes size bytes to path, replacing it. */
inline void FuzzWriteFile(const std::string &path, const uint8_t *data, size_t size)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (f == nullptr) abort();
    if (size && fwrite(data, 1, size, f) != size) abort();
    if (fclose(f) != 0) abort();
}

/* Reads a whole file ("" when it is missing). */
inline std::string FuzzReadFile(const std::string &path)
{
    std::string out;
    FILE *f = fopen(path.c_str(), "rb");
    if (f == nullptr) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    fclose(f);
    return out;
}

#endif
