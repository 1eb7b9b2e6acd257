/* CNoteListDrop: the note lists of the agenda as Motif drop sites for
** entries of other programs. Each list's grid imports "VCAL" and STRING;
** a drop takes the first target the source offers that the list imports,
** and vCalendar text (of type "VCAL", or plain text whose opening line is a
** calendar's) is imported into the list's agenda (VRX_AgendaDrop); other
** plain text shows its error alert. A table maps each registered grid to
** its list, as Motif's callbacks receive only the widget. */
#ifndef CNOTELISTDROP_H
#define CNOTELISTDROP_H

#include <X11/Intrinsic.h>

#include <vector>

#include "CNoteListBox.h"

class CNoteListDrop : public CNoteListDragDrop {
public:
  /* Installs the site with the note lists (CNoteListBox::SetDragDrop). */
  static void Install();

  void RegisterList(CNoteListBox &list, const OVIAPI_xItemId &agenda) override;
  void UnregisterList(CNoteListBox &list) override;
  void SetDropSiteActive(CNoteListBox &list, int active) override;

  /* The import targets of a site: "VCAL" then STRING; their number. */
  static int GetImportList(Display *dpy, Atom *targets);
  /* The index among the source's targets of the first one the site imports,
  ** or -1. */
  static int GetTargetIndex(Display *dpy, const Atom *exports, unsigned count);

  /* One registered grid, its list and the agenda that receives its drops. */
  struct Site {
    Widget widget;
    CNoteListBox *list;
    OVIAPI_xItemId item;
  };
  static const Site *Find(Widget w);

private:
  static void DragProcCallback(Widget w, XtPointer client, XtPointer call);
  static void HandleDropCallback(Widget w, XtPointer client, XtPointer call);
  static void TransferProcCallback(Widget w, XtPointer closure, Atom *selection, Atom *type, XtPointer value,
                                   unsigned long *length, int *format);
  static void Receive(Widget site, Atom type, const char *data, unsigned long length);

  static std::vector<Site> sSites;
};

#endif
