/* The PostScript device: the bytes it writes, written out here from the
** file format, its AFM widths and metrics, font names, the external files,
** and a test page rendered by Ghostscript and compared with a reference. */
#include "print_support.h"

#include <sys/stat.h>

#include "CFile.h"
#include "CPostScriptDeviceContext.h"
#include "PR_GlyphNames.h"
#include "VRX_FormatedText.h"
#include "Xmt.h"

namespace {

/* The device with a way to set the current font's ascent. */
class TestPS : public CPostScriptDeviceContext {
public:
  using CPostScriptDeviceContext::CPostScriptDeviceContext;
  void SetAscent(S32 ascent)
  {
    mFontMetrics.m[mFontName ? 1 : 0][mFontStyle][mFontSize].ascent = ascent;
  }
};

const char kHeaderAndProlog[] =
    "%!PS-Adobe-2.0\n"
    "%%Title:  @PATH@\n"
    "%%EndComments\n"
    "/M { moveto } bind def\n"
    "/S { show } bind def\n"
    "/LW { setlinewidth } bind def\n"
    "/F { findfont exch scalefont setfont } bind def\n"
    "/SW { dup stringwidth pop } bind def\n"
    "/SL { M S } bind def\n"
    "/SM { exch sub 2 div 0 rmoveto S } bind def\n"
    "/SR { exch sub 0 rmoveto S } bind def\n"
    "/L\n  { gsave\n      M lineto stroke\n    grestore\n  } bind def\n"
    "/R\n  { gsave\n      M lineto lineto lineto\n\t     closepath stroke\n      grestore\n  } bind def\n"
    "/GR\n  { gsave\n      newpath\n      0 LW\n      0.9 setgray\n      M lineto lineto lineto\n"
    "      closepath\n      gsave 0.9 setgray fill grestore\n      stroke\n    grestore\n  } bind def\n"
    "/WR\n  { gsave\n      newpath\n      0 LW\n      1.0 setgray\n      M lineto lineto lineto\n"
    "      closepath\n      gsave 1.0 setgray fill grestore\n      stroke\n    grestore\n  } bind def\n"
    "/T\n  { gsave\n      newpath M lineto lineto closepath\n      gsave 0.5 setgray fill grestore\n"
    "      stroke\n    grestore\n  } bind def\n"
    "/O\n  { gsave\n      M curveto stroke\n    grestore\n  } bind def\n"
    " %%EndProlog\n"
    "\n";

const char kTimesRomanFont[] =
    "/Times-Roman findfont\n"
    "dup length dict begin\n"
    "  {\n"
    "   1 index /FID ne {def}  {pop pop} ifelse\n"
    "  } forall\n"
    "  /Encoding ISOLatin1Encoding def \n"
    "  currentdict \n"
    "end \n"
    "/C0 exch definefont pop \n"
    "\n";

struct PSFixture : ::testing::Test {
  TempDir dir;
  CountingAlerts alerts;
  std::string path;
  std::unique_ptr<CFile> file;
  std::unique_ptr<TestPS> ps;
  std::string marker;   // what the file held before the lines under test

  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    path = dir.File("out.ps");
  }
  void TearDown() override { VRX_SetAppHooks(nullptr); }

  /* Opens a device and sets it up as a run does, up to the first sheet. */
  void Begin(int landscape = 0, long width = 8500, long height = 11000, const char *body = "DEFAULT",
             const char *headline = "DEFAULT")
  {
    file.reset(new CFile(path.c_str()));
    ps.reset(new TestPS(file.get(), "fonts", landscape, width, height));
    ASSERT_EQ(0, ps->OpenDevice());
    PR_SheetMetric m = {0, 1, 0, 0, 1, 1, 55, 55, 55, 55, 0, 0, 0, 0};
    ASSERT_EQ(0, ps->InitializeCoordinateSystem(&m));
    ASSERT_EQ(0, ps->InitializeResources(PR_SIZE_LARGE, body, PR_SIZE_MEDIUM, headline, PR_SIZE_MEDIUM));
    fflush(file->GetStream());
    marker = ReadFile(path);
  }
  /* Ends the file and gives what was written since Begin (or the sheet). */
  std::string End()
  {
    EXPECT_EQ(0, ps->CloseDevice());
    std::string all = ReadFile(path);
    EXPECT_TRUE(RendersWithGhostscript(path));
    return all.substr(marker.size());
  }
  std::string Since()
  {
    fflush(file->GetStream());
    std::string all = ReadFile(path);
    std::string out = all.substr(marker.size());
    marker = all;
    return out;
  }
};

