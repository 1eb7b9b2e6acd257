/* Font files a user or an installation puts beside the program: an AFM
** metrics file read for one family and style (from the file and as lines),
** and the font dictionary that names the PostScript fonts of a family.
** Option byte: bit 0 the headline family, bits 1-2 the style (% 3), bit 3
** the text is the font dictionary instead, its first line the two family
** names "body,headline". */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CFile.h"
#include "CPostScriptDeviceContext.h"
#include "Xmt.h"
#include "fuzzfile.h"

namespace {

void Metrics(const uint8_t option, const std::string &text)
{
    const std::string path = FuzzPath("font.afm");
    FuzzWriteFile(path, (const uint8_t *)text.data(), text.size());
    CFile out(FuzzPath("out.ps").c_str());
    CPostScriptDeviceContext dev(&out, "fonts", 0, 8500, 11000);
    const PR_FONTNAME name = (PR_FONTNAME)(option & 1);
    const PR_FONTSTYLE style = (PR_FONTSTYLE)(((option >> 1) & 3) % 3);
    PR_FontMetrics metrics;
    memset(&metrics, 0, sizeof metrics);
    CFile afm(path.c_str());
    if (afm.Open("r") == 0) {
        dev.AFM_Parse(&afm, nullptr, 0, name, style, &metrics);
        afm.Close();
    }
    /* the same text as the built-in copies hand it over: line by line */
    std::vector<std::string> lines;
    size_t at = 0;
    while (at <= text.size() && lines.size() < 4096) {
        size_t nl = text.find('\n', at);
        if (nl == std::string::npos) nl = text.size();
        lines.push_back(text.substr(at, nl - at));
        at = nl + 1;
    }
    std::vector<const char *> ptrs;
    for (const std::string &l : lines) ptrs.push_back(l.c_str());
    dev.AFM_Parse(nullptr, ptrs.data(), (int)ptrs.size(), name, style, &metrics);
    for (int c = 0; c < 256; c++) (void)dev.GetWidth(name, style, c);
}

void Dictionary(const std::string &text)
{
    static std::string root;
    if (root.empty()) {
        root = FuzzPath("root");
        std::filesystem::create_directories(root + "/HarvelinCalendar/fonts");
        XmtSetConfigDir(root.c_str());
    }
    FuzzWriteFile(root + "/HarvelinCalendar/fonts/fonts.dic", (const uint8_t *)text.data(), text.size());
    std::string first = text.substr(0, text.find('\n'));
    const size_t comma = first.find(',');
    std::string body = first.substr(0, comma), headline = comma == std::string::npos ? body : first.substr(comma + 1);
    body.resize(strnlen(body.c_str(), 64));
    headline.resize(strnlen(headline.c_str(), 64));
    CFile out(FuzzPath("out.ps").c_str());
    CPostScriptDeviceContext dev(&out, "fonts", 0, 8500, 11000);
    dev.SetExternalFiles(1);
    dev.FontsFile_Parse(body.c_str(), headline.c_str());
    for (int f = 0; f < 2; f++)
        for (int s = 0; s < 3; s++)
            if (strnlen(dev.GetPostScriptName(f, s), 64) >= CPostScriptDeviceContext::kFontNameSize) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 65536) return 0;
    const std::string text((const char *)data + 1, size - 1);
    if (data[0] & 8)
        Dictionary(text);
    else
        Metrics(data[0], text);
    return 0;
}
