#include "CPrinterConfigPopup.h"

#include "VRX_Except.h"

namespace {
const char kModule[] = "CPrinterConfigPopup";
}

CPrinterConfigPopup::CPrinterConfigPopup() : mPrinterPopup(nullptr) { InitialisePrintingConfig(); }

CPrinterConfigPopup::~CPrinterConfigPopup()
{
  SaveConfigOptions();
  SavePrinterConfigIdToIniFile();
}

void CPrinterConfigPopup::UpdatePrinterPopup()
{
  if (!mPrinterPopup) return;
  PR_Popup::Menu &menu = *mPrinterPopup;
  menu.DeleteAll();
  unsigned short entry = 0;
  for (unsigned long id = kDefaultLetter; id <= kFileA4; id++) {
    PR_Popup::AddResource(menu, id);
    if (!menu.FindData(id, entry)) VRX_Except::UnexpectedError(kModule, 200);
  }
  char name[255];
  // User ids end at 99: there is no section past it to read.
  for (U16 id = 1; IsUserDefinedPrinterConfig(id); id++) {
    ReadPrinterConfigNameFromIniFile(id, name, sizeof name);
    if (!name[0]) break;
    PR_Popup::Add(menu, VRX_String(name), id);
    if (!menu.FindData(id, entry)) VRX_Except::UnexpectedError(kModule, 200);
  }
}

void CPrinterConfigPopup::SetPrinterPopupSelection(U16 id)
{
  if (mPrinterPopup && PR_Popup::Select(*mPrinterPopup, id)) {
    mId = id;
  } else {
    if (!IsUserDefinedPrinterConfig(id)) VRX_Except::UnexpectedError(kModule, 100);
    if (mPrinterPopup) PR_Popup::Select(*mPrinterPopup, kDefaultLetter);
    mId = kDefaultLetter;
    SavePrinterConfigIdToIniFile();
  }
  ReadPrinterConfigOptionsFromIniFile(mId);
}
