/* Saved windows in the profile section "Frame Pos (Motif)". */
#include "CWindow.h"

#include <cstdio>
#include <map>
#include <string>

#include "CUtils.h"
#include "VRX_Profile.h"

const char CWindow::framePosSect[] = "Frame Pos (Motif)";
const char CWindow::framePosCount[] = "Count";
const char CWindow::framePosWindow[] = "Window%hu";
const char CWindow::framePosFormat[] = "%lu,%hu,%hu,%lu,%hu,%hu,%hu,%hd,%hd,%hd,%hd";
const char CWindow::defaultFramePos[] = "";

namespace {

const unsigned kMaxInfoText = 200;   // longest value read back

bool ValidViewType(unsigned long type) { return (type >= 1 && type <= 7) || type == 9; }
bool ValidWorkMode(unsigned long mode) { return mode == 1 || mode == 2; }

std::map<std::string, MV_DATE> &ShownDates()
{
  static std::map<std::string, MV_DATE> dates;
  return dates;
}

}  // namespace

void CWindow::SaveState() {
  VRX_Profile *profile = GetProfile();
  if (!profile || !mShell) return;
  profile->mSection = framePosSect;
  U16 count = profile->GetU16(framePosCount, 0);
  if (mContextViewType == VRD_VIEW_NONE) return;

  // A window hidden to be deleted from a time-out and saved before that
  // (a lost session saves the windows first) is saved as it stood.
  const ShellPlace place = mDeleteTimer ? mPlaceBeforeHide : ReadShellPlace();
  int data1 = -1, data2 = -1;
  GetWindowUserData(data1, data2);

  char value[kMaxInfoText + 64];
  std::snprintf(value, sizeof value, framePosFormat, static_cast<unsigned long>(mContextViewType),
                static_cast<unsigned short>(mContextItemId.ItemId),
                static_cast<unsigned short>(mContextItemId.NodeId),
                static_cast<unsigned long>(mContextWorkMode), place.iconic, static_cast<unsigned short>(place.x),
                static_cast<unsigned short>(place.y), static_cast<short>(place.width), static_cast<short>(place.height),
                static_cast<short>(data1), static_cast<short>(data2));
  char key[32];
  std::snprintf(key, sizeof key, framePosWindow, count);
  UpdateProfile(framePosSect, key);
  profile->mSection = framePosSect;
  profile->PutStr(key, value);
  profile->PutU16(framePosCount, static_cast<U16>(count + 1));
  MV_DATE date;
  if (GetShownDate(date)) ShownDates()[key] = date;
}

bool CWindow::FindShownDate(const char *key, MV_DATE &date) {
  if (!key) return false;
  auto it = ShownDates().find(key);
  if (it == ShownDates().end()) return false;
  date = it->second;
  return true;
}

void CWindow::ForgetShownDates() { ShownDates().clear(); }

CWindow::ShellPlace CWindow::ReadShellPlace() const {
  ShellPlace place = {1, 0, 0, 0, 0};
  if (!mShell) return place;
  if (XtWindow(mShell)) {
    XWindowAttributes attrs;
    if (XGetWindowAttributes(XtDisplay(mShell), XtWindow(mShell), &attrs)) {
      place.iconic = attrs.map_state == IsViewable ? 0 : 1;
      place.width = static_cast<unsigned short>(attrs.width);
      place.height = static_cast<unsigned short>(attrs.height);
    }
  }
  CUtils::GetWmPos(mShell, &place.x, &place.y);
  return place;
}

int CWindow::ReadWindowInfo(VRX_ProfileBase &profile, const char *section, const char *key,
                            VRD_VIEW_TYPE &viewType, OVIAPI_xItemId &itemId,
                            VRD_WORK_MODE &workMode, char &iconic, XRectangle &geometry,
                            int &userData1, int &userData2) {
  char text[kMaxInfoText + 1];
  profile.mSection = section;
  profile.GetStr(key, text, sizeof text, defaultFramePos);

  unsigned long type = 0, mode = 0;
  unsigned short item = 0, node = 0, icon = 0, x = 0, y = 0;
  short width = 0, height = 0, data1 = 0, data2 = 0;
  int read = std::sscanf(text, framePosFormat, &type, &item, &node, &mode, &icon, &x, &y, &width,
                         &height, &data1, &data2);
  // A text that is short of numbers, or names a view type or work mode that
  // no window has, is refused whole: the caller's values stay as they were.
  if (read != 11 || !ValidViewType(type) || !ValidWorkMode(mode)) return 0;

  viewType = static_cast<VRD_VIEW_TYPE>(type);
  itemId.ItemId = item;
  itemId.NodeId = node;
  workMode = static_cast<VRD_WORK_MODE>(mode);
  iconic = static_cast<char>(icon);
  geometry.x = static_cast<short>(x);
  geometry.y = static_cast<short>(y);
  geometry.width = static_cast<unsigned short>(width);
  geometry.height = static_cast<unsigned short>(height);
  userData1 = data1;
  userData2 = data2;
  return 1;
}
