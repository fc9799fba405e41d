// TView: a rectangle of the screen that draws itself and handles events. Views live in
// groups (TGroup), which own them, keep them in z-order and route events to them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tui/commands.h"
#include "tui/commandset.h"
#include "tui/event.h"
#include "tui/geometry.h"
#include "tui/palette.h"
#include "tui/screenbuffer.h"

namespace zuv::tui {

class TGroup;
class opstream;
class ipstream;

enum : std::uint16_t {  // state
  sfVisible = 0x001,
  sfCursorVis = 0x002,
  sfCursorIns = 0x004,
  sfShadow = 0x008,
  sfActive = 0x010,
  sfSelected = 0x020,
  sfFocused = 0x040,
  sfDragging = 0x080,
  sfDisabled = 0x100,
  sfModal = 0x200,
  sfDefault = 0x400,
  sfExposed = 0x800,
};

enum : std::uint16_t {  // options
  ofSelectable = 0x001,
  ofTopSelect = 0x002,
  ofFirstClick = 0x004,
  ofFramed = 0x008,
  ofPreProcess = 0x010,
  ofPostProcess = 0x020,
  ofTileable = 0x080,
  ofCenterX = 0x100,
  ofCenterY = 0x200,
  ofCentered = 0x300,
  ofValidate = 0x400,
};

enum : std::uint8_t {  // growMode: which edges follow the owner's bottom-right corner
  gfGrowLoX = 0x01,
  gfGrowLoY = 0x02,
  gfGrowHiX = 0x04,
  gfGrowHiY = 0x08,
  gfGrowAll = 0x0F,
  gfGrowRel = 0x10,
};

enum : std::uint8_t {  // dragMode
  dmDragMove = 0x01,
  dmDragGrow = 0x02,
  dmLimitLoX = 0x10,
  dmLimitLoY = 0x20,
  dmLimitHiX = 0x40,
  dmLimitHiY = 0x80,
  dmLimitAll = 0xF0,
};

// One line of cells built before it is written.
class TDrawBuffer {
 public:
  explicit TDrawBuffer(int width = 256) : cells_(std::max(width, 0)) {}
  int width() const { return static_cast<int>(cells_.size()); }
  void moveChar(int indent, char32_t c, TAttr attr, int count);
  // Writes UTF-8 text; returns the number of cells written.
  int moveStr(int indent, const std::string& s, TAttr attr, int maxWidth = -1);
  // Writes text whose "~"-enclosed parts take the second attribute.
  int moveCStr(int indent, const std::string& s, TAttr normal, TAttr hilite);
  void putAttribute(int indent, TAttr attr);
  void putChar(int indent, char32_t c);
  const Cell& operator[](int i) const { return cells_[i]; }

 private:
  std::vector<Cell> cells_;
};

class TView {
 public:
  explicit TView(const TRect& bounds);
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  // Geometry, in the owner's coordinates.
  TRect getBounds() const { return TRect(origin, origin + size); }
  TRect getExtent() const { return TRect(0, 0, size.x, size.y); }
  void setBounds(const TRect& r);
  virtual void changeBounds(const TRect& r);
  void locate(TRect r);  // changeBounds within the size limits, with redraw
  virtual void sizeLimits(TPoint& min, TPoint& max);
  void growTo(int x, int y);
  void moveTo(int x, int y);
  virtual void calcBounds(TRect& bounds, TPoint delta);
  TPoint makeGlobal(TPoint p) const;
  TPoint makeLocal(TPoint p) const;
  TRect screenBounds() const;
  bool mouseInView(TPoint screenPoint) const;
  bool containsMouse(const TEvent& e) const;

  // Drawing.
  virtual void draw();
  void drawView();
  bool exposed() const;
  // The attribute of one of this view's colour numbers, through the owners' palettes.
  TAttr getColor(int color) const;
  virtual TPalette getPalette() const;
  void writeLine(int x, int y, int w, int h, const TDrawBuffer& b);
  void writeChar(int x, int y, char32_t c, TAttr attr, int count);
  void writeStr(int x, int y, const std::string& s, TAttr attr);
  // Sets attributes only (the characters stay), for shadows and highlights.
  void writeAttr(int x, int y, TAttr attr, int count);
  // The write functions may also be called outside draw(), to change a part of the view
  // straight away (progress values, a message painted over a window): they then write
  // only the cells of the view that nothing covers, and show the result at once.
  // True when the screen cell belongs to this view and no view above it covers it.
  bool isCellVisible(TPoint screenPoint) const;

