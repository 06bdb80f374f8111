#include "reliability/monkey/MonkeyHand.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {

struct KeyName {
  int Key;
  const char* Name;
};

// Keys the screens and dialogs answer to, and some they ignore.
constexpr std::array<KeyName, 24> Keys{{
    {KEY_ESCAPE, "Escape"}, {KEY_ENTER, "Enter"},
    {KEY_SPACE, "Space"},   {KEY_BACKSPACE, "Backspace"},
    {KEY_A, "A"},           {KEY_C, "C"},
    {KEY_D, "D"},           {KEY_E, "E"},
    {KEY_H, "H"},           {KEY_P, "P"},
    {KEY_S, "S"},           {KEY_U, "U"},
    {KEY_ONE, "1"},         {KEY_TWO, "2"},
    {KEY_THREE, "3"},       {KEY_FOUR, "4"},
    {KEY_KP_1, "KP1"},      {KEY_KP_3, "KP3"},
    {KEY_TAB, "Tab"},       {KEY_LEFT, "Left"},
    {KEY_UP, "Up"},         {KEY_KP_ENTER, "KPEnter"},
    {KEY_Z, "Z"},           {KEY_F11, "F11"},
}};

// Code points to type: letters and digits, accented and wide letters, a
// combining mark, an emoji, a private-use and a non-character code point.
constexpr std::array<int, 12> Unusual{0xE9,   0xDF,   0x438,    0x65E5, 0x301, 0x1F600,
                                      0xE000, 0xFFFF, 0x10FFFF, 0x7E,   0x20,  0xA0};

// About how many draw calls of a frame's end belong to a dialog's box and buttons.
constexpr std::size_t DialogCalls = 30;

// Texts the hand clicks only now and then: they end the run or cover the screen.
constexpr std::array<std::pair<const char*, double>, 2> Rare{{{"Save and quit", 0.1}, {"Settings", 0.3}}};

bool Aimable(const headless::DrawCall& call, float screenArea) {
  if (call.Kind == headless::DrawKind::Clear) return false;
  const float area = call.Screen.width * call.Screen.height;
  return area < 0.4f * screenArea && call.Screen.width >= 0 && call.Screen.height >= 0;
}

std::string Point(Vector2 p) {
  return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

}  // namespace

MonkeyHand::MonkeyHand(std::uint32_t seed) : Random(seed) {}

int MonkeyHand::Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }

bool MonkeyHand::Chance(double probability) { return std::bernoulli_distribution(probability)(Random); }

std::string MonkeyHand::Act(const headless::Frame& last, const Gui& gui) {
  if (Chance(0.01)) Calm = !Calm;
  if (!Calm) return Wild(last, gui);
  if (Chance(0.3)) return "nothing";
  return Click(last, Chance(0.3), gui.Dialog().has_value());
}

std::string MonkeyHand::Wild(const headless::Frame& last, const Gui& gui) {
  // Now and then two things at once: a click with a key, a key with typing.
  std::string first = Single(last, gui);
  if (!Chance(0.05)) return first;
  return first + " and " + Single(last, gui);  // drawn in this order, so that a seed replays anywhere
}

std::string MonkeyHand::Single(const headless::Frame& last, const Gui& gui) {
  const bool scanning = gui.ScanSeconds() > 0;
  const int roll = Below(1000);
  if (roll < 400) return Click(last, false, gui.Dialog().has_value());
  if (roll < 550) return Click(last, true, gui.Dialog().has_value());
  if (roll < 610) return ClickAnywhere();
  if (roll < 660) {
    headless::SetMousePosition(
        {static_cast<float>(Below(GetScreenWidth())), static_cast<float>(Below(GetScreenHeight()))});
    return "move";
  }
  if (roll < 780) return PressSomeKey(gui);
  if (roll < 820) return TypeSomething();
  if (roll < 830) {
    const double seconds = 1 + Below(30);
    headless::AdvanceClock(seconds);
    return "wait " + std::to_string(static_cast<int>(seconds)) + " s";
  }
  if (roll < 833) return Resize();
  if (roll < 835) return ChangeFrameStep();
  if (scanning && roll < 900) {
    headless::PressKey(Chance(0.5) ? KEY_SPACE : KEY_ENTER);
    return "choose on the ring";
  }
  return "nothing";
}

