#include "whole_labels.h"

#include <Xm/Label.h>
#include <Xm/LabelP.h>
#include <Xm/Text.h>
#include <Xm/DropDown.h>
#include <Xm/XmStrDefs.h>
#include <Xm/TabStack.h>
#include <string.h>

#include <sstream>

namespace abtest {

namespace {

/* Managed, and so are its ancestors up to the shell. */
bool Shown(Widget w)
{
  for (; w && !XtIsShell(w); w = XtParent(w))
    if (!XtIsManaged(w)) return false;
  return w != nullptr;
}

std::string Text(XmString s)
{
  char *text = static_cast<char *>(XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL));
  std::string out = text ? text : "";
  XtFree(text);
  return out;
}

/* "<what>out of <ancestor> (...)" when w reaches out of its parent or of
** any widget above it up to the shell (each clips what lies outside it). */
void CheckInside(Widget w, const std::string &what, std::vector<std::string> &out)
{
  Position x = 0, y = 0;
  Dimension width = 0, height = 0;
  XtVaGetValues(w, XmNx, &x, XmNy, &y, XmNwidth, &width, XmNheight, &height, nullptr);
  int left = x, top = y;
  for (Widget up = XtParent(w); up && !XtIsShell(up); up = XtParent(up)) {
    Dimension uw = 0, uh = 0;
    Position ux = 0, uy = 0;
    XtVaGetValues(up, XmNwidth, &uw, XmNheight, &uh, XmNx, &ux, XmNy, &uy, nullptr);
    if (left < 0 || top < 0 || left + width > uw || top + height > uh) {
      out.push_back(what + "out of " + XtName(up) + " (" + std::to_string(left) + "," + std::to_string(top) + " " +
                    std::to_string(width) + "x" + std::to_string(height) + " in " + std::to_string(uw) + "x" +
                    std::to_string(uh) + ")");
      return;
    }
    left += ux, top += uy;
  }
}

void CheckLabel(Widget w, std::vector<std::string> &out)
{
  unsigned char type = XmSTRING;
  XmString label = nullptr;
  XmRenderTable fonts = nullptr;
  Dimension width = 0, height = 0, margin = 0, marginH = 0, shadow = 0, highlight = 0, left = 0, right = 0, top = 0,
            bottom = 0;
  XtVaGetValues(w, XmNlabelType, &type, XmNlabelString, &label, XmNrenderTable, &fonts, XmNwidth, &width, XmNheight,
                &height, XmNmarginWidth, &margin, XmNmarginHeight, &marginH, XmNshadowThickness, &shadow,
                XmNhighlightThickness, &highlight, XmNmarginLeft, &left, XmNmarginRight, &right, XmNmarginTop, &top,
                XmNmarginBottom, &bottom, nullptr);
  if (type != XmSTRING || label == nullptr || fonts == nullptr) {
    XmStringFree(label);
    return;
  }
  const std::string text = Text(label);
  Dimension tw = 0, th = 0;
  XmStringExtent(fonts, label, &tw, &th);
  XmStringFree(label);
  if (text.find_first_not_of(' ') == std::string::npos) return;
  const int needW = tw + 2 * (margin + shadow + highlight) + left + right;
  const int needH = th + 2 * (marginH + shadow + highlight) + top + bottom;
  std::ostringstream s;
  s << XtName(w) << " \"" << text << "\": ";
  if (width < needW) out.push_back(s.str() + "width " + std::to_string(width) + " < " + std::to_string(needW));
  if (height < needH) out.push_back(s.str() + "height " + std::to_string(height) + " < " + std::to_string(needH));
  CheckInside(w, s.str(), out);
}

void CheckDropDown(Widget w, std::vector<std::string> &out)
{
  CheckInside(w, std::string(XtName(w)) + ": ", out);
  Widget text = XtNameToWidget(w, "text");
  if (text == nullptr || !XmIsText(text)) return;
  char *value = XmTextGetString(text);
  const std::string shown = value ? value : "";
  XtFree(value);
  if (shown.empty()) return;
  XmRenderTable fonts = nullptr;
  Dimension width = 0, margin = 0, shadow = 0, highlight = 0;
  XtVaGetValues(text, XmNrenderTable, &fonts, XmNwidth, &width, XmNmarginWidth, &margin, XmNshadowThickness, &shadow,
                XmNhighlightThickness, &highlight, nullptr);
  if (fonts == nullptr) return;
  XmString s = XmStringCreateLocalized(const_cast<char *>(shown.c_str()));
  const int need = XmStringWidth(fonts, s) + 2 * (margin + shadow + highlight);
  XmStringFree(s);
  if (width < need)
    out.push_back(std::string(XtName(w)) + " \"" + shown + "\": width " + std::to_string(width) + " < " +
                  std::to_string(need));
}

void Walk(Widget w, std::vector<std::string> &out)
{
  if (!Shown(w)) return;
  if (XmIsLabel(w)) CheckLabel(w, out);
  if (XtIsSubclass(w, xmDropDownWidgetClass)) CheckDropDown(w, out);
  if (!XtIsComposite(w)) return;
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(w, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  std::vector<Widget> copy(children, children + count);
  // a tab stack shows its selected page only: the others wait off its edge
  Widget page = XmIsTabStack(w) ? XmTabStackGetSelectedTab(w) : nullptr;
  for (Widget child : copy)
    if (page == nullptr || child == page || !XtIsManaged(child) || XtIsSubclass(child, xmPrimitiveWidgetClass) ||
        !strcmp(XtName(child), "tabBox"))
      Walk(child, out);
}

}  // namespace

std::vector<std::string> CutTexts(Widget root)
{
  std::vector<std::string> out;
  Walk(root, out);
  return out;
}

}  // namespace abtest
