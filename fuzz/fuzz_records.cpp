/* Records of a reply: bytes from a peer unpacked into the record of every
** registered structure, in exact-size buffers. A second mode drives the
** layout engine with the input as a layout text. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "ovistruct.h"
#include "wirestruct.h"

namespace {

HLIST gList = nullptr;
std::vector<U32> gIds;

void Init()
{
    U32 maxNative = 0;
    if (EnableStruct(OviGetStruct, &gList, &maxNative) != MV_OK) abort();
    for (U32 id = STRUCT_ID_FIRST_SYS; id <= STRUCT_ID_LAST_SYS; id++) gIds.push_back(id);
    const U32 *ids;
    const char *const *layouts;
    U32 count;
    OviGetStruct(&ids, &layouts, &count);
    for (U32 i = 0; i < count; i++) gIds.push_back(ids[i]);
}

void UnpackRecord(const uint8_t *data, size_t size)
{
    U32 id = gIds[data[0] % gIds.size()];
    bool exact = (data[0] & 0x80) == 0;
    StructDesc desc;
    if (GetStruct(gList, id, &desc) != MV_OK) abort();
    std::vector<uint8_t> wire(data + 1, data + size);
    if (exact) wire.resize(desc.WireSize);
    /* Exact sizes: the sanitizer sees a byte written past the record. */
    std::vector<uint8_t> native(desc.NativeSize);
    ERRCODE rc = StructUnpack(gList, id, wire.data(), (U32)wire.size(), native.data(), desc.NativeSize);
    if (rc == MV_OK && wire.size() != desc.WireSize) abort();
    if (rc != MV_OK) return;
    std::vector<uint8_t> back(desc.WireSize);
    U32 used = 0;
    if (StructPack(gList, id, native.data(), desc.NativeSize, back.data(), desc.WireSize, &used) != MV_OK ||
        used != desc.WireSize)
        abort();
}

void Layout(const uint8_t *data, size_t size)
{
    std::string text((const char *)data + 1, size - 1);
    if (Checker(text.c_str()) != MV_OK) return;
    char *compiled = nullptr;
    if (Aligner(text.c_str(), &compiled) != MV_OK) {
        free(compiled);
        return;
    }
    U32 align = 0, wireSize = 0, nativeSize = 0;
    /* Layouts are the program's own tables, not outside input: keep to
    ** records of sensible size, and leave out empty groups, whose repeats
    ** the packer walks without moving on. */
    if (Spaceof(compiled, &align, &wireSize, &nativeSize) == MV_OK && nativeSize <= 4096 && wireSize <= 4096 &&
        strstr(compiled, "{}") == nullptr) {
        StructDesc d = {0, compiled, nativeSize, wireSize};
        /* malloc'ed at their exact sizes, suitably aligned */
        void *native = calloc(1, nativeSize ? nativeSize : 1);
        void *wire = calloc(1, wireSize ? wireSize : 1);
        PackerChecked(&d, native, nativeSize, wire, wireSize, STRUCT_DIR_PACK);
        PackerChecked(&d, native, nativeSize, wire, wireSize, STRUCT_DIR_UNPACK);
        free(native);
        free(wire);
    }
    free(compiled);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (gList == nullptr) Init();
    if (size < 1) return 0;
    if (data[0] == 0xff)
        Layout(data, size);
    else
        UnpackRecord(data, size);
    return 0;
}
