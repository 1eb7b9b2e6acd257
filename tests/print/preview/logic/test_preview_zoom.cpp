/* The preview device's zoom logic without a display: fitting a sheet into
** the port, the zoom steps and their limits, zooming about a point, and
** ports of zero size. */
#include "print_support.h"

#include "VRX_PreviewDeviceContext.h"

namespace {

/* The zoom logic over a sheet of the given size; drawing does nothing. */
class ZoomDevice : public VRX_PreviewDeviceContext {
public:
  ZoomDevice(long width, long height, long dpi, long maximum = 200)
      : VRX_PreviewDeviceContext(maximum), mWidth(width), mHeight(height)
  {
    SetDeviceResolution(dpi, dpi);
    InitializeCoordinateSystem(nullptr);
  }
  int PrepareSheet() override { return 0; }
  int DrawOnSheet() override { return 0; }
  int IsLandscape() override { return 0; }
  U16 GetProductStringID() const override { return 18004; }
  int DrawLine(long, long, long, long) override { return 0; }
  int DrawRectangle(long, long, long, long) override { return 0; }
  int DrawGrayRectangle(long, long, long, long) override { return 0; }
  int DrawWhiteRectangle(long, long, long, long) override { return 0; }
  int DrawOverflowSign(long, long, long, long) override { return 0; }
  int DrawText(long, long, const char *) override { return 0; }
  long GetStringLength(const char *) override { return 0; }
  long GetStringHeight(const char *) override { return 0; }
  int vSetFont(PR_FONTNAME, PR_FONTSTYLE, PR_SIZE) override { return 0; }
  int vSetPen(PR_SIZE) override { return 0; }
  int vSetPen(PR_PENSTYLE) override { return 0; }
  int vInitializeResources(const char *, const char *, PR_FontMetrics *) override { return 0; }
  int vInitializeCoordinateSystem(long *l, long *t, long *r, long *b, long *pl, long *pt, long *pr,
                                  long *pb) override
  {
    *l = *t = *pl = *pt = 0;
    *r = *pr = mWidth;
    *b = *pb = mHeight;
    return 0;
  }
  long Zoom() const
  {
    long x = 0;
    GetScallingFactor(&x, nullptr);
    return x;
  }
  long mWidth, mHeight;
};

struct PreviewZoom : ::testing::Test {
  CountingAlerts alerts;
  void SetUp() override { VRX_SetAppHooks(&alerts); }
  void TearDown() override { VRX_SetAppHooks(nullptr); }
};

}  // namespace

TEST_F(PreviewZoom, LetterInA600By500PortAt75DpiFitsAt57Percent)
{
  ZoomDevice d(8500, 11000, 75);
  VRX_PreviewCoordinates c;
  d.FullPage(600, 500, &c);
  EXPECT_EQ(57, d.GetMinimumZoom());
  EXPECT_EQ(57, d.Zoom());
  // the sheet: 638 x 825 pixels at 100 percent, times 0.57, centred
  EXPECT_EQ(363, c.pageWidth);
  EXPECT_EQ(470, c.pageHeight);
  EXPECT_EQ(118, c.xOffset);
  EXPECT_EQ(15, c.yOffset);
  EXPECT_EQ(599, c.totalWidth);
  EXPECT_EQ(500, c.totalHeight);
  EXPECT_TRUE(d.IsZoomOutDisable());
  EXPECT_FALSE(d.IsZoomInDisable());
  // later conversions use 75 x 57 / 100 = 42 dots per inch
  EXPECT_EQ(462, d.ToDeviceCoordinateY(11000));

  // a sheet wider than the port keeps a tenth of an inch (at 100 percent)
  d.ZoomIn(&c);
  EXPECT_EQ(8, c.xOffset);
  EXPECT_EQ(654, c.totalWidth);
}

TEST_F(PreviewZoom, StepsInAndOutBetweenTheFitAndTheMaximum)
{
  ZoomDevice d(8500, 11000, 100);
  // a port whose fit is 73 percent: 850 x 100 / 1100 = 77, times 0.95
  d.FullPage(2000, 850, nullptr);
  ASSERT_EQ(73, d.GetMinimumZoom());
  struct Step { bool in; long zoom; int further; };
  const Step steps[] = {{true, 100, 1},  {true, 150, 1},  {true, 200, 0},
                        {false, 150, 1}, {false, 100, 1}, {false, 73, 0}};
  for (const Step &s : steps) {
    VRX_PreviewCoordinates c;
    int further = s.in ? d.ZoomIn(&c) : d.ZoomOut(&c);
    EXPECT_EQ(s.zoom, d.Zoom()) << (s.in ? "in to " : "out to ") << s.zoom;
    EXPECT_EQ(s.further, further) << s.zoom;
    EXPECT_EQ(s.in ? !s.further : 0, d.IsZoomInDisable()) << s.zoom;
    EXPECT_EQ(s.in ? 0 : !s.further, d.IsZoomOutDisable()) << s.zoom;
    EXPECT_EQ(850 * s.zoom / 100, c.pageWidth) << s.zoom;
  }
  EXPECT_EQ(0, alerts.errors);
}