std::string MonkeyHand::Click(const headless::Frame& last, bool textOnly, bool dialog) {
  const float screenArea = static_cast<float>(GetScreenWidth()) * static_cast<float>(GetScreenHeight());
  std::vector<const headless::DrawCall*> candidates;
  for (const headless::DrawCall& call : last.Calls) {
    if (textOnly ? call.Kind == headless::DrawKind::Text && !call.Text.empty() : Aimable(call, screenArea))
      candidates.push_back(&call);
  }
  if (candidates.empty()) return ClickAnywhere();
  // An open dialog is drawn last: aim at its buttons half of the time.
  if (dialog && candidates.size() > DialogCalls && Chance(0.5))
    candidates.erase(candidates.begin(), candidates.end() - DialogCalls);
  const headless::DrawCall* pick = nullptr;
  for (int tries = 0; !pick && tries < 4; ++tries) {
    pick = candidates[static_cast<std::size_t>(Below(static_cast<int>(candidates.size())))];
    for (const auto& [text, chance] : Rare) {
      if (pick->Text == text && !Chance(chance)) {
        pick = nullptr;
        break;
      }
    }
  }
  if (!pick) return "nothing";
  const headless::DrawCall& call = *pick;
  // Somewhere in the middle 80 % of what was drawn.
  std::uniform_real_distribution<float> spread(0.1f, 0.9f);
  const Vector2 at{call.Screen.x + spread(Random) * call.Screen.width,
                   call.Screen.y + spread(Random) * call.Screen.height};
  headless::SetMousePosition(at);
  headless::PressMouseButton(MOUSE_BUTTON_LEFT);
  const std::string what =
      call.Kind == headless::DrawKind::Text ? "\"" + call.Text + "\"" : headless::DrawKindName(call.Kind);
  return "click " + Point(at) + " on " + what;
}

std::string MonkeyHand::ClickAnywhere() {
  const Vector2 at{static_cast<float>(Below(GetScreenWidth())), static_cast<float>(Below(GetScreenHeight()))};
  headless::SetMousePosition(at);
  headless::PressMouseButton(Chance(0.9) ? MOUSE_BUTTON_LEFT : MOUSE_BUTTON_RIGHT);
  return "click anywhere " + Point(at);
}

std::string MonkeyHand::PressSomeKey(const Gui& gui) {
  // F11 rarely: every toggle reflows the whole window.
  const int count = Chance(0.97) ? static_cast<int>(Keys.size()) - 1 : static_cast<int>(Keys.size());
  const KeyName& key = Keys[static_cast<std::size_t>(Below(count))];
  if (Chance(0.1)) {
    headless::RepeatKey(key.Key);
    return std::string("repeat ") + key.Name;
  }
  headless::PressKey(key.Key);
  return std::string("key ") + key.Name + (gui.Dialog() ? " in a dialog" : "");
}

std::string MonkeyHand::TypeSomething() {
  const int count = 1 + Below(6);
  std::string what = "type";
  for (int i = 0; i < count; ++i) {
    const int roll = Below(10);
    const int codepoint = roll < 5   ? 'a' + Below(26)
                          : roll < 7 ? '0' + Below(10)
                          : roll < 8 ? 'A' + Below(26)
                                     : Unusual[static_cast<std::size_t>(Below(static_cast<int>(Unusual.size())))];
    headless::TypeCodepoint(codepoint);
    char hex[16];
    std::snprintf(hex, sizeof hex, " U+%04X", static_cast<unsigned>(codepoint));
    what += hex;
  }
  return what;
}

std::string MonkeyHand::ChangeFrameStep() {
  // From a fast display to a machine that stalls for half a second per frame.
  static constexpr std::array<int, 5> PerSecond{240, 60, 60, 20, 2};
  const int rate = PerSecond[static_cast<std::size_t>(Below(static_cast<int>(PerSecond.size())))];
  headless::SetFrameStep(1.0 / rate);
  return "frames at " + std::to_string(rate) + " per second";
}

std::string MonkeyHand::Resize() {
  const int width = 400 + Below(2200);
  const int height = 300 + Below(1200);
  headless::SetScreenSize(width, height);
  return "resize to " + std::to_string(width) + "x" + std::to_string(height);
}
