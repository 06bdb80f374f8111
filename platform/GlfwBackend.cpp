// The window back end: GLFW for the window, monitors, input and cursor;
// OpenGL 3.3 core (through libepoxy) for drawing the batch with one shader.
// Blending is premultiplied: textures are premultiplied on upload, the glyph
// atlas samples as premultiplied white, and the shader premultiplies colours.
// Solid shapes are drawn in the atlas's batch without sampling it.
// A frame is drawn into an offscreen picture that outlives it, and only where
// it differs from the last one (platform/PartialRedraw.h); what changed is
// then presented (platform/PartialPresent.h).
#include <epoxy/gl.h>

#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/GlfwEvents.h"
#include "platform/Layer.h"
#include "platform/MipChain.h"
#include "platform/PartialPresent.h"
#include "platform/PartialRedraw.h"
#include "platform/SoftwareDriverThreads.h"

namespace platform {

namespace {

std::string& LastGlfwError() {
  static std::string error;
  return error;
}

// The pixels of the largest monitor connected: the most that a window can cover.
long long LargestMonitorPixels() {
  int count = 0;
  GLFWmonitor** monitors = glfwGetMonitors(&count);
  long long largest = 0;
  for (int i = 0; i < count; ++i)
    if (const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]))
      largest = std::max(largest, static_cast<long long>(mode->width) * mode->height);
  return largest;
}

const char* VertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 fragUv;
out vec4 fragColor;
flat out int solid;  // a solid shape's vertex (SolidU): its colour as it is
void main() {
  fragUv = uv;
  solid = uv.x <= -4.0 ? 1 : 0;
  fragColor = vec4(color.rgb * color.a, color.a);
  gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
}
)";

const char* FragmentShader = R"(#version 330 core
in vec2 fragUv;
in vec4 fragColor;
flat in int solid;
uniform sampler2D image;
out vec4 outColor;
void main() {
  if (solid != 0) outColor = fragColor;
  else outColor = texture(image, fragUv) * fragColor;
}
)";

GLuint Compile(GLenum kind, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("the drawing shader does not compile: ") + log;
  }
  return shader;
}

bool IsOpaque(const unsigned char* pixels, std::size_t count) {
  unsigned char all = 255;
  for (std::size_t i = 3; i < count * 4; i += 4) all &= pixels[i];
  return all == 255;
}

// Colour scaled by alpha, for blending and filtering without dark fringes; empty
// when every texel is opaque, which premultiplying would leave as it is.
std::vector<unsigned char> Premultiplied(const unsigned char* pixels, int width, int height) {
  const std::size_t count = static_cast<std::size_t>(width) * height;
  if (IsOpaque(pixels, count)) return {};
  std::vector<unsigned char> out(count * 4);
  Premultiply(pixels, out.data(), count);
  return out;
}

// Edges clamped and linear filtering for the bound texture, until SetFilter says otherwise.
void SetEdgesAndFilter() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void OnKey(GLFWwindow*, int key, int, int action, int) {
  if (action == GLFW_PRESS) Layer().Input.Press(key);
  if (action == GLFW_REPEAT) Layer().Input.Repeat(key);
  Layer().Input.Hold(key, action != GLFW_RELEASE);
}

// raylib's number for each GLFW gamepad button, in GLFW's order (A, B, X, Y, bumpers,
// Back, Start, Guide, thumbs, d-pad up, right, down, left).
constexpr int GamepadButtons[GLFW_GAMEPAD_BUTTON_LAST + 1] = {
    GAMEPAD_BUTTON_RIGHT_FACE_DOWN, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, GAMEPAD_BUTTON_RIGHT_FACE_LEFT,
    GAMEPAD_BUTTON_RIGHT_FACE_UP,   GAMEPAD_BUTTON_LEFT_TRIGGER_1,   GAMEPAD_BUTTON_RIGHT_TRIGGER_1,
    GAMEPAD_BUTTON_MIDDLE_LEFT,     GAMEPAD_BUTTON_MIDDLE_RIGHT,     GAMEPAD_BUTTON_MIDDLE,
    GAMEPAD_BUTTON_LEFT_THUMB,      GAMEPAD_BUTTON_RIGHT_THUMB,      GAMEPAD_BUTTON_LEFT_FACE_UP,
    GAMEPAD_BUTTON_LEFT_FACE_RIGHT, GAMEPAD_BUTTON_LEFT_FACE_DOWN,   GAMEPAD_BUTTON_LEFT_FACE_LEFT,
};

