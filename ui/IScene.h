// The contract of every screen: the village, each game and each game's inner
// screens. The game window calls Frame once per frame between Gui::BeginFrame
// and Gui::EndFrame.
#pragma once

#include <string>

class Gui;

class IScene {
 public:
  virtual ~IScene() = default;
  // Draws the screen and reacts to input for one frame through the interface.
  // The scene may be replaced during this call (the host's Play or Leave); the
  // window keeps it alive until the call returns, and the new scene draws from
  // the next frame on.
  virtual void Frame(Gui& gui) = 0;
  // Where the player is, said on request (F8): the screen and its essentials,
  // such as "Jadestack, 88 tiles left, 12 open pairs".
  virtual std::string Whereabouts() const { return {}; }
};
