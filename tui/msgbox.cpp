/*
 * Builds modal dialogs from option flags or a label and runs them on the desktop. A message box
 * hands its dialog to executeDialog, which also deletes it; an input box runs and deletes its own
 * dialog, because the typed text must be read between the two. Both kinds share insertButtons and
 * the button table. Without a program object they answer cmCancel at once.
 */
#include "tui/msgbox.h"

#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/inputline.h"
#include "tui/program.h"
#include "tui/statictext.h"
#include "tui/utf8.h"

namespace zuv::tui {

namespace {

// Indexed by the low two bits of the options, so the order follows mfWarning (0) to mfConfirmation
// (3).
const char* const kTitles[] = {"Warning", "Error", "Information", "Confirm"};

struct ButtonDef {
  std::uint16_t flag;
  const char* title;
  std::uint16_t command;
};
// The order here is the order on screen, however the flags were combined: mfOKCancel gives OK,
// then Cancel. Entries 2 and 3 are also used by index.
constexpr ButtonDef kButtons[] = {
    {mfYesButton, "~Y~es", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "O~K~", cmOK},
    {mfCancelButton, "Cancel", cmCancel},
};

constexpr int kButtonWidth = 10;
constexpr int kButtonGap = 2;

TRect centredOnDesktop(int w, int h) {
  TPoint s = TProgram::deskTop ? TProgram::deskTop->size : TPoint{80, 23};
  int x = (s.x - w) / 2, y = (s.y - h) / 2;
  return TRect(x, y, x + w, y + h);
}

// Puts the buttons side by side, centred on the dialog's line `y`; the first is the default.
void insertButtons(TDialog* d, int y, const std::vector<ButtonDef>& buttons) {
  // Two buttons take 2 * 10 + 2 = 22 columns, so in a 40-column dialog the first starts at (40 -
  // 22) / 2 = 9.
  int n = static_cast<int>(buttons.size());
  int total = n * kButtonWidth + (n - 1) * kButtonGap;
  int x = (d->size.x - total) / 2;
  for (int i = 0; i < n; ++i) {
    d->insert(new TButton(TRect(x, y, x + kButtonWidth, y + 2), buttons[i].title,
                          buttons[i].command, i == 0 ? bfDefault : bfNormal));
    x += kButtonWidth + kButtonGap;
  }
}

}  // namespace

std::string formatMessage(const std::string& text, const std::string& arg) {
  std::string out = text;
  // Only the first "%s" is replaced; a text without one comes back unchanged.
  auto p = out.find("%s");
  if (p != std::string::npos) out.replace(p, 2, arg);
  return out;
}

std::uint16_t messageBoxRect(const TRect& r, const std::string& msg, std::uint16_t options) {
  if (!TProgram::application) return cmCancel;
  auto* d = new TDialog(r, kTitles[options & 0x3]);
  d->insert(new TStaticText(TRect(3, 2, d->size.x - 2, d->size.y - 3), msg));
  std::vector<ButtonDef> buttons;
  for (const ButtonDef& b : kButtons)
    if (options & b.flag) buttons.push_back(b);
  // Without any button flag the box still gets OK.
  if (buttons.empty()) buttons.push_back(kButtons[2]);
  insertButtons(d, d->size.y - 3, buttons);
  return TProgram::application->executeDialog(d);
}

std::uint16_t messageBox(const std::string& msg, std::uint16_t options) {
  return messageBoxRect(centredOnDesktop(40, 9), msg, options);
}

std::uint16_t inputBoxRect(const TRect& bounds, const std::string& title, const std::string& label,
                           std::string& s, int limit) {
  if (!TProgram::application) return cmCancel;
  auto* d = new TDialog(bounds, title);
  int labelW = cstrLen(label) + 2;
  auto* line = new TInputLine(TRect(2 + labelW, 2, d->size.x - 3, 3), limit);
  d->insert(line);
  d->insert(new TLabel(TRect(2, 2, 2 + labelW, 3), label, line));
  insertButtons(d, d->size.y - 3, {kButtons[2], kButtons[3]});
  line->setData(s);
  line->select();
  line->selectAll(true);
  std::string typed;
  std::uint16_t c;
  auto* app = TProgram::application;
  if (!TProgram::deskTop || !app->validView(d)) return cmCancel;
  try {
    c = TProgram::deskTop->execView(d);
    typed = line->data();
  } catch (...) {
    delete d;
    throw;
  }
  delete d;
  if (c == cmOK) s = typed;
  return c;
}

std::uint16_t inputBox(const std::string& title, const std::string& label, std::string& s,
                       int limit) {
  return inputBoxRect(centredOnDesktop(60, 8), title, label, s, limit);
}

}  // namespace zuv::tui
