// The records screen over the screen it was opened from, and the year's review
// that the window shows in the village.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "ui/ComfortSettings.h"
#include "ui/RecordsScreen.h"
#include "ui/Theme.h"
#include "ui/tests/HeardSpeech.h"
#include "ui/tests/TestWindow.h"

namespace shelltest {
namespace {

// SetUp builds a new window for each test, so records written by one test are gone in the next.
// The tests reach the screen in three ways: through the window's OpenRecords and a drawn frame,
// through the static Sections and LayOut without drawing, or through messages sent to a game in
// play.
class RecordsWindow : public WindowTest {
 protected:
  void SetUp() override { window = StartPlain(); }

  // Records with every list long: every layout cleared, both rule sets, four set sizes, every
  // kind earned. The longest also has a thirteenth layout of a long name and bests set a hundred
  // years in; the other's bests are of the first years.
  static Records Full(bool longest = true) {
    Records r;
    r.SeasonsPlayed = {{"jadestack", 120}, {"quadrille", 98}, {"pairfinder", 77}};
    // Each layout gets its own count, Classic 1, Rice Fields 2 and so on up to 13, so a count
    // shown beside the wrong name can be told apart.
    int cleared = 1;
    for (const char* layout :
         {"Classic", "Rice Fields", "Moon Pond", "Twin Hills", "Misty Peak", "Stepping Stones", "Old Bridge",
          "Garden Gate", "Crossroads", "Lantern", "Long Table", "Ripples", "Turtle of the long eastern shore"})
      r.BoardsCleared[layout] = cleared++;
    // Erased after the loop, so the twelve that stay keep the counts 1 to 12 in both variants.
    if (!longest) r.BoardsCleared.erase("Turtle of the long eastern shore");
    // With four seasons to a year, 401 lies past the hundredth year, which makes the year in every
    // best's text three digits long, while 1 lies in the first year.
    const int season = longest ? 401 : 1;
    r.LongestStreak = Best{14, season};
    // Zero is a real best here, not a missing one. The growing offsets give each best a different
    // season, so a line that took its season from another best would show.
    r.FewestHints = Best{0, season + 1};
    r.FewestShuffles = Best{0, season + 2};
    r.BestTotal = {{"Make 21", Best{18, season + 3}}, {"Poker Hands", Best{412, season + 4}}};
    r.BestLine = Best{6, season + 5};
    r.RoundsCompleted = {{"2", 10}, {"3", 11}, {"4", 12}, {"5", 13}};
    r.FewestMisses = Best{2, season + 6};
    // Going through AllMembers makes the earned list grow with the enum: a new resource is
    // measured by the fit test without a change here.
    for (Resource kind : AllMembers<Resource>()) r.Earned.Add(kind, 123456);
    r.BuildingsPlaced = 2000;
    return r;
  }

