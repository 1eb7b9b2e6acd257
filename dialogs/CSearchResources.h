/* CSearchResources: the Resources page of the search dialogs over
** VRX_SearchResourcePage. Return in a field searches.
**
**   CSearchResources    form, tab "Resources"
**     s_name edit_name  "Resource name", 32 characters
**     s_num edit_num    "Resource number", 10 characters
**     btn_local         "Local resources only", set; sensitive only when a
**                       person is signed in to a calendar server
**     btn_search
*/
#ifndef CSEARCHRESOURCES_H
#define CSEARCHRESOURCES_H

#include "BxUIComponent.h"
#include "CListener.h"
#include "CTextField.h"
#include "VRX_SearchResourcePage.h"

class CSearchBase;

class CSearchResources : public BxUIComponent, public VRX_SearchResourcePage, public CListener {
public:
  CSearchResources(const char *name, Widget parent, CSearchBase *window);
  ~CSearchResources() override;

  const char *className() override { return "CSearchResources"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoSearch(Widget w, XtPointer client, XtPointer call);
  void GetResName(VRX_String &name) override;
  void GetResNumber(VRX_String &number) override;
  int GetLogicalLocalsOnly() const override;
  void HandleError(EError error) override;

private:
  CTextField *mName, *mNumber;   // owned
  Widget mLocal, mSearch;
};

#endif
