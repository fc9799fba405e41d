// TEditor: the view of an editor model (zuv::text::Editor). It draws the text from its
// scroll position in the window's colours (selection, syntax colouring), keeps the cursor in
// sight, turns keys, mouse clicks and drags into the model's operations, and enables or
// disables the editing and search commands as the model's state changes. The model's
// questions (search failed, replace this occurrence, ...) go to the framework's editor
// dialog hook.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "text/editor.h"
#include "text/syntax.h"
#include "tui/scroller.h"

namespace zuv::tui {

// Commands of the editor views beside the framework's cmCut ... cmSearchAgain.
enum : std::uint16_t {
  cmRedo = 85,         // takes an undone step again
  cmUpdateTitle = 86,  // broadcast: the editor's file name changed (infoPtr: the editor)
};

// The editing and search commands an editor enables and disables.
TCommandSet editorCommands();

class TIndicator;

class TEditor : public TScroller {
 public:
  // The view owns `model`; without one it makes a plain editor.
  TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
          TIndicator* indicator, std::unique_ptr<text::Editor> model = nullptr);
  ~TEditor() override;

  text::Editor& editor() { return *model_; }
  const text::Editor& editor() const { return *model_; }

  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(std::uint16_t aState, bool enable) override;
  void changeBounds(const TRect& bounds) override;
  TPalette getPalette() const override { return {6, 7}; }

  // --- What the environment needs ---
  // Puts the cursor at character offset `offset` with an empty selection and scrolls so
  // that it is shown centred.
  void setCursorCentred(std::size_t offset);
  std::size_t cursorLine() const { return model_->cursorLine(); }
  // The text as the two blocks before and after the gap: written one after the other they
  // are the whole text.
  std::string_view textBeforeGap() const { return model_->buffer().beforeGap(); }
  std::string_view textAfterGap() const { return model_->buffer().afterGap(); }
  // Where the cursor is on the screen.
  TPoint cursorScreenPosition() const;

  // Scrolls so that the cursor is visible (centred vertically with `centre`).
  void trackCursor(bool centre);
  // Follows a change of the model made from outside: limits, scrolling, drawing, indicator
  // and the enabled commands.
  void update();
  // Enables the commands that make sense now (when this editor has the focus).
  void updateCommands();

  bool syntaxColouring() const { return syntax_->enabled(); }
  void setSyntaxColouring(bool on);

  // The editor whose selection is the clipboard, or null. A clipboard keeps no undo.
  static TEditor* clipboard;
  static void setClipboard(TEditor* editor);
  bool isClipboard() const { return clipboard == this; }

 protected:
  // Runs one editing or search command; false when it is none of this view's.
  virtual bool doCommand(std::uint16_t command);
  // Answers a question of the model through the framework's editor dialog hook.
  text::EditorReply askFramework(text::EditorDialogCode code, text::EditorDialogData& data);

 private:
  bool handleKey(TKeyCode key, char32_t ch);
  void dragSelect(TEvent& event);
  std::size_t offsetAtLocal(TPoint p) const;
  TAttr kindAttr(text::SyntaxKind kind, TAttr normal) const;
  void updateIndicator();

  std::unique_ptr<text::Editor> model_;
  std::unique_ptr<text::SyntaxHighlighter> syntax_;
  TIndicator* indicator_;
};

// The line:column of the cursor (from 1) on the window's lower frame, with a "*" while the
// text is modified.
class TIndicator : public TView {
 public:
  explicit TIndicator(const TRect& bounds);
  void draw() override;
  TPalette getPalette() const override { return {1, 2}; }
  void setValue(std::size_t line, std::size_t column, bool modified);

  std::size_t line = 1;
  std::size_t column = 1;
  bool modified = false;
};

}  // namespace zuv::tui
