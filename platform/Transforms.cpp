/*
 * Recomputes the combined map whenever its inputs change, so reading it costs nothing.
 */
#include "platform/Transforms.h"

namespace platform {

void Transforms::Reset() {
  view_ = {};
  stack_.assign(1, Affine{});
  Update();
}

void Transforms::SetView(const Affine& view) {
  view_ = view;
  stack_.back() = {};
  Update();
}

// The copied top leaves the combined map unchanged.
void Transforms::Push() { stack_.push_back(stack_.back()); }

void Transforms::Pop() {
  // One entry must remain for back().
  if (stack_.size() > 1) stack_.pop_back();
  Update();
}

void Transforms::Multiply(const Affine& local) {
  stack_.back() = stack_.back().After(local);
  Update();
}

void Transforms::Update() { current_ = view_.After(stack_.back()); }

}  // namespace platform
