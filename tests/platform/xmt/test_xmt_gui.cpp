// Xmt calls that need a display: shells, the busy cursor, the popup-menu
// handler, the converters and the file search with the application's names.
#include <gtest/gtest.h>

#include "Xmt.h"
#include "gui_env.h"

#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <X11/IntrinsicP.h>
#include <X11/Shell.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

template <typename T> bool Convert(Widget w, const char *text, const char *type, T *out)
{
  XrmValue from = {(unsigned)strlen(text) + 1, (XPointer)text};
  XrmValue to = {sizeof(T), (XPointer)out};
  return XtConvertAndStore(w, XmRString, &from, type, &to);
}

TEST(XmtShell, FindsTheShellAndRaisesAPopup)
{
  Widget shell = gui::NewShell("xmt1");
  Widget form = XtCreateManagedWidget("form", xmFormWidgetClass, shell, nullptr, 0);
  Widget button = XtCreateManagedWidget("btn", xmPushButtonWidgetClass, form, nullptr, 0);
  EXPECT_EQ(XmtGetShell(button), shell);
  EXPECT_EQ(XmtGetShell(shell), shell);
  EXPECT_EQ(XmtGetShell(nullptr), nullptr);
  Widget popup = XtVaCreatePopupShell("dialog", topLevelShellWidgetClass, form, XmNwidth, 50, XmNheight, 40, nullptr);
  Widget inner = XtCreateManagedWidget("inner", xmFormWidgetClass, popup, nullptr, 0);
  EXPECT_EQ(XmtGetShell(inner), popup);
  EXPECT_EQ(XmtGetApplicationShell(inner), shell);
  Cardinal size = 0;
  XrmValue value;
  XmtFetchRootWidget(inner, &size, &value);
  EXPECT_EQ(size, sizeof(Widget));
  EXPECT_EQ(*(Widget *)value.addr, shell);
  XmtDisplayBusyCursor(inner);  // unrealized: nothing to show, no failure
  XmtRaiseShell(inner);
  gui::Flush();
  ASSERT_TRUE(XtIsRealized(popup));
  XWindowAttributes at;
  XGetWindowAttributes(gui::Dpy(), XtWindow(popup), &at);
  EXPECT_EQ(at.map_state, IsViewable);
  XmtDisplayBusyCursor(inner);
  XmtDisplayDefaultCursor(inner);
  XmtRaiseShell(inner);  // a second raise of a shown shell
  gui::Flush();
  XGetWindowAttributes(gui::Dpy(), XtWindow(popup), &at);
  EXPECT_EQ(at.map_state, IsViewable);
}

TEST(XmtShell, MenuHandlerPostsOnButtonThreeOnly)
{
  Widget shell = gui::NewShell("xmt2", 100, 100);
  Widget form = XtCreateManagedWidget("form", xmFormWidgetClass, shell, nullptr, 0);
  Widget menu = XmCreatePopupMenu(form, (char *)"CPopupMenu", nullptr, 0);
  XtCreateManagedWidget("item", xmPushButtonWidgetClass, menu, nullptr, 0);
  XmtAddMenuPopupHandler(form, menu);
  gui::Realize(shell);
  gui::Click(form, 10, 10, 1);
  EXPECT_FALSE(XtIsManaged(menu));
  XEvent e = {};
  e.xbutton.type = ButtonPress;
  e.xbutton.display = gui::Dpy();
  e.xbutton.window = XtWindow(form);
  e.xbutton.button = Button3;
  e.xbutton.x = e.xbutton.x_root = 10;
  e.xbutton.y = e.xbutton.y_root = 10;
  e.xbutton.time = gui::NextTime();
  Boolean cont = True;
  XtRemoveEventHandler(form, ButtonPressMask, False, XmtMenuPopupHandler, menu);
  e.xbutton.x_root = 37;
  e.xbutton.y_root = 41;
  XmtMenuPopupHandler(form, menu, &e, &cont);
  // The menu was placed at the pointer for posting.
  EXPECT_EQ(menu->core.x, 37);
  EXPECT_EQ(menu->core.y, 41);
  if (XtIsManaged(menu)) XtUnmanageChild(menu);
}

