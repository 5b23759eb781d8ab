/*
 * Translates between Qt key codes and TKey, one function for each direction. Named keys go through
 * a switch; digits and letters are found by their offset from the first of their run, so D0 to D9
 * and the letters from A must stay consecutive in TKey.
 */
#include "app/keymap.h"

#include <Qt>

TKey KeyFromQt(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Space: return TKey::Space;
    // Both Enter keys become one TKey, so the way back gives Key_Return for either.
    case Qt::Key_Return:
    case Qt::Key_Enter: return TKey::Enter;
    case Qt::Key_Escape: return TKey::Escape;
    case Qt::Key_Tab: return TKey::Tab;
    case Qt::Key_Left: return TKey::Left;
    case Qt::Key_Right: return TKey::Right;
    case Qt::Key_Up: return TKey::Up;
    case Qt::Key_Down: return TKey::Down;
    case Qt::Key_PageUp: return TKey::PageUp;
    case Qt::Key_PageDown: return TKey::PageDown;
    case Qt::Key_F1: return TKey::F1;
    case Qt::Key_Pause: return TKey::Pause;
    case Qt::Key_Minus: return TKey::Minus;
    default: break;
  }
  // Key_7 lies seven past Key_0 and so becomes D0 + 7.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return TKey(int(TKey::D0) + (qtKey - Qt::Key_0));
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return TKey(int(TKey::A) + (qtKey - Qt::Key_A));
  return TKey::None;
}

int QtFromKey(TKey key) {
  switch (key) {
    case TKey::None: return 0;
    case TKey::Space: return Qt::Key_Space;
    case TKey::Enter: return Qt::Key_Return;
    case TKey::Escape: return Qt::Key_Escape;
    case TKey::Tab: return Qt::Key_Tab;
    case TKey::Left: return Qt::Key_Left;
    case TKey::Right: return Qt::Key_Right;
    case TKey::Up: return Qt::Key_Up;
    case TKey::Down: return Qt::Key_Down;
    case TKey::PageUp: return Qt::Key_PageUp;
    case TKey::PageDown: return Qt::Key_PageDown;
    case TKey::F1: return Qt::Key_F1;
    case TKey::Pause: return Qt::Key_Pause;
    case TKey::Minus: return Qt::Key_Minus;
    default: break;
  }
  if (key >= TKey::D0 && key <= TKey::D9) return Qt::Key_0 + (int(key) - int(TKey::D0));
  // Whatever gets this far is taken for a letter, so a new named key needs its own case above.
  return Qt::Key_A + (int(key) - int(TKey::A));
}
