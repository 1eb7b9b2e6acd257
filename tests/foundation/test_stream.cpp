// Byte-order streams: the bytes they write, and reading them back.
#include <gtest/gtest.h>

#include <string>

#include "VRX_Stream.h"

namespace {

std::string Bytes(const VRX_OutStrStream &out) {
  return std::string(out.GetBuffer() ? out.GetBuffer() : "", out.GetPosition());
}

struct OrderCase {
  const char *name;
  unsigned char endian;
  std::string bytes;   // of 0x01020304 (u32), 0x0506 (u16), -2 (s32), -3 (s16)
};

class StreamOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(StreamOrder, WritesAndReadsTheBytes) {
  const OrderCase &c = GetParam();
  VRX_OutStrStream out(c.endian);
  out << 0x01020304ul << static_cast<unsigned short>(0x0506) << -2L << static_cast<short>(-3);
  EXPECT_EQ(Bytes(out), c.bytes);

  VRX_InStrStream in(c.bytes.data(), c.bytes.size(), c.endian, 0);
  unsigned long u32 = 0;
  unsigned short u16 = 0;
  long s32 = 0;
  short s16 = 0;
  in >> u32 >> u16 >> s32 >> s16;
  EXPECT_EQ(u32, 0x01020304ul);
  EXPECT_EQ(u16, 0x0506);
  EXPECT_EQ(s32, -2);
  EXPECT_EQ(s16, -3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StreamOrder,
    ::testing::Values(OrderCase{"MostSignificantFirst", 1,
                                std::string("\x01\x02\x03\x04\x05\x06\xff\xff\xff\xfe\xff\xfd", 12)},
                      OrderCase{"LeastSignificantFirst", 0,
                                std::string("\x04\x03\x02\x01\x06\x05\xfe\xff\xff\xff\xfd\xff", 12)},
                      OrderCase{"AnyOtherValueIsLeastFirst", 7,
                                std::string("\x04\x03\x02\x01\x06\x05\xfe\xff\xff\xff\xfd\xff", 12)}),
    [](const ::testing::TestParamInfo<OrderCase> &i) { return std::string(i.param.name); });

TEST(Stream, TextsAreTheirBytesAndEndsAZero) {
  VRX_OutStrStream out(1);
  out << "ab" << VRX_String("cd") << ends << 1 << flush;
  EXPECT_EQ(Bytes(out), std::string("abcd\0\0\0\0\x01", 9));
}

TEST(Stream, LongTextReadsBackWhole) {
  std::string big(450, 'x');
  for (size_t i = 0; i < big.size(); i++) big[i] = static_cast<char>('a' + i % 26);
  VRX_OutStrStream out(1);
  out << big.c_str() << ends << "tail" << ends;
  VRX_InStrStream in(out.GetBuffer(), out.GetPosition(), 1, 1);
  VRX_String a, b, c("old");
  in >> a >> b;
  EXPECT_EQ(std::string(a.GetText()), big);
  EXPECT_STREQ(b.GetText(), "tail");
  in >> c;                                 // at the end: ends, with an empty text
  EXPECT_STREQ(c.GetText(), "");
}

TEST(Stream, TextWithoutItsZeroByteEnds) {
  const char data[] = {'a', 'b', 'c'};
  VRX_InStrStream in(data, sizeof data, 1, 0);
  VRX_String s;
  in >> s;
  EXPECT_STREQ(s.GetText(), "abc");
}

TEST(Stream, ReadPastTheEndCopiesNothing) {
  const char data[] = {0x12, 0x34, 0x56};
  VRX_InStrStream in(data, sizeof data, 1, 0);
  unsigned short u16 = 0;
  unsigned long u32 = 77;
  in >> u16;
  EXPECT_EQ(u16, 0x1234);
  in >> u32;
  EXPECT_EQ(in.GetPosition(), 2u);
  char c = 0;
  EXPECT_EQ(in.Read(&c, 1), 1u);
  EXPECT_EQ(c, 0x56);
}

TEST(Stream, GetStopsAtTheStopByteOrTheSize) {
  const char data[] = "key=value\nnext";
  VRX_InStrStream in(data, sizeof data - 1, 1, 0);
  char buf[16];
  in.Get(buf, sizeof buf, '=');
  EXPECT_STREQ(buf, "key");
  in.Get(buf, 4, '\n');                   // at most 3 bytes
  EXPECT_STREQ(buf, "val");
  unsigned long count = 0;
  char rest[16];
  EXPECT_TRUE(in.ReadUntil(rest, sizeof rest, '\n', count));
  EXPECT_EQ(count, 2u);                   // "ue" before the line feed
  EXPECT_FALSE(in.ReadUntil(rest, sizeof rest, '\n', count));
  EXPECT_EQ(count, 4u);                   // "next", then the end
}

TEST(Stream, OwnedBufferGrowsByAtLeast128) {
  VRX_OutStrStream out(1);
  char one = 'x';
  out.Write(&one, 1);
  EXPECT_EQ(out.GetCapacity(), 128u);
  std::string big(200, 'y');
  out.Write(big.data(), big.size());
  EXPECT_EQ(out.GetCapacity(), 328u);
  EXPECT_EQ(out.GetPosition(), 201u);
  EXPECT_EQ(Bytes(out), "x" + big);
  out.SetMark(500);                        // beyond the capacity: grows first
  EXPECT_GE(out.GetCapacity(), 500u);
  EXPECT_EQ(out.GetPosition(), 500u);
  EXPECT_EQ(Bytes(out).substr(0, 201), "x" + big);
}

TEST(Stream, CallersBufferNeverGrowsNorOverflows) {
  char buffer[6] = {'-', '-', '-', '-', '-', '#'};
  VRX_OutStrStream out(buffer, 5, 1);
  out << 0x41424344ul;
  EXPECT_FALSE(out.IsOverflowed());
  out << static_cast<unsigned short>(0x4546);   // 2 bytes, 1 free: refused
  EXPECT_TRUE(out.IsOverflowed());
  EXPECT_EQ(out.GetPosition(), 4u);
  EXPECT_EQ(std::string(buffer, 6), "ABCD-#");
  out.SetMark(9);
  EXPECT_EQ(out.GetPosition(), 4u);
  EXPECT_EQ(out.GetCapacity(), 5u);
}

TEST(Stream, CopiedInputOutlivesTheCallersBytes) {
  std::string *bytes = new std::string("\x00\x07", 2);
  VRX_InStrStream in(bytes->data(), bytes->size(), 1, 1);
  delete bytes;
  unsigned short v = 0;
  in >> v;
  EXPECT_EQ(v, 7);
}

}  // namespace