TEST(XmtConverters, CompoundStringWithFontChanges)
{
  Widget shell = gui::NewShell("xmt3");
  XmtRegisterXmStringConverter();
  struct Case {
    const char *name, *text;
    const char *parts[3];
    const char *tags[3];
  } cases[] = {
      {"plain", "Hello", {"Hello"}, {XmFONTLIST_DEFAULT_TAG}},
      {"bold then default", "@f[BOLD]Name@f[] rest", {"Name", " rest"}, {"BOLD", XmFONTLIST_DEFAULT_TAG}},
      {"literal at", "a@@b", {"a@b"}, {XmFONTLIST_DEFAULT_TAG}},
  };
  for (const Case &c : cases) {
    XmString got = nullptr;
    ASSERT_TRUE(Convert(shell, c.text, XmRXmString, &got)) << c.name;
    XmString want = nullptr;
    for (int i = 0; i < 3 && c.parts[i]; i++) {
      XmString seg = XmStringCreateLtoR((char *)c.parts[i], (char *)c.tags[i]);
      XmString joined = want ? XmStringConcat(want, seg) : XmStringCopy(seg);
      XmStringFree(seg);
      if (want) XmStringFree(want);
      want = joined;
    }
    EXPECT_TRUE(XmStringCompare(got, want)) << c.name;
    XmStringFree(want);
    XmStringFree(got);
  }
}

static const char *square[] = {"3 3 1 1", ". c #FF0000", "...", "...", "...", nullptr};

TEST(XmtConverters, PixmapsByRegisteredNameOrFile)
{
  char dir[] = "/tmp/hvxmtpixXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string pix = std::string(dir) + "/HvPlatform/pixmaps";
  ASSERT_EQ(std::system(("mkdir -p '" + pix + "'").c_str()), 0);
  std::ofstream(pix + "/dot.xpm") << "/* XPM */\nstatic char *dot[] = {\"1 1 1 1\", \". c #00FF00\", \".\"};\n";
  XmtSetConfigDir(dir);
  Widget shell = gui::NewShell("xmt4");
  gui::Realize(shell);
  XmtRegisterPixmapConverter();
  XmtRegisterImage("square", (char **)square);
  struct Case {
    const char *name, *text;
    bool ok;
    unsigned size;
  } cases[] = {{"registered", "square", true, 3}, {"file", "dot", true, 1}, {"missing", "nothing", false, 0}};
  for (const Case &c : cases) {
    Pixmap p = 0;
    EXPECT_EQ(Convert(shell, c.text, XmRPixmap, &p), c.ok) << c.name;
    if (!c.ok) continue;
    Window root;
    int x, y;
    unsigned w, h, b, d;
    ASSERT_TRUE(XGetGeometry(gui::Dpy(), p, &root, &x, &y, &w, &h, &b, &d)) << c.name;
    EXPECT_EQ(w, c.size) << c.name;
    XFreePixmap(gui::Dpy(), p);
  }
  XmtSetConfigDir(nullptr);
  ASSERT_EQ(std::system((std::string("rm -rf '") + dir + "'").c_str()), 0);
}

TEST(XmtConverters, ColourTablesByNameWithParents)
{
  Widget shell = gui::NewShell("xmt5");
  XmtRegisterColorTableConverter();
  XmtColorTable table = nullptr;
  ASSERT_TRUE(Convert(shell, "background = red, text=blue", XmtRColorTable, &table));
  EXPECT_STREQ(XmtColorTableGetColor(table, "background"), "red");
  EXPECT_STREQ(XmtColorTableGetColor(table, "text"), "blue");
  EXPECT_EQ(XmtColorTableGetColor(table, "other"), nullptr);
  XmtColorTable child = XmtCreateColorTable(table);
  XmtColorTableSetColor(child, "text", "green");
  EXPECT_STREQ(XmtColorTableGetColor(child, "text"), "green");
  EXPECT_STREQ(XmtColorTableGetColor(child, "background"), "red");
  XmtDestroyColorTable(child);
  XmtColorTable bad = nullptr;
  EXPECT_FALSE(Convert(shell, "no equals sign", XmtRColorTable, &bad));
  EXPECT_FALSE(Convert(shell, "=red", XmtRColorTable, &bad));
}

int calls = 0;
std::string lastArg;
void Count(Widget, XtPointer client, XtPointer)
{
  calls++;
  lastArg = client ? (const char *)client : "(null)";
}

