/* The empty main window of a start without saved windows. */
#include "CApplicationStartWindow.h"

#include "CWindow.h"

CWindow *CApplicationStartWindow::Open(Widget parent)
{
  CWindow *window = new CWindow("CWindow");
  XRectangle geometry = {0, 0, 640, 420};
  window->Initialise(0, geometry);
  window->create(parent);
  window->SetTitle(VRX_String("Harvelin Calendar"));
  window->Show();
  return window;
}
