// The paint cycle: what runs when, in which order, on which pixels, and what stays.
#include <gtest/gtest.h>

#include <QExposeEvent>
#include <QPaintEvent>
#include <QWindow>

#include <string>
#include <vector>

#include "Dialogs.h"
#include "Native.h"
#include "PaintBox.h"
#include "Panel.h"
#include "Surface.h"
#include "TestSupport.h"

namespace {

using Log = std::vector<std::string>;

// A form with a paint box on it and a panel holding a second paint box (alClient); each
// paint handler writes its name to the log.
class PaintCycleTest : public ::testing::Test {
public:
  // The client area of the form. SetUp adds TForm's frame to it, so the client is exactly 300 by
  // 200, and the image-size checks rely on that.
  static constexpr int ClientWidth = 300;
  static constexpr int ClientHeight = 200;
  // The form and the panel get different colours, so a sampled pixel tells which of them painted
  // it.
  static constexpr TColor FormColor = clSilver;
  static constexpr TColor PanelColor = clLime;

  // Each test starts after the first show has been fully processed. ProcessMessages runs the first
  // paint cycle, firstLog keeps its log and log is emptied, so a test's log holds only what its
  // own actions caused.
  void SetUp() override {
    app.Initialize();
    form = new TForm(&app);
    // The outer size is the client size plus the frame, which makes the client 300 by 200.
    form->SetBounds(40, 30, ClientWidth + TForm::FrameWidth, ClientHeight + TForm::FrameHeight);
    form->SetColor(FormColor);
    formBox = new TPaintBox(form);
    formBox->SetParent(form);
    // The box covers form pixels x 10 to 109 and y 20 to 99, and the pixel and clipping checks
    // below depend on these ranges.
    formBox->SetBounds(10, 20, 100, 80);
    panel = new TPanel(form);
    panel->SetParent(form);
    // The panel covers x 150 to 269 and y 20 to 119 of the form's client.
    panel->SetBounds(150, 20, 120, 100);
    panel->SetColor(PanelColor);
    // The form owns this box but the panel is its parent, so the panel's cycle draws it, not the
    // form's.
    panelBox = new TPaintBox(form);
    panelBox->SetParent(panel);
    // alClient fills the panel inside its bevel. The expectations below put that at {1, 1, 119,
    // 99} in the 120 by 100 panel.
    panelBox->SetAlign(alClient);
    // The handlers only log their names, so tests can check which cycles ran and in what order.
    // Tests that draw replace them.
    form->OnPaint = [this](TObject*) { log.push_back("form"); };
    formBox->OnPaint = [this](TObject*) { log.push_back("formBox"); };
    panelBox->OnPaint = [this](TObject*) { log.push_back("panelBox"); };
    form->Show();
    app.ProcessMessages();
    firstLog = log;
    log.clear();
  }

  // The native widget behind the form, used to send exposes, repaint, resize and read the screen.
  QWidget* Window() const { return NativeWidget(form); }

  TApplication app;
  TForm* form = nullptr;
  TPaintBox* formBox = nullptr;
  TPanel* panel = nullptr;
  TPaintBox* panelBox = nullptr;
  Log log;
  // The log of the first show, kept before SetUp clears log.
  Log firstLog;
};

TEST_F(PaintCycleTest, FirstShowPaintsTheFormItsBoxThenThePanelBox) {
  EXPECT_EQ(firstLog, (Log{"form", "formBox", "panelBox"}));
}

TEST_F(PaintCycleTest, InvalidateRepaintsOnlyTheParentAndLater) {
  static const struct {
    const char* name;
    bool formBox;
    bool panelBox;
    Log expected;
  } cases[] = {
      // The form's cycle runs its own handler, then its box; the panel only blits.
      {"form box", true, false, {"form", "formBox"}},
      // The panel repaints on its own; the form is not touched.
      {"panel box", false, true, {"panelBox"}},
      // Qt paints a window before its children, whatever order the requests came in.
      {"both, panel box first", true, true, {"form", "formBox", "panelBox"}},
  };
  // log is cleared for each case, so each case sees only its own repaint. The panel box is always
  // invalidated first, and the third case shows that this order does not set the order of the
  // handlers.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    if (c.panelBox) panelBox->Invalidate();
    if (c.formBox) formBox->Invalidate();
    // Invalidate only queues a repaint, so the handlers must wait for the message loop.
    EXPECT_EQ(log, Log{}) << "a handler ran inside Invalidate";
    app.ProcessMessages();
    EXPECT_EQ(log, c.expected);
  }
}

