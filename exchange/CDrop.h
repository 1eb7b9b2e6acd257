/* CDrop: the drop site of the client's list boxes. A site registers one
** widget as a Motif drop site of its import targets, answers drag-over
** messages (invalid while the running drag's block mode forbids the widget),
** takes the first target the source offers that it imports, and decodes the
** data: "VCAL" text, or STRING that passes the vCalendar test at a site
** importing "VCAL", is imported into the site's agendas with review; "VCARD"
** text (or STRING that passes the vCard test at a site importing "VCARD")
** into its address book; other STRING shows an error; any other type is the
** internal drag record, whose objects go one by one to TransferProc.
** A table maps each registered widget to its site. */
#ifndef CDROP_H
#define CDROP_H

// The record headers first: Xlib defines Status as a macro.
#include "VRX_DragObject.h"
#include "VRX_IdMaps.h"
#include "ovitypes.h"

#include <X11/Intrinsic.h>

#include <vector>

class CDrop {
public:
  enum { kMaxTargets = 10 };
  /* What a drop of data does. */
  enum EAction { eNothing = 0, eImportCalendar = 1, eImportCard = 2, eUnusableText = 3, eDragRecord = 4 };

  CDrop();
  virtual ~CDrop();

  virtual void GetDropAB(OVIAPI_xAddressBookId *book);
  /* The index among the exports of the first one the site imports, or -1
  ** (also while the block mode forbids the widget). */
  virtual int GetTargetIndex(Widget w, const Atom *exports, unsigned count);
  virtual unsigned char GetDropOperations();
  /* The import targets into targets (room for kMaxTargets); their number. */
  virtual int GetImportList(Widget w, Atom *targets) = 0;
  virtual void DragProc(Widget w, XtPointer client, XtPointer call);
  virtual void TransferProc(VRX_DragObject *object);
  virtual bool DropAfterHelp(Widget w, Atom target) = 0;
  virtual void ResetGUIAfterDrop();
  virtual void StartingDataDrop();
  virtual void EndingDataDrop();
  /* The entries the vCalendar text of a drag of another hvcal of this node
  ** made here (the instances, in order): the site may place them where
  ** they were dropped. The base leaves them as the text dated them. */
  virtual void PlaceDroppedEntries(const std::vector<OVIAPI_xInstanceId> &made);

  void RegisterDropSite(Widget w);
  void RegisterDropSite(Widget w, const OVIAPI_xItemId &item);
  void RegisterDropSite(Widget w, const VRX_XItemMap &items);
  void DropSiteActive(int active);
  static CDrop *GetObject(Widget w);
  /* "%1 does not have the right to edit (view) the task (entry)." */
  void DisplayAccessError(Widget w, int task, int edit);

  static void DragProcCallback(Widget w, XtPointer client, XtPointer call);
  static void HandleDropCallback(Widget w, XtPointer client, XtPointer call);
  static void TransferProcCallback(Widget w, XtPointer closure, Atom *selection, Atom *type, XtPointer value,
                                   unsigned long *length, int *format);
  void HandleDrop(Widget w, XtPointer client, XtPointer call);

  /* Whether a drag offering those targets comes from another hvcal of this
  ** node: it offers the node's selection target (of the client's own drags)
  ** and no drag of this process is under way. Its drag record would name
  ** objects of the other process's item cache; the drop takes its text
  ** (another process sees the targets in the order of their atoms, STRING
  ** first). */
  static bool IsDragOfPeer(const Atom *exports, unsigned count, Atom nodeSelection, bool ownDragRunning);
  /* The action for data of the type at this site (the import list says
  ** whether it takes "VCAL" or "VCARD", the first of them found). */
  static EAction ActionFor(bool typeVCal, bool typeVCard, bool typeString, const char *data, unsigned long length,
                           bool importsVCal, bool importsVCard);
  /* The error of unusable plain text at a site importing those. */
  static const char *UnusableTextMessage(bool importsVCal, bool importsVCard);
  /* The transferred data's work. */
  void Receive(Widget w, Atom type, const char *data, unsigned long length);
  /* Reads an internal drag record: each object to TransferProc, then
  ** ResetGUIAfterDrop. */
  void ReceiveRecord(const char *data, unsigned long length);

  /* The answer to a help drop: a copy refused with "Drop Copy is not
  ** supported in this context." when refuseCopy, else the question
  ** whether to go on with the drop; true on Yes. */
  bool AskDropAfterHelp(Widget w, unsigned short titleId, bool refuseCopy);
  enum { kBlankTitle = 1131, kHelpTitle = 1132 };

  Widget GetSiteWidget() const { return mSiteWidget; }
  const VRX_XItemMap &GetItemMap() const { return mItemMap; }

protected:
  short mDropX, mDropY;
  unsigned char mDropOperation;
  Atom mDropTarget;
  Widget mDropWidget;
  Widget mSiteWidget;
  VRX_XItemMap mItemMap;
  int mNeverActive;
  unsigned char mHelpOperation;   // the operation of the drop being asked about
  bool mDropOfPeer;               // the last accepted drop came from another hvcal

private:
  struct ClassMapping {
    Widget widget;
    CDrop *site;
  };
  static std::vector<ClassMapping> sClassTable;
};

#endif
