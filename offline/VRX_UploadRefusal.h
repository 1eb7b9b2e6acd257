/* VRX_UploadRefusal: a queued change the host refused for good, told in
** words. The host's answer is a refusal for good when it is a result code
** of the server's calls (0x132xx) that no retry changes: not those that
** end the connection, nor a remote node busy or down, too many people
** signed on, or a record someone else is changing. Such a change leaves
** the queue (a later upload would be refused again) and the rest of the
** queue goes on; any other failure keeps the change for the next upload.
**
** The message names the entry, what was refused and why:
**   The server refused a change made off line; it was taken out of the upload.
**   Entry: <title>, <date at time>
**   Refused: <the step, by the failure's label>
**   Why: <the server's reason, by its code> */
#ifndef VRX_UPLOADREFUSAL_H
#define VRX_UPLOADREFUSAL_H

#include "VRX_String.h"

namespace VRX_UploadRefusal {
/* True when code is the host's refusal for good of the step label. */
bool IsForGood(long label, unsigned long code);
/* What the step of the label does, in words ("changing the meeting"). */
VRX_String Step(long label);
/* Why the host refuses with code, in words. */
VRX_String Reason(unsigned long code);
/* The whole message about the entry described by entry. */
VRX_String Text(const VRX_String &entry, long label, unsigned long code);
}  // namespace VRX_UploadRefusal

#endif
