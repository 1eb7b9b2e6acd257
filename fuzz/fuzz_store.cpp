/* Local store files: a damaged data file and index file (the input: a 32-bit
** word, most significant byte first, whose top bit asks for a rebuild and
** whose other bits give the length of the data file, its bytes, then the
** index file) are versioned and validated; a store that passes is opened as
** a session opens it and read through its indexes, record by record. With
** the rebuild bit the index file is then rebuilt from the data file, after
** which the store must validate. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "baseaccess.h"
#include "fuzzfile.h"
#include "lsdata.h"
#include "lstkeys.h"
#include "lststore.h"
#include "lstset.h"
#include "lstvalid.h"
#include "ovirecs.h"
#include "vrxndx.h"

namespace {

const U16 kCodes[] = {NDX_EVENT_KEY, NDX_INSTANCE_KEY, NDX_ITEM_KEY, NDX_TSK_KEY, NDX_STREAM_KEY,
                      NDX_OWNER_KEY, NDX_GROUP_KEY, NDX_ATTENDEE_KEY, NDX_QAPI_EVENT_KEY};

/* Every entry of one index, and the cell each refers to. */
void ReadIndex(BaseAccess &s, U16 code)
{
    U16 number = 0;
    if (IndexGet(s.nxfh, code, &number) != 0) return;
    U16 k = 0, d = 0;
    if (VRX_NdxInfoGet(s.nxfh, number, &k, nullptr, nullptr, &d, nullptr, nullptr) != 0) return;
    if (VRX_NdxOpen(s.nxfh, number) != 0) return;
    U8 key[256], data[256];
    U32 atEnd = 0;
    ERRCODE rc = VRX_NdxFindFirstKey(s.nxfh, key, sizeof key, data, sizeof data, &atEnd);
    for (int n = 0; rc == 0 && !atEnd && n < 64; n++) {
        if (d >= sizeof(CellHeader) && d <= sizeof data) {
            CellHeader ref;
            memcpy(&ref, data + d - sizeof ref, sizeof ref);
            U32 size = CellDataSize(&ref);
            if (size <= 65536) {
                std::vector<U8> buf(size ? size : 1);
                LsEleReadByAddr(s.lsfh, &ref, 0, size, buf.data());
            }
        }
        if (code == NDX_EVENT_KEY && k <= sizeof key) {
            OVIAPI_Event ev;
            U32 found = 0;
            ReadRecById(s.nxfh, s.lsfh, code, key, &ev, sizeof ev, &found);
            VRX_NdxOpen(s.nxfh, number);   /* back to this index */
        }
        rc = VRX_NdxNextKey(s.nxfh, key, sizeof key, data, sizeof data, &atEnd);
    }
}

void ReadStore(const char *dataPath, const char *indexPath)
{
    BaseAccess s;
    memset(&s, 0, sizeof s);
    s.baPtr = &s;
    strcpy(s.Service, BASEACCESS_LOCAL_SERVICE);
    if (LsFileOpen(dataPath, &s.lsfh, KeyCmpProc) == 0 && VRX_NdxFileOpen(&s.nxfh, 0, indexPath, 20, 150) == 0) {
        LsFreeCellHandlingInit(s.lsfh, s.nxfh);
        if (SetListCreate(&s.SetList) == 0) {
            s.UseLst = 1;
            s.open = 1;
            for (U16 code : kCodes) ReadIndex(s, code);
            SetListDestroy(&s.SetList);
        }
    }
    /* flags bit 0: nothing is written back */
    if (s.nxfh) VRX_NdxFileClose(&s.nxfh, 1);
    if (s.lsfh) LsFileClose(&s.lsfh);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string dataPath = FuzzPath("OfflineData");
    static const std::string indexPath = FuzzPath("OfflineIndex");
    if (size < 4 || size > (1u << 20)) return 0;
    const bool rebuild = (data[0] & 0x80) != 0;
    size_t n = (size_t)(data[0] & 0x7f) << 24 | (size_t)data[1] << 16 | (size_t)data[2] << 8 | data[3];
    if (n > size - 4) n = size - 4;
    FuzzWriteFile(dataPath, data + 4, n);
    FuzzWriteFile(indexPath, data + 4 + n, size - 4 - n);
    const char *dp = dataPath.c_str(), *ip = indexPath.c_str();

    char version[16];
    LST_FileVersionGet(dp, 0, version, sizeof version);
    if (strnlen(version, sizeof version) == sizeof version) abort();
    if (LST_Validate(dp, ip, 0) == 0) ReadStore(dp, ip);

    if (rebuild && IndexFileRebuild(dp, ip, 0, nullptr) == 0) {
        ERRCODE v = LST_Validate(dp, ip, 0);
        if (v != 0) {
            fprintf(stderr, "a store whose index was rebuilt does not validate: 0x%x\n", v);
            abort();
        }
        ReadStore(dp, ip);
    }
    return 0;
}
