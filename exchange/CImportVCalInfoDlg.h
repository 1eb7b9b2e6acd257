/* CImportVCalInfoDlg: the modal "Entry Details" of the vCalendar review:
** the occurrences ("data_occurences") and the description
** ("data_comments") of one entry, and "pushButton" (Done). */
#ifndef CIMPORTVCALINFODLG_H
#define CIMPORTVCALINFODLG_H

#include "VRX_String.h"

#include "BxUIComponent.h"
#include "CDialog.h"

class CScrolledText;

class CImportVCalInfoDlg : public BxUIComponent, public CDialog {
public:
  static int Display(Widget parent, VRX_String &occurrences, VRX_String &comments);
  CImportVCalInfoDlg(const char *name, Widget parent, VRX_String &occurrences, VRX_String &comments);
  ~CImportVCalInfoDlg() override;

  const char *className() override { return "CImportVCalInfoDlg"; }
  virtual void create(Widget parent);
  virtual void DoDone();

  CScrolledText *Occurrences() const { return mOccurrences; }
  CScrolledText *Comments() const { return mComments; }

private:
  CScrolledText *mComments = nullptr;
  CScrolledText *mOccurrences = nullptr;
  Widget mForm = nullptr, mDone = nullptr;
};

#endif
