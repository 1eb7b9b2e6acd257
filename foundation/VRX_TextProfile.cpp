/* VRX_TextProfile and CMotifTextProfile: stores over other ini-style files. */
#include "VRX_TextProfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "CFile.h"
#include "VRX_AppHooks.h"
#include "VRX_Except.h"
#include "VRX_List.h"
#include "morvane/profil.h"

namespace {

const char kModule[] = "VRX_TextProfile";

void CopyDefault(char *buffer, unsigned long size, const char *def) {
  size_t n = def ? std::strlen(def) : 0;
  if (n > size - 1) n = size - 1;
  if (n) std::memcpy(buffer, def, n);
  buffer[n] = 0;
}

}  // namespace

VRX_TextProfile::VRX_TextProfile(const char *path) : VRX_Profile(path), mFilePath(path) {}

VRX_TextProfile::~VRX_TextProfile() {}

void VRX_TextProfile::DoGetStr(const char *key, char *buffer, unsigned long size, const char *def) {
  if (!buffer || size == 0) return;
  MVBOOL present = MV_FALSE;
  if (MV_IsAProfileSection(mFilePath.GetText(), mSection, &present) == MV_OK && present) {
    U32 n = size > 0xFFFFFFFFul ? 0xFFFFFFFFu : static_cast<U32>(size);
    MV_GetProfileStr(mFilePath.GetText(), mSection, key, buffer, n, def ? def : "");
    return;
  }
  CopyDefault(buffer, size, def);
}

void VRX_TextProfile::DoPutStr(const char *key, const char *value) {
  const char *file = mFilePath.GetText();
  MVBOOL present = MV_FALSE;
  ERRCODE rc = MV_IsAProfileSection(file, mSection, &present);
  if (rc == MV_PROF_E_OPEN) rc = MV_OK;          // the section write creates the file
  if (rc == MV_OK && !present) rc = MV_AddSection(file, mSection);
  if (rc == MV_OK) rc = MV_AddOrUpdateProfileStr(file, mSection, key, value);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 100, rc);
}

void VRX_TextProfile::GetSectionList(VRX_List &list) {
  HLIST sections = nullptr;
  ERRCODE rc = MV_GetProfileSections(mFilePath.GetText(), &sections);
  if (rc != MV_OK) {
    if (sections) MV_ListDestroy(&sections);
    VRX_Except::ThrowServiceError(kModule, 90, rc);
  }
  list.DoSetList(sections);
}

void CMotifTextProfile::Create() {
  VRX_String dir;
  CFile::GetPathFromFilename(mFilePath.GetText(), dir);
  if (dir.GetSize() != 0 && !CFile::CreateDirectory(dir.GetText())) {
    VRX_GetAppHooks().Quit(1);
    return;
  }
  if (access(mFilePath.GetText(), F_OK) == 0) return;
  int fd = open(mFilePath.GetText(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) {
    VRX_String message;
    message.Load(19001);
    VRX_GetAppHooks().DisplayError(VRX_AppHooks::kAppShell, message, 1129, 0);
    VRX_GetAppHooks().Quit(1);
    return;
  }
  close(fd);
}
