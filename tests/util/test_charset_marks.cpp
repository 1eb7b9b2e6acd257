/* Byte-order marks and UTF-16 text of files read: what every reader is given. */
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "morvane/charset.h"

namespace charset_marks_tests {

namespace {

struct Taken {
    std::string text;
    bool marked;
};

Taken TextOf(const std::string &bytes)
{
    U32 n = 0;
    MVBOOL marked = MV_FALSE;
    char *text = MV_TextOfFile(bytes.data(), (U32)bytes.size(), &n, &marked);
    EXPECT_NE(text, nullptr);
    Taken out{text ? std::string(text, n) : "", marked == MV_TRUE};
    free(text);
    return out;
}

/* The text in the latin-1 the readers make of it. */
std::string Latin1(const std::string &s) { return MV_Latin1Of(s.data(), s.size(), MV_FORM_UTF8); }

TEST(CharsetMarks, EachMarkIsDroppedAndUtf16BecomesUtf8)
{
    struct {
        const char *name;
        std::string bytes, text;
        bool marked;
    } rows[] = {
        {"no mark", "BEGIN:VCARD\r\n", "BEGIN:VCARD\r\n", false},
        {"UTF-8 mark", "\xEF\xBB\xBF" "BEGIN:VCARD\r\n", "BEGIN:VCARD\r\n", true},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", "", true},
        {"half a UTF-8 mark is text", "\xEF\xBB" "x", "\xEF\xBB" "x", false},
        {"UTF-16LE", std::string("\xFF\xFE" "A\0\xE9\0\t\0\xAC\x20\r\0\n\0", 14), "A\xC3\xA9\t\xE2\x82\xAC\r\n", true},
        {"UTF-16BE", std::string("\xFE\xFF\0A\0\xE9", 6), "A\xC3\xA9", true},
        {"surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80", true},
        {"lone surrogate and an odd byte", std::string("\xFF\xFE\x3D\xD8" "A\0" "B", 7), "?A?", true},
        {"NUL of UTF-16 kept as text", std::string("\xFF\xFE" "a\0\0\0b\0", 8), std::string("a\0b", 3), true},
        {"empty", "", "", false},
    };
    for (const auto &r : rows) {
        Taken t = TextOf(r.bytes);
        EXPECT_EQ(t.text, r.text) << r.name;
        EXPECT_EQ(t.marked, r.marked) << r.name;
    }
}

TEST(CharsetMarks, Utf16TextEndsInLatin1WithAQuestionMarkForWhatItLacks)
{
    // a spreadsheet's "Unicode text": UTF-16LE with its mark
    // a Cyrillic letter, then the euro sign
    const std::string bytes("\xFF\xFE" "M\0\xFC\0l\0l\0" "e\0r\0 \0\x16\x04 \0\xAC\x20", 22);
    const U32 lost = MV_Latin1LostCount();
    EXPECT_EQ(Latin1(TextOf(bytes).text), "M\xFCller ? EUR");
    EXPECT_EQ(MV_Latin1LostCount() - lost, 1u);
}

TEST(CharsetMarks, MarkOfNamesTheOrderAndItsLength)
{
    struct {
        std::string bytes;
        MV_TEXTMARK mark;
        U32 length;
    } rows[] = {
        {"\xEF\xBB\xBF", MV_MARK_UTF8, 3},
        {"\xFF\xFE", MV_MARK_UTF16LE, 2},
        {"\xFE\xFF", MV_MARK_UTF16BE, 2},
        {"\xFF", MV_MARK_NONE, 0},
        {"BEGIN", MV_MARK_NONE, 0},
    };
    for (const auto &r : rows) {
        U32 n = 99;
        EXPECT_EQ(MV_TextMarkOf(r.bytes.data(), (U32)r.bytes.size(), &n), r.mark) << r.bytes;
        EXPECT_EQ(n, r.length) << r.bytes;
    }
}

std::string ReadAll(FILE *f)
{
    std::string out;
    char chunk[7];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;) out.append(chunk, n);
    return out;
}

TEST(CharsetMarks, OpenTextFileGivesTheTextSeekableFromItsStart)
{
    char path[] = "/tmp/hvmarkXXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string bytes("\xFF\xFE" "a\0,\0b\0\r\0\n\0", 12);
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), (ssize_t)bytes.size());
    close(fd);
    MVBOOL marked = MV_FALSE;
    FILE *f = MV_OpenTextFile(path, &marked);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(marked, MV_TRUE);
    EXPECT_EQ(ReadAll(f), "a,b\r\n");
    ASSERT_EQ(fseek(f, 2, SEEK_SET), 0);
    EXPECT_EQ(ReadAll(f), "b\r\n");
    fclose(f);

    FILE *plain = fopen(path, "w");
    fputs("x;y\n", plain);
    fclose(plain);
    f = MV_OpenTextFile(path, &marked);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(marked, MV_FALSE);
    EXPECT_EQ(ReadAll(f), "x;y\n");
    fclose(f);
    unlink(path);
    EXPECT_EQ(MV_OpenTextFile(path, &marked), nullptr);
}

}  // namespace

}  // namespace charset_marks_tests
