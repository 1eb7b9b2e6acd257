/* Text another program put on the clipboard, or dropped: the text as the
** clipboard read hands it over (a zero byte after the data), told apart by
** kind (any text, vCalendar with both lines, vCard), the drop's choice for
** every type and site. */
#include <stdint.h>
#include <string.h>

#include <string>

#include "CDrop.h"
#include "VRX_ClipText.h"
#include "VRX_ImportVCalendar.h"
#include "VRX_VCardExchange.h"

namespace {
void Check(bool ok)
{
  if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  VRX_VCardExchange::Install();   // hvcal's vCard test, as it installs it
  const std::string text(reinterpret_cast<const char *>(data), size);
  std::string retrieved = text;
  retrieved.push_back('\0');
  Check(VRX_ClipText::IsKind(retrieved.data(), retrieved.size(), CLIP_TEXT));
  const bool both = VRX_ClipText::IsKind(retrieved.data(), retrieved.size(), CLIP_VCAL);
  VRX_ClipText::IsKind(retrieved.data(), retrieved.size(), CLIP_VCARD);
  // Calendar text has its opening line.
  if (both) Check(VRX_ImportVCalendar::CheckForPossibleVCalInBuffer(retrieved.data(), (int)retrieved.size(), 1));
  // The bare bytes, without the zero byte, read no further than their length.
  VRX_ImportVCalendar::CheckForPossibleVCalInBuffer(text.data(), (int)text.size(), 0);
  for (int flags = 0; flags < 32; flags++) {
    const CDrop::EAction action = CDrop::ActionFor(flags & 1, flags & 2, flags & 4, text.data(), text.size(),
                                                   flags & 8, flags & 16);
    if (size == 0) Check(action == CDrop::eNothing);
  }
  return 0;
}
