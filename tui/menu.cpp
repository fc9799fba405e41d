/*
 * Runs menus as nested event loops: a bar of titles opens boxes, which can open further boxes.
 * TMenuBar::handleEvent calls run, whose loop reads events itself or leaves them to a box through
 * runBox; TMenuBox::runModal does the same for the level below it. A box ends with an Outcome that
 * its caller acts on or passes up, until run returns a command number or 0. At each level current
 * holds the highlighted index, -1 for none.
 */
#include "tui/menu.h"

#include "tui/group.h"
#include "tui/utf8.h"

namespace zuv::tui {

TMenuItem menuItem(const std::string& name, std::uint16_t command, TKeyCode key,
                   const std::string& param, std::uint16_t helpCtx) {
  TMenuItem it;
  it.name = name;
  it.command = command;
  it.keyCode = key;
  it.param = param;
  it.helpCtx = helpCtx;
  return it;
}

TMenuItem menuLine() {
  return TMenuItem{};
}

TMenuItem subMenu(const std::string& name, TMenu menu, TKeyCode key) {
  TMenuItem it;
  it.name = name;
  it.keyCode = key;
  it.subMenu = std::make_shared<TMenu>(std::move(menu));
  return it;
}

// ---- TMenuView ----

TMenuView::TMenuView(const TRect& bounds, std::shared_ptr<TMenu> aMenu, TMenuView* parent)
    : TView(bounds), menu(std::move(aMenu)), parentMenu(parent) {
  eventMask |= evBroadcast;
}

namespace {

// Searches depth first and returns a pointer into the tree itself, not a copy. The key of an item
// that has a submenu is not compared, and kbNoKey finds nothing, or else it would match items that
// have no key. Passing over a disabled item does not end the search, so a later enabled item with
// the same key can still be found.
TMenuItem* findIn(TMenu& m, TKeyCode key, bool onlyEnabledCommands) {
  for (TMenuItem& it : m.items) {
    if (it.subMenu) {
      if (TMenuItem* r = findIn(*it.subMenu, key, onlyEnabledCommands)) return r;
    } else if (!it.isLine() && it.keyCode == key && key != kbNoKey) {
      if (!onlyEnabledCommands || (it.command != 0 && it.enabled())) return &it;
    }
  }
  return nullptr;
}

}  // namespace

TMenuItem* TMenuView::findItem(TKeyCode key) {
  return menu ? findIn(*menu, key, false) : nullptr;
}

TMenuItem* TMenuView::hotKey(TKeyCode key) {
  return menu ? findIn(*menu, key, true) : nullptr;
}

int TMenuView::findHot(char c) const {
  if (!c || !menu) return -1;
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (size_t i = 0; i < menu->items.size(); ++i)
    if (::zuv::tui::hotKey(menu->items[i].name) == c) return static_cast<int>(i);
  return -1;
}

int TMenuView::itemAt(TPoint screen) const {
  if (!menu) return -1;
  TPoint p = makeLocal(screen);
  for (size_t i = 0; i < menu->items.size(); ++i)
    if (!menu->items[i].isLine() && getItemRect(static_cast<int>(i)).contains(p))
      return static_cast<int>(i);
  return -1;
}

void TMenuView::drawItemText(TDrawBuffer& b, int x, const TMenuItem& item, bool selected,
                             int width) {
  bool on = item.enabled();
  TAttr normal = getColor(selected ? (on ? 4 : 5) : (on ? 1 : 2));
  TAttr hilite = on ? getColor(selected ? 6 : 3) : normal;
  b.moveChar(x, U' ', normal, width);
  b.moveCStr(x + 1, item.name, normal, hilite);
  if (!item.param.empty()) {
    int w = textWidth(item.param);
    b.moveStr(x + width - 1 - w, item.param, normal);
  } else if (item.subMenu && dynamic_cast<TMenuBox*>(this)) {
    b.moveChar(x + width - 2, U'►', normal, 1);
  }
}

TMenuView::Outcome TMenuView::runBox(TRect where, const std::shared_ptr<TMenu>& sub) {
  auto* root = dynamic_cast<TGroup*>(screenRoot);
  if (!root) return {};
  auto* box = new TMenuBox(where, sub, this);
  root->insert(box);
  Outcome out;
  try {
    out = box->runModal();
  } catch (...) {
    // The box is deleted on this path too, or it would outlive its event loop.
    delete box;
    throw;
  }
  delete box;
  return out;
}

// ---- TMenuBar ----

TMenuBar::TMenuBar(const TRect& bounds, TMenu aMenu)
    : TMenuView(bounds, std::make_shared<TMenu>(std::move(aMenu))) {
  growMode = gfGrowHiX;
  options |= ofPreProcess;
}

TRect TMenuBar::getItemRect(int index) const {
  int x = 1;
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
    int w = cstrLen(menu->items[i].name) + 2;
    if (i == index) return TRect(x, 0, x + w, 1);
    x += w;
  }
  return TRect();
}

