/* Printing from hvcal in a test: a fixture whose hvcal prints to a file
** (File(Letter) its printer configuration) into a folder of the test's
** own, its working folder, so that another program printing the same
** default file name beside it is never taken for it; and the text a
** PostScript file renders to in Ghostscript. */
#ifndef HV_TESTS_E2E_PRINTS_IN_OWN_FOLDER_H
#define HV_TESTS_E2E_PRINTS_IN_OWN_FOLDER_H

#include "e2e/demo_node_fixture.h"

#include <stdio.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace e2e {

/* The text of the PostScript file as Ghostscript renders it (the file
** named after a book may hold a quote: "Demo's contacts.ps"). */
inline std::string RenderedText(const std::string &path)
{
  std::string quoted = "'";
  for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  const std::string command = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=txtwrite -sOutputFile=- " + quoted + " 2>&1";
  std::string out;
  if (FILE *p = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

/* The working folder moved to a new folder for the object's life: hvcal
** started meanwhile prints there. */
class WorkingFolder {
public:
  explicit WorkingFolder(const std::string &dir) : path(dir), mBack(std::filesystem::current_path().string())
  {
    std::filesystem::create_directories(path);
    if (chdir(path.c_str()) != 0) ADD_FAILURE() << "cannot work in " << path;
  }
  ~WorkingFolder()
  {
    if (chdir(mBack.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << mBack;
  }
  const std::string path;

private:
  std::string mBack;
};

template <class Fixture>
class PrintsInOwnFolder : public Fixture {
protected:
  PrintsInOwnFolder() { this->profileExtra = "[CONFIG]\nPR_CONFIG = 4172\n"; }   // File(Letter)
  void SetUp() override
  {
    Fixture::SetUp();
    if (this->HasFatalFailure() || this->IsSkipped()) return;
    folder.reset(new WorkingFolder(this->dir.path + "/prints"));
    cwd = folder->path;
  }
  void TearDown() override
  {
    folder.reset();
    Fixture::TearDown();
  }
  /* The last file printed into the folder, once whole; empty when none
  ** comes. The print status dialog, when it shows, is closed. */
  std::string WaitPrinted(Window shell)
  {
    std::string written;
    hvtest::WaitFor([&] {
      for (const std::string &f : PostScriptFiles(cwd)) written = f;
      return !written.empty() && SeedText(written).find("%%Trailer") != std::string::npos;
    }, 30);
    if (this->WaitMapped(shell, "btn_ok", "CPrintStatus").mapped) this->ClickWidget(shell, "btn_ok", "CPrintStatus");
    return written;
  }
  /* OK of the agenda's print dialog, then of the print-to-file dialog:
  ** the file written, as WaitPrinted gives it. */
  std::string PrintAgendaToFile(Window shell)
  {
    if (!this->ClickWidget(shell, "btn_ok", "CAgendaPrint")) return "";
    if (!this->ClickWidget(shell, "btn_ok", "CPrintToFile")) return "";
    return WaitPrinted(shell);
  }
  std::unique_ptr<WorkingFolder> folder;
  std::string cwd;
};

}  // namespace e2e

#endif
