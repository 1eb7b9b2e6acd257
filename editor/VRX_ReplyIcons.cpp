#include "VRX_ReplyIcons.h"

namespace {

const unsigned short kIconAttends = 1045, kIconDeclines = 1046, kIconNoAnswer = 1047, kIconOtherTime = 1055;

}  // namespace

void VRX_ReplyIcons(const OVIAPI_EventAttendance &a, unsigned short &reply, unsigned short &otherTime)
{
  if (a.Confirmed == 0) {
    reply = kIconNoAnswer;
    otherTime = 0;
    return;
  }
  reply = a.Attending == 1 ? kIconAttends : kIconDeclines;
  otherTime = a.TimeOk != 1 ? kIconOtherTime : 0;
}
