#include "platform/Batch.h"

#include "platform/Backend.h"

namespace platform {

void Batch::BeginFrame() {
  vertices_.clear();
  calls_ = 0;
}

void Batch::UseTexture(unsigned texture) {
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
}

void Batch::Triangle(const Vertex &a, const Vertex &b, const Vertex &c) {
  if (vertices_.size() + 3 > MaxVertices) Flush();
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
}

void Batch::Flush() {
  if (vertices_.empty()) return;
  if (Backend *backend = ActiveBackend()) {
    backend->Draw(vertices_.data(), static_cast<int>(vertices_.size()), texture_);
    ++calls_;
  }
  vertices_.clear();
}

void Batch::EndFrame() {
  Flush();
  lastCalls_ = calls_;
}

void Batch::Discard() {
  vertices_.clear();
  texture_ = 0;
  calls_ = 0;
}

}  // namespace platform