TEST_F(PSFixture, HeaderPrologAndFontsAsTheFormatGivesThem)
{
  Begin();
  ASSERT_EQ(0, ps->PrepareSheet());
  ASSERT_EQ(0, ps->DrawOnSheet());
  End();
  std::string all = ReadFile(path);
  std::string expected = kHeaderAndProlog;
  expected.replace(expected.find("@PATH@"), 6, path);
  ASSERT_GE(all.size(), expected.size());
  EXPECT_EQ(expected, all.substr(0, expected.size()));
  EXPECT_EQ(kTimesRomanFont, all.substr(expected.size(), sizeof kTimesRomanFont - 1));
  // /C0 to /C5 in order, with their PostScript names
  const char *names[] = {"Times-Roman", "Times-Italic", "Times-Bold", "Helvetica", "Helvetica-Oblique",
                         "Helvetica-Bold"};
  size_t at = expected.size();
  for (int n = 0; n < 6; n++) {
    std::string def = std::string("/") + names[n] + " findfont\n";
    size_t p = all.find(def, at);
    ASSERT_NE(std::string::npos, p) << names[n];
    std::string c = "/C" + std::to_string(n) + " exch definefont pop \n";
    EXPECT_EQ(p + def.size() + 135, all.find(c, p)) << names[n];
    at = p + 1;
  }
  // the file ends with the trailer and no line feed
  EXPECT_EQ("showpage\n%%Trailer", all.substr(all.size() - 18));
}

TEST_F(PSFixture, TextLinesAndShapes)
{
  Begin();
  ASSERT_EQ(0, ps->PrepareSheet());
  Since();
  ps->SetAscent(30);
  ASSERT_EQ(0, ps->DrawText(100, 200, "a(b)c"));
  EXPECT_EQ("100 10770 M\n(a\\(b\\)c) S\n", Since());
  ASSERT_EQ(0, ps->DrawText(0, 0, "back\\slash"));
  EXPECT_EQ("0 10970 M\n(back\\\\slash) S\n", Since());
  ASSERT_EQ(0, ps->DrawText(0, 0, ""));
  EXPECT_EQ("0 10970 M\n() S\n", Since());
  ASSERT_EQ(0, ps->DrawText(0, 0, "\xc7""a va"));   // Latin-1 bytes unchanged
  EXPECT_EQ("0 10970 M\n(\xc7""a va) S\n", Since());
  ASSERT_EQ(0, ps->DrawLine(0, 0, 8500, 0));
  EXPECT_EQ("8500 11000 0 11000 L\n", Since());
  ASSERT_EQ(0, ps->DrawRectangle(100, 200, 300, 400));
  EXPECT_EQ("300 10800 300 10600 100 10600 100 10800 R\n", Since());
  ASSERT_EQ(0, ps->DrawGrayRectangle(100, 200, 300, 400));
  EXPECT_EQ("300 10800 300 10600 100 10600 100 10800 GR\n", Since());
  ASSERT_EQ(0, ps->DrawWhiteRectangle(100, 200, 300, 400));
  EXPECT_EQ("300 10800 300 10600 100 10600 100 10800 WR\n", Since());
  ASSERT_EQ(0, ps->DrawOverflowSign(0, 0, 600, 800));   // p = 100, q = 100
  EXPECT_EQ("600 10200 0 10200 600 11000 T\n"
            "100 10900 100 10300 0 10200 0 11000 O\n"
            "500 10900 100 10900 0 11000 600 11000 O\n",
            Since());
  ASSERT_EQ(0, ps->DrawOverflowSign(600, 0, 0, 800));   // right < left: toward zero
  EXPECT_EQ("0 10200 600 10200 0 11000 T\n"
            "500 10900 500 10300 600 10200 600 11000 O\n"
            "100 10900 500 10900 600 11000 0 11000 O\n",
            Since());
  ASSERT_EQ(0, ps->DrawOnSheet());
  End();
}

