// Menus: the menu bar on the top line and the pull-down boxes it opens, with submenus,
// separators, hot keys that work anywhere, "~" letters, right-hand texts that may change
// while the program runs, and items disabled when their command is.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tui/view.h"

namespace zuv::tui {

struct TMenu;

struct TMenuItem {
  std::string name;  // "~O~pen..."; an empty name without submenu is a separator
  std::uint16_t command = 0;
  TKeyCode keyCode = kbNoKey;  // the hot key that works anywhere (or a pseudo code)
  std::uint16_t helpCtx = hcNoContext;
  std::string param;  // the right-hand text
  std::shared_ptr<TMenu> subMenu;

  bool isLine() const { return name.empty() && !subMenu; }
  bool enabled() const { return subMenu || TView::commandEnabled(command); }
};

struct TMenu {
  TMenu() = default;
  TMenu(std::initializer_list<TMenuItem> list) : items(list) {}
  std::vector<TMenuItem> items;
};

TMenuItem menuItem(const std::string& name, std::uint16_t command, TKeyCode key = kbNoKey,
                   const std::string& param = "", std::uint16_t helpCtx = hcNoContext);
TMenuItem menuLine();
TMenuItem subMenu(const std::string& name, TMenu menu, TKeyCode key = kbNoKey);

class TMenuView : public TView {
 public:
  TMenuView(const TRect& bounds, std::shared_ptr<TMenu> aMenu, TMenuView* parent = nullptr);

  // The item (anywhere below this menu) whose key code is `key`; null when none.
  TMenuItem* findItem(TKeyCode key);
  // The enabled command item whose hot key is `key`.
  TMenuItem* hotKey(TKeyCode key);
  virtual TRect getItemRect(int index) const = 0;
  // Index of the item under a screen point, or -1.
  int itemAt(TPoint screen) const;
  TPalette getPalette() const override { return {2, 3, 4, 5, 6, 7}; }
  std::shared_ptr<TMenu> menu;
  TMenuView* parentMenu;
  int current = -1;

  // How running a pull-down box ended.
  struct Outcome {
    enum Kind { kCommand, kEscape, kLeft, kRight, kCloseAll, kParentEvent } kind = kEscape;
    std::uint16_t command = 0;
    TEvent event;  // for kParentEvent: a key or mouse event for the menu above
  };

 protected:
  int findHot(char c) const;  // index of the item with this "~" letter, or -1
  void drawItemText(TDrawBuffer& b, int x, const TMenuItem& item, bool selected, int width);
  Outcome runBox(TRect where, const std::shared_ptr<TMenu>& sub);
};

class TMenuBar : public TMenuView {
 public:
  TMenuBar(const TRect& bounds, TMenu aMenu);
  void draw() override;
  void handleEvent(TEvent& event) override;
  TRect getItemRect(int index) const override;
  // Runs the menu from the item given, opening its box when `open`; returns the chosen
  // command (0 when the menu was left without one).
  std::uint16_t run(int item, bool open);
};

class TMenuBox : public TMenuView {
 public:
  TMenuBox(const TRect& bounds, std::shared_ptr<TMenu> aMenu, TMenuView* parent);
  void draw() override;
  TRect getItemRect(int index) const override;
  Outcome runModal();
  // The rectangle a box for this menu takes with its top-left corner at `at`, kept on
  // the screen.
  static TRect boxRect(const TMenu& menu, TPoint at, TPoint screen);
};

}  // namespace zuv::tui
