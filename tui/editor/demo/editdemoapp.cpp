/*
 * Runs a small editor program around TEditWindow. The constructor builds the screen, installs the
 * dialog hook and creates the hidden clipboard window, and only then opens the user's file. Later
 * windows come from the cmNew and cmOpen commands, which meet in openEditor; the other editing
 * commands in the menu are left to the views that handle them.
 */
#include "tui/editor/demo/editdemoapp.h"

#include "tui/editor/standarddialog.h"
#include "tui/editordialog.h"
#include "tui/filedialog.h"

namespace zuv::tui::editdemo {

namespace {
constexpr std::uint8_t kOpenHistory = 100;
}

EditDemoApp::EditDemoApp(const std::string& file) {
  // openEditor needs deskTop, so the screen's views come first. The dialog hook is set before any
  // editor is opened, so that an error while loading a file can already be shown.
  initScreenViews();
  editorDialog() = standardEditorDialog;
  clipWindow = openEditor("", false);
  if (clipWindow) clipWindow->makeClipboard();
  if (!file.empty()) openEditor(file, true);
}

// The bar takes the top row of the given area. Search again has kbNoKey with a visible "Ctrl+L"
// because the editor view handles that key itself.
TMenuBar* EditDemoApp::initMenuBar(TRect r) {
  r.b.y = r.a.y + 1;
  return new TMenuBar(
      r, TMenu{subMenu(
                   "~F~ile",
                   TMenu{menuItem("~N~ew", cmNew), menuItem("~O~pen...", cmOpen, kbF3, "F3"),
                         menuItem("~S~ave", cmSave, kbF2, "F2"), menuItem("S~a~ve as...", cmSaveAs),
                         menuLine(), menuItem("E~x~it", cmQuit, kbAltX, "Alt+X")}),
               subMenu("~E~dit", TMenu{menuItem("~U~ndo", cmUndo, kbAltBack),
                                       menuItem("~R~edo", cmRedo, kbCtrlY, "Ctrl+Y"), menuLine(),
                                       menuItem("Cu~t~", cmCut, kbShiftDel, "Shift+Del"),
                                       menuItem("~C~opy", cmCopy, kbCtrlIns, "Ctrl+Ins"),
                                       menuItem("~P~aste", cmPaste, kbShiftIns, "Shift+Ins"),
                                       menuItem("C~l~ear", cmClear, kbCtrlDel, "Ctrl+Del"),
                                       menuLine(), menuItem("~S~how clipboard", cmShowClip)}),
               subMenu("~S~earch",
                       TMenu{menuItem("~F~ind...", cmFind), menuItem("~R~eplace...", cmReplace),
                             menuItem("~S~earch again", cmSearchAgain, kbNoKey, "Ctrl+L")}),
               subMenu("~W~indow", TMenu{menuItem("~N~ext", cmNext, kbF6, "F6"),
                                         menuItem("~Z~oom", cmZoom, kbF5, "F5"),
                                         menuItem("~C~lose", cmClose, kbAltF3, "Alt+F3")})});
}

TStatusLine* EditDemoApp::initStatusLine(TRect r) {
  r.a.y = r.b.y - 1;
  std::vector<TStatusItem> items{{"~F2~ Save", kbF2, cmSave}, {"~F3~ Open", kbF3, cmOpen}};
  for (const TStatusItem& k : stdStatusKeys()) items.push_back(k);
  return new TStatusLine(r, {TStatusDef{0, 0xFFFF, items}});
}

TEditWindow* EditDemoApp::openEditor(const std::string& fileName, bool visible) {
  // Visible windows get the numbers 1 to 9. The test short-circuits, so a hidden window does not
  // use up a number, and from the tenth on windows have none.
  const short number = visible && nextNumber_ < 10 ? nextNumber_++ : wnNoNumber;
  auto* w = new TEditWindow(deskTop->getExtent(), fileName, number);
  if (!validView(w)) return nullptr;
  // Hiding comes before the insertion, so the clipboard window does not flash up on the desktop.
  if (!visible) w->hide();
  deskTop->insert(w);
  return w;
}

void EditDemoApp::fileOpen() {
  auto* d = new TFileDialog("*", "Open a file", "~N~ame", fdOpenButton, kOpenHistory);
  if (!validView(d)) return;
  const std::uint16_t c = deskTop->execView(d);
  // The name is copied out while the dialog still exists; it is used after the delete.
  const std::string name = d->getFileName();
  delete d;
  if (c != cmCancel) openEditor(name, true);
}

void EditDemoApp::handleEvent(TEvent& event) {
  // The base class and the views go first; an event they cleared is no longer evCommand and stops
  // at the next test.
  TApplication::handleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmOpen:
      fileOpen();
      break;
    case cmNew:
      openEditor("", true);
      break;
    case cmShowClip:
      // clipWindow is null when openEditor could not make the window.
      if (clipWindow) {
        clipWindow->show();
        clipWindow->select();
      }
      break;
    default:
      return;
  }
  clearEvent(event);
}

}  // namespace zuv::tui::editdemo
