// The records screen: a title card with "Back", one card per game and one for
// the village, each best with the season it was set in. It shows over the
// screen it was opened from, which "Back" (or Escape, or a gamepad's B) brings
// back as it was. While speech is on, each card is a target after "Back" that
// the ring reads out whole.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/raylib.h"
#include "ui/IScene.h"
#include "village/Records.h"
#include "village/VillageState.h"

class GameWindow;

class RecordsScreen final : public IScene {
 public:
  // One card of the screen: its heading and its lines.
  struct Section {
    std::string Title;
    std::vector<std::string> Lines;
  };

  RecordsScreen(GameWindow& window, std::shared_ptr<IScene> under);
  void Frame(Gui& gui) override;
  std::string Whereabouts() const override { return "Records"; }

  // The four cards' contents: Jadestack, Quadrille, Pairfinder, the village.
  static std::vector<Section> Sections(const Records& records, const VillageState& village);
  // A card as speech says it: "Jadestack records. Seasons played: 3. …".
  static std::string Spoken(const Section& section);
  // Where card index (0 to 3) lies: two columns of two.
  static Rectangle SectionArea(int index);
  // The one button, where the header's Settings button stands.
  static constexpr Rectangle BackButton{1344, 42, 196, 72};
  // The base size of a line; a card with many lines draws them smaller so that they fit.
  static constexpr float LineSize = 26;

 private:
  void DrawSection(Gui& gui, const Section& section, Rectangle area);
  void GoBack();

  GameWindow& Window;
  std::shared_ptr<IScene> Under;
};
