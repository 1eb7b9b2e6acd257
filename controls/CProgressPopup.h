/* CProgressPopup: a small popup with a percentage bar that its caller moves
** with SetPourcent, which processes the pending X events at each step. */
#ifndef CPROGRESSPOPUP_H
#define CPROGRESSPOPUP_H

#include "BxUIComponent.h"
#include "CDialog.h"

class CProgressPopup : public BxUIComponent, public CDialog {
public:
  CProgressPopup(const char *name, Widget parent, unsigned short titleId);
  ~CProgressPopup() override;
  const char *className() override { return "CProgressPopup"; }
  virtual void create(Widget parent);

  void StartDisplay();
  /* Moves the bar up to percent, one by one; above 100, or below the bar's
  ** value, nothing. */
  void SetPourcent(unsigned short percent);
  void StopDisplay();

  Widget ProgressWidget() const { return mProgress; }

private:
  Widget mBoard, mFrame, mProgress;
};

#endif
