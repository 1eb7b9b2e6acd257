// Layout strings, the structure registry and the packer.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "ovistruct.h"
#include "oviabook.h"
#include "oviapi2.h"

namespace {

struct SizeCase {
  U32 id;
  U32 native;
  U32 wire;
};

// Every registered structure with its native and wire size.
const SizeCase kSizes[] = {
  {128, 1, 1}, {129, 2, 2}, {130, 4, 4}, {131, 4, 4},
  {132, 12, 12}, {133, 4, 4}, {134, 4, 4}, {135, 24, 22},
  {256, 780, 762}, {257, 2, 2}, {258, 4, 4}, {259, 4, 4},
  {260, 4, 4}, {261, 2, 2}, {262, 4, 4}, {263, 2, 2},
  {264, 4, 4}, {265, 788, 68}, {266, 16, 12}, {267, 4, 4},
  {268, 8, 6}, {269, 404, 392}, {272, 12, 12}, {273, 4, 4},
  {274, 136, 130}, {275, 68, 59}, {276, 64, 57}, {277, 2, 2},
  {278, 4, 4}, {280, 2, 2}, {284, 12, 8}, {285, 16, 12},
  {286, 1, 1}, {287, 280, 275}, {288, 4, 4}, {289, 4, 4},
  {290, 188, 183}, {291, 20, 18}, {292, 8, 6}, {294, 4, 4},
  {295, 28, 28}, {296, 8, 6}, {298, 28, 28}, {299, 460, 457},
  {300, 48, 46}, {301, 8, 6}, {302, 92, 87}, {303, 8, 6},
  {304, 164, 157}, {305, 8, 6}, {306, 568, 535}, {307, 12, 12},
  {308, 864, 843}, {309, 4, 4}, {310, 12, 12}, {311, 32, 32},
  {312, 33, 33}, {313, 184, 182}, {314, 8, 8}, {315, 8, 8},
  {316, 12, 12}, {317, 188, 186}, {318, 484, 480}, {319, 8, 6},
  {320, 48, 40}, {321, 12, 10}, {322, 2, 2}, {323, 4, 4},
  {324, 2, 2}, {325, 2, 2}, {326, 1, 1}, {327, 2, 2},
  {328, 12, 10}, {329, 4, 4}, {330, 4, 4}, {334, 2, 2},
  {335, 2, 2},
};

class RecRegistry : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(MV_OK, EnableStruct(OviGetStruct, &mList, &mMax)); }
  void TearDown() override {
    if (mList) {
      EXPECT_EQ(MV_OK, DisableStruct(&mList));
    }
  }
  HLIST mList = nullptr;
  U32 mMax = 0;
};

TEST_F(RecRegistry, EveryStructureHasItsNativeAndWireSize)
{
  U32 count = 0;
  OviGetStruct(nullptr, nullptr, &count);
  EXPECT_EQ(69u, count);
  EXPECT_EQ(8u + count, sizeof kSizes / sizeof kSizes[0]);
  EXPECT_EQ(864u, mMax);
  for (const SizeCase &c : kSizes) {
    StructDesc d;
    ASSERT_EQ(MV_OK, GetStruct(mList, c.id, &d)) << c.id;
    EXPECT_EQ(c.id, d.StructId);
    EXPECT_EQ(c.native, d.NativeSize) << "native size of " << c.id;
    EXPECT_EQ(c.wire, d.WireSize) << "wire size of " << c.id;
  }
}

