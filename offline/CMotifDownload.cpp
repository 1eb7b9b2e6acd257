// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include "CMotifDownload.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include "CAlert.h"
#include "CDatabase.h"
#include "CFile.h"
#include "CMotifUpload.h"
#include "COffline.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_ABStoreConnect.h"
#include "VRX_Except.h"
#include "VRX_LSTMove.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_ProfilePlace.h"
#include "VRX_Profile.h"
#include "XmL.h"
#include "Xmt.h"
#include "lsaddjournal.h"

namespace {
const char kModule[] = "CMotifDownload";
const unsigned long kFileCopy = 0x30101, kReported = 0x19a04;
enum { kBlankTitle = 1131, kTitle = 4526, kConfirmCancel = 22397 };

Widget NewLabel(Widget form, const char *name, Widget above)
{
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNalignment, XmALIGNMENT_BEGINNING,
                                     XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment,
                                     XmATTACH_FORM, XmNrightOffset, 10, XmNtopAttachment,
                                     above ? XmATTACH_WIDGET : XmATTACH_FORM, XmNtopOffset, 10, nullptr);
  if (above) XtVaSetValues(w, XmNtopWidget, above, nullptr);
  return w;
}

/* A form under above holding one progress bar. */
Widget NewBarForm(Widget form, const char *formName, const char *barName, Widget above, Widget &bar)
{
  Widget holder = XtVaCreateManagedWidget(formName, xmFormWidgetClass, form, XmNleftAttachment, XmATTACH_FORM,
                                          XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                                          XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 4,
                                          nullptr);
  bar = XtVaCreateManagedWidget(barName, xmlProgressWidgetClass, holder, XmNshowPercentage, True, XmNheight, 22,
                                XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM,
                                XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, nullptr);
  return holder;
}

double SteadyMs()
{
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* A caption given that differs from the one shown. */
bool NewCaption(const VRX_String *text, const std::string &shown)
{
  return text != nullptr && shown != (text->GetText() ? text->GetText() : "");
}

[[noreturn]] void CopyFailed(long label, int error)
{
  VRX_Except::ThrowServiceError(kModule, label, error ? kFileCopy : kFileCopy);
}
}  // namespace

CMotifDownload *CMotifDownload::sShown = nullptr;

CMotifDownload::CMotifDownload(const char *name, Widget parent, CDatabase &db, CDatabaseLSTHooks &files)
    : BxUIComponent(name), CDialog(name, parent, 0), VRX_Download(db, files), mDB(db), mHooks(files),
      mBarClock(SteadyMs)
{
  create(mShell);
  VRX_String title;
  title.Load(kTitle);
  CUtils::SetWindowTitle(mShell, title);
}

CMotifDownload::~CMotifDownload()
{
  if (mWorkProc) XtRemoveWorkProc(mWorkProc);
  if (sShown == this) sShown = nullptr;
}

void CMotifDownload::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 440, 210);
  _w = mForm;
  installDestroyHandler();
  mCurrentLabel = NewLabel(mForm, "data_current", nullptr);
  mCurrentForm = NewBarForm(mForm, "progCurrentForm", "TotalProgress", mCurrentLabel, mTotalBar);
  mTotalLabel = NewLabel(mForm, "data_total", mCurrentForm);
  mTotalForm = NewBarForm(mForm, "progTotalForm", "CurrentProgress", mTotalLabel, mCurrentBar);
  mButtonBox = XtVaCreateManagedWidget("buttonBox", xmFormWidgetClass, mForm, XmNleftAttachment, XmATTACH_FORM,
                                       XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                                       XmNbottomOffset, 10, XmNheight, 40, nullptr);
  mCancel = DialogParts::NewButton(mButtonBox, "btn_cancel", "Cancel", 38, 62, 4, &CancelCallback, this);
  XtVaSetValues(mForm, XmNdefaultButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNmapCallback, &MapCallback, this);
}

// ---- running ----

int CMotifDownload::Display(Widget parent)
{
  const VRX_DownloadFlags flags = {1, 1, 0, 1};
  return Display(parent, flags);
}

