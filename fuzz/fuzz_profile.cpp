/* Profile files: a damaged or hand-edited file goes through every reader and
** through the writers, which read the old file before rewriting it. A value
** written into the file must read back exactly. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "fuzzfile.h"
#include "morvane/list.h"
#include "morvane/profil.h"

namespace {

/* Values the writers must store so that they read back as given. */
const char *const kValues[] = {
    "plain", "two words", " blanks at both ends ", "a # hash", "say \"hi\"",
    "line\nfeed", "tab\there", "{not a list", "back\\slash", "",
};

std::vector<std::string> Texts(HLIST h, size_t idSize)
{
    std::vector<std::string> out;
    std::vector<char> id(idSize + 1);
    for (ERRCODE rc = MV_ListGetFirst(h, id.data(), nullptr); rc == MV_OK && out.size() < 16;
         rc = MV_ListGetNext(h, id.data(), nullptr)) {
        id[idSize] = 0;
        out.push_back(id.data());
    }
    return out;
}

void ReadValue(const char *file, const char *section, const char *key)
{
    char buf[MV_PROF_VALUE_SIZE];
    MV_GetProfileStr(file, section, key, buf, sizeof buf, "def");
    if (strlen(buf) >= sizeof buf) abort();
    char small[4];
    MV_GetProfileStr(file, section, key, small, sizeof small, "default");
    if (strlen(small) >= sizeof small) abort();

    U16 u16; U32 u32; S16 s16; S32 s32; MVBOOL b;
    MV_GetProfileU16(file, section, key, &u16, 1);
    MV_GetProfileU32(file, section, key, &u32, 1);
    MV_GetProfileS16(file, section, key, &s16, 1);
    MV_GetProfileS32(file, section, key, &s32, 1);
    MV_GetProfileBool(file, section, key, &b, MV_FALSE);

    HLIST h = nullptr;
    if (MV_GetProfileStrList(file, section, key, &h, 0) == MV_OK) MV_ListDestroy(&h);
    h = nullptr;
    if (MV_GetProfileU32List(file, section, key, &h, MV_LIST_SORTED) == MV_OK) MV_ListDestroy(&h);
    h = nullptr;
    if (MV_GetProfileS16List(file, section, key, &h, 0) == MV_OK) MV_ListDestroy(&h);
    h = nullptr;
    if (MV_GetProfileBoolList(file, section, key, &h, 0) == MV_OK) MV_ListDestroy(&h);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = FuzzPath("fuzz.ini");
    const char *file = path.c_str();
    FuzzWriteFile(path, data, size);

    std::vector<std::string> sections;
    HLIST h = nullptr;
    if (MV_GetProfileSections(file, &h) == MV_OK) {
        sections = Texts(h, MV_PROF_SECTNAME_SIZE);
        MV_ListDestroy(&h);
    }
    h = nullptr;
    if (MV_GetProfileNumericSections(file, &h) == MV_OK) MV_ListDestroy(&h);
    if (sections.empty()) sections.push_back("S");

    for (const std::string &s : sections) {
        MVBOOL is = MV_FALSE;
        MV_IsAProfileSection(file, s.c_str(), &is);
        h = nullptr;
        if (MV_GetProfileSection(file, s.c_str(), &h) != MV_OK) {
            ReadValue(file, s.c_str(), "k");
            continue;
        }
        char key[MV_PROF_KEY_SIZE + 1] = {0}, value[MV_PROF_VALUE_SIZE + 1] = {0};
        int n = 0;
        for (ERRCODE rc = MV_ListGetFirst(h, key, value); rc == MV_OK && n < 8;
             rc = MV_ListGetNext(h, key, value), n++) {
            ReadValue(file, s.c_str(), key);
            /* The brace list walker over the value as read. */
            const char *cursor = value;
            char element[MV_PROF_ELEM_SIZE];
            MVBOOL end = MV_FALSE;
            U32 mode = MV_PROF_ENUM_FIRST;
            for (int i = 0; i < 64; i++) {
                if (MV_EnumProfileStr(element, &cursor, mode, &end) != MV_OK || end) break;
                if (strlen(element) >= sizeof element) abort();
                mode = MV_PROF_ENUM_NEXT;
            }
        }
        MV_ListDestroy(&h);
    }

    /* Writers over the damaged file. */
    const std::string &sec = sections[size % sections.size()];
    const char *val = kValues[size % (sizeof kValues / sizeof kValues[0])];
    if (MV_AddOrUpdateProfileStr(file, sec.c_str(), "fz", val) == MV_OK) {
        char back[MV_PROF_VALUE_SIZE];
        ERRCODE rc = MV_GetProfileStr(file, sec.c_str(), "fz", back, sizeof back, "<none>");
        if (rc != MV_OK || strcmp(back, val) != 0) {
            fprintf(stderr, "written [%s] fz=\"%s\" reads back \"%s\" (0x%x)\n", sec.c_str(), val, back, rc);
            abort();
        }
    }
    MV_UpdateProfileStr(file, sec.c_str(), "k", "v");
    MV_DeleteProfileKey(file, sec.c_str(), "fz");
    MV_DeleteProfileSection(file, sec.c_str());
    MV_AddSection(file, "new");
    return 0;
}