TEST(XmtConverters, CallbackListsOfRegisteredProcedures)
{
  Widget shell = gui::NewShell("xmt6");
  XmtRegisterCallbackConverter();
  XmtRegisterCallbackProcedure("Count", Count);
  XtCallbackList list = nullptr;
  ASSERT_TRUE(Convert(shell, "Count(3); Count()", XmRCallback, &list));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list[0].callback, Count);
  EXPECT_STREQ((const char *)list[0].closure, "3");
  ASSERT_EQ(list[1].callback, Count);
  EXPECT_EQ(list[1].closure, nullptr);
  EXPECT_EQ(list[2].callback, nullptr);
  XtCallbackList quoted = nullptr;
  ASSERT_TRUE(Convert(shell, "Count(\"a; b\")", XmRCallback, &quoted));
  EXPECT_STREQ((const char *)quoted[0].closure, "a; b");
  EXPECT_EQ(quoted[1].callback, nullptr);
  Widget button = XtVaCreateManagedWidget("b", xmPushButtonWidgetClass, shell, XtVaTypedArg, XmNactivateCallback,
                                          XmRString, "Count(fired)", strlen("Count(fired)") + 1, nullptr);
  XtCallCallbacks(button, XmNactivateCallback, nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(lastArg, "fired");
  XtCallbackList none = nullptr;
  EXPECT_FALSE(Convert(shell, "Unknown()", XmRCallback, &none));
  EXPECT_FALSE(Convert(shell, "Count(unclosed", XmRCallback, &none));
}

TEST(XmtFindFileGui, ApplicationNamesComeFromTheDisplay)
{
  char dir[] = "/tmp/hvxmtfindXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string root = dir;
  ASSERT_EQ(std::system(("mkdir -p '" + root + "/HvPlatform/fonts' '" + root + "/hvplatform'").c_str()), 0);
  std::ofstream(root + "/HvPlatform/fonts/Times-Roman.afm") << "x";
  std::ofstream(root + "/hvplatform/fonts.dic") << "x";
  Widget shell = gui::NewShell("xmt7");
  struct Case {
    const char *name, *type, *object, *suffix, *path, *want;
  } cases[] = {
      {"metrics by class", "Helvetica", "Times-Roman", ".afm", "%R/%A/fonts/%N%S:%R/%a/fonts/%N%S",
       "/HvPlatform/fonts/Times-Roman.afm"},
      {"dictionary by name", nullptr, "fonts.dic", nullptr, "%R/%A/fonts/%N:%R/%a/%N", "/hvplatform/fonts.dic"},
      {"absent", nullptr, "nothing", nullptr, "%R/%A/%N:%R/%a/%N", nullptr},
  };
  for (const Case &c : cases) {
    char *found = XmtFindFile(shell, c.type, c.object, c.suffix, root.c_str(), c.path, XmtSearchPathOnly);
    if (!c.want) {
      EXPECT_EQ(found, nullptr) << c.name;
    } else {
      ASSERT_NE(found, nullptr) << c.name;
      EXPECT_EQ(std::string(found), root + c.want) << c.name;
    }
    free(found);
  }
  ASSERT_EQ(std::system(("rm -rf '" + root + "'").c_str()), 0);
}

}  // namespace

namespace {

std::string warnedName, warnedType, warnedText;
void CaptureWarning(String name, String type, String, String text, String *, Cardinal *)
{
  warnedName = name ? name : "";
  warnedType = type ? type : "";
  warnedText = text ? text : "";
}

TEST(XmtWarnings, WarningCarriesOriginKindAndText)
{
  Widget shell = gui::NewShell("xmt8");
  XtErrorMsgHandler old = XtAppSetWarningMsgHandler(gui::App(), CaptureWarning);
  XmtWarningMsg("CColorTable::ConvertStringToPixel", "parse", "malformed or unrecognized color name '%s'.", "nix");
  XtAppSetWarningMsgHandler(gui::App(), old);
  EXPECT_EQ(warnedName, "parse");
  EXPECT_EQ(warnedType, "CColorTable::ConvertStringToPixel");
  EXPECT_EQ(warnedText, "CColorTable::ConvertStringToPixel: malformed or unrecognized color name 'nix'.");
  // A colour the program allocated goes back to the colormap.
  Colormap cmap = DefaultColormapOfScreen(XtScreen(shell));
  XColor c;
  c.red = 0x1234;
  c.green = 0x5678;
  c.blue = 0x9abc;
  ASSERT_TRUE(XAllocColor(gui::Dpy(), cmap, &c));
  XmtFreeColor(shell, cmap, c.pixel);
  XSync(gui::Dpy(), False);
}

}  // namespace
