// TGroup: a view made of subviews that it owns, keeps in z-order (subviews() runs from the
// bottom to the top) and routes events to: keyboard and command events in three phases
// (views with ofPreProcess, then the current one, then views with ofPostProcess), mouse
// events to the topmost view under the mouse, broadcasts to every subview.
#pragma once

#include <functional>
#include <vector>

#include "tui/view.h"

namespace zuv::tui {

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  ~TGroup() override;

  void insert(TView* p);                       // on top
  void insertBefore(TView* p, TView* target);  // just below target; on top when null
  void remove(TView* p);                       // takes it out without deleting it
  const std::vector<TView*>& subviews() const { return views_; }
  int indexOf(const TView* p) const;
  void moveView(TView* p, int index);  // new z-order position (0 = bottom), with redraw

  TView* firstThat(const std::function<bool(TView*)>& test) const;  // from the top
  void forEach(const std::function<void(TView*)>& action);
  // Next selectable visible subview after (forwards) or before the current one, in the
  // order of insertion, wrapping around; selects it.
  void selectNext(bool forwards);
  TView* findNext(bool forwards) const;
  void setCurrent(TView* p);
  void resetCurrent();  // the current one became unusable: pick the topmost selectable
  bool focusNext(bool forwards);

  std::uint16_t execView(TView* p);
  std::uint16_t execute() override;
  void endModal(std::uint16_t command) override;
  bool valid(std::uint16_t command) override;
  virtual void eventError(TEvent& event);

  void handleEvent(TEvent& event) override;
  void draw() override;
  void redraw() { drawView(); }
  void changeBounds(const TRect& bounds) override;
  void setState(std::uint16_t aState, bool enable) override;
  std::uint16_t getHelpCtx() override;

  void write(opstream& os) const override;
  void read(ipstream& is) override;
  const char* streamableName() const override { return "TGroup"; }
  static TView* build() { return new TGroup(TRect()); }

  TView* current = nullptr;
  enum Phase { phFocused, phPreProcess, phPostProcess };
  Phase phase = phFocused;
  std::uint16_t endState = 0;

 protected:
  // Deletes every subview, the topmost first.
  void deleteSubviews();
  std::vector<TView*> views_;
};

// Takes a view out of its owner and deletes it once the event being handled is done (the
// program's next event fetch), so a view may close itself from its own handler.
void destroyView(TView* p);
// Deletes the views destroyView has collected.
void collectDestroyedViews();

}  // namespace zuv::tui
