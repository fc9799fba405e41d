/*
 * Builds a small desktop application with a menu, a status line and text windows, and runs the
 * framework's dialogs from it. Menu and status items carry commands, which come back to
 * handleEvent and are passed to one function per dialog. Opened files and the opening windows
 * share textWindow() and the counter nextNumber_. Answers from the message and input dialogs are
 * kept in lastAnswer and lastInput.
 */
#include "tui/demo/demoapp.h"

#include <fstream>

#include "tui/chdirdialog.h"
#include "tui/filedialog.h"
#include "tui/msgbox.h"
#include "tui/statictext.h"

namespace zuv::tui::demo {

namespace {

// Separate history numbers keep file names and directories from mixing in one list.
constexpr std::uint8_t kOpenHistory = 100;
constexpr std::uint8_t kDirHistory = 101;

TWindow* textWindow(const TRect& r, const std::string& title, short number,
                    const std::string& text) {
  auto* w = new TWindow(r, title, number);
  TRect inner = w->getExtent();
  // Shrinks the text by one cell on each side, so that it does not cover the window's frame.
  inner.grow(-1, -1);
  auto* t = new TStaticText(inner, text);
  // The right and lower edges follow the window when it is resized.
  t->growMode = gfGrowHiX | gfGrowHiY;
  w->insert(t);
  return w;
}

}  // namespace

DemoApp::DemoApp(const std::string& file) {
  initScreenViews();
  insertWindow(textWindow(TRect(2, 1, 44, 12), "Window 1", nextNumber_++,
                          "\x03The first window.\n\nDrag its title line to move it."));
  insertWindow(textWindow(TRect(14, 5, 60, 17), "Window 2", nextNumber_++,
                          "\x03The second window.\n\nF6 goes to the next window."));
  if (!file.empty()) openFileWindow(file);
}

TMenuBar* DemoApp::initMenuBar(TRect r) {
  // Keeps the top row of the given area; initStatusLine keeps the bottom one, row 24 of a screen
  // with 25 rows.
  r.b.y = r.a.y + 1;
  return new TMenuBar(
      r,
      TMenu{subMenu("~F~ile", TMenu{menuItem("~O~pen...", cmOpen, kbF3, "F3"),
                                    menuItem("~C~hange dir...", cmChangeDir),
                                    menuItem("~D~OS shell", cmDosShell), menuLine(),
                                    menuItem("E~x~it", cmQuit, kbAltX, "Alt+X")}),
            subMenu("~W~indow", TMenu{menuItem("~T~ile", cmTile), menuItem("C~a~scade", cmCascade),
                                      menuItem("~N~ext", cmNext, kbF6, "F6"),
                                      menuItem("~Z~oom", cmZoom, kbF5, "F5"),
                                      menuItem("~C~lose", cmClose, kbAltF3, "Alt+F3")}),
            subMenu("~D~ialogs", TMenu{menuItem("~M~essage...", cmDemoMessage),
                                       menuItem("~I~nput...", cmDemoInput)})});
}

TStatusLine* DemoApp::initStatusLine(TRect r) {
  r.a.y = r.b.y - 1;
  std::vector<TStatusItem> items{
      {"~Alt+X~ Exit", kbAltX, cmQuit}, {"~F3~ Open", kbF3, cmOpen}, {"~F10~ Menu", kbF10, cmMenu}};
  for (const TStatusItem& k : stdStatusKeys()) items.push_back(k);
  // One definition spans the whole 16-bit range, so the line is the same for all help contexts.
  return new TStatusLine(r, {TStatusDef{0, 0xFFFF, items}});
}

void DemoApp::handleEvent(TEvent& event) {
  // The base class goes first; what it handles and clears no longer arrives as evCommand below.
  TApplication::handleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmOpen:
      fileOpen();
      break;
    case cmChangeDir:
      changeDir();
      break;
    case cmDemoMessage:
      showMessage();
      break;
    case cmDemoInput:
      showInput();
      break;
    default:
      // Returns without clearing, so commands unknown here stay available to the caller.
      return;
  }
  clearEvent(event);
}

TWindow* DemoApp::openFileWindow(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    messageBox(formatMessage("Error reading file %s.", path), mfError | mfOKButton);
    return nullptr;
  }
  std::string text, line;
  for (int i = 0; i < 200 && std::getline(in, line); ++i) text += line + "\n";
  TRect r = deskTop->getExtent();
  // Windows are numbered up to 9; after that the counter stays at 10 and new ones get wnNoNumber.
  return insertWindow(textWindow(r, path, nextNumber_ < 10 ? nextNumber_++ : wnNoNumber, text));
}

void DemoApp::fileOpen() {
  auto* d = new TFileDialog("*", "Open a file", "~N~ame", fdOpenButton, kOpenHistory);
  if (!validView(d)) return;
  std::uint16_t c = deskTop->execView(d);
  // The name has to be fetched before the dialog is deleted, although it is used only if the user
  // did not cancel.
  std::string name = d->getFileName();
  delete d;
  if (c != cmCancel) openFileWindow(name);
}

void DemoApp::changeDir() {
  // The result is not needed: the dialog changes the directory itself when it accepts OK.
  executeDialog(new TChDirDialog(cdNormal, kDirHistory));
}

void DemoApp::showMessage() {
  lastAnswer = messageBox("\x03This is an information box.\n\x03Yes, no or cancel?",
                          mfInformation | mfYesNoCancel);
}

void DemoApp::showInput() {
  // Works on a copy, so cancelling leaves the remembered text as it was. That text is also what
  // the next call offers.
  std::string s = lastInput;
  if (inputBox("Input", "~T~ext", s, 40) != cmOK) return;
  lastInput = s;
  messageBox("\x03You typed:\n\x03" + s, mfInformation | mfOKButton);
}

}  // namespace zuv::tui::demo