int CMotifDownload::Display(Widget parent, const VRX_DownloadFlags &flags)
{
  CDatabase *db = dynamic_cast<CDatabase *>(VRX_Database::sDB);
  if (db == nullptr || db->GetState() < 3 || !db->IsOnline()) return 0;
  // The books' session is closed while the store's files are copied and
  // replaced, and opened again on the files the download left, signed in
  // as it was (the download writes the user's store with the hash of this
  // sign-in's password).
  VRX_ABStoreHold books(*db, COffline::ResumeAddressBooks, true);
  int result = 0;
  CDatabaseLSTHooks hooks(*db);
  CMotifDownload *window = nullptr;
  try {
    window = new CMotifDownload("CMotifDownload", parent, *db, hooks);
    window->SetBar(window->mTotalBar, 1, 0);
    window->SetBar(window->mCurrentBar, 1, 0);
    window->InitForDownload(flags);
    if (!window->Done()) {
      sShown = window;
      const int shown = window->Show(window);
      sShown = nullptr;
      // A failed download is no success: its error was shown.
      if (shown == 2 && window->mEnd == 2) {
        result = 1;
      } else if (shown != 2 && window->FilesChecked()) {
        window->CancelDownload();
      } else if (shown != 2) {
        window->CancelDownload();
      }
    }
  } catch (int thrown) {
    if (VRX_Except::IsServiceException(thrown) && VRX_Except::GetServiceError(thrown) != kFileCopy &&
        VRX_Except::GetServiceError(thrown) != kReported)
      VRX_Except::UnexpectedServiceError(VRX_Except::sLastServiceModule, (int)VRX_Except::sLastServiceLabel,
                                         VRX_Except::GetServiceError(thrown));
  }
  sShown = nullptr;
  delete window;
  return result;
}

void CMotifDownload::MapCallback(Widget, XtPointer client, XtPointer)
{
  CMotifDownload *self = static_cast<CMotifDownload *>(client);
  if (self->mWorkProc == 0)
    self->mWorkProc = XtAppAddWorkProc(XtWidgetToApplicationContext(self->mShell), &WorkProc, self);
}

Boolean CMotifDownload::WorkProc(XtPointer client)
{
  CMotifDownload *self = static_cast<CMotifDownload *>(client);
  const bool ended = self->DoContinueDownload();
  if (ended) self->mWorkProc = 0;
  return ended ? True : False;
}

/* A cancel question shown or the window ended by a unit's own dialog: the
** slice stops there. */
bool CMotifDownload::Interrupted(void *client)
{
  const CMotifDownload *self = static_cast<const CMotifDownload *>(client);
  return self->mPaused || self->GetResult() != 0;
}

bool CMotifDownload::DoContinueDownload()
{
  if (mPaused) return false;
  const VRX_DlgProgressResult r = ProgressSlice(&Interrupted, this);
  if (r == 0) return false;
  mEnd = r;
  unmanage();
  SetResult(2);
  return true;
}

void CMotifDownload::CancelCallback(Widget, XtPointer client, XtPointer) { static_cast<CMotifDownload *>(client)->DoCancel(); }

void CMotifDownload::DoCancel()
{
  if (mPaused || GetResult() != 0) return;
  mPaused = true;
  int yes = 0;
  try {
    yes = CAlert::AskQuestion(mShell, kConfirmCancel, kBlankTitle, CAlert::kNo, 0) == 0;
  } catch (int thrown) {
    VRX_Except::UnexpectedException(kModule, 1, thrown);
  }
  mPaused = false;
  if (!yes) return;
  if (mWorkProc) XtRemoveWorkProc(mWorkProc);
  mWorkProc = 0;
  SetResult(3);
}

// ---- the bars ----

CMotifDownload::Bar CMotifDownload::Bar::Of(U32 max, U32 value)
{
  Bar b;
  b.max = max ? max : 1;
  b.value = value > b.max ? b.max : value;
  return b;
}

void CMotifDownload::SetBar(Widget bar, U32 max, U32 value)
{
  if (bar == nullptr) return;
  const Bar b = Bar::Of(max, value);
  XtVaSetValues(bar, XmNcompleteValue, (int)b.max, XmNvalue, (int)b.value, nullptr);
}

void CMotifDownload::SetLabel(Widget label, const VRX_String *text)
{
  if (text == nullptr || label == nullptr) return;
  XmString s = XmStringCreateLocalized(const_cast<char *>(text->GetText() ? text->GetText() : ""));
  XtVaSetValues(label, XmNlabelString, s, nullptr);
  XmStringFree(s);
}

