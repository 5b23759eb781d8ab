// The pointer, in surface pixels, read afresh at every test.
#pragma once

namespace plat {

struct TPoint {
  int X = 0, Y = 0;
};

enum class TPointerShape { Hand, Hidden };

class IPointer {
 public:
  virtual ~IPointer() = default;
  virtual TPoint Position() const = 0;
  virtual void SetShape(TPointerShape shape) = 0;
  virtual TPointerShape Shape() const = 0;
};

// A pointer that is wherever it was put (tests and the script driver).
class TFixedPointer : public IPointer {
 public:
  TPoint Position() const override { return pos_; }
  void SetShape(TPointerShape shape) override { shape_ = shape; }
  TPointerShape Shape() const override { return shape_; }
  void MoveTo(int x, int y) { pos_ = {x, y}; }

 private:
  TPoint pos_{-1000, -1000};
  TPointerShape shape_ = TPointerShape::Hand;
};

void InstallPointer(IPointer* pointer);  // nullptr restores a fixed pointer
IPointer& Pointer();
inline TPoint PointerPos() { return Pointer().Position(); }

// Strictly inside on all four sides.
inline bool InHotRect(int x0, int y0, int w, int h) {
  TPoint p = PointerPos();
  return x0 < p.X && p.X < x0 + w && y0 < p.Y && p.Y < y0 + h;
}

}  // namespace plat
