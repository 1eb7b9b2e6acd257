/* TComboBoxCore: the combo box over the combination box and its list. */
#include "TComboBoxCore.h"

#include <Xm/DropDown.h>
#include <Xm/List.h>
#include <Xm/Text.h>
#include <X11/StringDefs.h>

#include "BxConverters.h"
#include "CApplication.h"
#include "ComponentDefaults.h"
#include "CListUtils.h"
#include "Xi.h"

namespace {

const char kClass[] = "TComboBox";
const char kModule[] = "TComboBox";

const ComponentResource kResources[] = {
    {"", "background"},  {"", "fontList"},       {"", "foreground"},  {"", "highlightColor"},
    {"text", "background"}, {"text", "fontList"}, {"text", "foreground"}, {"arrow", "background"},
    {"arrow", "foreground"}, {"list", "background"}, {"list", "fontList"}, {"list", "foreground"}};

const String kNoDefaultResources[] = {nullptr};

XtPointer AsArg(void *value) { return static_cast<XtPointer>(value); }

}  // namespace

UIAppDefault *TComboBoxCore::NewAppDefaultTable()
{
  return NewComponentDefaults(kClass, kResources, sizeof kResources / sizeof kResources[0]);
}

TComboBoxCore::TComboBoxCore(const char *name, Shared &shared)
    : BxUIComponent(name), mComboWidget(nullptr), mListWidget(nullptr), mTextWidget(nullptr),
      mArrowWidget(nullptr), mComboBackground(0), mTextBackground(0), mEditable(0), mValueShown(0), mSorted(0),
      mCompare(nullptr), mMessageSource(this), mShared(shared)
{
  mEntryData.DoSetQuantum(4);
}

TComboBoxCore::~TComboBoxCore()
{
  StopBroadcasting();   // nothing goes out from here on
  TComboBoxCore::DeleteAll();
}

void TComboBoxCore::widgetDestroyed()
{
  BxUIComponent::widgetDestroyed();
  mComboWidget = mListWidget = mTextWidget = mArrowWidget = nullptr;
}

const char *TComboBoxCore::className() { return kClass; }

void TComboBoxCore::create(Widget parent)
{
  setDefaultResources(parent, kNoDefaultResources);
  if (!mShared.appDefaultsRead) {
    initAppDefaults(parent, kClass, mShared.appDefaults);
    mShared.appDefaultsRead = 1;
  }
  setAppDefaults(parent, mShared.appDefaults, _name);
  RegisterBxConverters(XtWidgetToApplicationContext(parent));
  XtInitializeWidgetClass(xmDropDownWidgetClass);

  Arg args[9];
  Cardinal n = 0;
  XtSetArg(args[n], (char *)"horizontalMargin", 0), n++;
  XtSetArg(args[n], (char *)"verticalMargin", 0), n++;
  XtSetArg(args[n], (char *)"verify", False), n++;
  XtSetArg(args[n], XmNeditable, False), n++;
  XtSetArg(args[n], (char *)"showLabel", False), n++;
  XtSetArg(args[n], (char *)"popupOffset", 0), n++;
  XtSetArg(args[n], (char *)"useTextField", False), n++;
  XtSetArg(args[n], XmNvisibleItemCount, 4), n++;
  XtSetArg(args[n], XtNheight, 32), n++;
  mComboWidget = XiCreateCombinationBox(parent, _name, args, n);
  _w = mComboWidget;
  XtAddCallback(mComboWidget, (char *)"updateTextCallback", DoUpdateTextCallback, this);
  installDestroyHandler();

  mListWidget = XtNameToWidget(mComboWidget, "*list");
  mTextWidget = XtNameToWidget(mComboWidget, "*text");
  mArrowWidget = XtNameToWidget(mComboWidget, "*arrow");
  // The box updates its text from a choice in the list without calling its
  // "updateTextCallback": the choice itself counts as the update. These
  // run after the box's own, so the text is new by then.
  if (mListWidget != nullptr) {

  }

  if (mTextWidget != nullptr) {
    XtVaSetValues(mTextWidget, XmNcursorPositionVisible, False, nullptr);
    CApplication *app = CApplication::GetApp();
    if (app != nullptr && app->clipboardTextTranslations != nullptr)
      XtOverrideTranslations(mTextWidget, app->clipboardTextTranslations);
    XtVaGetValues(mTextWidget, XtNbackground, &mTextBackground, nullptr);
  }
  XtVaGetValues(mComboWidget, XtNbackground, &mComboBackground, nullptr);
}

// ---- GUI-builder setters ------------------------------------------------------

void TComboBoxCore::set_tcombobox_editable(void *value)
{
  if (mComboWidget == nullptr) return;
  mEditable = value != nullptr;
  XtVaSetValues(mComboWidget, XmNeditable, (Boolean)(mEditable ? True : False), nullptr);
  if (mEditable && mTextWidget != nullptr) {
    XtAddCallback(mTextWidget, XmNfocusCallback, DoFocusCallback, this);
    XtAddCallback(mTextWidget, XmNlosingFocusCallback, DoLosingFocusCallback, this);
    XtAddCallback(mTextWidget, XmNvalueChangedCallback, DoUpdateTextCallback, this);
  }
}

