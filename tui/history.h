// Input histories: lists of earlier entries kept per history number for the whole run, and
// the small button beside an input line that opens its list (as does the Down key in the
// line). An entry is recorded when its dialog is accepted.
#pragma once

#include <string>

#include "tui/listviewer.h"
#include "tui/window.h"

namespace zuv::tui {

class TInputLine;

// At most this many entries are kept per number; the oldest go first.
constexpr int kHistoryLimit = 20;

// Adds an entry (an equal earlier one moves to the end); empty strings are not kept.
void historyAdd(std::uint8_t id, const std::string& s);
int historyCount(std::uint8_t id);
// Entry `index`, 0 being the most recent.
std::string historyStr(std::uint8_t id, int index);
void clearHistory();

class THistory : public TView {
 public:
  THistory(const TRect& bounds, TInputLine* link, std::uint8_t historyId);
  void draw() override;
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override { return {22, 23}; }
  void recordHistory(const std::string& s) { historyAdd(historyId, s); }

  TInputLine* link;
  std::uint8_t historyId;

 private:
  void openList();
};

// The list a history button opens; Enter or a double click takes an entry, Esc cancels.
class THistoryWindow : public TWindow {
 public:
  THistoryWindow(const TRect& bounds, std::uint8_t historyId);
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override { return {}; }
  std::string selection() const;
  TListBox* list;
};

}  // namespace zuv::tui
