// The immediate-mode interface through which every screen draws and reads input.
//
// A frame has one shape: the game window calls BeginFrame, the scene calls
// widgets that draw and answer in the same call, the window calls EndFrame. All
// positions and sizes are units of the 1600 by 1000 design canvas, which is
// scaled to the window and centred (letterboxed), with Footer units kept free
// below it. Across frames only the cursor,
// the open dialog, the text scale and the one-button scan position persist.
//
//   if (gui.Button({100, 100, 300, 76}, "Play", true, true)) StartRound();
//   gui.Card(area, 20);
//   Texture2D picture = gui.Assets().Picture(path);
//   gui.Image(picture, Gui::Contain(picture, area), Theme::White);
//   float h = gui.Paragraph(text, 60, 200, 680, 26, Theme::Ink, false);
//   gui.ShowDialog("Leave?", "The round is kept.", {{"Leave", [&] { Leave(); }, true}});
//
// This header is the surface the screens use. The inside (the ring's timer and
// saved place, the click not yet taken, the dialog's drawing) is private; the
// toolkit's own files and its tests reach it through ui/GuiInternal.h.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/raylib.h"
#include "ui/Assets.h"
#include "ui/Cue.h"
#include "ui/Dialog.h"
#include "ui/Focus.h"
#include "ui/KeyHold.h"

class Sounds;
namespace platform {
class Speech;
}

// A saved place of the one-button ring: its index and, when known, its area.
struct ScanPlace {
  int Index = 0;                  // index into the targets
  std::optional<Rectangle> Area;  // the target's area, found again by SameArea
  bool Fresh = false;             // nothing had placed the ring since its screen began
};

// The player's pace for the ring and the one key (the pace settings).
struct RingPace {
  bool FirstTargetExtra = false;        // one more step's time on the first target after the ring is placed
  float AcceptDelay = 0;                // a press of the one key shorter than this chooses nothing
  float ToggleHold = KeyHold::Seconds;  // the hold that turns one-button play on or off; 0: none
  int RowPasses = 1;                    // by rows: passes through a row before the ring goes back to the rows
  float LateGrace = 0.3f;               // a press this soon after the clock's step chooses the target just left
};

class Gui {
 public:
  static constexpr float CanvasWidth = 1600;   // design canvas width, in canvas units
  static constexpr float CanvasHeight = 1000;  // design canvas height

  // An interface over the asset cache with a text scale (Theme::Scale) and seconds
  // per scan step (Theme::ScanSeconds, 0 for one-button play off).
  explicit Gui(::Assets& assets, float scale = 1, float scanSeconds = 0);

  // ---- State (read by screens; the settings through the setters below, the rest
  // by the frame and the dialogs) ---------------------------------------------------
  // The fonts, resource symbols and picture cache the interface draws with.
  ::Assets& Assets() const { return AssetCache; }
  // The open dialog, if any (opened by ShowDialog, closed by a choice or DropDialog).
  const std::optional<::Dialog>& Dialog() const { return OpenDialog; }
  // The index into the targets of the one under the ring.
  int ScanIndex() const { return RingIndex; }
  // The area the ring sits on.
  std::optional<Rectangle> ScanArea() const { return RingArea; }
  // Seconds since the window opened, read once per frame.
  float Time() const { return Now; }
  // Maps the canvas onto the window.
  const Camera2D& Camera() const { return View; }
  // The mouse position in canvas units (outside 0..1600 in the margins).
  Vector2 Mouse() const { return Pointer; }
  // Canvas units kept below the canvas for the window's notice line.
  float Footer() const { return FooterHeight; }
  // The text scale of the text-size setting.
  float Scale() const { return TextScale; }
  // Seconds per scan step; 0 means one-button play is off.
  float ScanSeconds() const { return StepSeconds; }
  // One-button play scans a grid's rows first (the Scan setting).
  bool ScanByRows() const { return RowsFirst; }
  // The player's pace for the ring and the one key.
  const RingPace& Pace() const { return PlayerPace; }
  // Still changes in place of floating, shaking, turning and pulsing.
  bool ReduceMotion() const { return StillMotion; }

