/* CClipboard: the client's one service for the Motif clipboard.
**
** Entries: events and tasks are copied as one item labelled "VCAL", address-
** book entries as one labelled "VCARD", each with the one format "STRING":
** the entries' vCalendar objects (or vCards) one after another, exactly
** their bytes (VRX_ClipText), private id 1, owned by the application's
** invisible shell. Paste reads the "STRING" data back and
** imports it into agendas (with the review) or into an address book.
**
** Text widgets: the actions "ClipboardTextCut", "ClipboardTextCopy" and
** "ClipboardTextPaste", which the built-in text translations bind to Alt or
** Ctrl X, C and V, act on the text or text-field widget of their event; any
** other widget is left alone, and cut and paste touch only an editable one.
**
** The clipboard is asked through CClipboardQuery, never through an event loop
** of the toolkit's own, and every wait is bounded there: a locked clipboard or
** an owner that does not answer costs at most that wait, and then nothing is
** pasted, Paste is not offered, or a copy leaves the clipboard as it was. */
#ifndef CCLIPBOARD_H
#define CCLIPBOARD_H

#include <X11/Intrinsic.h>

#include <sstream>

#include "VRX_ClipText.h"
#include "VRX_TArray.h"
#include "ovitypes.h"

class VRX_XItemMap;

class VRX_Event;
class VRX_Task;
struct OVIAPI_AddressBookEntry;

class CClipboard {
public:
  /* Registers the three actions in the application context. */
  static void AddAppActions(XtAppContext context);
  /* Remembers the owner widget, its display and window. */
  static void Initialise(Widget w);
  static void Terminate();
  /* Installs the copies of the windows' Copy and Cut (CAgendaObject). */
  static void Install();

  static void Copy(VRX_Event *event);
  static void Copy(VRX_TArray<VRX_Event *> *events);
  static void Copy(VRX_TArray<VRX_Task *> *tasks);
  /* Reads each entry from the server; a failed read raises 1003 and leaves
  ** the clipboard as it was. */
  static void Copy(VRX_TArray<OVIAPI_xFHId> *entries);
  /* Imports the clipboard's vCalendar text into the agendas, with review. */
  static void Paste(Widget parent, VRX_XItemMap &agendas);
  /* Creates entries of the book from the clipboard's vCard text. */
  static void Paste(OVIAPI_xAddressBookId *book);
  /* The clipboard holds "STRING" text of the kind (the short wait of a menu). */
  static bool HasFormat(cliptypes kind);

  /* Copies the selection of a text or text-field widget. */
  static void CopyFromTextWidget(Widget w);
  /* Cuts the selection of an editable text or text-field widget. */
  static void CutFromTextWidget(Widget w);
  /* Pastes the clipboard's text into an editable text or text-field widget. */
  static void PasteToTextWidget(Widget w);

  /* Writes the pending text to the clipboard: "VCAL" when vcal, else "VCARD". */
  static void StartCopy(int vcal);
  /* The "STRING" data with a zero byte after it (length counts it), or null
  ** and 0; free with XtFree. */
  static void GetClipboard(char *&buffer, unsigned long &length);
  static void WriteEventToStream(VRX_Event *event, std::ostream &out);
  static void WriteTaskToStream(VRX_Task *task, std::ostream &out);
  static void WriteABEntryToStream(const OVIAPI_AddressBookEntry &entry, std::ostream &out);

private:
  static Widget sAppWindow;
  static Display *sDisplay;
  static Window sWindow;
  static std::ostringstream *sStream;
};

#endif
