/* VRX_Alert: the alerts of the portable logic classes, which make no toolkit
** call. Every alert is shown over the current shell (CWindowCore) and is
** modal. Answers:
**   information, warning, error      0
**   question ("Yes", "No")           0 "Yes", 1 "No" or closed
**   three buttons (the five-id form) 0, 1, 2 for the first, second, third
**                                    button; 1 when closed (the second
**                                    button is the program's Cancel)
** A title id of 0 gives text 1131, a single space. With a parameter the
** message's "%1" is filled with its text.
*/
#ifndef VRX_ALERT_H
#define VRX_ALERT_H

#include "VRX_String.h"

class VRX_Alert {
public:
  enum EType : int { eInformation = 0, eWarning = 1, eError = 2, eQuestion = 3, eThreeButtons = 4 };

  static int ShowAlert(EType type, VRX_String &message, unsigned long titleId,
                       const VRX_String *parameter = nullptr);
  static int ShowAlert(EType type, unsigned long messageId, unsigned long titleId,
                       const VRX_String *parameter = nullptr);
  static int ShowAlert(EType type, unsigned long messageId, VRX_String &title,
                       const VRX_String *parameter = nullptr);
  static int ShowAlert(EType type, unsigned long messageId, unsigned long button1Id,
                       unsigned long button2Id, unsigned long button3Id, unsigned long unused,
                       const VRX_String *parameter);

  /* The alert of the type over the current shell; types past 3 show nothing
  ** and answer 0. */
  static int PlatformShowAlert(EType type, VRX_String &message, VRX_String &title);
  static int PlatformShowAlert(EType type, VRX_String &message, unsigned long titleId);
};

#endif