TEST_F(PSFixture, FontsAndPens)
{
  Begin();   // a large page: headline medium is 140 high
  ASSERT_EQ(0, ps->PrepareSheet());
  Since();
  ASSERT_EQ(0, ps->vSetFont(PR_FONT_HEADLINE, PR_STYLE_REGULAR, PR_SIZE_MEDIUM));
  EXPECT_EQ("140.0 /C3 F\n", Since());
  ASSERT_EQ(0, ps->vSetFont(PR_FONT_BODY, PR_STYLE_BOLD, PR_SIZE_LARGE));
  EXPECT_EQ("173.0 /C2 F\n", Since());
  ASSERT_EQ(0, ps->vSetFont(PR_FONT_HEADLINE, (PR_FONTSTYLE)7, PR_SIZE_SMALL));
  EXPECT_EQ("107.0 /C3 F\n", Since());
  ASSERT_EQ(0, ps->vSetPen(PR_SIZE_SMALL));
  EXPECT_EQ("1 LW\n", Since());
  ASSERT_EQ(0, ps->vSetPen(PR_SIZE_MEDIUM));
  EXPECT_EQ("12 LW\n", Since());   // (2 + 1) * 1 * 4
  ASSERT_EQ(0, ps->vSetPen(PR_PEN_DASHED));
  EXPECT_EQ("[41] 0 setdash\n", Since());
  ASSERT_EQ(0, ps->vSetPen(PR_PEN_SOLID));
  EXPECT_EQ("[] 0 setdash\n", Since());
  ASSERT_EQ(0, ps->vSetPen((PR_PENSTYLE)2));
  EXPECT_EQ("", Since());
  ASSERT_EQ(0, ps->DrawOnSheet());
  End();
}

TEST_F(PSFixture, SheetSetUpInPortraitAndLandscape)
{
  Begin(1, 11000, 8500);
  ASSERT_EQ(0, ps->PrepareSheet());
  std::string sheet = Since();
  EXPECT_EQ(0u, sheet.find("0.072 0.072 scale\n90 rotate\n0 -8500 translate\n"));
  // then the current font, line width and dash, stated again on every sheet
  EXPECT_NE(std::string::npos, sheet.find("/C3 F\n"));
  ASSERT_EQ(0, ps->DrawOnSheet());
  EXPECT_EQ("showpage\n", Since());
  End();
  Begin();
  ASSERT_EQ(0, ps->PrepareSheet());
  sheet = Since();
  EXPECT_EQ(0u, sheet.find("0.072 0.072 scale\n"));
  EXPECT_EQ(std::string::npos, sheet.find("rotate"));
  ASSERT_EQ(0, ps->DrawOnSheet());
  End();
}

TEST_F(PSFixture, WidthsFromTheGlyphNames)
{
  Begin(0, 8500, 11000, "Courier", "Helvetica");
  EXPECT_EQ(600, ps->GetWidth(0, 0, 'A'));
  EXPECT_EQ(600, ps->GetWidth(0, 0, 1));     // no glyph: the fixed pitch
  EXPECT_EQ(600, ps->GetWidth(0, 2, 200));
  EXPECT_EQ(667, ps->GetWidth(1, 0, 'A'));
  EXPECT_EQ(278, ps->GetWidth(1, 0, ' '));
  EXPECT_EQ(0, ps->GetWidth(1, 0, 160));     // "space" first matches 32
  EXPECT_EQ(0, ps->GetWidth(1, 0, 1));
  EXPECT_EQ(722, ps->GetWidth(1, 0, 199));   // Ccedilla, unencoded in the AFM
  EXPECT_EQ(584, ps->GetWidth(1, 0, '-'));   // 45 is "minus" in ISOLatin1Encoding
  EXPECT_EQ("Courier", std::string(ps->GetPostScriptName(0, 0)));
  EXPECT_EQ("Courier-Oblique", std::string(ps->GetPostScriptName(0, 1)));
  EXPECT_EQ("Helvetica-Bold", std::string(ps->GetPostScriptName(1, 2)));
  // measuring: the sum of the widths scaled to the font height
  ps->SetFont(PR_FONT_HEADLINE, PR_STYLE_REGULAR, PR_SIZE_MEDIUM, 1);   // 140 high
  EXPECT_EQ(VRX_DeviceContext::CoordinateConversion(1000, 667 + 278, 140), ps->GetStringLength("A "));
  EXPECT_EQ(140, ps->GetStringHeight("anything"));
  PR_FontMetric m;
  ps->GetCurrentFontMetric(&m);
  EXPECT_EQ(140, m.height);
  EXPECT_EQ(718 * 140 / 1000, m.ascent);
  EXPECT_EQ(207 * 140 / 1000, m.descent);
  ASSERT_EQ(0, ps->PrepareSheet());
  ASSERT_EQ(0, ps->DrawOnSheet());
  End();
}