  // ---- Settings (the window applies the saved settings; tests set their own) -------
  void SetScale(float scale) { TextScale = scale; }
  void SetScanSeconds(float seconds) { StepSeconds = seconds; }
  void SetScanByRows(bool byRows) { RowsFirst = byRows; }
  void SetPace(const RingPace& pace) { PlayerPace = pace; }
  void SetReduceMotion(bool reduce) { StillMotion = reduce; }
  // The save notice keeps this many canvas units free below the canvas.
  void SetFooter(float height) { FooterHeight = height; }
  // What plays the sounds Play asks for; none: silence.
  void SetSound(::Sounds* sounds) { SoundOut = sounds; }
  // What says what the ring is on and what happens; none: speech off.
  void SetVoice(platform::Speech* voice) { VoiceOut = voice; }

  // Widgets accept input: false behind an open dialog and after BlockInput.
  bool Enabled() const { return InputOn; }
  // The mouse rests on the area and may show it hovered: input is on and no
  // ring shows, so the ring is the one highlight there is.
  bool Hovers(Rectangle area) const { return InputOn && !RingShown() && PointerIn(area); }
  // The mouse lies in the area. Every area asked about is kept with the answer
  // until the next frame: a pointer move that changes no answer leaves the
  // frame's look as it was (PointerMoveChangesNothing). A screen asks here, not
  // by reading Mouse, for anything it draws differently under the pointer.
  bool PointerIn(Rectangle area) const;
  // This frame reacts to any move of the pointer, over any area (a pulse that
  // starts again at every input).
  void WatchPointer() { PointerWatched = true; }
  // Whether the mouse moving to the position (window pixels), and nothing else
  // happening, would leave the last frame's picture, cursor and ring as they
  // are: no area asked about in it gets another answer, the keyboard focus
  // (which a moving mouse hides) was not showing and the frame did not watch
  // the pointer. The loop then draws no frame for that move.
  bool PointerMoveChangesNothing(Vector2 pointer) const;
  // The targets registered so far in this frame, in drawing order: every
  // scannable Clickable, with or without one-button play. The scan ring and the
  // keyboard focus step through them in this order.
  const std::vector<Rectangle>& Targets() const { return ScanTargets; }

  // ---- Frame ---------------------------------------------------------------------
  // Fits the canvas to the window, reads mouse, click and time, moves the scan
  // or focus ring, begins drawing and clears to Theme::Background.
  void BeginFrame();
  // Draws the open dialog, the ring and the notice on top, sets the cursor, ends drawing.
  void EndFrame();
  // The rest of this frame takes no input (a screen that has just been left).
  void BlockInput() { InputOn = false; }

  // ---- Frames on demand ----------------------------------------------------------
  // The loop draws a frame only after input, a window event or a deadline asked for
  // here; a still screen asks for nothing. Every use of Time for motion or a timer
  // must ask, or the screen freezes until the next input.
  // Asks for a frame at the time, on Time's clock (a timer, a message that goes,
  // the ring's next step). The earliest request of a frame wins.
  void WakeAt(float time);
  // Asks for a frame at every refresh until the time: something moves until then.
  void AnimateUntil(float time);
  // Asks for the next refresh: something moves with no end in sight (a pulse).
  void Animate() { WakeAt(Now); }
  // Something shown changes until the time (a rising gain, a shake, a glow's
  // pulse). True: it moves, and every refresh until then is asked for. False
  // under ReduceMotion: it is drawn still, as at its start, and only the frame
  // at its end is asked for, where it goes at once.
  bool Moving(float until);
  // The earliest time asked for during this frame, or none: the loop may wait until then.
  std::optional<float> NextWake() const { return Wake; }

