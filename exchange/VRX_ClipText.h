/* VRX_ClipText: the bytes of the clipboard's entry items, without the
** toolkit. An item's "STRING" data is exactly its text, so that other
** programs get no zero byte after it (a reader still takes the zero bytes
** that other writers pad with); the text of a kind is told by looking into
** it (the labels "VCAL" and "VCARD" are not read back). */
#ifndef VRX_CLIPTEXT_H
#define VRX_CLIPTEXT_H

#include <string>

enum cliptypes { CLIP_VCAL = 0, CLIP_VCARD = 1, CLIP_TEXT = 2 };

class VRX_ClipText {
public:
  /* Retrieved text (length with its final zero byte) counts as the kind:
  ** any text for CLIP_TEXT; for the other two the vCalendar or vCard test
  ** with its opening and closing lines. */
  static bool IsKind(const char *text, unsigned long length, int kind);
};

#endif
