/* The path field with its browse button. */
#include "CFileSelectionField.h"

#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/ScrolledW.h>
#include <Xm/Text.h>

#include "CFile.h"
#include "CTextField.h"

namespace {
CFileSelectionField::Browser sBrowser = nullptr;
const String kDefaults[] = {const_cast<String>("*btn_browse.labelString: Browse..."), nullptr};
}

void CFileSelectionField::SetBrowser(Browser browser) { sBrowser = browser; }

CFileSelectionField::CFileSelectionField(const char *name) : BxUIComponent(name) {}

CFileSelectionField::~CFileSelectionField() { delete[] mRecords; }

void CFileSelectionField::widgetDestroyed()
{
  mForm = mBrowse = mScrolled = mText = nullptr;
  BxUIComponent::widgetDestroyed();
}

const char *CFileSelectionField::className() { return "CFileSelectionField"; }

void CFileSelectionField::create(Widget parent)
{
  mRecords = new CallbackRecord[4];
  setDefaultResources(parent, kDefaults);
  mForm = XtVaCreateWidget(_name, xmFormWidgetClass, parent, nullptr);
  _w = mForm;
  installDestroyHandler();
  mBrowse = XtVaCreateManagedWidget("btn_browse", xmPushButtonWidgetClass, mForm, XmNwidth, 100, XmNheight, 30,
                                    XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 2, XmNrightAttachment,
                                    XmATTACH_FORM, XmNrightOffset, 0, XmNrecomputeSize, False, nullptr);
  mRecords[0].Add(mBrowse, XmNactivateCallback, this, &CFileSelectionField::DoBrowse);
  mScrolled = XtVaCreateManagedWidget("scrolledWindow", xmScrolledWindowWidgetClass, mForm, XmNwidth, 288,
                                      XmNheight, 53, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 0,
                                      XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 0, XmNrightAttachment,
                                      XmATTACH_WIDGET, XmNrightWidget, mBrowse, XmNrightOffset, 5, nullptr);
  mText = XtVaCreateManagedWidget("text", xmTextWidgetClass, mScrolled, XmNeditMode, XmSINGLE_LINE_EDIT,
                                  XmNscrollHorizontal, True, XmNscrollVertical, False, XmNscrollLeftSide, False,
                                  XmNcursorPositionVisible, False, nullptr);
  mRecords[1].Add(mText, XmNfocusCallback, this, &CFileSelectionField::DoFocus);
  mRecords[2].Add(mText, XmNlosingFocusCallback, this, &CFileSelectionField::DoLosingFocus);
  mRecords[3].Add(mText, XmNvalueChangedCallback, this, &CFileSelectionField::DoValueChanged);
  CTextOverrideTranslations(mText);
}

void CFileSelectionField::SetFileSelectMode(FSD_MODE mode) { mMode = mode; }

void CFileSelectionField::SetFileSelection(const VRX_String &path)
{
  if (mText == nullptr) return;
  VRX_String text = path;
  text.Trim();
  XmTextSetString(mText, const_cast<char *>(text.GetText()));
  XmTextSetInsertionPosition(mText, 0);
}

void CFileSelectionField::SetFileSelection(char *path) { SetFileSelection(VRX_String(path)); }

void CFileSelectionField::GetFileSelection(VRX_String &path, int addDefaultDirectory)
{
  VRX_String text;
  if (mText) {
    char *value = XmTextGetString(mText);
    text = value;
    XtFree(value);
  }
  text.Trim();
  VRX_String directory;
  if (mMode != FSD_SELECT_DIRECTORY) {
    CFile::GetPathFromFilename(text.GetText(), directory);
    path = directory.GetSize() == 0 && addDefaultDirectory ? "./" + text : text;
  } else if (text.GetSize() == 0) {
    path = "./";
  } else {
    if (text[text.GetSize() - 1] != '/') text += "/";
    CFile::GetPathFromFilename(text.GetText(), directory);
    path = directory.GetSize() == 0 && addDefaultDirectory ? VRX_String("./") : directory;
  }
  path.Trim();
}

void CFileSelectionField::SetFileNameMaxLength(unsigned short length)
{
  if (mText) XmTextSetMaxLength(mText, length);
}

void CFileSelectionField::DoBrowse(Widget, long, XtPointer)
{
  if (sBrowser == nullptr) return;
  VRX_String path;
  GetFileSelection(path, 1);
  if (sBrowser(mForm, mMode, path)) SetFileSelection(path);
}

void CFileSelectionField::DoFocus(Widget w, long, XtPointer)
{
  XtVaSetValues(w, XmNcursorPositionVisible, True, nullptr);
}

void CFileSelectionField::DoLosingFocus(Widget w, long, XtPointer)
{
  XtVaSetValues(w, XmNcursorPositionVisible, False, nullptr);
}

void CFileSelectionField::DoValueChanged(Widget, long, XtPointer) { BroadcastMessage(kMsgChanged, this); }
