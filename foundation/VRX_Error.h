/* VRX_Error: classes of the server interface's and the utility library's
** error codes, and the connection-error and name-control alerts. */
#ifndef VRX_ERROR_H
#define VRX_ERROR_H

class VRX_Error {
public:
  static bool IsRemoteServiceError(unsigned long code);
  static bool IsKeyError(unsigned long code);
  static bool IsServerDownError(unsigned long code);   // lost connection: 0x114xx, 0x116xx, 0x119xx
  // the connection-error alert says the session will be terminated: the
  // connection lost, or the directory server out of reach (0x132D5)
  static bool EndsSession(unsigned long code);
  static bool IsProfileFileError(unsigned long code);  // all bits of 0x15200
  static bool IsConnectError(unsigned long code);
  static bool IsNameCtrlError(unsigned long code);
  static bool IsFatalError(unsigned long code);

  /* Connection-error alert (title " ", OK only); codes without a message of
  ** their own go to the unexpected-service-error alert (label 10). */
  static void DisplayConnectError(unsigned long code);
  /* Name-control alert; other codes go to the unexpected-service-error
  ** alert (label 20). */
  static void DisplayNameCtrlError(unsigned long code);
};

#endif
