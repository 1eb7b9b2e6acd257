/* VRX_Except: classifying caught integers and the unexpected-error alerts. */
#include "VRX_Except.h"

#include "VRX_AppHooks.h"
#include "VRX_Error.h"

namespace {

bool sFatalReported = false;   // a fatal code has been reported (the timers stopped)
bool sLossReported = false;    // a code that ends the session has been told

// String ids
const U16 kTitleUnexpected = 1129;
const U16 kTitleServiceError = 1178;
const U16 kTextModuleLabel = 1142;
const U16 kTextServiceError = 1177;
const U16 kTextCharset = 4747;
const U16 kAppName = 18002;
const U16 kButtonRetry = 4139;
const U16 kButtonIgnore = 4142;

}  // namespace

const char *VRX_Except::sLastServiceModule = "";
long VRX_Except::sLastServiceLabel = 0;
unsigned long VRX_Except::sLastServiceError = 0;

void VRX_Except::SetServiceError(const char *module, long label, unsigned long code) {
  sLastServiceModule = module ? module : "";
  sLastServiceLabel = label;
  sLastServiceError = code;
}

void VRX_Except::ThrowServiceError(const char *module, long label, unsigned long code) {
  SetServiceError(module, label, code);
  throw 1003;
}

unsigned long VRX_Except::GetError(long thrown) {
  switch (thrown) {
    case 1000: case 0x19A01: return 0x19A01;
    case 1001: case 0x19A02: return 0x19A02;
    case 1002: case 0x19A03: return 0x19A03;
    case 1003: return sLastServiceError;
    default: return (static_cast<unsigned long>(thrown) & 0xFFFFFFul) | 0x41000000ul;
  }
}

bool VRX_Except::IsMemoryException(long thrown) { return GetError(thrown) == 0x19A01; }
bool VRX_Except::IsResourceException(long thrown) { return GetError(thrown) == 0x19A02; }
bool VRX_Except::IsValidationException(long thrown) { return GetError(thrown) == 0x19A03; }

bool VRX_Except::IsServiceException(long thrown) {
  unsigned long e = GetError(thrown);
  return e == 0x19A04 || e < 0x19A00 || e > 0x19A07;
}

VRX_String VRX_Except::GetServiceModule(long thrown) {
  return IsServiceException(thrown) ? VRX_String(sLastServiceModule) : VRX_String();
}

long VRX_Except::GetServiceLabel(long thrown) {
  return IsServiceException(thrown) ? sLastServiceLabel : 0;
}

unsigned long VRX_Except::GetServiceError(long thrown) {
  return IsServiceException(thrown) ? sLastServiceError : 0;
}

int VRX_Except::UnexpectedError(const char *module, int label) {
  VRX_String message;
  message.Format(kTextModuleLabel, module ? module : "", label);
  return VRX_GetAppHooks().DisplayError(VRX_AppHooks::kCurrentShell, message, kTitleUnexpected,
                                        kButtonIgnore);
}

int VRX_Except::UnexpectedServiceError(const char *module, int label, unsigned long code) {
  VRX_String message;
  switch (code) {
    case 0x11405: message.Load(2457); break;
    case 0x132A5: message.Load(2458); break;
    case 0x13225: message.Load(2461); break;
    case 0x132BF: message.Load(2462); break;
    case 0x18111: message.Load(4833); break;
    case 0x132FD: {
      VRX_String app;
      app.Load(kAppName);
      message.Format(kTextCharset, app.GetText());
      break;
    }
    default:
      if (VRX_Error::IsRemoteServiceError(code)) {
        message.Load(2459);
      } else if (VRX_Error::IsKeyError(code)) {
        message.Load(2460);
      } else if (VRX_Error::IsFatalError(code)) {
        // A fatal code that leaves the session on does not keep a later
        // loss of the session from being told and ending it.
        const bool ends = VRX_Error::EndsSession(code);
        if (!sFatalReported || (ends && !sLossReported)) {
          sFatalReported = true;
          sLossReported = sLossReported || ends;
          VRX_GetAppHooks().RemoveTimers();
          try {
            if (code != 0x13201) VRX_Error::DisplayConnectError(code);
          } catch (int) {
            // The alert's loop was left by what a callback in it threw: the
            // session ends all the same.
            if (ends) VRX_GetAppHooks().SessionLost();
            throw;
          }
          if (ends) VRX_GetAppHooks().SessionLost();
        }
        ThrowServiceError("VRX_ExceptMotif", 0, code);
      } else {
        message.Format(kTextServiceError, module ? module : "", label,
                       static_cast<unsigned long>(code));
      }
  }
  return VRX_GetAppHooks().DisplayError(VRX_AppHooks::kCurrentShell, message, kTitleServiceError,
                                        kButtonRetry);
}

int VRX_Except::UnexpectedException(const char *, int, long thrown) {
  VRX_String module = GetServiceModule(thrown);
  return UnexpectedServiceError(module.GetText(), static_cast<int>(GetServiceLabel(thrown)),
                                GetError(thrown));
}

bool VRX_Except::FatalErrorReported() { return sFatalReported; }

void VRX_Except::ResetFatalErrorReported() { sFatalReported = sLossReported = false; }