TEST_F(PSFixture, TimesCedillaAndTheDefaultFamilies)
{
  Begin();
  EXPECT_EQ(667, ps->GetWidth(0, 0, 199));
  EXPECT_EQ(722, ps->GetWidth(0, 0, 'A'));
  const char *names[2][3] = {{"Times-Roman", "Times-Italic", "Times-Bold"},
                             {"Helvetica", "Helvetica-Oblique", "Helvetica-Bold"}};
  for (int f = 0; f < 2; f++)
    for (int s = 0; s < 3; s++)
      EXPECT_STREQ(names[f][s], ps->GetPostScriptName(f, s));
  ASSERT_EQ(0, ps->PrepareSheet());
  ASSERT_EQ(0, ps->DrawOnSheet());
  End();
}

TEST_F(PSFixture, WidthsAgreeWithTheFontsGhostscriptDraws)
{
  Begin(0, 8500, 11000, "Courier", "Helvetica");
  const char sample[] = "Harvelin Calendar, page 7: (AWAY) 12:30pm";
  struct Row {
    const char *font;
    int family, style;
  } rows[] = {{"Courier", 0, 0}, {"Courier-Bold", 0, 2}, {"Helvetica", 1, 0}, {"Helvetica-Oblique", 1, 1},
              {"Helvetica-Bold", 1, 2}};
  for (const Row &r : rows) {
    long ours = 0;
    for (const char *p = sample; *p; p++)
      ours += ps->GetWidth(r.family, r.style, (unsigned char)*p);
    std::string out;
    ASSERT_EQ(0, RunShell(std::string("gs -q -dNODISPLAY -dSAFER -c \"/") + r.font +
                              " findfont 1000 scalefont setfont (" + sample + ") stringwidth pop == quit\"",
                          &out));
    long theirs = atol(out.c_str());
    EXPECT_NEAR(theirs, ours, theirs / 200) << r.font;
  }
  ASSERT_EQ(0, ps->PrepareSheet());
  ASSERT_EQ(0, ps->DrawOnSheet());
  End();
}

TEST_F(PSFixture, ALongTypefaceIsCutToItsFieldAndStillPrints)
{
  std::string face(64, 'T');   // a layout's largest typeface
  Begin(0, 8500, 11000, face.c_str(), "Times");
  // no font name of the family fits its 19 characters: Courier stands in,
  // measured with Courier's widths
  EXPECT_STREQ("Courier", ps->GetPostScriptName(0, 0));
  EXPECT_EQ(600, ps->GetWidth(0, 1, 'x'));
  EXPECT_STREQ("Times-Roman", ps->GetPostScriptName(1, 0));
  ASSERT_EQ(0, ps->PrepareSheet());
  ASSERT_EQ(0, ps->DrawOnSheet());
  End();
}

TEST_F(PSFixture, AnOutputFileThatCannotBeOpened)
{
  CFile bad((dir.path + "/missing/out.ps").c_str());
  CPostScriptDeviceContext dev(&bad, "fonts", 0, 8500, 11000);
  EXPECT_EQ(100, dev.OpenDevice());
}