// How often a wait reads the gamepads while one is plugged in: 30 times a
// second while the player is at it, 10 times after a while without any input.
constexpr double GamepadReadSeconds = 1.0 / 30;
constexpr double GamepadIdleReadSeconds = 1.0 / 10;
constexpr double GamepadIdleAfter = 10;  // seconds without an event

bool AnyGamepadPlugged() {
  for (const platform::GamepadInput& pad : Layer().Input.Gamepads)
    if (pad.Available) return true;
  return false;
}

// Reads every mapped gamepad; a device plugged in or out shows at the next poll.
void PollGamepads() {
  auto& input = Layer().Input;
  for (int pad = 0; pad < platform::InputState::GamepadCount; ++pad) {
    GLFWgamepadstate state;
    const bool available = glfwJoystickIsGamepad(GLFW_JOYSTICK_1 + pad) == GLFW_TRUE &&
                           glfwGetGamepadState(GLFW_JOYSTICK_1 + pad, &state) == GLFW_TRUE;
    input.ConnectGamepad(pad, available);
    if (!available) continue;
    for (int button = 0; button <= GLFW_GAMEPAD_BUTTON_LAST; ++button)
      input.GamepadButton(pad, GamepadButtons[button], state.buttons[button] == GLFW_PRESS);
    // GLFW's axes are in raylib's order already.
    for (int axis = 0; axis <= GLFW_GAMEPAD_AXIS_LAST; ++axis) input.GamepadAxis(pad, axis, state.axes[axis]);
  }
}

void OnChar(GLFWwindow*, unsigned int codepoint) { Layer().Input.Type(static_cast<int>(codepoint)); }

void OnMouseButton(GLFWwindow*, int button, int action, int) {
  if (action == GLFW_PRESS) Layer().Input.PressButton(button);
}

void OnCursor(GLFWwindow*, double x, double y) {
  Layer().Input.MoveMouse({static_cast<float>(x), static_cast<float>(y)});
}

class GlfwBackend final : public Backend {
 public:
  MonitorArea StartMonitor() override;
  OpenResult Open(int width, int height, const char* title, unsigned flags, std::string& error) override;
  void Close() override;

  bool CloseRequested() override { return glfwWindowShouldClose(window_) == GLFW_TRUE; }
  void SetMinSize(int width, int height) override {
    glfwSetWindowSizeLimits(window_, width, height, GLFW_DONT_CARE, GLFW_DONT_CARE);
    geometry_.Known = false;
  }
  void SetIcon(const Image& image) override {
    GLFWimage icon{image.width, image.height, static_cast<unsigned char*>(image.data)};
    glfwSetWindowIcon(window_, 1, &icon);
  }
  WindowArea Area() override { return Geometry().Area; }
  void Resize(int width, int height) override {
    glfwSetWindowSize(window_, width, height);
    geometry_.Known = false;
  }
  void Move(int x, int y) override {
    glfwSetWindowPos(window_, x, y);
    geometry_.Known = false;
  }
  void Maximize() override {
    glfwMaximizeWindow(window_);
    geometry_.Known = false;
  }
  void Restore() override {
    glfwRestoreWindow(window_);
    geometry_.Known = false;
  }
  bool Maximized() override { return glfwGetWindowAttrib(window_, GLFW_MAXIMIZED) == GLFW_TRUE; }
  void SetDecorated(bool decorated) override {
    glfwSetWindowAttrib(window_, GLFW_DECORATED, decorated ? GLFW_TRUE : GLFW_FALSE);
    geometry_.Known = false;
  }
  int MonitorCount() override {
    int count = 0;
    glfwGetMonitors(&count);
    return count;
  }
  MonitorArea Monitor(int index) override;
  void SetCursor(int cursor) override;

