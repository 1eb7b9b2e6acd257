/* VRX_POPageBase: the logic of a tab of the printing options dialog. The
** dialog points every tab at the one layout it edits (SetOptions); a tab
** fills itself from it (PrepareToDisplay) and writes itself back into it
** (PrepareToHide, 0 when a value was refused after the tab's own alert).
** SetPageData and GetPageData move the tab's fields to and from its
** widgets. */
#ifndef VRX_POPAGEBASE_H
#define VRX_POPAGEBASE_H

class VRX_PrintingOptions;

class VRX_POPageBase {
public:
  VRX_POPageBase() : mOptions(nullptr) {}
  virtual ~VRX_POPageBase() = default;

  void SetOptions(VRX_PrintingOptions *options) { mOptions = options; }
  VRX_PrintingOptions *GetOptions() const { return mOptions; }

  virtual void PrepareToDisplay() = 0;
  virtual int PrepareToHide() = 0;
  virtual void SetPageData() = 0;
  virtual int GetPageData() = 0;

protected:
  VRX_PrintingOptions *mOptions;   // not owned
};

#endif
