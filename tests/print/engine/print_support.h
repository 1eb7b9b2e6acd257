/* Shared pieces of the printing-engine tests: a device that records its
** calls, a database object without a connection, hooks that answer names
** and times without a server, page jobs that draw a fixed number of pages,
** and reading files and running Ghostscript. */
#ifndef HV_TESTS_PRINT_SUPPORT_H
#define HV_TESTS_PRINT_SUPPORT_H

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "VRX_AppHooks.h"
#include "VRX_Database.h"
#include "VRX_DeviceContext.h"
#include "VRX_PrintHooks.h"
#include "VRX_PrintingArea.h"
#include "VRX_PrintingContext.h"
#include "VRX_PrintingJob.h"
#include "VRX_SharedData.h"
#include "VRX_String.h"

/* Records every call as a line of text; fonts are 100 high with ascent 70,
** descent 30 unless set; every character is 10 wide. */
class FakeDevice : public VRX_DeviceContext {
public:
  explicit FakeDevice(long width = 8500, long height = 11000, int landscape = 0, int previewing = 0)
      : mWidth(width), mHeight(height), mLandscape(landscape), mPreviewing(previewing)
  {
  }
  std::vector<std::string> calls;
  int failSetFont = 0;     // result of vSetFont
  int failOpen = 0;        // result of OpenDevice
  int failCoordinates = 0; // result of vInitializeCoordinateSystem
  long charWidth = 10;
  PR_FontMetric metric = {100, 70, 30, 0};
  int sheets = 0;

  void Log(const char *format, ...) __attribute__((format(printf, 2, 3)))
  {
    char buffer[512];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    calls.push_back(buffer);
  }
  int OpenDevice() override { Log("open"); return failOpen; }
  int PrepareSheet() override { Log("prepare"); return 0; }
  int DrawOnSheet() override { sheets++; Log("sheet"); return 0; }
  int CloseDevice() override { Log("close"); return 0; }
  int IsPreviewing() override { return mPreviewing; }
  int IsLandscape() override { return mLandscape; }
  U16 GetProductStringID() const override { return 18004; }
  int DrawLine(long a, long b, long c, long d) override { Log("line %ld %ld %ld %ld", a, b, c, d); return 0; }
  int DrawRectangle(long a, long b, long c, long d) override { Log("rect %ld %ld %ld %ld", a, b, c, d); return 0; }
  int DrawGrayRectangle(long a, long b, long c, long d) override { Log("gray %ld %ld %ld %ld", a, b, c, d); return 0; }
  int DrawWhiteRectangle(long a, long b, long c, long d) override { Log("white %ld %ld %ld %ld", a, b, c, d); return 0; }
  int DrawOverflowSign(long a, long b, long c, long d) override { Log("overflow %ld %ld %ld %ld", a, b, c, d); return 0; }
  int DrawText(long x, long y, const char *t) override { Log("text %ld %ld %s", x, y, t); return 0; }
  long GetStringLength(const char *t) override { return (long)strlen(t) * charWidth; }
  long GetStringHeight(const char *) override { return GetCurrentFontHeight(); }
  int vSetFont(PR_FONTNAME n, PR_FONTSTYLE s, PR_SIZE z) override
  {
    Log("font %d %d %d", (int)n, (int)s, (int)z);
    return failSetFont;
  }
  int vSetPen(PR_SIZE s) override { Log("pen %d", (int)s); return 0; }
  int vSetPen(PR_PENSTYLE s) override { Log("style %d", (int)s); return 0; }
  int vInitializeResources(const char *b, const char *h, PR_FontMetrics *m) override
  {
    Log("resources %s %s", b, h);
    for (auto &f : m->m)
      for (auto &s : f)
        for (auto &z : s)
          z = metric;
    return 0;
  }
  int vInitializeCoordinateSystem(long *l, long *t, long *r, long *b, long *pl, long *pt, long *pr,
                                  long *pb) override
  {
    *l = *t = *pl = *pt = 0;
    *r = *pr = mWidth;
    *b = *pb = mHeight;
    return failCoordinates;
  }
  /* Sets the metrics of every font without a run. */
  void SetMetrics(PR_FontMetric m)
  {
    metric = m;
    vInitializeResources("", "", &mFontMetrics);
  }
  void SetSheet(long right, long bottom)
  {
    mSheetRight = right;
    mSheetBottom = bottom;
  }
  void SetPageSizeClass(PR_SIZE page, PR_SIZE body, PR_SIZE headline)
  {
    mPageSize = page;
    mFamilySize[0] = body;
    mFamilySize[1] = headline;
  }
  /* The texts drawn, in order. */
  std::vector<std::string> Texts() const
  {
    std::vector<std::string> out;
    for (const std::string &c : calls)
      if (c.compare(0, 5, "text ") == 0) {
        size_t a = c.find(' ', 5), b = c.find(' ', a + 1);
        out.push_back(c.substr(b + 1));
      }
    return out;
  }
  size_t Count(const std::string &prefix) const
  {
    size_t n = 0;
    for (const std::string &c : calls)
      n += c.compare(0, prefix.size(), prefix) == 0;
    return n;
  }

  long mWidth, mHeight;
  int mLandscape, mPreviewing;
};

