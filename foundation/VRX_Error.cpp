/* VRX_Error: error-code classes and the connection and name-control alerts. */
#include "VRX_Error.h"

#include "VRX_AppHooks.h"
#include "VRX_Except.h"
#include "VRX_ProfileBase.h"
#include "VRX_String.h"

namespace {

const U16 kTitleBlank = 1131;   // a single space

void ShowOk(const VRX_String &message) {
  VRX_GetAppHooks().DisplayError(VRX_AppHooks::kCurrentShell, message, kTitleBlank, 0);
}

}  // namespace

bool VRX_Error::IsRemoteServiceError(unsigned long code) {
  if (code >= 0x132A4 && code <= 0x132B0) return true;
  switch (code) {
    case 0x132B4: case 0x132B5: case 0x132B9: case 0x132BD: case 0x132BE: case 0x132C0:
      return true;
    default:
      return false;
  }
}

bool VRX_Error::IsKeyError(unsigned long code) {
  switch (code) {
    case 0x13205: case 0x1321A: case 0x1321B: case 0x1321C: case 0x1323C: case 0x1324B:
    case 0x1325D: case 0x132B4:
      return true;
    default:
      return false;
  }
}

bool VRX_Error::IsServerDownError(unsigned long code) {
  unsigned long high = code & ~0xFFul;
  return high == 0x11400 || high == 0x11600 || high == 0x11900;
}

bool VRX_Error::EndsSession(unsigned long code) { return code == 0x132D5 || IsServerDownError(code); }

bool VRX_Error::IsProfileFileError(unsigned long code) { return (code & 0x15200) == 0x15200; }

bool VRX_Error::IsConnectError(unsigned long code) {
  return code != 0 && code != 0x11302 && code != 0x13228 && code != 0x1324A;
}

bool VRX_Error::IsNameCtrlError(unsigned long code) { return code >= 0x30001 && code <= 0x30008; }

bool VRX_Error::IsFatalError(unsigned long code) {
  switch (code) {
    case 0x11303: case 0x11304: case 0x1130B: case 0x13201: case 0x132D5: case 0x132FD:
    case 0x13622: case 0x13650:
      return true;
    default:
      return (code & 0xFF400) == 0x11400 || (code & 0xFF800) == 0x11800;
  }
}

void VRX_Error::DisplayConnectError(unsigned long code) {
  VRX_String message;
  switch (code) {
    case 0x11302: message.Load(3003); break;
    case 0x1324A: message.Load(3004); break;
    case 0x13228: message.Load(3005); break;
    case 0x1130B: message.Load(3006); break;
    case 0x11303: message.Load(3007); break;
    case 0x13622: message.Load(3008); break;
    case 0x11304: message.Load(3009); break;
    case 0x13650: message.Load(3010); break;
    case 0x1324D: message.Load(2461); break;
    case 0x132D5: message.Load(22621); break;
    case 0x132FD: {
      VRX_String app;
      app.Load(18002);
      message.Format(4747, app.GetText());
      break;
    }
    default:
      if (IsServerDownError(code)) {
        message.Load(1163);
      } else if (IsProfileFileError(code)) {
        VRX_ProfileBase *profile = VRX_GetAppHooks().GetUserProfile();
        message.Format(3582, profile ? profile->GetPath() : "");
      } else {
        VRX_Except::UnexpectedServiceError("VRX_ErrorMotif", 10, code);
        return;
      }
  }
  ShowOk(message);
}

void VRX_Error::DisplayNameCtrlError(unsigned long code) {
  VRX_String message;
  switch (code) {
    case 0x30004: message.Load(3012); break;
    case 0x30001: message.Load(3016); break;
    case 0x30002: message.Load(3017); break;
    case 0x30003: message.Load(3018); break;
    case 0x30005: message.Load(3019); break;
    case 0x30008:
      message.Format(22807, static_cast<int>(VRX_GetAppHooks().GetMinSurnameLength()));
      break;
    case 0x13671: message.Load(22462); break;
    default:
      VRX_Except::UnexpectedServiceError("VRX_ErrorMotif", 20, code);
      return;
  }
  ShowOk(message);
}