/* The Xmt search root with the AFM files under the names the dictionary
** gives, and the dictionary itself. */
struct ExternalFiles {
  TempDir root;
  ExternalFiles()
  {
    std::string fonts = root.path + "/HarvelinCalendar/fonts";
    std::filesystem::create_directories(fonts);
    const char *map[][2] = {{"Helvetica", "hv"},   {"Helvetica-Bold", "hvb"}, {"Helvetica-Oblique", "hvo"},
                            {"Courier", "com"},    {"Courier-Bold", "cob"},   {"Courier-Oblique", "coo"},
                            {"Times-Roman", "tir"}, {"Times-Bold", "tib"},    {"Times-Italic", "tii"}};
    for (auto &m : map)
      std::filesystem::create_symlink(std::string("/usr/share/enscript/afm/") + m[1] + ".afm",
                                      fonts + "/" + m[0] + ".afm");
    std::ofstream dic(fonts + "/fonts.dic");
    for (int i = 0; i < fontDicCount; i++)
      dic << fontDicStrings[i] << "\n";
    XmtSetConfigDir(root.path.c_str());
  }
  ~ExternalFiles() { XmtSetConfigDir(nullptr); }
};

TEST_F(PSFixture, ExternalFilesGiveTheSameWidthsAsTheBuiltInCopies)
{
  Begin();
  S32 builtin[2][3][256];
  for (int f = 0; f < 2; f++)
    for (int s = 0; s < 3; s++)
      for (int c = 0; c < 256; c++)
        builtin[f][s][c] = ps->GetWidth(f, s, c);
  ASSERT_EQ(0, ps->PrepareSheet());
  ASSERT_EQ(0, ps->DrawOnSheet());
  End();

  ExternalFiles files;
  alerts.external = 1;
  Begin();
  for (int f = 0; f < 2; f++)
    for (int s = 0; s < 3; s++)
      for (int c = 0; c < 256; c++)
        ASSERT_EQ(builtin[f][s][c], ps->GetWidth(f, s, c)) << f << s << c;
  ASSERT_EQ(0, ps->PrepareSheet());
  ASSERT_EQ(0, ps->DrawOnSheet());
  End();
}

TEST_F(PSFixture, ExternalFilesWithoutTheFamilysMetricsFailTheResources)
{
  ExternalFiles files;
  alerts.external = 1;
  CFile out(path.c_str());
  CPostScriptDeviceContext dev(&out, "fonts", 0, 8500, 11000);
  ASSERT_EQ(0, dev.OpenDevice());
  EXPECT_EQ(1, dev.InitializeResources(PR_SIZE_LARGE, "Palatino", PR_SIZE_MEDIUM, "DEFAULT", PR_SIZE_MEDIUM));
  out.Close();
  EXPECT_EQ(std::string::npos, ReadFile(path).find("definefont"));   // no font definitions
  EXPECT_TRUE(RendersWithGhostscript(path));
}

/* ---- a whole page through the driver ---------------------------------- */

/* One page of what the engine draws: header, title, text with a box and
** check boxes, grey and white boxes, lines, the overflow mark, footer. */
class TestPageJob : public VRX_PrintingJob {
public:
  using VRX_PrintingJob::VRX_PrintingJob;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override
  {
    int rc = PrintTopOfPage(ctx, area, 1);
    if (rc == 0)
      rc = PrintBottomOfPage(ctx, area);
    VRX_PrintingArea left(area, 0, 20, 480, 960), right(area, 520, 20, 480, 960);
    if (rc == 0)
      rc = left.DrawTitle("Schedule", 1, PR_SIZE_MEDIUM, PR_SIZE_MEDIUM);
    VRX_FormatedText text;
    if (rc == 0)
      rc = text.Create("", "    ", "        ", "", "", "", "", "");
    if (rc == 0) {
      text.Append((U8)2, "Meeting: ");
      text.Append((U8)0, "Planning the spring (budget) review, \xc7""a et l\xe0.\n");
      text.NextIndent();
      text.AppendSymbol(CFT_PRINT_MARK_1);
      text.Append((U8)1, "A boxed run of text that wraps over several lines of the column.\n");
      text.AppendSymbol(CFT_PRINT_MARK_2);
      text.FirstIndent();
      text.AppendSymbol(CFT_CHECKBOX_EMPTY);
      text.Append((U8)0, "Open task\n");
      text.AppendSymbol(CFT_CHECKBOX_TICKED);
      text.Append((U8)0, "Done task\n");
      rc = left.DrawText(&text, CPA_INNER_MARGIN);
    }
    if (rc == 0)
      rc = right.DrawGrayRectangle(0, 0, 1000, 100);
    if (rc == 0)
      rc = right.DrawWhiteRectangle(100, 200, 800, 100);
    if (rc == 0)
      rc = right.SetPen(PR_PEN_DASHED);
    if (rc == 0)
      rc = right.DrawLine(0, 400, 1000, 0);
    if (rc == 0)
      rc = right.SetPen(PR_PEN_SOLID);
    if (rc == 0)
      rc = right.DrawRectangle(0, 500, 1000, 400);
    if (rc == 0)
      rc = right.DrawOverflowSign();
    SetIsDoneFlag(1);
    return rc;
  }
  VRX_CorePrintingJob *CreateCopy() override { return new TestPageJob(mCache); }
};

