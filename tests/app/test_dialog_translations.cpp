/* Dialogs give their text widgets the application's text-field bindings;
** menu bars and what lies in them keep their own. */
#include "test_application_env.h"

#include <Xm/Form.h>
#include <Xm/RowColumn.h>
#include <Xm/TextF.h>

#include "CDialog.h"

namespace {

XtTranslations TranslationsOf(Widget w) {
  XtTranslations t = nullptr;
  XtVaGetValues(w, XtNtranslations, &t, nullptr);
  return t;
}

class BareDialog : public CDialog {
public:
  explicit BareDialog(Widget parent) : CDialog("BareDialog", parent, 0) {}
  Widget Shell() const { return mShell; }
};

}  // namespace

TEST(DialogTranslations, TextWidgetsGetTheTextFieldTable) {
  TempHome home;
  XtSession session(CApplication::FallbackResources());
  ASSERT_NE(session.Shell(), nullptr);
  CApplication app(session.Shell(), session.Context(), 0, nullptr);
  ASSERT_NE(app.globalTextFieldTranslations, nullptr);

  BareDialog dialog(nullptr);
  EXPECT_EQ(XtParent(dialog.Shell()), session.Shell());
  Widget form = XmCreateForm(dialog.Shell(), const_cast<char *>("form"), nullptr, 0);
  Widget text = XmCreateText(form, const_cast<char *>("text"), nullptr, 0);
  Widget field = XmCreateTextField(form, const_cast<char *>("field"), nullptr, 0);
  Widget bar = XmCreateMenuBar(form, const_cast<char *>("bar"), nullptr, 0);
  Widget inBar = XmCreateTextField(bar, const_cast<char *>("inBar"), nullptr, 0);
  XtTranslations textBefore = TranslationsOf(text), fieldBefore = TranslationsOf(field),
                 barBefore = TranslationsOf(inBar);

  CDialog::SetupTranslations(dialog.Shell());
  EXPECT_NE(TranslationsOf(text), textBefore);
  EXPECT_NE(TranslationsOf(field), fieldBefore);
  EXPECT_EQ(TranslationsOf(inBar), barBefore);
}
