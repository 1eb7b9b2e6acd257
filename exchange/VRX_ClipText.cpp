/* Kinds of clipboard text. */
#include "VRX_ClipText.h"

#include <climits>

#include "VRX_CardExchange.h"
#include "VRX_ImportVCalendar.h"

bool VRX_ClipText::IsKind(const char *text, unsigned long length, int kind)
{
  if (!text) return false;
  if (kind == CLIP_TEXT) return true;
  const int n = length > (unsigned long)INT_MAX ? INT_MAX : (int)length;
  if (kind == CLIP_VCAL) return VRX_ImportVCalendar::CheckForPossibleVCalInBuffer(text, n, 0) != 0;
  if (kind == CLIP_VCARD) return VRX_CardExchange::Get().CheckForPossibleVCardInBuffer(text, n, 0) != 0;
  return false;
}