void TComboBoxCore::set_tcombobox_useTextField(void *value)
{
  if (mComboWidget != nullptr) XtVaSetValues(mComboWidget, (char *)"useTextField", AsArg(value), nullptr);
}

void TComboBoxCore::set_tcombobox_visibleItemCount(void *value)
{
  if (mComboWidget != nullptr) XtVaSetValues(mComboWidget, XmNvisibleItemCount, AsArg(value), nullptr);
}

void TComboBoxCore::set_text_columns(void *value)
{
  if (mTextWidget != nullptr) XtVaSetValues(mTextWidget, XmNcolumns, AsArg(value), nullptr);
}

void TComboBoxCore::set_text_maxLength(void *value)
{
  if (mTextWidget != nullptr) XtVaSetValues(mTextWidget, XmNmaxLength, AsArg(value), nullptr);
}

void TComboBoxCore::SetModifiable(int modifiable)
{
  if (mComboWidget == nullptr || mTextWidget == nullptr) return;
  if (modifiable) {
    XtVaSetValues(mComboWidget, XmNeditable, (Boolean)(mEditable ? True : False), nullptr);
    XtVaSetValues(mTextWidget, XtNbackground, mTextBackground, XmNtraversalOn, True, XmNeditable,
                  (Boolean)(mEditable ? True : False), XmNcursorPositionVisible, (Boolean)(mEditable ? True : False),
                  nullptr);
    if (mArrowWidget != nullptr) XtManageChild(mArrowWidget);
  } else {
    XtVaSetValues(mComboWidget, XmNeditable, True, nullptr);
    XtVaSetValues(mTextWidget, XtNbackground, mComboBackground, XmNtraversalOn, True, XmNeditable, False,
                  XmNcursorPositionVisible, False, nullptr);
    if (mArrowWidget != nullptr) XtUnmanageChild(mArrowWidget);
  }
}

void TComboBoxCore::SetSorting(int sorted, TComboCompareProc compare)
{
  mSorted = sorted;
  mCompare = compare;
}

// ---- entries and selection ----------------------------------------------------

void TComboBoxCore::Initialize(unsigned short firstId, unsigned short lastId)
{
  DeleteAll();
  if (mListWidget == nullptr) return;
  CListUtils::Initialize(mListWidget, firstId, lastId);
  SetCurrentSelection(static_cast<unsigned short>(0));
}

unsigned short TComboBoxCore::CountItems() const
{
  return mListWidget != nullptr ? CListUtils::CountItems(mListWidget) : 0;
}

int TComboBoxCore::Find(const VRX_String &text, unsigned short &index) const
{
  return mListWidget != nullptr ? CListUtils::Find(mListWidget, text, index) : 0;
}

void TComboBoxCore::GetMenuContents(VRX_TArray<VRX_String> &texts)
{
  unsigned short n = CountItems();
  VRX_String text;
  for (unsigned short i = 0; i < n; i++) {
    DoGetString(i, text);
    texts.Add(text);
  }
}

void TComboBoxCore::GetValue(VRX_String &value)
{
  value = "";
  if (mComboWidget == nullptr) return;
  char *text = XiCombinationBoxGetValue(mComboWidget);
  if (text != nullptr) {
    value = text;
    XtFree(text);
  }
}

int TComboBoxCore::GetCurrentSelection(unsigned short &index) const
{
  if (!mValueShown || mListWidget == nullptr) return 0;
  if (CListUtils::GetCurrentSelection(mListWidget, index)) return 1;
  if (mTextWidget == nullptr) return 0;
  char *typed = XmTextGetString(mTextWidget);
  VRX_String text(typed);
  XtFree(typed);
  unsigned short position;
  if (!CListUtils::Select(mListWidget, text, position)) return 0;
  index = position;
  return 1;
}

void TComboBoxCore::SetCurrentSelection(unsigned short index)
{
  unsigned short current;
  if (mValueShown && GetCurrentSelection(current) && current == index) return;
  mValueShown = 1;
  if (mListWidget == nullptr) return;
  CListUtils::SetCurrentSelection(mListWidget, index);
  VRX_String text;
  DoGetString(index, text);
  ShowValue(text);
}

void TComboBoxCore::SetCurrentSelection(const VRX_String &text)
{
  if (mListWidget == nullptr) return;
  CListUtils::SetCurrentSelection(mListWidget, text);
  ShowValue(text);
}

void TComboBoxCore::ClearCurrentSelection()
{
  if (mListWidget == nullptr) return;
  CListUtils::ClearCurrentSelection(mListWidget);
  ShowValue("");
}

int TComboBoxCore::Select(const VRX_String &text, unsigned short &index)
{
  return mListWidget != nullptr ? CListUtils::Select(mListWidget, text, index) : 0;
}