  std::unique_ptr<TestWindow> window;
};

TEST_F(RecordsWindow, BackIsTheOnlyTargetAndReturnsToTheScreenItCameFrom) {
  // The one-button ring is on for this test, and Back is then the sole target. The test by ear,
  // which leaves the scan time alone, also meets the four cards with Tab.
  window->Gui->SetScanSeconds(1);
  // Kept to prove that leaving restores this very scene object and not a new village. Holding the
  // pointer also keeps the object alive, so its address cannot be taken by another scene.
  const std::shared_ptr<IScene> village = window->Scene;
  window->OpenRecords();
  window->OpenRecords();  // a second call keeps the one screen
  ASSERT_TRUE(std::dynamic_pointer_cast<RecordsScreen>(window->Scene));
  window->Frame();
  ASSERT_EQ(window->Gui->Targets().size(), 1u);
  EXPECT_TRUE(Gui::SameArea(window->Gui->Targets()[0], RecordsScreen::BackButton));

  // One press has to be enough. Had the second OpenRecords put a screen on top of the first, Back
  // would lead to the records again and the comparison with the village would fail.
  ASSERT_TRUE(ClickText("Back"));
  window->Frame();
  EXPECT_EQ(window->Scene, village);

  // Escape is the other way out, tried on a screen opened anew after Back has closed the first.
  window->OpenRecords();
  window->Frame();
  headless::PressKey(KEY_ESCAPE);
  window->Frame();
  EXPECT_EQ(window->Scene, village);
}

// For both sets of records at every text size, the layout is computed again from the same data and
// compared with what the frame really drew. Card areas come from LayOut, texts from the recorded
// draw calls.
TEST_F(RecordsWindow, EveryLineFitsItsCardAtOneSizeForAllCardsAtEveryTextSize) {
  // The twelve layouts leave every line its full size; the longest records may make them all a
  // little smaller, but never one card alone.
  const struct {
    const char* Name;
    Records Kept;
    // True asks for exactly the nominal line size. False still asks for one common size, and for
    // at least 16.
    bool FullSize;
  } cases[] = {{"the twelve layouts", Full(false), true}, {"the longest", Full(), false}};
  for (const auto& [name, kept, fullSize] : cases)
    for (TextSize size : AllMembers<TextSize>()) {
      SCOPED_TRACE(std::string(name) + ", " + std::string(MemberName(size)));
      // Records and scale are both set before the screen opens and draws, so that the frame and
      // the later LayOut call work from the same input.
      window->Data().Records = kept;
      window->Gui->SetScale(Theme::Scale(size));
      window->OpenRecords();
      window->Frame();
      const std::vector<RecordsScreen::Section> sections =
          RecordsScreen::Sections(window->Data().Records, window->Data().Village);
      const RecordsScreen::Page page = RecordsScreen::LayOut(*window->Gui, sections);
      const std::vector<Rectangle>& cards = page.Areas;
      ASSERT_EQ(cards.size(), 4u);
      for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_GE(cards[i].y, 132.0f) << "under the title card";
        EXPECT_LE(cards[i].y + cards[i].height, Gui::CanvasHeight);
        // Comparing with earlier cards only visits each of the six pairs once. Two cards are apart
        // when one lies wholly beside, above or below the other; shared edges are allowed.
        for (std::size_t j = 0; j < i; ++j)
          EXPECT_TRUE(cards[i].x >= cards[j].x + cards[j].width || cards[j].x >= cards[i].x + cards[i].width ||
                      cards[i].y >= cards[j].y + cards[j].height || cards[j].y >= cards[i].y + cards[i].height)
              << sections[i].Title << " over " << sections[j].Title;
      }
      const headless::Frame& frame = headless::LastFrame();
      int lines = 0;
      bool inBoards = false;
      float lineSize = 0;  // the size of the first line
      for (const headless::DrawCall& text : frame.OfKind(headless::DrawKind::Text)) {
        // Texts are sorted by height alone: whatever starts above the first card's top is taken
        // for the title card and left unchecked.
        if (text.Design.y < cards[0].y) continue;  // the title card
        bool inside = false;
        for (const Rectangle& card : cards)
          inside |= text.Design.x >= card.x && text.Design.x + text.Design.width <= card.x + card.width &&
                    text.Design.y >= card.y && text.Design.y + text.Size <= card.y + card.height;
        EXPECT_TRUE(inside) << "\"" << text.Text << "\" leaves its card";
        // A heading is recognised by its text being equal to a section's title. It must lie inside
        // a card like the rest, but it is exempt from the size checks and is not counted as a row.
        const bool heading = std::any_of(sections.begin(), sections.end(),
                                         [&](const RecordsScreen::Section& s) { return s.Title == text.Text; });
        if (heading) continue;
        // No card draws its lines smaller than the others do.
        if (lineSize == 0) lineSize = text.Size;
        EXPECT_FLOAT_EQ(text.Size, lineSize) << text.Text;
        EXPECT_GE(text.Size, 16.0f) << "still readable: " << text.Text;
        if (fullSize) {
          EXPECT_FLOAT_EQ(text.Size, RecordsScreen::LineSize * Theme::Scale(size)) << text.Text;
        }
        // The list of boards breaks between its items, never inside a layout's name.
        if (text.Text.starts_with("Longest streak")) inBoards = false;
        // The flag is cleared before this check and set after it, so neither the label "Boards
        // cleared:" nor the "Longest streak" line is tested as part of the list.
        if (inBoards) {
          // A row may end with the comma between two items. "Rice Fields: 2," loses its comma and
          // ends in the digit 2, whereas a row broken after "Rice" would end in a letter. The cast
          // is needed because isdigit is undefined for negative char values.
          const std::string count = text.Text.ends_with(",") ? text.Text.substr(0, text.Text.size() - 1) : text.Text;
          EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(count.back()))) << text.Text;
        }
        if (text.Text == "Boards cleared:") inBoards = true;
        ++lines;
      }
      // Page.Rows holds the wrapped rows of each card, so equal totals mean that no row was left
      // out of the drawing for want of room.
      std::size_t rows = 0;
      for (const std::vector<std::string>& card : page.Rows) rows += card.size();
      EXPECT_EQ(static_cast<std::size_t>(lines), rows) << "every row drawn";
      // The expected season comes from the case's own records: 401 + 4 = 405 for the longest, 1 +
      // 4 = 5 for the other.
      EXPECT_TRUE(Drew(frame, "Best total, Poker Hands: 412 (" +
                                  Records::SeasonText(kept.BestTotal.at("Poker Hands").Season) + ")"));
      // OpenRecords keeps a records screen that is already open, so the village is put back to
      // make the next round open a new one.
      window->Scene = window->Village;
    }
}