void TMenuBar::draw() {
  TDrawBuffer b(size.x);
  b.moveChar(0, U' ', getColor(1), size.x);
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
    TRect r = getItemRect(i);
    if (r.a.x >= size.x) break;
    drawItemText(b, r.a.x, menu->items[i], i == current, r.width());
  }
  writeLine(0, 0, size.x, 1, b);
}

void TMenuBar::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  auto runAndPost = [&](int item, bool open) {
    // The key or click is cleared first, since run reads further events in a loop of its own
    // before it returns.
    clearEvent(event);
    std::uint16_t cmd = run(item, open);
    if (cmd && commandEnabled(cmd)) putEvent(TEvent::command(evCommand, cmd));
  };
  switch (event.what) {
    case evKeyDown: {
      TKeyCode k = event.keyDown.keyCode;
      if (k == kbF10) return runAndPost(0, false);
      // Titles come first: an Alt key that matches one opens its menu, and only otherwise is it
      // looked up as an item's key.
      if (char c = getAltChar(k)) {
        int i = findHot(c);
        if (i >= 0) return runAndPost(i, true);
      }
      if (TMenuItem* it = hotKey(k)) {
        // The event is turned into the command in place and not cleared, so other views can still
        // receive it.
        event.what = evCommand;
        event.message = {it->command, nullptr, 0};
      }
      break;
    }
    case evCommand:
      if (event.message.command == cmMenu) runAndPost(0, false);
      break;
    case evMouseDown:
      if (mouseInView(event.mouse.where)) {
        int i = itemAt(event.mouse.where);
        runAndPost(i >= 0 ? i : 0, i >= 0);
      }
      break;
    case evBroadcast:
      if (event.message.command == cmCommandSetChanged) drawView();
      break;
    default:
      break;
  }
}

// Keeps the bar active until a command is chosen or the menu is left, and returns that command or
// 0. While open is set, boxes drop down; it outlives moves to a neighbour, so Left and Right show
// one menu after another.
std::uint16_t TMenuBar::run(int item, bool open) {
  int n = static_cast<int>(menu->items.size());
  if (n == 0) return 0;
  current = std::clamp(item, 0, n - 1);
  std::uint16_t result = 0;
  bool done = false;
  drawView();
  auto step = [&](int d) { current = (current + d + n) % n; };
  // Acts on a key or mouse event in the bar; sets done/result or changes current/open.
  auto onEvent = [&](const TEvent& e) {
    if (e.what == evKeyDown) {
      TKeyCode k = e.keyDown.keyCode;
      if (k == kbLeft)
        step(-1);
      else if (k == kbRight)
        step(1);
      else if (k == kbEsc) {
        // Esc while open only ends the drop-down mode; the next one leaves the bar.
        if (open)
          open = false;
        else
          done = true;
      } else if (k == kbF10)
        done = true;
      else if (k == kbDown || k == kbEnter) {
        if (menu->items[current].subMenu)
          open = true;
        else if (k == kbEnter && menu->items[current].enabled()) {
          result = menu->items[current].command;
          done = true;
        }
      } else {
        char c = getAltChar(k);
        if (!c && k < 0x80) c = static_cast<char>(k);
        int i = findHot(c);
        if (i >= 0) {
          current = i;
          if (menu->items[i].subMenu)
            open = true;
          else if (menu->items[i].enabled())
            result = menu->items[i].command, done = true;
        } else if (TMenuItem* it = hotKey(k)) {
          result = it->command;
          done = true;
        }
      }
    } else if (e.what == evMouseDown) {
      int i = itemAt(e.mouse.where);
      if (i < 0) {
        done = true;
      } else if (i == current && open) {
        // A press on the title of the open menu, handed up by its box, closes the menu but keeps
        // the title highlighted.
        open = false;
      } else {
        current = i;
        open = menu->items[i].subMenu != nullptr;
      }
    } else if (e.what == evCommand) {
      // A status-line key while the menu is open: the menu closes and the command goes on.
      putEvent(e);
      done = true;
    } else if (e.what == evMouseUp) {
      int i = itemAt(e.mouse.where);
      if (i >= 0 && !menu->items[i].subMenu && menu->items[i].enabled()) {
        result = menu->items[i].command;
        done = true;
      }
    }
  };
  while (!done) {
    drawView();
    // When open is set but the current title has no submenu, the bar reads events itself and open
    // stays set for the next title.
    if (open && menu->items[current].subMenu) {
      TRect r = getItemRect(current);
      // One column left of the title makes the names line up: a title from column 7 has its text
      // at 8, and a box at 6 has its frame at 6, a blank at 7 and its names at 8.
      TPoint at = makeGlobal({r.a.x - 1, 1});
      TRect box = TMenuBox::boxRect(*menu->items[current].subMenu, at,
                                    screenRoot ? screenRoot->size : size);
      Outcome out = runBox(box, menu->items[current].subMenu);
      switch (out.kind) {
        case Outcome::kCommand:
          result = out.command;
          done = true;
          break;
        case Outcome::kEscape:
          open = false;
          break;
        case Outcome::kLeft:
          step(-1);
          break;
        case Outcome::kRight:
          step(1);
          break;
        case Outcome::kCloseAll:
          done = true;
          break;
        case Outcome::kParentEvent:
          onEvent(out.event);
          break;
      }
    } else {
      TEvent e;
      getEvent(e);
      onEvent(e);
    }
  }
  current = -1;
  drawView();
  return result;
}

