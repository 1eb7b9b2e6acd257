/* Loadable string files: a damaged file is opened for reading, every text
** of its index is loaded into buffers of exact size, and the file is opened
** for update, loses a text and is closed; what a successful update wrote must
** open again. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "fuzzfile.h"
#include "morvane/strfile.h"

namespace {

void LoadAll(MV_LDSTR *rec, U32 bound)
{
    std::vector<U32> ids = {1u, 0xffffffffu};
    for (U32 i = 0; i < rec->nSlots && ids.size() < 40; i++)
        if (rec->table[i].id) ids.push_back(rec->table[i].id);
    for (U32 id : ids) {
        std::vector<char> buf(bound + 1);
        MV_LdStrLoad(rec, id, buf.data(), "-s", bound);
        if (strnlen(buf.data(), bound + 1) > bound) abort();
        std::vector<char> dest(bound + 1);
        if (bound >= 2) memcpy(dest.data(), "ab", 3);
        MV_LdStrLoadCat(rec, id, dest.data(), nullptr, bound);
        if (strnlen(dest.data(), bound + 1) > bound) abort();
        if (rec->failed) break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = FuzzPath("fuzz.str");
    FuzzWriteFile(path, data, size);
    const U32 bound = size ? (U32)(data[size - 1] % 64) : 8;

    MV_LDSTR rec;
    memset(&rec, 0, sizeof rec);
    if (MV_LdStrOpen(&rec, path.c_str(), 0, MV_LDSTR_READ) == MV_OK) LoadAll(&rec, bound);
    MV_LdStrClose(&rec);

    memset(&rec, 0, sizeof rec);
    if (MV_LdStrOpen(&rec, path.c_str(), 0, MV_LDSTR_UPDATE) != MV_OK) {
        MV_LdStrClose(&rec);
        return 0;
    }
    U32 victim = 0;
    for (U32 i = 0; i < rec.nSlots && !victim; i++) victim = rec.table[i].id;
    if (victim) MV_LdStrHTDelete(victim, &rec.table, &rec.nSlots, &rec.nTexts);
    if (MV_LdStrClose(&rec) != MV_OK) return 0;

    memset(&rec, 0, sizeof rec);
    ERRCODE rc = MV_LdStrOpen(&rec, path.c_str(), 0, MV_LDSTR_READ);
    if (rc != MV_OK) {
        fprintf(stderr, "a string file written by an update does not open: 0x%x\n", rc);
        abort();
    }
    LoadAll(&rec, bound);
    MV_LdStrClose(&rec);
    return 0;
}