TEST_F(RecordsWindow, SectionsNameEveryBestWithItsSeasonAndSayWhatIsMissing) {
  // Sections needs only the records and the village, so the wording is tested here without opening
  // the screen or drawing a frame.
  const std::vector<RecordsScreen::Section> empty = RecordsScreen::Sections(Records{}, VillageState{});
  ASSERT_EQ(empty.size(), 4u);
  EXPECT_EQ(empty[0].Title, "Jadestack");
  EXPECT_EQ(empty[0].Lines,
            (std::vector<std::string>{"Seasons played: 0", "Boards cleared: none yet", "Longest streak: none yet",
                                      "Fewest hints on a cleared board: none yet",
                                      "Fewest shuffles on a cleared board: none yet"}));
  // With nothing earned, label and answer share one line. Once there is something, the label
  // stands alone and the list follows as the last line, as checked below.
  EXPECT_EQ(empty[3].Lines.back(), "Earned over all time: nothing yet");

  Records some;
  // Two whole years are eight seasons, so season 9 has to read as year 3.
  some.BestLine = Best{5, 9};
  some.RoundsCompleted = {{"3", 2}};
  some.Earned = ResourceBag::Of({{Resource::Bamboo, 3}});
  const std::vector<RecordsScreen::Section> sections = RecordsScreen::Sections(some, VillageState{});
  EXPECT_EQ(sections[1].Lines.back(), "Best single line: 5 (Summer, year 3)");
  EXPECT_EQ(sections[2].Lines[1], "Every set found, sets of 3: 2");
  EXPECT_EQ(sections[3].Lines.back(), "3 Bamboo");

  // A list is one line under its label; the card wraps it between items.
  some.BoardsCleared = {{"Classic", 3}, {"Moon Pond", 1}, {"Ripples", 2}, {"Twin Hills", 1}};
  const std::vector<std::string> jadestack = RecordsScreen::Sections(some, VillageState{})[0].Lines;
  // The slice skips the seasons line and takes in the line after the list, which proves that four
  // layouts still make a single line.
  EXPECT_EQ(std::vector<std::string>(jadestack.begin() + 1, jadestack.begin() + 4),
            (std::vector<std::string>{"Boards cleared:", "Classic: 3, Moon Pond: 1, Ripples: 2, Twin Hills: 1",
                                      "Longest streak: none yet"}));
  some.Earned = ResourceBag::Of(
      {{Resource::Bamboo, 3}, {Resource::Stone, 1}, {Resource::Water, 2}, {Resource::Sun, 4}, {Resource::Lantern, 5}});
  const std::vector<std::string> home = RecordsScreen::Sections(some, VillageState{})[3].Lines;
  // The next check indexes size() - 2, which is unsigned and would wrap round to a huge number on
  // a shorter list.
  ASSERT_GE(home.size(), 2u);
  EXPECT_EQ(home[home.size() - 2], "Earned over all time:");
  EXPECT_EQ(home.back(), "3 Bamboo, 1 Stone, 2 Water, 4 Sun, 5 Lantern");
}

TEST_F(RecordsWindow, ByEarTheOpeningTellsTheCardsAndTheRingReadsEachAfterBack) {
  window->Data().Records.BestLine = Best{5, 9};
  window->Data().Records.Earned = ResourceBag::Of({{Resource::Bamboo, 3}, {Resource::Stone, 2}});
  headless::SetMousePosition({1590, 990});
  // The listener is set up before the screen opens; otherwise the opening sentence would be spoken
  // before anything could record it.
  uitest::HeardSpeech heard(*window->Gui);
  window->OpenRecords();
  window->Frame();
  EXPECT_EQ(heard.Take(),
            std::vector<std::string>{"Records. A card each for Jadestack, Quadrille, Pairfinder and the village."});
  // Six Tabs are expected to go over Back, the four cards and Back again, so the last entry proves
  // that the ring wraps.
  const char* cycle[] = {
      "Back",
      "Jadestack records. Seasons played: 0. Boards cleared: none yet. Longest streak: none yet. Fewest hints on a "
      "cleared board: none yet. Fewest shuffles on a cleared board: none yet.",
      "Quadrille records. Seasons played: 0. Best total: none yet. Best single line: 5 (Summer, year 3).",
      "Pairfinder records. Seasons played: 0. Every set found: none yet. Fewest misses alone: none yet.",
      "The village records. Seasons played in all: 0. Rank: Hamlet. Buildings placed: 0. Earned over all time: 3 "
      "Bamboo, 2 Stone.",
      "Back",
  };
  for (const char* said : cycle) {
    headless::PressKey(KEY_TAB);
    window->Frame();
    EXPECT_EQ(heard.Moves(), std::vector<std::string>{said});
  }
  // Choosing a card reads it again.
  headless::PressKey(KEY_TAB);
  window->Frame();
  // The Tab above moved from Back to the Jadestack card and had it read. That speech is thrown
  // away here, so what is heard next can come only from Enter.
  heard.Take();
  headless::PressKey(KEY_ENTER);
  window->Frame();
  EXPECT_EQ(heard.Events(), std::vector<std::string>{cycle[1]});
  EXPECT_TRUE(std::dynamic_pointer_cast<RecordsScreen>(window->Scene)) << "a card leads nowhere";
}

