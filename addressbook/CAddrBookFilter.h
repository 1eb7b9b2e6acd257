/* CAddrBookFilter: the modal "Address Book Filter" dialog over
** VRX_ABFilterDialog; CABSearchChoice is one of its rows.
**
**   form "CAddrBookFilter"
**     rowColumn  rows "abChoice": combo_field (9 fields), combo_relation
**                ("is", "starts with"), edit_text (32 characters)
**     btn_ok btn_cancel btn_help btn_more btn_fewer
**
** More adds a row up to three (then it is insensitive); Fewer, shown from
** two rows on, removes the last. The filter changes only on OK.
*/
#ifndef CADDRBOOKFILTER_H
#define CADDRBOOKFILTER_H

#include "BxUIComponent.h"
#include "CComboBoxes.h"
#include "CDialog.h"
#include "CListener.h"
#include "VRX_ABFilterDialog.h"

class CTextField;
class VRX_AddrBookFilter;

class CABSearchChoice : public BxUIComponent, public VRX_ABSearchChoice, public CListener {
public:
  explicit CABSearchChoice(const char *name);
  ~CABSearchChoice() override;
  const char *className() override { return "CABSearchChoice"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  void SetSearchCriteria(VRX_ABSEARCH_CATEGORY category, VRX_ABSEARCH_CRITERIONTYPE relation,
                         const VRX_String &value) override;
  void GetSearchCriteria(VRX_ABSEARCH_CATEGORY &category, VRX_ABSEARCH_CRITERIONTYPE &relation,
                         VRX_String &value) override;
  void BeFocus();
  /* The field table: category of each field entry, 9 entries. */
  static VRX_ABSEARCH_CATEGORY FieldCategory(unsigned short index);

private:
  void InitializeComboBoxes();
  void ReadCombos();

  CTextField *mValue = nullptr;          // owned, as are the two combo boxes
  CU32ComboBox *mRelationCombo = nullptr;
  CU32ComboBox *mFieldCombo = nullptr;
};

class CAddrBookFilter : public BxUIComponent, public VRX_ABFilterDialog, public CDialog {
public:
  enum { kRoom = 6 };
  /* 1 after OK (the filter then holds the rows), 0 otherwise. */
  static int Display(Widget parent, VRX_Database *db, VRX_AddrBookFilter &filter);
  /* Called with each dialog built, before it runs; for tests. */
  static void (*sOnBuilt)(CAddrBookFilter *dialog);

  CAddrBookFilter(const char *name, Widget parent);
  ~CAddrBookFilter() override;
  const char *className() override { return "CAddrBookFilter"; }
  virtual void create(Widget parent);
  virtual void DoFewer(Widget w, XtPointer client, XtPointer call);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoMore(Widget w, XtPointer client, XtPointer call);
  U16 AddSearchChoice() override;
  virtual void RemoveSearchChoice();
  U16 CountChoices() override { return mCount; }
  VRX_ABSearchChoice *GetSearchChoice(U16 row) override;
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void AfterManageInitialise() override;

private:
  void UpdateButtons();

  Widget mForm = nullptr, mRows = nullptr, mOK = nullptr, mCancel = nullptr, mHelp = nullptr, mMore = nullptr,
         mFewer = nullptr;
  U16 mCount = 0;
  CABSearchChoice *mChoices[kRoom] = {};   // owned
};

#endif