TEST_F(RecRegistry, RecordsMatchTheirStructures)
{
  struct { U32 id; size_t size; } recs[] = {
    {256, sizeof(OVIAPI_Item)}, {269, sizeof(OVIAPI_Event)},
    {274, sizeof(OVIAPI_EventInstance)}, {276, sizeof(OVIAPI_EventAttendance)},
    {287, sizeof(OVIAPI_File)}, {290, sizeof(OVIAPI_Group)}, {291, sizeof(OVIAPI_Member)},
    {295, sizeof(OVIAPI_ItemSecurity)}, {298, sizeof(OVIAPI_TimeStamp)},
    {299, sizeof(OVIAPI_RemoteNode)}, {300, sizeof(OVIAPI_Request)},
    {302, sizeof(OVIAPI_Project)}, {304, sizeof(OVIAPI_DailyNote)}, {306, sizeof(OVIAPI_Task)},
    {307, sizeof(OVIAPI_SecurityKey)}, {308, sizeof(OVIAPI_SessionInfo)},
    {310, sizeof(OVIAPI_AgendaId)}, {311, sizeof(OVIAPI_Foreigner)},
    {312, sizeof(OVIAPI_SynchKey)}, {316, sizeof(OVIAPI_TimeAndMisc)},
    {318, sizeof(OVIAPI_AddressBook)}, {319, sizeof(OVIAPI_xAddressBookId)},
    {321, sizeof(OVIAPI_xFHId)}, {323, sizeof(OVIAPI_Date)}, {285, sizeof(OVIAPI_xEvInstAttId)},
    {284, sizeof(OVIAPI_xInstanceId)}, {272, sizeof(OVIAPI_TimePlace)},
  };
  for (const auto &r : recs) {
    StructDesc d;
    ASSERT_EQ(MV_OK, GetStruct(mList, r.id, &d));
    EXPECT_EQ(r.size, d.NativeSize) << r.id;
  }
}

TEST_F(RecRegistry, LookupErrors)
{
  StructDesc d;
  EXPECT_EQ(STRUCT_E_BAD_ID, GetStruct(mList, 281, &d));   // an id without a layout
  EXPECT_EQ(STRUCT_E_BAD_ID, GetStruct(mList, 336, &d));
  EXPECT_EQ(STRUCT_E_LIST_NULL, GetStruct(nullptr, 256, &d));
  HLIST none = nullptr;
  EXPECT_EQ(STRUCT_E_LIST_NULL, DisableStruct(&none));
}

TEST_F(RecRegistry, HandleInUseIsRefusedAndKept)
{
  HLIST before = mList;
  U32 max = 99;
  EXPECT_EQ(STRUCT_E_LIST_NOT_NULL, EnableStruct(OviGetStruct, &mList, &max));
  EXPECT_EQ(before, mList);
  EXPECT_EQ(0u, max);
  StructDesc d;
  EXPECT_EQ(MV_OK, GetStruct(mList, 306, &d));   // still usable
}

// Tables handed by a callback, one per failure.
const U32 kBadIds[] = {256, 255};
const char *const kBadLayouts[] = {"{SS}", "L"};
const U32 kDupIds[] = {300, 300};
const char *const kDupLayouts[] = {"L", "S"};
const U32 kSyntaxIds[] = {256, 257};
const char *const kSyntaxLayouts[] = {"{SS}", "{L}{L}"};

void badIdTable(const U32 **ids, const char *const **layouts, U32 *count)
{
  *ids = kBadIds; *layouts = kBadLayouts; *count = 2;
}
void duplicateTable(const U32 **ids, const char *const **layouts, U32 *count)
{
  *ids = kDupIds; *layouts = kDupLayouts; *count = 2;
}
void syntaxTable(const U32 **ids, const char *const **layouts, U32 *count)
{
  *ids = kSyntaxIds; *layouts = kSyntaxLayouts; *count = 2;
}

TEST(RecRegistryFailure, FirstFailureEmptiesTheHandle)
{
  struct { const char *name; STRUCT_TABLE_FCT fct; ERRCODE rc; } cases[] = {
    {"id below 256", badIdTable, STRUCT_E_BAD_ID},
    {"duplicate id", duplicateTable, STRUCT_E_DUPLICATE},
    {"layout error", syntaxTable, STRUCT_E_NOT_STRUCT},
  };
  for (const auto &c : cases) {
    HLIST list = nullptr;
    U32 max = 7;
    EXPECT_EQ(c.rc, EnableStruct(c.fct, &list, &max)) << c.name;
    EXPECT_EQ(nullptr, list) << c.name;
    EXPECT_EQ(0u, max) << c.name;
  }
}

TEST(RecRegistryFailure, SystemStructuresOnlyWithoutCallback)
{
  HLIST list = nullptr;
  U32 max = 0;
  ASSERT_EQ(MV_OK, EnableStruct(nullptr, &list, &max));
  EXPECT_EQ(24u, max);
  StructDesc d;
  EXPECT_EQ(MV_OK, GetStruct(list, 135, &d));
  EXPECT_EQ(STRUCT_E_BAD_ID, GetStruct(list, 256, &d));
  EXPECT_EQ(MV_OK, DisableStruct(&list));
  EXPECT_EQ(nullptr, list);
}

