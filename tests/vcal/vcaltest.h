/* Helpers of the vCalendar tests: reading a text, writing to a string. */
#ifndef VCALTEST_H
#define VCALTEST_H

#include <stdlib.h>

#include <string>

#include "vcalgen.h"
#include "vcalptin.h"
#include "vcalpout.h"

/* The outcome of one read. */
struct ReadResult {
    ERRCODE rc = 0;
    VCAL_PARSETREE_HANDLE tree = nullptr;
    std::string errors;
    std::string warnings;
    bool hadErrors = false;        /* an error text was handed out */
    bool hadWarnings = false;
    MVBOOL hasVersion = MV_FALSE;
    char version[16] = {};

    ReadResult() = default;
    ReadResult(const ReadResult &) = delete;
    ReadResult &operator=(const ReadResult &) = delete;
    ~ReadResult() { if (tree) DestroyParseTree(&tree); }
};

inline void readText(const std::string &text, ReadResult &out,
                     PROGRESSPROCPTR progress = nullptr, U32 lines = 0)
{
    VCAL_MEMSTREAM s = { text.data(), text.size(), 0 };
    char *err = nullptr, *warn = nullptr;
    out.rc = vCal_ParseTreeFromStreamGet(&out.tree, &s, vCal_MemStreamGet, &err, &warn,
                                         progress, &lines, &out.hasVersion, out.version, nullptr);
    out.hadErrors = err != nullptr;
    out.hadWarnings = warn != nullptr;
    out.errors = err ? err : "";
    out.warnings = warn ? warn : "";
    free(err);
    free(warn);
}

/* Put-byte function appending to a std::string. */
inline U32 putToString(void *stream, char c)
{
    static_cast<std::string *>(stream)->push_back(c);
    return 0;
}

/* Texts of a chain of property nodes, one per entry. */
inline std::string joinProps(const vCalPropertyNode *p)
{
    std::string s;
    for (; p; p = p->NextPropertyPtr)
        s += std::string(p->PropertyStr) + "|";
    return s;
}

#endif