void CMotifDownload::InitProgress(U32 totalMax, U32 totalValue, const VRX_String &totalCaption, U32 currentMax,
                                  U32 currentValue, const VRX_String &currentCaption, U32 subMax, U32 subValue)
{
  UpdateProgress(subValue, subMax, currentValue, currentMax, &currentCaption, totalValue, totalMax, &totalCaption);
}

void CMotifDownload::UpdateProgress(U32 subValue, U32 subMax, U32 currentValue, U32 currentMax,
                                    const VRX_String *currentCaption, U32 totalValue, U32 totalMax,
                                    const VRX_String *totalCaption)
{
  if (subMax == 0) subMax = 1;
  const U32 innerMax = currentMax * subMax, inner = currentValue * subMax + subValue;
  const Bar innerBar = Bar::Of(innerMax, inner), totalBar = Bar::Of(totalMax, totalValue);
  const bool captions = NewCaption(currentCaption, mShownCurrent) || NewCaption(totalCaption, mShownTotal);
  if (mBarsShown && !captions && innerBar == mShownInner && totalBar == mShownOuter) return;
  const double now = mBarClock();
  if (mBarsShown && !captions) {
    const bool reachesEnd = (innerBar.AtEnd() && !mShownInner.AtEnd()) || (totalBar.AtEnd() && !mShownOuter.AtEnd());
    if (!reachesEnd && now - mBarsShownAt < kBarIntervalMs) return;
  }
  const bool first = !mBarsShown;
  mBarsShown = true;
  mBarsShownAt = now;
  if (first || !(totalBar == mShownOuter)) SetBar(mCurrentBar, totalBar.max, totalBar.value);
  SetLabel(mTotalLabel, totalCaption);
  if (first || !(innerBar == mShownInner)) SetBar(mTotalBar, innerBar.max, innerBar.value);
  SetLabel(mCurrentLabel, currentCaption);
  mShownInner = innerBar;
  mShownOuter = totalBar;
  if (currentCaption) mShownCurrent = currentCaption->GetText() ? currentCaption->GetText() : "";
  if (totalCaption) mShownTotal = totalCaption->GetText() ? totalCaption->GetText() : "";
}

// ---- the engine's hooks ----

int CMotifDownload::AskUser(const VRX_String &question)
{
  VRX_String text = question;
  return CAlert::AskQuestion(mShell, text, kBlankTitle, CAlert::kYes, 0) == 0 ? 1 : 0;
}

void CMotifDownload::ShowServiceError(const char *module, int label, unsigned long code)
{
  try {
    if (code == 0) {
      VRX_Except::UnexpectedError(module, label);
    } else {
      VRX_Except::UnexpectedServiceError(module, label, code);
    }
  } catch (int) {
    // a code that ends the session was told and thrown again: the download
    // still ends as failed, its store closed
  }
}

int CMotifDownload::LSTQueueWaiting()
{
  try {
    return COffline::OfflineChangesWaiting(mDB);
  } catch (int) {
    return 0;
  }
}

void CMotifDownload::StartUpload(VRX_UploadFlags &flags)
{
  CMotifUpload::Run(mDB, flags.downloadIfPreferred, flags.downloadAlways);
}

