#include "VRX_AddrBookPrintDialog.h"

#include <initializer_list>

#include "PR_PopupResources.h"
#include "VRX_PrintingOptions.h"

VRX_AddrBookPrintDialog::VRX_AddrBookPrintDialog(VRX_PrintingOptions *layout)
    : mColumnsMenu(nullptr), mMarkedOnly(0), mColumnFieldsOnly(1), mLayout(layout)
{
}

VRX_AddrBookPrintDialog::~VRX_AddrBookPrintDialog() = default;

void VRX_AddrBookPrintDialog::FillPopupMenu()
{
  if (!mColumnsMenu)
    return;
  mColumnsMenu->DeleteAll();
  for (unsigned long id : {22701ul, 22702ul, 22703ul})
    PR_Popup::AddResource(*mColumnsMenu, id);
}

void VRX_AddrBookPrintDialog::OnInitDialog()
{
  mColumnsMenu = GetColumnsPopup();
  FillPopupMenu();
  if (mLayout) {
    U32 columns = mLayout->mAddrBookColumns;
    if (columns < 1 || columns > 3)
      columns = 1;   // a value no dialog wrote: the first entry
    if (mColumnsMenu)
      mColumnsMenu->SetCurrentSelection((unsigned short)(columns - 1));
    mMarkedOnly = mLayout->mMarkedOnly;
    mColumnFieldsOnly = mLayout->mColumnFieldsOnly;
  }
  SetData();
}

int VRX_AddrBookPrintDialog::ReadDialogData()
{
  int result = GetData();
  if (result == 0)
    return 0;
  unsigned short position = 0;
  if (mColumnsMenu)
    mColumnsMenu->GetCurrentSelection(position);
  if (mLayout) {
    mLayout->mAddrBookColumns = (U16)(position + 1);
    mLayout->mMarkedOnly = mMarkedOnly;
    mLayout->mColumnFieldsOnly = mColumnFieldsOnly;
  }
  return result;
}
