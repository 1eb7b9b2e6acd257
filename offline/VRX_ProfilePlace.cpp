#include "VRX_ProfilePlace.h"

#include <string>

namespace {
enum { kNoWritePermission = 4680, kCreateIt = 4681, kDownloadTo = 4682, kNoDirectory = 4503, kParamFile = 4522 };

VRX_String Filled(U16 id, const VRX_String &value)
{
  VRX_String text;
  text.Format(id, value.GetText());
  return text;
}

std::string Trimmed(std::string d)
{
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

bool SameDirectory(const VRX_String &a, const VRX_String &b)
{
  return Trimmed(a.GetText() ? a.GetText() : "") == Trimmed(b.GetText() ? b.GetText() : "");
}

VRX_String DirectoryOf(const VRX_String &fileName)
{
  const std::string name = fileName.GetText() ? fileName.GetText() : "";
  const size_t slash = name.rfind('/');
  return VRX_String(slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash).c_str());
}
}  // namespace

VRX_ProfilePlace::~VRX_ProfilePlace() = default;

void VRX_ProfilePlace::TakeHome(VRX_String &fileName, const VRX_String &home)
{
  VRX_String name = home;
  const char *text = home.GetText();
  if (!text || !*text || text[home.GetSize() - 1] != '/') name += "/";
  VRX_String file;
  file.Load(kParamFile);
  fileName = name + file;
  SetOfflineDirectory(home);
}

void VRX_ProfilePlace::Choose(VRX_String &fileName)
{
  const VRX_String d = DirectoryOf(fileName), home = HomeDirectory();
  bool refused = false;
  if (Exists(d)) {
    if (Writable(d)) return;
    refused = true;
  } else if (!Writable(DirectoryOf(d))) {
    refused = true;
  } else if (CreateDirPreferred()) {
    if (MakeDirectory(d)) return;
    refused = true;
  } else {
    VRX_String question = Filled(kNoDirectory, d), more;
    more.Load(kCreateIt);
    if (AskYes(question + more)) {
      if (MakeDirectory(d)) return;
      refused = true;
    } else {
      if (!SameDirectory(d, home)) ShowError(Filled(kDownloadTo, home));
      TakeHome(fileName, home);
      return;
    }
  }
  if (refused) {
    if (!SameDirectory(d, home)) ShowError(Filled(kNoWritePermission, d) + Filled(kDownloadTo, home));
    TakeHome(fileName, home);
  }
}
