/* The drawing view of an instance (ordinary heap). */
#ifndef CPLUGINVIEW_H
#define CPLUGINVIEW_H

#include "npapi.h"

class CHarvelinPlugin;

class CPluginView {
public:
  explicit CPluginView(CHarvelinPlugin *controller) : mController(controller) {}
  virtual ~CPluginView() {}
  virtual NPError SetWindow(NPWindow *) { return NPERR_NO_ERROR; }
  virtual void Paint() {}
  CHarvelinPlugin *GetController() const { return mController; }

private:
  CHarvelinPlugin *mController;
};

#endif
