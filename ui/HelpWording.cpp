// Help lines worded for the player's input: "click" is a mouse word, and a
// player on keys, a switch or a gamepad chooses instead.
#include <array>
#include <string>
#include <utility>

#include "ui/Gui.h"

std::string Gui::Worded(std::string_view text) const {
  std::string out(text);
  if (!KeysInUse()) return out;
  // Longest first, so that "clicks" does not turn into "chooses" + "s".
  constexpr std::array<std::pair<std::string_view, std::string_view>, 4> words{
      {{"clicks", "chooses"}, {"Clicks", "Chooses"}, {"click", "choose"}, {"Click", "Choose"}}};
  for (const auto& [mouse, keys] : words) {
    for (std::size_t at = out.find(mouse); at != std::string::npos; at = out.find(mouse, at + keys.size()))
      out.replace(at, mouse.size(), keys);
  }
  return out;
}
