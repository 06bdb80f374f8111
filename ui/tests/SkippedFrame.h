// The debug check of frames on demand: a screen that moves or times something
// without asking the interface for frames (Gui::WakeAt, AnimateUntil, Animate)
// would freeze in play, because the loop draws nothing until an event. The
// check draws the frame that the loop would have skipped and compares its
// vertex stream with the last drawn one.
//
//   ClickAt(tile); ui.RunFrame(draw);                // something starts to move
//   EXPECT_NEAR(uitest::SecondsOfMotion(gui, frame), 0.35, 0.05);
//   EXPECT_EQ(uitest::SkippedFrameChange(gui, frame), "");  // and then it is still
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Gui.h"

namespace uitest {

// After the last frame: when it saw no event and asked for no frame before a
// later time, moves the clock to just before the frame it asked for (or 30 s
// on when it asked for none), runs `frame` without input and describes the
// first difference between that frame's vertex stream and the last one's.
// "" when they match, or when the loop would draw the next frame at once.
std::string SkippedFrameChange(const Gui& gui, const std::function<void()>& frame);

// After the last frame, for each point (canvas units): moves the mouse there
// and back, running `frame` as the loop would, and describes the first
// difference the loop would miss. Where the interface says a mouse move shows
// nothing new (Gui::PointerMoveChangesNothing), the loop draws no frame: one
// drawn anyway must equal the last. Elsewhere the loop draws one frame for the
// move (and one for the move back), and no more unless it asked for motion: a
// second frame drawn anyway must equal it. "" when the loop misses nothing, or
// when it would draw the next frame at once.
std::string PointerMoveChange(const Gui& gui, const std::function<void()>& frame, const std::vector<Vector2>& points);

// Points every `step` canvas units over the canvas (twice that under the address sanitizer).
std::vector<Vector2> CanvasGrid(float step);

// Runs `frame` as the loop would while the last frame saw an event or asked
// for the next refresh, for at most `limit` seconds of the clock; returns how
// long frames kept coming.
double SecondsOfMotion(const Gui& gui, const std::function<void()>& frame, double limit = 30);

}  // namespace uitest
