/* vCalendar reader: a pasted or downloaded file is read into a tree with its
** checks, every calendar's TZ and DAYLIGHT lines and every event and to-do
** are decoded, the rules expanded, and the tree written out again. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "vcal.h"

namespace {

U32 Discard(void *, char) { return 0; }

void Decode(void *node, U16 kind, S16 offset, U32 *counter)
{
    vcal_param rec;
    memset(&rec, 0, sizeof rec);
    ChangeFormatPTreeToOlvek(node, kind, &rec, nullptr, offset);
    VerifyPropertyForOlvekCompatibility(&rec, counter, kind);
    HLIST inst = nullptr;
    if (GetRecurTimeList(&inst, &rec.Pflag, rec.Rrule, rec.Xrule, rec.Rdate.NextDate, rec.Exdate.NextDate,
                         rec.Dtstart % 1440, 60, 0) == 0)
        MV_ListDestroy(&inst);
    if (rec.Rrule) MV_ListDestroy(&rec.Rrule);
    if (rec.Xrule) MV_ListDestroy(&rec.Xrule);
    vCal_FreePropertyParam(&rec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VCAL_MEMSTREAM s = {(const char *)data, size, 0};
    VCAL_PARSETREE_HANDLE tree = nullptr;
    char *errors = nullptr, *warnings = nullptr;
    MVBOOL hasVersion = MV_FALSE;
    char version[16] = {0};
    U32 lines = 0;
    vCal_ParseTreeFromStreamGet(&tree, &s, vCal_MemStreamGet, &errors, &warnings, nullptr, &lines, &hasVersion,
                                version, nullptr);
    free(errors);
    free(warnings);
    if (strnlen(version, sizeof version) > 8) abort();
    if (tree == nullptr) return 0;
    U32 counter = tree->TotalvEventgood;
    for (vCalPTree *cal = tree->vCalPtr; cal; cal = cal->NextVCalPtr) {
        char *daylight = nullptr;
        S16 offset = 0;
        GetDayLightTZ(cal->PropertyNodePtr, &daylight, &offset);
        free(daylight);
        for (vEventPTree *ev = cal->vEventPtr; ev; ev = ev->NextvEventNode)
            Decode(ev, VCAL_TYPE_EVENT, offset, &counter);
        for (vTodoPTree *td = cal->vTodoPtr; td; td = td->NextvTodoNode)
            Decode(td, VCAL_TYPE_TODO, offset, nullptr);
    }
    int sink = 0;
    vCal_ParseTreeToStreamPut(tree, &sink, Discard, "1.0", nullptr);
    DestroyParseTree(&tree);
    return 0;
}