TEST(RecProbe, SystemIdsOnly)
{
  StructDesc d = {0, nullptr, 0, 0};
  ASSERT_EQ(MV_OK, ProbeStruct(132, &d));
  EXPECT_STREQ("(L){[3]L}", d.Layout);
  EXPECT_EQ(12u, d.NativeSize);
  EXPECT_EQ(12u, d.WireSize);
  EXPECT_EQ(0u, d.StructId);
  free(d.Layout);
  EXPECT_EQ(STRUCT_E_BAD_ID, ProbeStruct(127, &d));
  EXPECT_EQ(STRUCT_E_BAD_ID, ProbeStruct(256, &d));
  EXPECT_EQ(STRUCT_E_SDP_NULL, ProbeStruct(130, nullptr));
}

// ---- layout language ----

struct LayoutCase {
  const char *name;
  const char *layout;
  const char *compiled;
  U32 align, native, wire;
};

const LayoutCase kLayouts[] = {
  {"padding after a short", "{SL}", "(L){SL}", 4, 8, 6},
  {"inner group aligned", "{B{L}}", "(L){B(L){L}}", 4, 8, 5},
  {"repeated group", "{[3]{BL}}", "(L){[3](L){BL}}", 4, 24, 15},
  {"starred unit", "{B*L}", "(L){B*L}", 4, 8, 1},
  {"starred group", "{L*{SS}}", "(L){L*(S){SS}}", 4, 8, 4},
  {"count before star", "{[2]*L B}", "(L){[2]*LB}", 4, 12, 1},
  {"spaces anywhere", " { [ 2 ] S  B } ", "(S){[2]SB}", 2, 6, 5},
  {"single unit", "S", "S", 2, 2, 2},
  {"byte group", "{[5]B}", "(B){[5]B}", 1, 5, 5},
  {"group rounded to its alignment", "{{LB}B}", "(L){(L){LB}B}", 4, 12, 6},
  {"star inside starred group", "{*{S*B}L}", "(L){*(S){S*B}L}", 4, 8, 4},
};

TEST(RecLayout, CompiledFormAndSizes)
{
  for (const LayoutCase &c : kLayouts) {
    ASSERT_EQ(MV_OK, Checker(c.layout)) << c.name;
    char *compiled = nullptr;
    ASSERT_EQ(MV_OK, Aligner(c.layout, &compiled)) << c.name;
    EXPECT_STREQ(c.compiled, compiled) << c.name;
    U32 align = 0, native = 0, wire = 0;
    EXPECT_EQ(MV_OK, Spaceof(compiled, &align, &wire, &native)) << c.name;
    EXPECT_EQ(c.align, align) << c.name;
    EXPECT_EQ(c.native, native) << c.name;
    EXPECT_EQ(c.wire, wire) << c.name;
    free(compiled);
  }
}

struct CheckCase {
  const char *name;
  const char *layout;
  ERRCODE rc;
};

const CheckCase kChecks[] = {
  {"two units outside", "L S", STRUCT_E_NOT_STRUCT},
  {"two groups outside", "{L}{L}", STRUCT_E_NOT_STRUCT},
  {"empty", "", STRUCT_E_NOT_STRUCT},
  {"spaces only", "   ", STRUCT_E_NOT_STRUCT},
  {"count after star", "*[2]L", STRUCT_E_AFTER_STAR},
  {"star at the end", "{L*}", STRUCT_E_AFTER_STAR},
  {"double star", "{**L}", STRUCT_E_AFTER_STAR},
  {"zero count", "[0]L", STRUCT_E_COUNT},
  {"empty count", "[]L", STRUCT_E_COUNT},
  {"unclosed count", "{[2L}", STRUCT_E_COUNT},
  {"count too large", "{[65536]B}", STRUCT_E_COUNT},
  {"bracket after count", "{[2]]L}", STRUCT_E_AFTER_COUNT},
  {"two counts", "{[2][3]L}", STRUCT_E_AFTER_COUNT},
  {"count at the end", "{L[2]}", STRUCT_E_AFTER_COUNT},
  {"missing close", "{L{S}", STRUCT_E_MISSING_CLOSE},
  {"missing open", "L}", STRUCT_E_MISSING_OPEN},
  {"lower case unit", "{l}", STRUCT_E_UNEXPECTED},
  {"stray bracket", "{]}", STRUCT_E_UNEXPECTED},
};

