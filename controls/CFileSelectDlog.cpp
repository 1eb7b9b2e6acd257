#include "CFileSelectDlog.h"

#include <Xm/FileSB.h>
#include <Xm/List.h>
#include <Xm/TextF.h>
#include <Xm/Text.h>

#include <cstring>

#include "CAlert.h"
#include "CFile.h"
#include "CUtils.h"

namespace {

const U16 kBlankTitle = 1131;
const U16 kHelpTopics[] = {0, 10311, 10312, 10313};
const U16 kTitles[] = {4505, 4505, 4506, 4504};

VRX_String Filled(U16 id, const VRX_String &one, const char *two = nullptr)
{
  VRX_String format, out;
  format.Load(id);
  if (two)
    out.Format(&format, one.GetText(), two);
  else
    out.Format(&format, one.GetText());
  return out;
}

class AlertPrompts : public FSD_Prompts {
public:
  void Error(Widget parent, const VRX_String &message) override
  {
    VRX_String m(message);
    CAlert::DisplayError(parent, m, kBlankTitle, 0);
  }
  void Warning(Widget parent, const VRX_String &message) override
  {
    VRX_String m(message);
    CAlert::DisplayWarning(parent, m, kBlankTitle);
  }
  bool Ask(Widget parent, const VRX_String &message) override
  {
    VRX_String m(message);
    return CAlert::AskQuestion(parent, m, kBlankTitle, CAlert::kYes, 0) == 0;
  }
};

AlertPrompts sAlerts;
FSD_Prompts *sPrompts = &sAlerts;

VRX_String TextOf(XmString s)
{
  VRX_String out;
  char *text = nullptr;
  if (s && XmStringGetLtoR(s, XmFONTLIST_DEFAULT_TAG, &text)) out = text;
  XtFree(text);
  return out;
}

bool BeginsWith(const VRX_String &s, const char *prefix)
{
  return std::strncmp(s.GetText(), prefix, std::strlen(prefix)) == 0;
}

}  // namespace

void (*CFileSelectDlog::sShowHelp)(Widget, unsigned short) = nullptr;
void (*CFileSelectDlog::sCreated)(CFileSelectDlog *) = nullptr;

void CFileSelectDlog::SetPrompts(FSD_Prompts *prompts) { sPrompts = prompts ? prompts : &sAlerts; }

CFileSelectDlog::CFileSelectDlog(Widget parent, FSD_MODE mode, const VRX_String *startPath,
                                 const VRX_String *title)
    : BxUIComponent("CFileSelectDialog"), CDialog("CFileSelectDialog", parent, 0), mFileBox(nullptr), mMode(mode),
      mCallbackData(nullptr)
{
  create(mShell);
  XtVaSetValues(mFileBox, XmNfileTypeMask, mode == FSD_SELECT_DIRECTORY ? XmFILE_DIRECTORY : XmFILE_REGULAR,
                NULL);
  VRX_String heading;
  if (title)
    heading = *title;
  else
    heading.Load(kTitles[mode >= FSD_ANY && mode <= FSD_SAVE_AS ? mode : FSD_ANY]);
  CUtils::SetWindowTitle(mShell, heading);
  if (startPath && startPath->GetSize()) {
    VRX_String dir, name;
    CFile::GetPathFromFilename(startPath->GetText(), dir);
    CFile::GetNameFromFilePath(startPath->GetText(), name);
    XmString mask = XmStringCreateLocalized(const_cast<char *>(dir.GetText()));
    XmFileSelectionDoSearch(mFileBox, dir.GetSize() ? mask : nullptr);
    XmStringFree(mask);
    Widget text = XmFileSelectionBoxGetChild(mFileBox, XmDIALOG_TEXT);
    const VRX_String &shown = mode == FSD_SELECT_DIRECTORY ? dir : name;
    if (XmIsTextField(text)) {
      XmTextFieldSetString(text, const_cast<char *>(shown.GetText()));
      XmTextFieldSetInsertionPosition(text, 0);
    } else {
      XmTextSetString(text, const_cast<char *>(shown.GetText()));
      XmTextSetInsertionPosition(text, 0);
    }
  }
}

