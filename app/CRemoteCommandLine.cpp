/* The command line of hvcal: the browser's program, the options, the usage
** text and the "-remote" client's exit. */
#include "CRemoteUtils.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CApplication.h"
#include "CFile.h"
#include "Xmt.h"

namespace {

const unsigned short kAppClass = 18002;
const unsigned short kInvalidOption = 4600;
const unsigned short kMustPrecede = 4601;
const unsigned short kOnlyOne = 4602;
const unsigned short kUsageTitle = 4608;
const unsigned short kOptH = 4609;
const unsigned short kOptHelp = 4610;
const unsigned short kUsageHelp = 4611;
const unsigned short kUsageDisplay = 4613;
const unsigned short kOptRemote = 4614;
const unsigned short kUsageRemote = 4615;
const unsigned short kOptId = 4616;
const unsigned short kUsageId = 4617;
const unsigned short kOptNoRaise = 4620;
const unsigned short kUsageNoRaise = 4621;

const char kBrowserProgram[] = "harvelin";

VRX_String Text(unsigned short id)
{
  VRX_String s;
  s.Load(id);
  return s;
}

/* $PATH as an Xmt search path: every directory followed by "/%N". */
std::string SearchPath()
{
  const char *path = std::getenv("PATH");
  std::string list = path ? path : "";
  std::string out;
  for (char c : list) {
    if (c == ':')
      out += "/%N:";
    else
      out += c;
  }
  return out + "/%N";
}

/* The full name of the file along $PATH, or empty. */
std::string FindAlongPath(const char *name)
{
  std::string path = SearchPath();
  String found = XmtFindFileNamed("hvcal", "HarvelinCalendar", nullptr, name, nullptr, "/", path.c_str(),
                                  XmtSearchPathOnly);
  if (found == nullptr) return std::string();
  std::string out = found;
  XtFree(found);
  return out;
}

std::string DirectoryOf(const std::string &name)
{
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

VRX_String Message(unsigned short id, const char *option, const char *argument)
{
  VRX_String appClass = Text(kAppClass);
  VRX_String s;
  s.Format(id, appClass.GetText(), option, argument);
  return s;
}

/* A window id in decimal or after "0x", blanks around it allowed. */
bool ParseWindowId(const char *text, Window &out)
{
  long decimal = 0;
  unsigned long hex = 0;
  char rest = 0;
  if (std::sscanf(text, " %ld %c", &decimal, &rest) == 1) {
    out = static_cast<Window>(decimal);
    return true;
  }
  if (std::sscanf(text, " 0x%lx %c", &hex, &rest) == 1) {
    out = static_cast<Window>(hex);
    return true;
  }
  return false;
}

}  // namespace

VRX_String CRemoteUtils::sBrowserName;
VRX_String CRemoteUtils::sBrowserPath;
VRX_String CRemoteUtils::sCommand;
const char *const CRemoteUtils::EXPECTED_VERSION = "4.0";

void CRemoteUtils::FindBrowserProgram(const char *argv0)
{
  std::string program = argv0 ? argv0 : "";
  std::string path;
  std::string name;
  if (program.find('/') != std::string::npos) {
    path = DirectoryOf(program);
  } else {
    std::string found = FindAlongPath(program.c_str());
    if (!found.empty() && !program.empty()) {
      path = DirectoryOf(found);
      if (path == ".") {
        char cwd[512];
        if (getcwd(cwd, sizeof cwd)) path = cwd;
      }
    } else if (!FindAlongPath(kBrowserProgram).empty()) {
      name = kBrowserProgram;
    }
  }
  if (name.empty()) {
    name = path + "/" + kBrowserProgram;
    CFile file(name.c_str());
    if (!file.IsExecutable()) name = FindAlongPath(kBrowserProgram).empty() ? "" : kBrowserProgram;
  }
  sBrowserPath = path.c_str();
  sBrowserName = name.c_str();
}

CRemoteUtils::Options CRemoteUtils::ParseOptions(int argc, char **argv)
{
  Options options;
  VRX_String optH = Text(kOptH), optHelp = Text(kOptHelp), optRemote = Text(kOptRemote);
  VRX_String optNoRaise = Text(kOptNoRaise), optId = Text(kOptId);
  for (int i = 1; i < argc && argv[i]; i++) {
    const char *arg = argv[i];
    const char *next = i + 1 < argc && argv[i + 1] ? argv[i + 1] : nullptr;
    if (optH.Compare(arg) == 0 || optHelp.Compare(arg) == 0) {
      options.outcome = Options::kHelp;
      return options;
    }
    if (optRemote.Compare(arg) == 0) {
      if (next == nullptr || next[0] == '\0' || next[0] == '-') {
        options.outcome = Options::kError;
        options.error = Message(kInvalidOption, arg, next ? next : "");
        return options;
      }
      options.commands.push_back(next);
      i++;
    } else if (optNoRaise.Compare(arg) == 0) {
      options.commands.push_back(optNoRaise.GetText());
    } else if (optId.Compare(arg) == 0) {
      if (!options.commands.empty()) {
        options.outcome = Options::kError;
        options.error = Message(kMustPrecede, optId.GetText(), optRemote.GetText());
        return options;
      }
      if (options.window != 0) {
        options.outcome = Options::kError;
        options.error = Message(kOnlyOne, optId.GetText(), "");
        return options;
      }
      Window window = 0;
      if (next == nullptr || !ParseWindowId(next, window)) {
        options.outcome = Options::kError;
        options.error = Message(kInvalidOption, optId.GetText(), next ? next : "");
        return options;
      }
      options.window = window;
      i++;
    }
  }
  return options;
}

VRX_String CRemoteUtils::UsageText()
{
  VRX_String appClass = Text(kAppClass);
  // The placeholder is replaced as text: an external strings file cannot
  // make it a conversion.
  VRX_String remote = Text(kUsageRemote);
  remote.FindAndReplace("%s", 0, appClass.GetText());
  VRX_String s = "\n";
  s += Text(kUsageTitle);
  s += "\n\n";
  s += Text(kUsageHelp);
  s += "\n";
  s += Text(kUsageDisplay);
  s += "\n";
  s += remote;
  s += "\n";
  s += Text(kUsageId);
  s += "\n";
  s += Text(kUsageNoRaise);
  s += "\n\n";
  return s;
}

void CRemoteUtils::Usage(int code)
{
  VRX_String text = UsageText();
  std::fputs(text.GetText(), stderr);
  std::exit(code);
}

void CRemoteUtils::ProcessCommandLine(int argc, char **argv)
{
  FindBrowserProgram(argc > 0 ? argv[0] : nullptr);
  Options options = ParseOptions(argc, argv);
  if (options.outcome == Options::kHelp) Usage(0);
  if (options.outcome == Options::kError) {
    std::fprintf(stderr, "%s\n", options.error.GetText());
    Usage(-1);
  }
  Widget shell = CApplication::GetAppShell();
  Display *display = shell ? XtDisplay(shell) : nullptr;
  if (display) InitAtoms(display);
  if (options.commands.empty()) return;
  if (display == nullptr) std::exit(kResultNoWindow);
  std::vector<char *> list;
  for (std::string &command : options.commands) list.push_back(&command[0]);
  list.push_back(nullptr);
  std::exit(RemoteCommands(display, options.window, list.data()));
}
