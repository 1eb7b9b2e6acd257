/* Filters over the local address-book store and the letter folders of a
** grouping. */
#include "ab_fixture.h"

#include <algorithm>

#include "VRX_AddrBookGrouping.h"

using namespace abtest;

namespace {

typedef VRX_ABSearchChoice C;
typedef std::vector<std::string> Names;

Names LastNames(VRX_XABSubRecMap &map)
{
  Names out;
  OVIAPI_xFHId id;
  VRX_ABSubRec *rec = nullptr;
  for (bool more = map.GetFirst(id, rec); more; more = map.GetNext(id, rec)) out.push_back(rec->mEntry.LastName);
  std::sort(out.begin(), out.end());
  return out;
}

VRX_AddrBookFilter Filter(const OVIAPI_xAddressBookId &book, std::vector<std::vector<VRX_ABPlainSearchChoice>> sets)
{
  VRX_AddrBookFilter f;
  f.SetAddrBook(book);
  for (auto &set : sets) {
    U32 i = f.AddSet();
    for (auto &c : set) f.AddParameter(i, c);
  }
  return f;
}

std::vector<std::string> Groups(const VRX_AddrBookGrouping &g)
{
  std::vector<std::string> out;
  for (U32 i = 0; i < g.GetNumGroups(); i++) {
    VRX_ABGroupDef def;
    g.GetGroupDef(i, def);
    out.push_back(def.mName.GetText());
  }
  return out;
}

std::string SetText(const VRX_AddrBookGrouping &g, U32 group, U32 set, U32 *key = nullptr)
{
  VRX_ABGroupDef def;
  g.GetGroupDef(group, def);
  if (key) *key = def.mFilter.GetSet(set).mSearchKey;
  return def.mFilter.GetSet(set).mSelectString.GetText();
}

}  // namespace

TEST(ABFilter, EmptyFilterSelectsNothing)
{
  ABStore st;
  st.Entry("Adams");
  VRX_AddrBookFilter f;
  f.SetAddrBook(st.book);
  EXPECT_TRUE(f.IsEmpty());
  EXPECT_EQ(0u, f.SelectAndCountList());
  VRX_XABSubRecMap *map = nullptr;
  f.DownloadFilteredList(map);
  ASSERT_NE(nullptr, map);
  EXPECT_EQ(0u, map->GetSize());
  EXPECT_FALSE(f.Passes(st.Cached(st.Entry("Baker"))));
  VRX_ABPlainSearchChoice c(C::kLastName, C::kBeginsWith, "a");
  EXPECT_EQ(0, f.AddParameter(0, c)) << "no set 0 yet";
  EXPECT_TRUE(f.IsEmpty());
}

TEST(ABFilter, SetsAreAlternativesAndCountTwice)
{
  ABStore st;
  st.Entry("Adams", "Amy", "Acme");
  st.Entry("Baker", "Bob", "Acme");
  st.Entry("Clark", "Cy", "Zeta");
  VRX_AddrBookFilter f = Filter(st.book, {{{C::kLastName, C::kBeginsWith, "a"}}, {{C::kCompany, C::kEquals, "acme"}}});
  EXPECT_EQ(3u, f.SelectAndCountList()) << "Adams passes both sets";
  EXPECT_TRUE(f.HoldsSelections());
  EXPECT_TRUE(f.IsRefreshNeeded());
  VRX_XABSubRecMap *map = nullptr;
  f.DownloadFilteredList(map);
  EXPECT_FALSE(f.HoldsSelections());
  EXPECT_FALSE(f.IsRefreshNeeded());
  EXPECT_EQ((Names{"Adams", "Adams", "Baker"}), LastNames(*map)) << "the counted sets read, merged";
  EXPECT_EQ(3u, f.SelectAndCountList()) << "the cache's size";
  f.FlushCache();
  EXPECT_TRUE(f.IsRefreshNeeded());
  f.DownloadFilteredList(map);
  EXPECT_EQ((Names{"Adams", "Adams", "Baker"}), LastNames(*map)) << "selected and read again";
}

TEST(ABFilter, PassesTestsOneEntryInItsBookOnly)
{
  ABStore st;
  OVIAPI_xAddressBookId other = st.NewBook("Other");
  VRX_AddrBookFilter f = Filter(st.book, {{{C::kLastName, C::kBeginsWith, "sm"}}});
  EXPECT_TRUE(f.Passes(st.Cached(st.Entry("Smith"))));
  EXPECT_FALSE(f.Passes(st.Cached(st.Entry("Jones"))));
  EXPECT_FALSE(f.Passes(st.Cached(st.Entry("Smith", "A", "", &other)))) << "another book never passes";

  VRX_AddrBookFilter window = Filter(st.book, {{{C::kCompany, C::kEquals, "acme"}}});
  EXPECT_FALSE(f.Passes(st.Cached(st.Entry("Jonas", "A", "Acme")), window));
  EXPECT_TRUE(f.Passes(st.Cached(st.Entry("Smart", "A", "Acme")), window));
  EXPECT_FALSE(f.Passes(st.Cached(st.Entry("Smalls", "A", "Zeta")), window));
}

