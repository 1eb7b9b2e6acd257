/* Address-book condition language: tokens of the scanner and the condition,
** assignment and identifier lists of the parser. */
#include "local_test_support.h"

#include <string.h>
#include <string>
#include <vector>

#include "oviapi38cond.h"

namespace {

/* A scanned text with its context; destroyed at the end of the test. */
struct Scan {
  LST_AB_LexicalContext *ctx = nullptr;
  ERRCODE rc = 0;
  explicit Scan(const char *text, U32 trace = 0,
                std::vector<std::vector<U8>> binaries = {})
  {
    EXPECT_EQ(LST_AB_LexicalContextCreate(&ctx, trace), 0u);
    for (size_t i = 0; i < binaries.size(); i++)
      EXPECT_EQ(LST_AB_LexicalContextBinaryAdd(ctx, (U32)(100 + i), binaries[i].data(),
                                               (U32)binaries[i].size()), 0u);
    rc = LST_AB_LexicalTokenListBuild(ctx, text);
  }
  ~Scan() { LST_AB_LexicalContextDestroy(&ctx); }
  std::vector<ltoken> tokens() const
  {
    std::vector<ltoken> out;
    if (!ctx->tokenList) return out;
    ltoken *t;
    for (ERRCODE r = MV_ListGetFirst(ctx->tokenList, &t, nullptr); r == 0;
         r = MV_ListGetNext(ctx->tokenList, &t, nullptr))
      out.push_back(*t);
    return out;
  }
};

template <class T> std::vector<T> Elements(HLIST list)
{
  std::vector<T> out;
  T v;
  for (ERRCODE r = MV_ListGetFirst(list, &v, nullptr); r == 0;
       r = MV_ListGetNext(list, &v, nullptr))
    out.push_back(v);
  return out;
}

std::string Text(const ltoken &t) { return std::string((const char *)t.value.ptr, t.length); }

TEST(OffLineConditionScanner, TokenKindsAndTexts)
{
  Scan s("LASTNAME == 'Smi*' && CITY[QUAL_ADDRESS_HOME] #2 <> \"x\" ( ) = >= <= < > ~");
  ASSERT_EQ(s.rc, 0u);
  std::vector<ltoken> t = s.tokens();
  struct Want { U16 kind; const char *text; U32 pos; };
  const Want want[] = {
    {LST_AB_TOK_IDENTIFIER, "LASTNAME", 0}, {LST_AB_TOK_INFIX, "==", 9},
    {LST_AB_TOK_STRING, "Smi", 12},         {LST_AB_TOK_AND, "&&", 19},
    {LST_AB_TOK_IDENTIFIER, "CITY", 22},    {LST_AB_TOK_LBRACKET, nullptr, 26},
    {LST_AB_TOK_QUALIFIER, "QUAL_ADDRESS_HOME", 27}, {LST_AB_TOK_RBRACKET, nullptr, 44},
    {LST_AB_TOK_ENUM, nullptr, 46},         {LST_AB_TOK_INFIX, "<>", 49},
    {LST_AB_TOK_STRING, "x", 52},           {LST_AB_TOK_LPAREN, nullptr, 56},
    {LST_AB_TOK_RPAREN, nullptr, 58},       {LST_AB_TOK_ASSIGN, "=", 60},
    {LST_AB_TOK_INFIX, ">=", 62},           {LST_AB_TOK_INFIX, "<=", 65},
    {LST_AB_TOK_INFIX, "<", 68},            {LST_AB_TOK_INFIX, ">", 70},
    {LST_AB_TOK_INFIX, "~", 72},
  };
  ASSERT_EQ(t.size(), sizeof want / sizeof want[0]);
  for (size_t i = 0; i < t.size(); i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t[i].kind, want[i].kind);
    EXPECT_EQ(t[i].position, want[i].pos);
    if (want[i].text) {
      EXPECT_EQ(Text(t[i]), want[i].text);
    }
  }
  EXPECT_EQ(t[2].prefix, 1u);
  EXPECT_EQ(t[2].valueKind, LST_AB_VALUE_TEXT);
  EXPECT_EQ(t[8].value.number, 2u);
  EXPECT_EQ(t[10].prefix, 0u);
}

