/* CCaption: the Motif label of a VRX_Caption. */
#ifndef CCAPTION_H
#define CCAPTION_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "VRX_Caption.h"

class CCaption : public BxUIComponent, public VRX_Caption {
public:
  explicit CCaption(const char *name) : BxUIComponent(name) {}
  ~CCaption() override {}
  const char *className() override { return "CCaption"; }
  /* An XmLabel with the component's name, aligned to the beginning. */
  virtual void create(Widget parent);
  virtual void SetSensitive(char sensitive);
  void Disable() override { SetSensitive(0); }
  void Enable() override { SetSensitive(1); }
  void SetDescriptor(const VRX_String &text) override;
  void GetDescriptor(VRX_String &text) const override;
};

#endif
