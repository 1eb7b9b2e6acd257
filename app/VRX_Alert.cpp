#include "VRX_Alert.h"

#include "CAlert.h"
#include "CWindowCore.h"

namespace {

const U16 kBlankTitle = 1131;

VRX_String Filled(const VRX_String &message, const VRX_String *parameter) {
  if (!parameter) return message;
  VRX_String format(message), result;
  result.Format(&format, parameter->GetText());
  return result;
}

VRX_String Loaded(unsigned long id, const VRX_String *parameter) {
  VRX_String text;
  text.Load(static_cast<U16>(id));
  return Filled(text, parameter);
}

}  // namespace

int VRX_Alert::PlatformShowAlert(EType type, VRX_String &message, VRX_String &title) {
  Widget parent = CWindowCore::GetCurrentShell();
  switch (type) {
    case eInformation:
      CAlert::DisplayInformation(parent, message, title);
      return 0;
    case eWarning:
      CAlert::DisplayWarning(parent, message, title);
      return 0;
    case eError:
      CAlert::DisplayError(parent, message, title, 0);
      return 0;
    case eQuestion:
      return CAlert::AskQuestion(parent, message, title, CAlert::kYes, 0) == 0 ? 0 : 1;
    default:
      return 0;
  }
}

int VRX_Alert::PlatformShowAlert(EType type, VRX_String &message, unsigned long titleId) {
  VRX_String title;
  title.Load(static_cast<U16>(titleId ? titleId : kBlankTitle));
  return PlatformShowAlert(type, message, title);
}

int VRX_Alert::ShowAlert(EType type, VRX_String &message, unsigned long titleId,
                         const VRX_String *parameter) {
  VRX_String text = Filled(message, parameter);
  return PlatformShowAlert(type, text, titleId);
}

int VRX_Alert::ShowAlert(EType type, unsigned long messageId, unsigned long titleId,
                         const VRX_String *parameter) {
  VRX_String text = Loaded(messageId, parameter);
  return PlatformShowAlert(type, text, titleId);
}

int VRX_Alert::ShowAlert(EType type, unsigned long messageId, VRX_String &title,
                         const VRX_String *parameter) {
  VRX_String text = Loaded(messageId, parameter);
  return PlatformShowAlert(type, text, title);
}

int VRX_Alert::ShowAlert(EType, unsigned long messageId, unsigned long button1Id,
                         unsigned long button2Id, unsigned long button3Id, unsigned long,
                         const VRX_String *parameter) {
  VRX_String title, text = Loaded(messageId, parameter), label1, label2, label3;
  title.Load(kBlankTitle);
  label1.Load(static_cast<U16>(button1Id));
  label2.Load(static_cast<U16>(button2Id));
  label3.Load(static_cast<U16>(button3Id));
  int result = CAlert::DisplayAlert(CWindowCore::GetCurrentShell(), &title, &text, &label1, &label2,
                                    &label3, CAlert::kIconWarning, 1, 1);
  switch (result) {
    case CAlert::kResultButton1: return 0;
    case CAlert::kResultButton3: return 2;
    default: return 1;   // the second button, or closed
  }
}