// The pixels follow from SetUp. The box fills x 10 to 109 and y 20 to 99 with red, and one pixel
// past each side keeps the form colour. The panel's outer ring is its bevel: highlight on the top
// and left edges, shadow on the bottom and right. The panel colour starts one pixel in.
TEST_F(PaintCycleTest, CycleFillsClipsAndDrawsTheBevel) {
  formBox->OnPaint = [this](TObject*) {
    TCanvas& canvas = formBox->Canvas();
    canvas.Brush.Color = clRed;
    canvas.FillRect(TRect{-50, -50, 500, 500});  // far beyond the box: clipped to it
  };
  // Neither invalidation is processed here, so the checks rely on the pending cycles having been
  // painted by the time GrabClient returns.
  formBox->Invalidate();
  panelBox->Invalidate();
  const QImage image = GrabClient(form);
  ASSERT_EQ(image.size(), QSize(ClientWidth, ClientHeight));
  static const struct {
    const char* name;
    int x, y;
    TColor expected;
  } cases[] = {
      {"form background", 5, 5, FormColor},
      {"box top-left", 10, 20, clRed},
      {"box bottom-right", 109, 99, clRed},
      {"left of the box", 9, 50, FormColor},
      {"right of the box", 110, 50, FormColor},
      {"above the box", 50, 19, FormColor},
      {"below the box", 50, 100, FormColor},
      {"panel bevel top-left", 150, 20, ColorToRGB(clBtnHighlight)},
      {"panel bevel top", 200, 20, ColorToRGB(clBtnHighlight)},
      {"panel bevel left", 150, 70, ColorToRGB(clBtnHighlight)},
      {"panel bevel bottom", 200, 119, ColorToRGB(clBtnShadow)},
      {"panel bevel right", 269, 70, ColorToRGB(clBtnShadow)},
      {"panel bevel bottom-right", 269, 119, ColorToRGB(clBtnShadow)},
      {"panel inside the bevel", 151, 21, PanelColor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Colours go through Hex so a failure prints readable values. The bevel's expected colours go
    // through ColorToRGB, because the image holds RGB values.
    EXPECT_EQ(Hex(c.expected), Hex(PixelColor(image, c.x, c.y))) << "at " << c.x << ", " << c.y;
  }
}

// The box's canvas origin is moved by the bevel, so box coordinate (0, 0) lands on panel pixel (1,
// 1).
TEST_F(PaintCycleTest, AlignedBoxFillsThePanelInsideTheBevel) {
  EXPECT_EQ(panelBox->BoundsRect(), (TRect{TPanel::BevelWidth, TPanel::BevelWidth, 120 - TPanel::BevelWidth,
                                           100 - TPanel::BevelWidth}));
  EXPECT_EQ(panelBox->Canvas().Origin(), (TPoint{TPanel::BevelWidth, TPanel::BevelWidth}));
}

// Invalidating the form's box also runs the form's own cycle, as the first invalidate case shows,
// so each loop pass runs form->OnPaint once.
TEST_F(PaintCycleTest, FormCanvasKeepsItsStateFromPaintToPaint) {
  std::vector<TFont> fontAtStart;
  std::vector<TPoint> penAtStart;
  form->OnPaint = [&](TObject*) {
    TCanvas& canvas = form->Canvas();
    fontAtStart.push_back(canvas.Font);
    penAtStart.push_back(canvas.PenPos);
    // The next paint must find at its start whatever this paint changes here.
    canvas.Font.Height = 12;
    canvas.MoveTo(7, 8);
  };
  // Set between paints; the last check shows that neither cycle reset it.
  form->Canvas().Brush.Style = bsClear;  // set outside any paint
  for (int i = 0; i < 2; ++i) {
    formBox->Invalidate();
    app.ProcessMessages();
  }
  ASSERT_EQ(fontAtStart.size(), 2u);
  EXPECT_EQ(fontAtStart[0].Height, -12) << "the form's own font at the first paint";
  EXPECT_EQ(fontAtStart[1].Height, 12) << "the height the previous paint left";
  EXPECT_EQ(penAtStart[1], (TPoint{7, 8}));
  EXPECT_EQ(form->Canvas().Brush.Style, bsClear);
}

// At the start of each paint a box canvas is reset to the box's font and a solid brush in the
// parent's colour. The pen and pen position carry over, including a pen width set between paints.
TEST_F(PaintCycleTest, BoxCanvasGetsFontAndBrushBeforeEachPaintAndKeepsTheRest) {
  TFont boxFont;
  boxFont.Name = FixedGothic;
  boxFont.Height = -14;
  formBox->SetFont(boxFont);
  struct Start {
    TFont font;
    TBrush brush;
    TPen pen;
    TPoint penPos;
  };
  std::vector<Start> starts;
  formBox->OnPaint = [&](TObject*) {
    TCanvas& canvas = formBox->Canvas();
    starts.push_back(Start{canvas.Font, canvas.Brush, canvas.Pen, canvas.PenPos});
    canvas.Font.Height = 20;
    canvas.Brush.Color = clRed;
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clBlue;
    canvas.MoveTo(3, 4);
  };
  formBox->Invalidate();
  app.ProcessMessages();
  // Changed between the two paints; the second paint must start with it.
  formBox->Canvas().Pen.Width = 3;  // set outside any paint
  formBox->Invalidate();
  app.ProcessMessages();
  ASSERT_EQ(starts.size(), 2u);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE("paint " + std::to_string(i));
    // Both paints start from the box's font, even though the first paint left Height at 20.
    EXPECT_EQ(starts[i].font, boxFont);
    EXPECT_EQ(Hex(starts[i].brush.Color), Hex(FormColor)) << "the box's colour is its parent's";
    EXPECT_EQ(starts[i].brush.Style, bsSolid);
  }
  EXPECT_EQ(Hex(starts[1].pen.Color), Hex(clBlue));
  EXPECT_EQ(starts[1].pen.Width, 3);
  EXPECT_EQ(starts[1].penPos, (TPoint{3, 4}));
}