  double Now() override { return glfwGetTime() - start_; }
  void Pace(double seconds) override;
  void Present() override;
  void PollEvents() override {
    glfwPollEvents();
    geometry_.Known = false;
    PollGamepads();
    if (Layer().Input.Woken) lastEvent_ = Now();
  }
  void WaitEvents(double seconds) override;

  unsigned CreateTexture(int width, int height, const unsigned char* pixels, TexelKind kind) override;
  unsigned CreateMipmappedTexture(const PreparedPicture& picture) override;
  void ReplaceCoverage(unsigned id, int width, int height, const unsigned char* pixels) override;
  bool ReadsCoverageBack() const override { return true; }
  void ReadCoverage(unsigned id, int width, int height, unsigned char* texels) override;
  // A deleted texture is drawn no more; one made later under its name makes the picture stale.
  void DeleteTexture(unsigned id) override {
    if (lastUpload_.Id == id) lastUpload_ = {};
    redraw_.SetOpaque(id, false);
    const GLuint name = id;
    glDeleteTextures(1, &name);
  }
  int GenerateMipmaps(unsigned id, int width, int height) override;
  void SetFilter(unsigned id, int filter, bool mipmapped) override;

  void BeginFrame(int width, int height) override;
  void Clear(Color c) override { redraw_.Clear(c); }
  void Draw(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
            unsigned texture) override {
    redraw_.Draw(vertices, vertexCount, indices, indexCount, texture);
  }
  Image ReadScreen(int width, int height) override;
  Image ReadWindow() override;
  RedrawReport LastRedraw() override { return report_; }

 private:
  bool SetUpDrawing(std::string& error);
  void UploadCoverage(int width, int height, const unsigned char* pixels);
  void UploadRgba(int width, int height, const unsigned char* pixels);
  // Allocates an RGBA texture of the given levels, fixed when the driver can.
  void AllocateRgba(int width, int height, int levels);
  void StoreRgbaLevel(int level, int width, int height, const unsigned char* texels);

  // Binds a texture to change its texels or sampling: every change goes
  // through here, since a texture the last frame drew may look different now.
  void BindToChange(GLuint id) {
    redraw_.Picture().MarkStale();
    glBindTexture(GL_TEXTURE_2D, id);
  }
  // One draw call into the bound framebuffer.
  void Issue(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount, unsigned texture);
  // Reads the bound read framebuffer's pixels as an image, top row first.
  static Image ReadPixels(int width, int height);

  PartialRedraw redraw_{[this](const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                               unsigned texture) { Issue(vertices, vertexCount, indices, indexCount, texture); }};
  PartialPresent present_;
  RedrawReport report_;

  // The second mip level of the last upload, made while its texels were at
  // hand and kept until the next upload: the layer asks for mip levels right
  // after uploading, and the rest of the chain is made from this one.
  struct LastUpload {
    unsigned Id = 0;
    int Width = 0, Height = 0;  // of the upload itself
    int Channels = 0;
    TexelLevel Half;
  };
  LastUpload lastUpload_;

  // One vertex and one index buffer for the whole session, each filled from
  // its start to its end by the draw calls and then orphaned (given fresh
  // storage of the same size, so the driver never waits for a draw that still
  // reads the old): no buffer is allocated per draw call.
  struct StreamBuffer {
    GLuint Name = 0;
    GLenum Target = 0;
    std::size_t Capacity = 0, Used = 0;
    // Copies the bytes in after what was written before; returns their offset.
    std::size_t Append(const void* bytes, std::size_t size);
  };
  StreamBuffer vertices_, indices_;

  GLFWwindow* window_ = nullptr;
  // The window's place and sizes, asked of the display server (a round trip each) at most once
  // between two event polls: only an event or one of this back end's own calls changes them.
  struct KnownGeometry {
    WindowArea Area;
    int FramebufferWidth = 0, FramebufferHeight = 0;
    bool Known = false;
  };
  KnownGeometry geometry_;
  const KnownGeometry& Geometry();
  GLFWcursor* hand_ = nullptr;
  GLuint program_ = 0, vao_ = 0;
  // Immutable storage for a whole mip chain at once (OpenGL 4.2 or ARB_texture_storage):
  // adding levels one by one makes some drivers copy the texture into a larger one.
  bool fixedStorage_ = false;
  GLint screenUniform_ = -1;
  double start_ = 0;
  double frameEnd_ = 0;
  double lastEvent_ = 0;  // when a poll or a wait last found an event
};

