// The frame: BeginDrawing/EndDrawing (with the per-frame input poll and
// pacing), clearing, and reading the frame back.
#include "platform/Desktop.h"
#include "platform/DrawLog.h"
#include "platform/Layer.h"
#include "platform/raylib.h"

using platform::Layer;

void BeginDrawing() {
  auto& layer = Layer();
  if (!layer.Window) return;
  layer.Stream.BeginFrame();
  layer.Matrix.Reset();
  const platform::WindowArea area = layer.Window->Area();
  layer.Window->BeginFrame(area.Width, area.Height);
  // Starts the log empty, so nothing recorded between frames stays in it.
  if (layer.Recording) layer.CurrentLog = {};
}

void EndDrawing() {
  auto& layer = Layer();
  if (!layer.Window) return;
  layer.Stream.EndFrame();
  if (layer.Recording) {
    layer.CurrentLog.DrawCalls = layer.Stream.DrawCallsOfLastFrame();
    layer.CurrentLog.Cursor = layer.Cursor;
    layer.LastLog = std::move(layer.CurrentLog);
    // A moved-from log has no guaranteed contents, so it is emptied explicitly.
    layer.CurrentLog = {};
  }
  layer.Window->Present();
  // A target of 60 paces to about 16.7 ms; zero or less leaves the frame unpaced.
  if (layer.TargetFps > 0) layer.Window->Pace(1.0 / layer.TargetFps);
  // Both flags are taken before the clear and the poll below, so they describe the input this
  // frame was drawn for, not what arrives for the next one.
  layer.LastFrameHadEvents = layer.Input.Woken;
  layer.LastFrameOnlyMovedThePointer = layer.Input.Woken && !layer.Input.WokenBeyondPointer;
  layer.Input.ClearFrameEvents();
  layer.Window->PollEvents();
  const double now = layer.Window->Now();
  // Runs from poll to poll, so it includes drawing, presenting and pacing. WaitEventsTimeout moves
  // PreviousFrameEnd on by the time slept: an end at 10.0, a sleep of 0.5 and a poll done at
  // 10.516 give 0.016.
  layer.FrameTime = now - layer.PreviousFrameEnd;
  layer.PreviousFrameEnd = now;
}

void ClearBackground(Color color) {
  auto& layer = Layer();
  if (!layer.Window) return;
  layer.Stream.Flush();  // what was drawn before the clear goes first
  layer.Window->Clear(color);
  layer.LastClear = color;
  if (auto* log = platform::Record(headless::DrawKind::Clear, {}, color)) platform::FinishRecord(*log);
}

bool LastFrameHadEvents() { return Layer().LastFrameHadEvents; }

bool LastFrameOnlyMovedThePointer() { return Layer().LastFrameOnlyMovedThePointer; }

int GetDrawCallCount() { return Layer().Stream.DrawCallsOfLastFrame(); }

// Without a window the report is a default one.
platform::RedrawReport GetLastFrameRedraw() {
  auto& layer = Layer();
  return layer.Window ? layer.Window->LastRedraw() : platform::RedrawReport{};
}

Image LoadImageFromWindow() {
  auto& layer = Layer();
  return layer.Window ? layer.Window->ReadWindow() : Image{};
}

int GetLiveTextureCount() { return static_cast<int>(Layer().LiveTextures.size()); }

Image LoadImageFromScreen() {
  auto& layer = Layer();
  if (!layer.Window) return {};
  // Geometry still queued in the batch would otherwise be absent from the image.
  layer.Stream.Flush();
  const platform::WindowArea area = layer.Window->Area();
  return layer.Window->ReadScreen(area.Width, area.Height);
}
