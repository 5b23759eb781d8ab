// The two skins' palettes, the group colours and the player colours.


#include "tools/skingen/skingen.h"

namespace skingen {

// Eight group colours that differ in lightness and pattern, not hue alone.
const QColor kGroup[9] = {QColor(),
                          QColor(150, 84, 48),    // 1 rust, cratered
                          QColor(118, 196, 255),  // 2 sky, banded
                          QColor(214, 64, 160),   // 3 magenta, ringed
                          QColor(255, 140, 26),   // 4 orange, storm
                          QColor(214, 36, 36),    // 5 red, spotted
                          QColor(242, 214, 58),   // 6 yellow, double ring
                          QColor(40, 150, 72),    // 7 green, continents
                          QColor(48, 66, 214)};   // 8 royal blue, moon

// Indexed directly by token number, 1 to 6; entry 0 is an invalid colour that only fills the slot.
// Flag takes its fill from here, and SkinPictures asks for tokens 1 to 6, so a new token needs an
// entry here and a wider loop there.
const QColor kPlayer[7] = {QColor(),
                           QColor(244, 244, 248),  // 1 white
                           QColor(164, 108, 255),  // 2 violet
                           QColor(30, 226, 200),   // 3 aqua
                           QColor(190, 240, 60),   // 4 lime
                           QColor(255, 196, 164),  // 5 peach
                           QColor(132, 146, 176)}; // 6 steel

// Returns a filled palette by value. SpacePalette and DaylightPalette assign the same set of
// fields, so a field added to TPalette needs a value in both.
TPalette SpacePalette() {
  TPalette p;
  // Names the directory below OUT/Skins. WriteSkin deletes that directory before writing, so the
  // name must not be empty and must differ between palettes, or one skin would wipe the other.
  p.Folder = "space";
  // Selects branches in the painters: PanelBase adds a starfield when this is true, and Well
  // darkens its top by 130 instead of 110.
  p.Dark = true;
  p.SkyTop = QColor(6, 8, 26);
  p.SkyBottom = QColor(18, 10, 40);
  p.NebulaA = QColor(110, 50, 170);
  p.NebulaB = QColor(20, 90, 140);
  p.NebulaC = QColor(170, 40, 110);
  p.Star = QColor(235, 240, 255);
  p.TileTop = QColor(26, 32, 70);
  p.TileBottom = QColor(12, 15, 38);
  p.TileEdge = QColor(4, 5, 16);
  p.PanelTop = QColor(34, 42, 88);
  p.PanelBottom = QColor(14, 17, 42);
  p.PanelLine = QColor(96, 120, 210);
  p.Well = QColor(8, 10, 28);
  p.WellEdge = QColor(70, 86, 160);
  p.Text = QColor(232, 238, 255);
  p.TextDim = QColor(130, 144, 200);
  p.Accent = QColor(255, 200, 80);
  p.Danger = QColor(230, 40, 40);
  p.BtnTop = QColor(58, 78, 160);
  p.BtnBottom = QColor(24, 32, 84);
  p.BtnEdge = QColor(120, 146, 230);
  p.BtnText = QColor(226, 234, 255);
  p.LitTop = QColor(110, 150, 255);
  p.LitBottom = QColor(46, 70, 180);
  p.LitEdge = QColor(190, 236, 255);
  p.LitText = QColor(255, 255, 255);
  p.Outline = QColor(8, 8, 24);
  // Keyed mixes soft edges over this colour, so it sits about midway between TileTop and
  // TileBottom. A red value of 255 at alpha 128 becomes (255 * 128 + 20 * 127) / 255 = 137; pixels
  // below alpha 110 become the key instead.
  p.Matte = QColor(20, 24, 54);
  p.Dialog = QColor(239, 239, 239);
  p.BigTop = QColor(30, 38, 86);
  p.BigBottom = QColor(10, 12, 34);
  p.BigText = QColor(226, 232, 255);
  p.BigHead = QColor(255, 206, 96);
  // From here to Shadow the colours also go into wordfree.txt through WordColours, for words that
  // are not part of the pictures.
  p.Caption = QColor(240, 244, 255);
  p.StartCaption = QColor(170, 255, 170);
  p.DangerCaption = QColor(255, 120, 110);
  p.PortCaption = QColor(180, 210, 255);
  p.Tagline = QColor(200, 214, 255);
  p.Warning = QColor(255, 180, 180);
  // The one colour here with an alpha of its own; WordColours writes it as a fourth number. It is
  // dark because this skin's text is light.
  p.Shadow = QColor(0, 0, 30, 180);
  return p;
}

// The light counterpart of SpacePalette: text is dark on pale surfaces, so the shadow turns white
// and the matte pale.
TPalette DaylightPalette() {
  TPalette p;
  p.Folder = "daylight";
  p.Dark = false;
  p.SkyTop = QColor(100, 156, 224);
  p.SkyBottom = QColor(232, 242, 255);
  p.NebulaA = QColor(255, 255, 255);
  p.NebulaB = QColor(200, 226, 255);
  p.NebulaC = QColor(255, 230, 210);
  p.Star = QColor(255, 255, 255);
  p.TileTop = QColor(246, 250, 255);
  p.TileBottom = QColor(206, 220, 240);
  p.TileEdge = QColor(60, 76, 110);
  p.PanelTop = QColor(220, 230, 246);
  p.PanelBottom = QColor(176, 194, 222);
  p.PanelLine = QColor(70, 90, 140);
  p.Well = QColor(150, 168, 200);
  p.WellEdge = QColor(60, 76, 120);
  p.Text = QColor(20, 30, 64);
  p.TextDim = QColor(70, 86, 130);
  p.Accent = QColor(200, 110, 0);
  p.Danger = QColor(200, 20, 20);
  p.BtnTop = QColor(252, 253, 255);
  p.BtnBottom = QColor(196, 210, 234);
  p.BtnEdge = QColor(56, 74, 120);
  p.BtnText = QColor(20, 32, 70);
  p.LitTop = QColor(255, 244, 190);
  p.LitBottom = QColor(255, 196, 80);
  p.LitEdge = QColor(170, 80, 0);
  p.LitText = QColor(60, 24, 0);
  p.Outline = QColor(24, 30, 60);
  // Again about midway between TileTop and TileBottom, here 246 and 206 in red, which gives 226. A
  // dark matte would leave dark fringes around keyed pictures on these tiles.
  p.Matte = QColor(226, 234, 248);
  p.Dialog = QColor(239, 239, 239);
  p.BigTop = QColor(250, 252, 255);
  p.BigBottom = QColor(204, 220, 242);
  p.BigText = QColor(20, 30, 64);
  p.BigHead = QColor(150, 60, 0);
  p.Caption = QColor(20, 30, 70);
  p.StartCaption = QColor(10, 100, 30);
  p.DangerCaption = QColor(170, 20, 10);
  p.PortCaption = QColor(40, 60, 120);
  p.Tagline = QColor(20, 40, 100);
  p.Warning = QColor(140, 0, 0);
  p.Shadow = QColor(255, 255, 255, 170);
  return p;
}

}  // namespace skingen
