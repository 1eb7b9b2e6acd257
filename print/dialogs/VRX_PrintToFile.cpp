#include "VRX_PrintToFile.h"

#include <memory>

#include "CFile.h"

namespace {
const unsigned short kTitle = 4192;       // "Print Dialog"
const unsigned short kReplace = 4204;     // File "%1" already exists!%2Do you want to replace it?
const unsigned short kReadOnly = 4205;    // "File is Read Only"
const unsigned short kBadPath = 3588;     // "Specified path is bad. Enter a valid path."
const unsigned short kBlankTitle = 1131;
}  // namespace

VRX_PrintToFile::VRX_PrintToFile() : mFile(nullptr) {}
VRX_PrintToFile::~VRX_PrintToFile() {}

int VRX_PrintToFile::GetOutput()
{
  VRX_String text;
  GetPath(text);
  text.Trim();
  std::unique_ptr<CFile> file(new CFile(text));
  bool accepted = false;
  if (file->Exists() && !file->IsDirectory()) {
    if (file->IsWriteable()) {
      VRX_String message;
      message.Format(kReplace, file->GetFileName(), "\n");
      accepted = AskReplace(message, kTitle) != 0;
    } else {
      ShowError(kReadOnly, kTitle);
    }
  } else {
    VRX_String dirPath;
    CFile::GetPathFromFilename(file->GetFileName(), dirPath);
    if (dirPath.GetSize() == 0) dirPath = "./";
    std::unique_ptr<CFile> dir(new CFile(dirPath));
    if (dir->IsDirectory() && !file->IsDirectory()) {
      if (dir->IsWriteable())
        accepted = true;
      else
        ShowError(kReadOnly, kTitle);
    } else {
      ShowError(kBadPath, kBlankTitle);
      ClearPath();
    }
  }
  if (!accepted) return 0;
  if (mFile) *mFile = file.release();
  return 1;
}