TEST(RecLayout, CheckerErrors)
{
  for (const CheckCase &c : kChecks) EXPECT_EQ(c.rc, Checker(c.layout)) << c.name;
  EXPECT_EQ(MV_OK, Checker("[2]*L"));
  EXPECT_EQ(MV_OK, Checker("{[65535]B}"));
}

TEST(RecLayout, GroupLimits)
{
  std::string deep21(21, '{'), deep20(20, '{');
  deep21 += "L" + std::string(21, '}');
  deep20 += "L" + std::string(20, '}');
  std::string wide51 = "{", wide50 = "{";
  for (int i = 0; i < 50; i++) wide51 += "{B}";
  for (int i = 0; i < 49; i++) wide50 += "{B}";
  wide51 += "}";
  wide50 += "}";

  char *compiled = nullptr;
  EXPECT_EQ(STRUCT_E_STACK, Aligner(deep21.c_str(), &compiled));
  EXPECT_EQ(nullptr, compiled);
  EXPECT_EQ(STRUCT_E_ARRAY, Aligner(wide51.c_str(), &compiled));
  ASSERT_EQ(MV_OK, Aligner(deep20.c_str(), &compiled));
  U32 a, w, n;
  EXPECT_EQ(MV_OK, Spaceof(compiled, &a, &w, &n));
  EXPECT_EQ(4u, n);
  free(compiled);
  ASSERT_EQ(MV_OK, Aligner(wide50.c_str(), &compiled));
  EXPECT_EQ(MV_OK, Spaceof(compiled, &a, &w, &n));
  EXPECT_EQ(49u, n);
  free(compiled);

  // A compiled form deeper than the stack, written by hand.
  std::string hand;
  for (int i = 0; i < 21; i++) hand += "(L){";
  hand += "L" + std::string(21, '}');
  EXPECT_EQ(STRUCT_E_STACK, Spaceof(hand.c_str(), &a, &w, &n));
  U32 buf[4] = {0, 0, 0, 0};
  U8 wire[4];
  EXPECT_EQ(STRUCT_E_STACK, Packer(hand.c_str(), buf, wire, STRUCT_DIR_PACK));
}

TEST(RecLayout, RecordTooLarge)
{
  // 65535^2 * 4 bytes: refused instead of wrapping around 32 bits.
  char *compiled = nullptr;
  ASSERT_EQ(MV_OK, Aligner("{[65535]{[65535]L}}", &compiled));
  U32 a, w, n;
  EXPECT_EQ(STRUCT_E_TOO_LARGE, Spaceof(compiled, &a, &w, &n));
  EXPECT_EQ(0u, n);
  free(compiled);
}

// ---- packing ----

std::string compile(const char *layout)
{
  char *c = nullptr;
  EXPECT_EQ(MV_OK, Aligner(layout, &c));
  std::string s = c ? c : "";
  free(c);
  return s;
}

std::vector<U8> bytes(const U8 *p, size_t n) { return std::vector<U8>(p, p + n); }

TEST(RecPacking, NumbersMostSignificantByteFirst)
{
  struct { U16 s; U32 l; } rec = {0x1234, 0x01020304};
  U8 wire[6];
  ASSERT_EQ(MV_OK, Packer(compile("{SL}").c_str(), &rec, wire, STRUCT_DIR_PACK));
  EXPECT_EQ((std::vector<U8>{0x12, 0x34, 0x01, 0x02, 0x03, 0x04}), bytes(wire, 6));

  struct { U16 s; U32 l; } back;
  memset(&back, 0xAA, sizeof back);
  ASSERT_EQ(MV_OK, Packer(compile("{SL}").c_str(), &back, wire, STRUCT_DIR_UNPACK));
  EXPECT_EQ(0x1234, back.s);
  EXPECT_EQ(0x01020304u, back.l);
}

// A nested record with an array of groups, a starred field and padding.
struct Inner {
  U8  b;
  U16 s;
};
struct Outer {
  U8    tag;
  Inner in[2];
  U32   skipped;   // starred: not on the wire
  U8    text[5];
  U32   last;
};

