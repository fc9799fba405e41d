// Windows: a group with a frame (title, number, close and zoom icons), moved and resized by
// mouse on the frame or by keyboard (cmResize), zoomed to fill the desktop and back, in one
// of three colour schemes.
#pragma once

#include <string>

#include "tui/group.h"

namespace zuv::tui {

class TScrollBar;

enum : std::uint8_t { wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08 };
enum : short { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };
constexpr short wnNoNumber = 0;

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);
  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(std::uint16_t aState, bool enable) override;
  const char* streamableName() const override { return "TFrame"; }
  static TView* build() { return new TFrame(TRect()); }
};

class TWindow : public TGroup {
 public:
  TWindow(const TRect& bounds, const std::string& title, short number);

  virtual void close();
  virtual std::string getTitle(int maxSize) const;
  virtual void zoom();
  bool isZoomed() const;
  // A scroll bar along the right (sbVertical) or bottom (sbHorizontal) edge of the frame.
  TScrollBar* standardScrollBar(std::uint16_t aOptions);
  // Moves or resizes with the mouse (event is the press) or the keyboard (null).
  void dragWindow(TEvent* event, std::uint8_t mode);

  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override;
  void setState(std::uint16_t aState, bool enable) override;
  void sizeLimits(TPoint& min, TPoint& max) override;

  void write(opstream& os) const override;
  void read(ipstream& is) override;
  const char* streamableName() const override { return "TWindow"; }
  static TView* build() { return new TWindow(TRect(), "", wnNoNumber, NoFrame{}); }

  std::uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect zoomRect;
  short number;
  short palette = wpBlueWindow;
  TFrame* frame = nullptr;
  std::string title;

 protected:
  // A window built from a stream gets its frame from the stream.
  struct NoFrame {};
  TWindow(const TRect& bounds, const std::string& title, short number, NoFrame);
};

// The smallest window size the user can resize to.
constexpr TPoint kMinWinSize{16, 6};

}  // namespace zuv::tui