// Set to 1, every frame is drawn and presented whole.
bool FullRedrawAsked() {
  const char* value = std::getenv("HOLLOWMERE_FULL_REDRAW");
  return value && std::string_view(value) == "1";
}

MonitorArea GlfwBackend::StartMonitor() {
  glfwSetErrorCallback([](int, const char* description) { LastGlfwError() = description; });
  // Initialised here, GLFW stays so for Open (a second glfwInit does nothing), or until Close.
  if (!glfwInit()) return {};
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  if (!mode) return {};
  int x = 0, y = 0;
  glfwGetMonitorPos(monitor, &x, &y);
  return {x, y, mode->width, mode->height};
}

OpenResult GlfwBackend::Open(int width, int height, const char* title, unsigned flags, std::string& error) {
  glfwSetErrorCallback([](int, const char* description) { LastGlfwError() = description; });
  LastGlfwError().clear();
  if (!glfwInit()) {
    error = "no display could be opened (" + LastGlfwError() + ")";
    return OpenResult::NoDisplay;
  }
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_RESIZABLE, (flags & FLAG_WINDOW_RESIZABLE) ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_DECORATED, (flags & FLAG_WINDOW_UNDECORATED) ? GLFW_FALSE : GLFW_TRUE);
  // No multisampling: antialiasing is asked with FLAG_MSAA_4X_HINT, and the
  // layer smooths solid shapes' edges itself (platform/SmoothEdges.h), while
  // pictures and text are smoothed by their filtering. Flat drawing in
  // painter's order needs no depth or stencil buffer either.
  glfwWindowHint(GLFW_SAMPLES, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 0);
  glfwWindowHint(GLFW_STENCIL_BITS, 0);
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  if (const std::string& id = Layer().AppId; !id.empty()) {
    glfwWindowHintString(GLFW_X11_CLASS_NAME, id.c_str());
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, id.c_str());
  }
  // The software driver starts its threads with the first OpenGL context.
  ChooseSoftwareDriverThreads(LargestMonitorPixels());
  window_ = glfwCreateWindow(std::max(width, 1), std::max(height, 1), title, nullptr, nullptr);
  if (!window_) {
    error = "OpenGL 3.3 is not available (" + LastGlfwError() + ")";
    glfwTerminate();
    return OpenResult::Failed;
  }
  glfwMakeContextCurrent(window_);
  fixedStorage_ = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
  if (epoxy_gl_version() < 33 || !SetUpDrawing(error)) {
    if (error.empty()) error = "OpenGL 3.3 is not available";
    Close();
    return OpenResult::Failed;
  }
  glfwSwapInterval((flags & FLAG_VSYNC_HINT) ? 1 : 0);
  if (GLFWmonitor* monitor = glfwGetPrimaryMonitor()) {
    int mx = 0, my = 0;
    glfwGetMonitorPos(monitor, &mx, &my);
    if (const GLFWvidmode* mode = glfwGetVideoMode(monitor))
      glfwSetWindowPos(window_, mx + (mode->width - width) / 2, my + (mode->height - height) / 2);
  }
  glfwSetKeyCallback(window_, OnKey);
  glfwSetCharCallback(window_, OnChar);
  glfwSetMouseButtonCallback(window_, OnMouseButton);
  glfwSetCursorPosCallback(window_, OnCursor);
  glfwSetWindowUserPointer(window_, this);
  WatchWindowEvents(window_, [](GLFWwindow* window) {
    static_cast<GlfwBackend*>(glfwGetWindowUserPointer(window))->present_.PresentWholeNext();
  });
  const bool inPart = !FullRedrawAsked();
  redraw_.SetEnabled(inPart);
  present_.Start(window_, inPart, redraw_.Picture());  // it shows the window with its first frame
  double x = 0, y = 0;
  glfwGetCursorPos(window_, &x, &y);
  OnCursor(window_, x, y);
  start_ = glfwGetTime();
  frameEnd_ = 0;
  return OpenResult::Opened;
}

