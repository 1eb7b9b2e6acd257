/* CUtils: labels, titles, window-manager positions, pixmaps, line ends, keyboard order. */
#include "CUtils.h"

#include <X11/Xutil.h>
#include <X11/xpm.h>
#include <Xm/Form.h>
#include <Xm/Xm.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void SetCompound(Widget w, const char *resource, const VRX_String &text)
{
  XmString xms = nullptr;
  text.AsPlatformString(xms);
  XtVaSetValues(w, resource, xms, nullptr);
  XmStringFree(xms);
}

int MeasureWidth(XmFontList fonts, XmString xms)
{
  return fonts != nullptr && xms != nullptr ? static_cast<int>(XmStringWidth(fonts, xms)) : 0;
}

int MeasureText(XmFontList fonts, const VRX_String &text)
{
  XmString xms = nullptr;
  text.AsPlatformString(xms);
  int width = MeasureWidth(fonts, xms);
  XmStringFree(xms);
  return width;
}

}  // namespace

void CUtils::SetLabelString(Widget w, const VRX_String &text)
{
  if (w == nullptr) return;
  SetCompound(w, XmNlabelString, text);
}

void CUtils::SetLabelString(Widget w, unsigned long number)
{
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%ld", static_cast<long>(number));
  SetLabelString(w, VRX_String(buffer));
}

void CUtils::SetLabelStringIfRequired(Widget w, const VRX_String &text)
{
  if (w == nullptr) return;
  VRX_String current;
  GetLabelString(w, current);
  if (VRX_String::Cmp(current.GetText(), current.GetSize(), text.GetText(), text.GetSize()) != 0)
    SetLabelString(w, text);
}

void CUtils::SetTabLabelString(Widget w, const VRX_String &text)
{
  if (w == nullptr) return;
  SetCompound(w, "tabLabelString", text);
}

void CUtils::GetLabelString(Widget w, VRX_String &out)
{
  out = "";
  if (w == nullptr) return;
  XmString xms = nullptr;
  XtVaGetValues(w, XmNlabelString, &xms, nullptr);
  if (xms == nullptr) return;
  out = xms;
  XmStringFree(xms);
}

int CUtils::HasLabelString(Widget w, const VRX_String &text)
{
  if (text.GetSize() == 0) return 0;
  VRX_String current;
  GetLabelString(w, current);
  return VRX_String::Cmp(current.GetText(), current.GetSize(), text.GetText(), text.GetSize()) == 0 ? 1 : 0;
}

void CUtils::SetWindowTitle(Widget shell, const VRX_String &title)
{
  if (shell == nullptr) return;
  XtVaSetValues(shell, XtNtitle, title.GetText(), nullptr);
}

void CUtils::SetDialogTitle(Widget w, const VRX_String &title)
{
  if (w == nullptr) return;
  SetCompound(w, XmNdialogTitle, title);
}

void CUtils::PutDotsAndSet(Widget w, VRX_String text, unsigned short width)
{
  if (w == nullptr) return;
  text.ReplaceChars('\n', ' ');
  XmFontList fonts = nullptr;
  XtVaGetValues(w, XmNfontList, &fonts, nullptr);
  unsigned long length = text.GetSize();
  int measured = MeasureText(fonts, text);
  if (measured < width || length == 0) {
    SetLabelString(w, text);
    return;
  }
  // Estimate from the average character width, then drop characters
  // until the cut text fits.
  unsigned long average = static_cast<unsigned long>(measured) / length;
  unsigned long n = average > 0 ? width / average : length;
  if (n > length) n = length;
  while (n > 0 && MeasureText(fonts, text.Left(n)) > width) n--;
  VRX_String kept = text.Left(n < 3 ? n : n - 3);
  VRX_String dots;
  dots.Load(kDotsStringId);
  XmString head = nullptr, tail = nullptr;
  kept.AsPlatformString(head);
  dots.AsPlatformString(tail);
  XmString joined = XmStringConcat(head, tail);
  XtVaSetValues(w, XmNlabelString, joined, nullptr);
  XmStringFree(joined);
  XmStringFree(head);
  XmStringFree(tail);
}

