// At scale 2 the main window's surfaces hold the picture of scale 1 with every pixel an
// s x s block, text aside (drawn at the device resolution), and clicks at device pixels
// reach the handlers in pixels.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <vector>

#include "ScaledScene.h"
#include "TextSeam.h"

namespace {

// Each scale-1 pixel must become a Scale by Scale block of device pixels.
constexpr int Scale = 2;
// Glyphs may ink a little outside their cell (the italic j reaches left of it).
constexpr int TextInkMargin = 2;

// One surface as read from the reference file: width, height, then width times height words, row
// by row from the top.
struct SurfaceWords {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> words;
};

// Runs this binary again to draw the scene at scale 1 and reads the surfaces it wrote.
std::vector<SurfaceWords> ReferenceSurfaces() {
  QTemporaryDir dir;
  const QString path = dir.filePath("reference");
  QProcess run;
  run.setProcessChannelMode(QProcess::ForwardedChannels);
  run.start(QCoreApplication::applicationFilePath(),
            {QString::fromStdString(ReferenceFlag), path});
  // Waits up to 60 seconds. A timeout, a nonzero exit or a missing file gives an empty list, which
  // the size check in the test then reports.
  if (!run.waitForFinished(60000) || run.exitCode() != 0) return {};
  std::vector<SurfaceWords> surfaces;
  std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "rb");
  if (!file) return {};
  int size[2];
  // Reads one surface after another until the header read fails at the end of the file. A surface
  // whose words come up short is dropped and ends the reading.
  while (std::fread(size, sizeof size, 1, file) == 1) {
    SurfaceWords s{size[0], size[1], std::vector<std::uint32_t>(static_cast<std::size_t>(size[0]) * size[1])};
    if (std::fread(s.words.data(), sizeof(std::uint32_t), s.words.size(), file) != s.words.size()) break;
    surfaces.push_back(std::move(s));
  }
  std::fclose(file);
  return surfaces;
}

class ScaleTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The observer is set before the scene is built, so every text cell drawn while building is
    // recorded for its surface.
    SetTextCellObserver([this](const TSurface& surface, const TRect& cell) { textCells[&surface].push_back(cell); });
    application_ = BuildScaledScene();
  }
  void TearDown() override {
    SetTextCellObserver(nullptr);
    SetModalResponder(nullptr);
    // The application is destroyed before the global form pointers are nulled, so no later test
    // reaches this test's forms through them.
    application_.reset();
    Form1 = nullptr;
    Form2 = nullptr;
  }

  // Takes coordinates in scale-1 pixels. Each recorded cell is widened by TextInkMargin on every
  // side, so a cell {10, 5, 18, 20} claims x 8 to 19 and y 3 to 21.
  bool InText(const TSurface* surface, int x, int y) const {
    const auto found = textCells.find(surface);
    if (found == textCells.end()) return false;
    for (const TRect& c : found->second)
      if (x >= c.Left - TextInkMargin && x < c.Right + TextInkMargin && y >= c.Top - TextInkMargin &&
          y < c.Bottom + TextInkMargin)
        return true;
    return false;
  }

  std::map<const TSurface*, std::vector<TRect>> textCells;

private:
  std::unique_ptr<TApplication> application_;
};

TEST_F(ScaleTest, WindowIsTwiceTheSizeInDevicePixels) {
  EXPECT_EQ(GrabClient(Form1).size(), QSize(Scale * 769, Scale * 422));
  for (const TSurface* surface : SceneSurfaces()) {
    EXPECT_EQ(surface->Scale(), Scale);
    EXPECT_EQ(surface->DeviceWidth(), Scale * surface->Width());
  }
}

TEST_F(ScaleTest, EveryPixelIsABlockOfThePictureAtScaleOne) {
  // Three of the scene's five points are poles and two are zeros. Checking these counts first
  // shows the clicks landed before the pictures are compared.
  ASSERT_EQ(Form1->Filter.Set.PoleCount, 3) << "the scene's clicks placed its poles";
  ASSERT_EQ(Form1->Filter.Set.ZeroCount, 2);
  const std::vector<SurfaceWords> reference = ReferenceSurfaces();
  const std::vector<const TSurface*> surfaces = SceneSurfaces();
  ASSERT_EQ(reference.size(), surfaces.size()) << "the run at scale 1 wrote no reference";
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    SCOPED_TRACE("surface " + std::to_string(i));
    const TSurface& s = *surfaces[i];
    const SurfaceWords& r = reference[i];
    ASSERT_EQ(s.Width(), r.width);
    ASSERT_EQ(s.Height(), r.height);
    ASSERT_EQ(s.Scale(), Scale);
    int differing = 0;
    int sharpTextBlocks = 0;
    for (int y = 0; y < s.Height(); ++y) {
      for (int x = 0; x < s.Width(); ++x) {
        // Each scale-1 pixel has a 2 by 2 block. uniform stays true only if all four words equal
        // the block's top-left word, and differ keeps the last word that differs from the
        // reference.
        const std::uint32_t expected = r.words[static_cast<std::size_t>(y) * r.width + x];
        bool uniform = true;
        std::uint32_t differ = expected;
        for (int dy = 0; dy < Scale; ++dy)
          for (int dx = 0; dx < Scale; ++dx) {
            const std::uint32_t word = s.Row(y * Scale + dy)[x * Scale + dx];
            uniform = uniform && word == s.Row(y * Scale)[x * Scale];
            if (word != expected) differ = word;
          }
        // Text is drawn at the device resolution, so its blocks are not compared. A non-uniform
        // block there counts as sharp text instead, and at least one is required.
        if (InText(&s, x, y)) {
          if (!uniform) ++sharpTextBlocks;
          continue;
        }
        // Only the first ten differences are reported one by one; the count still covers them all.
        if (differ != expected && ++differing <= 10)
          ADD_FAILURE() << "pixel (" << x << ", " << y << "): scale 1 has " << std::hex << expected
                        << ", its block at scale 2 has " << differ << std::dec;
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(sharpTextBlocks, 0) << "text drawn at the device resolution";
  }
}

TEST_F(ScaleTest, ClickAtDevicePixelReachesTheHandlerInPixels) {
  std::vector<TPoint> received;
  // The scene's own handler is saved here and put back after the clicks.
  const TMouseEvent handler = Form1->PaintBox1->OnMouseDown;
  Form1->PaintBox1->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) {
    received.push_back(TPoint{X, Y});
  };
  static const TPoint pixels[] = {{0, 0}, {159, 159}, {317, 317}, {37, 201}};
  // Each pixel is clicked at twice its coordinates, so (317, 317) becomes device (634, 634), and
  // the handler must get back the scale-1 pixel.
  for (const TPoint& p : pixels) ClickAtDevicePixel(Scale * p.x, Scale * p.y);
  Form1->PaintBox1->OnMouseDown = handler;
  ASSERT_EQ(received.size(), std::size(pixels));
  for (std::size_t i = 0; i < received.size(); ++i) EXPECT_EQ(received[i], pixels[i]) << "click " << i;
}

}  // namespace
