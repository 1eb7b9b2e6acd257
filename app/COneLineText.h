/* COneLineText: a one-line text field (an XmTextField, or an XmText in
** single-line mode) takes the line breaks of what goes into it as blanks:
** CR LF, LF and CR each one blank, a final line break dropped. Install
** adds the modify-verify callback that does it to every text widget made on
** the display from then on, so a paste of any kind (Edit > Paste Text,
** Shift+Insert, the middle button, a drop) keeps what was typed and the
** field shows one line. Of what the user puts into a one-line field (a
** paste through the clipboard's paste, which Shift+Insert calls too, or
** input Motif lets through, or a copy of the middle button's PRIMARY or of
** a drop), the part that fits its maximum length goes in, the rest is left
** out with a bell. */
#ifndef CONELINETEXT_H
#define CONELINETEXT_H

#include <X11/Intrinsic.h>

#include <string>

class COneLineText {
public:
  /* Every text widget made on the display after this takes the callback. */
  static void Install(Display *display);
  /* The widget is a text field of one line. */
  static bool IsOneLine(Widget w);
  /* The text with its line breaks as blanks, a final one dropped. */
  static std::string Flattened(const std::string &text);
  /* Flattened in place over the bytes (never longer); their new count. */
  static int Flatten(char *text, int length);
  /* The bytes of the text's first characters, at most that many (the
  ** locale's multibyte characters). */
  static int Fit(const char *text, int length, int characters);
  /* The bytes of the text that fit in the field in place of its positions
  ** from..to (its maximum length less the characters that stay), the bell
  ** rung when the rest is left out. */
  static int FitInField(Widget w, long from, long to, const char *text, int length);
};

#endif
