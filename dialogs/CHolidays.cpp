// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CHolidays.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include <string.h>
#include <string>

#include <memory>

#include "CAlert.h"
#include "CDateControl.h"
#include "CRemoteUtils.h"
#include "CTextField.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"

namespace {
const unsigned short kHelpTopic = 10135;
const unsigned short kSortByDate = 4370, kSortByTitle = 4371, kBlankTitle = 1131;
enum { kRowSelected = 21, kRowDeselected = 22, kTitleClicked = 23, kRowActivated = 25, kChanged = 27 };
int sPercentages[] = {35, 65};

Widget NewLabel(Widget parent, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNlabelString, s, nullptr);
  XmStringFree(s);
  return w;
}

void Trim(VRX_String &text, int trailing)
{
  std::string s = text.GetText();
  size_t from = s.find_first_not_of(" \t");
  if (from == std::string::npos) {
    text = "";
    return;
  }
  size_t to = trailing ? s.find_last_not_of(" \t") + 1 : s.size();
  text = s.substr(from, to - from).c_str();
}

/* The list with its sort column readable. */
class HolidayList : public TIconStringArrayLB<OVIAPI_EventInstance> {
public:
  explicit HolidayList(const char *name) : TIconStringArrayLB<OVIAPI_EventInstance>(name) {}
  unsigned short SortColumn() const { return this->mGridList->GetSortColumn(); }
};

/* "CHolidaysDoCheck": Return in the title adds the holiday, and only that
** (the field's own activate would press the default button, OK, too). The
** dialog is the user data of the title's form, "form1". */
void DoCheckActionProc(Widget w, XEvent *, String *, Cardinal *)
{
  for (Widget p = w ? XtParent(w) : nullptr; p; p = XtParent(p)) {
    if (strcmp(XtName(p), "form1") != 0) continue;
    XtPointer dialog = nullptr;
    XtVaGetValues(p, XmNuserData, &dialog, nullptr);
    if (dialog) DialogParts::Forward<CHolidays, &CHolidays::DoCheckMark>(nullptr, dialog, nullptr);
    return;
  }
}

const char kTitleTranslations[] = "~Ctrl ~Meta ~Shift ~Alt <Key>Return: CHolidaysDoCheck()\n"
                                  "~Ctrl ~Meta ~Shift ~Alt <Key>Linefeed: CHolidaysDoCheck()";
}  // namespace

void CHolidays::Display(Widget parent)
{
  std::unique_ptr<CHolidays> dialog;
  try {
    dialog.reset(new CHolidays("CHolidays", parent));
    dialog->InitDialog();
    dialog->Show(dialog.get());
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CHolidays", 100, thrown);
  }
}

CHolidays::CHolidays(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_HolidaysDialog(*VRX_Database::sDB), mHolidayList(nullptr),
      mDateControl(nullptr), mTitleField(nullptr), mForm(nullptr), mHelp(nullptr), mOK(nullptr), mDelete(nullptr),
      mFrame(nullptr), mFrameTitle(nullptr), mForm1(nullptr), mCheckMark(nullptr), mXMark(nullptr),
      mTitleLabel(nullptr)
{
  create(mShell);
}

CHolidays::~CHolidays()
{
  delete mHolidayList;
  delete mDateControl;
  delete mTitleField;
}

void CHolidays::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 420, 400);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Manage Holidays");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 4, 30, 10, DialogParts::Forward<CHolidays, &CHolidays::DoOk>,
                               this);
  mDelete = DialogParts::NewButton(mForm, "btn_delete", "Delete...", 37, 63, 10,
                                   DialogParts::Forward<CHolidays, &CHolidays::DoDelete>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 96, 10,
                                 DialogParts::Forward<CHolidays, &CHolidays::DoHelp>, this);
  XtSetSensitive(mDelete, False);

  mFrame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mForm, XmNleftAttachment, XmATTACH_FORM,
                                   XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                                   XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 10,
                                   nullptr);
  XmString s = XmStringCreateLocalized(const_cast<char *>("Add Holiday"));
  mFrameTitle = XtVaCreateManagedWidget("s_addHoliday", xmLabelWidgetClass, mFrame, XmNlabelString, s,
                                        XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  XmStringFree(s);
  mForm1 = XtVaCreateManagedWidget("form1", xmFormWidgetClass, mFrame, XmNuserData, this, nullptr);
  mDateControl = new CDateControl("dc_date");
  mDateControl->create(mForm1);
  XtVaSetValues(mDateControl->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 6, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 8, nullptr);
  mDateControl->manage();
  mTitleLabel = NewLabel(mForm1, "s_title", "Title:");
  XtVaSetValues(mTitleLabel, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mDateControl->baseWidget(),
                XmNtopOffset, 12, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 8, nullptr);
  mTitleField = new CTextField("edit_holidays");
  mTitleField->create(mForm1);
  set_ctextfield_maxLength(mTitleField, 50);
  mCheckMark = XtVaCreateManagedWidget("btn_checkMark", xmPushButtonWidgetClass, mForm1, XmNtopAttachment,
                                       XmATTACH_WIDGET, XmNtopWidget, mDateControl->baseWidget(), XmNtopOffset, 6,
                                       XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 40, XmNwidth, 30, nullptr);
  CUtils::SetLabelString(mCheckMark, VRX_String("+"));
  mXMark = XtVaCreateManagedWidget("btn_XMark", xmPushButtonWidgetClass, mForm1, XmNtopAttachment, XmATTACH_WIDGET,
                                   XmNtopWidget, mDateControl->baseWidget(), XmNtopOffset, 6, XmNrightAttachment,
                                   XmATTACH_FORM, XmNrightOffset, 6, XmNwidth, 30, nullptr);
  CUtils::SetLabelString(mXMark, VRX_String("x"));
  XtAddCallback(mCheckMark, XmNactivateCallback, DialogParts::Forward<CHolidays, &CHolidays::DoCheckMark>, this);
  XtAddCallback(mXMark, XmNactivateCallback, DialogParts::Forward<CHolidays, &CHolidays::DoXMark>, this);
  XtVaSetValues(mTitleField->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget,
                mDateControl->baseWidget(), XmNtopOffset, 6, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget,
                mTitleLabel, XmNleftOffset, 6, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, mCheckMark,
                XmNrightOffset, 4, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 6, nullptr);
  mTitleField->manage();
  // Return in the title adds the holiday.
  // Xt keeps the table itself, not a copy.
  static XtActionsRec action = {const_cast<String>("CHolidaysDoCheck"), DoCheckActionProc};
  XtAppAddActions(XtWidgetToApplicationContext(mForm), &action, 1);
  XtOverrideTranslations(mTitleField->GetTextWidget(), XtParseTranslationTable(kTitleTranslations));

  mHolidayList = new HolidayList("list_holidays");
  mHolidayList->create(mForm);
  mHolidayList->manage();
  XtVaSetValues(mHolidayList->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment,
                XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mFrame, XmNbottomOffset, 10, nullptr);
  VRX_String titles[2];
  titles[0].Load(kSortByDate);
  titles[1].Load(kSortByTitle);
  mHolidayList->Initialise(0, 2, sPercentages, titles);
  mHolidayList->SetSelectionPolicy(LB::kMultipleRows);
  mHolidayList->AddListener(this);
  mTitleField->AddListener(this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CHolidays, &CHolidays::DoContextHelp>, this);
  UpdateAddButtons();
}

