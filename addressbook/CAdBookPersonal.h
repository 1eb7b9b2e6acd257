/* CAdBookPersonal: the Personal tab of an address-book entry: nickname,
** spouse, personal notes and the four dates, each with a toggle that
** switches it on, a date control and the "Add Note" and "Find Note"
** buttons of its linked daily note. In view mode the toggles show no
** indicator, texts and set dates are read-only, Add is never offered and
** Find still is.
*/
#ifndef CADBOOKPERSONAL_H
#define CADBOOKPERSONAL_H

#include "VRX_ABPagePersonal.h"

#include "BxUIComponent.h"
#include "CListener.h"

class CDateControl;
class CScrolledText;
class CTextField;

class CAdBookPersonal : public BxUIComponent, public VRX_ABPagePersonal, public CListener {
public:
  explicit CAdBookPersonal(const char *name);
  ~CAdBookPersonal() override;
  const char *className() override { return "CAdBookPersonal"; }
  virtual void create(Widget parent);
  int GetData(OVIAPI_AddressBookEntry &entry) override;
  void SetData(OVIAPI_AddressBookEntry &entry) override;
  void ListenToMessage(mID message, void *param) override;
  void GetEntryName(VRX_String &last, VRX_String &first) override;
  void DoFindEvent(VRX_Event *event, VRD_WORK_MODE mode) override;
  void CheckMode();

  virtual void DoAddExtra2(Widget, XtPointer, XtPointer) { DoAdd(kCustom2); }
  virtual void DoFindExtra2(Widget, XtPointer, XtPointer) { DoFind(kCustom2); }
  virtual void DoAddExtra1(Widget, XtPointer, XtPointer) { DoAdd(kCustom1); }
  virtual void DoFindExtra1(Widget, XtPointer, XtPointer) { DoFind(kCustom1); }
  virtual void DoAddAnniversary(Widget, XtPointer, XtPointer) { DoAdd(kAnniversary); }
  virtual void DoFindAnniversary(Widget, XtPointer, XtPointer) { DoFind(kAnniversary); }
  virtual void DoAddBirthday(Widget, XtPointer, XtPointer) { DoAdd(kBirthday); }
  virtual void DoFindBirthday(Widget, XtPointer, XtPointer) { DoFind(kBirthday); }
  virtual void DoValueChanged(Widget w, XtPointer client, XtPointer call);

  Widget Toggle(int which) const { return mToggle[which]; }
  Widget AddButton(int which) const { return mAdd[which]; }
  Widget FindButton(int which) const { return mFind[which]; }
  CDateControl *Date(int which) const { return mDate[which]; }
  CTextField *Naming(int which) const { return which >= kCustom1 ? mNaming[which - kCustom1] : nullptr; }
  CTextField *NickName() const { return mNickName; }
  CTextField *Spouse() const { return mSpouse; }
  CScrolledText *Notes() const { return mNotes; }

  /* Where a found note is shown; null: the agenda's. */
  static void (*sShowNote)(VRX_Event *event, VRD_WORK_MODE mode);

private:
  void DoAdd(int which);
  void DoFind(int which);
  void EnableDate(int which, int on);

  CScrolledText *mNotes;
  CTextField *mSpouse, *mNickName;
  CTextField *mNaming[2];
  CDateControl *mDate[4];
  Widget mToggle[4], mAdd[4], mFind[4], mToolbar[4];
  Pixmap mPixmaps[2];
};

#endif
