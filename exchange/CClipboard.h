/* CClipboard: the clipboard of text widgets. The actions "ClipboardTextCut",
** "ClipboardTextCopy" and "ClipboardTextPaste", which the built-in text
** translations bind to Alt or Ctrl X, C and V, act on the text or text-field
** widget of their event; any other widget is left alone, and cut and paste
** touch only an editable one. */
#ifndef CCLIPBOARD_H
#define CCLIPBOARD_H

#include <X11/Intrinsic.h>

class CClipboard {
public:
  /* Registers the three actions in the application context. */
  static void AddAppActions(XtAppContext context);

  /* Copies the selection of a text or text-field widget. */
  static void CopyFromTextWidget(Widget w);
  /* Cuts the selection of an editable text or text-field widget. */
  static void CutFromTextWidget(Widget w);
  /* Pastes the clipboard's text into an editable text or text-field widget. */
  static void PasteToTextWidget(Widget w);
};

#endif
