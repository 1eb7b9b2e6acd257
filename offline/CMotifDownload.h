/* CMotifDownload: the download in the running program: the modal window
** "Download Status" with two labelled bars and Cancel, which runs the
** download engine from an Xt work procedure, one unit of work per idle
** moment, and the engine's platform hooks over the one CDatabase.
**
**   dialog shell, form "CMotifDownload"
**     data_current / progCurrentForm > TotalProgress    within the step
**     data_total   / progTotalForm   > CurrentProgress  over the steps
**     buttonBox > btn_cancel                            asks to stop
** The window manager's close asks the same question.
**
** The bars follow the engine's counts no more often than the eye can see
** (kBarIntervalMs): an update inside that time after the last one shown
** is passed over, unless a caption changes or a bar reaches its end (once:
** a bar shown full stays so without being drawn again); an update that
** changes nothing shown is always passed over. */
#ifndef CMOTIFDOWNLOAD_H
#define CMOTIFDOWNLOAD_H

#include <X11/Intrinsic.h>

#include <string>

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_Download.h"

class CDatabase;
class CDatabaseLSTHooks;

class CMotifDownload : public BxUIComponent, public CDialog, public VRX_Download {
public:
  CMotifDownload(const char *name, Widget parent, CDatabase &db, CDatabaseLSTHooks &files);
  ~CMotifDownload() override;

  /* The download with the flags 1, 1, 0, 1. */
  static int Display(Widget parent);
  /* 1 when the download finished; 0 when it failed, was cancelled or had
  ** nothing to do. */
  static int Display(Widget parent, const VRX_DownloadFlags &flags);
  /* The running window, null when none (for the tests). */
  static CMotifDownload *Shown() { return sShown; }

  const char *className() override { return "CMotifDownload"; }
  virtual void create(Widget parent);
  bool Run() override { return Show(this) == 2; }
  void DoAbnormalClose() override { DoCancel(); }

  VRX_Profile *ReturnProfile(VRX_String &fileName) override;
  void InitProgress(U32 totalMax, U32 totalValue, const VRX_String &totalCaption, U32 currentMax, U32 currentValue,
                    const VRX_String &currentCaption, U32 subMax, U32 subValue) override;
  void UpdateProgress(U32 subValue, U32 subMax, U32 currentValue, U32 currentMax, const VRX_String *currentCaption,
                      U32 totalValue, U32 totalMax, const VRX_String *totalCaption) override;
  int AskUser(const VRX_String &question) override;
  void ShowServiceError(const char *module, int label, unsigned long code) override;
  void StartUpload(VRX_UploadFlags &flags) override;
  void MoveLSTFromTemp() override;
  void MoveLSTToTemp(int removeSource) override;
  void DeleteTempFiles() override;
  void PrepareOfflineDirectory() override;
  int LSTQueueWaiting() override;

  enum { kBarIntervalMs = 40 };
  /* The clock of the bars' updates, in milliseconds (for the tests). */
  void SetBarClock(double (*nowMs)()) { mBarClock = nowMs; }

  void DoCancel();
  /* One slice of units of work; true when the download ended. */
  bool DoContinueDownload();
  static bool Interrupted(void *client);

private:
  static Boolean WorkProc(XtPointer client);
  static void MapCallback(Widget w, XtPointer client, XtPointer call);
  static void CancelCallback(Widget w, XtPointer client, XtPointer call);
  /* A bar's maximum and value as shown: a maximum of 0 as 1, the value
  ** no greater than it. */
  struct Bar {
    U32 max = 1, value = 0;
    static Bar Of(U32 max, U32 value);
    bool AtEnd() const { return value >= max; }
    bool operator==(const Bar &o) const { return max == o.max && value == o.value; }
  };
  static void SetBar(Widget bar, U32 max, U32 value);
  static void SetLabel(Widget label, const VRX_String *text);

  CDatabase &mDB;
  CDatabaseLSTHooks &mHooks;
  Widget mForm = nullptr, mButtonBox = nullptr, mCurrentLabel = nullptr, mCurrentForm = nullptr,
         mTotalLabel = nullptr, mTotalForm = nullptr, mCancel = nullptr;
  Widget mCurrentBar = nullptr, mTotalBar = nullptr;   // "CurrentProgress", "TotalProgress"
  XtWorkProcId mWorkProc = 0;
  double (*mBarClock)();
  double mBarsShownAt = 0;
  bool mBarsShown = false;
  Bar mShownInner, mShownOuter;   // within the step, over the steps
  std::string mShownCurrent, mShownTotal;   // the captions shown
  bool mPaused = false;
  int mEnd = 0;   // the engine's last answer: 1 failed, 2 finished
  static CMotifDownload *sShown;
};

#endif