CFileSelectDlog::~CFileSelectDlog()
{
  if (_w) {
    XtRemoveCallback(_w, XtNdestroyCallback, widgetDestroyedCallback, static_cast<BxUIComponent *>(this));
    _w = nullptr;  // the shell, destroyed by the dialog base, takes the box with it
  }
  delete[] mCallbackData;
}

void CFileSelectDlog::create(Widget parent)
{
  Arg args[7];
  Cardinal n = 0;
  XtSetArg(args[n], XmNwidth, 506); n++;
  // The directory apart from the pattern, so that the Directories list
  // shows names, not whole paths that squeeze the Files list beside it.
  XtSetArg(args[n], XmNpathMode, XmPATH_MODE_RELATIVE); n++;
  XtSetArg(args[n], XmNheight, 514); n++;
  XtSetArg(args[n], XmNautoUnmanage, False); n++;
  XtSetArg(args[n], XmNminimizeButtons, False); n++;
  XtSetArg(args[n], XmNdialogStyle, XmDIALOG_FULL_APPLICATION_MODAL); n++;
  mFileBox = XmCreateFileSelectionBox(parent, const_cast<char *>("CFileSelectDialog"), args, n);
  _w = mFileBox;
  installDestroyHandler();
  Widget lists[] = {XmFileSelectionBoxGetChild(mFileBox, XmDIALOG_DIR_LIST),
                    XmFileSelectionBoxGetChild(mFileBox, XmDIALOG_LIST)};
  for (Widget l : lists)
    if (l)
      XtVaSetValues(l, XtVaTypedArg, XmNbackground, XmRString, "White", 6, XtVaTypedArg, XmNforeground, XmRString,
                    "Black", 6, NULL);
  mCallbackData = new CallbackRecord[3];
  for (int i = 0; i < 3; ++i) mCallbackData[i] = {this, 0};
  XtAddCallback(mFileBox, XmNhelpCallback, HelpCallback, &mCallbackData[0]);
  XtAddCallback(mFileBox, XmNokCallback, OkCallback, &mCallbackData[1]);
  XtAddCallback(mFileBox, XmNcancelCallback, CancelCallback, &mCallbackData[2]);
  if (mMode != FSD_ANY)
    XtAddCallback(XmFileSelectionBoxGetChild(mFileBox, XmDIALOG_TEXT), XmNvalueChangedCallback, TextCallback,
                  this);
}

bool CFileSelectDlog::Display(Widget parent, FSD_MODE mode, VRX_String &output, const VRX_String *startPath,
                              const VRX_String *title)
{
  VRX_String name;
  if (startPath) CFile::GetNameFromFilePath(startPath->GetText(), name);
  return Display(parent, mode, name, output, startPath, title);
}

bool CFileSelectDlog::Display(Widget parent, FSD_MODE mode, VRX_String &defaultFileName, VRX_String &output,
                              const VRX_String *startPath, const VRX_String *title)
{
  CFileSelectDlog *dialog = new CFileSelectDlog(parent, mode, startPath, title);
  dialog->SetDefaultFileName(defaultFileName);
  if (sCreated) sCreated(dialog);
  int result = dialog->Show(dialog);
  if (result == kDialogOK) dialog->GetOutput(output);
  delete dialog;
  return result == kDialogOK;
}

void CFileSelectDlog::HelpCallback(Widget, XtPointer client, XtPointer)
{
  static_cast<CallbackRecord *>(client)->dialog->DoHelp();
}

void CFileSelectDlog::OkCallback(Widget, XtPointer client, XtPointer call)
{
  XmFileSelectionBoxCallbackStruct *cb = static_cast<XmFileSelectionBoxCallbackStruct *>(call);
  CFileSelectDlog *self = static_cast<CallbackRecord *>(client)->dialog;
  VRX_String selection, directory;
  if (cb) {
    selection = TextOf(cb->value);
    directory = TextOf(cb->dir);
  }
  self->DoOk(selection, directory);
}