TEST(OffLineConditionScanner, QuotedTextEscapes)
{
  struct Case { const char *name; const char *text; std::string value; U32 prefix; };
  const Case cases[] = {
    {"bare star is a prefix", "\"abc*\"", "abc", 1},
    {"escaped star is kept", "\"abc\\*\"", "abc*", 0},
    {"dollar escapes too", "\"abc$*\"", "abc*", 0},
    {"escaped star after a bare one", "\"a*\\*\"", "a**", 0},
    {"apostrophe closes a double quote", "\"ab'", "ab", 0},
    {"control escapes", "'\\a\\b\\f\\n\\r\\t\\v'", std::string("\a\b\f\n\r\t\v"), 0},
    {"quotes and backslash", "'\\'\\\"\\\\\\?'", "'\"\\?", 0},
    {"escaped zero", "'a\\0b'", std::string("a\0b", 3), 0},
    {"unknown escape keeps the escape character", "'a\\qb'", "a\\b", 0},
    {"empty text", "''", "", 0},
    {"star alone", "'*'", "", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Scan s(c.text);
    ASSERT_EQ(s.rc, 0u);
    std::vector<ltoken> t = s.tokens();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].kind, LST_AB_TOK_STRING);
    EXPECT_EQ(Text(t[0]), c.value);
    EXPECT_EQ(t[0].length, c.value.size());
    EXPECT_EQ(t[0].prefix, c.prefix);
  }
}

TEST(OffLineConditionScanner, SyntaxErrors)
{
  struct Case { const char *name; const char *text; ERRCODE code; };
  const Case cases[] = {
    {"token beginning with a digit", "9LASTNAME", LST_AB_E_SYNTAX},
    {"token beginning with a point", ".x", LST_AB_E_SYNTAX},
    {"two vertical bars", "A || B", LST_AB_E_SYNTAX},
    {"single bar", "A | B", LST_AB_E_SYNTAX},
    {"reversed operator", "A => 'x'", LST_AB_E_SYNTAX},
    {"three equals signs", "A === 'x'", LST_AB_E_SYNTAX},
    {"unterminated text", "A == 'abc", LST_AB_E_SYNTAX},
    {"newline inside a text", "A == 'a\nb'", LST_AB_E_SYNTAX},
    {"escape at the end of a text", "A == 'a\\", LST_AB_E_SYNTAX},
    {"hash without digits", "USER #x", LST_AB_E_SYNTAX},
    {"name right after digits", "USER #2x", LST_AB_E_SYNTAX},
    {"number too large", "USER #4294967296", LST_AB_E_SYNTAX},
    {"qualifier at the end", "CITY[QUAL", LST_AB_E_SYNTAX},
    {"quote inside a qualifier", "CITY[QUAL'x']", LST_AB_E_SYNTAX},
    {"escape not followed by b", "A == $c", LST_AB_E_SYNTAX},
    {"binary without values", "A == $b", LST_AB_E_NOBINARY},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Scan s(c.text, 1);
    EXPECT_EQ(s.rc, c.code);
    EXPECT_EQ(s.ctx->tokenList, nullptr);
    EXPECT_EQ(s.ctx->text, nullptr);
    U32 n = 99;
    MV_ListGetElemNum(s.ctx->stringList, &n);
    EXPECT_EQ(n, 0u);
    // the context takes a new text after the failure
    EXPECT_EQ(LST_AB_LexicalTokenListBuild(s.ctx, "LASTNAME"), 0u);
  }
}

TEST(OffLineConditionScanner, LargestEnumerationNumberAndRefusals)
{
  Scan s("USER #4294967295");
  ASSERT_EQ(s.rc, 0u);
  EXPECT_EQ(s.tokens()[1].value.number, 4294967295u);
  // a context holds one text only
  EXPECT_EQ(LST_AB_LexicalTokenListBuild(s.ctx, "USER"), 1u);
  EXPECT_EQ(LST_AB_LexicalTokenListBuild(nullptr, "USER"), 1u);
  EXPECT_EQ(LST_AB_LexicalTokenListBuild(s.ctx, nullptr), 1u);
  const U8 b = 1;
  EXPECT_EQ(LST_AB_LexicalContextBinaryAdd(s.ctx, 1, nullptr, 1), 1u);
  EXPECT_EQ(LST_AB_LexicalContextBinaryAdd(s.ctx, 1, &b, 0), 1u);
  EXPECT_EQ(LST_AB_LexicalContextBinaryAdd(nullptr, 1, &b, 1), 1u);
}