TEST_F(RecordsWindow, TheWindowNotesAppliedMessagesUnderTheGamesKeyAndTellsTheNewBest) {
  // The first name is the key under which the seasons are counted, the second the title that the
  // year's review prints.
  FakeGame game("quadrille", "Quadrille", "Images/Pairfinder/house.png");
  window->Play(game);
  RoundResult full;
  full.Variant = "Poker Hands";
  full.Completed = true;
  full.Total = 41;
  ASSERT_EQ(window->Send(RoundFinished{{}, full}), Delivery::Applied);
  EXPECT_EQ(window->NewBestLine(), "A new best for Poker Hands: 41.");
  EXPECT_EQ(window->Data().Records.SeasonsPlayed.at("quadrille"), 1);

  // A refused message changes neither the records nor the line; a weaker round sets no best.
  RoundResult broken = full;
  // A negative total is enough to have the message refused. The season count staying at 1 shows
  // that nothing was noted before the refusal.
  broken.Total = -1;
  EXPECT_EQ(window->Send(RoundFinished{{}, broken}), Delivery::Refused);
  EXPECT_EQ(window->Data().Records.SeasonsPlayed.at("quadrille"), 1);
  EXPECT_EQ(window->NewBestLine(), "A new best for Poker Hands: 41.");
  // 12 is below 41, so the message is applied but the best stays. The line has to become empty,
  // not go on praising the earlier round.
  full.Total = 12;
  ASSERT_EQ(window->Send(RoundFinished{{}, full}), Delivery::Applied);
  EXPECT_EQ(window->NewBestLine(), "");
  EXPECT_EQ(window->Data().Records.BestTotal.at("Poker Hands").Value, 41);
}

TEST_F(RecordsWindow, TheYearsReviewComesInTheVillageAfterEveryFourthSeasonAndOnlyOnce) {
  FakeGame game("quadrille", "Quadrille", "Images/Pairfinder/house.png");
  // Eight seasons hold two year ends, after seasons 4 and 8, so the second review can be checked
  // against the first.
  for (int season = 1; season <= 8; ++season) {
    window->Play(game);
    // A message without a result still counts as a season played.
    ASSERT_EQ(window->Send(RoundFinished{}), Delivery::Applied);
    window->Frame();
    EXPECT_FALSE(window->Gui->Dialog()) << "never during a round, season " << season;
    window->Leave();
    window->Frame();
    const bool yearEnded = season % 4 == 0;
    // An assertion, because the lines below dereference the dialog.
    ASSERT_EQ(window->Gui->Dialog().has_value(), yearEnded) << "season " << season;
    if (!yearEnded) continue;
    EXPECT_EQ(window->Gui->Dialog()->Title, "Year " + std::to_string(season / 4) + " in review");
    // The second review must also say 4, not 8: it counts the seasons of its own year and not
    // those since the start.
    EXPECT_NE(window->Gui->Dialog()->Message.find("Seasons played: Quadrille 4."), std::string::npos)
        << window->Gui->Dialog()->Message;
    ASSERT_EQ(window->Gui->Dialog()->Buttons.size(), 1u);
    EXPECT_EQ(window->Gui->Dialog()->Buttons[0].Label, "Into the new year");
    EXPECT_FALSE(window->Data().Records.Review) << "shown once";
    // Dropped without choosing its button, so the next frame shows that the review stays away by
    // itself and does not depend on the button's action.
    window->Gui->DropDialog();
    window->Frame();
    EXPECT_FALSE(window->Gui->Dialog());
  }
}

}  // namespace
}  // namespace shelltest
