/* CPrintToFile: the modal "Select File" dialog that chooses the output
** file of a print to file.
**
**   form "CPrintToFile": label "File:", fileNameSelect (path field with
**   Browse), btn_cancel, btn_ok
**
** Display returns 1 after OK on an accepted path; the caller's file
** pointer then points to a new CFile (the caller's) for it.
*/
#ifndef CPRINTTOFILE_H
#define CPRINTTOFILE_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_PrintToFile.h"

class CFile;
class CFileSelectionField;

class CPrintToFile : public BxUIComponent, public CDialog, public VRX_PrintToFile {
public:
  static int Display(Widget parent, CFile **file);

  CPrintToFile(const char *name, Widget parent);
  ~CPrintToFile() override;

  const char *className() override { return "CPrintToFile"; }
  virtual void create(Widget parent);
  virtual void doCancel(Widget w, XtPointer client, XtPointer call);
  virtual void doOK(Widget w, XtPointer client, XtPointer call);
  void InitializeDialog(CFile **file);

protected:
  void GetPath(VRX_String &path) override;
  void ClearPath() override;
  int AskReplace(VRX_String &message, unsigned short titleId) override;
  void ShowError(unsigned short messageId, unsigned short titleId) override;

private:
  CFileSelectionField *mField;   // owned
  Widget mForm, mLabel, mCancel, mOK;
};

#endif
