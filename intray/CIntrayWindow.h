/* CIntrayWindow: the one in-tray window: the tree of the signed-in user's
** invitations (and those of the users worked for as designate) in new,
** accepted, sent-out and refused folders. It is the data frame of the
** signed-in user (work mode 1, view type 2) whose only view is the list.
**
** Failures: FindEntry (1010) is reported and returns; CreateViews (1050)
** and InitialiseViews (1060) are reported and thrown on; SetFrameCaption
** (1070) is reported and still names the icon. Module "CIntrayWindow".
*/
#ifndef CINTRAYWINDOW_H
#define CINTRAYWINDOW_H

#include "CWindow.h"
#include "VRX_DataFrame.h"

class CIntrayListBox;

class CIntrayWindow : public CWindow, public VRX_DataFrame {
public:
  CIntrayWindow(const char *name, char iconic, char show, const XRectangle &geometry);
  ~CIntrayWindow() override;

  const char *className() override { return "CIntrayWindow"; }
  void create(Widget parent) override;
  void Show() override;
  /* The smallest work area: some rows of the tree. */
  enum { kMinimumFrameWidth = 200, kMinimumFrameHeight = 80 };
  void ListenToMessage(mID message, void *param) override;
  void HelpOverview() override;
  /* The in-tray printed under the name "In-tray". */
  void Print() override;
  CIntrayWindow *AsIntrayWindow() override { return this; }
  int CanPopupMenu() override;
  /* The in-tray's context menu for the selected entry. */
  void HandlePopup(XButtonEvent *event) override;
  void DoFindEntry() override { FindEntry(); }

  void CreateViews() override;
  void InitialiseViews() override;
  void SetFrameCaption() override;

  /* Shows the first selected entry that can be found in an agenda. */
  void FindEntry();
  CIntrayListBox *GetList() const { return mList; }
  static CIntrayWindow *GetIntrayWindow(Widget w);
  /* The FINDENTRY command's handler. */
  static int FindEntryCommand(MENU_COMMAND command, Widget w, Widget shell);

private:
  CIntrayListBox *mList;   // owned
};

#endif
