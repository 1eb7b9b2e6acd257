/* The printing model's tests: a user profile file in a temporary
** directory behind a database object, the alerts counted, and the
** process-wide current layout and configuration forgotten. */
#ifndef HV_TESTS_PRINT_MODEL_PRINT_PROFILE_H
#define HV_TESTS_PRINT_MODEL_PRINT_PROFILE_H

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CPrinterConfig.h"
#include "VRX_PrintingOptions.h"
#include "dbtest.h"

class PrintProfile : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    Write("[MVSCHED]\nerrlog=FALSE\n");
    Reopen();
    VRX_PrintingOptions::CurrentInited() = 0;
    VRX_PrintingOptions::Current() = VRX_PrintingOptions();
    CPrinterConfig::CurrentInited() = 0;
    CPrinterConfig::Current() = CPrinterConfig();
  }
  void TearDown() override
  {
    db.reset();
    profile.reset();
    VRX_SetAppHooks(nullptr);
  }
  /* A fresh profile object (no cached values) over the file. */
  void Reopen()
  {
    db.reset();
    profile.reset(new CMotifProfile(path.c_str()));
    db.reset(new TestDatabase(profile.get()));
  }
  void Write(const std::string &text) { std::ofstream(path) << text; }
  void Append(const std::string &text) { std::ofstream(path, std::ios::app) << text; }
  std::string Text() const
  {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  /* The lines of the section, header included, up to the next section. */
  std::string Section(const std::string &name) const
  {
    std::string text = Text();
    size_t at = text.find("[" + name + "]\n");
    if (at == std::string::npos) return "";
    size_t end = text.find("\n[", at + 1);
    return text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
  }
  /* The lines of a text, sorted: the profile file routines place the keys
  ** of a section in an order of their own. */
  static std::vector<std::string> Lines(const std::string &text)
  {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    std::sort(out.begin(), out.end());
    return out;
  }
  bool Alerted(int label) const
  {
    std::string want = "Label: " + std::to_string(label);
    for (const std::string &t : hooks.texts)
      if (t.find(want) != std::string::npos) return true;
    return false;
  }

  TempDir dir;
  std::string path = dir.File("profile");
  CountingHooks hooks;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
};

#endif
