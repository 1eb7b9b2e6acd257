#include "VRX_FolderListBox.h"

#include <memory>

#include "VRX_CalPrefs.h"

VRX_FolderListBox::VRX_FolderListBox() : mMinimumWidth(100), mTotalWidth(100)
{
  for (int i = 0; i < kColumns; i++) {
    mPercent[i] = 0;
    mJustification[i] = FLB_LEFT;
  }
  mShowIcons = VRX_CalPrefs::Get()->ShowIcons;
}

VRX_FolderListBox::~VRX_FolderListBox() = default;

void VRX_FolderListBox::SetColumn(U16 column, const VRX_String &title, U16 percent,
                                  FLB_JUSTIFICATION justification)
{
  SetColumnTitle(column, title);
  SetColumnPourcent(column, percent);
  SetColumnJustification(column, justification);
}

void VRX_FolderListBox::SetColumnTitle(U16 column, const VRX_String &title)
{
  if (column < kColumns) mColumns[column].SetTitle(title);
}

void VRX_FolderListBox::SetColumnPourcent(U16 column, U16 percent)
{
  if (column >= kColumns) return;
  mPercent[column] = percent;
  ComputeColumn(column);
}

void VRX_FolderListBox::SetColumnJustification(U16 column, FLB_JUSTIFICATION justification)
{
  if (column < kColumns) mJustification[column] = justification;
}

void VRX_FolderListBox::SetColumnsWidth(U32 width)
{
  mTotalWidth = width < mMinimumWidth ? mMinimumWidth : width;
  for (U16 c = 0; c < kColumns; c++) ComputeColumn(c);
}

void VRX_FolderListBox::SetColumnIndent(U16 column, S32 indent)
{
  if (column >= kColumns) return;
  mColumns[column].SetLeft(mColumns[column].GetLeft() + indent);
  mColumns[column].SetWidth((U16)(mColumns[column].GetWidth() - indent));
}

void VRX_FolderListBox::ComputeColumn(U16 column)
{
  U32 before = 0;
  for (U16 c = 0; c < column; c++) before += mPercent[c];
  const U32 start = mTotalWidth * before / 100;
  const U32 end = mTotalWidth * (before + mPercent[column]) / 100;
  mColumns[column].SetLeft((S32)start);
  mColumns[column].SetWidth((U16)(end - start));
}

int VRX_FolderListBox::IsShowingIcons() const { return VRX_CalPrefs::Get()->ShowIcons != 0; }

void VRX_FolderListBox::ToggleIcons(VRX_Database &database)
{
  VRX_CAL_PREFS prefs = *VRX_CalPrefs::Get();
  prefs.ShowIcons = prefs.ShowIcons ? 0 : 1;
  VRX_CalPrefs::Update(database, prefs);
  RefreshAllFolders();
}

void VRX_FolderListBox::RefreshAllFolders()
{
  const U16 n = CountFolders();
  for (U16 row = 0; row < n; row++)
    if (VRX_Folder *f = GetFolder(row)) f->RefreshText();
}

int VRX_FolderListBox::SelectionCanProcessCommand(FOLDER_COMMAND command)
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  for (U16 i = 0; selected && i < count; i++)
    if (!selected[i]->CanProcessCommand(command)) return 0;
  return 1;
}

int VRX_FolderListBox::SelectionCanProcessMultipleCommand(FOLDER_COMMAND command)
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  if (!selected || count == 0) return 1;
  return count == 1 && selected[0]->CanProcessCommand(command) ? 1 : 0;
}

void VRX_FolderListBox::SelectionProcessCommand(FOLDER_COMMAND command)
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  for (U16 i = 0; selected && i < count; i++) selected[i]->ProcessCommand(command);
}