void CHolidays::InitDialog()
{
  VRX_HolidaysDialog::InitDialog();
  UpdateAddButtons();
}

void CHolidays::AfterManageInitialise() { mTitleField->SetFocusSelf(); }

void CHolidays::UpdateAddButtons()
{
  const Boolean any = mTitleField->IsEmpty() ? False : True;
  XtSetSensitive(mCheckMark, any);
  XtSetSensitive(mXMark, any);
}

void CHolidays::ListenToMessage(mID message, void *param)
{
  try {
    if (Handle(message, param)) return;
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CHolidays", 200, thrown);
    return;
  }
  CDialog::ListenToMessage(message, param);
}

int CHolidays::Handle(mID message, void *param)
{
  if (param == mHolidayList) {
    switch (message) {
      case kRowSelected:
      case kRowDeselected:
        XtSetSensitive(mDelete, mHolidayList->CountSelected() > 0 ? True : False);
        return 1;
      case kTitleClicked:
        // The list has taken the clicked column as its sort column.
        OnChangeSort(static_cast<HolidayList *>(mHolidayList)->SortColumn());
        XtSetSensitive(mDelete, False);
        return 1;
      case kRowActivated:
        DialogParts::Press(mDelete);
        return 1;
      default:
        return 0;
    }
  }
  if (param == mTitleField && message == kChanged) {
    VRX_String text, trimmed;
    mTitleField->GetString(text);
    trimmed = text;
    Trim(trimmed, 0);
    if (trimmed.Compare(text.GetText()) != 0) mTitleField->SetString(trimmed);
    UpdateAddButtons();
    return 1;
  }
  return 0;
}

void CHolidays::GetHolidayTitle(VRX_String &title)
{
  mTitleField->GetString(title);
  Trim(title, 1);
  mTitleField->SetString(title);
}

U32 CHolidays::GetHolidayDate()
{
  unsigned long minutes = 0;
  mDateControl->GetDate(minutes);
  return static_cast<U32>(minutes - minutes % 1440);
}

int CHolidays::DisplayWarning(const VRX_String &question)
{
  VRX_String text(question);
  return CAlert::AskQuestion(mForm, text, kBlankTitle, CAlert::kNo, 0) == 0;
}

void CHolidays::HandleError(EError) {}

void CHolidays::OnClearHoliday()
{
  mTitleField->SetString(VRX_String(""));
  XtSetSensitive(mCheckMark, False);
  XtSetSensitive(mXMark, False);
}

void CHolidays::ResizeDialog()
{
  if (mHolidayList) mHolidayList->AdjustAfterResize(2, sPercentages);
}

void CHolidays::DoOk(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CHolidays::DoDelete(Widget, XtPointer, XtPointer)
{
  OnDelete();
  XtSetSensitive(mDelete, mHolidayList->CountSelected() > 0 ? True : False);
}
void CHolidays::DoCheckMark(Widget, XtPointer, XtPointer) { OnAddHoliday(); }
void CHolidays::DoXMark(Widget, XtPointer, XtPointer)
{
  OnClearHoliday();
  mTitleField->SetFocusSelf();
}
void CHolidays::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }
void CHolidays::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
