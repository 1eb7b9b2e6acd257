#include "CPrinterConfig.h"

#include <stdio.h>
#include <string.h>

#include "morvane/mem.h"

#include "VRX_Except.h"
#include "VRX_PrintProfile.h"
#include "VRX_PrintTables.h"
#include "VRX_String.h"

namespace {

const char kModule[] = "CPrinterConfig";
const char kConfig[] = "CONFIG";

CPrinterConfig gConfig;
int gConfigInited = 0;

void CopyCut(char *to, size_t size, const char *from)
{
  MV_MemStrnCopy(to, from ? from : "", static_cast<U32>(size));
}

}  // namespace

CPrinterConfig &CPrinterConfig::Current() { return gConfig; }
int &CPrinterConfig::CurrentInited() { return gConfigInited; }

CPrinterConfig::CPrinterConfig() : mId(kDefaultLetter), mPaper(0), mDestination(0)
{
  mName[0] = 0;
  mCommand[0] = 0;
}

void CPrinterConfig::InitialisePrintingConfig()
{
  mId = kDefaultLetter;
  ResetPrinterConfig(kDefaultLetter);
  if (gConfigInited) {
    ReadConfigOptions();
    return;
  }
  ReadPrinterConfigIdFromIniFile();
  ReadPrinterConfigOptionsFromIniFile(mId);
  SaveConfigOptions();
  gConfigInited = 1;
}

void CPrinterConfig::ResetPrinterConfig(U16 id)
{
  if (IsUserDefinedPrinterConfig(id)) {
    char name[kTextSize];
    memcpy(name, mName, sizeof name);
    name[kTextSize - 1] = 0;
    ResetPrinterConfig(kDefaultLetter);
    memcpy(mName, name, sizeof name);
    return;
  }
  const PR_BuiltInConfig *row = PR_FindBuiltInConfig(id);
  if (!row) {
    VRX_Except::UnexpectedError(kModule, 100);
    row = PR_FindBuiltInConfig(kDefaultLetter);
  }
  VRX_String text;
  text.Load(row->id);
  CopyCut(mName, sizeof mName, text.GetText());
  CopyCut(mCommand, sizeof mCommand, row->command);
  mPaper = row->paper;
  mDestination = row->destination;
}

int CPrinterConfig::operator!=(const CPrinterConfig &o) const
{
  return strncmp(mCommand, o.mCommand, kTextSize) != 0 || mPaper != o.mPaper || mDestination != o.mDestination;
}

void CPrinterConfig::ReadConfigOptions() { *this = gConfig; }
void CPrinterConfig::SaveConfigOptions() { gConfig = *this; }

void CPrinterConfig::ReadPrinterConfigIdFromIniFile()
{
  VRX_Profile *profile = VRX_PrintProfile();
  if (!profile) {
    mId = kDefaultLetter;
    return;
  }
  VRX_PrintSection in(profile, kConfig);
  mId = profile->GetU16("PR_CONFIG", kDefaultLetter);
}

void CPrinterConfig::SavePrinterConfigIdToIniFile()
{
  VRX_Profile *profile = VRX_PrintProfile();
  if (!profile) return;
  VRX_PrintSection in(profile, kConfig);
  profile->PutU16("PR_CONFIG", mId);
}

void CPrinterConfig::ReadPrinterConfigOptionsFromIniFile(U16 id)
{
  ResetPrinterConfig(id);
  VRX_Profile *profile = VRX_PrintProfile();
  if (!profile) return;
  char section[16];
  GetSection(section, id);
  VRX_PrintSection in(profile, section);
  char text[kTextSize];
  profile->GetStr("UPR_PRINTER_NAME", text, sizeof text, mName);
  CopyCut(mName, sizeof mName, text);
  profile->GetStr("UPR_COMMAND", text, sizeof text, mCommand);
  CopyCut(mCommand, sizeof mCommand, text);
  mPaper = profile->GetU16("UPR_PAPER_ID", mPaper);
  mDestination = profile->GetU16("UPR_DEST", static_cast<U16>(mDestination));
}

void CPrinterConfig::SavePrinterConfigOptionsToIniFile(U16 id)
{
  VRX_Profile *profile = VRX_PrintProfile();
  if (!profile) return;
  char section[16];
  GetSection(section, id);
  VRX_PrintSection in(profile, section);
  profile->PutStr("UPR_PRINTER_NAME", mName);
  profile->PutStr("UPR_COMMAND", mCommand);
  profile->PutU16("UPR_PAPER_ID", mPaper);
  profile->PutU16("UPR_DEST", static_cast<U16>(mDestination));
}

void CPrinterConfig::AddPrinterConfigOptionsToIniFile(U16 *id)
{
  U16 next = 1;
  char name[255];
  for (;; next++) {
    ReadPrinterConfigNameFromIniFile(next, name, sizeof name);
    if (!name[0]) break;
  }
  if (id) *id = next;
  SavePrinterConfigOptionsToIniFile(next);
}

void CPrinterConfig::DeletePrinterConfigOptionsFromIniFile(U16 id)
{
  VRX_Profile *profile = VRX_PrintProfile();
  char section[16];
  GetSection(section, id);
  if (profile) {
    // The profile keeps the values it read, deleted sections too: the name
    // is emptied first, so that the id reads free.
    VRX_PrintSection in(profile, section);
    profile->PutStr("UPR_PRINTER_NAME", "");
    profile->DeleteSection(section);
  }
  if (gConfig.mId == id) {
    gConfig.mId = kDefaultLetter;
    gConfig.ResetPrinterConfig(kDefaultLetter);
  }
}

void CPrinterConfig::ReadPrinterConfigNameFromIniFile(U16 id, char *buffer, unsigned long size)
{
  if (!buffer || size == 0) return;
  buffer[0] = 0;
  VRX_Profile *profile = VRX_PrintProfile();
  if (!profile) return;
  char section[16];
  GetSection(section, id);
  VRX_PrintSection in(profile, section);
  profile->GetStr("UPR_PRINTER_NAME", buffer, size, "");
}

int CPrinterConfig::GetSection(char *buffer, U16 id)
{
  int number;
  if (const PR_BuiltInConfig *row = PR_FindBuiltInConfig(id)) {
    number = row->section;
  } else if (IsUserDefinedPrinterConfig(id)) {
    number = id;
  } else {
    VRX_Except::UnexpectedError(kModule, 300);
    number = kDefaultLetter;
  }
  snprintf(buffer, 16, "%s%d", "UPR", number);
  return number;
}

U16 CPrinterConfig::GetPaperID(U16 paper)
{
  if (paper >= kFirstPaper && paper <= kLastPaper) return static_cast<U16>(paper - 4229);
  VRX_Except::UnexpectedError(kModule, 400);
  ResetPrinterConfig(kDefaultLetter);
  mId = kDefaultLetter;
  return 0;
}