TEST(ABFilter, TwoFiltersCombineAndTheBetterKeyWins)
{
  ABStore st;
  st.Entry("Adams", "Amy", "Acme");
  st.Entry("Avery", "Al", "Zeta");
  st.Entry("Baker", "Bob", "Acme");
  VRX_AddrBookFilter folder = Filter(st.book, {{{C::kLastName, C::kBeginsWith, "a"}}});
  VRX_AddrBookFilter window = Filter(st.book, {{{C::kCompany, C::kEquals, "acme"}}});
  EXPECT_EQ(1u, folder.SelectAndCountList(window));
  VRX_XABSubRecMap *map = nullptr;
  folder.DownloadFilteredList(map, window);
  EXPECT_EQ((Names{"Adams"}), LastNames(*map));
  folder.FlushCache();
  folder.DownloadFilteredList(map, window);
  EXPECT_EQ((Names{"Adams"}), LastNames(*map)) << "selected with both";
  EXPECT_EQ(1u, VRX_ABSearchChoiceSet::PrioritizeKeys(5, 1)) << "company's 5 against the window's 1";
  EXPECT_EQ(1u, VRX_ABSearchChoiceSet::PrioritizeKeys(6, 1)) << "a tie gives the window's key";

  VRX_AddrBookFilter copy(folder);
  EXPECT_EQ(1u, copy.GetNumSets());
  EXPECT_FALSE(copy.HoldsSelections());
  folder.SelectAndCountList();
  VRX_AddrBookFilter assigned;
  assigned = folder;
  EXPECT_FALSE(assigned.HoldsSelections()) << "the sets stay the source's to release";
  EXPECT_EQ(0u, assigned.GetSet(0).mSelectionSet);
  folder.ClearParameters();
  EXPECT_TRUE(folder.IsEmpty());
  EXPECT_FALSE(folder.HoldsSelections());
}

TEST(ABGrouping, LastNameInThrees)
{
  VRX_AddrBookGrouping g(VRX_ABGroupingInfo{2, 3});
  EXPECT_EQ((std::vector<std::string>{"ABC", "DEF", "GHI", "JKL", "MNO", "PQR", "STU", "VWX", "YZ", "Other"}),
            Groups(g));
  U32 key = 0;
  EXPECT_EQ("LASTNAME >= \"a\" && LASTNAME < \"d\"", SetText(g, 0, 0, &key));
  EXPECT_EQ(1u, key);
  EXPECT_EQ("LASTNAME >= \"v\" && LASTNAME < \"y\"", SetText(g, 7, 0));
  EXPECT_EQ("LASTNAME >= \"y\" && LASTNAME <= \"z*\"", SetText(g, 8, 0));
  EXPECT_EQ("LASTNAME < \"a\"", SetText(g, 9, 0));
  EXPECT_EQ("LASTNAME > \"z*\"", SetText(g, 9, 1));

  VRX_AddrBookGrouping copy(g);
  EXPECT_EQ(Groups(g), Groups(copy));
  EXPECT_EQ(SetText(g, 3, 0), SetText(copy, 3, 0));
}

TEST(ABGrouping, OneAndTwoLettersAndOtherColumns)
{
  VRX_AddrBookGrouping one(VRX_ABGroupingInfo{2, 1});
  std::vector<std::string> names = Groups(one);
  ASSERT_EQ(27u, names.size());
  EXPECT_EQ("A", names[0]);
  EXPECT_EQ("Z", names[25]);
  EXPECT_EQ("Other", names[26]);
  EXPECT_EQ("LASTNAME >= \"y\" && LASTNAME < \"z\"", SetText(one, 24, 0));
  EXPECT_EQ("LASTNAME >= \"z\" && LASTNAME <= \"z*\"", SetText(one, 25, 0));

  VRX_AddrBookGrouping two(VRX_ABGroupingInfo{3, 2});
  names = Groups(two);
  ASSERT_EQ(14u, names.size());
  EXPECT_EQ("AB", names[0]);
  EXPECT_EQ("YZ", names[12]);
  EXPECT_EQ("FIRSTNAME >= \"c\" && FIRSTNAME < \"e\"", SetText(two, 1, 0));

  VRX_AddrBookGrouping company(VRX_ABGroupingInfo{8, 3});
  U32 key = 0;
  EXPECT_EQ("COMPANY >= \"d\" && COMPANY < \"g\"", SetText(company, 1, 0, &key));
  EXPECT_EQ(5u, key);
  SetText(company, 9, 0, &key);
  EXPECT_EQ(5u, key);
  SetText(company, 9, 1, &key);
  EXPECT_EQ(1u, key) << "Other's second set keeps the cleared key";

  VRX_AddrBookGrouping none(VRX_ABGroupingInfo{2, 0});
  EXPECT_EQ(27u, none.GetNumGroups()) << "zero letters still ends";
}

TEST(ABGrouping, FoldersSelectTheirLetters)
{
  ABStore st;
  const char *names[] = {"Adams", "Carter", "Dunn", "Young", "Zimmer", "zz", "123 Corp", "O'Hara"};
  for (const char *n : names) st.Entry(n);
  VRX_AddrBookGrouping g(VRX_ABGroupingInfo{2, 3});
  auto in = [&](U32 group) {
    VRX_ABGroupDef def;
    g.GetGroupDef(group, def);
    def.mFilter.SetAddrBook(st.book);
    VRX_XABSubRecMap *map = nullptr;
    def.mFilter.DownloadFilteredList(map);
    return LastNames(*map);
  };
  EXPECT_EQ((Names{"Adams", "Carter"}), in(0));
  EXPECT_EQ((Names{"Dunn"}), in(1));
  EXPECT_EQ((Names{"O'Hara"}), in(4));
  EXPECT_EQ((Names{"Young", "Zimmer", "zz"}), in(8));
  EXPECT_EQ((Names{"123 Corp"}), in(9));
}