TEST(OffLineConditionScanner, BinaryValuesAreTakenInOrder)
{
  Scan s("USER == $b && USER #2 == \\b", 0, {{1, 2, 3}, {9}});
  ASSERT_EQ(s.rc, 0u);
  std::vector<ltoken> t = s.tokens();
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(t[2].kind, LST_AB_TOK_BINARY);
  EXPECT_EQ(t[2].valueKind, 100u);
  EXPECT_EQ(t[2].length, 3u);
  EXPECT_EQ(memcmp(t[2].value.ptr, "\1\2\3", 3), 0);
  EXPECT_EQ(t[7].valueKind, 101u);
  EXPECT_EQ(t[7].length, 1u);
  EXPECT_EQ(*(U8 *)t[7].value.ptr, 9);
  Scan over("USER == $b && USER == $b", 0, {{1}});
  EXPECT_EQ(over.rc, LST_AB_E_NOBINARY);
}

/* ---- parser ---- */

struct Parsed {
  Scan scan;
  HLIST list = nullptr;
  ERRCODE rc;
  explicit Parsed(const char *text, int form = 0, U32 trace = 0) : scan(text, trace)
  {
    EXPECT_EQ(scan.rc, 0u);
    rc = form == 0   ? LST_AB_SyntaxConditionListBuild(&list, scan.ctx)
         : form == 1 ? LST_AB_SyntaxAssignListBuild(&list, scan.ctx)
                     : LST_AB_SyntaxIdentifierListBuild(&list, scan.ctx);
  }
  ~Parsed() { if (list) MV_ListDestroy(&list); }
};

TEST(OffLineConditionParser, Conditions)
{
  struct Want { U16 field; U16 op; const char *value; U32 len; U32 prefix; U32 lone; U32 neg; U16 rfield; };
  struct Case { const char *name; const char *text; std::vector<Want> want; };
  const Case cases[] = {
    {"empty text", "", {}},
    {"blanks only", "  \t\n ", {}},
    {"lone field with trailing and", "LASTNAME &&", {{9479, 0, nullptr, 0, 0, 1, 0, 0}}},
    {"prefix literal", "ALIASNAME == \"Smi*\"", {{9481, 2, "Smi", 3, 1, 0, 0, 0}}},
    {"escaped star literal", "ALIASNAME == \"Smi\\*\"", {{9481, 2, "Smi*", 4, 0, 0, 0, 0}}},
    {"every operator",
     "USER ~ 'a' && USER == 'a' && USER <> 'a' && USER > 'a' && USER < 'a' && USER >= 'a' && USER <= 'a'",
     {{9503, 1, "a", 1, 0, 0, 0, 0}, {9503, 2, "a", 1, 0, 0, 0, 0}, {9503, 3, "a", 1, 0, 0, 0, 0},
      {9503, 4, "a", 1, 0, 0, 0, 0}, {9503, 5, "a", 1, 0, 0, 0, 0}, {9503, 6, "a", 1, 0, 0, 0, 0},
      {9503, 7, "a", 1, 0, 0, 0, 0}}},
    {"negated field", "~ FIRSTNAME", {{9480, 1, nullptr, 0, 0, 0, 1, 0}}},
    {"field against field", "LASTNAME == FIRSTNAME", {{9479, 2, nullptr, 0, 0, 0, 0, 9480}}},
    {"qualifier in lower case", "city[qual_address_business] == 'Rome'",
     {{9513, 2, "Rome", 4, 0, 0, 0, 0}}},
    {"city without qualifier names no field", "CITY", {{0, 0, nullptr, 0, 0, 1, 0, 0}}},
    {"last matching qualifier decides", "STATE[QUAL_ADDRESS_HOME OTHER QUAL_ADDRESS_BUSINESS X]",
     {{9515, 0, nullptr, 0, 0, 1, 0, 0}}},
    {"empty brackets", "COUNTRY[] && COMPANY", {{0, 0, nullptr, 0, 0, 1, 0, 0}, {9519, 0, nullptr, 0, 0, 1, 0, 0}}},
    {"user 2", "USER #2", {{9504, 0, nullptr, 0, 0, 1, 0, 0}}},
    {"user 3", "USER #3", {{0, 0, nullptr, 0, 0, 1, 0, 0}}},
    {"user 0", "USER #0", {{0, 0, nullptr, 0, 0, 1, 0, 0}}},
    {"qualified second number", "CITY[QUAL_ADDRESS_HOME]#2", {{0, 0, nullptr, 0, 0, 1, 0, 0}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Parsed p(c.text);
    ASSERT_EQ(p.rc, 0u);
    std::vector<Condition> got = Elements<Condition>(p.list);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); i++) {
      const Want &w = c.want[i];
      EXPECT_EQ(got[i].FieldId, w.field);
      EXPECT_EQ(got[i].Operator, w.op);
      EXPECT_EQ(got[i].Lone, w.lone);
      EXPECT_EQ(got[i].Negate, w.neg);
      EXPECT_EQ(got[i].Right.Field.FieldId, w.rfield);
      EXPECT_EQ(got[i].Right.Prefix, w.prefix);
      if (w.value) {
        EXPECT_EQ(got[i].Right.ValueKind, LST_AB_VALUE_TEXT);
        EXPECT_EQ(got[i].Right.Length, w.len);
        EXPECT_EQ(std::string((const char *)got[i].Right.Value, got[i].Right.Length), w.value);
      } else {
        EXPECT_EQ(got[i].Right.Value, nullptr);
      }
    }
  }
}

