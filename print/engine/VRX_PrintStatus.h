/* VRX_PrintStatus: the logic of the print status dialog of a printer run.
**
** Start (the dialog is mapped) makes the PostScript device on the output
** file and the printing context, begins the run and registers the work
** procedure; Step (one call of the work procedure) prints one sheet and,
** after the last one, ends the run and provides the output: nothing more
** for a configuration that prints to a file, else the print command is run
** on the file and what it wrote is shown. Cancel stops the run and deletes
** the output file; OK deletes it unless it is the result.
**
** States: idle -> printing (work procedure registered) -> finished (OK
** sensitive and focused) or failed. A failure removes the work procedure
** and stops the run before it is reported: Start and Step record it
** (module "CPrintStatus", label 100 or 200) and throw 1003, which the
** Motif side's callbacks catch and show.
**
** The widget side is the subclass's: the pure virtual operations below.
*/
#ifndef VRX_PRINTSTATUS_H
#define VRX_PRINTSTATUS_H

#include "VRX_PrintCommand.h"
#include "VRX_PrintSources.h"

class CFile;
class CPostScriptDeviceContext;
class VRX_Database;
class VRX_PrintingContext;
class VRX_SharedData;

class VRX_PrintStatus {
public:
  enum EState { eIdle, ePrinting, eFinished, eFailed };

  /* Nothing is owned but what the run creates; the file object is the
  ** caller's and need not be open. */
  VRX_PrintStatus(VRX_Database &db, VRX_SharedData &cache, const VRX_PrintLayout *layout,
                  const VRX_PrintRequest *request, const VRX_PrinterSetup *setup, CFile *file);
  virtual ~VRX_PrintStatus();
  VRX_PrintStatus(const VRX_PrintStatus &) = delete;
  VRX_PrintStatus &operator=(const VRX_PrintStatus &) = delete;

  void Start();
  /* true when the work procedure is finished. */
  bool Step();
  void Cancel();
  void Ok();
  /* The window manager closed the dialog: the run stops, the file stays. */
  void Abandon();
  int ProvideOutput();

  EState GetState() const { return mState; }
  unsigned short GetSheetNumber() const { return mSheet; }
  const VRX_PrintCommandResult &GetCommandResult() const { return mCommand; }
  CPostScriptDeviceContext *GetDevice() const { return mDevice; }

protected:
  virtual void ShowPageNumber(const VRX_String &text) = 0;
  virtual void ShowFileName(const VRX_String &text) = 0;
  virtual void ShowStatus(const VRX_String &text) = 0;
  virtual void SetOkSensitive(int sensitive) = 0;
  virtual void SetCancelSensitive(int sensitive) = 0;
  virtual void FocusOk() = 0;
  virtual void RegisterWorkProcedure() = 0;
  virtual void RemoveWorkProcedure() = 0;
  /* 2 OK, 3 Cancel. */
  virtual void EndDialog(int result) = 0;
  /* "Removing File Failure" (4203) titled "Print Dialog" (4192). */
  virtual void ShowRemoveFailure() = 0;

private:
  [[noreturn]] void Fail(long label, int code);
  void ShowSheet();
  void RemoveOutputFile();
  void EndRun();

  VRX_Database &mDatabase;
  VRX_SharedData &mCache;
  const VRX_PrintLayout *mLayout;     // not owned
  const VRX_PrintRequest *mRequest;   // not owned
  const VRX_PrinterSetup *mSetup;     // not owned
  CFile *mFile;                       // not owned
  VRX_PrintingContext *mContext = nullptr;     // owned
  CPostScriptDeviceContext *mDevice = nullptr; // owned
  EState mState = eIdle;
  unsigned short mSheet = 0;
  int mWorkProcedure = 0;             // registered
  VRX_PrintCommandResult mCommand;
};

#endif