  // ---- Sound -----------------------------------------------------------------------
  // Asks for the sound of what just happened; EndFrame plays it (see Sounds.h).
  void Play(Cue cue, int step = 0);

  // ---- Speech (ui/GuiSpeech.cpp) ----------------------------------------------------
  // While speech is on, EndFrame says the target the ring or focus has moved to
  // (cutting off the one before), by the name its screen gave it.
  bool Speaking() const { return VoiceOut != nullptr; }
  // The spoken name and state of the next target registered ("Plot 7, empty");
  // a Button without one is named by its label, any other target by its place
  // among the targets ("Target 3 of 7").
  void Name(std::string name);
  // The same, built only while speech is on: gui.Name([&] { return PlotName(i); }).
  template <class Make>
  requires std::invocable<Make&>
  void Name(Make&& make) {
    if (VoiceOut) Name(std::string(make()));
  }
  // Says what happened, queued behind what is being said.
  void Say(std::string_view text);
  // Says the screen's message line, worded for the input (Worded), when it differs
  // from the line said last; the same line only worded anew is not said again.
  void SayLine(std::string_view line);

  // ---- Input -----------------------------------------------------------------------
  // Registers the area as a target of the scan and focus rings (when scannable)
  // and reports whether it was chosen this frame by a ring or by a click. A
  // click goes to the first area under the mouse that asks for it, and no other.
  bool Clickable(Rectangle area, bool scannable, bool mouse);
  // Takes the click of this frame if no area has taken it yet, for a thing that
  // only answers the mouse with a refusal (a blocked tile shakes). False behind a dialog.
  bool TakeClick();
  // Lets the player type into the text, up to a maximum length in characters;
  // drops characters the font cannot draw. True when Enter or Escape was pressed.
  // While a text takes typing, Space and Enter are left to it by the rings.
  bool Type(std::string& text, int maxLength);
  // Escape, or the gamepad's B (right face button), went down in this frame.
  bool EscapePressed() const;
  // The scan or the focus ring is showing: Space and Enter choose what it is on,
  // so a screen leaves them alone.
  bool RingShown() const { return StepSeconds > 0 || FocusShown; }
  // The last choice was made with the one-button key, not the mouse or the
  // keyboard focus (the speed row never steps to Off under it).
  bool ChosenByScanKey() const { return ScanKeyChose; }
  // The last choice was made with a ring (one-button play, or the keyboard or
  // gamepad focus), not the mouse: a choice that cannot be undone asks again.
  bool ChosenByRing() const { return RingChose; }
  // The last input was a key, a switch or a gamepad rather than the mouse:
  // help says "choose" instead of "click".
  bool KeysInUse() const { return RingChose || FocusShown || StepSeconds > 0; }
  // The help text as the player's input reads it: with KeysInUse, "click"
  // becomes "choose" ("Click a card" reads "Choose a card"); else as it is.
  std::string Worded(std::string_view text) const;
  // Space, Enter or the gamepad's A was let go in this frame after a press
  // shorter than the hold: a choice. A screen that answers the key itself while
  // no ring shows reads this, never the key going down, so a hold chooses nothing.
  // A press begun while a text took typing belongs to the text and chooses nothing.
  bool KeyChose() const { return OneKeyEvent == KeyHold::Event::Chosen; }
  // ... and that press was Enter's (a dialog's primary button answers Enter only).
  bool EnterChose() const { return KeyChose() && OneKeyEnter; }
  // The one key's last press was a gamepad's A, not Space or Enter.
  bool KeyFromGamepad() const { return OneKeyPad; }
  // The one key has been down for the hold (Pace.ToggleHold), in this frame: the gesture
  // that turns one-button play on or off.
  bool KeyHeld() const { return OneKeyEvent == KeyHold::Event::Held; }

