// The GUI-builder component base and its converters.
#include <gtest/gtest.h>

#include "BxConverters.h"
#include "BxUIComponent.h"
#include "gui_env.h"

#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>
#include <X11/Xresource.h>

#include <string>

namespace {

void Resource(const char *line)
{
  XrmDatabase db = XrmGetDatabase(gui::Dpy());
  XrmPutLineResource(&db, line);
  XrmSetDatabase(gui::Dpy(), db);
}

std::string Label(Widget w)
{
  XmString s = nullptr;
  XtVaGetValues(w, XmNlabelString, &s, nullptr);
  char *t = s ? (char *)XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL) : nullptr;
  std::string r = t ? t : "";
  XtFree(t);
  XmStringFree(s);
  return r;
}

UIAppDefault appDefaults[] = {
    {"CSample", nullptr, nullptr, "borderWidth", nullptr},
    {"CSample", "btn_ok", nullptr, "labelString", nullptr},
    {"CSample", "btn_cancel", nullptr, "labelString", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

class Sample : public BxUIComponent {
public:
  explicit Sample(const char *name) : BxUIComponent(name) {}
  ~Sample() override { freeAppDefaults(appDefaults); }
  void create(Widget parent)
  {
    static const String defaults[] = {(String) "*btn_cancel.labelString: Cancel", nullptr};
    setDefaultResources(parent, defaults);
    if (!sInit) {
      initAppDefaults(parent, "CSample", appDefaults);
      sInit = true;
    }
    setAppDefaults(parent, appDefaults);
    _w = XtCreateWidget(_name, xmFormWidgetClass, parent, nullptr, 0);
    installDestroyHandler();
    ok = XtCreateManagedWidget("btn_ok", xmPushButtonWidgetClass, _w, nullptr, 0);
    cancel = XtCreateManagedWidget("btn_cancel", xmPushButtonWidgetClass, _w, nullptr, 0);
  }
  void widgetDestroyed() override
  {
    destroyedCalls++;
    BxUIComponent::widgetDestroyed();
  }
  const char *className() override { return "CSample"; }
  Widget ok = nullptr, cancel = nullptr;
  int destroyedCalls = 0;
  static bool sInit;
};
bool Sample::sInit = false;

TEST(BxUIComponent, NameBaseWidgetAndManagement)
{
  Widget shell = gui::NewShell("bx1");
  Sample s("sample");
  EXPECT_STREQ(s.name(), "sample");
  EXPECT_EQ(s.baseWidget(), nullptr);
  s.manage();  // nothing to manage yet
  s.create(shell);
  ASSERT_NE(s.baseWidget(), nullptr);
  EXPECT_STREQ(XtName(s.baseWidget()), "sample");
  EXPECT_STREQ(s.className(), "CSample");
  s.manage();
  EXPECT_TRUE(XtIsManaged(s.baseWidget()));
  s.unmanage();
  EXPECT_FALSE(XtIsManaged(s.baseWidget()));
}

TEST(BxUIComponent, DestroyedWidgetIsForgotten)
{
  Widget shell = gui::NewShell("bx2");
  Sample s("sample");
  s.create(shell);
  XtDestroyWidget(s.baseWidget());
  EXPECT_EQ(s.baseWidget(), nullptr);
  EXPECT_EQ(s.destroyedCalls, 1);
  s.manage();  // safe on a destroyed component
}

TEST(BxUIComponent, DestructorDestroysTheBaseWidget)
{
  Widget shell = gui::NewShell("bx3");
  bool gone = false;
  {
    Sample s("sample");
    s.create(shell);
    XtAddCallback(s.baseWidget(), XtNdestroyCallback, [](Widget, XtPointer c, XtPointer) { *(bool *)c = true; },
                  &gone);
  }
  EXPECT_TRUE(gone);
}

TEST(BxUIComponent, DefaultAndAppDefaultResourcesStayBelowTheUsers)
{
  // Class defaults written the way the fallback list carries them, and one
  // user setting that must win over them.
  Resource("CSample.CSample.borderWidth: 3");
  Resource("CSample.btn_ok.labelString: Okay");
  Resource("CSample.btn_cancel.labelString: From class");
  Resource("bx4.form.second.btn_ok.labelString: Mine");
  Sample::sInit = false;  // the class reads its defaults on its first create
  Widget shell = gui::NewShell("bx4");
  Widget form = XtCreateManagedWidget("form", xmFormWidgetClass, shell, nullptr, 0);
  Sample first("first");
  first.create(form);
  EXPECT_EQ(first.baseWidget()->core.border_width, 3);
  EXPECT_EQ(Label(first.ok), "Okay");
  // The class default, applied under the instance, is more specific than
  // the component's built-in "*btn_cancel" default.
  EXPECT_EQ(Label(first.cancel), "From class");
  Sample second("second");
  second.create(form);
  EXPECT_EQ(Label(second.ok), "Mine");
  EXPECT_STREQ(appDefaults[1].value, "Okay");
  EXPECT_STREQ(appDefaults[1].cInstName, "second");
}

/* Built-in defaults given with the parent bind to the component's own
** widget: "." lines to it, "*" lines to its descendants only. */
TEST(BxUIComponent, BuiltInDefaultsBindToTheComponentNotItsParent)
{
  struct Titled : BxUIComponent {
    explicit Titled(const char *name) : BxUIComponent(name) {}
    void create(Widget parent)
    {
      static const String defaults[] = {(String) ".borderWidth: 7", (String) "*btn_inner.labelString: Inner",
                                        nullptr};
      setDefaultResources(parent, defaults);
      _w = XtCreateWidget(_name, xmFormWidgetClass, parent, nullptr, 0);
      installDestroyHandler();
      inner = XtCreateManagedWidget("btn_inner", xmPushButtonWidgetClass, _w, nullptr, 0);
    }
    const char *className() override { return "CTitled"; }
    Widget inner = nullptr;
  };
  Widget shell = gui::NewShell("bx6");
  Widget form = XtCreateManagedWidget("form", xmFormWidgetClass, shell, nullptr, 0);
  Titled t("titled");
  t.create(form);
  EXPECT_EQ(t.baseWidget()->core.border_width, 7);
  EXPECT_EQ(Label(t.inner), "Inner");
  EXPECT_EQ(form->core.border_width, 0) << "the parent keeps its own";
  Widget outside = XtCreateManagedWidget("btn_inner", xmPushButtonWidgetClass, form, nullptr, 0);
  EXPECT_EQ(Label(outside), "btn_inner") << "a namesake beside the component is not the component's";
}

TEST(BxConverters, WidgetTableAndCompoundString)
{
  Widget shell = gui::NewShell("bx5");
  RegisterBxConverters(gui::App());
  RegisterBxConverters(gui::App());  // twice is harmless
  RegisterBxConverters(nullptr);
  Widget form = XtCreateManagedWidget("form", xmFormWidgetClass, shell, nullptr, 0);
  Widget target = XtCreateManagedWidget("btn_target", xmPushButtonWidgetClass, form, nullptr, 0);
  Widget other = XtCreateManagedWidget("btn_other", xmPushButtonWidgetClass, form, nullptr, 0);
  struct Case {
    const char *name, *text;
    bool ok;
    Widget want;
  } cases[] = {{"sibling", "btn_target", true, target},
               {"starred", "*btn_target", true, target},
               {"none", "NULL", true, nullptr},
               {"missing", "btn_nowhere", false, nullptr}};
  for (const Case &c : cases) {
    XrmValue from = {(unsigned)strlen(c.text) + 1, (XPointer)c.text};
    Widget got = (Widget)1;
    XrmValue to = {sizeof got, (XPointer)&got};
    EXPECT_EQ((bool)XtConvertAndStore(other, XmRString, &from, XmRWidget, &to), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(got, c.want) << c.name;
    }
  }
  const char *items = "one,two\\,three";
  XrmValue from = {(unsigned)strlen(items) + 1, (XPointer)items};
  XmStringTable table = nullptr;
  XrmValue to = {sizeof table, (XPointer)&table};
  ASSERT_TRUE(XtConvertAndStore(other, XmRString, &from, XmRXmStringTable, &to));
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table[0], nullptr);
  ASSERT_NE(table[1], nullptr);
  EXPECT_EQ(table[2], nullptr);
  XmString two = XmStringCreateLtoR((char *)"two,three", (char *)XmFONTLIST_DEFAULT_TAG);
  EXPECT_TRUE(XmStringCompare(table[1], two));
  XmStringFree(two);
  const char *tagged = "plain::#BOLD strong";
  from = {(unsigned)strlen(tagged) + 1, (XPointer)tagged};
  XmString s = nullptr;
  to = {sizeof s, (XPointer)&s};
  ASSERT_TRUE(XtConvertAndStore(other, XmRString, &from, XmRXmString, &to));
  XmString a = XmStringCreateLtoR((char *)"plain", (char *)XmFONTLIST_DEFAULT_TAG);
  XmString b = XmStringCreateLtoR((char *)"strong", (char *)"BOLD");
  XmString want = XmStringConcat(a, b);
  EXPECT_TRUE(XmStringCompare(s, want));
  XmStringFree(a);
  XmStringFree(b);
  XmStringFree(want);
}

static const char *dot[] = {"2 2 2 1", "  c None", ". c #0000FF", ". ", " .", nullptr};
static const char *broken[] = {"not an image", nullptr};

TEST(BxConverters, XpmReaderMakesPixmapAndMaskOrTheUnspecifiedPixmap)
{
  Widget shell = gui::NewShell("bx6");
  Widget form = XtCreateManagedWidget("form", xmFormWidgetClass, shell, nullptr, 0);
  gui::Realize(shell);
  Pixmap pixmap = 0, mask = 0;
  EXPECT_TRUE(XPM_READ_PIXMAP_AND_MASK(form, (char **)dot, &pixmap, &mask));
  EXPECT_NE(pixmap, (Pixmap)XmUNSPECIFIED_PIXMAP);
  EXPECT_NE(mask, (Pixmap)XmUNSPECIFIED_PIXMAP);
  Window root;
  int x, y;
  unsigned w, h, b, d;
  ASSERT_TRUE(XGetGeometry(gui::Dpy(), pixmap, &root, &x, &y, &w, &h, &b, &d));
  EXPECT_EQ(w, 2u);
  EXPECT_EQ(h, 2u);
  XFreePixmap(gui::Dpy(), pixmap);
  XFreePixmap(gui::Dpy(), mask);
  EXPECT_FALSE(XPM_READ_PIXMAP_AND_MASK(form, (char **)broken, &pixmap, &mask));
  EXPECT_EQ(pixmap, (Pixmap)XmUNSPECIFIED_PIXMAP);
  EXPECT_EQ(mask, (Pixmap)XmUNSPECIFIED_PIXMAP);
}

}  // namespace
