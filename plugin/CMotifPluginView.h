/* The viewer's Motif form inside the browser's plug-in window: the heading
** and item grids, Select All, and the details texts. */
#ifndef CMOTIFPLUGINVIEW_H
#define CMOTIFPLUGINVIEW_H

#include <X11/Intrinsic.h>

#include "CPluginView.h"
#include "vcaldef.h"

class CEventsTableView;

class CMotifPluginView : public CPluginView {
public:
  /* Made with an empty items table; null table when it cannot be had. */
  CMotifPluginView(CHarvelinPlugin *controller, short displayMode);
  ~CMotifPluginView() override;

  /* Builds the widget tree, rebuilds it (display mode 1) or moves and
  ** resizes it (mode 2); 0. */
  NPError SetWindow(NPWindow *window) override;

  static NPError Initialize() { return NPERR_NO_ERROR; }

  void ShowDetailsFromParam(const vcal_param *param);
  void ShowDetails(const char *title, const char *body);
  void HideDetails();
  void EnableSelectAllButton();
  void DisableSelectAllButton();
  void SetURL(const char *url);
  CEventsTableView *ReturnEventTable() const { return mTable; }

  static void SelectAllCallback(Widget w, XtPointer client, XtPointer call);

  Widget RootWidget() const { return mRoot; }

private:
  void Build(Widget parent);
  void Destroy();
  static void RootDestroyed(Widget w, XtPointer client, XtPointer call);

  CEventsTableView *mTable;
  Widget mRoot = nullptr;
  Widget mForm = nullptr;
  Widget mSelectAll = nullptr;
  Widget mTitle = nullptr;
  Widget mBody = nullptr;
  Widget mLabel = nullptr;
  short mDisplayMode;
  char *mURL = nullptr;
  int mSelectAllEnabled = 0;
  int mDetailsShown = 0;
  long mWidth = 0, mHeight = 0;
  short mX = 0, mY = 0;
};

#endif