TEST(RecPacking, NestedArraysAndStarredFields)
{
  const std::string layout = compile("{B[2]{BS}*L[5]B L}");
  U32 al, wire, native;
  ASSERT_EQ(MV_OK, Spaceof(layout.c_str(), &al, &wire, &native));
  EXPECT_EQ(sizeof(Outer), native);
  EXPECT_EQ(16u, wire);

  Outer o;
  memset(&o, 0, sizeof o);
  o.tag = 0x7F;
  o.in[0] = {0x01, 0x0203};
  o.in[1] = {0x04, 0x0506};
  o.skipped = 0xDEADBEEF;
  memcpy(o.text, "abcd", 5);
  o.last = 0xA1B2C3D4;

  U8 out[16];
  ASSERT_EQ(MV_OK, Packer(layout.c_str(), &o, out, STRUCT_DIR_PACK));
  const std::vector<U8> expected = {0x7F, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06,
                                    'a', 'b', 'c', 'd', 0x00,
                                    0xA1, 0xB2, 0xC3, 0xD4};
  EXPECT_EQ(expected, bytes(out, 16));

  // Unpacking fills every carried field and leaves padding and the
  // starred field as they were.
  Outer back;
  memset(&back, 0xEE, sizeof back);
  ASSERT_EQ(MV_OK, Packer(layout.c_str(), &back, out, STRUCT_DIR_UNPACK));
  EXPECT_EQ(0x7F, back.tag);
  EXPECT_EQ(0x04, back.in[1].b);
  EXPECT_EQ(0x0506, back.in[1].s);
  EXPECT_EQ(0xEEEEEEEEu, back.skipped);
  EXPECT_STREQ("abcd", (const char *)back.text);
  EXPECT_EQ(0xA1B2C3D4u, back.last);
  EXPECT_EQ(0xEE, ((U8 *)&back.in[0])[1]);   // padding after in[0].b
}

TEST(RecPacking, Errors)
{
  const std::string layout = compile("{SL}");
  alignas(4) U8 native[12] = {0};
  U8 wire[8];
  EXPECT_EQ(STRUCT_E_DIRECTION, Packer(layout.c_str(), native, wire, 2));
  EXPECT_EQ(STRUCT_E_ALIGN, Packer(layout.c_str(), native + 2, wire, STRUCT_DIR_PACK));
  EXPECT_EQ(STRUCT_E_ALIGN, Packer("S", native + 1, wire, STRUCT_DIR_UNPACK));

  struct { U32 count, unit, align, offset; ERRCODE rc; } cases[] = {
    {1, 3, 1, 0, STRUCT_E_UNIT},
    {1, 2, 8, 0, STRUCT_E_UNIT},
    {1, 4, 4, 2, STRUCT_E_ALIGN},
    {2, 2, 2, 0, MV_OK},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(c.rc, Pack(c.count, c.unit, c.align, native + c.offset, wire));
    EXPECT_EQ(c.rc, Unpack(c.count, c.unit, c.align, native + c.offset, wire));
  }
}

