/* Library warnings: every text names the source file and line of the check,
 * the widget, its class and its window, then the message itself. */
#include "XowP.h"

#include <stdio.h>

extern "C" {

void _XowComposeWarning(Widget w, const char *message, const char *file_name, int line,
                        char *buffer, size_t size)
{
    char lineText[32];
    char windowText[64];

    if (line == 0)
        snprintf(lineText, sizeof lineText, "unknown");
    else
        snprintf(lineText, sizeof lineText, "%d", line);

    if (XowIsRealized(w)) {
        Widget owner = XowWindowedWidget(w);
        Window window = XtWindow(owner);
        if (window == None)
            snprintf(windowText, sizeof windowText, "invalid");
        else if (owner != w)
            snprintf(windowText, sizeof windowText, "0x%x (parent's)", (unsigned)window);
        else
            snprintf(windowText, sizeof windowText, "0x%x", (unsigned)window);
    } else {
        snprintf(windowText, sizeof windowText, "unrealized");
    }

    snprintf(buffer, size, "\n  %-14s %s\n  %-14s %s\n  %-14s %s\n  %-14s %s\n  %-14s %s\n  %s",
             "Filename:", file_name != NULL ? file_name : "unknown",
             "Line Number:", lineText,
             "Widget Name:", XtName(w),
             "Widget Class:", XtClass(w)->core_class.class_name,
             "Widget Window:", windowText,
             message);
}

void _XowExtraWarning(Widget w, const char *message, const char *file_name, int line)
{
    static char buffer[4096];
    _XowComposeWarning(w, message, file_name, line, buffer, sizeof buffer);
    XtAppWarning(XtWidgetToApplicationContext(w), buffer);
}

void _XowArgumentWarning(Widget w, const char *format, const char *argument,
                         const char *file_name, int line)
{
    static char formatted[1024];
    snprintf(formatted, sizeof formatted, format, argument);
    _XowExtraWarning(w, formatted, file_name, line);
}

}  // extern "C"
