#include "VRX_ProgressDlog.h"

#include "VRX_Alert.h"

namespace {

VRX_String Text(unsigned long id)
{
  VRX_String text;
  text.Load((unsigned short)id);
  return text;
}

}  // namespace

VRX_ProgressDlog::VRX_ProgressDlog()
    : mMode(0), mValue(0), mMaximum(0), mProcData(nullptr), mProgressProc(nullptr), mCancelled(0)
{
}

VRX_ProgressDlog::~VRX_ProgressDlog() {}

bool VRX_ProgressDlog::StartProgressDlog(VRX_ProgressProc proc, void *data, VRX_String &title,
                                         VRX_String &caption, VRX_String &confirmCancel, unsigned long maximum,
                                         unsigned long value)
{
  VRX_ProgressDlog *dialog = CreateProgressDlog();
  dialog->SetData(proc, data, title, caption, confirmCancel, maximum, value);
  return dialog->Run();
}

void VRX_ProgressDlog::SetData(VRX_ProgressProc proc, void *data, VRX_String &title, VRX_String &caption,
                               VRX_String &confirmCancel, unsigned long maximum, unsigned long value)
{
  SetProgressProc(proc, data);
  SetTitle(title);
  SetCaption(caption);
  SetConfirmCancelString(confirmCancel);
  SetProgressMaximum(maximum);
  SetProgressValue(value);
}

void VRX_ProgressDlog::FillData()
{
  VRX_String title(mTitle), caption(mCaption);
  SetTitle(title);
  SetCaption(caption);
  SetProgressMaximum(mMaximum);
  SetProgressValue(mValue);
}

void VRX_ProgressDlog::SetProgressProc(VRX_ProgressProc proc, void *data)
{
  mProgressProc = proc;
  mProcData = data;
}

void VRX_ProgressDlog::SetProgressMaximum(unsigned long maximum) { mMaximum = (U32)maximum; }
void VRX_ProgressDlog::SetProgressValue(unsigned long value) { mValue = (U32)value; }
void VRX_ProgressDlog::SetProgressMode(VRX_DlgProgressMode mode) { mMode = mode; }
void VRX_ProgressDlog::SetTitle(VRX_String &title) { mTitle = title; }
void VRX_ProgressDlog::SetCaption(VRX_String &caption) { mCaption = caption; }
void VRX_ProgressDlog::SetConfirmCancelString(VRX_String &text) { mConfirmCancel = text; }
void VRX_ProgressDlog::SetCancelButtonTitle(VRX_String &text) { mCancelTitle = text; }

void VRX_ProgressDlog::SetTitle(unsigned long id)
{
  VRX_String t = Text(id);
  SetTitle(t);
}

void VRX_ProgressDlog::SetCaption(unsigned long id)
{
  VRX_String t = Text(id);
  SetCaption(t);
}

void VRX_ProgressDlog::SetConfirmCancelString(unsigned long id)
{
  VRX_String t = Text(id);
  SetConfirmCancelString(t);
}

void VRX_ProgressDlog::SetCancelButtonTitle(unsigned long id)
{
  VRX_String t = Text(id);
  SetCancelButtonTitle(t);
}

VRX_DlgProgressResult VRX_ProgressDlog::CallProgressProc()
{
  return mProgressProc ? mProgressProc(this, mProcData) : kGoOn;
}

int VRX_ProgressDlog::OnCancel()
{
  mCancelled = ConfirmCancel();
  return mCancelled;
}

int VRX_ProgressDlog::ConfirmCancel()
{
  VRX_String question(mConfirmCancel);
  return VRX_Alert::ShowAlert(VRX_Alert::eQuestion, question, 0) == 0 ? 1 : 0;
}