  // Cursor.
  void setCursor(int x, int y);
  void showCursor() { setState(sfCursorVis, true); }
  void hideCursor() { setState(sfCursorVis, false); }
  void normalCursor() { setState(sfCursorIns, false); }
  void blockCursor() { setState(sfCursorIns, true); }
  TPoint cursor;

  // Events.
  virtual void handleEvent(TEvent& event);
  void clearEvent(TEvent& event);
  virtual void getEvent(TEvent& event);
  virtual void putEvent(const TEvent& event);
  // Waits for the next mouse event of the mask (tracking a held button); false on release.
  bool mouseEvent(TEvent& event, std::uint16_t mask);

  // State.
  virtual void setState(std::uint16_t aState, bool enable);
  bool getState(std::uint16_t aState) const { return (state & aState) == aState; }
  void show();
  void hide();
  void select();
  bool focus();
  void makeFirst();
  void putInFrontOf(TView* target);
  TView* nextView() const;  // the view below this one in the owner, or null
  TView* prevView() const;  // the view above
  TView* topView();         // the modal view this one belongs to
  virtual std::uint16_t getHelpCtx();

  // Modal execution.
  virtual std::uint16_t execute();
  virtual void endModal(std::uint16_t command);
  virtual bool valid(std::uint16_t command);

  // Moving and resizing by mouse (event is the mouse press) or by keyboard (a null event).
  void dragView(TEvent* event, std::uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

  // The commands enabled in the whole program.
  static bool commandEnabled(std::uint16_t command);
  static void enableCommand(std::uint16_t command);
  static void disableCommand(std::uint16_t command);
  static void enableCommands(const TCommandSet& commands);
  static void disableCommands(const TCommandSet& commands);
  static void getCommands(TCommandSet& commands);
  static void setCommands(const TCommandSet& commands);
  static bool commandSetChanged;

  // The root of the tree that is on the screen (the application); views of other trees
  // never draw.
  static TView* screenRoot;
  // While positive, drawView does nothing (a group changing many subviews at once).
  static int drawLock;

  // Streams.
  virtual void write(opstream& os) const;
  virtual void read(ipstream& is);
  virtual const char* streamableName() const { return "TView"; }
  static TView* build() { return new TView(TRect()); }

  TGroup* owner = nullptr;
  TPoint origin;
  TPoint size;
  std::uint8_t growMode = 0;
  std::uint8_t dragMode = dmLimitLoY;
  std::uint16_t helpCtx = hcNoContext;
  std::uint16_t state = sfVisible;
  std::uint16_t options = 0;
  std::uint16_t eventMask = evMouseDown | evKeyDown | evCommand;

 protected:
  friend class TGroup;
  // Draws this view (and for groups its subviews) clipped to a screen rectangle, with its
  // shadow; drawView and the redraw of uncovered areas go through it.
  void drawClipped(const TRect& clip);
  // Redraws the part of the screen inside `screenRect` at this view's level and above it.
  void drawScreenRect(const TRect& screenRect);
  TRect shadowBounds() const;  // screen rectangle of the view with its shadow

  static TCommandSet curCommandSet;
  static TRect clip_;     // screen area the current draw may change
  static int drawDepth_;  // draws in progress (0: a write is a direct one)
  // Where a write of the cell may go: inside the clip during a draw, else a visible cell.
  bool mayWrite(TPoint p) const;
};

// Sends an event to a view and returns the infoPtr of the answer: the handler that takes
// the event clears it and may set infoPtr to itself. Null when nobody took it.
void* message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr,
              long infoLong = 0);

// The shadow drawn beside windows and dialogs: two columns to the right, one line below.
constexpr TPoint kShadowSize{2, 1};
constexpr TAttr kShadowAttr = 0x08;

}  // namespace zuv::tui