/* Packer's plans give the bytes of the walk, both ways, for every
** registered structure and for layouts of groups, arrays and starred
** fields; a native buffer off a 4-byte boundary and malformed layouts give
** the walk's results and errors; a layout at an address where another was
** before is planned anew. */
TEST_F(RecRegistry, PlannedPackingGivesTheBytesOfTheWalk)
{
  std::vector<std::string> layouts;
  for (const SizeCase &c : kSizes) {
    StructDesc d;
    ASSERT_EQ(MV_OK, GetStruct(mList, c.id, &d)) << c.id;
    layouts.push_back(d.Layout);
  }
  for (const char *l : {"{B[2]{BS}*L[5]B L}", "{SL}", "{[3]{L*[2]{SB}B}S}", "{*[4]L B[7]S}", "L", "[9]S"})
    layouts.push_back(compile(l));
  unsigned seed = 7;
  auto noise = [&seed](std::vector<U8> &v) {
    for (U8 &b : v) b = (U8)((seed = seed * 1103515245u + 12345u) >> 16);
  };
  for (const std::string &layout : layouts) {
    SCOPED_TRACE(layout);
    U32 align = 0, wireSize = 0, nativeSize = 0;
    ASSERT_EQ(MV_OK, Spaceof(layout.c_str(), &align, &wireSize, &nativeSize));
    for (int round = 0; round < 2; round++) {   // the second round reads the plan made in the first
      std::vector<U8> native(nativeSize + 8), wireA(wireSize + 1, 0x5A), wireB(wireSize + 1, 0x5A);
      noise(native);
      ASSERT_EQ(MV_OK, Packer(layout.c_str(), native.data(), wireA.data(), STRUCT_DIR_PACK));
      ASSERT_EQ(MV_OK, PackerWalk(layout.c_str(), native.data(), wireB.data(), STRUCT_DIR_PACK));
      EXPECT_EQ(wireA, wireB);
      std::vector<U8> wire(wireSize + 1), backA(nativeSize + 8), backB;
      noise(wire);
      noise(backA);
      backB = backA;   // unpacking leaves padding and starred fields as they were
      ASSERT_EQ(MV_OK, Packer(layout.c_str(), backA.data(), wire.data(), STRUCT_DIR_UNPACK));
      ASSERT_EQ(MV_OK, PackerWalk(layout.c_str(), backB.data(), wire.data(), STRUCT_DIR_UNPACK));
      EXPECT_EQ(backA, backB);
    }
  }
  // off a 4-byte boundary and malformed: what the walk says
  alignas(4) U8 native[16] = {0}, wire[16] = {0};
  for (const char *l : {"", "Q", "{SL", "(L){S}}", "[0]L", "{[2]S}"}) {
    SCOPED_TRACE(l);
    std::string layout = l[0] == '{' && l[1] == '[' ? compile(l) : l;
    for (int offset : {0, 2}) {
      U8 a[16], b[16];
      memcpy(a, native, sizeof a);
      memcpy(b, native, sizeof b);
      EXPECT_EQ(Packer(layout.c_str(), a + offset, wire, STRUCT_DIR_PACK),
                PackerWalk(layout.c_str(), b + offset, wire, STRUCT_DIR_PACK));
    }
  }
  // the same address, another layout
  std::string first = compile("{SL}"), second = compile("{LS}");
  char *at = static_cast<char *>(malloc(first.size() + 1));
  strcpy(at, first.c_str());
  struct { U32 l; U16 s; } rec = {0x01020304, 0x0506};
  U8 a[6], b[6];
  ASSERT_EQ(MV_OK, Packer(at, &rec, a, STRUCT_DIR_PACK));
  strcpy(at, second.c_str());
  ASSERT_EQ(MV_OK, Packer(at, &rec, a, STRUCT_DIR_PACK));
  ASSERT_EQ(MV_OK, PackerWalk(second.c_str(), &rec, b, STRUCT_DIR_PACK));
  EXPECT_EQ(bytes(a, 6), bytes(b, 6));
  EXPECT_EQ((std::vector<U8>{0x01, 0x02, 0x03, 0x04, 0x05, 0x06}), bytes(a, 6));
  free(at);
}

TEST_F(RecRegistry, ItemPacksFieldByField)
{
  OVIAPI_Item item;
  memset(&item, 0, sizeof item);
  item.ItemKey = {0x0102, 0x0304};
  // field by field: a braced temporary's padding is not copied as zeros
  item.xClassId.ClassId = 0x05060708;
  item.xClassId.NodeId = 0x090A;
  item.Type = 0x0B0C;
  item.Flags = 0x0D0E0F10;
  strcpy(item.X400_Name.SurName, "Lee");
  strcpy(item.Capacity, "20 seats");
  item.PersonalDir.GroupId = 0x11223344;
  item.PersonalDir.NodeId = 0x5566;

  U8 wire[762];
  U32 used = 0;
  ASSERT_EQ(MV_OK, StructPack(mList, OVI_SID_ITEM, &item, sizeof item, wire, sizeof wire, &used));
  EXPECT_EQ(762u, used);
  const std::vector<U8> head = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                                0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
  EXPECT_EQ(head, bytes(wire, 16));
  // 4+6+2+4 +4 refresh +92 hours +12 display +4 notification = 128: the name.
  EXPECT_EQ((std::vector<U8>{'L', 'e', 'e', 0}), bytes(wire + 128, 4));
  EXPECT_EQ((std::vector<U8>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66}), bytes(wire + 756, 6));

  OVIAPI_Item back;
  memset(&back, 0, sizeof back);
  ASSERT_EQ(MV_OK, StructUnpack(mList, OVI_SID_ITEM, wire, used, &back, sizeof back));
  EXPECT_EQ(0, memcmp(&item, &back, sizeof item));
}

