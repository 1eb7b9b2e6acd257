/* CNameCtrl: the Motif name entry over VRX_NameCtrl: a one-line text with,
** on its right, a tool bar of up to three icon buttons.
**
**   <name>                  XmForm, height 44, userData the control
**     nc_edit_name          the text (nc_nocheck_edit_name without a
**                           check-mark button); Return or Linefeed runs
**                           the check (action "CNameCtrlDoCheck")
**     toolbar               btn_checkMark (bit 1, sensitive while the text
**                           is not empty), btn_groups (bit 4), btn_search
**                           (bit 8)
**
** MESSAGES to the owner, the control as pointer
**   27 the text changed   33 search button   34 groups button
**   35 the check ran      36 the check resolved a name
**   others (38, 39: focus in, out) passed on from the text
**
** The text is an XmTextField of the control's own: it reports its changes
** and focus like the application's text fields do.
*/
#ifndef CNAMECTRL_H
#define CNAMECTRL_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CListener.h"
#include "VRX_NameCtrl.h"

class CIconTable;

class CNameCtrl : public BxUIComponent, public VRX_NameCtrl, public CListener, public CBroadcaster {
public:
  enum SearchType { kReportOnly = 0, kResolve = 1 };
  enum { kCheckMark = 1, kGroupsButton = 4, kSearchButton = 8 };

  CNameCtrl(const char *name, SearchType searchType, unsigned short buttons);
  ~CNameCtrl() override;

  /* The widgets went with a widget above them. */
  void widgetDestroyed() override;
  virtual void create(Widget parent);
  /* Registers "CNameCtrlDoCheck" with the context (once per context). */
  static void AddAppActions(XtAppContext context);

  void ListenToMessage(mID message, void *param) override;
  virtual void SetColumns(void *columns);
  virtual void SetMaxLength(void *length);
  void SetMaxLength(int length);
  void GetEditField(VRX_String &text) const override;
  void SetEditField(const VRX_String &text) override;
  virtual void SetSensitive(int sensitive);
  virtual void SetSensitiveSearch(int sensitive);
  void FocusOnEditField() override;
  virtual void DoFocus(Widget w, XtPointer client, XtPointer call);
  virtual void DoCreateToolbar(Widget w, XtPointer client, XtPointer call);
  virtual void DoClear(Widget w, XtPointer client, XtPointer call);
  virtual void DoCheck(Widget w, XtPointer client, XtPointer call);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoSearch(Widget w, XtPointer client, XtPointer call);
  virtual void DoGroups(Widget w, XtPointer client, XtPointer call);
  virtual void DoUpdateText();
  void FoundItemOrGroup() override;
  void HandleError(VRX_NameCtrl::EError error) override;
  int ChooseOneItem(int mode, VRX_XItemMap &matches, OVIAPI_xItemId &chosen) override;
  int ChooseOneGroup(VRX_XGroupMap &matches, OVIAPI_xGroupId &chosen) override;

  Widget GetTextWidget() const { return mText; }
  void DoCheckAction() { DoCheck(nullptr, nullptr, nullptr); }
  static void DoCheckActionProc(Widget w, XEvent *event, String *params, Cardinal *count);

protected:
  static void DoFocusCallback(Widget w, XtPointer client, XtPointer call);
  static void DoCheckCallback(Widget w, XtPointer client, XtPointer call);
  static void DoContextHelpCallback(Widget w, XtPointer client, XtPointer call);
  static void DoSearchCallback(Widget w, XtPointer client, XtPointer call);
  static void DoGroupsCallback(Widget w, XtPointer client, XtPointer call);
  static void TextChangedCallback(Widget w, XtPointer client, XtPointer call);
  static void TextFocusCallback(Widget w, XtPointer client, XtPointer call);
  static void TextLosingFocusCallback(Widget w, XtPointer client, XtPointer call);
  Widget NewButton(const char *name, unsigned short icon, const char *tip, XtCallbackProc callback,
                   Pixel background, Pixmap &pixmap);

  Widget mText;                  // the text field, destroyed with the form
  Widget mForm;                  // also the base widget
  Widget mToolbar;
  Widget mCheckMark;             // 0 when not created
  Widget mGroups;                // 0 when not created
  Widget mSearch;                // 0 when not created
  Pixmap mCheckPixmap, mGroupsPixmap, mSearchPixmap;   // 0 when not made; freed with their buttons
  unsigned short mButtons;       // kCheckMark | kGroupsButton | kSearchButton (2, 16 create nothing)
  SearchType mSearchType;
  Widget mParent;
  CIconTable *mIconTable;        // the application's; not owned
};

/* The four forms the dialogs create; each fixes the search type and the
** buttons. */
class CEntryCtrl : public CNameCtrl {
public:
  explicit CEntryCtrl(const char *name) : CNameCtrl(name, kReportOnly, 3) {}
  ~CEntryCtrl() override {}
};

class CNameSearch : public CNameCtrl {
public:
  explicit CNameSearch(const char *name) : CNameCtrl(name, kResolve, 27) {}
  ~CNameSearch() override {}
};

class CNameSignIn : public CNameCtrl {
public:
  explicit CNameSignIn(const char *name) : CNameCtrl(name, kResolve, 8) {}
  ~CNameSignIn() override {}
};

class CNameAllBtn : public CNameCtrl {
public:
  explicit CNameAllBtn(const char *name) : CNameCtrl(name, kResolve, 31) {}
  ~CNameAllBtn() override {}
};

#endif