namespace {
/* Makes the directory and those above it that are missing; 0 or errno. */
int MakeDirectories(const std::string &path)
{
  for (size_t slash = 1; slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    struct stat st;
    if (!part.empty() && stat(part.c_str(), &st) != 0 && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
      return errno;
  }
  struct stat st;
  if (stat(path.c_str(), &st) != 0 && mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  return 0;
}

/* The parameter file's place over the file system and the alerts. */
class ProgramProfilePlace : public VRX_ProfilePlace {
public:
  ProgramProfilePlace(CDatabase &db, Widget shell) : mDB(db), mShell(shell) {}

protected:
  bool Exists(const VRX_String &d) override
  {
    struct stat st;
    return stat(d.GetText(), &st) == 0 && S_ISDIR(st.st_mode);
  }
  bool Writable(const VRX_String &d) override { return access(d.GetText(), W_OK | X_OK) == 0; }
  bool MakeDirectory(const VRX_String &d) override { return MakeDirectories(d.GetText()) == 0; }
  VRX_String HomeDirectory() override { return VRX_String(XmtGetHomeDir()); }
  bool CreateDirPreferred() override { return VRX_OfflinePrefs::Get()->CreateDir != 0; }
  void ShowError(const VRX_String &text) override
  {
    VRX_String t = text;
    CAlert::DisplayError(mShell, t, kProfileTitle, 0);
  }
  bool AskYes(const VRX_String &text) override
  {
    VRX_String t = text;
    return CAlert::AskQuestion(mShell, t, kProfileTitle, CAlert::kYes, 0) == 0;
  }
  void SetOfflineDirectory(const VRX_String &d) override
  {
    VRX_LST_PREFS prefs = *VRX_OfflinePrefs::Get();
    strncpy(prefs.OfflinePath, d.GetText(), sizeof prefs.OfflinePath - 1);
    prefs.OfflinePath[sizeof prefs.OfflinePath - 1] = '\0';
    VRX_OfflinePrefs::Update(mDB, prefs);
  }

private:
  enum { kProfileTitle = 19001 };
  CDatabase &mDB;
  Widget mShell;
};
}  // namespace

VRX_Profile *CMotifDownload::ReturnProfile(VRX_String &fileName)
{
  ProgramProfilePlace(mDB, mShell).Choose(fileName);
  return mHooks.ProfileWritable(fileName);
}

void CMotifDownload::PrepareOfflineDirectory()
{
  const VRX_LST_PREFS *prefs = VRX_OfflinePrefs::Get();
  if (prefs && prefs->OfflinePath[0] && MakeDirectories(prefs->OfflinePath)) CopyFailed(120, errno);
  // and the temporary directory the copies are made in
  VRX_String temporary;
  CFile::GetPathFromFilename(mHooks.DataFileName(1).GetText(), temporary);
  if (temporary.GetSize() && MakeDirectories(temporary.GetText())) CopyFailed(121, errno);
}

namespace {
VRX_LSTMove::Moves FileMoves(CDatabaseLSTHooks &hooks, bool toTemp)
{
  VRX_LSTMove::Moves moves;
  const VRX_String real[] = {hooks.ParamFileName(0), hooks.TZFileName(0), hooks.IndexFileName(0),
                             hooks.DataFileName(0)};
  const VRX_String temp[] = {hooks.ParamFileName(1), hooks.TZFileName(1), hooks.IndexFileName(1),
                             hooks.DataFileName(1)};
  for (int i = 0; i < 4; i++) {
    if (toTemp) {
      moves.push_back({real[i].GetText(), temp[i].GetText()});
    } else {
      moves.push_back({temp[i].GetText(), real[i].GetText()});
    }
  }
  return moves;
}
}  // namespace

void CMotifDownload::MoveLSTFromTemp()
{
  PrepareOfflineDirectory();
  VRX_LSTMove::Moves moves;
  for (const auto &m : FileMoves(mHooks, false))
    if (CFile::DoesFileExist(m.first.c_str())) moves.push_back(m);
  // the journal of an earlier upload names records of the store replaced;
  // the copies, deleted after the move, are moved into place when they can be
  const VRX_String data = mHooks.DataFileName(0);
  const int error = VRX_LSTMove::MoveWhole(moves, {LST_AddJournalName(data.GetText())});
  if (error == 0) return;
  VRX_String message("The downloaded files could not be moved into the off-line directory: ");
  message += strerror(error);
  message += ".\nYour off-line Agenda was left as it was.";
  CAlert::DisplayError(mShell, message, kBlankTitle, 0);
  VRX_Except::ThrowServiceError(kModule, 100, kReported);
}

void CMotifDownload::MoveLSTToTemp(int removeSource)
{
  int i = 0;
  for (const auto &m : FileMoves(mHooks, true)) {
    const ERRCODE rc = CFile::Copy(m.first.c_str(), m.second.c_str(), removeSource);
    if (rc && i >= 2) CopyFailed(110, (int)rc);
    i++;
  }
}

void CMotifDownload::DeleteTempFiles()
{
  for (const auto &m : FileMoves(mHooks, true)) unlink(m.second.c_str());
}