TEST_F(PreviewZoom, AFitAbove100IsLoweredAndZoomOutStopsAtTheFit)
{
  ZoomDevice d(1000, 1000, 75);   // a small sheet in a big port
  d.FullPage(2000, 2000, nullptr);
  EXPECT_EQ(100, d.GetMinimumZoom());
  EXPECT_EQ(1, d.ZoomIn(nullptr));
  EXPECT_EQ(150, d.Zoom());
  EXPECT_EQ(0, d.ZoomIn(nullptr));
  EXPECT_EQ(200, d.Zoom());

  ZoomDevice f(1000, 1000, 75, 200);
  f.FullPage(2000, 2000, nullptr);
  f.ZoomIn(nullptr);
  EXPECT_EQ(150, f.Zoom());
  EXPECT_EQ(0, f.ZoomOut(nullptr));
  EXPECT_EQ(100, f.Zoom());
  EXPECT_TRUE(f.IsZoomOutDisable());
}

TEST_F(PreviewZoom, AStepWhereNoneIsPossibleShowsTheAlertAndChangesNothing)
{
  ZoomDevice d(8500, 11000, 75);
  d.FullPage(600, 500, nullptr);
  VRX_PreviewCoordinates before, after;
  d.GetPreviewCoordinates(&before);
  EXPECT_EQ(0, d.ZoomOut(&after));
  EXPECT_EQ(57, d.Zoom());
  EXPECT_EQ(1, alerts.errors);
  d.ZoomIn(nullptr);
  d.ZoomIn(nullptr);
  d.ZoomIn(nullptr);
  EXPECT_EQ(200, d.Zoom());
  EXPECT_EQ(0, d.ZoomIn(nullptr));
  EXPECT_EQ(200, d.Zoom());
  ASSERT_EQ(2, alerts.errors);
  EXPECT_NE(std::string::npos, alerts.texts[0].find("VRX_PreviewDeviceContext"));
  EXPECT_NE(std::string::npos, alerts.texts[0].find("20"));
  EXPECT_NE(std::string::npos, alerts.texts[1].find("10"));
}

TEST_F(PreviewZoom, ZoomAboutAPointCentresItAsFarAsThePictureAllows)
{
  ZoomDevice d(8500, 11000, 75);
  d.FullPage(600, 500, nullptr);
  VRX_PreviewCoordinates c0;
  d.GetPreviewCoordinates(&c0);
  // the middle of the picture stays in the middle
  long x = -1, y = -1;
  VRX_PreviewCoordinates c;
  ASSERT_EQ(1, d.ZoomIn(c0.totalWidth / 2, c0.totalHeight / 2, &c, &x, &y));
  EXPECT_EQ(100, d.Zoom());
  EXPECT_EQ(c.totalWidth * (c0.totalWidth / 2 * 1000 / c0.totalWidth) / 1000 - 300, x);
  EXPECT_EQ(c.totalHeight * (c0.totalHeight / 2 * 1000 / c0.totalHeight) / 1000 - 250, y);
  // the right edge: the picture's right edge at the port's right edge
  ASSERT_EQ(1, d.ZoomIn(c.totalWidth - 1, 0, &c, &x, &y));
  EXPECT_EQ(150, d.Zoom());
  EXPECT_EQ(c.totalWidth - 600, x);
  EXPECT_EQ(0, y);
  d.ZoomIn(nullptr);
  EXPECT_EQ(0, d.ZoomIn(10, 10, &c, &x, &y));   // disabled: nothing happens
  EXPECT_EQ(200, d.Zoom());
  EXPECT_EQ(0, alerts.errors);
}

TEST_F(PreviewZoom, AZeroPortOrSheetDividesByNothing)
{
  struct Case { long w, h, pw, ph, fit; };
  const Case cases[] = {
      {8500, 11000, 0, 0, 95},      // no port at all: 100, times 95 / 100
      {8500, 11000, 600, 0, 89},    // only the width decides: 600 x 100 / 638 = 94
      {8500, 11000, 0, 500, 57},    // only the height
      {0, 0, 600, 500, 95},         // an empty sheet
  };
  for (const Case &k : cases) {
    ZoomDevice d(k.w, k.h, 75);
    VRX_PreviewCoordinates c;
    d.FullPage(k.pw, k.ph, &c);
    EXPECT_EQ(k.fit, d.GetMinimumZoom()) << k.w << " " << k.pw << "x" << k.ph;
    long x = 0, y = 0;
    VRX_PreviewCoordinates z;
    EXPECT_EQ(1, d.ZoomIn(0, 0, &z, &x, &y));
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
  }
}
