// Command numbers. Commands below 256 belong to the framework; the environment numbers its
// own from 151 (they share the range, and none of ours lies there) and the editor uses 80..99.
#pragma once

#include <cstdint>

namespace zuv::tui {

enum : std::uint16_t {
  cmValid = 0,
  cmQuit = 1,
  cmError = 2,
  cmMenu = 3,
  cmClose = 4,
  cmZoom = 5,
  cmResize = 6,
  cmNext = 7,
  cmPrev = 8,
  cmHelp = 9,
  cmOK = 10,
  cmCancel = 11,
  cmYes = 12,
  cmNo = 13,
  cmDefault = 14,

  cmCut = 20,
  cmCopy = 21,
  cmPaste = 22,
  cmUndo = 23,
  cmClear = 24,
  cmTile = 25,
  cmCascade = 26,

  cmNew = 30,
  cmOpen = 31,
  cmSave = 32,
  cmSaveAs = 33,
  cmSaveAll = 34,
  cmChangeDir = 35,
  cmDosShell = 36,
  cmCloseAll = 37,

  // Broadcasts.
  cmReceivedFocus = 50,
  cmReleasedFocus = 51,
  cmCommandSetChanged = 52,
  cmScrollBarChanged = 53,
  cmScrollBarClicked = 54,
  cmSelectWindowNum = 55,
  cmListItemSelected = 56,
  cmRecordHistory = 60,
  cmGrabDefault = 61,
  cmReleaseDefault = 62,

  // Commands of the editor (the text views built on this framework).
  cmFind = 82,
  cmReplace = 83,
  cmSearchAgain = 84,

  // The file dialogs.
  cmFileOpen = 100,
  cmFileReplace = 101,
  cmFileClear = 102,
  cmFileInit = 103,
  cmChDir = 104,
  cmRevert = 105,
  cmFileFocused = 106,
  cmFileDoubleClicked = 107,
};

// Help contexts (only carried along: there is no help system).
constexpr std::uint16_t hcNoContext = 0;

}  // namespace zuv::tui
