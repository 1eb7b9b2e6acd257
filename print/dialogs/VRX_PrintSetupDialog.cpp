#include "VRX_PrintSetupDialog.h"

#include <cstring>
#include <string>

#include "VRX_Except.h"
#include "VRX_PrintTables.h"

VRX_PrintSetupDialog::VRX_PrintSetupDialog() : mLayoutPopup(nullptr), mSaveLayoutOnClose(1) {}

VRX_PrintSetupDialog::~VRX_PrintSetupDialog()
{
  if (!mSaveLayoutOnClose) return;
  SaveLayoutOptions();
  SaveLayoutIdToIniFile();
}

void VRX_PrintSetupDialog::UpdateLayoutPopup()
{
  if (!mLayoutPopup) return;
  PR_Popup::Menu &menu = *mLayoutPopup;
  menu.DeleteAll();
  for (int i = 0; i < kPR_OfferedLayoutCount; i++)
    PR_Popup::AddResource(menu, static_cast<unsigned long>(kPR_OfferedLayouts[i]));
  char name[255];
  for (S32 id = 1;; id++) {
    ReadLayoutNameFromIniFile(id, name, sizeof name);
    if (!name[0]) break;
    PR_Popup::Add(menu, VRX_String(name), static_cast<unsigned long>(id));
  }
}

void VRX_PrintSetupDialog::SetLayoutPopupSelection(int id)
{
  if (mLayoutPopup && PR_Popup::Select(*mLayoutPopup, static_cast<unsigned long>(id))) {
    mId = id;
  } else {
    if (!IsUserDefinedLayout(id)) VRX_Except::UnexpectedError("VRX_PrintSetupDialog", 100);
    if (mLayoutPopup) PR_Popup::Select(*mLayoutPopup, kPortrait);
    mId = kPortrait;
    SaveLayoutIdToIniFile();
  }
  ReadLayoutOptionsFromIniFile(mId);
}

VRX_String VRX_PrintSetupDialog::MakeFileName(const VRX_String &name)
{
  // The name as it reads, its blanks kept (a run of them as one); what a
  // path or the file's readers could take apart goes: commas, full stops,
  // underscores, slashes, backslashes and control characters.
  std::string out;
  for (const char *p = name.GetText(); p && *p; p++) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == ' ' || c == '\t') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else if (c >= 32 && c != 127 && !std::strchr(",._/\\", c)) {
      out += static_cast<char>(c);
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  out += ".ps";
  return VRX_String(out.c_str());
}