bool GlfwBackend::SetUpDrawing(std::string& error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, VertexShader, error);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, FragmentShader, error);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!error.empty() || !linked) {
    if (error.empty()) error = "the drawing shader does not link";
    return false;
  }
  screenUniform_ = glGetUniformLocation(program_, "screen");
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  // Room for one full batch: a frame of few draw calls fills it a few times.
  vertices_ = {0, GL_ARRAY_BUFFER, Batch::MaxVertices * sizeof(Vertex), 0};
  indices_ = {0, GL_ELEMENT_ARRAY_BUFFER, Batch::MaxIndices * sizeof(std::uint16_t), 0};
  for (StreamBuffer* buffer : {&vertices_, &indices_}) {
    glGenBuffers(1, &buffer->Name);
    glBindBuffer(buffer->Target, buffer->Name);  // the index buffer's binding is kept by the vertex array
    glBufferData(buffer->Target, static_cast<GLsizeiptr>(buffer->Capacity), nullptr, GL_STREAM_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, X)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, U)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, R)));
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "image"), 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  return true;
}

void GlfwBackend::Close() {
  StopWatchingWindowEvents();
  if (window_) {
    glfwMakeContextCurrent(window_);
    for (StreamBuffer* buffer : {&vertices_, &indices_})
      if (buffer->Name) glDeleteBuffers(1, &buffer->Name);
    redraw_.Picture().Release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
    if (hand_) glfwDestroyCursor(hand_);
    glfwDestroyWindow(window_);
  }
  window_ = nullptr;
  geometry_ = {};
  hand_ = nullptr;
  program_ = vao_ = 0;
  vertices_ = indices_ = {};
  glfwTerminate();
}

MonitorArea GlfwBackend::Monitor(int index) {
  int count = 0;
  GLFWmonitor** monitors = glfwGetMonitors(&count);
  if (index < 0 || index >= count) return {};
  MonitorArea area;
  glfwGetMonitorPos(monitors[index], &area.X, &area.Y);
  if (const GLFWvidmode* mode = glfwGetVideoMode(monitors[index])) {
    area.Width = mode->width;
    area.Height = mode->height;
  }
  return area;
}

void GlfwBackend::SetCursor(int cursor) {
  if (cursor == MOUSE_CURSOR_POINTING_HAND) {
    if (!hand_) hand_ = glfwCreateStandardCursor(GLFW_HAND_CURSOR);
    glfwSetCursor(window_, hand_);
  } else {
    glfwSetCursor(window_, nullptr);
  }
}

void GlfwBackend::Present() {
  const std::vector<PixelRect> changed = redraw_.Finish();
  report_ = redraw_.Report();
  report_.PresentedPixels = present_.Present(redraw_.Picture(), changed);
  report_.PresentedInPart = present_.LastInPart();
}

void GlfwBackend::WaitEvents(double seconds) {
  // Pads send no events: while one is plugged in, the wait is cut short to read
  // it; a read that finds it as it was wakes nothing, so nothing is drawn.
  if (AnyGamepadPlugged())
    seconds = std::min(seconds, Now() - lastEvent_ < GamepadIdleAfter ? GamepadReadSeconds : GamepadIdleReadSeconds);
  if (std::isinf(seconds))
    glfwWaitEvents();
  else if (seconds > 0)
    glfwWaitEventsTimeout(seconds);
  else
    glfwPollEvents();
  geometry_.Known = false;
  PollGamepads();
  if (Layer().Input.Woken) lastEvent_ = Now();
}

void GlfwBackend::Pace(double seconds) {
  const double due = frameEnd_ + seconds;
  const double wait = due - Now();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  // Keep the cadence when on time; after a long frame start afresh rather than hurry.
  const double now = Now();
  frameEnd_ = now - due < seconds ? due : now;
}