void CUtils::GetWmPos(Widget shell, short *x, short *y)
{
  *x = 0;
  *y = 0;
  if (shell == nullptr || !XtIsRealized(shell)) return;
  Display *display = XtDisplay(shell);
  Window window = XtWindow(shell);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) {
    std::fprintf(stderr, "Can't get window attributes.\n");
    return;
  }
  int rootX = 0, rootY = 0;
  Window child;
  XTranslateCoordinates(display, window, attributes.root, -attributes.border_width, -attributes.border_width,
                        &rootX, &rootY, &child);
  XSizeHints hints;
  long supplied = 0;
  int gravity = NorthWestGravity;
  if (XGetWMNormalHints(display, window, &hints, &supplied) && (hints.flags & PWinGravity))
    gravity = hints.win_gravity;
  // The ancestor whose parent is the root: the window manager's frame.
  Window frame = window;
  for (;;) {
    Window root, parent;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, frame, &root, &parent, &children, &count)) break;
    if (children != nullptr) XFree(children);
    if (parent == root || parent == 0) break;
    frame = parent;
  }
  if (frame != window) {
    XWindowAttributes frameAttributes;
    if (!XGetWindowAttributes(display, frame, &frameAttributes)) {
      std::fprintf(stderr, "Can't get frame attributes.\n");
    } else {
      switch (gravity) {
      case NorthWestGravity: case NorthEastGravity: case WestGravity: case SouthWestGravity:
      case SouthEastGravity:
        rootX = frameAttributes.x;
        break;
      default: break;
      }
      switch (gravity) {
      case NorthWestGravity: case NorthGravity: case NorthEastGravity: case SouthWestGravity:
      case SouthEastGravity:
        rootY = frameAttributes.y;
        break;
      default: break;
      }
    }
  }
  *x = static_cast<short>(rootX);
  *y = static_cast<short>(rootY);
}

namespace {

void FreePixmapCallback(Widget w, XtPointer client, XtPointer)
{
  XFreePixmap(XtDisplay(w), static_cast<Pixmap>(reinterpret_cast<uintptr_t>(client)));
}

bool Owned(Pixmap pixmap) { return pixmap != 0 && pixmap != XmUNSPECIFIED_PIXMAP; }

}  // namespace

void CUtils::FreePixmapWithWidget(Widget w, Pixmap pixmap)
{
  if (w && Owned(pixmap))
    XtAddCallback(w, XmNdestroyCallback, FreePixmapCallback, reinterpret_cast<XtPointer>(static_cast<uintptr_t>(pixmap)));
}

void CUtils::FreePixmapNow(Widget w, Pixmap pixmap)
{
  if (!w || !Owned(pixmap)) return;
  XtRemoveCallback(w, XmNdestroyCallback, FreePixmapCallback, reinterpret_cast<XtPointer>(static_cast<uintptr_t>(pixmap)));
  XFreePixmap(XtDisplay(w), pixmap);
}

int CUtils::Depth1PixmapFromData(Display *display, char **xpm, Pixmap *pixmap, Pixmap *mask)
{
  XSync(display, False);
  XpmAttributes attributes = {};
  attributes.valuemask = XpmDepth | XpmVisual | XpmExactColors | XpmCloseness;
  attributes.depth = 1;
  attributes.visual = DefaultVisual(display, DefaultScreen(display));
  attributes.exactColors = False;
  attributes.closeness = 35000;
  int status = XpmCreatePixmapFromData(display, DefaultRootWindow(display), xpm, pixmap, mask, &attributes);
  if (status != XpmSuccess) {
    XtWarning("Could not create pixmap.");
    *pixmap = XmUNSPECIFIED_PIXMAP;
    if (mask != nullptr) *mask = XmUNSPECIFIED_PIXMAP;
  }
  XpmFreeAttributes(&attributes);
  return status;
}

void CUtils::StrConvertToMotif(VRX_String &text)
{
  unsigned long cr = 0;
  if (!text.Find('\r', cr)) return;
  if (cr + 1 < text.GetSize() && text[cr + 1] == '\n')
    text.FindAndReplaceAll("\r\n", "\n");
  else if (cr > 0 && text[cr - 1] == '\n')
    text.FindAndReplaceAll("\n\r", "\n");
  else
    text.ReplaceChars('\r', '\n');
}

void CUtils::StrConvertMotifToWin(VRX_String &text) { text.FindAndReplaceAll("\n", "\r\n"); }

void CUtils::TabInShownOrder(Widget w)
{
  if (w == nullptr || !XtIsComposite(w)) return;
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(w, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  std::vector<Widget> buttons;
  bool groups = false;
  for (Cardinal i = 0; i < count; i++) {
    const Widget c = children[i];
    if (XmIsManager(c)) groups = true;
    if (!XmIsPrimitive(c)) continue;
    Boolean on = False;
    unsigned char type = XmNONE;
    XtVaGetValues(c, XmNtraversalOn, &on, XmNnavigationType, &type, nullptr);
    if (!on) continue;
    if (type == XmNONE) buttons.push_back(c);
    else groups = true;
  }
  if (XmIsForm(w) && groups)
    for (Widget b : buttons) XtVaSetValues(b, XmNnavigationType, XmTAB_GROUP, nullptr);
  for (Cardinal i = 0; i < count; i++) TabInShownOrder(children[i]);
}
