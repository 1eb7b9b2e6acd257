/* VRX_TaskPageBase: what the task dialog asks of each of its pages.
** PrepareToHide answers whether the page may be left (and the dialog
** closed with OK); it writes the page's values into the task record. */
#ifndef VRX_TASKPAGEBASE_H
#define VRX_TASKPAGEBASE_H

class VRX_TaskDialog;

class VRX_TaskPageBase {
public:
  virtual ~VRX_TaskPageBase() {}
  virtual void PreparePage(VRX_TaskDialog *dialog) { mDialog = dialog; }
  virtual void PrepareToDisplay() { SetPageData(); }
  virtual int PrepareToHide() { return GetPageData(); }
  /* Widgets to fields; 0 keeps the page. */
  virtual int GetPageData() = 0;
  /* Fields to widgets. */
  virtual void SetPageData() = 0;

protected:
  VRX_TaskDialog *mDialog = nullptr;
};

#endif