void GlfwBackend::UploadCoverage(int width, int height, const unsigned char* pixels) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  lastUpload_.Channels = 1;
  if (width > 1 || height > 1) lastUpload_.Half = HalfLevel(pixels, width, height, 1);
}

void GlfwBackend::AllocateRgba(int width, int height, int levels) {
  if (fixedStorage_) glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
}

void GlfwBackend::StoreRgbaLevel(int level, int width, int height, const unsigned char* texels) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (fixedStorage_)
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  else
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
}

void GlfwBackend::UploadRgba(int width, int height, const unsigned char* pixels) {
  const std::vector<unsigned char> premultiplied = Premultiplied(pixels, width, height);
  const unsigned char* texels = premultiplied.empty() ? pixels : premultiplied.data();
  redraw_.SetOpaque(lastUpload_.Id, premultiplied.empty());
  AllocateRgba(width, height, MipLevelCount(width, height));
  StoreRgbaLevel(0, width, height, texels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  lastUpload_.Channels = 4;
  if (width > 1 || height > 1) lastUpload_.Half = HalfLevel(texels, width, height, 4);
}

unsigned GlfwBackend::CreateMipmappedTexture(const PreparedPicture& picture) {
  const RgbaPicture& base = picture.Base;
  GLuint id = 0;
  glGenTextures(1, &id);
  BindToChange(id);
  redraw_.SetOpaque(id, picture.Opaque);
  const int levels = 1 + static_cast<int>(picture.Smaller.size());
  AllocateRgba(base.Width, base.Height, levels);
  StoreRgbaLevel(0, base.Width, base.Height, base.Texels.get());
  for (int i = 1; i < levels; ++i) {
    const TexelLevel& level = picture.Smaller[static_cast<std::size_t>(i - 1)];
    StoreRgbaLevel(i, level.Width, level.Height, level.Texels.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  SetEdgesAndFilter();
  return id;
}

unsigned GlfwBackend::CreateTexture(int width, int height, const unsigned char* pixels, TexelKind kind) {
  GLuint id = 0;
  glGenTextures(1, &id);
  BindToChange(id);
  lastUpload_ = {id, width, height, 0, {}};
  if (kind == TexelKind::Coverage) {
    UploadCoverage(width, height, pixels);
    const GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    // Minified glyphs pick a sharper mip level than the default: small text stays crisp.
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.5f);
  } else {
    UploadRgba(width, height, pixels);
  }
  SetEdgesAndFilter();
  return id;
}

void GlfwBackend::ReplaceCoverage(unsigned id, int width, int height, const unsigned char* pixels) {
  BindToChange(id);
  lastUpload_ = {id, width, height, 0, {}};
  UploadCoverage(width, height, pixels);
}

void GlfwBackend::ReadCoverage(unsigned id, int, int, unsigned char* texels) {
  glBindTexture(GL_TEXTURE_2D, id);  // read, not changed: the picture stays as it is
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, texels);
}

int GlfwBackend::GenerateMipmaps(unsigned id, int width, int height) {
  const int levels = MipLevelCount(width, height);
  BindToChange(id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  if (levels == 1) return levels;
  if (lastUpload_.Id != id || lastUpload_.Width != width || lastUpload_.Height != height) {
    glGenerateMipmap(GL_TEXTURE_2D);  // not just uploaded: the driver has the only copy
    return levels;
  }
  const int channels = lastUpload_.Channels;
  TexelLevel level = std::move(lastUpload_.Half);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int i = 1; i < levels; ++i) {
    if (channels == 4)
      StoreRgbaLevel(i, level.Width, level.Height, level.Texels.data());
    else
      glTexImage2D(GL_TEXTURE_2D, i, GL_R8, level.Width, level.Height, 0, GL_RED, GL_UNSIGNED_BYTE,
                   level.Texels.data());
    if (i + 1 < levels) level = HalfLevel(level.Texels.data(), level.Width, level.Height, channels);
  }
  lastUpload_ = {};
  return levels;
}

void GlfwBackend::SetFilter(unsigned id, int filter, bool mipmapped) {
  GLint min = GL_LINEAR, mag = GL_LINEAR;
  if (filter == TEXTURE_FILTER_POINT) min = mag = GL_NEAREST;
  if (filter == TEXTURE_FILTER_TRILINEAR && mipmapped) min = GL_LINEAR_MIPMAP_LINEAR;
  BindToChange(id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
}

const GlfwBackend::KnownGeometry& GlfwBackend::Geometry() {
  if (!geometry_.Known) {
    glfwGetWindowPos(window_, &geometry_.Area.X, &geometry_.Area.Y);
    glfwGetWindowSize(window_, &geometry_.Area.Width, &geometry_.Area.Height);
    glfwGetFramebufferSize(window_, &geometry_.FramebufferWidth, &geometry_.FramebufferHeight);
    geometry_.Known = true;
  }
  return geometry_;
}

void GlfwBackend::BeginFrame(int width, int height) {
  const int fw = Geometry().FramebufferWidth, fh = Geometry().FramebufferHeight;
  present_.FollowSize(redraw_.Picture(), fw, fh);
  redraw_.Begin(width, height, fw, fh);
  glUseProgram(program_);
  glBindVertexArray(vao_);
  glUniform2f(screenUniform_, static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
}

std::size_t GlfwBackend::StreamBuffer::Append(const void* bytes, std::size_t size) {
  glBindBuffer(Target, Name);
  if (Used + size > Capacity) {
    glBufferData(Target, static_cast<GLsizeiptr>(Capacity), nullptr, GL_STREAM_DRAW);
    Used = 0;
  }
  const std::size_t offset = Used;
  // Mapped unsynchronized: the bytes go where no draw call of this storage
  // reads, so the driver need not first finish the draws queued before
  // (glBufferSubData would make it, at every draw call).
  void* at = glMapBufferRange(Target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size),
                              GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
  if (at) {
    std::memcpy(at, bytes, size);
    glUnmapBuffer(Target);
  } else {
    glBufferSubData(Target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), bytes);
  }
  Used += size;
  return offset;
}

void GlfwBackend::Issue(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                        unsigned texture) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  const std::size_t vertexOffset = vertices_.Append(vertices, static_cast<std::size_t>(vertexCount) * sizeof(Vertex));
  const std::size_t indexOffset =
      indices_.Append(indices, static_cast<std::size_t>(indexCount) * sizeof(std::uint16_t));
  glDrawElementsBaseVertex(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, reinterpret_cast<void*>(indexOffset),
                           static_cast<GLint>(vertexOffset / sizeof(Vertex)));
}

Image GlfwBackend::ReadScreen(int, int) {
  // What was drawn of the frame so far is made whole in the picture, and the
  // rest of the frame is drawn there as it comes.
  redraw_.DrawSoFar();
  const KeptPicture& picture = redraw_.Picture();
  if (!picture.Exists()) return {};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
  glReadBuffer(picture.ReadBuffer());
  Image image = ReadPixels(picture.Width(), picture.Height());
  picture.Bind();
  return image;
}

Image GlfwBackend::ReadWindow() {
  int width = 0, height = 0;
  const std::vector<unsigned char> shown = present_.ReadWindow(width, height);
  if (shown.empty()) return {};
  auto* pixels = static_cast<unsigned char*>(std::malloc(shown.size()));
  if (!pixels) return {};
  std::memcpy(pixels, shown.data(), shown.size());
  return {pixels, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}

Image GlfwBackend::ReadPixels(int width, int height) {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  auto* pixels = static_cast<unsigned char*>(std::malloc(row * static_cast<std::size_t>(height)));
  if (!pixels) return {};
  std::vector<unsigned char> flipped(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  for (int y = 0; y < height; ++y)
    std::memcpy(pixels + row * static_cast<std::size_t>(y),
                flipped.data() + row * static_cast<std::size_t>(height - 1 - y), row);
  for (std::size_t i = 3; i < row * static_cast<std::size_t>(height); i += 4) pixels[i] = 255;
  return {pixels, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}

}  // namespace

std::unique_ptr<Backend> MakeGlfwBackend() { return std::make_unique<GlfwBackend>(); }

}  // namespace platform