// Drawing on a box's canvas outside a paint cycle writes the surface at once and reaches the
// screen at the next message processing, with no handler run. An expose only blits the kept
// surface, so the line survives it. Invalidate runs a full cycle whose handlers do not draw the
// line again.
TEST_F(PaintCycleTest, DrawingOutsideAPaintReachesTheScreenWithoutOne) {
  static const struct {
    const char* name;
    // A pointer to member, so each case picks its box from the fixture at run time.
    TPaintBox* PaintCycleTest::*box;
    int formX, formY;  // the box's pixel (2, 0) in the form's client area
  } cases[] = {
      {"box on the form", &PaintCycleTest::formBox, 12, 20},
      {"box on the panel", &PaintCycleTest::panelBox, 150 + 1 + 2, 20 + 1},
  };
  // For the panel box, pixel (2, 0) sits at form x 150 + 1 + 2 = 153 (panel left, bevel, pixel)
  // and at form y 20 + 1 = 21.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPaintBox* box = this->*c.box;
    log.clear();
    TCanvas& canvas = box->Canvas();
    canvas.Pen.Color = clRed;
    canvas.MoveTo(0, 0);
    canvas.LineTo(40, 0);
    EXPECT_EQ(Hex(canvas.Pixel(2, 0)), Hex(clRed)) << "the surface changes at once";
    app.ProcessMessages();
    EXPECT_EQ(Hex(ScreenColor(Window(), c.formX, c.formY)), Hex(clRed)) << "on the screen";
    Window()->repaint();  // an expose: blits only
    app.ProcessMessages();
    EXPECT_EQ(Hex(ScreenColor(Window(), c.formX, c.formY)), Hex(clRed)) << "after an expose";
    EXPECT_EQ(log, Log{}) << "no paint handler ran";
    box->Invalidate();
    app.ProcessMessages();
    // The full cycle redraws the box, and the log-only handlers leave the line out.
    EXPECT_NE(Hex(ScreenColor(Window(), c.formX, c.formY)), Hex(clRed)) << "gone after a repaint";
  }
}