/* A database object with no connection; its item cache is real. */
class PrintTestDatabase : public VRX_Database {
public:
  PrintTestDatabase() : VRX_Database("Version 4.5.2", "Harvelin Calendar tests", nullptr) {}
  int ChooseOneAlias(VRX_String &, HLIST, U16 &) override { return 0; }
  void HandleError(EError) override {}
  void WarnUser(U16) override {}
  void WarnUser(VRX_String &) override {}
  int AskUser(U16) override { return 0; }
  int DisplayChangePasswordDialog(int) override { return 0; }
  int GetForwardSearchProfileDefault() override { return 0; }
  int GetBackwardSearchProfileDefault() override { return 0; }
  VRX_String ReturnDataFileName(int) override { return ""; }
  VRX_String ReturnIndexFileName(int) override { return ""; }
  VRX_String GetTempDirectory() override { return "/tmp/"; }
  void FileDelete(const VRX_String &) override {}
  int FileReadOnly(const VRX_String &) override { return 0; }
};

/* Names and times without a server; counts the busy-cursor switches. */
struct TestPrintHooks : VRX_PrintHooks {
  int apiLevel = 3;
  std::vector<int> busy;
  int GetAPILevel(VRX_Database &) override { return apiLevel; }
  OVIAPI_xItemId GetCurrentUser(VRX_Database &) override { return OVIAPI_xItemId{300, 12}; }
  void FormatItemNameForPrintout(const OVIAPI_xItemId &id, VRX_Database &, VRX_String &name) override
  {
    name = id.ItemId == 300 ? "Lee Chan" : "Room 4";
  }
  U32 GetCurrentLocalTime() override { return 1440u * 2000u + 9u * 60u + 30u; }   // 24 June 1996, 9:30
  void FormatTime(U32, VRX_String &out) override { out = "9:30am"; }
  void BusyCursorVisible(int v) override { busy.push_back(v); }
};

/* Alerts are counted instead of shown. */
struct CountingAlerts : VRX_AppHooks {
  int errors = 0;
  std::vector<std::string> texts;
  int external = 0;
  int DisplayError(Parent, const VRX_String &message, U16, U16) override
  {
    errors++;
    texts.push_back(message.GetText() ? message.GetText() : "");
    return 1;
  }
  int AskQuestion(Parent, const VRX_String &, U16) override { return 1; }
  void RemoveTimers() override {}
  void Quit(int) override {}
  MVBOOL UseExternalStringsFile() override { return external ? MV_TRUE : MV_FALSE; }
  VRX_ProfileBase *GetUserProfile() override { return nullptr; }
  U32 GetMinSurnameLength() override { return 0; }
};

/* A page job that needs `pages` logical pages; it writes a marker text of
** its own on each, and records into a shared log. */
class PagesJob : public VRX_PrintingJob {
public:
  PagesJob(VRX_SharedData &cache, std::vector<std::string> *log, int pages = 1)
      : VRX_PrintingJob(cache), mLog(log), mPages(pages)
  {
  }
  int PrepareForPrinting(VRX_PrintingContext *ctx) override
  {
    VRX_PrintingJob::PrepareForPrinting(ctx);
    mPrinted = 0;
    return mFailPrepare;
  }
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override
  {
    mPrinted++;
    char mark[96];
    snprintf(mark, sizeof mark, "%s day %u part %d page %u", mTitle.GetText(), mDayId, mPrinted, mPageNumber);
    if (mLog)
      mLog->push_back(mark);
    int rc = PrintTopOfPage(ctx, area, 0);
    if (rc == 0)
      rc = area->DrawTextLine(mark, CPA_LEFT, CPA_INNER_MARGIN);
    if (mPrinted >= mPages)
      SetIsDoneFlag(1);
    return rc;
  }
  VRX_CorePrintingJob *CreateCopy() override
  {
    PagesJob *copy = new PagesJob(mCache, mLog, mPages);
    *copy = *this;
    copy->mPrinted = mPrinted;
    copy->mFailPrepare = mFailPrepare;
    return copy;
  }
  std::vector<std::string> *mLog;
  int mPages;
  int mPrinted = 0;
  int mFailPrepare = 0;
};

/* Makes PagesJob objects for every kind; pages by kind number. */
struct PagesFactory : VRX_PrintJobFactory {
  std::vector<std::string> *log = nullptr;
  int pages = 1;
  std::vector<unsigned short> none;   // kinds without a job class
  VRX_PrintingJob *Create(U16 kind, VRX_SharedData &cache) override
  {
    for (unsigned short k : none)
      if (k == kind)
        return nullptr;
    return new PagesJob(cache, log, pages);
  }
};

inline std::string ReadFile(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

/* Runs a shell command; its output and exit code. */
inline int RunShell(const std::string &command, std::string *output = nullptr)
{
  std::string full = command + " 2>&1";
  FILE *p = popen(full.c_str(), "r");
  if (!p)
    return -1;
  char buffer[4096];
  std::string out;
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0)
    out.append(buffer, n);
  int status = pclose(p);
  if (output)
    *output = out;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/* Ghostscript renders the file without an error. */
inline ::testing::AssertionResult RendersWithGhostscript(const std::string &path)
{
  std::string out;
  int rc = RunShell("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=nullpage '" + path + "'", &out);
  if (rc != 0 || out.find("Error") != std::string::npos)
    return ::testing::AssertionFailure() << "gs exit " << rc << ": " << out;
  return ::testing::AssertionSuccess();
}

/* The text of the file as Ghostscript's text device reads it off the
** rendered pages. */
inline std::string GhostscriptText(const std::string &path)
{
  std::string out;
  RunShell("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=txtwrite -sOutputFile=- '" + path + "'", &out);
  return out;
}

struct TempDir {
  std::string path;
  TempDir()
  {
    char tmpl[] = "/tmp/hvprintXXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir()
  {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string File(const char *name) const { return path + "/" + name; }
};

#endif
