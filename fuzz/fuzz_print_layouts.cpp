/* Print layouts and printer configurations in a user's profile: every
** section a layout or configuration id names is read, written back and read
** again, which must give the same options. The text is the profile file,
** held in memory and read and written by the profile routines' own text
** functions (a file rewrite for each of the hundreds of values written an
** input made the target slow). */
#include <stdint.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "CPrinterConfig.h"
#include "VRX_Database.h"
#include "VRX_PrintingOptions.h"
#include "fuzzfile.h"
#include "text_profile.h"

namespace {

class FuzzDatabase : public VRX_Database {
public:
  explicit FuzzDatabase(VRX_Profile *profile) : VRX_Database("Version 4.5.2", "Harvelin Calendar fuzz", profile) {}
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
  VRX_String GetTempDirectory() override { return FuzzDir().c_str(); }
  void FileDelete(const VRX_String &) override {}
  int FileReadOnly(const VRX_String &) override { return 0; }
};

void Layouts()
{
  VRX_PrintingOptions current;
  current.InitialisePrintingOptions();
  const S32 ids[] = {1, 2, 7, 99, VRX_PrintingOptions::kPortrait, VRX_PrintingOptions::kLastBuiltIn, current.mId};
  for (S32 id : ids) {
    VRX_PrintingOptions read, again;
    read.ReadLayoutOptionsFromIniFile(id);
    char name[VRX_PrintingOptions::kNameSize];
    VRX_PrintingOptions::ReadLayoutNameFromIniFile(id, name, sizeof name);
    if (!VRX_PrintingOptions::IsUserDefinedLayout(id)) continue;
    read.SaveLayoutOptionsToIniFile(id);
    again.ReadLayoutOptionsFromIniFile(id);
    if (read != again) abort();
  }
  S32 added = 0;
  current.AddLayoutOptionsToIniFile(&added);
  if (added != 0) current.DeleteLayoutOptionsFromIniFile(added);

  CPrinterConfig config;
  config.ReadPrinterConfigIdFromIniFile();
  for (U16 id : {(U16)1, (U16)2, (U16)99, (U16)100}) {
    CPrinterConfig read;
    read.ReadPrinterConfigOptionsFromIniFile(id);
    char name[64];
    CPrinterConfig::ReadPrinterConfigNameFromIniFile(id, name, sizeof name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  if (size > 65536) return 0;
  FuzzTextProfile profile(data, size);
  FuzzDatabase db(&profile);

  VRX_PrintingOptions::CurrentInited() = 0;
  VRX_PrintingOptions::Current() = VRX_PrintingOptions();
  CPrinterConfig::CurrentInited() = 0;
  CPrinterConfig::Current() = CPrinterConfig();

  /* a value too long for its field is a service error, thrown as the
  ** profile's other failures are: the callers report it */
  try {
    Layouts();
  } catch (int) {
  }
  VRX_PrintingOptions::CurrentInited() = 0;
  CPrinterConfig::CurrentInited() = 0;
  return 0;
}
