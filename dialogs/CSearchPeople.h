/* CSearchPeople: the People page of the search dialogs over
** VRX_SearchPeoplePage: the parts of an X.400 name and address, and a tool
** bar with Previous, Search and Next. Return in a field searches.
**
**   CSearchPeople            form, tab "People"
**     rowColumn              the fields
**       edit_surname edit_givenName edit_initials edit_organization
**       edit_private edit_admin edit_orgUnit1 .. edit_orgUnit4
**     toolbar                btn_previous btn_search btn_next
*/
#ifndef CSEARCHPEOPLE_H
#define CSEARCHPEOPLE_H

#include "BxUIComponent.h"
#include "CListener.h"
#include "CTextField.h"
#include "VRX_SearchPeoplePage.h"

class CSearchBase;

class CSearchPeople : public BxUIComponent, public VRX_SearchPeoplePage, public CListener {
public:
  CSearchPeople(const char *name, Widget parent, CSearchBase *window);
  ~CSearchPeople() override;

  const char *className() override { return "CSearchPeople"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void doPrev(Widget w, XtPointer client, XtPointer call);
  virtual void DoSearch(Widget w, XtPointer client, XtPointer call);
  virtual void doNext(Widget w, XtPointer client, XtPointer call);
  void GetSurName(VRX_String &text) override { Read(mSurname, text); }
  void GetGivenName(VRX_String &text) override { Read(mGivenName, text); }
  void GetInitials(VRX_String &text) override { Read(mInitials, text); }
  void GetOrgUnit1(VRX_String &text) override { Read(mOrgUnit[0], text); }
  void GetOrgUnit2(VRX_String &text) override { Read(mOrgUnit[1], text); }
  void GetOrgUnit3(VRX_String &text) override { Read(mOrgUnit[2], text); }
  void GetOrgUnit4(VRX_String &text) override { Read(mOrgUnit[3], text); }
  void GetOrganization(VRX_String &text) override { Read(mOrganization, text); }
  void GetPrivDomain(VRX_String &text) override { Read(mPrivate, text); }
  void GetAdminDomain(VRX_String &text) override { Read(mAdmin, text); }
  /* There is no country field. */
  void GetCountry(VRX_String &text) override { text = ""; }
  void HandleError(EError error) override;
  void EnableNextButton(int enable) override;
  void EnablePrevButton(int enable) override;

private:
  static void Read(CTextField *field, VRX_String &text);

  CTextField *mSurname, *mGivenName, *mInitials, *mOrganization, *mPrivate, *mAdmin;   // owned
  CTextField *mOrgUnit[4];                                                             // owned
  Widget mToolbar, mPrevious, mSearch, mNext;
  Pixmap mPrevPixmap, mNextPixmap;   // freed with their buttons
};

#endif
