/* CAddrBookFrame: the frame of an address-book window: the Motif form
** "frame" that holds the view, the book's record and the window's own copy
** of the preferences (VRX_AddrBookFrame). The settings and filter dialogs
** edit that copy. Close broadcasts message 5 with the frame.
*/
#ifndef CADDRBOOKFRAME_H
#define CADDRBOOKFRAME_H

#include "VRX_AddrBookFrame.h"

#include "BxUIComponent.h"
#include "CListener.h"
#include "CMenuCommand.h"

class CAddrBookListBox;
class CAddrBookView;
class CWindow;

class CAddrBookFrame : public BxUIComponent, public VRX_AddrBookFrame, public CBroadcaster {
public:
  /* Built and initialised; throws 1000 when it cannot be made. */
  static CAddrBookFrame *CreateFrame(Widget parent, VRX_Database &db, CWindow *window,
                                     const OVIAPI_xAddressBookId &book, int listWidth);
  CAddrBookFrame(const char *name, Widget parent, CWindow *window, VRX_Database &db,
                 const OVIAPI_xAddressBookId &book, int listWidth);
  ~CAddrBookFrame() override;
  const char *className() override { return "CAddrBookFrame"; }
  virtual void create(Widget parent);

  VRX_DataFrame *GetCCLDataFrame() { return this; }
  CAddrBookView *FrameView() const { return mView; }
  CAddrBookListBox *GetAddrBookListBox() const { return mList; }
  /* The tree's current width, also returned. */
  int GetUserData(int &width);

  void CreateViews() override {}
  void InitialiseViews() override;
  /* The window's title is the book's name. */
  void SetFrameCaption() override;
  void Close() override;

  /* The settings dialog on the page of the command (columns, sort, folders). */
  void EditABSettings(MENU_COMMAND command);
  void SetAddressBookFilter();
  void RemoveAddressBookFilter();
  void ShowNoSelection();

private:
  void FilterChanged();

  CAddrBookView *mView;
  CWindow *mWindow;
  CAddrBookListBox *mList;
  int mListWidth;
};

#endif
