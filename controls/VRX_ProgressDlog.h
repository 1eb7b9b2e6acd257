/* VRX_ProgressDlog: the portable half of the modal progress dialog. The
** caller's progress procedure is called again and again, one step of the
** job each time; it answers 0 to be called again, 1 or 2 when the job is
** done. Cancel asks the confirm-cancel question first.
*/
#ifndef VRX_PROGRESSDLOG_H
#define VRX_PROGRESSDLOG_H

#include "VRX_String.h"
#include "morvane/defs.h"

class VRX_ProgressDlog;

typedef S32 VRX_DlgProgressResult;  // 0 go on; 1, 2 done
typedef S32 VRX_DlgProgressMode;
typedef VRX_DlgProgressResult (*VRX_ProgressProc)(VRX_ProgressDlog *dialog, void *data);

class VRX_ProgressDlog {
public:
  enum { kGoOn = 0, kDone = 1, kFinished = 2 };

  VRX_ProgressDlog();
  virtual ~VRX_ProgressDlog();

  /* A progress dialog over the current shell, not shown yet; Run shows it. */
  static VRX_ProgressDlog *CreateProgressDlog();
  /* Creates, fills and runs one; false when the user cancelled. */
  static bool StartProgressDlog(VRX_ProgressProc proc, void *data, VRX_String &title, VRX_String &caption,
                                VRX_String &confirmCancel, unsigned long maximum, unsigned long value);

  /* Shows the dialog this is part of until the job ends or a cancel is
  ** confirmed, then deletes it: this object is gone afterwards. True unless
  ** the user cancelled. */
  virtual bool Run() = 0;
  virtual void FillData();
  virtual void SetData(VRX_ProgressProc proc, void *data, VRX_String &title, VRX_String &caption,
                       VRX_String &confirmCancel, unsigned long maximum, unsigned long value);
  virtual void SetProgressProc(VRX_ProgressProc proc, void *data);
  virtual void SetProgressMaximum(unsigned long maximum);
  virtual void SetProgressValue(unsigned long value);
  virtual void SetProgressMode(VRX_DlgProgressMode mode);
  virtual void SetTitle(VRX_String &title);
  virtual void SetTitle(unsigned long textId);
  virtual void SetCaption(VRX_String &caption);
  virtual void SetCaption(unsigned long textId);
  virtual void SetConfirmCancelString(VRX_String &text);
  virtual void SetConfirmCancelString(unsigned long textId);
  virtual void SetCancelButtonTitle(VRX_String &text);
  virtual void SetCancelButtonTitle(unsigned long textId);
  /* 0 without a procedure, else its answer. */
  virtual VRX_DlgProgressResult CallProgressProc();
  virtual int OnCancel();
  /* The confirm-cancel question; true for Yes. */
  virtual int ConfirmCancel();

  unsigned long GetProgressValue() const { return mValue; }
  unsigned long GetProgressMaximum() const { return mMaximum; }
  int IsCancelled() const { return mCancelled; }

protected:
  VRX_DlgProgressMode mMode;
  U32 mValue;
  U32 mMaximum;
  void *mProcData;
  VRX_ProgressProc mProgressProc;
  S32 mCancelled;
  VRX_String mTitle;
  VRX_String mCaption;
  VRX_String mConfirmCancel;
  VRX_String mCancelTitle;
};

#endif
