// The 800 x 600 RGB565 drawing surface, prepared pictures, and the drawing
// operations every painter goes through. No Qt type appears here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct TRgb {
  uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};
constexpr TRgb kFuchsia{255, 0, 255};
constexpr TRgb kBlack{0, 0, 0};
constexpr TRgb kWhite{255, 255, 255};
constexpr TRgb kRed{255, 0, 0};
constexpr TRgb kYellow{255, 255, 0};

inline constexpr uint16_t ToRgb565(TRgb c) {
  return uint16_t(((c.R >> 3) << 11) | ((c.G >> 2) << 5) | (c.B >> 3));
}

// Right and bottom exclusive.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Empty() const { return Left >= Right || Top >= Bottom; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// Larger picture files are refused: a full-screen 32-bit bitmap takes 2 MB.
inline constexpr size_t kPictureFileLimit = size_t(64) << 20;

// A picture converted to the surface format. Empty when never loaded.
class TPicture {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  const uint16_t* Pixels() const { return pixels_ ? pixels_->data() : nullptr; }
  // Copies share their pixels (a skin's loaded and prepared forms are one
  // copy); the shared buffer is never changed, only replaced, so two
  // pictures with the same buffer look alike.
  const std::shared_ptr<const std::vector<uint16_t>>& Buffer() const { return pixels_; }

  // Loads a Windows bitmap (or any format Qt reads) from an absolute path:
  // a regular file of at most kPictureFileLimit bytes. Throws TFileError
  // naming the path when it cannot be read or decoded; the picture is
  // unchanged then.
  void Load(const std::string& path);
  // The same from the file's bytes; `path` only names it in errors.
  void LoadData(const char* data, size_t size, const std::string& path);
  // A picture made by the program: w x h pixels of 0xRRGGBB.
  void SetRgb(int w, int h, const uint32_t* rgb);
  void Clear();

  // The picture's rows as seen through a colour key: runs of columns to
  // copy whole (Keyed false: no key pixel inside) or to copy through the key
  // (Keyed true: opaque runs with short gaps between them); the columns
  // outside every run are all key. Row y's runs are Runs[RowFirst[y]] up to
  // Runs[RowFirst[y + 1]]. Worked out on first use for a key and kept until
  // the pixels change; copies made after share them.
  struct TRun {
    int Start = 0, End = 0;
    bool Keyed = false;
  };
  struct TKeyRuns {
    std::vector<int> RowFirst;
    std::vector<TRun> Runs;
  };
  const TKeyRuns& KeyRuns(uint16_t key) const;

 private:
  int width_ = 0, height_ = 0;
  std::shared_ptr<const std::vector<uint16_t>> pixels_;
  mutable std::shared_ptr<const TKeyRuns> keyRuns_;  // shared by copies
  mutable int keyRunsKey_ = -1;  // the key keyRuns_ was made for; -1 none
};

class TFrameRecorder;

// The back buffer (display.h) records its drawing and carries it out when the
// frame is presented, only where it changes anything. Reading its pixels
// first carries out what is pending; writing them (the non-const form) makes
// the next presented frame whole. Other surfaces draw at once.
class TSurface {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;
  TSurface();
  TSurface(const TSurface& other);  // the pixels only
  TSurface& operator=(const TSurface& other);
  uint16_t* Pixels();
  const uint16_t* Pixels() const {
    if (recorder_) Settle();
    return pixels_.data();
  }
  uint16_t At(int x, int y) const { return Pixels()[size_t(y) * kWidth + size_t(x)]; }
  void Fill(uint16_t colour);

 private:
  friend class TFrameRecorder;
  friend uint16_t* Bits(TSurface& s);
  void Settle() const;
  std::vector<uint16_t> pixels_;
  TFrameRecorder* recorder_ = nullptr;
};

// Drawing. `keyed` skips pixels equal to `key` (RGB565). All clip at the
// surface's edges; an empty picture draws nothing.
void Draw(TSurface& s, const TPicture& p, int x, int y, bool keyed, uint16_t key);
void DrawScaled(TSurface& s, const TPicture& p, TRect r, bool keyed, uint16_t key);
// alpha <= 0 draws nothing; >= 255 equals DrawScaled; else weights
// alpha/256 and (256 - alpha)/256 per channel, nearest sample.
void DrawBlended(TSurface& s, const TPicture& p, TRect r, int alpha, bool keyed, uint16_t key);
// A rectangle filled with one RGB565 colour, and one darkened to an eighth
// of each channel (what lies under a box of text); both clip at the edges.
void FillRect(TSurface& s, TRect r, uint16_t colour);
void Darken(TSurface& s, TRect r);
// Text with its top-left at (x, y) in the default UI font, `text` colour on a
// box of `back` colour. Rendered text is cached, so repeating it is cheap.
void DrawText(TSurface& s, int x, int y, std::string_view text, TRgb textColour, TRgb back);
// As DrawText, cut off after maxWidth pixels (a label that must stay on its tile).
void DrawTextClipped(TSurface& s, int x, int y, std::string_view text, TRgb textColour, TRgb back,
                     int maxWidth);
// Text in a given pixel size (the program's own card panels).
void DrawTextSized(TSurface& s, int x, int y, std::string_view text, TRgb textColour, TRgb back,
                   int pixelSize);

// The box DrawText (pixelSize 0) or DrawTextSized fills for a text; 0 x 0
// for an empty text or without a running Qt application.
struct TTextSize {
  int W = 0, H = 0;
};
TTextSize TextSize(std::string_view text, int pixelSize = 0);

// A text laid into a box of a picture, antialiased over what the picture
// shows there: the words the program writes on pictures that carry none.
struct TPictureText {
  TRect Box;         // in the picture's pixels
  std::string Text;  // "\n" breaks a line
  TRgb Colour;
  TRgb Shadow;          // one pixel below and to the right,
  int ShadowAlpha = 0;  // 0: none
  int PixelSize = 12;   // the largest size tried
  bool Bold = true;
  int Align = 0;      // -1 left, 0 centred, 1 right
  bool Top = false;   // from the box's top, else centred in its height
  bool Wrap = false;  // lines break between words before the size shrinks
  int Degrees = 0;    // turned about the box's centre, clockwise
};
// The picture with the texts on it. A text keeps to its box: on one line at
// the largest size from PixelSize down to three quarters of it that fits,
// else broken between words at the largest size down to 7 whose lines fit
// (Wrap: breaking comes first), else at 7 as far as the box reaches; never
// cut short. With `keyed`, pixels of `key` stay key and no other becomes it.
TPicture WithTexts(const TPicture& picture, const std::vector<TPictureText>& texts, bool keyed,
                   uint16_t key);

// Every text drawn or laid on a picture is told to `watch` when it is asked
// for, cached or not; an empty watch hears nothing.
void WatchTexts(std::function<void(std::string_view)> watch);
// Tells the watch of a text shown again from a picture made earlier.
void TellText(std::string_view text);

// How many rendered texts the cache holds and how many were ever rendered.
struct TTextCacheStats {
  size_t Entries = 0;
  uint64_t Renders = 0;
};
TTextCacheStats TextCacheStats();
// The cache never holds more rendered texts than this.
constexpr size_t kTextCacheLimit = 2048;
void ClearTextCache();

}  // namespace plat
