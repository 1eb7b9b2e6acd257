/* Address-book condition language: a selection text (from a caller or a
** peer) scanned and parsed as a condition list, an assignment list or an
** identifier list, with binary values added first. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "oviapi38cond.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 16384) return 0;
    const unsigned form = data[0] % 3;
    const unsigned binaries = (data[0] >> 2) % 4;
    const std::string text((const char *)data + 1, size - 1);

    LST_AB_LexicalContext *ctx = nullptr;
    if (LST_AB_LexicalContextCreate(&ctx, 0) != 0) abort();
    const U8 blob[] = {1, 2, 3, 4, 5};
    for (unsigned i = 0; i < binaries; i++) LST_AB_LexicalContextBinaryAdd(ctx, 100 + i, blob, 1 + i);
    HLIST list = nullptr;
    if (LST_AB_LexicalTokenListBuild(ctx, text.c_str()) == 0) {
        if (form == 0)
            LST_AB_SyntaxConditionListBuild(&list, ctx);
        else if (form == 1)
            LST_AB_SyntaxAssignListBuild(&list, ctx);
        else
            LST_AB_SyntaxIdentifierListBuild(&list, ctx);
    }
    LST_AB_LexicalContextDestroy(&ctx);
    if (list) MV_ListDestroy(&list);
    return 0;
}
