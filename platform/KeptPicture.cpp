/*
 * Manages the storage behind the kept picture, marking it stale whenever that storage or its size
 * changes. Fit and Release make GL calls, so the context must be current.
 */
#include "platform/KeptPicture.h"

namespace platform {

void KeptPicture::KeepInWindow(bool inWindow) {
  Release();
  inWindow_ = inWindow;
}

bool KeptPicture::Fit(int width, int height) {
  if (width <= 0 || height <= 0) {
    MarkStale();
    return false;
  }
  if (width == width_ && height == height_) return true;
  // In the window no objects are made, and framebuffer_ stays 0.
  if (!inWindow_) {
    if (!framebuffer_) {
      glGenFramebuffers(1, &framebuffer_);
      glGenRenderbuffers(1, &color_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  }
  width_ = width;
  height_ = height;
  MarkStale();
  return true;
}

void KeptPicture::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  // Zeroed names let Release run twice and make Fit create new objects.
  framebuffer_ = color_ = 0;
  width_ = height_ = 0;
  MarkStale();
}

}  // namespace platform
