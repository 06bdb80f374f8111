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

  // The cards as drawn at the interface's text size: where each lies and its lines wrapped to
  // its width. Every line of every card has the one base size.
  struct Page {
    std::vector<Rectangle> Areas;
    std::vector<std::vector<std::string>> Rows;
    float LineBase = 0;
  };

  // The four cards' contents: Jadestack, Quadrille, Pairfinder, the village. A list is one line
  // ("Classic: 3, Moon Pond: 1") under its label's line ("Boards cleared:").
  static std::vector<Section> Sections(const Records& records, const VillageState& village);
  // A card as speech says it: "Jadestack records. Seasons played: 3. …".
  static std::string Spoken(const Section& section);
  // The cards in two columns, Jadestack over Quadrille and Pairfinder over the village, each
  // card as tall as its lines need. The rows of cards line up where both columns allow it;
  // only when a column cannot hold its two cards do all the lines get smaller together.
  static Page LayOut(Gui& gui, const std::vector<Section>& sections);
  // The one button, where the header's Settings button stands.
  static constexpr Rectangle BackButton{1344, 42, 196, 72};
  // The base size of a line, kept unless the cards cannot hold their lines.
  static constexpr float LineSize = 26;
  // The base size of a card's heading.
  static constexpr float HeadingSize = 34;

 private:
  static void DrawSection(Gui& gui, const Section& section, const std::vector<std::string>& rows, Rectangle area,
                          float lineBase);
  void GoBack();

  GameWindow& Window;
  std::shared_ptr<IScene> Under;
};
