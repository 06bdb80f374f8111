/*
 * Gathers vertices and indices in two buffers that fill and empty together, and hands them to the
 * active back end as one draw call. Everything queued shares one texture, so UseTexture has to
 * come before the shapes that need it. Triangle, Quad and AddMesh reserve room before they take
 * their first index, because a flush at that point empties the buffers and restarts the indices at
 * 0.
 */
#include "platform/Batch.h"

#include "platform/Backend.h"

namespace platform {

void Batch::BeginFrame() {
  vertices_.clear();
  indices_.clear();
  calls_ = 0;
}

void Batch::UseTexture(unsigned texture) {
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
}

void Batch::Reserve(std::size_t vertices, std::size_t indices) {
  // With 49150 vertices queued, a quad would make 49154, over the limit of 49152, so the queue is
  // drawn first.
  if (vertices_.size() + vertices > MaxVertices || indices_.size() + indices > MaxIndices) Flush();
}

void Batch::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  Reserve(3, 3);
  const auto first = static_cast<std::uint16_t>(vertices_.size());
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  indices_.push_back(first);
  indices_.push_back(static_cast<std::uint16_t>(first + 1));
  indices_.push_back(static_cast<std::uint16_t>(first + 2));
}

void Batch::Quad(const Vertex (&corners)[4]) {
  Reserve(4, 6);
  const auto first = static_cast<std::uint16_t>(vertices_.size());
  for (const Vertex& corner : corners) vertices_.push_back(corner);
  for (int step : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<std::uint16_t>(first + step));
}

Batch::MeshSpace Batch::AddMesh(std::size_t vertexCount, std::size_t indexCount) {
  Reserve(vertexCount, indexCount);
  const std::size_t vertexStart = vertices_.size(), indexStart = indices_.size();
  vertices_.resize(vertexStart + vertexCount);
  indices_.resize(indexStart + indexCount);
  // The pointers hold only until the next append, since growing the vectors may move their
  // contents.
  return {vertices_.data() + vertexStart, indices_.data() + indexStart, static_cast<std::uint16_t>(vertexStart)};
}

void Batch::Flush() {
  if (vertices_.empty()) return;
  if (Backend* backend = ActiveBackend()) {
    backend->Draw(vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                  static_cast<int>(indices_.size()), texture_);
    ++calls_;
  }
  vertices_.clear();
  indices_.clear();
}

void Batch::EndFrame() {
  Flush();
  lastCalls_ = calls_;
}

void Batch::Discard() {
  vertices_.clear();
  indices_.clear();
  texture_ = 0;
  calls_ = 0;
}

}  // namespace platform
