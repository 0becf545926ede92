#include "WinControl.h"

#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Dispatch.h"
#include "NativeWidget.h"
#include "NativeControl.h"
#include "Surface.h"
#include "SurfaceWidget.h"

// The surface of a form or panel and the state of its paint cycle.
struct TPaintHost {
  TSurface surface;
  TCanvas canvas;
  bool pending = false;      // a full paint cycle was asked for
  bool painted = false;      // a paint cycle has run since the surface was sized
  bool inCycle = false;      // the paint cycle is running: drawing needs no blit of its own
  bool blitPending = false;  // drawn on outside a cycle; the screen has not seen it yet
  bool cyclesScheduled = false;     // a top-level window: a run of pending cycles is posted
  std::vector<std::uint32_t> shown;  // the words of the previous cycle's picture
};

namespace {
// The windows with a surface, for FlushSurfaceBlits.
std::vector<TWinControl*>& SurfacedWindows() {
  static std::vector<TWinControl*> windows;
  return windows;
}
// The device pixels where `now` differs from `before` (both the surface's size), as
// pixels of the surface: one rectangle per run of changed rows.
QRegion ChangedRegion(const TSurface& surface, const std::vector<std::uint32_t>& before) {
  QRegion changed;
  const int width = surface.DeviceWidth();
  const int s = surface.Scale();
  int runStart = -1, runLeft = width, runRight = -1;
  auto closeRun = [&](int end) {
    if (runStart < 0) return;
    const int top = runStart / s;
    const int bottom = (end + s - 1) / s;
    const int left = runLeft / s;
    const int right = runRight / s + 1;
    changed += QRect(left, top, right - left, bottom - top);
    runStart = -1;
    runLeft = width;
    runRight = -1;
  };
  for (int y = 0; y < surface.DeviceHeight(); ++y) {
    const std::uint32_t* now = surface.Row(y);
    const std::uint32_t* old = before.data() + static_cast<std::size_t>(y) * width;
    if (std::memcmp(now, old, static_cast<std::size_t>(width) * sizeof(std::uint32_t)) == 0) {
      closeRun(y);
      continue;
    }
    int left = 0;
    while (now[left] == old[left]) ++left;
    int right = width - 1;
    while (now[right] == old[right]) --right;
    if (runStart < 0) runStart = y;
    runLeft = std::min(runLeft, left);
    runRight = std::max(runRight, right);
  }
  closeRun(surface.DeviceHeight());
  return changed;
}

}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

void TWinControl::ShowSurfaceIn(SurfaceWidget* widget) {
  widget->OnPaintEvent = [this] { return BeginPaintEvent(); };
  widget->SurfaceToShow = [this]() -> const TSurface* { return Surface(); };
  widget->BackgroundColor = [this] { return Color(); };
  widget->OnPostedPaintCycles = [this] { RunPostedPaintCycles(); };
  widget->OnUncovered = [this](const QRegion& uncovered) { RepaintUncovered(uncovered); };
  Native().widget = widget;
}

