/* The plug-in framework as a browser meets it: the entry points and their
** table checks, the dispatch of the NPP_ calls, the embed-tag arguments. */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include "CPluginArgs.h"
#include "npapi_host.h"

namespace {

using hvtest::BrowserTable;

NPPluginFuncs PluginTable(uint16_t size = NP_PLUGIN_TABLE_SIZE)
{
  NPPluginFuncs p;
  memset(&p, 0, sizeof p);
  p.size = size;
  return p;
}

/* The plug-in initialised against the tests' browser. */
NPPluginFuncs Loaded()
{
  NPNetscapeFuncs b = BrowserTable();
  NPPluginFuncs p = PluginTable();
  EXPECT_EQ(NP_Initialize(&b, &p), NPERR_NO_ERROR);
  return p;
}

TEST(PluginEntries, TablesTooSmallOrOfAnotherMajorVersion)
{
  struct Case {
    uint16_t browserSize, pluginSize, version;
    NPError expected;
  } cases[] = {
      {static_cast<uint16_t>(NP_BROWSER_TABLE_MIN - 1), NP_PLUGIN_TABLE_SIZE, 1 << 8, NPERR_INVALID_FUNCTABLE_ERROR},
      {NP_BROWSER_TABLE_MIN, NP_PLUGIN_TABLE_SIZE, 1 << 8, NPERR_INCOMPATIBLE_VERSION_ERROR},
      {NP_BROWSER_TABLE_MIN, static_cast<uint16_t>(NP_PLUGIN_TABLE_SIZE - 1), 1 << 8, NPERR_INVALID_FUNCTABLE_ERROR},
      {NP_BROWSER_TABLE_MIN, static_cast<uint16_t>(NP_PLUGIN_TABLE_SIZE - 1), 9, NPERR_INVALID_FUNCTABLE_ERROR},
      {NP_BROWSER_TABLE_MIN, NP_PLUGIN_TABLE_SIZE, 9, NPERR_NO_ERROR},
      {NP_BROWSER_TABLE_MIN, NP_PLUGIN_TABLE_SIZE, 0x00FF, NPERR_NO_ERROR},
      {sizeof(NPNetscapeFuncs), sizeof(NPPluginFuncs) + 8, 9, NPERR_NO_ERROR},
  };
  for (const Case &c : cases) {
    NPNetscapeFuncs b = BrowserTable(c.version);
    b.size = c.browserSize;
    NPPluginFuncs p = PluginTable(c.pluginSize);
    EXPECT_EQ(NP_Initialize(&b, &p), c.expected) << c.browserSize << " " << c.pluginSize << " " << c.version;
    if (c.expected != NPERR_NO_ERROR) {
      EXPECT_EQ(p.newp, nullptr) << "nothing filled";
    }
  }
  NPNetscapeFuncs b = BrowserTable();
  NPPluginFuncs p = PluginTable();
  EXPECT_EQ(NP_Initialize(nullptr, &p), NPERR_INVALID_FUNCTABLE_ERROR);
  EXPECT_EQ(NP_Initialize(&b, nullptr), NPERR_INVALID_FUNCTABLE_ERROR);
}

TEST(PluginEntries, TableSizesAreThoseOfTheInterfaceLayout)
{
  // Size and version, then one entry a pointer: with 4-byte pointers these
  // are the 72 and 52 bytes of the interface's 32-bit layout.
  const size_t head = sizeof(void *) == 4 ? 4 : 8;
  EXPECT_EQ(NP_BROWSER_TABLE_MIN, head + 17 * sizeof(void *));
  EXPECT_EQ(NP_PLUGIN_TABLE_SIZE, head + 12 * sizeof(void *));
  EXPECT_EQ(4 + 17 * 4, 72);
  EXPECT_EQ(4 + 12 * 4, 52);
}

TEST(PluginEntries, FillsThePluginTable)
{
  NPNetscapeFuncs b = BrowserTable();
  NPPluginFuncs p = PluginTable();
  p.event = reinterpret_cast<NPP_HandleEventUPP>(1);
  p.urlnotify = reinterpret_cast<NPP_URLNotifyUPP>(2);
  ASSERT_EQ(NP_Initialize(&b, &p), NPERR_NO_ERROR);
  EXPECT_EQ(p.size, NP_PLUGIN_TABLE_SIZE);
  EXPECT_EQ(p.version, 9);
  EXPECT_NE(p.newp, nullptr);
  EXPECT_NE(p.destroy, nullptr);
  EXPECT_NE(p.setwindow, nullptr);
  EXPECT_NE(p.newstream, nullptr);
  EXPECT_NE(p.destroystream, nullptr);
  EXPECT_NE(p.asfile, nullptr);
  EXPECT_NE(p.writeready, nullptr);
  EXPECT_NE(p.write, nullptr);
  EXPECT_NE(p.print, nullptr);
  EXPECT_EQ(p.event, nullptr) << "no event handler";
  EXPECT_EQ(p.urlnotify, reinterpret_cast<NPP_URLNotifyUPP>(2)) << "left as the browser gave it";
  EXPECT_EQ(p.javaClass, nullptr);
  EXPECT_EQ(NP_Shutdown(), NPERR_NO_ERROR);
}

TEST(PluginEntries, MimeDescriptionAndValues)
{
  EXPECT_STREQ(NP_GetMIMEDescription(), "text/x-vCalendar:vcs:VCal Viewer");
  for (NPPVariable v : {NPPVpluginNameString, NPPVpluginDescriptionString}) {
    char *text = nullptr;
    EXPECT_EQ(NP_GetValue(nullptr, v, &text), NPERR_NO_ERROR);
    EXPECT_STREQ(text, "VozoRevu");
    free(text);
  }
  char *text = nullptr;
  EXPECT_EQ(NP_GetValue(nullptr, NPPVpluginWindowBool, &text), NPERR_INVALID_PARAM);
  EXPECT_EQ(NP_GetValue(nullptr, static_cast<NPPVariable>(0), &text), NPERR_INVALID_PARAM);
  EXPECT_EQ(NP_GetValue(nullptr, static_cast<NPPVariable>(77), &text), NPERR_INVALID_PARAM);
  EXPECT_EQ(text, nullptr);
}

TEST(PluginEntries, BrowserVersionFromTheCopiedTable)
{
  NPNetscapeFuncs b = BrowserTable((0 << 8) | 13);
  NPPluginFuncs p = PluginTable();
  ASSERT_EQ(NP_Initialize(&b, &p), NPERR_NO_ERROR);
  int pm, pn, bm, bn;
  NPN_Version(&pm, &pn, &bm, &bn);
  EXPECT_EQ(pm, 0);
  EXPECT_EQ(pn, 9);
  EXPECT_EQ(bm, 0);
  EXPECT_EQ(bn, 13);
}

TEST(PluginDispatch, CallsWithoutInstanceOrObject)
{
  NPPluginFuncs p = Loaded();
  char *none[] = {nullptr};
  EXPECT_EQ(p.newp(nullptr, nullptr, NP_EMBED, 0, none, none, nullptr), NPERR_INVALID_INSTANCE_ERROR);
  NPP_t empty = {nullptr, nullptr};
  NPWindow window = {};
  uint16_t stype = NP_NORMAL;
  NPStream stream = {};
  EXPECT_EQ(p.setwindow(nullptr, &window), NPERR_INVALID_INSTANCE_ERROR);
  EXPECT_EQ(p.setwindow(&empty, &window), NPERR_INVALID_PLUGIN_ERROR);
  EXPECT_EQ(p.newstream(&empty, nullptr, &stream, 0, &stype), NPERR_INVALID_PLUGIN_ERROR);
  EXPECT_EQ(p.newstream(nullptr, nullptr, &stream, 0, &stype), NPERR_INVALID_INSTANCE_ERROR);
  EXPECT_EQ(p.destroy(&empty, nullptr), NPERR_INVALID_PLUGIN_ERROR);
  EXPECT_EQ(p.destroy(nullptr, nullptr), NPERR_INVALID_INSTANCE_ERROR);
  EXPECT_EQ(p.writeready(&empty, &stream), -1);
  char byte = 'x';
  EXPECT_EQ(p.write(&empty, &stream, 0, 1, &byte), -1);
  EXPECT_EQ(p.destroystream(&empty, &stream, NPRES_DONE), NPERR_GENERIC_ERROR);
  EXPECT_EQ(p.destroystream(nullptr, &stream, NPRES_DONE), NPERR_INVALID_INSTANCE_ERROR);
  p.asfile(&empty, &stream, "/tmp/x");
  NPPrint print = {};
  p.print(&empty, &print);
  EXPECT_EQ(NPP_HandleEvent(&empty, nullptr), 0);
  EXPECT_EQ(NPP_HandleEvent(nullptr, nullptr), 0);
}

TEST(PluginDispatch, InstanceAndStreamLifecycle)
{
  NPPluginFuncs p = Loaded();
  hvtest::Log() = {};
  {
    hvtest::HostInstance instance(p, NP_FULL, {{"src", "week.vcs"}});
    ASSERT_EQ(instance.newResult, NPERR_NO_ERROR);
    ASSERT_NE(instance.npp.pdata, nullptr);
    EXPECT_EQ(NPP_HandleEvent(&instance.npp, nullptr), 0);

    NPStream stream = {};
    stream.url = "http://example.test/a.vcs";
    uint16_t stype = NP_SEEK;
    ASSERT_EQ(p.newstream(&instance.npp, const_cast<char *>("text/x-vCalendar"), &stream, 1, &stype), 0);
    EXPECT_EQ(stype, NP_SEEK) << "the proposed type handed back";
    ASSERT_NE(stream.pdata, nullptr);
    EXPECT_EQ(p.writeready(&instance.npp, &stream), 0x0FFFFFFF);
    char data[] = "BEGIN:VCALENDAR\r\n";
    EXPECT_EQ(p.write(&instance.npp, &stream, 0, 17, data), 17);
    EXPECT_EQ(p.destroystream(&instance.npp, &stream, NPRES_DONE), NPERR_NO_ERROR);
    EXPECT_EQ(stream.pdata, nullptr) << "the stream object cleared its pointer";
    EXPECT_EQ(p.destroystream(&instance.npp, &stream, NPRES_DONE), NPERR_GENERIC_ERROR);

    NPPrint print = {};
    print.mode = NP_FULL;
    print.print.fullPrint.pluginPrinted = 1;
    p.print(&instance.npp, &print);
    EXPECT_EQ(print.print.fullPrint.pluginPrinted, 0) << "the browser prints the page";
    EXPECT_EQ(instance.Destroy(), NPERR_NO_ERROR);
    EXPECT_EQ(instance.npp.pdata, nullptr);
  }
  EXPECT_GT(hvtest::Log().allocations, 0) << "the objects live in the browser's memory";
  EXPECT_EQ(hvtest::Log().allocations, hvtest::Log().frees);
}

TEST(PluginDispatch, NoBrowserMemoryNoInstance)
{
  NPNetscapeFuncs b = BrowserTable();
  b.memalloc = [](uint32_t) -> void * { return nullptr; };
  NPPluginFuncs p = PluginTable();
  ASSERT_EQ(NP_Initialize(&b, &p), NPERR_NO_ERROR);
  hvtest::HostInstance instance(p, NP_EMBED, {{"a", "b"}});
  EXPECT_EQ(instance.newResult, NPERR_OUT_OF_MEMORY_ERROR);
  EXPECT_EQ(instance.npp.pdata, nullptr);
  EXPECT_EQ(instance.Destroy(), NPERR_INVALID_PLUGIN_ERROR);
  Loaded();
}

/* The tree of the tag's attributes, built by the constructor. */
struct Args {
  std::vector<std::string> names, values;
  CPluginArguments *args = nullptr;
  Args(std::vector<std::pair<std::string, std::string>> pairs)
  {
    Loaded();
    std::vector<const char *> n, v;
    for (auto &p : pairs) names.push_back(p.first), values.push_back(p.second);
    for (size_t i = 0; i < pairs.size(); i++) n.push_back(names[i].c_str()), v.push_back(values[i].c_str());
    args = new CPluginArguments(static_cast<short>(pairs.size()), n.data(), v.data());
  }
  ~Args() { delete args; }
};

TEST(PluginArguments, NamesWithoutCaseValuesAsWritten)
{
  Args a({{"Display", "Icon"}, {"SRC", "week.vcs"}, {"width", "300"}, {"DISPLAY", "FULL"}, {"Hidden", "true"},
          {"Loud", "TRUE"}, {"Zed", ""}, {"alpha", "-12x"}});
  EXPECT_STREQ(a.args->ArgumentValueAsString("DISPLAY"), "Icon") << "the first occurrence wins";
  EXPECT_STREQ(a.args->ArgumentValueAsString("display"), "Icon");
  EXPECT_STREQ(a.args->ArgumentValueAsString("src"), "week.vcs");
  EXPECT_STREQ(a.args->ArgumentValueAsString("ZED"), "");
  EXPECT_STREQ(a.args->ArgumentValueAsString("nothing"), "");
  EXPECT_EQ(a.args->ArgumentValueAsInt("Width", 7), 300);
  EXPECT_EQ(a.args->ArgumentValueAsInt("alpha", 7), -12);
  EXPECT_EQ(a.args->ArgumentValueAsInt("height", 7), 7);
  EXPECT_EQ(a.args->ArgumentValueAsBool("hidden", 5), 1);
  EXPECT_EQ(a.args->ArgumentValueAsBool("loud", 5), 0) << "only \"true\" is true";
  EXPECT_EQ(a.args->ArgumentValueAsBool("src", 5), 0);
  EXPECT_EQ(a.args->ArgumentValueAsBool("quiet", 5), 5);
}

TEST(PluginArguments, NoAttributesAndLongNames)
{
  Args none({});
  EXPECT_STREQ(none.args->ArgumentValueAsString("DISPLAY"), "");
  EXPECT_EQ(none.args->ArgumentValueAsInt("width", 42), 42);
  EXPECT_EQ(none.args->ArgumentValueAsBool("hidden", 1), 1);
  const std::string longName(300, 'N');
  Args one({{longName, "v"}});
  EXPECT_STREQ(one.args->ArgumentValueAsString(longName.c_str()), "") << "lookups take 255 characters";
  EXPECT_STREQ(one.args->ArgumentValueAsString(std::string(longName, 0, 100).c_str()), "");
}

TEST(PluginArguments, NormalizeStringTouchesOnlyAToZ)
{
  char text[] = "AZaz09@[`{\xC4";
  NormalizeString(text);
  EXPECT_STREQ(text, "azaz09@[`{\xC4");
}

}  // namespace