// ---- TMenuBox ----

TMenuBox::TMenuBox(const TRect& bounds, std::shared_ptr<TMenu> aMenu, TMenuView* parent)
    : TMenuView(bounds, std::move(aMenu), parent) {
  state |= sfShadow;
}

TRect TMenuBox::boxRect(const TMenu& menu, TPoint at, TPoint screen) {
  int nameW = 0, paramW = 0;
  for (const TMenuItem& it : menu.items) {
    nameW = std::max(nameW, cstrLen(it.name) + (it.subMenu ? 2 : 0));
    paramW = std::max(paramW, textWidth(it.param));
  }
  // Frame, a blank each side, and two blanks between the name and its right-hand text.
  int w = nameW + (paramW ? paramW + 2 : 0) + 4;
  int h = static_cast<int>(menu.items.size()) + 2;
  // A box that would pass the right edge is moved left: 20 wide at column 70 of 80, it starts at
  // 60. The inner max keeps the upper bound from falling below 0 when the box is larger than the
  // screen, since clamp needs ordered bounds.
  int x = std::clamp(at.x, 0, std::max(0, screen.x - w));
  int y = std::clamp(at.y, 0, std::max(0, screen.y - h));
  return TRect(x, y, x + w, y + h);
}

// Leaves out the frame and the blank column inside it, so a click there hits no item.
TRect TMenuBox::getItemRect(int index) const {
  return TRect(2, index + 1, size.x - 2, index + 2);
}

void TMenuBox::draw() {
  TAttr frame = getColor(1);
  TDrawBuffer b(size.x);
  b.moveChar(0, U'─', frame, size.x);
  b.putChar(0, U'┌');
  b.putChar(size.x - 1, U'┐');
  writeLine(0, 0, size.x, 1, b);
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
    const TMenuItem& it = menu->items[i];
    TDrawBuffer line(size.x);
    if (it.isLine()) {
      line.moveChar(0, U'─', frame, size.x);
      line.putChar(0, U'├');
      line.putChar(size.x - 1, U'┤');
    } else {
      line.moveChar(0, U' ', frame, size.x);
      line.putChar(0, U'│');
      line.putChar(size.x - 1, U'│');
      drawItemText(line, 1, it, i == current, size.x - 2);
    }
    writeLine(0, i + 1, size.x, 1, line);
  }
  TDrawBuffer bot(size.x);
  bot.moveChar(0, U'─', frame, size.x);
  bot.putChar(0, U'└');
  bot.putChar(size.x - 1, U'┘');
  writeLine(0, size.y - 1, size.x, 1, bot);
}

