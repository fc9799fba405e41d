/*
 * Turns Esc and Enter into dialog events and ends a modal run on the four answer commands. Keys go
 * to the window and its views first, so only those left unused are translated. The translated
 * event is queued with putEvent and comes back through handleEvent on a later round.
 */
#include "tui/dialog.h"

namespace zuv::tui {

TDialog::TDialog(const TRect& bounds, const std::string& aTitle)
    : TWindow(bounds, aTitle, wnNoNumber) {
  growMode = 0;
  flags = wfMove | wfClose;
  palette = wpGrayWindow;
  options &= ~ofTileable;
}

TDialog::TDialog(const TRect& bounds, const std::string& aTitle, NoFrame)
    : TWindow(bounds, aTitle, wnNoNumber, NoFrame{}) {
  flags = wfMove | wfClose;
  palette = wpGrayWindow;
  options &= ~ofTileable;
}

TPalette TDialog::getPalette() const {
  std::vector<std::uint8_t> p;
  for (int i = 0; i < 32; ++i) p.push_back(static_cast<std::uint8_t>(kAppDialog + i));
  return TPalette(p);
}

void TDialog::handleEvent(TEvent& event) {
  TWindow::handleEvent(event);
  switch (event.what) {
    case evKeyDown:
      if (event.keyDown.keyCode == kbEsc) {
        event = TEvent::command(evCommand, cmCancel);
        putEvent(event);
        clearEvent(event);
      } else if (event.keyDown.keyCode == kbEnter) {
        event = TEvent::command(evBroadcast, cmDefault);
        putEvent(event);
        clearEvent(event);
      }
      break;
    case evCommand:
      switch (event.message.command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
          // A dialog that is not modal leaves the command uncleared for others.
          if (state & sfModal) {
            endModal(event.message.command);
            clearEvent(event);
          }
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

bool TDialog::valid(std::uint16_t command) {
  // Cancelling skips the checks of the inner views, so bad input cannot hold the user in the
  // dialog.
  if (command == cmCancel) return true;
  // A refusal returns before the broadcast, so rejected input is not recorded.
  if (!TGroup::valid(command)) return false;
  // What the user typed goes into the input lines' histories when the dialog is accepted.
  if (command != cmValid && command != cmReleasedFocus && command != cmClose)
    message(this, evBroadcast, cmRecordHistory, nullptr);
  return true;
}

}  // namespace zuv::tui
