/*
 * Shows the items of the definition that matches the current help context and turns clicks and
 * keys into commands. update() fetches the context from the screen root, and items() picks the
 * definition for drawing, hit testing and key lookup alike. Clicks are queued as new command
 * events, while a matching key event is changed into a command in place.
 */
#include "tui/statusline.h"

#include "tui/group.h"
#include "tui/utf8.h"

namespace zuv::tui {

std::vector<TStatusItem> stdStatusKeys() {
  return {{"", kbAltX, cmQuit},     {"", kbF10, cmMenu}, {"", kbAltF3, cmClose}, {"", kbF5, cmZoom},
          {"", kbCtrlF5, cmResize}, {"", kbF6, cmNext},  {"", kbShiftF6, cmPrev}};
}

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> aDefs)
    : TView(bounds), defs(std::move(aDefs)) {
  // Moving both the top and the bottom edge with the owner's height keeps the line at the bottom
  // with its height unchanged.
  growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  eventMask |= evBroadcast;
}

// The first matching definition wins, so narrow context ranges must stand before wide ones. The
// static empty list keeps the returned reference valid when nothing matches.
const std::vector<TStatusItem>& TStatusLine::items() const {
  static const std::vector<TStatusItem> none;
  for (const TStatusDef& d : defs)
    if (ctx_ >= d.min && ctx_ <= d.max) return d.items;
  return none;
}

std::string TStatusLine::hint(std::uint16_t) {
  return "";
}

void TStatusLine::update() {
  TView* p = screenRoot;
  std::uint16_t h = p ? p->getHelpCtx() : hcNoContext;
  if (h != ctx_) {
    ctx_ = h;
    drawView();
  }
}

const TStatusItem* TStatusLine::itemAt(TPoint screen) const {
  TPoint p = makeLocal(screen);
  if (p.y != 0) return nullptr;
  int x = 0;
  for (const TStatusItem& it : items()) {
    if (it.text.empty()) continue;
    // The two extra columns are the blanks draw() puts around each label, and both loops must
    // advance alike. "~F3~ Open" shows 7 characters, so as the first item it answers to columns 0
    // to 8.
    int w = cstrLen(it.text) + 2;
    if (p.x >= x && p.x < x + w) return &it;
    x += w;
  }
  return nullptr;
}

void TStatusLine::draw() {
  TDrawBuffer b(size.x);
  TAttr normal = getColor(1);
  b.moveChar(0, U' ', normal, size.x);
  int x = 0;
  for (const TStatusItem& it : items()) {
    if (it.text.empty()) continue;
    bool on = commandEnabled(it.command);
    TAttr n = on ? normal : getColor(2);
    TAttr h = on ? getColor(3) : n;
    b.moveCStr(x, " " + it.text + " ", n, h);
    x += cstrLen(it.text) + 2;
  }
  std::string text = hint(ctx_);
  // The hint needs two columns for its separator and at least one for text; otherwise it is left
  // out.
  if (!text.empty() && x + 2 < size.x) {
    b.moveStr(x, "│ ", normal);
    b.moveStr(x + 2, text, normal, size.x - x - 2);
  }
  writeLine(0, 0, size.x, 1, b);
}

void TStatusLine::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  switch (event.what) {
    case evMouseDown: {
      // The command is given when the button is released over the same item.
      const TStatusItem* down = itemAt(event.mouse.where);
      // mouseEvent() turns false at the button's release, which leaves the release position in
      // event.
      while (mouseEvent(event, evMouseMove | evMouseAuto)) {
      }
      const TStatusItem* up = itemAt(event.mouse.where);
      clearEvent(event);
      if (down && down == up && commandEnabled(down->command))
        putEvent(TEvent::command(evCommand, down->command));
      break;
    }
    case evKeyDown:
      for (const TStatusItem& it : items()) {
        if (it.keyCode == event.keyDown.keyCode && commandEnabled(it.command)) {
          // The event is not cleared, so it travels on as a command to whatever handles it next.
          event.what = evCommand;
          event.message = {it.command, nullptr, 0};
          return;
        }
      }
      break;
    case evBroadcast:
      // Enabled and disabled items differ in colour.
      if (event.message.command == cmCommandSetChanged) drawView();
      break;
    default:
      break;
  }
}

}  // namespace zuv::tui
