#include "VRX_SearchFailure.h"

void VRX_SearchFailure::Report(int thrown)
{
  if (!VRX_Except::IsServiceException(thrown)) throw thrown;
  const unsigned long code = VRX_Except::GetServiceError(thrown);
  if (code == kReported) return;
  VRX_String module = VRX_Except::GetServiceModule(thrown);
  VRX_Except::UnexpectedServiceError(module.GetText(), (int)VRX_Except::GetServiceLabel(thrown), code);
}
