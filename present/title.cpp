#include "present/title.h"

#include "platform/display.h"
#include "platform/pointer.h"
#include "present/lists.h"

void PaintTitle() {
  Draw(ILMisc[10], 0, 0);
  const struct { int normal, y; } buttons[] = {
      {18, kTitleNewY}, {20, kTitleLoadY}, {22, kTitleCloseY}};
  for (const auto& b : buttons) {
    const TScreenItem& normal = ILButtons[b.normal];
    // Unlike the board's buttons, the hot rectangle starts at the drawing point.
    const bool hot = plat::InHotRect(kTitleButtonX, b.y, Width(normal), Height(normal));
    Draw(ILButtons[hot ? b.normal + 1 : b.normal], kTitleButtonX, b.y);
  }
  plat::PresentFrame();
}
