/* C3stageToggleButton: a toggle with a third, undetermined state.
**
** States: 0 not set; positive set (filled "Grey65"); negative set (filled
** "Black"), which only SetState gives. A click on -1 makes it 1, any other
** click follows the toggle (0 or 1); each click broadcasts 57 with the
** button as data. SetState calls no callbacks. As a check box it reads 1
** for a set state (either colour) and 0 otherwise, and is set to 0 or 1.
*/
#ifndef C3STAGETOGGLEBUTTON_H
#define C3STAGETOGGLEBUTTON_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CComponentCallback.h"
#include "CListener.h"
#include "VRX_CheckBoxOrRadioButton.h"

class C3stageToggleButton : public BxUIComponent, public VRX_CheckBoxOrRadioButton, public CBroadcaster {
public:
  enum { kMsgClicked = 57 };

  explicit C3stageToggleButton(const char *name);
  ~C3stageToggleButton() override;
  void widgetDestroyed() override;
  const char *className() override;
  virtual void create(Widget parent);

  virtual void SetState(int state);
  virtual void SetSensitive(int sensitive);
  virtual void AsCheckBox();
  virtual void AsRadioBox();
  void Disable() override;
  void Enable() override;
  void SetCheckValue(unsigned long value) override;
  unsigned long GetCheckValue() const override;
  int GetState() const { return mState; }

protected:
  virtual void DoValueChange(Widget w, long extra, XtPointer call);

private:
  typedef CComponentCallback<C3stageToggleButton> CallbackRecord;
  void Show(const char *colour, int set);

  Widget mToggle = nullptr;
  CallbackRecord *mRecord = nullptr;
  int mState = 0;
  bool mRadio = false;   // shown as a radio button: its fill tells it chosen
};

#endif