TWinControl::~TWinControl() {
  DestroyComponents();
  // Children owned elsewhere leave this window while it is still whole.
  while (!controls_.empty()) controls_.back()->SetParent(nullptr);
  if (auto* widget = dynamic_cast<SurfaceWidget*>(Native().widget.data())) widget->Detach();
  auto& windows = SurfacedWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  if (control->TabOrder() < 0) control->tabOrder_ = static_cast<int>(controls_.size()) - 1;
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void TWinControl::ApplyTabOrder() {
  // Qt's focus chain is set pairwise; the children that take the keyboard focus (or pass
  // it on to a child of theirs) are chained in TabOrder, ties in the order of insertion.
  std::vector<TControl*> ordered(controls_);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
  QWidget* previous = nullptr;
  for (TControl* control : ordered) {
    QWidget* widget = NativeWidget(control);
    if (!widget || !dynamic_cast<TWinControl*>(control)) continue;
    if (!(widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  for (TControl* control : controls_)
    if (control->ParentFont()) control->FontChanged();
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  for (TControl* control : controls_)
    if (control->ParentColor()) control->ColorChanged();
  InvalidateSurface();
}

TSurface* TWinControl::Surface() const { return host_ ? &host_->surface : nullptr; }

TCanvas& TWinControl::SurfaceCanvas() {
  if (!host_) SetSurfaceSize(0, 0);
  return host_->canvas;
}

void TWinControl::SetSurfaceSize(int width, int height) {
  if (!host_) {
    host_ = std::make_unique<TPaintHost>();
    host_->surface.OnChanged = [this] { SurfaceChanged(); };
    SurfacedWindows().push_back(this);
  }
  TPaintHost& host = *host_;
  width = std::max(0, width);
  height = std::max(0, height);
  const int scale = DeviceScale();
  if (host.surface.Width() != width || host.surface.Height() != height || host.surface.Scale() != scale ||
      !host.canvas.Surface()) {
    host.surface.Resize(width, height, ColorToRGB(Color()), scale);
    host.canvas.Attach(&host.surface, TPoint{0, 0}, TRect{0, 0, width, height});
    for (TControl* control : std::vector<TControl*>(controls_)) control->ParentResized();
    InvalidateSurface();
  }
}

void TWinControl::InvalidateSurface() {
  if (!host_) return;
  host_->pending = true;
  // The cycles run from the message loop, the whole window's at once, parents first; a
  // window never shown yet paints in its first paint event instead.
  TWinControl* top = this;
  while (top->Parent() && top->Parent()->host_) top = top->Parent();
  if (top->host_->cyclesScheduled) return;
  if (auto* widget = dynamic_cast<SurfaceWidget*>(top->Native().widget.data())) {
    top->host_->cyclesScheduled = true;
    widget->PostPaintCycles();
  }
}

void TWinControl::RunPostedPaintCycles() {
  if (!host_) return;
  host_->cyclesScheduled = false;
  RunPendingCycles();
}

void TWinControl::RunPendingCycles() {
  QWidget* widget = Native().widget;
  if (!host_ || !widget || !widget->isVisible()) return;
  if (!host_->painted) {
    widget->update();
  } else if (host_->pending) {
    RunPaintCycleAndShowChanges();
  }
  for (TControl* control : std::vector<TControl*>(controls_))
    if (auto* child = dynamic_cast<TWinControl*>(control)) child->RunPendingCycles();
}

bool TWinControl::RepaintPending() const { return host_ && (host_->pending || !host_->painted); }

bool TWinControl::BlitPending() const { return host_ && host_->blitPending; }

void TWinControl::RepaintUncovered(const QRegion& uncovered) {
  if (!host_) return;
  QRegion own = uncovered.intersected(QRect(0, 0, host_->surface.Width(), host_->surface.Height()));
  for (TControl* control : controls_) {
    auto* child = dynamic_cast<TWinControl*>(control);
    if (!child || !child->host_ || !child->Visible()) continue;
    const QRect area(child->Left(), child->Top(), child->Width(), child->Height());
    child->RepaintUncovered(uncovered.intersected(area).translated(-child->Left(), -child->Top()));
    own -= area;
  }
  if (!own.isEmpty()) InvalidateSurface();
}

int TWinControl::DeviceScale() const {
  const QWidget* widget = Native().widget;
  return widget ? std::max(1, static_cast<int>(std::lround(widget->devicePixelRatioF()))) : 1;
}

bool TWinControl::BeginPaintEvent() {
  if (!host_) return false;
  // A window moved to a screen of another scale gets a surface of that scale.
  if (host_->surface.Scale() != DeviceScale()) SetSurfaceSize(host_->surface.Width(), host_->surface.Height());
  // A window paints after its parent: an ancestor's pending cycle runs first (its own
  // paint event, already asked for, then only blits).
  std::vector<TWinControl*> ancestors;
  for (TWinControl* parent = Parent(); parent; parent = parent->Parent()) ancestors.push_back(parent);
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
    if ((*it)->host_ && (*it)->host_->pending) (*it)->RunPaintCycleAndShowChanges();
  host_->blitPending = false;
  if (!RepaintPending()) return false;
  RunPaintCycle();
  return true;
}

void TWinControl::RunPaintCycleAndShowChanges() {
  // Only what the cycle changed goes to the screen.
  const QRegion changed = RunPaintCycle();
  if (QWidget* widget = Native().widget; widget && !changed.isEmpty()) widget->update(changed);
}

QRegion TWinControl::RunPaintCycle() {
  TPaintHost& host = *host_;
  host.inCycle = true;
  host.pending = false;
  // The last picture is kept aside; the cycle paints the whole surface anew.
  const bool comparable = host.shown.size() == host.surface.WordCount();
  if (!comparable) host.shown.assign(host.surface.WordCount(), 0);
  host.surface.SwapWords(host.shown);
  Dispatch([&] {
    host.surface.Fill(ColorToRGB(Color()));
    PaintBackground(host.surface);
    PaintWindow();
    for (TControl* control : std::vector<TControl*>(controls_)) control->PaintOnParent();
  });
  host.inCycle = false;
  host.painted = true;
  if (!comparable) return QRegion(0, 0, host.surface.Width(), host.surface.Height());
  return ChangedRegion(host.surface, host.shown);
}

void TWinControl::SurfaceChanged() {
  if (!host_ || host_->inCycle) return;
  host_->blitPending = true;
  if (QWidget* widget = Native().widget) widget->update();
}

void FlushSurfaceBlits() {
  for (TWinControl* window : std::vector<TWinControl*>(SurfacedWindows())) {
    QWidget* widget = window->Native().widget;
    if (!widget || !widget->isVisible() || window->RepaintPending()) continue;
    if (window->BlitPending()) widget->repaint();
  }
}