TEST(OffLineConditionParser, ConditionSyntaxErrors)
{
  struct Case { const char *name; const char *text; };
  const Case cases[] = {
    {"assignment in a condition list", "LASTNAME = 'x'"},
    {"greater before a field", "> LASTNAME"},
    {"tilde without a field", "~ 'x'"},
    {"unknown identifier", "NICKNAME == 'x'"},
    {"two conditions without and", "LASTNAME FIRSTNAME"},
    {"operator without a value", "LASTNAME =="},
    {"leading and", "&& LASTNAME"},
    {"parentheses", "( LASTNAME )"},
    {"unclosed brackets", "CITY[QUAL_ADDRESS_HOME"},
    {"bracket with a text inside", "CITY['x']"},
    {"double and", "LASTNAME && && FIRSTNAME"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Scan s(c.text, 1);
    if (s.rc) {
      EXPECT_EQ(s.rc, LST_AB_E_SYNTAX);
      continue;
    }
    HLIST list = (HLIST)0x1;
    EXPECT_EQ(LST_AB_SyntaxConditionListBuild(&list, s.ctx), LST_AB_E_SYNTAX);
    EXPECT_EQ(list, (HLIST)0x1);   // left as it was
  }
}

TEST(OffLineConditionParser, QualifierLimit)
{
  std::string hundred = "CITY[", more;
  for (int i = 0; i < 99; i++) hundred += "Q" + std::to_string(i) + " ";
  hundred += "QUAL_ADDRESS_HOME]";
  Parsed ok(hundred.c_str());
  ASSERT_EQ(ok.rc, 0u);
  EXPECT_EQ(Elements<Condition>(ok.list)[0].FieldId, 9508);

  more = "CITY[X " + hundred.substr(5);
  Parsed bad(more.c_str());
  EXPECT_EQ(bad.rc, LST_AB_E_SYNTAX);
}

TEST(OffLineConditionParser, AssignmentAndIdentifierLists)
{
  Parsed a("LASTNAME = 'Smith' FIRSTNAME = 'Jo*'", 1, 1);
  ASSERT_EQ(a.rc, 0u);
  std::vector<FieldVal> v = Elements<FieldVal>(a.list);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].Field.FieldId, 9479);
  EXPECT_EQ(std::string((const char *)v[0].Value), "Smith");
  EXPECT_EQ(v[1].Field.FieldId, 9480);
  EXPECT_EQ(v[1].Prefix, 1u);

  Parsed bad("LASTNAME == 'Smith'", 1);
  EXPECT_EQ(bad.rc, LST_AB_E_SYNTAX);

  Parsed ids("LASTNAME CITY[QUAL_ADDRESS_HOME] USER#2", 2);
  ASSERT_EQ(ids.rc, 0u);
  std::vector<xFieldId> f = Elements<xFieldId>(ids.list);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].FieldId, 9479);
  EXPECT_EQ(f[1].FieldId, 9508);
  EXPECT_EQ(f[2].FieldId, 9504);
}

