/* CArrows: the more-events indicator at the left of the agenda window's
** navigation tool bar: an up arrow while some entry of the grid on show
** starts above the visible hours, a down arrow while one ends below them,
** both, or neither. It only displays.
**
**   moreEventArrows_form   form 32 x 16, the base widget
**     moreEventArrows      label showing one of icons 210 (none), 211
**                          (down), 212 (up), 213 (both)
*/
#ifndef CARROWS_H
#define CARROWS_H

// The records before the X headers, which define Status.
#include "ovirecs.h"

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "morvane/defs.h"

class CIconTable;

class CArrows : public BxUIComponent {
public:
  CArrows(const char *name, Widget parent);
  ~CArrows() override;

  const char *className() override { return "CArrows"; }
  virtual void create(Widget parent);
  void DrawUp(int show);
  void DrawDown(int show);
  void SetVisibility(int visible);

  int IsUpShown() const { return mUpShown; }
  int IsDownShown() const { return mDownShown; }
  Pixmap GetShownPixmap() const;
  Pixmap GetPixmap(int up, int down) const;
  Widget GetLabel() const { return mLabel; }

private:
  void Show(int up, int down);

  CIconTable *mIconTable;
  Widget mForm;
  Widget mLabel;
  Pixmap mUpPixmap;     // 212
  Pixmap mDownPixmap;   // 211
  Pixmap mBothPixmap;   // 213
  Pixmap mNonePixmap;   // 210
  S32 mUpShown;
  S32 mDownShown;
  Display *mDisplay;
};

#endif
