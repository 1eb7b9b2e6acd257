/* Tabbed dialogs and main windows with a tab stack.
**
** CTabDialog is a dialog whose content holds a tab stack of pages. Leaving a
** page asks ValidateTab first (0 keeps the page); entering one calls
** InitializeTab. The page open when the dialog ends is remembered in the
** profile section "TABS" under the content component's class name (the
** value is the page's widget name) and selected again the next time; the
** name "tab_mail" is never restored, the dialog then opens on the page it
** selects itself.
**
** CTabStack gives main windows with a tab stack the same page-change rule.
*/
#ifndef CTABBEDDIALOG_H
#define CTABBEDDIALOG_H

#include "CDialog.h"

struct _XmTabStackCallbackStruct;

class CTabDialog : public CDialog {
public:
  CTabDialog(const char *name, Widget parent);

  /* The page to select when the dialog is shown. */
  virtual void SetVisiblePage(Widget page);
  /* The modal loop with the page selection before and the page saved after. */
  int Show(BxUIComponent *content) override;
  /* The tab stack's tab-selection callback data; returns InitializeTab's
  ** answer, or 0 when the current page refused to be left. */
  virtual int ChangeTab(_XmTabStackCallbackStruct *data);
  /* 0 refuses leaving the page. */
  virtual int ValidateTab(Widget page) = 0;
  /* Fills the page being entered. */
  virtual int InitializeTab(Widget page) = 0;
  virtual void SetRememberedPage(BxUIComponent *content);
  virtual void SaveTabNameToIniFile(BxUIComponent *content);
  virtual void ReadTabNameFromIniFile(BxUIComponent *content, char *buffer, unsigned long size);

  Widget GetCurrentPage() const { return mCurrentPage; }

  static const char tabsSection[];   // "TABS"

  /* An XmTabStack tab-selection callback whose client data is the dialog. */
  static void ChangeTabCallback(Widget w, XtPointer client, XtPointer call);

protected:
  Widget mCurrentPage;   // the page shown; null until the first page change
  Widget mVisiblePage;   // the page to select at Show; null unless set
};

class CTabStack {
public:
  CTabStack();
  virtual ~CTabStack();

  virtual int ChangeTab(_XmTabStackCallbackStruct *data);
  virtual int ValidateTab(Widget page) = 0;
  virtual int InitializeTab(Widget page) = 0;

  Widget GetCurrentPage() const { return mCurrentPage; }

protected:
  Widget mCurrentPage;   // null at construction
};

#endif
