/* Every dialog class made and destroyed without ever being shown: a dialog
** that a caller builds and then drops (an error before Show, a cancelled
** flow) must go without harm. One process per dialog, each against the
** stand-in server with Alice signed in. */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/logic/entry_server.h"
#include "dialog_env.h"

#include "CAlert.h"
#include "VRX_StringMotif.h"
// controls
#include "CCalendar.h"
#include "CChooseGroup.h"
#include "CConflictFound.h"
#include "CFileSelectDlog.h"
#include "CProgressDialog.h"
#include "CProgressPopup.h"
#include "CSelectGroup.h"
#include "CSelectItem.h"
#include "CSelectNode.h"
#include "CShowUsers.h"
#include "CTimeSlice.h"
// dialogs
#include "CAccRights.h"
#include "CAvailableRoomsDialog.h"
#include "CChangePassword.h"
#include "CCheckConflictsDialog.h"
#include "CConflictDetails.h"
#include "CDlgAbout.h"
#include "CHolidays.h"
#include "CMailMessage.h"
#include "CManageGroups.h"
#include "CManageGroupsEditor.h"
#include "CMultiDelete.h"
#include "COpenAgendaOrTask.h"
#include "COpenGroupOrDesignate.h"
#include "COperateOnEntry.h"
#include "COperateOnNote.h"
#include "CRepeatingDateDialog.h"
#include "CResourceInfo.h"
#include "CSearchMany.h"
#include "CSearchOne.h"
#include "CSelectDesignate.h"
#include "CSignIn.h"
#include "CSuggestTime.h"
#include "CUserInfo.h"
#include "CWhereIs.h"
// preferences
#include "CAgendaPrefs.h"
#include "CColorEntries.h"
#include "CDefPrefs.h"
#include "CGenPrefs.h"
#include "CIntrayPrefs.h"
#include "COfflinePrefs.h"
#include "CSchedPrefsDlog.h"
// in-tray, address book, exchange, off line, printing
#include "CABInfoDialog.h"
#include "CABSettingsDialog.h"
#include "CAddBookEntryDlg.h"
#include "CAddrBookFilter.h"
#include "CChooseAdBook.h"
#include "CDefaultPrint.h"
#include "CDualProgressWindow.h"
#include "CExport.h"
#include "CImport.h"
#include "CImportVCalDialog.h"
#include "CImportVCalInfoDlg.h"
#include "COfflineFileAlert.h"
#include "CPrintPreview.h"
#include "CPrintToFile.h"
#include "CPrintingOptionsDialog.h"
#include "CPrinterSetup.h"
#include "CReSignIn.h"
#include "CTaskDialog.h"
#include "CTransferDialog.h"
#include "CUploadConflict.h"
#include "CUploadReconcile.h"
#include "VRX_PagesToPrint.h"
#include "VRX_TransferSettings.h"

using namespace ctltest;
using namespace entrytest;