  // ---- Widgets (each draws and answers at once) -------------------------------------
  // A raised button; a disabled one is drawn at 45 % opacity and never answers.
  // True when clicked or chosen.
  bool Button(Rectangle area, std::string_view label, bool primary, bool enabled);
  // An input field showing the text, with a blinking caret when active. True when clicked.
  bool TextBox(Rectangle area, std::string_view text, bool active);
  // A raised paper card with rounded corners of the radius.
  void Card(Rectangle area, float radius);
  // The same raised card with a face of its own colour.
  void Card(Rectangle area, float radius, Color face);
  // A filled rectangle with rounded corners of the radius (in canvas units).
  static void RoundedRect(Rectangle area, float radius, Color colour);
  // The outline of a rectangle with rounded corners of the radius: a band thickness units wide just outside it.
  static void RoundedOutline(Rectangle area, float radius, float thickness, Color colour);
  // The whole texture stretched into the area.
  void Image(Texture2D texture, Rectangle area, Color tint);
  // The scale from canvas units to window pixels for the window as it is now (the camera's zoom from BeginFrame).
  float WindowZoom() const;
  // The window pixels an area of the canvas covers this frame: the size to ask a picture for.
  platform::DrawnAtMost OnScreen(Rectangle area) const { return {area.width * View.zoom, area.height * View.zoom}; }
  // A background picture over the canvas, with darker mirror images in the margins.
  void Backdrop(Texture2D texture, Rectangle source);
  // Runs draw(local) with drawing rotated by degrees about the area's centre; local
  // is the area moved so that its centre is the origin.
  template <class Draw>
  void Tilted(Rectangle area, float degrees, Draw&& draw) {
    BeginTilt(area, degrees);
    draw(Rectangle{-area.width * 0.5f, -area.height * 0.5f, area.width, area.height});
    EndTilt();
  }
  // A short line over everything at the top of the canvas until the time
  // (on Time's clock); a new one replaces it.
  void ShowNotice(std::string text, float until);

  // ---- Text ----------------------------------------------------------------------------
  // The font size for a base size fitted to a width: base × Scale, or smaller so
  // that the text fits; never larger.
  float FitSize(const Font& font, std::string_view text, float baseSize, float width);
  // The height of one line of text at a base size: base × Scale × 1.3.
  float LineHeight(float baseSize) const;
  // The size of the text at a font size, with the toolkit's 2 % letter spacing.
  Vector2 Measure(const Font& font, std::string_view text, float fontSize);
  // Draws the text at a font size (already scaled) with 2 % letter spacing.
  void Text(const Font& font, std::string_view text, Vector2 position, float fontSize, Color colour);
  // Draws the wrapped text, line i at y + i × line height; returns the height.
  float Paragraph(std::string_view text, float x, float y, float width, float size, Color colour, bool bold);
  // The height Paragraph would take, wrapping with the regular font.
  float ParagraphHeight(std::string_view text, float size, float width);
  // The lines of the text wrapped to a width at size × Scale; a line feed starts a
  // paragraph, an empty paragraph is an empty line, a long word is never broken.
  std::vector<std::string> Wrap(std::string_view text, float size, float width, bool bold);
  // Paragraph inside a box: at the base size when it fits the box's height,
  // else at the largest smaller size that does. Returns the height drawn.
  float ParagraphIn(std::string_view text, Rectangle box, float size, Color colour, bool bold);
  // The text as it fits the width at the font size: whole, or cut at a character
  // and ended with an ellipsis.
  std::string Shortened(const Font& font, std::string_view text, float fontSize, float width);
  // The words of one paragraph, split at single spaces, with each count kept
  // with the word after it ("3 Bamboo", "+2 Stone").
  static std::vector<std::string> Words(std::string_view paragraph);

  // ---- Geometry (no drawing) ----------------------------------------------------------
  // The texture's shape, as large as fits in the area, centred.
  static Rectangle Contain(Texture2D texture, Rectangle area);
  // The area shrunk by dx on the left and right and dy at the top and bottom (negative grows).
  static Rectangle Inset(Rectangle area, float dx, float dy);
  // raylib's roundness for a corner radius in canvas units.
  static float Roundness(Rectangle area, float radius);
  // Whether two rectangles are exactly equal.
  static bool SameArea(Rectangle a, Rectangle b);

