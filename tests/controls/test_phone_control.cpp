/* The phone control: dial strings over a fake, and the Motif fields under
** Xvfb, typed into with XTest. */
#include <gtest/gtest.h>

// The server records before the X headers, which define Status.
#include "CPhoneControl.h"

#include <X11/extensions/XTest.h>
#include <Xm/TextF.h>
#include <Xm/Xm.h>

#include <cstring>

#include "lists_env.h"

namespace phone_control_tests {

using namespace listtest;

namespace {

class FakePhone : public VRX_PhoneControl {
public:
  void GetPhoneNumber(OVIAPI_Telephone &p) override { p = phone; }
  void GetExtension(VRX_String &e) override { e = "99"; }
  void SetPhoneNumber(OVIAPI_Telephone &p) override { phone = p; }
  void SetExtension(VRX_String &) override {}
  OVIAPI_Telephone phone;
};

OVIAPI_Telephone Tel(const char *country, const char *area, const char *number)
{
  OVIAPI_Telephone t;
  std::memset(&t, 0, sizeof t);
  std::strncpy(t.Country, country, sizeof t.Country - 1);
  std::strncpy(t.Area, area, sizeof t.Area - 1);
  std::strncpy(t.Phone, number, sizeof t.Phone - 1);
  return t;
}

struct DialCase {
  const char *name;
  const char *country, *area, *number;
  const char *dial;
};

const DialCase kDialCases[] = {
    {"letters_with_country_no_area", "1", "", "W-XY", "1-999"},
    {"q_and_z_are_zero", "", "", "qzQZ", "0000"},
    {"upper_case_as_lower", "", "", "ABCdefGHI", "222333444"},
    {"all_keypad_letters", "", "", "pqrstuvwxyz", "70778889990"},
    {"no_country_no_area_no_hyphens", "", "", "555 1234", "555 1234"},
    {"brackets_and_dot_dropped_space_kept", "", "", "(41) 5.6", "41 56"},
    {"neighbouring_dropped_characters", "", "", "12--34", "1234"},
    {"all_three_parts", "44", "20", "7946 0958", "44-20-7946 0958"},
    {"area_without_country", "", "089", "123", "089-123"},
    {"kept_signs", "", "", "*31#,5", "*31#,5"},
    {"part_of_only_dropped_characters_gives_no_hyphen", "+", "(0)", "12", "0-12"},
    {"everything_dropped", "+", "-", "()", ""},
};

TEST(PhoneDialString, FromEachKindOfNumber)
{
  for (const DialCase &c : kDialCases) {
    SCOPED_TRACE(c.name);
    FakePhone phone;
    phone.phone = Tel(c.country, c.area, c.number);
    VRX_String dial;
    phone.GetDialString(dial);
    EXPECT_STREQ(c.dial, dial.GetText());
  }
}

TEST(PhoneDialString, PartWithoutTerminatorStopsAtItsLength)
{
  FakePhone phone;
  phone.phone = Tel("", "", "");
  std::memset(phone.phone.Country, 'a', sizeof phone.phone.Country);  // no NUL
  VRX_String dial;
  phone.GetDialString(dial);
  EXPECT_STREQ("22222-", dial.GetText());
}

struct Fixture {
  Widget form = NewForm("phoneShell", 540, 60);   // the four parts in 12-pixel Helvetica
  CPhoneControl phone{"phone"};
  Recorder owner;
  Fixture()
  {
    phone.create(form);
    phone.manage();
    phone.AddListener(&owner);
  }
};

std::string TextOf(Widget w)
{
  char *t = XmTextFieldGetString(w);
  std::string s(t ? t : "");
  XtFree(t);
  return s;
}

/* Clicks into the field and types the text (digits and lower-case letters). */
void TypeInto(Widget shell, Widget field, const char *text)
{
  XSetInputFocus(Dpy(), XtWindow(shell), RevertToParent, CurrentTime);
  ClickAt(field, 10, 8, 600);
  Flush();
  std::string before = TextOf(field);
  for (const char *p = text; *p; ++p) {
    char name[2] = {*p, 0};
    KeyCode code = XKeysymToKeycode(Dpy(), XStringToKeysym(name));
    XTestFakeKeyEvent(Dpy(), code, True, CurrentTime);
    XTestFakeKeyEvent(Dpy(), code, False, CurrentTime);
  }
  XFlush(Dpy());
  std::string want = before + text;
  ASSERT_TRUE(RunUntil([&] { return TextOf(field) == want; })) << TextOf(field);
}

TEST(PhoneControl, FieldsFoundByNameWithTheirLimits)
{
  Fixture f;
  struct Part {
    const char *path;
    Widget field;
    int maxLength;
  };
  const Part parts[] = {
      {"form_countryCode.edit_countryCode", f.phone.CountryCodeField(), 5},
      {"form_AreaCode.edit_areaCode", f.phone.AreaCodeField(), 5},
      {"form_phoneNumber.edit_phoneNumber", f.phone.PhoneNumberField(), 20},
      {"form_extension.edit_extension", f.phone.ExtensionField(), 5},
  };
  for (const Part &p : parts) {
    SCOPED_TRACE(p.path);
    Widget w = XtNameToWidget(f.phone.baseWidget(), p.path);
    ASSERT_EQ(p.field, w);
    int maxLength = 0;
    XtVaGetValues(w, XmNmaxLength, &maxLength, NULL);
    EXPECT_EQ(p.maxLength, maxLength);
  }
  EXPECT_NE(nullptr, XtNameToWidget(f.phone.baseWidget(), "form_phoneNumber.s_phone"));
}

TEST(PhoneControl, TypedNumberReadBackAndDialled)
{
  Fixture f;
  Widget shell = XtParent(f.form);
  Show(shell);
  TypeInto(shell, f.phone.CountryCodeField(), "1");
  EXPECT_FALSE(f.owner.messages.empty());
  for (mID m : f.owner.messages) EXPECT_EQ(32, m);
  EXPECT_EQ(static_cast<void *>(&f.phone), f.owner.params.back());
  TypeInto(shell, f.phone.PhoneNumberField(), "call4me");
  TypeInto(shell, f.phone.ExtensionField(), "12");

  OVIAPI_Telephone t;
  std::memset(&t, 0x7f, sizeof t);
  f.phone.GetPhoneNumber(t);
  EXPECT_STREQ("1", t.Country);
  EXPECT_STREQ("", t.Area);
  EXPECT_STREQ("call4me", t.Phone);
  VRX_String ext;
  f.phone.GetExtension(ext);
  EXPECT_STREQ("12", ext.GetText());
  VRX_String dial;
  f.phone.GetDialString(dial);
  EXPECT_STREQ("1-2255463", dial.GetText());
  Flush();
  Screenshot(shell, "phone_control");
}

TEST(PhoneControl, SetShowsTheRecordAndTellsTheOwner)
{
  Fixture f;
  OVIAPI_Telephone t = Tel("49", "30", "123456");
  f.phone.SetPhoneNumber(t);
  EXPECT_EQ("49", TextOf(f.phone.CountryCodeField()));
  EXPECT_EQ("30", TextOf(f.phone.AreaCodeField()));
  EXPECT_EQ("123456", TextOf(f.phone.PhoneNumberField()));
  EXPECT_FALSE(f.owner.messages.empty());
}

TEST(PhoneControl, ExtensionSwitchedOffIsEmptiedAndNotRestored)
{
  Fixture f;
  VRX_String ext("77");
  f.phone.SetExtension(ext);
  f.phone.EnableExtension(0);
  EXPECT_EQ("", TextOf(f.phone.ExtensionField()));
  EXPECT_FALSE(XtIsSensitive(f.phone.ExtensionField()));
  EXPECT_FALSE(XtIsSensitive(XtNameToWidget(f.phone.baseWidget(), "form_extension.s_extension")));
  f.phone.EnableExtension(1);
  EXPECT_TRUE(XtIsSensitive(f.phone.ExtensionField()));
  EXPECT_EQ("", TextOf(f.phone.ExtensionField()));
}

TEST(PhoneControl, ModifiableSwitchesEditing)
{
  Fixture f;
  Widget shell = XtParent(f.form);
  Show(shell);
  f.phone.SetModifiable(0);
  EXPECT_FALSE(XmTextFieldGetEditable(f.phone.PhoneNumberField()));
  f.phone.SetModifiable(1);
  EXPECT_TRUE(XmTextFieldGetEditable(f.phone.AreaCodeField()));
  TypeInto(shell, f.phone.AreaCodeField(), "5");
}

}  // namespace

}  // namespace phone_control_tests
