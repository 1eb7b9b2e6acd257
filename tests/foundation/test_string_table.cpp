// The built-in string table, an external strings file, and Format.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "VRX_String.h"
#include "VRX_StringTable.h"
#include "foundation_test_support.h"

namespace {

std::string Load(unsigned short id) {
  VRX_String s;
  return s.Load(id).GetText();
}

TEST(StringTable, GeneratedTableHoldsUniqueIdsAndBoundedTexts) {
  ASSERT_GT(defaultStringCount, 1000u);
  std::set<U32> seen;
  for (U32 i = 0; i < defaultStringCount; i++) {
    EXPECT_TRUE(seen.insert(defaultStringIDS[i]).second) << defaultStringIDS[i];
    EXPECT_GE(defaultStringIDS[i], 1129u);
    EXPECT_LE(defaultStringIDS[i], 25075u);
    EXPECT_LE(std::strlen(defaultStringValues[i]), 246u);
  }
}

TEST(StringTable, LoadsBuiltInTextsByteForByte) {
  EXPECT_EQ(Load(1129), "Unexpected Error");
  EXPECT_EQ(Load(1131), " ");
  EXPECT_EQ(Load(1163), "The connection to the server has been lost. \nThis session will be terminated!");
  EXPECT_EQ(Load(4525), "Error creating directory:\n");
  EXPECT_EQ(Load(18000), "/.HarvelinCalendar/");
  EXPECT_EQ(Load(18001), "profile");
  EXPECT_EQ(Load(4769), "cache/");
  EXPECT_EQ(Load(19001), "Unable to create profile file");
}

TEST(StringTable, UnknownIdGivesTheEmptyString) {
  VRX_String s("old");
  s.Load(1);
  EXPECT_EQ(s.GetSize(), 0u);
  EXPECT_EQ(Load(65535), "");
}

// A loadable string file written byte for byte: header (table position,
// slots, texts), records (flag byte and text), then the hash table of
// entries (record position, id, length), all words most significant first.
std::string Word(U32 v) {
  std::string w(4, '\0');
  w[0] = static_cast<char>(v >> 24);
  w[1] = static_cast<char>(v >> 16);
  w[2] = static_cast<char>(v >> 8);
  w[3] = static_cast<char>(v);
  return w;
}

TEST(StringTable, ExternalFileReplacesTheBuiltInTexts) {
  TempDir dir;
  // Records: at 12 "\1" "Fehler" (id 1129), at 19 "\0" "gone" (id 1131, deleted).
  std::string records = std::string("\x01", 1) + "Fehler" + std::string("\x00", 1) + "gone";
  U32 table = 12 + static_cast<U32>(records.size());
  // 4 slots: id 1129 -> 1129 mod 4 = 1; id 1131 -> 3.
  std::string entries = Word(0) + Word(0) + Word(0) +          // slot 0 empty
                        Word(12) + Word(1129) + Word(6) +      // slot 1
                        Word(0) + Word(0) + Word(0) +          // slot 2 empty
                        Word(19) + Word(1131) + Word(4);       // slot 3
  std::string path = dir.File("HarvelinCalendar.str");
  WriteFile(path, Word(table) + Word(4) + Word(2) + records + entries);

  ASSERT_EQ(VRX_StringTableOpenExternal(path.c_str()), MV_OK);
  EXPECT_TRUE(VRX_StringTableUsesExternal());
  EXPECT_EQ(Load(1129), "Fehler");
  EXPECT_EQ(Load(1131), "");        // deleted text
  EXPECT_EQ(Load(18001), "");       // not in the file
  EXPECT_EQ(VRX_StringTableCloseExternal(), MV_OK);
  EXPECT_FALSE(VRX_StringTableUsesExternal());
  EXPECT_EQ(Load(1129), "Unexpected Error");
}

TEST(StringTable, DamagedExternalFileIsRefusedAndTheTableStays) {
  TempDir dir;
  std::string path = dir.File("bad.str");
  WriteFile(path, Word(12) + Word(0) + Word(0));    // no slots at all
  EXPECT_NE(VRX_StringTableOpenExternal(path.c_str()), MV_OK);
  EXPECT_FALSE(VRX_StringTableUsesExternal());
  EXPECT_EQ(Load(1129), "Unexpected Error");
  EXPECT_NE(VRX_StringTableOpenExternal(dir.File("missing.str").c_str()), MV_OK);
  EXPECT_EQ(Load(18001), "profile");
}

// ---- Format -------------------------------------------------------------------

VRX_String Fmt(const char *format, ...) {
  VRX_String f(format), out;
  va_list args;
  va_start(args, format);
  out.VFormat(f, args);
  va_end(args);
  return out;
}

struct FormatCase {
  const char *name;
  VRX_String result;
  const char *expected;
};

class StringFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(StringFormat, Gives) { EXPECT_STREQ(GetParam().result.GetText(), GetParam().expected); }

std::string Long(size_t n) { return std::string(n, 'L'); }

INSTANTIATE_TEST_SUITE_P(
    Cases, StringFormat,
    ::testing::Values(
        FormatCase{"NumbersInOrder", Fmt("%1!d! of %2!d!", 3, 7), "3 of 7"},
        FormatCase{"ArgumentsByNumberNotPosition", Fmt("%2 before %1", "a", "b"), "b before a"},
        FormatCase{"MissingNumberStopsTheScan", Fmt("%1 and %3", "x", "y"), "x and %3"},
        FormatCase{"SameNumberTwiceReplacesTheFirst", Fmt("%1 and %1", "x"), "x and %1"},
        FormatCase{"ServiceErrorText",
                   Fmt("Module: <%1>, Label: %2!d!, Service error #(0x%3!lx!)", "CMotifProfile",
                       20, 0x15203ul),
                   "Module: <CMotifProfile>, Label: 20, Service error #(0x15203)"},
        FormatCase{"QuotesTakeNoArgument", Fmt("Save the layout %2!<!%1%3!>! ?", "Weekly"),
                   "Save the layout \"Weekly\" ?"},
        FormatCase{"TextualSearchFindsPercentTenFirst", Fmt("%10 %1", "A"), "A0 %1"},
        FormatCase{"WidthAndPrecision", Fmt("[%1!5.2f!][%2!-4s!][%3!c!]", 3.14159, "ab", 'z'),
                   "[ 3.14][ab  ][z]"},
        FormatCase{"ValueHoldingAPlaceholderIsNotSearched", Fmt("%1 %2", "%2", "b"), "%2 b"},
        FormatCase{"ShorterValueMovesLaterPlaceholders", Fmt("%1!s!-%2", "", "x"), "-x"},
        FormatCase{"UnsafeConversionStaysAsText", Fmt("%1!*d! %2", "kept"), "%1!*d! kept"},
        FormatCase{"SecondPercentInConversionStaysAsText", Fmt("%1!s%s! %2", "kept"),
                   "%1!s%s! kept"},
        FormatCase{"NoClosingExclamationIsABareText", Fmt("%1!d", "v"), "v!d"},
        FormatCase{"NullTextIsEmpty", Fmt("<%1>", static_cast<const char *>(nullptr)), "<>"}),
    [](const ::testing::TestParamInfo<FormatCase> &i) { return std::string(i.param.name); });

TEST(StringFormatLong, LongTextsAreInsertedWhole) {
  std::string big = Long(300);
  EXPECT_EQ(std::string(Fmt("<%1>", big.c_str()).GetText()), "<" + big + ">");
  EXPECT_EQ(std::string(Fmt("<%1!s!>", big.c_str()).GetText()), "<" + big + ">");
  // Any other conversion prints into 255 characters at most.
  EXPECT_EQ(std::string(Fmt("<%1!.300s!>", big.c_str()).GetText()), "<" + Long(255) + ">");
}

TEST(StringFormatLong, TwentyPlaceholdersAtMost) {
  std::string format;
  for (int n = 1; n <= 21; n++) format += "%" + std::to_string(n) + " ";
  VRX_String f(format.c_str()), out;
  out.Format(&f, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
             "16", "17", "18", "19", "20", "21");
  EXPECT_STREQ(out.GetText(), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 %21 ");
}

TEST(StringFormatLong, FormatByIdLoadsTheText) {
  VRX_String s;
  s.Format(1142, "VRX_List", 90);
  EXPECT_STREQ(s.GetText(), "Module: <VRX_List>, Label: 90");
  s.Format(22807, 3);
  EXPECT_STREQ(s.GetText(), "You must specify a surname of at least 3 character(s).");
  VRX_String self("%1!d!+");
  self.Format(&self, 5);      // the format may be the string itself
  EXPECT_STREQ(self.GetText(), "5+");
}

}  // namespace
