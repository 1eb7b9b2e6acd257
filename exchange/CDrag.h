/* CDrag: the drag source of the client's list boxes. The action "StartDrag"
** (bound to the middle button on a registered list) starts a Motif drag of
** the list's dragged objects, offered as an item target ("%s %d %d %d": the
** list's prefix, the kind or attendance code, the user's item and node),
** the selection target ("SELECTION %d", the current node) and STRING; the
** first conversion request is answered with vCalendar or vCard text (STRING,
** "VCAL", "VCARD") or with the internal drag record (VRX_DragObject.h), a
** second one cancels the drag. While a drag is under way the global refresh
** and the pop-up reminders are off.
**
** The list boxes live below this layer, so a source is an object of its own
** that names its widget: a table maps each registered widget to its source. */
#ifndef CDRAG_H
#define CDRAG_H

// The record headers first: Xlib defines Status as a macro.
#include "VRX_DragObject.h"
#include "ovitypes.h"

#include "CDragIcons.h"

#include <X11/Intrinsic.h>

#include <vector>

class VRX_SharedData;

/* The dragged objects; the array owns them. */
struct dragArray {
  int count;
  VRX_DragObject **items;
};

class CDrag {
public:
  enum { kMaxTargets = 10 };
  enum { kStylePlain = 1, kStyleMove = 2, kStyleLink = 3 };

  CDrag() {}
  virtual ~CDrag();

  /* Makes the widget a drag source of this object: its middle button
  ** (button 3 up) starts the drag, after the popup kind's action (which
  ** selects the row under the pointer) when a kind is given. */
  virtual void RegisterDragSource(Widget w, const char *popupKind);
  /* The standard three targets into targets (room for kMaxTargets); their
  ** number. */
  virtual int GetExportList(Display *dpy, const char *prefix, VRX_DragObject *object, Atom *targets);
  virtual unsigned short EncodeAttendee(unsigned short eventClass);
  virtual VRX_DragObject *GetDragObject() = 0;
  virtual dragArray *GetDragArray();
  virtual unsigned char GetDragOperations();
  virtual const char *GetAtomPrefix() = 0;
  virtual void AddDragCallbacks(Widget dragContext);
  virtual void RefreshDragSource(VRX_SharedData &cache, VRX_DragObject *object) = 0;
  static int CurrentDragStyle() { return mCurrentDragStyle; }
  virtual bool IsMoveAllowed();
  virtual bool IsLinkAllowed();

  /* Registers "StartDrag" and the dynamic drag protocol. */
  static void InitialApp(XtAppContext context, Display *dpy);
  static void StartDragCallback(Widget w, XEvent *event, String *params, Cardinal *count);
  static Atom BuildSelectionAtom(Display *dpy);
  static Atom BuildAtom(Display *dpy, const char *prefix, unsigned short code, const OVIAPI_xItemId &item);
  static bool IsDropBlockedByApp(Widget w);
  /* The style of a drag from the modifier state: Shift and Ctrl link,
  ** Shift alone move, anything else (Ctrl alone too) plain. */
  static int StyleFromState(unsigned int state);

  static dragArray *CreateDragArray();
  static bool AddItemToDragArray(dragArray *array, VRX_DragObject *object);
  /* Drops every object's reference, deletes the objects and the array. */
  static void DestroyDragArray(dragArray *array);
  /* The text of the objects (vCalendar, or vCard for entry identifiers). */
  static std::string TextOf(const dragArray &array);
  /* The internal drag record of the objects. */
  static std::string RecordOf(const dragArray &array);

  static Boolean ConvertProcCallback(Widget w, Atom *selection, Atom *target, Atom *type, XtPointer *value,
                                     unsigned long *length, int *format, unsigned long *maxLength,
                                     XtPointer client, XtRequestId *request);
  static void DragMotionCallback(Widget w, XtPointer client, XtPointer call);
  /* The picture of the dragged kind: a task, an address-book entry (kinds
  ** 9 and 10), or by the event's class a meeting (0), holiday (1, 2), daily
  ** note (3) or day event (4); none for other classes and kind 0. */
  static CDragIcons::EPicture PictureFor(VRX_DragObject *object);
  /* The source cursor icon of the running or last drag, or null. */
  static Widget CurrentSourceIcon();
  /* The no-drop picture of the current or last drag, made the first time the
     pointer left a valid site; null until then. */
  static Widget CurrentNoDropIcon();
  /* The source cursor icon "dragIcon" of the dragged kind, on w. */
  static Widget GetSourceCursor(Widget w, VRX_DragObject *object);
  static void DropFinishCallback(Widget w, XtPointer client, XtPointer call);

  /* The source registered for the widget, or null. */
  static CDrag *Find(Widget w);
  /* Forgets the widgets of this source (its destructor does too). */
  void UnregisterDragSources();

  static int mCurrentDragStyle;
  static int mBlockInternalDrag;
  static Widget mDragSourceWidget;
  static int sInbred_DTTERM;
  static unsigned char sLastDropSiteStatus;

private:
  struct Row {
    Widget widget;
    CDrag *source;
  };
  static std::vector<Row> sSources;
};

#endif
