#include "Panel.h"

#include <algorithm>
#include <cstdint>

#include "NativeControl.h"
#include "Surface.h"
#include "SurfaceWidget.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  auto* widget = new SurfaceWidget(false);
  widget->setFocusPolicy(Qt::NoFocus);
  widget->hide();
  ShowSurfaceIn(widget);
  SetSurfaceSize(0, 0);
}

void TPanel::BoundsChanged() {
  TWinControl::BoundsChanged();
  SetSurfaceSize(Width(), Height());
}

void TPanel::PaintBackground(TSurface& surface) {
  const std::uint32_t light = TSurface::WordOf(ColorToRGB(clBtnHighlight));
  const std::uint32_t shadow = TSurface::WordOf(ColorToRGB(clBtnShadow));
  const int width = surface.Width();
  const int height = surface.Height();
  const int bevel = std::min({BevelWidth, width, height});
  // Light rows at the top and columns at the left, then the shadow over the bottom rows
  // and right columns: drawn last, the shadow takes every corner but the top-left one.
  for (int i = 0; i < bevel; ++i) {
    surface.FillWords(0, i, width, i + 1, light);
    surface.FillWords(i, 0, i + 1, height, light);
  }
  for (int i = 0; i < bevel; ++i) {
    surface.FillWords(i, height - 1 - i, width, height - i, shadow);
    surface.FillWords(width - 1 - i, i, width - i, height, shadow);
  }
}