// The window system uncovers part of the window (another window closed over it, say):
// every window whose own area was uncovered runs its paint cycle, handlers included.
TEST_F(PaintCycleTest, UncoveringRepaintsWhatWasUncovered) {
  static const struct {
    const char* name;
    QRect uncovered;  // in the form's client pixels
    Log expected;
  } cases[] = {
      {"the whole window", QRect(0, 0, ClientWidth, ClientHeight), {"form", "formBox", "panelBox"}},
      {"the form's box alone", QRect(20, 30, 40, 40), {"form", "formBox"}},
      {"a corner of the form away from every box", QRect(0, 150, 30, 30), {"form", "formBox"}},
      {"inside the panel", QRect(160, 30, 40, 40), {"panelBox"}},
      {"across the panel's left edge", QRect(140, 30, 20, 20), {"form", "formBox", "panelBox"}},
  };
  // The expose goes straight to the window's QWindow with the uncovered region. Any uncovered form
  // pixel runs both the form and formBox handlers, even far from the box. A region wholly inside
  // the panel leaves the form alone, and x 140 to 159 crosses the panel's left edge at 150, so it
  // runs both.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    QExposeEvent expose{QRegion(c.uncovered)};
    QCoreApplication::sendEvent(Window()->windowHandle(), &expose);
    app.ProcessMessages();
    EXPECT_EQ(log, c.expected);
  }
}

// The fill turns blue only after the first paint. Blue at (50, 50) therefore shows that exposing
// the whole window reran the handler rather than blitting the earlier red surface.
TEST_F(PaintCycleTest, UncoveringShowsTheNewPicture) {
  TColor fill = clRed;
  formBox->OnPaint = [&](TObject*) {
    formBox->Canvas().Brush.Color = fill;
    formBox->Canvas().FillRect(TRect{0, 0, 100, 80});
  };
  formBox->Invalidate();
  app.ProcessMessages();
  fill = clBlue;
  QExposeEvent expose{QRegion(0, 0, ClientWidth, ClientHeight)};
  QCoreApplication::sendEvent(Window()->windowHandle(), &expose);
  app.ProcessMessages();
  EXPECT_EQ(Hex(ScreenColor(Window(), 50, 50)), Hex(clBlue));
}