TEST_F(RecRegistry, ItemNameRecordCarriesOnlyTheName)
{
  U8 rec[788];
  memset(rec, 0x5A, sizeof rec);
  OVIAPI_X400Name name;
  memset(&name, 0, sizeof name);
  strcpy(name.SurName, "Okafor");
  strcpy(name.GivenName, "Ada");
  memcpy(rec + 84, &name, sizeof name);
  alignas(4) U8 native[788];
  memcpy(native, rec, sizeof rec);
  U8 wire[68];
  ASSERT_EQ(MV_OK, StructPack(mList, OVI_SID_ITEMNAME, native, sizeof native, wire, 68, nullptr));
  EXPECT_EQ(0, memcmp(wire, &name, 68));
}

TEST_F(RecRegistry, HeaderWords)
{
  U32 header[3] = {0x00000101, 0, 0x0000002A};
  U8 wire[12];
  ASSERT_EQ(MV_OK, StructPack(mList, STRUCT_ID_HEADER, header, sizeof header, wire, 12, nullptr));
  EXPECT_EQ((std::vector<U8>{0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0x2A}), bytes(wire, 12));
}

TEST_F(RecRegistry, NestedIdentifiersAndTimeStamps)
{
  // 266 and 285 share one layout: 12 wire bytes from 16 in memory.
  OVIAPI_xEvInstAttId att;
  memset(&att, 0xEE, sizeof att);
  OVIAPI_xItemId who = {0x090A, 0x0B0C};
  EvInstAttIdxSet(&att, 0x0506, 0x01020304, 0x0708, who);
  const std::vector<U8> expected = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06,
                                    0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C};
  for (U32 id : {266u, 285u}) {
    U8 wire[12];
    ASSERT_EQ(MV_OK, StructPack(mList, id, &att, sizeof att, wire, sizeof wire, nullptr));
    EXPECT_EQ(expected, bytes(wire, 12)) << id;
    OVIAPI_xEvInstAttId back;
    memset(&back, 0x77, sizeof back);
    ASSERT_EQ(MV_OK, StructUnpack(mList, id, wire, 12, &back, sizeof back));
    EXPECT_TRUE(EvInstAttIdxEqual(&att, &back));
    EXPECT_EQ(0x77, ((U8 *)&back)[6]);   // padding left alone
  }

  // A time stamp: three words, then the 16 key bytes as they lie.
  OVIAPI_TimeStamp ts;
  memset(&ts, 0, sizeof ts);
  ts.TimeStamp = 0x00A0B0C0;
  ts.Type = 3;
  ts.Flags = 0x80000001;
  for (int i = 0; i < 16; i++) ts.id.bytes[i] = (U8)(0xF0 + i);
  U8 wire[28];
  ASSERT_EQ(MV_OK, StructPack(mList, OVI_SID_TIMESTAMP, &ts, sizeof ts, wire, 28, nullptr));
  std::vector<U8> tsBytes = {0x00, 0xA0, 0xB0, 0xC0, 0, 0, 0, 3, 0x80, 0, 0, 1};
  for (int i = 0; i < 16; i++) tsBytes.push_back((U8)(0xF0 + i));
  EXPECT_EQ(tsBytes, bytes(wire, 28));
}

TEST_F(RecRegistry, TextsAtFullLength)
{
  // A key of 32 characters travels with its NUL: 33 bytes.
  OVIAPI_SynchKey key;
  memset(&key, 0, sizeof key);
  memset(key.str, 'k', 32);
  U8 wire[33];
  ASSERT_EQ(MV_OK, StructPack(mList, OVI_SID_SYNCHKEY, &key, sizeof key, wire, 33, nullptr));
  EXPECT_EQ('k', wire[31]);
  EXPECT_EQ(0, wire[32]);

  // A group's AddInfo of 128 characters: its 129th byte is not sent and is
  // left as it was by the receiver.
  OVIAPI_Group g;
  memset(&g, 0, sizeof g);
  memset(g.Name, 'n', 32);
  memset(g.AddInfo, 'i', 128);
  U8 gw[183];
  ASSERT_EQ(MV_OK, StructPack(mList, OVI_SID_GROUP, &g, sizeof g, gw, sizeof gw, nullptr));
  EXPECT_EQ(0, gw[22 + 32]);       // the name's NUL (after 8 + 6 + 4 + 4 bytes)
  EXPECT_EQ('i', gw[182]);         // last AddInfo byte sent

  OVIAPI_Group back;
  memset(&back, 0, sizeof back);
  ASSERT_EQ(MV_OK, StructUnpack(mList, OVI_SID_GROUP, gw, sizeof gw, &back, sizeof back));
  EXPECT_EQ(0, back.AddInfo[128]);
  EXPECT_EQ(128u, strlen(back.AddInfo));
  EXPECT_STREQ(std::string(32, 'n').c_str(), back.Name);
}