TEST(OffLineConditionParser, ContextErrors)
{
  LST_AB_LexicalContext *ctx = nullptr;
  ASSERT_EQ(LST_AB_LexicalContextCreate(&ctx, 0), 0u);
  HLIST list = nullptr;
  EXPECT_EQ(LST_AB_SyntaxConditionListBuild(&list, ctx), LST_AB_E_NOTOKENS);
  EXPECT_EQ(LST_AB_SyntaxConditionListBuild(&list, nullptr), LST_AB_E_NOSYNTAXCTX);
  EXPECT_EQ(list, nullptr);
  // a list not wanted is built and dropped
  ASSERT_EQ(LST_AB_LexicalTokenListBuild(ctx, "LASTNAME"), 0u);
  EXPECT_EQ(LST_AB_SyntaxConditionListBuild(nullptr, ctx), 0u);
  LST_AB_LexicalContextDestroy(&ctx);
  EXPECT_EQ(ctx, nullptr);
  EXPECT_EQ(LST_AB_LexicalContextCreate(nullptr, 0), 1u);
}

TEST(OffLineConditionParser, InfixCodes)
{
  const char *texts[] = {"~", "==", "<>", ">", "<", ">=", "<=", "=", "&&", "=<"};
  const U16 codes[] = {1, 2, 3, 4, 5, 6, 7, 0, 0, 0};
  for (int i = 0; i < 10; i++) EXPECT_EQ(LST_AB_SyntaxInfixToCondType(texts[i]), codes[i]) << texts[i];
}

}  // namespace

/* ---- trace texts, read back from the store's log file ---- */

#include <glob.h>
#include <unistd.h>

#include "morvane/errlog.h"

namespace {

/* The log file of channel 2 in this process: the one that receives a
** marker written now. */
std::string ChannelTwoFile()
{
  const std::string marker = "trace-marker-" + std::to_string(getpid());
  WriteErrLog(ERRLOG_ID_DEFAULT, 1, marker.c_str());
  glob_t g;
  std::string found;
  if (glob("/tmp/hvlocallog*/store.log", 0, nullptr, &g) == 0) {
    for (size_t i = 0; i < g.gl_pathc && found.empty(); i++) {
      std::vector<U8> b = ReadAll(g.gl_pathv[i]);
      if (std::string(b.begin(), b.end()).find(marker) != std::string::npos) found = g.gl_pathv[i];
    }
    globfree(&g);
  }
  return found;
}

std::string Tail(const std::string &path, size_t from)
{
  std::vector<U8> b = ReadAll(path);
  return from < b.size() ? std::string(b.begin() + (long)from, b.end()) : std::string();
}

TEST(OffLineConditionTrace, FieldsValuesAndSyntaxErrors)
{
  const std::string log = ChannelTwoFile();
  if (log.empty()) GTEST_SKIP() << "the store's log file is not reachable";
  size_t at = ReadAll(log).size();
  {
    Parsed p("CITY[QUAL_ADDRESS_HOME B C D] #1 == 'x'", 0, 1);
    ASSERT_EQ(p.rc, 0u);
  }
  std::string t = Tail(log, at);
  EXPECT_NE(t.find("Find Identifier:\n\t\tName      = CITY\n\t\tQual      = QUAL_ADDRESS_HOME B C ...\n"
                   "\t\tEnum      = 1"),
            std::string::npos) << t;
  at = ReadAll(log).size();
  {
    Parsed p("USER = \"abc\"", 1, 1);
    ASSERT_EQ(p.rc, 0u);
  }
  t = Tail(log, at);
  EXPECT_NE(t.find("Name      = USER\n\t\tQual      =    \n\t\tEnum      = "), std::string::npos) << t;
  EXPECT_NE(t.find("Find Value: abc"), std::string::npos) << t;
  at = ReadAll(log).size();
  {
    Parsed p("LASTNAME == 'x' FIRSTNAME", 0, 1);
    EXPECT_EQ(p.rc, LST_AB_E_SYNTAX);
  }
  t = Tail(log, at);
  EXPECT_NE(t.find("Syntax error:\n\nFIRSTNAME"), std::string::npos) << t;
  at = ReadAll(log).size();
  {
    Scan s("LASTNAME == 'x", 1);
    EXPECT_EQ(s.rc, LST_AB_E_SYNTAX);
  }
  t = Tail(log, at);
  EXPECT_NE(t.find("Syntax error:\n\n'x"), std::string::npos) << t;
  // without the trace flag nothing is written
  at = ReadAll(log).size();
  {
    Parsed p("LASTNAME == 'x' FIRSTNAME", 0, 0);
    EXPECT_EQ(p.rc, LST_AB_E_SYNTAX);
  }
  EXPECT_EQ(Tail(log, at).find("Syntax error"), std::string::npos);
}

}  // namespace
