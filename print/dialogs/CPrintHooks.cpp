// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPrintHooks.h"

#include "CAgendaPrint.h"
#include "CDefaultPrint.h"
#include "CGroupPrintHook.h"
#include "CPrinterSetup.h"
#include "CPrintingOptionsDialog.h"
#include "CSearchBase.h"
#include "CSelectGroup.h"
#include "CWindowCore.h"
#include "VRX_Except.h"
#include "VRX_PagesToPrint.h"

namespace {

class GroupPrinter : public CGroupPrintHook {
public:
  void PrintGroups(Widget parent, ListStruct **groups, Kind kind) override
  {
    VRX_PagesToPrint pages;
    if (kind == kGroupList)
      pages.InitializeForGroupList(groups);
    else
      pages.InitializeForManyGroups(groups);
    CDefaultPrint::Display(parent, &pages, 1);
  }
  void PrintOneGroup(Widget parent, ListStruct **members, VRX_String &name, U32 access,
                     OVIAPI_xItemId &owner) override
  {
    VRX_PagesToPrint pages;
    pages.InitializeForOneGroup(members, &name, &access, &owner);
    CDefaultPrint::Display(parent, &pages, 1);
  }
};

class SearchPrinter : public CSearchPrintHook {
public:
  void PrintSearchResult(Widget parent, VRX_ListBox &table) override
  {
    VRX_PagesToPrint pages;
    pages.InitializeForSearchResult(&table);
    CDefaultPrint::Display(parent, &pages, 1);
  }
};

void ShowOptions(Widget parent, VRX_PagesToPrint *pages)
{
  VRX_PagesToPrint none;
  try {
    CPrintingOptionsDialog::Display(parent, pages ? *pages : none);
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CPrintingOptionsDialog", 100, thrown);
  }
}

void ShowSetup(Widget parent)
{
  try {
    CPrinterSetup::Display(parent);
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CPrinterSetup", 100, thrown);
  }
}

GroupPrinter sGroupPrinter;
SearchPrinter sSearchPrinter;

}  // namespace

void CPrintHooks::Install()
{
  CSelectGroup::SetPrintHook(&sGroupPrinter);
  CSearchBase::SetPrintHook(&sSearchPrinter);
  CDefaultPrint::SetOptionsDialog(ShowOptions);
  CDefaultPrint::SetSetupDialog(ShowSetup);
}

void CPrintHooks::PrintEntry(const OVIAPI_xInstanceId &instance)
{
  OVIAPI_xInstanceId copy = instance;
  VRX_PagesToPrint pages;
  pages.InitializeForOneEvent(&copy);
  CDefaultPrint::Display(CWindowCore::GetCurrentShell(), &pages, 1);
}

void CPrintHooks::PrintPages(VRX_PagesToPrint &pages, const VRX_String &fileName)
{
  CDefaultPrint::Display(CWindowCore::GetCurrentShell(), &pages, fileName, 1);
}

void CPrintHooks::PrintAgenda(VRX_PagesToPrint &pages, const VRX_String &fileName)
{
  try {
    CAgendaPrint::Display(CWindowCore::GetCurrentShell(), &pages, fileName);
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CAgendaPrint", 100, thrown);
  }
}