namespace {

/* What a dialog's constructor may keep a reference to: it outlives the dialog. */
struct Inputs {
  MV_DATE date{};
  VRX_XItemMap items;
  OVIAPI_Item item{};
  VRX_String text{"x"};
  VRX_String occurrences, comments;
  VRX_PagesToPrint pages;
  VRX_TransferType transfer;
  HLIST nodes = nullptr;   // of (alias, node id), as the node choice reads it
  Inputs()
  {
    MV_DateSet(&date, 18, 11, 2026);
    MV_ListCreate(&nodes, 34, sizeof(U16), MV_LIST_PLAIN, nullptr, nullptr);
  }
  ~Inputs() { MV_ListDestroy(&nodes); }
};

struct Case {
  const char *name;
  std::function<void(Widget, Inputs &, VRX_Database &)> makeAndDrop;
};

template <class T, class... Args>
std::function<void(Widget, Inputs &, VRX_Database &)> Make(std::function<T *(Widget, Inputs &, VRX_Database &)> f)
{
  return [f](Widget parent, Inputs &in, VRX_Database &db) {
    T *dialog = f(parent, in, db);
    delete dialog;
  };
}

#define DIALOG(T, ...) \
  Case { #T, Make<T>([](Widget p, Inputs & in, VRX_Database & db) -> T * { (void)p; (void)in; (void)db; return new T(__VA_ARGS__); }) }

const std::vector<Case> &Cases()
{
  static const std::vector<Case> cases = {
      DIALOG(CAlert, "CAlert", p, 1),
      DIALOG(CCalendar, "CCalendar", p, &in.date, 0),
      DIALOG(CChooseGroup, "CChooseGroup", p, &db),
      DIALOG(CConflictFound, "CConflictFound", p),
      DIALOG(CFileSelectDlog, p, FSD_SELECT_FILE, &in.text, &in.text),
      DIALOG(CProgressDialog, "CProgressDialog", p),
      DIALOG(CProgressPopup, "CProgressPopup", p, 0),
      DIALOG(CSelectGroup, "CSelectGroup", p),
      DIALOG(CSelectItem, "CSelectItem", p, 0, in.items),
      DIALOG(CSelectNode, "CSelectNode", p, in.nodes),
      DIALOG(CShowUsers, "CShowUsers", p),
      DIALOG(CTimeSlice, "CTimeSlice", p, p, 9, 30),
      DIALOG(CAccRights, "CAccRights", p),
      DIALOG(CAvailableRoomsDialog, "CAvailableRoomsDialog", p, db),
      DIALOG(CChangePassword, "CChangePassword", p, 0),
      DIALOG(CCheckConflictsDialog, "CCheckConflictsDialog", p, db),
      DIALOG(CConflictDetails, "CConflictDetails", p, &db),
      DIALOG(CDlgAbout, "CDlgAbout", p),
      DIALOG(CHolidays, "CHolidays", p),
      DIALOG(CMailMessage, "CMailMessage", p),
      DIALOG(CManageGroups, "CManageGroups", p),
      DIALOG(CManageGroupsEditor, "CManageGroupsEditor", p),
      DIALOG(CMultiDelete, "CMultiDelete", p),
      DIALOG(COpenAgendaOrTask, "COpenAgendaOrTask", p, kSelectAgenda),
      DIALOG(COpenGroupOrDesignate, "COpenGroupOrDesignate", p),
      DIALOG(COperateOnEntry, "COperateOnEntry", p, nullptr),
      DIALOG(COperateOnNote, "COperateOnNote", p, nullptr),
      DIALOG(CRepeatingDateDialog, "CRepeatingDateDialog", p),
      DIALOG(CResourceInfo, "CResourceInfo", p, in.text, in.item),
      DIALOG(CSearchMany, "CSearchMany", p, in.items, 0xFFFF, 0, 0),
      DIALOG(CSelectDesignate, "CSelectDesignate", p),
      DIALOG(CSignIn, "CSignIn", p),
      DIALOG(CSuggestTime, "CSuggestTime", p, &db),
      DIALOG(CUserInfo, "CUserInfo", p, in.item),
      DIALOG(CWhereIs, "CWhereIs", p),
      DIALOG(CAgendaPrefs, "CAgendaPrefs", p),
      DIALOG(CColorEntries, "CColorEntries", p),
      DIALOG(CDefPrefs, "CDefPrefs", p),
      DIALOG(CGenPrefs, "CGenPrefs", p),
      DIALOG(CIntrayPrefs, "CIntrayPrefs", p),
      DIALOG(COfflinePrefs, "COfflinePrefs", p),
      DIALOG(CSchedPrefsDlog, "CSchedPrefsDlog", p),
      DIALOG(CTaskDialog, "CTaskDialog", p),
      DIALOG(CABInfoDialog, "CABInfoDialog", p),
      DIALOG(CABSettingsDialog, "CABSettingsDialog", p, ABSORT),
      DIALOG(CAddBookEntryDlg, "CAddBookEntryDlg", p, VRX_AddrBookEntryBook::kNewEntry),
      DIALOG(CAddrBookFilter, "CAddrBookFilter", p),
      DIALOG(CChooseAdBook, "CChooseAdBook", p),
      DIALOG(CExport, "CExport", p, db),
      DIALOG(CImport, "CImport", p, db),
      DIALOG(CImportVCalDialog, "CImportVCalDialog", p),
      DIALOG(CImportVCalInfoDlg, "CImportVCalInfoDlg", p, in.occurrences, in.comments),
      DIALOG(CTransferDialog, "Import", p, db, in.transfer),
      DIALOG(CDualProgressWindow, "CDualProgressWindow", p, 0, &in.text, nullptr),
      DIALOG(COfflineFileAlert, "COfflineFileAlert", p, in.text),
      DIALOG(CReSignIn, "CReSignIn", p),
      DIALOG(CUploadConflict, "CUploadConflict", p),
      DIALOG(CUploadReconcile, "CUploadReconcile", p),
      DIALOG(CDefaultPrint, "CDefaultPrint", p, &in.pages, 1),
      DIALOG(CPrintToFile, "CPrintToFile", p),
      DIALOG(CPrinterSetup, "CPrinterSetup", p),
      DIALOG(CPrintingOptionsDialog, "CPrintingOptionsDialog", p, in.pages),
      DIALOG(CPrintPreview, "CPrintPreview"),
  };
  return cases;
}

class UnshownDialog : public ::testing::TestWithParam<size_t> {};

TEST_P(UnshownDialog, MadeAndDestroyedWithoutHarm)
{
  EntryServer s;
  NEED_SERVER(s);
  if (!VRX_GetApplicationShell()) VRX_SetApplicationShell(AppShell());
  Inputs in;
  const Case &c = Cases()[GetParam()];
  c.makeAndDrop(AppShell(), in, *s.db);
  Flush();
  // the application shell still works: another dialog comes and goes
  delete new CAlert("CAlert", AppShell(), 1);
  Flush();
}

INSTANTIATE_TEST_SUITE_P(EveryClass, UnshownDialog, ::testing::Range<size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<size_t> &info) { return std::string(Cases()[info.param].name); });

}  // namespace
