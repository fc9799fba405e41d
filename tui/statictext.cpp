/*
 * Lays text out into a line buffer as wide as the view and writes it to the screen. draw() wraps
 * the text afresh on each call, so a new text or size leaves no stored layout to refresh. A label
 * draws a single unwrapped line instead, passes clicks and hot keys on to its linked view, and
 * learns of that view's focus from broadcasts.
 */
#include "tui/statictext.h"

#include <cctype>

#include "tui/group.h"
#include "tui/stream.h"
#include "tui/utf8.h"

namespace zuv::tui {

TStaticText::TStaticText(const TRect& bounds, const std::string& aText)
    : TView(bounds), text(aText) {
  growMode |= gfGrowHiX;
}

std::vector<std::string> TStaticText::wrap(const std::string& s, int width) {
  std::vector<std::string> lines;
  if (width <= 0) return lines;
  std::u32string all = fromUtf8(s);
  size_t start = 0;
  // The test includes the end position, so an empty text gives one empty line and a final line
  // break adds an empty line.
  while (start <= all.size()) {
    size_t end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    std::u32string para = all.substr(start, end - start);
    bool centre = !para.empty() && para[0] == U'\x03';
    // The mark is taken off before measuring, as it fills no column, and put back on every wrapped
    // line for draw() to find.
    if (centre) para.erase(0, 1);
    // Break at the last blank that fits; a word longer than the width is cut.
    do {
      std::u32string line;
      if (static_cast<int>(para.size()) <= width) {
        line = para;
        para.clear();
      } else {
        // Searching from index width lets a blank just past a full line count: "ab cd ef" at width
        // 5 breaks at index 5 into "ab cd" and "ef".
        size_t cut = para.rfind(U' ', width);
        // A blank at index 0 would yield an empty line, so it counts as no blank at all.
        if (cut == std::u32string::npos || cut == 0) cut = width;
        line = para.substr(0, cut);
        size_t next = cut;
        while (next < para.size() && para[next] == U' ') ++next;
        para.erase(0, next);
      }
      lines.push_back((centre ? "\x03" : "") + toUtf8(line));
    } while (!para.empty());
    start = end + 1;
  }
  return lines;
}

void TStaticText::draw() {
  TAttr color = getColor(1);
  std::vector<std::string> lines = wrap(getText(), size.x);
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b(size.x);
    b.moveChar(0, U' ', color, size.x);
    if (y < static_cast<int>(lines.size())) {
      std::string line = lines[y];
      int x = 0;
      if (!line.empty() && line[0] == '\x03') {
        line.erase(0, 1);
        x = (size.x - textWidth(line)) / 2;
      }
      b.moveStr(x, line, color);
    }
    writeLine(0, y, size.x, 1, b);
  }
}

void TStaticText::write(opstream& os) const {
  TView::write(os);
  os.writeString(text);
}

void TStaticText::read(ipstream& is) {
  TView::read(is);
  text = is.readString();
}

TLabel::TLabel(const TRect& bounds, const std::string& aText, TView* aLink)
    : TStaticText(bounds, aText), link(aLink) {
  options |= ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
}

void TLabel::draw() {
  TAttr normal = getColor(light ? 2 : 1);
  TAttr hot = getColor(light ? 4 : 3);
  TDrawBuffer b(size.x);
  b.moveChar(0, U' ', normal, size.x);
  b.moveCStr(1, text, normal, hot);
  writeLine(0, 0, size.x, 1, b);
}

void TLabel::focusLink(TEvent& event) {
  // The event is used up even when there is no link or the link cannot be selected.
  if (link && (link->options & ofSelectable)) link->focus();
  clearEvent(event);
}

void TLabel::handleEvent(TEvent& event) {
  TStaticText::handleEvent(event);
  if (event.what == evMouseDown) {
    focusLink(event);
  } else if (event.what == evKeyDown) {
    char hot = hotKey(text);
    TKeyCode k = event.keyDown.keyCode;
    if (!hot) return;
    // Alt with the letter works in any phase. The bare letter waits for the post-process phase, so
    // that a focused input field can take it as typing first.
    if (k == getAltCode(hot) || (owner && owner->phase == TGroup::phPostProcess && k < 0x80 &&
                                 std::toupper(static_cast<int>(k)) == hot))
      focusLink(event);
  } else if (event.what == evBroadcast && link &&
             (event.message.command == cmReceivedFocus ||
              event.message.command == cmReleasedFocus)) {
    // The broadcast may concern another view, so the link's own state decides. TView::setState
    // changes the bit before it broadcasts, so the state read here is current.
    bool now = (link->state & sfFocused) != 0;
    if (now != light) {
      light = now;
      drawView();
    }
  }
}

}  // namespace zuv::tui
