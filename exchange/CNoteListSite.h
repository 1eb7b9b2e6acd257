/* CNoteListSite: a note list of the agenda as drag source and drop site.
** It drags the selected row's entry (an attendance, or a task) under the
** prefix "NOTELB", and imports the selection target (the internal record
** of the client's own drags), "VCAL" and STRING; a dropped event is copied
** to the list's date, or moved with Shift when the user may move it. An
** entry dragged from another hvcal comes as its vCalendar text and, made
** here, goes to the list's date too.
** CNoteListExchange makes one site per note list (CNoteListBox's hook). */
#ifndef CNOTELISTSITE_H
#define CNOTELISTSITE_H

#include "VRX_Database.h"

#include "CDrag.h"
#include "CDrop.h"
#include "CNoteListBox.h"

#include <map>

class CNoteListSite : public CDrag, public CDrop {
public:
  CNoteListSite(CNoteListBox &list, const OVIAPI_xItemId &agenda);
  ~CNoteListSite() override;

  VRX_DragObject *GetDragObject() override;
  const char *GetAtomPrefix() override { return CNoteListBox::GetAtomPrefix(); }
  unsigned short EncodeAttendee(unsigned short eventClass) override { return eventClass; }
  void AddDragCallbacks(Widget dragContext) override;
  void RefreshDragSource(VRX_SharedData &cache, VRX_DragObject *object) override;
  bool IsMoveAllowed() override { return mList.IsMoveAllowed(); }

  int GetImportList(Widget w, Atom *targets) override;
  void TransferProc(VRX_DragObject *object) override;
  bool DropAfterHelp(Widget, Atom) override { return false; }
  /* One entry made from another hvcal's drag goes to the list's date at
  ** its time of day, as a drag inside the client copies it there. */
  void PlaceDroppedEntries(const std::vector<OVIAPI_xInstanceId> &made) override;

  CNoteListBox &GetList() { return mList; }

private:
  CNoteListBox &mList;
};

class CNoteListExchange : public CNoteListDragDrop {
public:
  /* Installs itself as the note lists' drag and drop. */
  static void Install();

  void RegisterList(CNoteListBox &list, const OVIAPI_xItemId &agenda) override;
  void UnregisterList(CNoteListBox &list) override;
  void SetDropSiteActive(CNoteListBox &list, int active) override;
  void ShowAccessError(CNoteListBox &list) override;

  static CNoteListSite *SiteOf(CNoteListBox &list);

private:
  static std::map<CNoteListBox *, CNoteListSite *> sSites;
};

#endif