struct TestPageFactory : VRX_PrintJobFactory {
  VRX_PrintingJob *Create(U16, VRX_SharedData &cache) override { return new TestPageJob(cache); }
};

struct Pgm {
  int width = 0, height = 0;
  std::string pixels;
};

Pgm ReadPgm(const std::string &path)
{
  Pgm p;
  std::string all = ReadFile(path);
  // "P5", then width, height and the largest value, each after blanks or
  // comment lines, then one blank and the pixels
  std::istringstream in(all);
  std::string magic;
  in >> magic;
  int values[3] = {0, 0, 0};
  for (int &v : values) {
    in >> std::ws;
    while (in.peek() == '#') {
      std::string comment;
      std::getline(in, comment);
      in >> std::ws;
    }
    in >> v;
  }
  if (magic != "P5" || !in)
    return p;
  in.get();
  p.width = values[0];
  p.height = values[1];
  p.pixels = all.substr((size_t)in.tellg());
  return p;
}

TEST_F(PSFixture, ATestPageLooksLikeItsReference)
{
  PrintTestDatabase db;
  TestPrintHooks hooks;
  TestPageFactory factory;
  VRX_PrintHooks::Install(&hooks);
  VRX_PrintJobFactory::Install(&factory);
  {
    CFile out(path.c_str());
    CPostScriptDeviceContext dev(&out, "fonts", 0, 8500, 11000);
    VRX_PrintingContext ctx(db, *db.GetSharedData());
    VRX_PrintRequest request;
    request.mode = 1;
    request.users = {OVIAPI_xItemId{301, 12}};
    request.pageFlags[PR_FLAG_DAILY] = 1;
    request.dayFrom = request.dayTo = 2000;
    VRX_PrintLayout layout;
    ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dev, &request, &layout));
    ASSERT_EQ(0, VRX_OnPrint(&ctx, 1));
    EXPECT_EQ(0, ctx.GetContinuePrintingFlag());
    ASSERT_EQ(0, VRX_OnEndPrinting(&ctx));
  }
  VRX_PrintJobFactory::Install(nullptr);
  VRX_PrintHooks::Install(nullptr);
  ASSERT_TRUE(RendersWithGhostscript(path));

  std::string pgm = dir.File("page.pgm");
  std::string out;
  ASSERT_EQ(0, RunShell("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=pgmraw -r40 -dTextAlphaBits=1 "
                        "-dGraphicsAlphaBits=1 -sOutputFile='" + pgm + "' '" + path + "'", &out))
      << out;
  std::string reference = std::string(HV_SOURCE_DIR) + "/tests/print/engine/data/testpage.pgm";
  if (getenv("HV_UPDATE_REFERENCE"))
    std::filesystem::copy_file(pgm, reference, std::filesystem::copy_options::overwrite_existing);
  if (const char *shots = getenv("HV_SCREENSHOT_DIR"))
    RunShell("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=png16m -r60 -sOutputFile='" + std::string(shots) +
             "/print_testpage.png' '" + path + "'");
  Pgm got = ReadPgm(pgm), want = ReadPgm(reference);
  ASSERT_EQ(want.width, got.width);
  ASSERT_EQ(want.height, got.height);
  ASSERT_EQ(want.pixels.size(), got.pixels.size());
  ASSERT_GT(want.width, 0);
  size_t differ = 0, ink = 0;
  for (size_t i = 0; i < want.pixels.size(); i++) {
    int a = (unsigned char)want.pixels[i], b = (unsigned char)got.pixels[i];
    differ += abs(a - b) > 64;
    ink += a < 128;
  }
  EXPECT_GT(ink, 1000u);   // the reference is not blank
  EXPECT_LT(differ, want.pixels.size() / 500) << differ << " pixels differ";
}

}   // namespace
