// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "COPPageSettings.h"

#include <Xm/Form.h>
#include <Xm/ToggleB.h>

#include "CAgendaPrefsParts.h"
#include "CAlert.h"
#include "CDatePeriod.h"
#include "CFileSelectionField.h"
#include "CUtils.h"
#include "CWindowCore.h"
#include "DialogParts.h"

using namespace AgendaPrefsParts;
using DialogParts::Forward;

namespace {

const unsigned short kBlankTitle = 1131;
const unsigned short kPathLength = 128;

Widget PageForm(Widget parent, const char *name)
{
  return XtVaCreateWidget(name, xmFormWidgetClass, parent, nullptr);
}

/* A titled frame across the page below above, holding a form or box. */
Widget FrameBelow(Widget page, Widget above, const char *name, const char *titleName, const char *title)
{
  Widget frame = Frame(page, name, titleName, title);
  PlaceBelow(frame, above, 10);
  return frame;
}

CDatePeriod *NewPeriod(Widget parent, const char *name, const char *label)
{
  CDatePeriod *p = new CDatePeriod(name);
  p->create(parent);
  CUtils::SetLabelString(p->GetLabel(), VRX_String(label));
  p->manage();
  return p;
}

}  // namespace

// ---- Location ----

COPPageLocation::COPPageLocation(const char *name) : BxUIComponent(name), VRX_OPPageLocation(*VRX_Database::sDB) {}

COPPageLocation::~COPPageLocation() { delete mField; }

void COPPageLocation::create(Widget parent)
{
  _w = PageForm(parent, _name);
  installDestroyHandler();
  Widget frame = FrameBelow(_w, nullptr, "frame", "s_filelocation", "Off-line File Location");
  Widget form = XtVaCreateManagedWidget("form1", xmFormWidgetClass, frame, XmNmarginWidth, 8, XmNmarginHeight, 8,
                                        nullptr);
  Widget label = Label(form, "s_dirName", "Directory Name:");
  XtVaSetValues(label, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 8, XmNleftAttachment, XmATTACH_FORM, nullptr);
  mField = new CFileSelectionField("fs_download");
  mField->create(form);
  mField->SetFileSelectMode(FSD_SELECT_DIRECTORY);
  mField->SetFileNameMaxLength(kPathLength);
  XtVaSetValues(mField->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_WIDGET,
                XmNleftWidget, label, XmNleftOffset, 8, XmNrightAttachment, XmATTACH_FORM, nullptr);
  mField->manage();
  mCreateDirToggle = Toggle(form, "btn_createDir", "Create directory if none exists");
  XtVaSetValues(mCreateDirToggle, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mField->baseWidget(),
                XmNtopOffset, 8, XmNleftAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, nullptr);
}

int COPPageLocation::GetPageData()
{
  VRX_String typed;
  mField->GetFileSelection(typed, 0);
  mDirectory = NormalisedDirectory(typed.GetText());
  mCreateDir = GetState(mCreateDirToggle);
  return 1;
}

void COPPageLocation::SetPageData()
{
  mField->SetFileSelection(mDirectory);
  SetState(mCreateDirToggle, mCreateDir);
}

// ---- Download ----

COPPageDownload::COPPageDownload(const char *name) : BxUIComponent(name), VRX_OPPageDownload(*VRX_Database::sDB) {}

COPPageDownload::~COPPageDownload()
{
  delete mPrevious;
  delete mNext;
}

void COPPageDownload::create(Widget parent)
{
  _w = PageForm(parent, _name);
  installDestroyHandler();
  Widget exit = FrameBelow(_w, nullptr, "frame1", "s_exitOpt", "Options On Exit");
  Widget box = RadioBox(exit, "radioBox");
  mAlwaysToggle = Toggle(box, "btn_always", "Always download", true);
  mPromptToggle = Toggle(box, "btn_prompt", "Prompt before download", true);
  mNeverToggle = Toggle(box, "btn_never", "Never download", true);
  Widget period = FrameBelow(_w, exit, "frame", "s_download", "Download Period");
  Widget column = Column(period, "rowColumn");
  Widget box1 = RadioBox(column, "radioBox1");
  mRangeToggle = Toggle(box1, "btn_downloadRange", "Download entries from:", true,
                        Forward<COPPageDownload, &COPPageDownload::DoToggleDownloadRange>, this);
  mAllToggle = Toggle(box1, "btn_downloadAll", "Download all entries", true,
                      Forward<COPPageDownload, &COPPageDownload::DoDownloadAll>, this);
  Widget form2 = Column(column, "form2");
  XtVaSetValues(form2, XmNmarginWidth, 25, nullptr);
  mPrevious = NewPeriod(form2, "dp_previous", "the previous");
  mNext = NewPeriod(form2, "dp_next", "to the next");
}

void COPPageDownload::SetPeriodsSensitive(int on)
{
  mPrevious->SetSensitive((char)on);
  mNext->SetSensitive((char)on);
}

void COPPageDownload::DoToggleDownloadRange(Widget, XtPointer, XtPointer)
{
  SetPeriodsSensitive(GetState(mRangeToggle));
  OnDownloadPeriod();
}

