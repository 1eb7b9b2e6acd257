/* CAddrBookPrint: the address-book print dialog, the generic print dialog
** with a frame of its own:
**
**   cAddrBookPrint_frame, title cAddrBookPrint_lblPrint "Print"
**     cAddrBookPrint_form
**       combo_columns                 "1 column", "2 columns", "3 columns"
**       cAddrBookPrint_radioEntries   cAddrBookPrint_btn_allEntries "All Entries",
**                                     cAddrBookPrint_btn_markedEntries "Marked Entries"
**       cAddrBookPrint_radioFields    cAddrBookPrint_btn_allFields "All Fields",
**                                     cAddrBookPrint_btn_columnFields "Column Fields"
**
** Opened on selected entries (page kind 22717) the entries choice is hidden
** and the fields choice takes its place. OK and Preview store the choices
** in the dialog's layout first.
*/
#ifndef CADDRBOOKPRINT_H
#define CADDRBOOKPRINT_H

#include "CDefaultPrint.h"
#include "VRX_AddrBookPrintDialog.h"

class CAddrBookPrint : public CDefaultPrint, public VRX_AddrBookPrintDialog {
public:
  static void Display(Widget parent, VRX_PagesToPrint *pages);
  static void Display(Widget parent, VRX_PagesToPrint *pages, VRX_String fileName);

  CAddrBookPrint(const char *name, Widget parent, VRX_PagesToPrint *pages);
  ~CAddrBookPrint() override;

  const char *className() override { return "CAddrBookPrint"; }
  void create(Widget parent) override;
  void create_CDefaultPrint_receptor(Widget area) override;
  void DoPreview(Widget w, XtPointer client, XtPointer call) override;
  void DoHelp(Widget w, XtPointer client, XtPointer call) override;
  void doOK(Widget w, XtPointer client, XtPointer call) override;
  int GetData() override;
  void SetData() override;
  VRX_TPopupMenu<unsigned long> *GetColumnsPopup() override;
  void OnInitDialog() override;

private:
  CU32ComboBox *mColumns;   // owned
  Widget mFrame, mFrameForm, mRadioFields, mRadioEntries;
  Widget mAllFields, mColumnFields, mAllEntries, mMarkedEntries;
};

#endif