TEST_F(RecRegistry, TextsWithoutNulFromAPeerAreEnded)
{
  U8 wire[33];
  memset(wire, 'x', sizeof wire);
  OVIAPI_SynchKey key;
  ASSERT_EQ(MV_OK, StructUnpack(mList, OVI_SID_SYNCHKEY, wire, 33, &key, sizeof key));
  EXPECT_EQ(32u, strlen(key.str));

  // A group whose 128 AddInfo bytes hold no NUL and whose last byte held a
  // character: the text is ended in that byte.
  U8 gw[183];
  memset(gw, 0, sizeof gw);
  memset(gw + 22, 'n', 33);
  memset(gw + 55, 'i', 128);
  OVIAPI_Group g;
  memset(&g, 'Z', sizeof g);
  ASSERT_EQ(MV_OK, StructUnpack(mList, OVI_SID_GROUP, gw, sizeof gw, &g, sizeof g));
  EXPECT_EQ(32u, strlen(g.Name));
  EXPECT_EQ(128u, strlen(g.AddInfo));

  // The same group with a terminated AddInfo leaves the 129th byte alone.
  gw[55 + 10] = 0;
  memset(&g, 'Z', sizeof g);
  ASSERT_EQ(MV_OK, StructUnpack(mList, OVI_SID_GROUP, gw, sizeof gw, &g, sizeof g));
  EXPECT_EQ('Z', g.AddInfo[128]);
  EXPECT_EQ(10u, strlen(g.AddInfo));

  // Every text of an item from a peer that sent no NUL at all.
  U8 iw[762];
  memset(iw, 'q', sizeof iw);
  OVIAPI_Item item;
  ASSERT_EQ(MV_OK, StructUnpack(mList, OVI_SID_ITEM, iw, sizeof iw, &item, sizeof item));
  EXPECT_EQ(40u, strlen(item.X400_Name.SurName));
  EXPECT_EQ(3u, strlen(item.X400_Name.Generation));
  EXPECT_EQ(16u, strlen(item.X400_Address.PrivmDomain));
  EXPECT_EQ(15u, strlen(item.PassWord));
  EXPECT_EQ(20u, strlen(item.Capacity));
}

TEST_F(RecRegistry, ShortOrLongInputIsRefused)
{
  U8 wire[40];
  memset(wire, 1, sizeof wire);
  OVIAPI_Group g;
  memset(&g, 'Z', sizeof g);
  struct { const char *name; U32 wireSize; U32 nativeSize; ERRCODE rc; } cases[] = {
    {"one byte short", 182, sizeof g, STRUCT_E_WIRE_SIZE},
    {"one byte over", 184, sizeof g, STRUCT_E_WIRE_SIZE},
    {"empty", 0, sizeof g, STRUCT_E_WIRE_SIZE},
    {"record too small", 183, sizeof g - 1, STRUCT_E_NATIVE_SIZE},
  };
  std::vector<U8> big(200, 1);
  for (const auto &c : cases) {
    EXPECT_EQ(c.rc, StructUnpack(mList, OVI_SID_GROUP, big.data(), c.wireSize, &g, c.nativeSize))
        << c.name;
    EXPECT_EQ('Z', g.Name[0]) << c.name;   // nothing written
  }
  U32 used = 5;
  EXPECT_EQ(STRUCT_E_WIRE_SIZE,
            StructPack(mList, OVI_SID_GROUP, &g, sizeof g, wire, sizeof wire, &used));
  EXPECT_EQ(0u, used);
  EXPECT_EQ(STRUCT_E_BAD_ID, StructUnpack(mList, 281, wire, 4, &g, sizeof g));
}

}  // namespace
