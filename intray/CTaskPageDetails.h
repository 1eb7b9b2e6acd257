/* CTaskPageDetails: the Details page of the task dialog ("tab_details"):
** the attachment row "attachment" (file name "s_attachName", buttons
** "btn_attach", "btn_saveAs", "btn_remove"), the label "s_comments" and
** the scrolled comment text "text_comments". */
#ifndef CTASKPAGEDETAILS_H
#define CTASKPAGEDETAILS_H

#include "VRX_TaskPageDetails.h"

#include "BxUIComponent.h"

class CScrolledText;

class CTaskPageDetails : public BxUIComponent, public VRX_TaskPageDetails {
public:
  static const char kModule[];
  explicit CTaskPageDetails(const char *name);
  ~CTaskPageDetails() override;
  const char *className() override { return "CTaskPageDetails"; }
  void create(Widget parent);

  void PreparePage(VRX_TaskDialog *dialog) override;
  int GetPageData() override;
  void SetPageData() override;
  void FocusCommentField() override;

  void DoAttach() { OnAttach(); }
  void DoSaveAs() { OnAttachSave(); }
  void DoRemove() { OnRemove(); }

private:
  CScrolledText *mText = nullptr;
  Widget mName = nullptr, mAttach = nullptr, mSaveAs = nullptr, mRemove = nullptr;
};

#endif