  // ---- Dialogs ---------------------------------------------------------------------------
  // Opens a modal dialog (replacing an open one) and blocks input to the rest of
  // the frame; the ring starts on its first button. With an irreversible button
  // (the last), one-button play rests two steps on each other button and one on it.
  void ShowDialog(std::string title, std::string message, std::vector<DialogButton> buttons);
  // Closes the open dialog without running any button, and puts the ring on the
  // first target (its screen has gone).
  void DropDialog();
  // Runs a button's callback and closes the dialog unless the callback opened
  // another; a new dialog of the same title keeps the ring on this row.
  void Choose(const ::Dialog& dialog, int index);

  // ---- One-button play and keyboard focus ----------------------------------------------
  // Puts the ring on the first target and forgets any saved position (scene change).
  void ResetScan();
  // Puts the ring on an area (found again by area) or an index and restarts the step timer.
  void MoveScan(std::optional<Rectangle> area, int index);
  // Puts the ring on the area as an offer one press takes: by rows it goes
  // straight into the area's row, on the area, instead of onto the whole row.
  void OfferScan(Rectangle area);
  // The screen's most likely first choice (the first free tile, the first Play
  // button): the ring goes there when nothing has placed it since ResetScan.
  // Screens call it every frame; only the first call after a reset counts.
  void FirstMove(Rectangle area);
  // The targets registered from here on form one row of a grid, for scanning by
  // rows; the same key again goes on with the same row, another key starts the
  // next. EndGrid ends the grid: later targets are each a row of their own.
  void GridRow(int key);
  void EndGrid();

 private:
  friend struct GuiInside;

  void ReadOneKey();
  void StepScan();
  void StepOneButton(bool choose, bool stepNow);
  int StepsOn(int index) const;
  void TakeBackLateStep();
  int RowFirst(int index) const;
  int RowLast(int index) const;
  Rectangle RowArea(int index) const;
  bool RingAwaitsTarget() const;
  void DrawScanRing();
  void DrawNotice();
  void SpeakRing();
  void DrawDialog(const ::Dialog& dialog);
  void CloseDialog();
  void BeginTilt(Rectangle area, float degrees);
  void EndTilt();
  // WindowZoom for a window of that size (each size asked of the window is a round trip to the X server).
  float ZoomFor(float width, float height) const;
  const Font& FontOf(bool bold) const;
  const char* CString(std::string_view text);
  template <class OnLine>
  void WrapLines(std::string_view text, float size, float width, bool bold, OnLine&& onLine);

  // The state the accessors above read.
  ::Assets& AssetCache;
  std::optional<::Dialog> OpenDialog;
  int RingIndex = 0;
  std::optional<Rectangle> RingArea;
  float Now = 0;
  Camera2D View{};
  Vector2 Pointer{};
  float FooterHeight = 0;
  float TextScale = 1;
  float StepSeconds = 0;
  bool RowsFirst = false;
  RingPace PlayerPace;
  bool StillMotion = false;
  ::Sounds* SoundOut = nullptr;
  platform::Speech* VoiceOut = nullptr;

