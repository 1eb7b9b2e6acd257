/* The address-book preferences written back: the current dialing location
** and its record into the user's profile, read back byte for byte and by a
** new read; the list's column kinds handed out; telephone numbers with a
** dialing location given. */
#include "ab_fixture.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "CMotifProfile.h"
#include "VRX_AdBookPrefs.h"

namespace adbook_prefs_tests {

using namespace abtest;

namespace {

std::string ReadFile(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/* The lines of one section of a profile, its heading included. */
std::string Section(const std::string &text, const char *heading)
{
  const size_t at = text.find(heading);
  if (at == std::string::npos) return "";
  const size_t end = text.find("\n[", at);
  return text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

OVIAPI_UserLocationPrefs Lab()
{
  OVIAPI_UserLocationPrefs l = OVIAPI_UserLocationPrefs();
  l.xUserLocationId.LocationId = 3;
  strcpy(l.name, "Lab");
  l.country = 33;
  strcpy(l.areaCode, "01");
  strcpy(l.outLine, "9");
  l.dialMethod = 2;
  l.inCountryCardId.CardId = 70000;
  l.outCountryCardId.CardId = 5;
  strcpy(l.inCountryPrefix, "0");
  strcpy(l.outCountryPrefix, "00");
  l.prefs = 0x10002;
  return l;
}

/* The process-wide record, put back as it was when the test ends. */
struct KeptPrefs {
  VRX_ADBOOK_PREFS was = VRX_AdBookPrefs::Get();
  ~KeptPrefs() { VRX_AdBookPrefs::Get() = was; }
};

}  // namespace

TEST(AdBookPrefsWrite, UpdateWritesTheCurrentLocationThenItsKeys)
{
  ABStore st;
  KeptPrefs kept;
  VRX_AdBookPrefs::Get().mCurrentLocation = 0;
  VRX_AdBookPrefs::Get().mLocation = OVIAPI_UserLocationPrefs();
  VRX_ADBOOK_PREFS prefs;
  prefs.mCurrentLocation = 3;
  prefs.mLocation = Lab();
  VRX_AdBookPrefs::Update(st.s.db, prefs);

  // each new key goes in at the head of its section: the last written first
  EXPECT_EQ("[AdBook Prefs]\n"
            "Location3Prefs = 65538\n"
            "Location3OutCountryPrefix = 00\n"
            "Location3InCountryPrefix = 0\n"
            "Location3OutCardCardId = 5\n"
            "Location3InCardCardId = 70000\n"
            "Location3DialMethod = 2\n"
            "Location3OutLine = 9\n"
            "Location3AreaCode = 01\n"
            "Location3Country = 33\n"
            "Location3Name = Lab\n"
            "Location3ID = 3\n"
            "CurLocation = 3\n",
            Section(ReadFile(st.s.store.profilePath), "[AdBook Prefs]"));
  EXPECT_EQ(3, VRX_AdBookPrefs::Get().mCurrentLocation) << "the number is the process's";
  const OVIAPI_UserLocationPrefs zero = OVIAPI_UserLocationPrefs();
  EXPECT_EQ(0, memcmp(&zero, &VRX_AdBookPrefs::Get().mLocation, sizeof zero)) << "the record is not";

  // the next start reads the same location
  CMotifProfile again(st.s.store.profilePath.c_str());
  VRX_ADBOOK_PREFS back;
  VRX_AdBookPrefs::Read(again, back);
  EXPECT_EQ(3, back.mCurrentLocation);
  const OVIAPI_UserLocationPrefs lab = Lab();
  EXPECT_EQ(0, memcmp(&lab, &back.mLocation, sizeof lab));

  // another number later: only "CurLocation" changes, where it stands
  VRX_AdBookPrefs::WriteCurrentLocationID(st.s.db, 0);
  const std::string section = Section(ReadFile(st.s.store.profilePath), "[AdBook Prefs]");
  EXPECT_EQ(section.size() - strlen("Location3ID = 3\nCurLocation = 0\n"),
            section.find("Location3ID = 3\nCurLocation = 0\n")) << section;
  EXPECT_EQ(13, std::count(section.begin(), section.end(), '\n')) << section;
  EXPECT_EQ(0, VRX_AdBookPrefs::Get().mCurrentLocation);
}

TEST(AdBookPrefsWrite, ColumnTypesAreTheCountsKindsInANewArray)
{
  KeptPrefs kept;
  VRX_ADBOOK_PREFS &prefs = VRX_AdBookPrefs::Get();
  const VRX_ADBOOK_PREFS::VRX_ABRec_Column six[6] = {
      VRX_ADBOOK_PREFS::COL_LASTNAME, VRX_ADBOOK_PREFS::COL_EMAIL1, VRX_ADBOOK_PREFS::COL_HZIP,
      VRX_ADBOOK_PREFS::COL_USER2,    VRX_ADBOOK_PREFS::COL_COMPANY, VRX_ADBOOK_PREFS::COL_BIRTHDAY};
  memcpy(prefs.mColumns, six, sizeof six);
  const struct {
    U16 count;
    size_t given;   // kinds in the array
  } cases[] = {{3, 3}, {1, 1}, {6, 6}, {9, 6}};
  for (const auto &c : cases) {
    prefs.mColumnCount = c.count;
    VRX_ADBOOK_PREFS::VRX_ABRec_Column *kinds = nullptr;
    VRX_AdBookPrefs::GetColumnTypes(kinds);
    std::unique_ptr<VRX_ADBOOK_PREFS::VRX_ABRec_Column[]> owned(kinds);
    ASSERT_NE(nullptr, kinds) << c.count;
    EXPECT_NE(prefs.mColumns, kinds) << "a copy";
    for (size_t i = 0; i < c.given; i++) EXPECT_EQ(six[i], kinds[i]) << c.count << " column " << i;
  }
}

TEST(AdBookPrefsFormat, ADialingLocationLeavesTheTextAsItIs)
{
  KeptPrefs kept;
  VRX_AdBookPrefs::Get().mLocation = Lab();
  OVIAPI_Telephone t;
  memset(&t, 0, sizeof t);
  strcpy(t.Country, "1");
  strcpy(t.Area, "415");
  strcpy(t.Phone, "555 0100");
  const OVIAPI_UserLocationPrefs none = OVIAPI_UserLocationPrefs();
  VRX_String given, shown, withExtension, shownWithExtension;
  VRX_AdBookPrefs::FormatPhoneNumber(t, none, given);
  VRX_AdBookPrefs::FormatPhoneNumber(t, shown);
  VRX_AdBookPrefs::FormatPhoneNumber(t, "12", Lab(), withExtension);
  VRX_AdBookPrefs::FormatPhoneNumber(t, "12", shownWithExtension);
  EXPECT_STREQ("1-415-555 0100", given.GetText());
  EXPECT_STREQ("1-415-555 0100", shown.GetText());
  EXPECT_STREQ("1-415-555 0100 Ext.12", withExtension.GetText());
  EXPECT_STREQ("1-415-555 0100 Ext.12", shownWithExtension.GetText());
}

}  // namespace adbook_prefs_tests