void CFileSelectDlog::CancelCallback(Widget, XtPointer client, XtPointer)
{
  static_cast<CallbackRecord *>(client)->dialog->DoCancel();
}

void CFileSelectDlog::TextCallback(Widget, XtPointer client, XtPointer)
{
  static_cast<CFileSelectDlog *>(client)->DoFileTextUpdate();
}

void CFileSelectDlog::DoHelp()
{
  U16 topic = mMode > FSD_ANY && mMode <= FSD_SAVE_AS ? kHelpTopics[mMode] : 0;
  if (topic && sShowHelp) sShowHelp(mShell, topic);
}

void CFileSelectDlog::DoCancel() { SetResult(kDialogCancel); }

void CFileSelectDlog::DoFileTextUpdate()
{
  Widget text = XmFileSelectionBoxGetChild(mFileBox, XmDIALOG_TEXT);
  char *value = XmIsTextField(text) ? XmTextFieldGetString(text) : XmTextGetString(text);
  bool empty = !value || !*value;
  XtFree(value);
  XtSetSensitive(XmFileSelectionBoxGetChild(mFileBox, XmDIALOG_OK_BUTTON), empty ? False : True);
}

void CFileSelectDlog::GetOutput(VRX_String &out) { out = mPath; }

VRX_String CFileSelectDlog::FullPath(const VRX_String &selection, const VRX_String &directory,
                                     const VRX_String &defaultFileName)
{
  VRX_String name = selection.GetSize() ? selection : defaultFileName;
  // Only a path from the root or a home directory stands on its own; any
  // other is in the box's directory ("subdir/file" as well as "../file").
  if (BeginsWith(name, "/") || BeginsWith(name, "~")) return name;
  VRX_String path = directory;
  if (path.GetSize() && path.GetText()[path.GetSize() - 1] != '/') path += "/";
  path += name;
  return path;
}

void CFileSelectDlog::DoOk(const VRX_String &selection, const VRX_String &directory)
{
  mPath = FullPath(selection, directory, mDefaultFileName);
  if (VerifyPath(mFileBox, mMode, mPath)) SetResult(kDialogOK);
}

bool CFileSelectDlog::VerifyPath(Widget parent, FSD_MODE mode, const VRX_String &path)
{
  CFile file(path);
  VRX_String expanded(file.GetFileName());
  Widget shell = parent;
  while (shell && !XtIsShell(shell)) shell = XtParent(shell);
  switch (mode) {
  case FSD_SELECT_FILE:
    if (!file.Exists()) {
      sPrompts->Error(shell, Filled(4502, expanded));
      return false;
    }
    if (file.IsDirectory()) {
      VRX_String m;
      m.Load(3588);
      sPrompts->Error(shell, m);
      return false;
    }
    if (!file.IsReadable()) {
      sPrompts->Error(shell, Filled(3584, expanded));
      return false;
    }
    return true;
  case FSD_SELECT_DIRECTORY:
    // An existing file that is not a directory is no directory either.
    if (!file.Exists() || !file.IsDirectory()) {
      sPrompts->Error(shell, Filled(4503, expanded));
      return false;
    }
    return true;
  case FSD_SAVE_AS: {
    VRX_String name;
    CFile::GetNameFromFilePath(path.GetText(), name);
    if (!file.Exists()) {
      VRX_String dir;
      if (file.CanCreate(dir) && name.GetSize()) return true;
      sPrompts->Error(parent, Filled(4197, path));
      return false;
    }
    if (file.IsWriteable()) {
      if (!name.GetSize() || file.IsDirectory()) {
        sPrompts->Warning(parent, Filled(4197, path));
        return false;
      }
      return sPrompts->Ask(parent, Filled(4204, expanded, "\n"));
    }
    VRX_String m;
    m.Load(4205);
    sPrompts->Error(parent, m);
    return false;
  }
  default:
    return true;
  }
}
