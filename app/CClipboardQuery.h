/* CClipboardQuery: what the CLIPBOARD selection holds, asked without an event
** loop of the toolkit's own.
**
** Another program that owns the selection is asked through the selection
** protocol from a window of this class's own (its TARGETS, or its "STRING"
** when it gives no list; for the text its "STRING", or its "UTF8_STRING"
** when it refuses that); while it waits, nothing is taken from the event
** queue but that answer, so no event reaches a window in the middle of being
** built, changed or torn down, and no command runs meanwhile. An owner that
** does not answer within the wait is not asked again for kMuteMs unless
** another program takes the selection.
**
** When this program owns the selection, or no program does and this program
** was the last to take it (a text widget that copied may be gone since), the
** text is read from the Motif clipboard's records, as Motif programs leave
** them. Once another program took the selection and ended, the clipboard is
** empty, whatever the records still hold (XFixes tells each new owner). Its lock, which another Motif program holds for a moment while it
** copies, is waited for a short time; a lock that outlasts the wait keeps the
** Motif clipboard untried for kMuteMs.
**
** Every clipboard wait of the program is bounded here:
**   kStatusWaitMs      an owner's answer to whether Paste is offered (menus,
**                      new windows, start-up)
**   kReadWaitMs        an owner's whole text for a paste the user asked for
**   kStatusLockWaitMs  the Motif clipboard's lock, for whether Paste is offered
**   kLockWaitMs        the Motif clipboard's lock, for a paste or a copy
**   kMuteMs            how long a silent owner or a held lock is not tried again */
#ifndef CCLIPBOARDQUERY_H
#define CCLIPBOARDQUERY_H

#include <X11/Intrinsic.h>

#include <functional>
#include <string>

class CClipboardQuery {
public:
  enum { kStatusWaitMs = 400, kReadWaitMs = 2000, kStatusLockWaitMs = 100, kLockWaitMs = 400, kMuteMs = 5000 };
  /* What a read is for: whether Paste is offered, or a paste. */
  enum Purpose { kForStatus, kForPaste };

  /* The clipboard offers "STRING" or "UTF8_STRING" text (window: any
  ** realized window of the program, for the Motif clipboard's calls). */
  static bool HasText(Display *display, Window window);
  /* The clipboard's "STRING" bytes, or its "UTF8_STRING" bytes (utf8, when
  ** given, set then); false when it holds none or they did not come within
  ** the purpose's wait. */
  static bool ReadText(Display *display, Window window, std::string &text, Purpose purpose = kForPaste,
                       bool *utf8 = nullptr);
  /* A Motif clipboard call repeated while another client holds the lock, for
  ** at most waitMs; its last status. */
  static int WhileLocked(const std::function<int()> &call, int waitMs = kLockWaitMs);
  /* Puts the clipboard's text into an editable text or text-field widget as
  ** typing would: over its selection when it deletes a selection on input,
  ** else at the cursor (Latin-1; a one-line field's line breaks as blanks);
  ** false when nothing was pasted. */
  static bool PasteInto(Widget text);
  /* Forgets the silent owner and the held lock. */
  static void Forget();
};

#endif
