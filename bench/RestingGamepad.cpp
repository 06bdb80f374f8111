// Preloaded into a GLFW program (LD_PRELOAD) beside the present counter to
// play a gamepad that is plugged in and left alone: joystick 1 reads as a
// mapped gamepad with every button up, the sticks centred and the triggers
// released, at every read. The idle harness watches what such a pad costs.
#include <GLFW/glfw3.h>

#include <algorithm>
#include <iterator>

extern "C" int glfwJoystickIsGamepad(int jid) { return jid == GLFW_JOYSTICK_1 ? GLFW_TRUE : GLFW_FALSE; }

extern "C" int glfwGetGamepadState(int jid, GLFWgamepadstate* state) {
  if (jid != GLFW_JOYSTICK_1 || !state) return GLFW_FALSE;
  std::fill(std::begin(state->buttons), std::end(state->buttons), static_cast<unsigned char>(GLFW_RELEASE));
  std::fill(std::begin(state->axes), std::end(state->axes), 0.0f);
  state->axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER] = state->axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] = -1;
  return GLFW_TRUE;
}
