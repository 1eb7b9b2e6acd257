/* CFileSelectDlog: the modal file chooser, a Motif file selection box run
** in one of four modes. OK turns the selection into a full path (a relative
** selection is taken in the box's directory), checks it for the mode with
** the program's alerts and closes only when it may be used.
*/
#ifndef CFILESELECTDLOG_H
#define CFILESELECTDLOG_H

#include "FSD_Mode.h"
#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_String.h"


/* The alerts of the path checks; the dialog's own show the program's alerts. */
class FSD_Prompts {
public:
  virtual ~FSD_Prompts() {}
  virtual void Error(Widget parent, const VRX_String &message) = 0;
  virtual void Warning(Widget parent, const VRX_String &message) = 0;
  /* True for Yes. */
  virtual bool Ask(Widget parent, const VRX_String &message) = 0;
};

class CFileSelectDlog : public BxUIComponent, public CDialog {
public:
  CFileSelectDlog(Widget parent, FSD_MODE mode, const VRX_String *startPath, const VRX_String *title);
  ~CFileSelectDlog() override;

  static bool Display(Widget parent, FSD_MODE mode, VRX_String &output, const VRX_String *startPath = nullptr,
                      const VRX_String *title = nullptr);
  static bool Display(Widget parent, FSD_MODE mode, VRX_String &defaultFileName, VRX_String &output,
                      const VRX_String *startPath = nullptr, const VRX_String *title = nullptr);

  const char *className() override { return "CFileSelectDlog"; }
  virtual void create(Widget parent);
  virtual void DoHelp();
  virtual void DoOk(const VRX_String &selection, const VRX_String &directory);
  virtual void DoCancel();
  virtual void DoFileTextUpdate();
  virtual void GetOutput(VRX_String &out);
  void SetDefaultFileName(VRX_String &name) { mDefaultFileName = name; }

  /* True when the path may be used in the mode; otherwise after an alert. */
  static bool VerifyPath(Widget parent, FSD_MODE mode, const VRX_String &path);
  /* The path OK makes of a selection in the box's directory: an empty one
  ** stands for the default name; one that does not begin with "/" or "~" is
  ** taken in the directory, "./" and "../" kept. */
  static VRX_String FullPath(const VRX_String &selection, const VRX_String &directory,
                             const VRX_String &defaultFileName);

  Widget FileBox() const { return mFileBox; }

  /* The alerts of VerifyPath; null restores the program's alerts. */
  static void SetPrompts(FSD_Prompts *prompts);
  /* Shows a help topic (by text id) over a widget; nothing until one is installed. */
  static void (*sShowHelp)(Widget w, unsigned short textId);
  /* Called when a dialog was just created, before it is shown (tests). */
  static void (*sCreated)(CFileSelectDlog *dialog);

private:
  struct CallbackRecord {
    CFileSelectDlog *dialog;
    long unused;
  };
  static void HelpCallback(Widget, XtPointer client, XtPointer);
  static void OkCallback(Widget, XtPointer client, XtPointer call);
  static void CancelCallback(Widget, XtPointer client, XtPointer);
  static void TextCallback(Widget, XtPointer client, XtPointer);

  Widget mFileBox;
  VRX_String mPath;
  FSD_MODE mMode;
  CallbackRecord *mCallbackData;  // owned, three records
  VRX_String mDefaultFileName;
};

#endif