int TComboBoxCore::HasSelection() const
{
  return mListWidget != nullptr && CListUtils::HasSelection(mListWidget);
}

void TComboBoxCore::SetSensitive(int sensitive, int arrowOnly)
{
  Widget w = arrowOnly ? mArrowWidget : mComboWidget;
  if (w != nullptr) XtSetSensitive(w, sensitive ? True : False);
}

void TComboBoxCore::Enable() { SetSensitive(1, 0); }

void TComboBoxCore::Disable() { SetSensitive(0, 0); }

void TComboBoxCore::EnablePopUpItem(short) {}

void TComboBoxCore::DisablePopUpItem(short) {}

void TComboBoxCore::DeleteAll()
{
  U32 n = mEntryData.GetSize();
  for (U32 i = 0; i < n; i++) {
    void *data = nullptr;
    DoGetData(static_cast<unsigned short>(i), data);
    ::operator delete(data);
  }
  if (n > 0) mEntryData.RemoveAll();
  if (mListWidget != nullptr) CListUtils::DeleteAll(mListWidget);
}

void TComboBoxCore::SetSelection(long first, long last, unsigned long time)
{
  if (mTextWidget != nullptr) XmTextSetSelection(mTextWidget, first, last, time);
}

void TComboBoxCore::ShowValue(const VRX_String &text)
{
  if (mTextWidget != nullptr) XmTextSetString(mTextWidget, const_cast<char *>(text.GetText()));
}

// ---- primitives -----------------------------------------------------------------

void TComboBoxCore::DoGetString(unsigned short index, VRX_String &text) const
{
  text = "";
  if (mListWidget != nullptr) CListUtils::DoGetString(mListWidget, index, text);
}

void TComboBoxCore::DoGetData(unsigned short index, void *&data) const
{
  // Entries that Initialize made have no slot.
  data = index < mEntryData.GetSize() ? mEntryData[index] : nullptr;
}

void TComboBoxCore::DoSetString(unsigned short index, const VRX_String &text)
{
  if (mListWidget == nullptr) return;
  CListUtils::DoSetString(mListWidget, index, text);
  // The shown value follows only the entry it shows.
  if (CListUtils::DoGetSelected(mListWidget, index)) ShowValue(text);
}

void TComboBoxCore::DoSetData(unsigned short index, void *data)
{
  if (index < mEntryData.GetSize()) mEntryData[index] = data;
}

void TComboBoxCore::DoInsert(unsigned short index, const VRX_String &text, void *data)
{
  if (mListWidget == nullptr) return;
  CListUtils::DoInsert(mListWidget, index, text);
  mEntryData.InsertAt(index, data);
}

unsigned short TComboBoxCore::DoAdd(const VRX_String &text, void *data)
{
  unsigned short index = GetInsertionPosition(text, data);
  if (mListWidget == nullptr) return index;
  CListUtils::DoInsert(mListWidget, index, text);
  mEntryData.InsertAt(index, data);
  return index;
}

void TComboBoxCore::DoDelete(unsigned short index)
{
  unsigned short current;
  if (GetCurrentSelection(current) && current == index) {
    mValueShown = 0;
    ShowValue("");
  }
  mEntryData.RemoveAt(index);
  if (mListWidget != nullptr) CListUtils::DoDelete(mListWidget, index);
}

// ---- sorted insertion -----------------------------------------------------------

unsigned short TComboBoxCore::GetInsertionPosition(const VRX_String &text, void *data) const
{
  return mSorted ? BinarySearch(text, data) : CountItems();
}

unsigned short TComboBoxCore::BinarySearch(const VRX_String &text, void *data) const
{
  return ListSortedPosition(
      CountItems(), text, data, mCompare, [this](unsigned short i, VRX_String &t) { DoGetString(i, t); },
      [this](unsigned short i) {
        void *d = nullptr;
        DoGetData(i, d);
        return d;
      });
}

// ---- callbacks ------------------------------------------------------------------

void TComboBoxCore::DoUpdateText(Widget, void *, void *)
{
  mValueShown = 1;
  BroadcastMessage(kMsgValueChanged, mMessageSource);
}

void TComboBoxCore::DoFocus(Widget w, void *, void *) { XtVaSetValues(w, XmNcursorPositionVisible, True, nullptr); }

void TComboBoxCore::DoLosingFocus(Widget w, void *, void *)
{
  XtVaSetValues(w, XmNcursorPositionVisible, False, nullptr);
}

void TComboBoxCore::DoUpdateTextCallback(Widget w, XtPointer client, XtPointer call)
{
  try {
    static_cast<TComboBoxCore *>(client)->DoUpdateText(w, client, call);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void TComboBoxCore::DoFocusCallback(Widget w, XtPointer client, XtPointer call)
{
  try {
    static_cast<TComboBoxCore *>(client)->DoFocus(w, client, call);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void TComboBoxCore::DoLosingFocusCallback(Widget w, XtPointer client, XtPointer call)
{
  try {
    static_cast<TComboBoxCore *>(client)->DoLosingFocus(w, client, call);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}
