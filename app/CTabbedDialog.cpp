#include "CTabbedDialog.h"

#include <Xm/Xm.h>

#include <cstring>

#include "BxUIComponent.h"
#include "CApplication.h"
#include "CWindow.h"
#include "VRX_Profile.h"
#include "Xi.h"

const char CTabDialog::tabsSection[] = "TABS";

namespace {

const char kMailPage[] = "tab_mail";   // never reopened by itself
const unsigned long kPageNameSize = 255;

}  // namespace

CTabDialog::CTabDialog(const char *name, Widget parent)
    : CDialog(name, parent, 1), mCurrentPage(nullptr), mVisiblePage(nullptr) {}

void CTabDialog::SetVisiblePage(Widget page) { mVisiblePage = page; }

int CTabDialog::Show(BxUIComponent *content) {
  PrepareShow(content);
  if (mVisiblePage && XtIsManaged(mVisiblePage))
    XiTabStackSelectTab(mVisiblePage, True);
  else if (mCurrentPage)
    SetRememberedPage(content);
  int result = RunModal(content);
  if (mCurrentPage) SaveTabNameToIniFile(content);
  return result;
}

int CTabDialog::ChangeTab(XmTabStackCallbackStruct *data) {
  Widget page = data ? data->selected_child : nullptr;
  if (mCurrentPage && !ValidateTab(mCurrentPage)) {
    if (XtIsManaged(mCurrentPage)) XiTabStackSelectTab(mCurrentPage, False);
    return 0;
  }
  int result = InitializeTab(page);
  mCurrentPage = page;
  return result;
}

void CTabDialog::ChangeTabCallback(Widget, XtPointer client, XtPointer call) {
  try {
    static_cast<CTabDialog *>(client)->ChangeTab(static_cast<XmTabStackCallbackStruct *>(call));
  } catch (int thrown) {
    CApplication::ReportCallbackException("CTabDialog", thrown);
  }
}

void CTabDialog::SaveTabNameToIniFile(BxUIComponent *content) {
  VRX_Profile *profile = CWindow::GetProfile();
  if (!profile || !content || !mCurrentPage) return;
  profile->mSection = tabsSection;
  profile->PutStr(content->className(), XtName(mCurrentPage));
}

void CTabDialog::ReadTabNameFromIniFile(BxUIComponent *content, char *buffer, unsigned long size) {
  if (!buffer || size == 0) return;
  buffer[0] = '\0';
  VRX_Profile *profile = CWindow::GetProfile();
  if (!profile || !content) return;
  profile->mSection = tabsSection;
  profile->GetStr(content->className(), buffer, size, "");
}

void CTabDialog::SetRememberedPage(BxUIComponent *content) {
  char name[kPageNameSize];
  ReadTabNameFromIniFile(content, name, sizeof name);
  if (std::strcmp(name, kMailPage) == 0) name[0] = '\0';
  if (!name[0] || !mCurrentPage) return;
  Widget stack = XtParent(mCurrentPage);
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(stack, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = 0; i < count; i++) {
    if (std::strcmp(XtName(children[i]), name) == 0) {
      if (XtIsManaged(children[i])) XiTabStackSelectTab(children[i], True);
      return;
    }
  }
}

CTabStack::CTabStack() : mCurrentPage(nullptr) {}

CTabStack::~CTabStack() {}

int CTabStack::ChangeTab(XmTabStackCallbackStruct *data) {
  Widget page = data ? data->selected_child : nullptr;
  if (mCurrentPage && !ValidateTab(mCurrentPage)) {
    XiTabStackSelectTab(mCurrentPage, False);
    return 0;
  }
  int result = InitializeTab(page);
  mCurrentPage = page;
  return result;
}
