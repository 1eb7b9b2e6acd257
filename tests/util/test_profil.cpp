// Profile files: reading values of every form, lists, listings, and writing.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "morvane/profil.h"
#include "profil_p.h"

namespace profil_tests {

namespace {

class Profile : public ::testing::Test {
protected:
  void SetUp() override
  {
    char tmpl[] = "/tmp/hv_profil_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    path_ = dir_ + "/profile";
  }
  void TearDown() override
  {
    for (const std::string &f : files()) unlink((dir_ + "/" + f).c_str());
    rmdir(dir_.c_str());
  }
  void put(const std::string &s)
  {
    std::ofstream f(path_, std::ios::binary | std::ios::trunc);
    f << s;
  }
  std::string get()
  {
    std::ifstream f(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  std::vector<std::string> files()
  {
    std::vector<std::string> out;
    DIR *d = opendir(dir_.c_str());
    if (!d) return out;
    while (dirent *e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.push_back(e->d_name);
    closedir(d);
    return out;
  }
  std::string str(const char *section, const char *key, ERRCODE *rc = nullptr)
  {
    char buf[256];
    ERRCODE r = MV_GetProfileStr(path_.c_str(), section, key, buf, sizeof buf, "DEF");
    if (rc) *rc = r;
    return buf;
  }
  std::vector<U32> u32List(HLIST h)
  {
    std::vector<U32> out;
    U32 v = 0;
    for (ERRCODE rc = MV_ListGetFirst(h, &v, nullptr); rc == MV_OK; rc = MV_ListGetNext(h, &v, nullptr))
      out.push_back(v);
    return out;
  }
  std::vector<std::string> textList(HLIST h, U32 idSize)
  {
    std::vector<std::string> out;
    std::vector<char> id(idSize);
    for (ERRCODE rc = MV_ListGetFirst(h, id.data(), nullptr); rc == MV_OK; rc = MV_ListGetNext(h, id.data(), nullptr))
      out.push_back(id.data());
    return out;
  }

  std::string dir_, path_;
};

TEST_F(Profile, ValueForms)
{
  put("early = before any header\n"
      "[S]\n"
      "key=value\n"
      "  spaced =   value\n"
      "\ttabbed\t=\tvalue\n"
      "keyx = 1\n"
      "comment = abc # note\n"
      "escaped = a\\#b # note\n"
      "quoted = \"x # y\" ignored\n"
      "escapes = \"l1\\nl2\\tt\\\"q\\\\\"\n"
      "stray = ab\"c\n"
      "open = \"abc\n"
      "crlf = dos\r\n"
      "empty =\n"
      "braces = { 1,\n"
      "     2, # two\n"
      "\t 3 }\n"
      "# key = commented\n"
      "[ Spaced ]\n"
      "in = spaced section\n"
      "[S]\n"
      "key = second S is never read\n");
  struct Case { const char *name, *section, *key, *value; ERRCODE rc; } cases[] = {
    {"no blanks", "S", "key", "value", MV_OK},
    {"blanks around =", "S", "spaced", "value", MV_OK},
    {"tabs around =", "S", "tabbed", "value", MV_OK},
    {"key is matched whole", "S", "keyx", "1", MV_OK},
    {"prefix of a key", "S", "ke", "DEF", MV_PROF_E_NOKEY},
    {"comment cut", "S", "comment", "abc", MV_OK},
    {"backslash keeps #", "S", "escaped", "a\\#b", MV_OK},
    {"quoted keeps #", "S", "quoted", "x # y", MV_OK},
    {"quoted escapes", "S", "escapes", "l1\nl2\tt\"q\\", MV_OK},
    {"stray quote", "S", "stray", "DEF", MV_PROF_E_QUOTE},
    {"unclosed quote", "S", "open", "DEF", MV_PROF_E_QUOTE},
    {"carriage return", "S", "crlf", "dos", MV_OK},
    {"empty value", "S", "empty", "", MV_OK},
    {"brace over lines", "S", "braces", "{ 1, 2, 3 }", MV_OK},
    {"commented line", "S", "key", "value", MV_OK},
    {"header with blanks", "Spaced", "in", "spaced section", MV_OK},
    {"section ends at next header", "S", "in", "DEF", MV_PROF_E_NOKEY},
    {"missing section", "T", "key", "DEF", MV_PROF_E_NOSECTION},
    {"before the first header", "", "early", "DEF", MV_PROF_E_NOSECTION},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ERRCODE rc = 0;
    EXPECT_EQ(str(c.section, c.key, &rc), c.value);
    EXPECT_EQ(rc, c.rc);
  }
}

TEST_F(Profile, MissingFileAndArguments)
{
  char buf[8];
  EXPECT_EQ(MV_GetProfileStr(path_.c_str(), "S", "k", buf, sizeof buf, "default-text"), MV_PROF_E_OPEN);
  EXPECT_STREQ(buf, "default");                   // cut to size - 1
  EXPECT_EQ(MV_GetProfileStr(nullptr, nullptr, "k", buf, sizeof buf, "d"), MV_OK);
  EXPECT_STREQ(buf, "d");
  EXPECT_EQ(MV_GetProfileStr(nullptr, "S", "k", buf, sizeof buf, "d"), MV_PROF_E_NOFILE);
  EXPECT_EQ(MV_GetProfileStr(path_.c_str(), nullptr, "k", buf, sizeof buf, "d"), MV_PROF_E_NOSECTNAME);
  U32 v = 0;
  EXPECT_EQ(MV_GetProfileU32(path_.c_str(), "S", "k", &v, 7), MV_PROF_E_OPEN);
  EXPECT_EQ(v, 7u);
  MVBOOL b = MV_FALSE;
  EXPECT_EQ(MV_GetProfileBool(nullptr, nullptr, "k", &b, MV_TRUE), MV_OK);
  EXPECT_EQ(b, MV_TRUE);
  MVBOOL is = MV_TRUE;
  EXPECT_EQ(MV_IsAProfileSection(path_.c_str(), "S", &is), MV_PROF_E_OPEN);
  HLIST h = nullptr;
  EXPECT_EQ(MV_GetProfileSections(path_.c_str(), &h), MV_PROF_E_OPEN);
  EXPECT_EQ(MV_AddOrUpdateProfileStr(path_.c_str(), "S", "k", "v"), MV_PROF_E_OPEN);
  EXPECT_TRUE(files().empty());
  char version[8];
  EXPECT_EQ(MV_GetProfileVersion(version), MV_OK);
  EXPECT_STREQ(version, "A.01.02");
}

TEST_F(Profile, BraceValueReachingTheEnd)
{
  put("[S]\nlist = { 1,\n 2,\n");
  ERRCODE rc = 0;
  EXPECT_EQ(str("S", "list", &rc), "DEF");
  EXPECT_EQ(rc, MV_PROF_E_SYNTAX);
}

TEST_F(Profile, Numbers)
{
  put("[N]\n"
      "dec = 42\nplus = +42\nhex = 0x2A\nbare = 2a\nzeros = 002A\nneg = -1\n"
      "big = 70000\nblank = 12 ab\nsigns = -+5\nword = xyz\nnone =\nox = 0x\n"
      "low = -40000\nwrap = 4294967297\n");
  struct Case { const char *name, *key; ERRCODE u32rc; U32 u32; ERRCODE s32rc; S32 s32; ERRCODE u16rc; U16 u16; ERRCODE s16rc; S16 s16; } cases[] = {
    {"decimal", "dec", MV_OK, 42, MV_OK, 42, MV_OK, 42, MV_OK, 42},
    {"plus sign", "plus", MV_OK, 42, MV_OK, 42, MV_OK, 42, MV_OK, 42},
    {"0x hex", "hex", MV_OK, 42, MV_OK, 42, MV_OK, 42, MV_OK, 42},
    {"bare hex", "bare", MV_OK, 42, MV_OK, 42, MV_OK, 42, MV_OK, 42},
    {"leading zeros", "zeros", MV_OK, 42, MV_OK, 42, MV_OK, 42, MV_OK, 42},
    {"minus one", "neg", MV_PROF_E_NEGATIVE, 9, MV_OK, -1, MV_PROF_E_NEGATIVE, 9, MV_OK, -1},
    {"above 16 bits", "big", MV_OK, 70000, MV_OK, 70000, MV_PROF_E_RANGE16, 9, MV_PROF_E_RANGE16, 9},
    {"cut at the blank", "blank", MV_OK, 18, MV_OK, 18, MV_OK, 18, MV_OK, 18},
    {"minus then plus", "signs", MV_PROF_E_NEGATIVE, 9, MV_OK, -5, MV_PROF_E_NEGATIVE, 9, MV_OK, -5},
    {"not a number", "word", MV_PROF_E_NOTNUMBER, 9, MV_PROF_E_NOTNUMBER, 9, MV_PROF_E_NOTNUMBER, 9, MV_PROF_E_NOTNUMBER, 9},
    {"empty", "none", MV_PROF_E_NOTNUMBER, 9, MV_PROF_E_NOTNUMBER, 9, MV_PROF_E_NOTNUMBER, 9, MV_PROF_E_NOTNUMBER, 9},
    {"0x alone", "ox", MV_OK, 0, MV_OK, 0, MV_OK, 0, MV_OK, 0},
    {"below 16 bits", "low", MV_PROF_E_NEGATIVE, 9, MV_OK, -40000, MV_PROF_E_NEGATIVE, 9, MV_PROF_E_RANGE16, 9},
    {"32-bit wrap", "wrap", MV_OK, 1, MV_OK, 1, MV_OK, 1, MV_OK, 1},
    {"missing key", "nokey", MV_PROF_E_NOKEY, 9, MV_PROF_E_NOKEY, 9, MV_PROF_E_NOKEY, 9, MV_PROF_E_NOKEY, 9},
  };
  const char *f = path_.c_str();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    U32 u32 = 0; S32 s32 = 0; U16 u16 = 0; S16 s16 = 0; int i = 0; unsigned u = 0;
    EXPECT_EQ(MV_GetProfileU32(f, "N", c.key, &u32, 9), c.u32rc);
    EXPECT_EQ(u32, c.u32);
    EXPECT_EQ(MV_GetProfileUInt(f, "N", c.key, &u, 9), c.u32rc);
    EXPECT_EQ(u, c.u32);
    EXPECT_EQ(MV_GetProfileS32(f, "N", c.key, &s32, 9), c.s32rc);
    EXPECT_EQ(s32, c.s32);
    EXPECT_EQ(MV_GetProfileInt(f, "N", c.key, &i, 9), c.s32rc);
    EXPECT_EQ(i, c.s32);
    EXPECT_EQ(MV_GetProfileU16(f, "N", c.key, &u16, 9), c.u16rc);
    EXPECT_EQ(u16, c.u16);
    EXPECT_EQ(MV_GetProfileS16(f, "N", c.key, &s16, 9), c.s16rc);
    EXPECT_EQ(s16, c.s16);
  }
}

TEST_F(Profile, Booleans)
{
  put("[B]\nup = TRUE\nlow = true\nUP = FALSE\nno = false\nmixed = True\n");
  struct Case { const char *key; MVBOOL def; ERRCODE rc; MVBOOL v; } cases[] = {
    {"up", MV_FALSE, MV_OK, MV_TRUE},
    {"low", MV_FALSE, MV_OK, MV_TRUE},
    {"UP", MV_TRUE, MV_OK, MV_FALSE},
    {"no", MV_TRUE, MV_OK, MV_FALSE},
    {"mixed", MV_TRUE, MV_PROF_E_NOTBOOL, MV_TRUE},
    {"mixed", MV_FALSE, MV_PROF_E_NOTBOOL, MV_FALSE},
    {"absent", 5, MV_PROF_E_NOKEY, MV_TRUE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.key);
    MVBOOL v = 3;
    EXPECT_EQ(MV_GetProfileBool(path_.c_str(), "B", c.key, &v, c.def), c.rc);
    EXPECT_EQ(v, c.v);
  }
}

TEST_F(Profile, Lists)
{
  put("[L]\n"
      "nums = { 1, 2 ,3}\n"
      "unsorted = {3, 1, 2}\n"
      "empty = {}\n"
      "nobraces = 1, 2\n"
      "texts = {\"a, b\" , plain  , \"q\\\"\"}\n"
      "signed = {-2, 5, -30000}\n"
      "bools = {TRUE, false}\n"
      "badbool = {TRUE, yes}\n"
      "trailer = {\"x\" y}\n");
  const char *f = path_.c_str();
  HLIST h = nullptr;
  ASSERT_EQ(MV_GetProfileU32List(f, "L", "nums", &h, MV_LIST_PLAIN), MV_OK);
  EXPECT_EQ(u32List(h), (std::vector<U32>{1, 2, 3}));
  MV_ListDestroy(&h);
  ASSERT_EQ(MV_GetProfileU32List(f, "L", "unsorted", &h, MV_LIST_SORTED), MV_OK);
  EXPECT_EQ(u32List(h), (std::vector<U32>{1, 2, 3}));
  MV_ListDestroy(&h);
  ASSERT_EQ(MV_GetProfileBoolList(f, "L", "bools", &h, 0), MV_OK);
  EXPECT_EQ(u32List(h), (std::vector<U32>{1, 0}));
  MV_ListDestroy(&h);

  ASSERT_EQ(MV_GetProfileStrList(f, "L", "empty", &h, 0), MV_OK);
  EXPECT_EQ(textList(h, MV_PROF_ELEM_SIZE), (std::vector<std::string>{""}));
  MV_ListDestroy(&h);
  ASSERT_EQ(MV_GetProfileStrList(f, "L", "texts", &h, 0), MV_OK);
  EXPECT_EQ(textList(h, MV_PROF_ELEM_SIZE), (std::vector<std::string>{"a, b", "plain", "q\""}));
  MV_ListDestroy(&h);

  ASSERT_EQ(MV_GetProfileS16List(f, "L", "signed", &h, MV_LIST_SORTED), MV_OK);
  std::vector<S16> s;
  S16 v = 0;
  for (ERRCODE rc = MV_ListGetFirst(h, &v, nullptr); rc == MV_OK; rc = MV_ListGetNext(h, &v, nullptr)) s.push_back(v);
  EXPECT_EQ(s, (std::vector<S16>{-30000, -2, 5}));
  MV_ListDestroy(&h);

  struct Bad { const char *key; ERRCODE rc; } bad[] = {
    {"empty", MV_PROF_E_NOTNUMBER},
    {"nobraces", MV_PROF_E_SYNTAX},
    {"trailer", MV_PROF_E_SYNTAX},
    {"absent", MV_PROF_E_NOKEY},
  };
  for (const Bad &b : bad) {
    SCOPED_TRACE(b.key);
    h = nullptr;
    EXPECT_EQ(MV_GetProfileU32List(f, "L", b.key, &h, 0), b.rc);
    EXPECT_EQ(h, nullptr);
  }
  EXPECT_EQ(MV_GetProfileBoolList(f, "L", "badbool", &h, 0), MV_PROF_E_NOTBOOL);
  EXPECT_EQ(MV_GetProfileU32List(f, "L", "nums", nullptr, 0), MV_OK);

  const char *cursor = "{a}";
  char elem[MV_PROF_ELEM_SIZE];
  MVBOOL end = MV_FALSE;
  EXPECT_EQ(MV_EnumProfileStr(elem, &cursor, 3, &end), MV_PROF_E_ENUMMODE);
}

TEST_F(Profile, ListElementsAreCutAt150)
{
  put("[L]\nlong = {" + std::string(160, 'e') + "}\n");
  HLIST h = nullptr;
  ASSERT_EQ(MV_GetProfileStrList(path_.c_str(), "L", "long", &h, 0), MV_OK);
  EXPECT_EQ(textList(h, MV_PROF_ELEM_SIZE), (std::vector<std::string>{std::string(150, 'e')}));
  MV_ListDestroy(&h);
}

TEST_F(Profile, SectionListings)
{
  put("[alpha]\na = 1\n\n# note = x\n/ slash = y\nb=\"two # 2\"\n  = nokey\nnoequals\n"
      "[ spaced ]\n[2001]\n[12x]\n[7]\n");
  const char *f = path_.c_str();
  HLIST h = nullptr;
  ASSERT_EQ(MV_GetProfileSections(f, &h), MV_OK);
  EXPECT_EQ(textList(h, MV_PROF_SECTNAME_SIZE), (std::vector<std::string>{"alpha", "", "2001", "12x", "7"}));
  MV_ListDestroy(&h);
  ASSERT_EQ(MV_GetProfileNumericSections(f, &h), MV_OK);
  EXPECT_EQ(textList(h, MV_PROF_SECTNAME_SIZE), (std::vector<std::string>{"2001", "7"}));
  MV_ListDestroy(&h);

  ASSERT_EQ(MV_GetProfileSection(f, "alpha", &h), MV_OK);
  std::vector<std::string> got;
  char key[MV_PROF_KEY_SIZE], value[MV_PROF_VALUE_SIZE];
  for (ERRCODE rc = MV_ListGetFirst(h, key, value); rc == MV_OK; rc = MV_ListGetNext(h, key, value))
    got.push_back(std::string(key) + "=" + value);
  EXPECT_EQ(got, (std::vector<std::string>{"a=1", "b=two # 2"}));
  MV_ListDestroy(&h);

  MVBOOL is = MV_FALSE;
  EXPECT_EQ(MV_IsAProfileSection(f, "spaced", &is), MV_OK);
  EXPECT_EQ(is, MV_TRUE);
  EXPECT_EQ(MV_IsAProfileSection(f, "beta", &is), MV_OK);
  EXPECT_EQ(is, MV_FALSE);
  EXPECT_EQ(MV_GetProfileSection(f, "beta", &h), MV_PROF_E_NOSECTION);

  put("[a]\nk = 1\nk = 2\n[b]\n[a]\n");
  EXPECT_EQ(MV_GetProfileSections(f, &h), MV_PROF_E_DUPSECTION);
  EXPECT_EQ(h, nullptr);
  EXPECT_EQ(MV_GetProfileSection(f, "a", &h), MV_PROF_E_DUPKEY);
  EXPECT_EQ(h, nullptr);
}

TEST_F(Profile, WrittenBytes)
{
  const char *f = path_.c_str();
  ASSERT_EQ(MV_AddSection(f, "GENPREFS"), MV_OK);
  ASSERT_EQ(MV_AddOrUpdateProfileStr(f, "GENPREFS", "first", "1"), MV_OK);
  ASSERT_EQ(MV_AddOrUpdateProfileStr(f, "GENPREFS", "second", "two"), MV_OK);
  ASSERT_EQ(MV_AddSection(f, "TABS"), MV_OK);
  ASSERT_EQ(MV_AddOrUpdateProfileStr(f, "TABS", "list", "{ 1, 2 }"), MV_OK);
  EXPECT_EQ(get(), "\n[GENPREFS]\nsecond = two\nfirst = 1\n\n[TABS]\nlist = { 1, 2 }\n");

  // a shorter and a longer value: written as they are, no blanks after them
  ASSERT_EQ(MV_UpdateProfileStr(f, "GENPREFS", "second", "2"), MV_OK);
  EXPECT_EQ(get(), "\n[GENPREFS]\nsecond = 2\nfirst = 1\n\n[TABS]\nlist = { 1, 2 }\n");
  ASSERT_EQ(MV_AddOrUpdateProfileStr(f, "GENPREFS", "first", "longer"), MV_OK);
  EXPECT_EQ(get(), "\n[GENPREFS]\nsecond = 2\nfirst = longer\n\n[TABS]\nlist = { 1, 2 }\n");
  EXPECT_EQ(str("GENPREFS", "first"), "longer");
  EXPECT_EQ(str("GENPREFS", "second"), "2");

  // values that would not read back are quoted
  ASSERT_EQ(MV_AddOrUpdateProfileStr(f, "TABS", "q", "say \"hi\" # now\n"), MV_OK);
  EXPECT_EQ(get(), "\n[GENPREFS]\nsecond = 2\nfirst = longer\n\n[TABS]\n"
                   "q = \"say \\\"hi\\\" # now\\n\"\nlist = { 1, 2 }\n");
  EXPECT_EQ(str("TABS", "q"), "say \"hi\" # now\n");

  const std::string before = get();
  EXPECT_EQ(MV_AddOrUpdateProfileStr(f, "NOPE", "k", "v"), MV_PROF_E_NOSECTION);
  EXPECT_EQ(MV_UpdateProfileStr(f, "NOPE", "k", "v"), MV_PROF_E_NOKEY);
  EXPECT_EQ(MV_UpdateProfileStr(f, "TABS", "absent", "v"), MV_PROF_E_NOKEY);
  EXPECT_EQ(MV_AddSection(f, "TABS"), MV_PROF_E_DUPSECTION);
  EXPECT_EQ(get(), before);
}

TEST_F(Profile, DeletingKeysAndSections)
{
  const char *f = path_.c_str();
  put("\n[A]\na = 1\nlist = { 1,\n  2 }\nb = 2\n\n[B]\nc = 3\n\n[C]\nd = 4\n");
  ASSERT_EQ(MV_DeleteProfileKey(f, "A", "list"), MV_OK);     // with its continuation line
  EXPECT_EQ(get(), "\n[A]\na = 1\nb = 2\n\n[B]\nc = 3\n\n[C]\nd = 4\n");
  ASSERT_EQ(MV_DeleteProfileSection(f, "B"), MV_OK);
  EXPECT_EQ(get(), "\n[A]\na = 1\nb = 2\n\n[C]\nd = 4\n");
  ASSERT_EQ(MV_DeleteProfileSection(f, "C"), MV_OK);       // the last one takes its blank line
  EXPECT_EQ(get(), "\n[A]\na = 1\nb = 2\n");

  const std::string before = get();
  EXPECT_EQ(MV_DeleteProfileSection(f, "B"), MV_PROF_E_NOSECTION);
  EXPECT_EQ(MV_DeleteProfileKey(f, "A", "list"), MV_PROF_E_NOKEY);
  EXPECT_EQ(MV_DeleteProfileKey(f, "B", "c"), MV_PROF_E_NOSECTION);
  EXPECT_EQ(get(), before);
  EXPECT_EQ(MV_DeleteProfileSection((dir_ + "/none").c_str(), "A"), MV_PROF_E_OPEN);

  ASSERT_EQ(MV_DeleteProfileKey(f, "A", "a"), MV_OK);
  ASSERT_EQ(MV_DeleteProfileSection(f, "A"), MV_OK);
  EXPECT_EQ(get(), "");
  ASSERT_EQ(MV_AddSection(f, "A"), MV_OK);                  // and the file is usable again
  ASSERT_EQ(MV_AddOrUpdateProfileStr(f, "A", "k", "v"), MV_OK);
  EXPECT_EQ(get(), "\n[A]\nk = v\n");
}

// The writers' text functions change a text held in memory exactly as the
// file routines change the file, with the same codes, and read it the same.
TEST_F(Profile, TextFunctionsChangeATextAsTheRoutinesChangeTheFile)
{
  const char *f = path_.c_str();
  const std::string start = "; a comment\n[A]\na = 1\nlist = { 1,\n  2 }\n\n[B]\nc = \"q\"\n";
  put(start);
  std::string text = start;
  enum Op { kAdd, kWrite, kUpdate, kDelete };
  struct Case { const char *name; Op op; const char *section, *key, *value; } cases[] = {
      {"new key", kWrite, "A", "b", "two"},
      {"changed key", kWrite, "A", "a", "longer value"},
      {"quoted value", kWrite, "B", "q", "say \"hi\" # now\n"},
      {"update of a missing key", kUpdate, "B", "none", "v"},
      {"update of a missing section", kUpdate, "Z", "k", "v"},
      {"write to a missing section", kWrite, "Z", "k", "v"},
      {"new section", kAdd, "Z", nullptr, nullptr},
      {"write to it", kWrite, "Z", "k", "v"},
      {"section twice", kAdd, "A", nullptr, nullptr},
      {"bad section name", kAdd, "a]b", nullptr, nullptr},
      {"bad key", kWrite, "A", "x=y", "v"},
      {"carriage return", kWrite, "A", "k", "a\rb"},
      {"middle section deleted", kDelete, "B", nullptr, nullptr},
      {"missing section deleted", kDelete, "B", nullptr, nullptr},
      {"last section deleted", kDelete, "Z", nullptr, nullptr},
      {"first section deleted", kDelete, "A", nullptr, nullptr},
      {"section added to an empty text", kAdd, "N", nullptr, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ERRCODE onFile = MV_OK, inText = MV_OK;
    switch (c.op) {
    case kAdd: onFile = MV_AddSection(f, c.section); inText = prof::addSectionIn(text, c.section); break;
    case kWrite: onFile = MV_AddOrUpdateProfileStr(f, c.section, c.key, c.value); inText = prof::writeValueIn(text, c.section, c.key, c.value, true); break;
    case kUpdate: onFile = MV_UpdateProfileStr(f, c.section, c.key, c.value); inText = prof::writeValueIn(text, c.section, c.key, c.value, false); break;
    case kDelete: onFile = MV_DeleteProfileSection(f, c.section); inText = prof::deleteSectionIn(text, c.section); break;
    }
    EXPECT_EQ(inText, onFile);
    ASSERT_EQ(text, get());
    for (const char *section : {"A", "B", "Z"})
      for (const char *key : {"a", "b", "q", "k", "list"}) {
        std::string value;
        const ERRCODE rc = prof::readValueIn(text, section, key, value);
        ERRCODE fileRc = MV_OK;
        const std::string fromFile = str(section, key, &fileRc);
        EXPECT_EQ(rc, fileRc) << section << ":" << key;
        if (rc == MV_OK) {
          EXPECT_EQ(value, fromFile) << section << ":" << key;
        }
      }
  }
}

TEST_F(Profile, WritingRefusesBadNames)
{
  const char *f = path_.c_str();
  put("[S]\n");
  struct Case { const char *name, *section, *key, *value; ERRCODE rc; } cases[] = {
    {"no file", nullptr, "k", "v", MV_PROF_E_NOFILE},
    {"no section", "S", "k", "v", MV_OK},
    {"key with =", "S", "a=b", "v", MV_PROF_E_SYNTAX},
    {"key with line feed", "S", "a\nb", "v", MV_PROF_E_SYNTAX},
    {"key as header", "S", "[T]", "v", MV_PROF_E_SYNTAX},
    {"carriage return", "S", "k2", "a\rb", MV_PROF_E_SYNTAX},
    {"line too long", "S", "k3", "", MV_PROF_E_SYNTAX},
  };
  std::string longValue(220, 'v');
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    const char *value = std::string(c.name) == "line too long" ? longValue.c_str() : c.value;
    EXPECT_EQ(MV_AddOrUpdateProfileStr(c.section ? f : nullptr, c.section, c.key, value), c.rc);
  }
  EXPECT_EQ(get(), "[S]\nk = v\n");
  EXPECT_EQ(MV_AddSection(f, ""), MV_PROF_E_NOSECTNAME);
  EXPECT_EQ(MV_AddSection(f, "a]b"), MV_PROF_E_SYNTAX);
  EXPECT_EQ(MV_AddSection(f, "a\nb"), MV_PROF_E_SYNTAX);
  EXPECT_EQ(MV_AddSection(f, std::string(213, 's').c_str()), MV_PROF_E_SYNTAX);
  EXPECT_EQ(MV_AddSection(f, std::string(212, 's').c_str()), MV_OK);
}

TEST_F(Profile, ValuesReadBackExactly)
{
  const char *f = path_.c_str();
  ASSERT_EQ(MV_AddSection(f, "S"), MV_OK);
  const std::vector<std::string> values = {
    "plain", "with # hash", "a \"quote\"", "\"leading quote", "line\nfeed = injected",
    " leading blank", "trailing tab\t", "{ open brace", "{ 1, 2 }", "back\\slash",
    "ends with backslash\\", "a\\#b", "", "[NOTSECTION]", "tab\tinside", "=",
  };
  for (size_t i = 0; i < values.size(); i++)
    ASSERT_EQ(MV_AddOrUpdateProfileStr(f, "S", ("k" + std::to_string(i)).c_str(), values[i].c_str()), MV_OK);
  for (size_t i = 0; i < values.size(); i++) {
    SCOPED_TRACE(values[i]);
    ERRCODE rc = 1;
    EXPECT_EQ(str("S", ("k" + std::to_string(i)).c_str(), &rc), values[i]);
    EXPECT_EQ(rc, MV_OK);
  }
  HLIST h = nullptr;
  ASSERT_EQ(MV_GetProfileSection(f, "S", &h), MV_OK);
  U32 n = 0;
  MV_ListGetElemNum(h, &n);
  EXPECT_EQ(n, values.size());             // the line feed added no key
  MV_ListDestroy(&h);
  HLIST s = nullptr;
  ASSERT_EQ(MV_GetProfileSections(f, &s), MV_OK);
  MV_ListGetElemNum(s, &n);
  EXPECT_EQ(n, 1u);                        // nor a section
  MV_ListDestroy(&s);

  // overwrite each with a shorter and a longer value, then read back
  for (size_t i = 0; i < values.size(); i++) {
    std::string k = "k" + std::to_string(i);
    ASSERT_EQ(MV_UpdateProfileStr(f, "S", k.c_str(), values[values.size() - 1 - i].c_str()), MV_OK);
  }
  for (size_t i = 0; i < values.size(); i++)
    EXPECT_EQ(str("S", ("k" + std::to_string(i)).c_str()), values[values.size() - 1 - i]);
}

TEST_F(Profile, ReplacedFileKeepsModeAndLeavesNoTemporary)
{
  const char *f = path_.c_str();
  ASSERT_EQ(MV_AddSection(f, "S"), MV_OK);
  struct stat st;
  ASSERT_EQ(stat(f, &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  ASSERT_EQ(chmod(f, 0640), 0);
  ASSERT_EQ(MV_AddOrUpdateProfileStr(f, "S", "k", "v"), MV_OK);
  ASSERT_EQ(stat(f, &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(files(), (std::vector<std::string>{"profile"}));
}

TEST_F(Profile, FailedWriteKeepsTheWholeFile)
{
  std::string text = "[S]\nk = v\n";
  for (int i = 0; i < 200; i++) text += "key" + std::to_string(i) + " = value " + std::to_string(i) + "\n";
  put(text);
  ASSERT_GT(text.size(), 2048u);

  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 1024;                    // new files cannot grow past 1 KiB
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ERRCODE rc = MV_AddOrUpdateProfileStr(path_.c_str(), "S", "k", "a longer value");
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(rc, MV_PROF_E_WRITE);
  EXPECT_EQ(get(), text);
  EXPECT_EQ(files(), (std::vector<std::string>{"profile"}));
}

} // namespace

}  // namespace profil_tests
