/* The plug-in's stream buffer: a stream cut into blocks the input chooses,
** through the browser's calls, must buffer exactly its bytes; the buffer is
** then parsed as the viewer does, every item decoded and cleaned up, its
** details formatted, and the tree written by the viewer's writer. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "BStream.h"
#include "CvCalPlugin.h"
#include "MiscUtil.h"
#include "UTreeUtil.h"
#include "npapi.h"
#include "vcal.h"

namespace {

extern "C" void *Alloc(uint32_t size) { return malloc(size); }
extern "C" void Free(void *p) { free(p); }

NPPluginFuncs &Plugin()
{
  static NPNetscapeFuncs browser;
  static NPPluginFuncs funcs;
  static bool ready = false;
  if (!ready) {
    browser.size = sizeof browser;
    browser.version = 9;
    browser.memalloc = Alloc;
    browser.memfree = Free;
    funcs.size = sizeof funcs;
    if (NP_Initialize(&browser, &funcs) != NPERR_NO_ERROR) abort();
    ready = true;
  }
  return funcs;
}

void Decode(void *node, U16 kind)
{
  vcal_param rec;
  memset(&rec, 0, sizeof rec);
  ChangeFormatPTreeToOlvek(node, kind, &rec, nullptr, static_cast<S16>(CalcSystemTimeToUTCOffsetInMinutes()));
  UTreeUtil::StripQuotedPrintableParam(&rec);
  stripLeadingWhiteSpace(rec.Summary);
  char *title = nullptr, *details = nullptr;
  GetDetailsFromParam(&rec, &title, &details);
  free(title);
  free(details);
  if (rec.Rrule) MV_ListDestroy(&rec.Rrule);
  if (rec.Xrule) MV_ListDestroy(&rec.Xrule);
  vCal_FreePropertyParam(&rec);
}

}  // namespace

/* Input: a count byte (% 8), that many block sizes (byte + 1, the last one
** repeating; none: one block), then the stream. */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  if (size == 0) return 0;
  size_t count = data[0] % 8;
  if (size < 1 + count) return 0;
  std::vector<size_t> blocks;
  for (size_t i = 0; i < count; i++) blocks.push_back(static_cast<size_t>(data[1 + i]) + 1);
  const std::string stream(reinterpret_cast<const char *>(data + 1 + count), size - 1 - count);

  NPPluginFuncs &p = Plugin();
  NPP_t npp = {nullptr, nullptr};
  char name[] = "src", value[] = "fuzz.vcs";
  char *argn[] = {name}, *argv[] = {value};
  if (p.newp(const_cast<char *>("text/x-vCalendar"), &npp, NP_EMBED, 1, argn, argv, nullptr) != 0) abort();
  NPStream s = {};
  s.url = "http://fuzz.test/a.vcs";
  uint16_t stype = NP_NORMAL;
  if (p.newstream(&npp, const_cast<char *>("text/x-vCalendar"), &s, 0, &stype) != 0) abort();
  size_t at = 0, k = 0;
  while (at < stream.size()) {
    size_t n = blocks.empty() ? stream.size() : blocks[k < blocks.size() ? k : blocks.size() - 1];
    k++;
    n = std::min(n, stream.size() - at);
    std::string block = stream.substr(at, n);
    if (p.write(&npp, &s, static_cast<int32_t>(at), static_cast<int32_t>(n), &block[0]) != static_cast<int32_t>(n))
      abort();
    at += n;
  }
  p.destroystream(&npp, &s, NPRES_DONE);

  CvCalPlugin *plugin = static_cast<CvCalPlugin *>(static_cast<CHarvelinPlugin *>(npp.pdata));
  if (plugin->BufferedLength() != static_cast<long>(stream.size())) abort();
  if (!stream.empty() && memcmp(plugin->BufferedData(), stream.data(), stream.size()) != 0) abort();
  if (plugin->ParsevCalData() == 0) {
    rootPTree *tree = plugin->Tree();
    for (vEventPTree *e = UTreeUtil::GetFirstEvent(tree); e; e = UTreeUtil::GetNextEvent(e)) Decode(e, 2);
    for (vTodoPTree *t = UTreeUtil::GetFirstTodo(tree); t; t = UTreeUtil::GetNextTodo(t)) Decode(t, 3);
    BStream out(kStreamWrite, 4096);
    UTreeUtil::vCal_ParseTreeToStreamPut(tree, &out, BStream::PutCharIntoBuffer, plugin->VersionText(), nullptr);
  }
  p.destroy(&npp, nullptr);
  return 0;
}
