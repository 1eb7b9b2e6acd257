/* The viewer linked into the test program, initialised against the tests'
** browser, with one instance in a window of the page. */
#ifndef HV_TESTS_PLUGIN_VIEWER_FIXTURE_H
#define HV_TESTS_PLUGIN_VIEWER_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>

#include "CEventsTableView.h"
#include "CMotifPluginView.h"
#include "CvCalPlugin.h"
#include "XmL.h"

#include <Xm/Text.h>
#include "npapi_host.h"
#include "plugin_page.h"

class ViewerTest : public ::testing::Test {
protected:
  hvtest::Page &page = hvtest::Page::Get();
  NPNetscapeFuncs browser = hvtest::BrowserTable();
  NPPluginFuncs funcs = {};
  std::unique_ptr<hvtest::HostInstance> instance;
  Widget shell = nullptr, area = nullptr;

  void SetUp() override
  {
    funcs.size = sizeof funcs;
    hvtest::Log() = {};
    ASSERT_EQ(NP_Initialize(&browser, &funcs), NPERR_NO_ERROR);
  }
  void TearDown() override
  {
    instance.reset();
    if (shell != nullptr) XtDestroyWidget(shell);
    page.Flush();
    NP_Shutdown();
  }

  /* An instance of that mode and tag, and (window) its window shown. */
  CvCalPlugin *Open(uint16_t mode = NP_EMBED, std::vector<std::pair<std::string, std::string>> args = {},
                    bool window = true)
  {
    instance.reset(new hvtest::HostInstance(funcs, mode, args));
    EXPECT_EQ(instance->newResult, NPERR_NO_ERROR);
    if (shell == nullptr) shell = page.NewWindow("VCal page", 620, 420, &area);
    if (window) Show();
    return Plugin();
  }
  void Show(uint32_t width = 620, uint32_t height = 420)
  {
    EXPECT_EQ(instance->SetWindow(area, width, height), NPERR_NO_ERROR);
    page.Flush();
  }
  CvCalPlugin *Plugin() { return static_cast<CvCalPlugin *>(static_cast<CHarvelinPlugin *>(instance->npp.pdata)); }
  CEventsTableView *Table() { return Plugin()->Table(); }
  CMotifPluginView *View() { return static_cast<CMotifPluginView *>(Plugin()->View()); }
  Widget Find(const char *name)
  {
    Widget root = View() != nullptr ? View()->RootWidget() : nullptr;
    return root != nullptr ? XtNameToWidget(root, name) : nullptr;
  }
  std::vector<std::string> Rows()
  {
    std::vector<std::string> rows;
    for (int i = 0; i < Table()->NumRows(); i++) rows.push_back(hvtest::CellText(Table()->ItemGrid(), i, 1));
    return rows;
  }
  std::string DragText()
  {
    char *text = nullptr;
    long n = 0;
    Table()->GetTableVCalData(&text, &n);
    std::string s = text != nullptr ? std::string(text, static_cast<size_t>(n)) : "";
    free(text);
    return s;
  }
  std::string TextOf(const char *name)
  {
    Widget w = Find(name);
    if (w == nullptr) return "<no " + std::string(name) + ">";
    char *t = XmTextGetString(w);
    std::string s = t;
    XtFree(t);
    return s;
  }
  /* The pixel position of content row r's title cell in the item grid. */
  void ClickRow(int r, bool control = false)
  {
    Widget grid = Table()->ItemGrid();
    int y = 0;
    for (int found = -1, at = 2; at < 400 && found != r; at += 2) {
      unsigned char rt, ct;
      int row, col;
      if (XmLGridXYToRowColumn(grid, 60, at, &rt, &row, &ct, &col) == 0 && rt == XmCONTENT) {
        found = row;
        y = at + 3;
      }
    }
    KeyCode ctl = XKeysymToKeycode(page.dpy, XStringToKeysym("Control_L"));
    if (control) XTestFakeKeyEvent(page.dpy, ctl, True, CurrentTime);
    page.Click(grid, 60, y);
    if (control) XTestFakeKeyEvent(page.dpy, ctl, False, CurrentTime);
    page.Flush();
  }
};

#endif
