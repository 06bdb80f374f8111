// The seam between the shared layer code and its two back ends (GLFW + OpenGL,
// headless). Everything above it (batching, tessellation, fonts, camera, input
// bookkeeping) is shared, so both back ends draw and report the same geometry.
#pragma once

#include <cstdint>
#include <string>

#include "platform/PreparedPicture.h"
#include "platform/RedrawReport.h"
#include "platform/Vertex.h"
#include "platform/raylib.h"

namespace platform {

// How a texture's pixels are stored: RGBA8, or one coverage byte per texel
// that samples as premultiplied white (the shared glyph atlas).
enum class TexelKind { Rgba, Coverage };

struct MonitorArea {
  int X = 0, Y = 0, Width = 0, Height = 0;
  bool operator==(const MonitorArea&) const = default;
};

struct WindowArea {
  int X = 0, Y = 0, Width = 0, Height = 0;
  bool operator==(const WindowArea&) const = default;
};

// How opening a window went.
enum class OpenResult {
  Opened,
  NoDisplay,  // the display could not be reached (worth one more try: it may be busy a moment)
  Failed,     // anything else, such as no OpenGL 3.3
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The monitor a new window opens on, asked before Open; all zero when the display cannot tell.
  virtual MonitorArea StartMonitor() = 0;
  // Opens the window; on failure sets `error`.
  virtual OpenResult Open(int width, int height, const char* title, unsigned flags, std::string& error) = 0;
  // Closes the window and releases every GPU resource.
  virtual void Close() = 0;

  // True once the window manager asked the window to close.
  virtual bool CloseRequested() = 0;
  // The smallest size the user may give the window.
  virtual void SetMinSize(int width, int height) = 0;
  // The window icon, from a valid RGBA image.
  virtual void SetIcon(const Image& image) = 0;
  // The window's client area in screen coordinates.
  virtual WindowArea Area() = 0;
  // Sets the client area's size.
  virtual void Resize(int width, int height) = 0;
  // Places the client area's top-left corner.
  virtual void Move(int x, int y) = 0;
  // Maximizes the window.
  virtual void Maximize() = 0;
  // Leaves the maximized state.
  virtual void Restore() = 0;
  // Whether the window is maximized.
  virtual bool Maximized() = 0;
  // Takes away or gives back the decorations.
  virtual void SetDecorated(bool decorated) = 0;
  // The number of monitors.
  virtual int MonitorCount() = 0;
  // A monitor's position and size in screen coordinates.
  virtual MonitorArea Monitor(int index) = 0;
  // The mouse cursor shape (raylib's MouseCursor values).
  virtual void SetCursor(int cursor) = 0;

  // Seconds since the window opened.
  virtual double Now() = 0;
  // Waits until `seconds` have passed since the previous frame ended (0: no pacing).
  virtual void Pace(double seconds) = 0;

  // Presents the frame (before input is polled) and, the first time, shows the
  // window, so that it never appears empty; the headless clock steps here.
  virtual void Present() = 0;
  // Polls the window system; events land in the shared input state.
  virtual void PollEvents() = 0;
  // Waits for window-system events for at most `seconds` and handles them as
  // PollEvents does. May return early, for an event that changes nothing.
  virtual void WaitEvents(double seconds) = 0;

  // Makes a texture from straight-alpha RGBA or coverage pixels; ids are never 0.
  virtual unsigned CreateTexture(int width, int height, const unsigned char* pixels, TexelKind kind) = 0;
  // Makes a mipmapped texture from a prepared picture's premultiplied levels; ids are never 0.
  virtual unsigned CreateMipmappedTexture(const PreparedPicture& picture) = 0;
  // Replaces a coverage texture's pixels (and size); its mip chain must be built
  // again. RGBA textures keep the size they were made with.
  virtual void ReplaceCoverage(unsigned id, int width, int height, const unsigned char* pixels) = 0;
  // Whether ReadCoverage gives a coverage texture's pixels back, so that the
  // caller need not keep its own copy of them.
  virtual bool ReadsCoverageBack() const { return false; }
  // Copies a width x height coverage texture's pixels (level 0) into texels.
  virtual void ReadCoverage(unsigned, int, int, unsigned char*) {}
  // Frees a texture.
  virtual void DeleteTexture(unsigned id) = 0;
  // Builds the mip chain; returns the number of levels.
  virtual int GenerateMipmaps(unsigned id, int width, int height) = 0;
  // Sets the sampling filter (raylib's TextureFilter values).
  virtual void SetFilter(unsigned id, int filter, bool mipmapped) = 0;

  // Starts a frame of the given screen size.
  virtual void BeginFrame(int width, int height) = 0;
  // Fills the frame with a colour.
  virtual void Clear(Color color) = 0;
  // One draw call with one texture: the triangles of `indexCount` indices
  // (three each) into `vertexCount` vertices.
  virtual void Draw(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                    unsigned texture) = 0;
  // The frame drawn so far as RGBA, top row first.
  virtual Image ReadScreen(int width, int height) = 0;
  // What the window shows, as RGBA, top row first.
  virtual Image ReadWindow() = 0;
  // How the last presented frame was drawn and presented.
  virtual RedrawReport LastRedraw() = 0;
};

// The back end of the open window, or nullptr.
Backend* ActiveBackend();

}  // namespace platform