void COPPageDownload::DoDownloadAll(Widget, XtPointer, XtPointer)
{
  SetPeriodsSensitive(0);
  OnDownloadPeriod();
}

void COPPageDownload::FocusFromField() { mPrevious->SelectAll(); }

int COPPageDownload::GetPageData()
{
  mRange = GetState(mRangeToggle);
  if (mRange) {
    unsigned short unit = 0;
    mFromValue = mPrevious->GetValue();
    mPrevious->GetPeriod(unit, CDatePeriod::kFourUnits);
    mFromUnit = unit;
    mToValue = mNext->GetValue();
    mNext->GetPeriod(unit, CDatePeriod::kFourUnits);
    mToUnit = unit;
  }
  mOnExit = GetState(mAlwaysToggle);
  mPrompt = GetState(mPromptToggle);
  mNever = GetState(mNeverToggle);
  return 1;
}

void COPPageDownload::SetPageData()
{
  SetState(mRangeToggle, mRange);
  SetState(mAllToggle, !mRange);
  const auto unit = [](S32 u) { return (unsigned short)(u >= 0 && u <= 3 ? u : 2); };
  mPrevious->SetValue(mFromValue);
  mPrevious->SetPeriod(unit(mFromUnit), CDatePeriod::kFourUnits);
  mNext->SetValue(mToValue);
  mNext->SetPeriod(unit(mToUnit), CDatePeriod::kFourUnits);
  SetPeriodsSensitive(mRange);
  SetState(mAlwaysToggle, mOnExit);
  SetState(mPromptToggle, mPrompt);
  SetState(mNeverToggle, mNever);
}

// ---- Reconcile ----

COPPageReconcile::COPPageReconcile(const char *name)
    : BxUIComponent(name), VRX_OPPageReconcile(*VRX_Database::sDB)
{
}

void COPPageReconcile::create(Widget parent)
{
  _w = PageForm(parent, _name);
  installDestroyHandler();
  mRedownload = Toggle(_w, "btn_redownload", "Update Off-line Agenda from Server after Upload", false,
                       Forward<COPPageReconcile, &COPPageReconcile::DoToggleUpdateCallback>, this);
  PlaceBelow(mRedownload, nullptr, 10);
  Widget conflicts = FrameBelow(_w, mRedownload, "frame2", "s_Conflicts", "Conflicts");
  Widget box2 = RadioBox(conflicts, "radioBox2");
  mCheck = Toggle(box2, "btn_checkConflicts", "Check for Conflicts when Uploading", true);
  mIgnore = Toggle(box2, "btn_ignoreConflicts", "Ignore Conflicts when Uploading", true,
                   Forward<COPPageReconcile, &COPPageReconcile::DoIgnoreConflictsCallback>, this);
  Widget modified = FrameBelow(_w, conflicts, "frame1", "s_OffLineEntryModified",
                               "Off-line Entry Modified, Server Entry Modified");
  Widget box1 = RadioBox(modified, "radioBox1");
  mAskModify = Toggle(box1, "btn_reconcileModifications", "Show Reconciliation Dialog", true);
  mModify = Toggle(box1, "btn_modify", "Change Server Entry", true);
  Widget deleted = FrameBelow(_w, modified, "frame", "s_OffLineEntryDelete",
                              "Off-line Entry Deleted, Server Entry Unmodified");
  Widget box = RadioBox(deleted, "radioBox");
  mAskDelete = Toggle(box, "btn_reconcileDeletions", "Show Reconciliation Dialog", true);
  mDelete = Toggle(box, "btn_allowDelete", "Delete Server Entry", true);
}

void COPPageReconcile::DoToggleUpdateCallback(Widget, XtPointer, XtPointer) { OnUpdateLocal(); }

void COPPageReconcile::DoIgnoreConflictsCallback(Widget, XtPointer, XtPointer call)
{
  const XmToggleButtonCallbackStruct *data = static_cast<XmToggleButtonCallbackStruct *>(call);
  if (data ? data->set : GetState(mIgnore)) OnIgnoreConflicts();
}

void COPPageReconcile::ShowAlert(unsigned long textId)
{
  CAlert::DisplayError(CWindowCore::GetCurrentShell(), (U16)textId, kBlankTitle, 0);
}

int COPPageReconcile::GetPageData()
{
  mUpdateAfterUpload = GetState(mRedownload);
  mAskOnDeletions = GetState(mAskDelete);
  mAskOnModifications = GetState(mAskModify);
  mIgnoreConflicts = GetState(mIgnore);
  return 1;
}

void COPPageReconcile::SetPageData()
{
  SetState(mRedownload, mUpdateAfterUpload);
  SetState(mIgnore, mIgnoreConflicts);
  SetState(mCheck, !mIgnoreConflicts);
  SetState(mAskModify, mAskOnModifications);
  SetState(mModify, !mAskOnModifications);
  SetState(mAskDelete, mAskOnDeletions);
  SetState(mDelete, !mAskOnDeletions);
}
