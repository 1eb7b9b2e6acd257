/* CAddrBookView: the Motif half of the view of an address-book window: the
** tree of entries on the left and, on the right, the entry form (last and
** first name above the General, Business, Personal and Notes tabs) or the
** label "No Selection".
**
** Widgets (resource names):
**   <name>                  frame, the base widget
**     split_vertical        paned window
**       addBookListBoxForm  form of the tree (the list width)
**         AddBookTree       the tree list box
**       addBookEntryForm    the right pane (the details)
**         tabStackForm      the entry form: s_lastName, edit_lastName,
**                           s_firstName, edit_firstName, tabStack with
**                           tab_general, tab_business, tab_personal,
**                           tab_notes
**         s_noSelection     "No Selection"
**
** MESSAGES it hears (from the window and the tree): 76 new entry, 21 the
** selection changed, 20 a column title clicked (the column), 78 expand
** and 79 collapse all, 80 hide and 81 show the details, 82 duplicate, 83
** delete, 84 the tree's width (the data points to an int), 85 bookmark,
** 86 remove the bookmark, 87 the next bookmark, 38 a button released over
** the tree.
*/
#ifndef CADDRBOOKVIEW_H
#define CADDRBOOKVIEW_H

#include "VRX_AddrBookView.h"

#include "BxUIComponent.h"
#include "CListener.h"
#include "CTabbedDialog.h"

class CAddrBookListBox;
class CAdBookBusiness;
class CAdBookGeneral;
class CAdBookNotes;
class CAdBookPersonal;
class CTextField;
class CWindow;

class CAddrBookView : public BxUIComponent, public CListener, public VRX_AddrBookView, public CTabStack {
public:
  enum { kMsgColumn = 20, kMsgSelected = 21, kMsgButton = 38, kMsgNewEntry = 76, kMsgExpandAll = 78,
         kMsgCollapseAll = 79, kMsgHideDetails = 80, kMsgShowDetails = 81, kMsgDuplicate = 82, kMsgDelete = 83,
         kMsgTreeWidth = 84, kMsgBookmark = 85, kMsgUnbookmark = 86, kMsgNextBookmark = 87 };
  enum { kDefaultListWidth = 450 };
  // The smallest work area in which the names and every page show whole:
  // the entry form's own smallest width, the sash and a narrowed tree.
  enum { kEntryMinimumWidth = 440, kSashRoom = 12, kMinimumWidth = 660, kMinimumHeight = 480 };

  /* window may be null (no menus to adjust); listWidth -1: 450. */
  CAddrBookView(const char *name, Widget parent, CWindow *window, VRX_AddrBookFrame &frame, int listWidth);
  ~CAddrBookView() override;
  const char *className() override { return "CAddrBookView"; }
  virtual void create(Widget parent);

  // ---- VRX_AddrBookView ----
  VRX_AddrBookListBox *GetListBox() override;
  void Initialise() override;
  void InitListBox() override;
  void ResetColumnHeaders() override;
  void SelectFolder(U16 row) override;
  void RefreshList() override;
  int ShowABRecDialog(OVIAPI_AddressBookEntry &entry, int mode) override;
  int DisplayDeleteWarning() override;
  int AskQuestion(const VRX_String &text) override;
  void ShowInformation(const VRX_String &text) override;
  void ShowError(const VRX_String &text) override;
  void GetNames(VRX_String &last, VRX_String &first) override;
  void MailMessage(const OVIAPI_xInstanceId &instance, VRX_String &caption, unsigned long flags) override;
  void SetData() override;
  int GetData() override;

  void ListenToMessage(mID message, void *param) override;
  virtual void DoTabSelect(Widget w, XtPointer client, XtPointer call);
  VRX_ABPageBase *GetTabClass(Widget page);
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;

  // ---- the details pane ----
  void HideEntryForm();
  void ShowEntryForm();
  int GetListBoxWidth();
  void SetABListBoxWidth(int width);
  void HideRightView();
  void ShowRightView();
  void ShowNoSelection();
  void HideNoSelection();
  /* Saves a pending edit (before a close or an exit). */
  void DoSelectionChanged() { OnSelectionChanged(); }
  int IsEntryFormShown() const;

  CAddrBookListBox *GetTree() const { return mList; }
  CTextField *LastNameField() const { return mLastName; }
  CTextField *FirstNameField() const { return mFirstName; }
  CAdBookGeneral *General() const { return mGeneralPage; }
  Widget TabStack() const { return mTabStack; }
  Widget ListForm() const { return mListForm; }
  Widget EntryPane() const { return mEntryPane; }
  Widget RightView() const { return mTabForm; }
  Widget NoSelectionLabel() const { return mNoSelection; }

private:
  Widget Shell() const;

  Widget mPaned, mListForm, mEntryPane, mTabForm, mLastLabel, mFirstLabel, mTabStack, mNoSelection;
  CAddrBookListBox *mList;
  CAdBookGeneral *mGeneralPage;
  CAdBookBusiness *mBusinessPage;
  CAdBookPersonal *mPersonalPage;
  CAdBookNotes *mNotesPage;
  CTextField *mLastName, *mFirstName;
  CWindow *mWindow;
  int mListWidth;
  int mNoSelectionWidth;
  bool mPagesBound;
};

#endif