// Records the regions of the paint events a widget gets.
class PaintRegions : public QObject {
public:
  // The filter goes away when this object is destroyed, which limits the recording to the scope of
  // one case.
  explicit PaintRegions(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    // Regions are united, so several paint events in one case add up. Returning false lets each
    // event go on to the widget.
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

// A repaint puts on the screen what its cycle changed, and only that.
TEST_F(PaintCycleTest, RepaintShowsOnlyWhatChanged) {
  static const struct {
    const char* name;
    TColor fill;
    QRegion expected;  // what Qt repaints, in the form's client pixels
  } cases[] = {
      {"the box turns red", clRed, QRegion(10, 20, 100, 80)},
      {"the same picture again", clRed, QRegion()},
      {"the box turns blue", clBlue, QRegion(10, 20, 100, 80)},
  };
  TColor fill = clRed;
  formBox->OnPaint = [&](TObject*) {
    formBox->Canvas().Brush.Color = fill;
    formBox->Canvas().FillRect(TRect{0, 0, 100, 80});
  };
  // A new recorder per case starts from an empty region. The second case repeats the same red and
  // expects an empty region, so a cycle that changes no pixels sends nothing to the screen.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PaintRegions regions(Window());
    fill = c.fill;
    log.clear();
    formBox->Invalidate();
    app.ProcessMessages();
    // Only "form" appears, because the box's handler here draws instead of logging.
    EXPECT_EQ(log, Log{"form"}) << "the handlers run at every repaint";
    EXPECT_EQ(regions.painted, c.expected);
    EXPECT_EQ(Hex(ScreenColor(Window(), 50, 50)), Hex(c.fill)) << "on the screen";
    EXPECT_EQ(Hex(ScreenColor(Window(), 5, 5)), Hex(FormColor)) << "on the screen";
  }
}

// The responder's callback reads the screen when the box is requested. (12, 20) is box pixel (2,
// 0) on the red line, so red there means the outside drawing reached the screen before the box,
// with no paint handler run.
TEST_F(PaintCycleTest, ModalBoxOpensOnlyAfterOutsideDrawingIsOnScreen) {
  TColor seen = clBlack;
  RecordingResponder responder(mrOk, [&](const ModalBoxRequest&) { seen = ScreenColor(Window(), 12, 20); });
  TCanvas& canvas = formBox->Canvas();
  canvas.Pen.Color = clRed;
  canvas.MoveTo(0, 0);
  canvas.LineTo(40, 0);
  ShowMessage("確かめます");
  EXPECT_EQ(Hex(seen), Hex(clRed));
  EXPECT_EQ(log, Log{});
}

// Whether it comes through SetBounds or through the native window, a resize makes the outer size,
// client width and surface follow the new client size, and every child keeps its bounds. The form
// and its box repaint, the panel does not, and the new bottom-right pixel has the form colour.
TEST_F(PaintCycleTest, ResizingTheFormResizesOnlyItsSurface) {
  static const struct {
    const char* name;
    bool byTheUser;  // resized through the window, not through SetBounds
    int clientWidth, clientHeight;
  } cases[] = {
      {"SetBounds, larger", false, 400, 300},
      {"SetBounds, smaller than a box", false, 120, 60},
      {"the window, larger", true, 500, 350},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    if (c.byTheUser) {
      Window()->resize(c.clientWidth, c.clientHeight);
    } else {
      // Left and Top are passed back, so only the size changes.
      form->SetBounds(form->Left(), form->Top(), c.clientWidth + TForm::FrameWidth,
                      c.clientHeight + TForm::FrameHeight);
    }
    EXPECT_EQ(form->Width(), c.clientWidth + TForm::FrameWidth);
    EXPECT_EQ(form->Height(), c.clientHeight + TForm::FrameHeight);
    EXPECT_EQ(form->ClientWidth(), c.clientWidth);
    EXPECT_EQ(form->Surface()->Width(), c.clientWidth);
    EXPECT_EQ(form->Surface()->Height(), c.clientHeight);
    EXPECT_EQ(formBox->BoundsRect(), (TRect{10, 20, 110, 100}));
    EXPECT_EQ(panel->BoundsRect(), (TRect{150, 20, 270, 120}));
    EXPECT_EQ(panelBox->BoundsRect(), (TRect{1, 1, 119, 99}));
    const QImage image = GrabClient(form);
    EXPECT_EQ(log, (Log{"form", "formBox"})) << "the whole form repaints";
    ASSERT_EQ(image.size(), QSize(c.clientWidth, c.clientHeight));
    // In the smaller case, (119, 59) lies right of the box's x range of 10 to 109, so it still has
    // the form colour.
    EXPECT_EQ(Hex(PixelColor(image, c.clientWidth - 1, c.clientHeight - 1)), Hex(FormColor));
  }
}

// A move changes only the position, and no paint handler runs.
TEST_F(PaintCycleTest, MovingTheFormRunsNoPaintHandler) {
  form->SetBounds(90, 80, form->Width(), form->Height());
  app.ProcessMessages();
  EXPECT_EQ(Window()->pos(), QPoint(90, 80));
  EXPECT_EQ(log, Log{});
}

// The 50 by 40 client cuts the box, which covers x 10 to 109 and y 20 to 99, down to {10, 20, 50,
// 40}. The last client pixel (49, 39) is red from the box's fill.
TEST_F(PaintCycleTest, ShrunkFormClipsItsBoxToTheSurface) {
  form->SetBounds(form->Left(), form->Top(), 50 + TForm::FrameWidth, 40 + TForm::FrameHeight);
  // The handler is set after the resize, yet the grabbed image shows its fill, so a cycle has run
  // by the time the image is taken.
  formBox->OnPaint = [this](TObject*) {
    formBox->Canvas().Brush.Color = clRed;
    formBox->Canvas().FillRect(TRect{0, 0, 100, 80});
  };
  const QImage image = GrabClient(form);
  EXPECT_EQ(formBox->Canvas().ClipRect(), (TRect{10, 20, 50, 40}));
  EXPECT_EQ(Hex(PixelColor(image, 49, 39)), Hex(clRed));
}

}  // namespace
