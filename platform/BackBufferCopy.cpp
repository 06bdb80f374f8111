/*
 * Picks out GLX contexts that render in software, where the back buffer can reach the window by a
 * copy instead of a swap; Show does nothing until Choose has succeeded.
 */
#include "platform/BackBufferCopy.h"

#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <cstring>

namespace platform {

bool BackBufferCopy::Choose() {
  // Forgetting first means that a failed choice leaves no display or drawable of an earlier
  // context behind.
  Forget();
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool software = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
  if (!software || !glXGetCurrentContext()) return false;
  Display* display = glXGetCurrentDisplay();
  if (!display || !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer")) return false;
  display_ = display;
  drawable_ = glXGetCurrentDrawable();
  return true;
}

void BackBufferCopy::Show(int width, int height) const {
  if (display_) glXCopySubBufferMESA(static_cast<Display*>(display_), drawable_, 0, 0, width, height);
}

}  // namespace platform
