/* The three-state toggle. */
#include "C3stageToggleButton.h"

#include <Xm/ToggleB.h>

#include <cstring>

namespace {
const char kSetColour[] = "Grey65";
const char kUndeterminedColour[] = "Black";
// A radio button has no tick: its fill alone shows it chosen, which Grey65
// on the dialogs' grey does not; black shows it, a grey one undecided.
const char kRadioSetColour[] = "Black";
const char kRadioUndeterminedColour[] = "Grey65";
}  // namespace

C3stageToggleButton::C3stageToggleButton(const char *name) : BxUIComponent(name) {}

C3stageToggleButton::~C3stageToggleButton() { delete mRecord; }

void C3stageToggleButton::widgetDestroyed()
{
  mToggle = nullptr;
  BxUIComponent::widgetDestroyed();
}

const char *C3stageToggleButton::className() { return "C3stageToggleButton"; }

void C3stageToggleButton::create(Widget parent)
{
  mToggle = XtVaCreateWidget(_name, xmToggleButtonWidgetClass, parent, XmNalignment, XmALIGNMENT_BEGINNING, XmNset,
                             True, XmNindicatorSize, 16, XmNindicatorType, XmN_OF_MANY, nullptr);
  mRecord = new CallbackRecord;
  mRecord->Add(mToggle, XmNvalueChangedCallback, this, &C3stageToggleButton::DoValueChange);
  _w = mToggle;
  installDestroyHandler();
}

void C3stageToggleButton::Show(const char *colour, int set)
{
  if (mToggle == nullptr) return;
  XtVaSetValues(mToggle, XtVaTypedArg, XmNselectColor, XmRString, colour, static_cast<int>(std::strlen(colour) + 1),
                nullptr);
  XmToggleButtonSetState(mToggle, set ? True : False, False);
}

void C3stageToggleButton::SetState(int state)
{
  mState = state;
  if (state < 0)
    Show(mRadio ? kRadioUndeterminedColour : kUndeterminedColour, 1);
  else
    Show(mRadio ? kRadioSetColour : kSetColour, state != 0);
}

void C3stageToggleButton::SetSensitive(int sensitive)
{
  if (mToggle) XtSetSensitive(mToggle, sensitive ? True : False);
}

void C3stageToggleButton::AsCheckBox()
{
  mRadio = false;
  if (mToggle) XtVaSetValues(mToggle, XmNindicatorType, XmN_OF_MANY, nullptr);
}

void C3stageToggleButton::AsRadioBox()
{
  mRadio = true;
  if (mToggle) XtVaSetValues(mToggle, XmNindicatorType, XmONE_OF_MANY, nullptr);
}

void C3stageToggleButton::Disable() { SetSensitive(0); }
void C3stageToggleButton::Enable() { SetSensitive(1); }
void C3stageToggleButton::SetCheckValue(unsigned long value) { SetState(value != 0 ? 1 : 0); }

unsigned long C3stageToggleButton::GetCheckValue() const { return mState != 0 ? 1 : 0; }

void C3stageToggleButton::DoValueChange(Widget w, long, XtPointer)
{
  if (mState == -1) {
    mState = 1;
  } else {
    mState = XmToggleButtonGetState(w) ? 1 : 0;
  }
  Show(mRadio ? kRadioSetColour : kSetColour, mState);
  BroadcastMessage(kMsgClicked, this);
}
