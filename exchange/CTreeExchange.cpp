/* One drag source and drop site per in-tray and task tree. */
#include "VRX_Database.h"

#include "CTreeExchange.h"

#include <map>

#include "CIntrayListBox.h"
#include "CIntraySite.h"
#include "CTaskListBox.h"
#include "CTaskListSite.h"

namespace {

// Never destroyed: the sites of grids still alive at exit stay reachable.
std::map<Widget, CDrop *> &sSites = *new std::map<Widget, CDrop *>;

void GridDestroyed(Widget w, XtPointer, XtPointer)
{
  auto it = sSites.find(w);
  if (it == sSites.end()) return;
  CDrop *site = it->second;
  sSites.erase(it);
  delete site;
}

void Keep(Widget w, CDrop *site)
{
  sSites[w] = site;
  XtAddCallback(w, XmNdestroyCallback, GridDestroyed, nullptr);
}

}  // namespace

void CTreeExchange::Install()
{
  static CTreeExchange sExchange;
  CTreeDragDrop::Set(&sExchange);
}

CDrop *CTreeExchange::SiteOf(Widget grid)
{
  auto it = sSites.find(grid);
  return it == sSites.end() ? nullptr : it->second;
}

void CTreeExchange::RegisterIntray(CIntrayListBox &list)
{
  Widget w = list.GetGrid();
  if (!w || SiteOf(w)) return;
  Keep(w, new CIntraySite(list));
}

void CTreeExchange::RegisterTaskList(CTaskListBox &list)
{
  Widget w = list.GetGrid();
  if (!w || SiteOf(w)) return;
  Keep(w, new CTaskListSite(list));
}
