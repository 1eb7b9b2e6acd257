/* CAddrBookWindow: the top-level window of one address book (view type 9).
** It hosts the frame (CAddrBookFrame), which holds the view; the window
** turns the address-book commands into messages to the view (its
** broadcaster), prints, pastes vCards, opens the tree's context menu,
** saves its details state and closes itself when its book is deleted.
**
** MESSAGES it hears: 21 the tree selected something (the object), 22 and
** 26 nothing selected; 3 save the state: section "ABDETAILS", "Count" n,
** then "Window<n>" = "<details shown 0|1>,<tree width>", "Count" n+1; 88
** a book was deleted (its id): the window of that book closes.
*/
#ifndef CADDRBOOKWINDOW_H
#define CADDRBOOKWINDOW_H

#include "CAddressBookCommands.h"
#include "CListener.h"
#include "CWindow.h"
#include "oviabook.h"

class CAddrBookFrame;
class CAddrBookListBox;

class CAddrBookWindow : public CWindow, public CBroadcaster, public CAddressBookWindowOps {
public:
  enum { kMsgBookDeleted = 88, kIcon = 185, kHelp = 10260 };

  CAddrBookWindow(const char *name, const OVIAPI_xItemId &item, const OVIAPI_xAddressBookId &book, char iconic,
                  char show, const XRectangle &geometry, int listWidth);
  ~CAddrBookWindow() override;
  const char *className() override { return "CAddrBookWindow"; }
  void create(Widget parent) override;
  CAddrBookWindow *AsAddressBookWindow() override { return this; }

  /* The address-book window holding w, or null. */
  static CAddrBookWindow *GetAddrBookWindow(Widget w);
  /* The ABTOGGLEDETAILS handler: 1 when w is in an address-book window. */
  static int ToggleDetailsCommand(MENU_COMMAND command, Widget w, Widget shell);

  void ListenToMessage(mID message, void *param) override;
  void GetWindowUserData(int &data1, int &data2) override;
  void HelpOverview() override;
  int CanPaste() override;
  void Paste() override;
  void Print() override;
  int CanPopupMenu() override;
  void HandlePopup(XButtonEvent *event) override;
  void DoClose() override;
  void DoExit() override;
  /* The pending edit written, as the window's close writes it; 0 when the
  ** write failed (reported; the form keeps it). */
  int SettleChanges() override;

  // ---- CAddressBookWindowOps: the commands ----
  void CreateAddressBookEntry() override;
  void EditABSettings(MENU_COMMAND command) override;
  void ExpandAllFolders() override;
  void CollapseAllFolders() override;
  void SetAddressBookFilter() override;
  void RemoveAddressBookFilter() override;
  void GotoNextBookmark() override;
  void ShowAddressBookDetails();
  void HideAddressBookDetails();
  void DuplicateAddressBookEntry();
  void DeleteAddressBookEntry();
  void BookmarkEntry();
  void UnbookmarkEntry();
  void SetABListBoxWidth(int width);

  const OVIAPI_xAddressBookId &GetBook() const { return mBook; }
  CAddrBookFrame *GetABFrame() const { return mABFrame; }
  int AreDetailsShown() const { return mDetailsShown; }

private:
  void SaveDetails();

  OVIAPI_xAddressBookId mBook;
  CAddrBookFrame *mABFrame;
  CAddrBookListBox *mList;
  S32 mDetailsShown;
};

#endif