  std::vector<Rectangle> ScanTargets;  // targets of this frame, in drawing order
  std::vector<int> ScanRows;           // the row of each target: equal numbers share a row
  int RowCount = 0;                    // rows started in this frame
  std::optional<int> GridKey;          // the key of the grid row being registered
  bool InRow = false;                  // by rows: the ring goes through one row's targets
  int RowPassStart = 0;                // the target where that pass began
  int ScanChosen = -1;                 // index chosen by a ring in this frame, or -1
  float ScanDue = 0;                   // the Time at which the scan ring steps on
  ScanPlace SavedScan;                 // ring position to restore when a dialog chain closes
  int Cursor = MOUSE_CURSOR_DEFAULT;   // the mouse cursor last set
  bool Clicked = false;                // the left button went down and no area took the click yet
  bool InputOn = true;                 // widgets accept input (false behind an open dialog)
  bool Hovering = false;               // a clickable area under the mouse asked for the mouse
  bool FocusShown = false;             // the keyboard focus ring is showing
  bool ScanFresh = false;              // nothing has placed the ring since ResetScan
  bool ScanKeyChose = false;           // the last choice came from the one-button key
  bool RingChose = false;              // the last choice came from a ring, not the mouse
  int RowPassCount = 0;                // by rows: passes made through the row the ring is in
  bool RowOffered = false;             // by rows: the next frame enters the row of the ring's area
  bool RingPlaced = false;             // a screen or a dialog placed the ring after this frame's step
  // Where the ring stood before the clock's last step, for a press that comes just late.
  struct StepBack {
    float At = -1;  // when the step was shown; -1: no clock step to go back over
    int Index = 0;
    std::optional<Rectangle> Area;
    bool InRow = false;
    int RowPassStart = 0;
    int RowPassCount = 0;
  } LastStep;
  bool StepToShow = false;           // the clock stepped in this frame: LastStep.At is when it is shown
  unsigned RingPlacings = 0;         // MoveScan calls so far: tells whether a dialog's choice sent the ring on
  bool Typing = false;               // a text took typing in this frame
  bool TypingBefore = false;         // ... in the frame before
  std::optional<Vector2> LastMouse;  // the mouse in window pixels at the last frame
  // The areas the frame asked PointerIn about, each with its answer.
  struct PointerAnswer {
    Rectangle Area;
    bool In = false;
  };
  mutable std::vector<PointerAnswer> PointerAnswers;
  bool PointerWatched = false;  // the frame reacts to any pointer move (WatchPointer)
  ::FocusKeys Keys;             // navigation keys and the gamepad's stick
  KeyHold OneKey;               // Space, Enter and the gamepad's A, as one key
  // What the one key completed in this frame.
  KeyHold::Event OneKeyEvent = KeyHold::Event::None;
  bool OneKeyTyped = false;             // its press began while a text took typing
  bool OneKeyEnter = false;             // its press was Enter's
  bool OneKeyPad = false;               // its press was a gamepad's A
  std::optional<Rectangle> DialogCard;  // where the open dialog was drawn in this frame
  std::string NoticeText;               // the notice shown until NoticeUntil
  float NoticeUntil = 0;
  std::string Scratch;        // reused buffer for the null-terminated text raylib wants
  std::string Shown;          // reused buffer for a text box's text and caret
  unsigned DialogsShown = 0;  // tells whether a callback replaced the open dialog
  std::optional<float> Wake;  // the earliest frame asked for since BeginFrame

  // While speech is on: the spoken name of each target, the name for the next
  // one registered, the ring's place said last and the message line said last.
  std::vector<std::string> ScanNames;
  std::string NextName;
  std::string SaidMove;
  std::optional<Rectangle> SaidArea;
  bool RingReset = false;     // ResetScan in this frame: the targets are those of the screen that goes
  bool RingStepped = false;   // the clock or Tab stepped the ring in this frame, perhaps onto the target it was on
  bool RingLeftSaid = false;  // the ring was sent elsewhere since it was last said
  std::string SaidLine;
};

// Scanning by rows: while it lives, the targets registered after Row(key) form
// the rows of one grid (rows are told apart by key); it ends the grid when it
// goes, so an early return cannot fold later targets into its last row.
class ScanGrid {
 public:
  explicit ScanGrid(Gui& gui) : Ui(gui) {}
  ~ScanGrid() { Ui.EndGrid(); }
  ScanGrid(const ScanGrid&) = delete;
  ScanGrid& operator=(const ScanGrid&) = delete;
  void Row(int key) { Ui.GridRow(key); }

 private:
  Gui& Ui;
};
