#include "VRX_PrintOptionsDialog.h"

#include <cstring>

#include "VRX_POPageBase.h"
#include "VRX_PagesToPrint.h"
#include "VRX_TicTac.h"

const VRX_PrintOptionsDialog::EPage VRX_PrintOptionsDialog::kTabOrder[kPageCount] = {
    kDaily, kWeekly, kMonthly, kMultiWeek, kDayList, kTask, kFonts, kMargins};

VRX_PrintOptionsDialog::VRX_PrintOptionsDialog(const VRX_PagesToPrint &pages)
    : mRangeKind(pages.mRangeKind), mPages()
{
  mSnapshot.mId = kPortrait;
  mSaveLayoutOnClose = 0;
}

VRX_PrintOptionsDialog::~VRX_PrintOptionsDialog() = default;

void VRX_PrintOptionsDialog::SetPage(EPage which, VRX_POPageBase *page)
{
  mPages[which] = page;
  if (page) page->SetOptions(this);
}

int VRX_PrintOptionsDialog::GetDataFromPage(VRX_POPageBase *page) { return page ? page->PrepareToHide() : 1; }

void VRX_PrintOptionsDialog::PutDataIntoPage(VRX_POPageBase *page)
{
  if (page) page->PrepareToDisplay();
}

void VRX_PrintOptionsDialog::PreparePagesToDisplay()
{
  for (EPage p : kTabOrder) PutDataIntoPage(mPages[p]);
}

int VRX_PrintOptionsDialog::PreparePagesToHide()
{
  int result = 1;
  for (EPage p : kTabOrder) {
    if (!mPages[p]) continue;
    result = mPages[p]->PrepareToHide();
    if (!result) return 0;
  }
  return result;
}

bool VRX_PrintOptionsDialog::MenuHolds(const char *text) const
{
  if (!mLayoutPopup) return false;
  VRX_String s;
  for (unsigned short i = 0; i < mLayoutPopup->CountItems(); i++) {
    mLayoutPopup->GetString(i, s);
    if (std::strcmp(s.GetText(), text) == 0) return true;
  }
  return false;
}

void VRX_PrintOptionsDialog::SetLayoutPopupSelection(int id)
{
  VRX_PrintSetupDialog::SetLayoutPopupSelection(id);
  PreparePagesToDisplay();
  mSnapshot = *this;
  EnableDeleteAnRenameButtons(IsUserDefinedLayout(mId));
}

void VRX_PrintOptionsDialog::DoLayoutPopupChanged()
{
  if (!mLayoutPopup) return;
  // The combo box also reports its text put back on the layout shown.
  if (PR_Popup::Selected(*mLayoutPopup, static_cast<unsigned long>(mId)) == static_cast<unsigned long>(mId)) return;
  if (!PreparePagesToHide()) {
    PR_Popup::Select(*mLayoutPopup, static_cast<unsigned long>(mId));
    return;
  }
  if (mSnapshot != *this) {
    int answer = SaveModificationMsg();
    if (answer == kSaveCancel) {
      PR_Popup::Select(*mLayoutPopup, static_cast<unsigned long>(mId));
      return;
    }
    if (answer == kSaveYes) DoSave();
  }
  mId = static_cast<S32>(PR_Popup::Selected(*mLayoutPopup, static_cast<unsigned long>(mId)));
  SetLayoutPopupSelection(mId);
}

void VRX_PrintOptionsDialog::DoReset()
{
  ResetLayoutOptions(mId);
  PreparePagesToDisplay();
}

int VRX_PrintOptionsDialog::DoSave()
{
  VRX_TicTac busy;
  int result = PreparePagesToHide();
  if (!result) return 0;
  VRX_PrintingOptions current;
  current.ReadLayoutOptions();
  SaveLayoutOptionsToIniFile(mId);
  if (current.mId == mId) SaveLayoutOptions();
  return result;
}

int VRX_PrintOptionsDialog::DoSaveAs()
{
  VRX_TicTac busy;
  VRX_String name;
  name.Load(21132);
  int result = PreparePagesToHide();
  if (!result) return 0;
  if (!SaveAsPrompt(name)) return result;
  if (MenuHolds(name.GetText())) {
    CannotSaveDupMsg(name.GetText());
    return result;
  }
  name.CopyToBuffer(mName, sizeof mName);
  S32 id = 0;
  AddLayoutOptionsToIniFile(&id);
  if (IsUserDefinedLayout(id)) {
    if (mLayoutPopup) PR_Popup::Add(*mLayoutPopup, VRX_String(mName), static_cast<unsigned long>(id));
    SetLayoutPopupSelection(id);
  } else {
    DeleteLayoutOptionsFromIniFile(id);
    CannotSaveMsg();
    SetLayoutPopupSelection(mId);
  }
  return result;
}

void VRX_PrintOptionsDialog::DoRename()
{
  if (!IsUserDefinedLayout(mId)) return;
  VRX_String name(mName);
  if (!RenamePrompt(name)) return;
  if (MenuHolds(name.GetText())) {
    CannotSaveDupMsg(name.GetText());
    return;
  }
  name.CopyToBuffer(mName, sizeof mName);
  SaveLayoutOptionsToIniFile(mId);
  if (mLayoutPopup) {
    unsigned short entry = 0;
    if (mLayoutPopup->GetCurrentSelection(entry)) mLayoutPopup->Delete(entry);
    PR_Popup::Add(*mLayoutPopup, VRX_String(mName), static_cast<unsigned long>(mId));
  }
  SetLayoutPopupSelection(mId);
}

int VRX_PrintOptionsDialog::DoDelete()
{
  if (!IsUserDefinedLayout(mId)) return 0;
  VRX_TicTac busy;
  if (!DeletePermanentlyMsg()) return 0;
  char name[256];
  S32 last = 0;
  for (S32 id = 1; id < 100; id++) {
    ReadLayoutNameFromIniFile(id, name, sizeof name);
    if (!name[0]) break;
    last = id;
  }
  VRX_PrintingOptions moved;
  const bool move = last != 0 && last != mId;
  if (move) {
    moved.ReadLayoutOptionsFromIniFile(last);
    moved.DeleteLayoutOptionsFromIniFile(last);
  }
  DeleteLayoutOptionsFromIniFile(mId);
  SaveLayoutIdToIniFile();
  if (move) {
    S32 freed = 0;
    moved.AddLayoutOptionsToIniFile(&freed);
  }
  UpdateLayoutPopup();
  SetLayoutPopupSelection(kPortrait);
  return 1;
}
