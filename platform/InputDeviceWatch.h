// Gamepads plugged in while the loop waits. GLFW 3.3 notices a new joystick
// only when it polls, and its wait for events watches the display alone, so a
// pad plugged in at a still screen would stay unseen (its buttons send no
// events) until the mouse moved. A thread of its own watches the input device
// folder and ends the window's wait when a device comes, goes or changes.
#pragma once

namespace platform {

// Starts the watch once per process, if the system has an input device folder
// (/dev/input); each change posts a wake-up (PostWake), which the poll after
// the wait turns into the joystick's connection.
void WakeOnInputDevices();

}  // namespace platform