// Runs the box until an outcome ends it. The highlight starts at the first item that is not a
// line; disabled items can be highlighted too, but choose refuses them and the box stays.
TMenuView::Outcome TMenuBox::runModal() {
  int n = static_cast<int>(menu->items.size());
  auto selectable = [&](int i) { return i >= 0 && i < n && !menu->items[i].isLine(); };
  current = -1;
  for (int i = 0; i < n && current < 0; ++i)
    if (selectable(i)) current = i;
  auto step = [&](int d) {
    // At most n tries, so a menu of lines alone cannot loop for ever, and an empty one never
    // reaches the division by n.
    for (int k = 0; k < n; ++k) {
      current = (current + d + n) % n;
      if (selectable(current)) return;
    }
  };
  bool tracking = false;  // a button went down inside this box
  for (;;) {
    drawView();
    // What choosing the current item does: a command, or a nested box.
    auto choose = [&](Outcome& out) -> bool {
      // A true result means the box ends with out; false keeps it open.
      if (!selectable(current)) return false;
      TMenuItem& it = menu->items[current];
      if (it.subMenu) {
        TRect r = getItemRect(current);
        TPoint at = makeGlobal({r.b.x - 2, r.a.y});
        TRect box = boxRect(*it.subMenu, at, screenRoot ? screenRoot->size : size);
        Outcome sub = runBox(box, it.subMenu);
        if (sub.kind == Outcome::kCommand || sub.kind == Outcome::kCloseAll) {
          out = sub;
          return true;
        }
        if (sub.kind == Outcome::kParentEvent) {
          TEvent e = sub.event;
          if (e.what & evMouse) {
            // A press in this box while the nested one was open only moves the highlight; the
            // release that follows is read by this loop and chooses the item under it.
            int i = itemAt(e.mouse.where);
            if (i >= 0) {
              current = i;
              return false;
            }
          }
          out = sub;
          return true;
        }
        // Right from the nested box is passed up only if this box hangs from the bar, which then
        // moves to the next title; otherwise just the nested box closes, as it does for Left and
        // Esc.
        if (sub.kind == Outcome::kRight && parentMenu && !dynamic_cast<TMenuBox*>(parentMenu)) {
          out = sub;
          return true;
        }
        return false;
      }
      if (!it.enabled()) return false;
      out.kind = Outcome::kCommand;
      out.command = it.command;
      return true;
    };
    TEvent e;
    getEvent(e);
    Outcome out;
    if (e.what == evKeyDown) {
      // Home and End first put current one step outside the list, so that step lands on the first
      // or last item that is not a line.
      TKeyCode k = e.keyDown.keyCode;
      if (k == kbUp)
        step(-1);
      else if (k == kbDown)
        step(1);
      else if (k == kbHome)
        current = -1, step(1);
      else if (k == kbEnd)
        current = n, step(-1);
      else if (k == kbEnter) {
        if (choose(out)) return out;
      } else if (k == kbEsc) {
        return {Outcome::kEscape, 0, {}};
      } else if (k == kbLeft) {
        return {Outcome::kLeft, 0, {}};
      } else if (k == kbRight) {
        if (selectable(current) && menu->items[current].subMenu) {
          if (choose(out)) return out;
        } else {
          return {Outcome::kRight, 0, {}};
        }
      } else if (k == kbF10) {
        return {Outcome::kCloseAll, 0, {}};
      } else {
        char c = getAltChar(k);
        // An Alt key that names no item here goes up to the bar, which tries its titles and then
        // the item keys of the whole menu.
        bool alt = c != 0;
        if (!c && k < 0x80) c = static_cast<char>(k);
        int i = findHot(c);
        if (i >= 0) {
          current = i;
          if (choose(out)) return out;
        } else if (alt) {
          return {Outcome::kParentEvent, 0, e};
        } else if (TMenuItem* it = hotKey(k)) {
          return {Outcome::kCommand, it->command, {}};
        }
      }
    } else if (e.what & (evMouseDown | evMouseMove | evMouseAuto)) {
      // The highlight follows the mouse only with a button down, so a press on a title can be
      // dragged into the box and released on an item.
      bool held = e.what == evMouseDown || e.mouse.buttons != 0;
      if (mouseInView(e.mouse.where)) {
        if (e.what == evMouseDown) tracking = true;
        int i = itemAt(e.mouse.where);
        if (i >= 0 && held) current = i;
      } else if (e.what == evMouseDown) {
        if (parentMenu && parentMenu->mouseInView(e.mouse.where))
          return {Outcome::kParentEvent, 0, e};
        return {Outcome::kCloseAll, 0, {}};
      }
    } else if (e.what == evCommand) {
      putEvent(e);
      return {Outcome::kCloseAll, 0, {}};
    } else if (e.what == evMouseUp) {
      // A release outside the box keeps it open, which lets a click on a title open the menu and
      // leave it there.
      if (mouseInView(e.mouse.where)) {
        int i = itemAt(e.mouse.where);
        if (i >= 0) {
          current = i;
          if (choose(out)) return out;
        }
      } else if (tracking) {
        tracking = false;
      }
    }
  }
}

}  // namespace zuv::tui
