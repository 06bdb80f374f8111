// The play screen's frame, its actions and its keys.
#include "pairfinder/screens/MemoryScene.h"

#include <utility>
#include <vector>

#include "pairfinder/screens/Album.h"
#include "pairfinder/screens/FlipCue.h"
#include "pairfinder/screens/MenuScene.h"

namespace pairfinder {

namespace {

// Shared by the constructor and FlipCard, so a round reopened on a miss reads the same as a fresh
// miss.
constexpr const char* MissText = "Not a set this time. Look as long as you like.";

}  // namespace

MemoryScene::MemoryScene(MemoryTable& table, std::shared_ptr<MemoryRound> round)
    : Table(table), Round(std::move(round)) {
  // Each card starts at its resting value, so DrawBoard has nothing left to turn when the screen
  // opens.
  for (std::size_t i = 0; i < Round->Cards.size(); ++i)
    Progress.push_back(Round->IsFaceUp(static_cast<int>(i)) ? 1.0f : 0.0f);
  // The round may be new or reopened midway, so the first message follows its state: a look, a
  // miss still showing, or ordinary play.
  if (Round->IsLooking)
    Message = "Find " + Goal() + " Look first, then press I'm ready.";
  else if (Round->IsMissShowing())
    Message = MissText;
  else
    Message = NextMessage();
}

// The floats are drawn after the board so that they lie over the cards. The check for a cleared
// board comes last, so the flip that completes the final set ends the game in the same frame;
// Finished keeps that from happening again.
void MemoryScene::Frame(Gui& gui) {
  if (!Preloaded) {
    std::vector<CardFront> fronts;
    for (int i = 0; i < static_cast<int>(Round->Cards.size()); ++i) fronts.push_back(Round->FrontOf(i));
    Album::Preload(gui, fronts, Round->Face, CardRect(0), Round->Kind != SetKind::SamePicture);
    Preloaded = true;
  }
  Album::DrawTable(gui);
  DrawTop(gui);
  DrawBoard(gui);
  DrawFloating(gui);
  DrawBottom(gui);
  HandleKeys(gui);
  if (Round->IsCleared() && !Finished) Finish(gui);
}

Rectangle MemoryScene::CardRect(int index) const {
  return Album::PlaceOf(index, Round->Columns, static_cast<int>(Round->Cards.size()), BoardArea);
}

// Tries each card once, the given one last. With 12 cards, 11 as the start gives (11 + 1) % 12 =
// 0, the first card. An empty board never enters the loop, so there is no remainder by zero.
std::optional<int> MemoryScene::NextToFlip(int after) const {
  const int count = static_cast<int>(Round->Cards.size());
  for (int step = 1; step <= count; ++step) {
    const int card = (after + step) % count;
    if (Round->CanFlip(card)) return card;
  }
  return std::nullopt;
}

// A flip by any route drops a half-typed place label, so a later digit can't complete it.
void MemoryScene::FlipCard(Gui& gui, int index) {
  TypedColumn.reset();
  MemoryRound& round = *Round;
  const FlipResult result = round.Flip(index, Table.Host.Help());
  switch (result.Outcome) {
    // A refused flip changes only the message: no sound, no floating text and no report to the
    // host.
    case FlipOutcome::NotFlipped:
      Message = round.IsWaiting() ? "Press the red button first, then pick a card."
                                  : round.LabelOf(index) + " is already open.";
      return;
    case FlipOutcome::Opened: Message = NextMessage(); break;
    case FlipOutcome::Found: Message = FoundMessage(index, result.Streak); break;
    case FlipOutcome::Missed:
      Message = MissText;
      // A miss has to be turned back before play goes on, so the ring moves to that button instead
      // of the next card.
      gui.MoveScan(CarryOnArea, 0);
      break;
  }
  // The turned card leaves the ring; it goes on to the next card, not to Peek or Back.
  if (result.Outcome != FlipOutcome::Missed)
    if (const std::optional<int> next = NextToFlip(index)) gui.MoveScan(CardRect(*next), 0);
  gui.Play(FlipCue(result));
  // The message line names the card opened first; a set's last card or a miss is said here.
  if (result.Outcome != FlipOutcome::Opened && gui.Speaking())
    gui.Say(round.LabelOf(index) + ", " + round.FrontOf(index).Name());
  // Gains and a surprise can come from the same flip; the surprise is floated raised, and its
  // words go in front of the outcome's message.
  if (!result.Gains.IsEmpty()) Float(gui, result.Gains.Describe("+"), index, false);
  if (result.Surprise == Surprise::Peek) {
    Float(gui, "+1 peek", index, true);
    Message = "Surprise: one more peek! " + Message;
  } else if (result.Surprise == Surprise::Gift) {
    Float(gui, "A gift!", index, true);
    Message = "Surprise: a gift! " + Message;
  }
  // BoardChanged when nothing was earned, so that the board is saved either way.
  if (result.Gains.IsEmpty())
    Table.Host.Report(BoardChanged{});
  else
    Table.Host.Report(Earned{result.Gains});
}

void MemoryScene::KeepPlaying(Gui& gui) {
  // Must be asked before CarryOn, which turns the miss back. Ending a look plays no sound.
  if (Round->IsMissShowing()) gui.Play(Cue::MissTurnedBack);
  Round->CarryOn();
  Message = NextMessage();
  // Starting from the last index makes the search begin at card 0, which is also the fallback when
  // no card can be turned.
  gui.MoveScan(CardRect(NextToFlip(static_cast<int>(Round->Cards.size()) - 1).value_or(0)), 0);
  Table.Host.Report(BoardChanged{});
}

void MemoryScene::PeekAtCards(Gui& gui) {
  // The P key comes here without checking first, so Peek itself decides; when it refuses, nothing
  // is shown or reported.
  if (!Round->Peek()) return;
  Message = "Here are all the cards. Take your time.";
  gui.MoveScan(CarryOnArea, 0);
  Table.Host.Report(BoardChanged{});
}

void MemoryScene::ConfirmEnd(Gui& gui) {
  // The dialog's button may be pressed after this scene has been replaced; the weak pointer then
  // yields nothing and the press does nothing.
  std::weak_ptr<MemoryScene> self = weak_from_this();
  gui.ShowDialog("End this game now?", "You keep everything you gathered.",
                 {{"Keep playing", {}, true},
                  {.Label = "End the game",
                   .OnClick =
                       [self, &gui] {
                         if (auto scene = self.lock()) scene->Finish(gui);
                       },
                   .Irreversible = true}});
}

void MemoryScene::Finish(Gui& gui) {
  // Read before FinishRound ends the round. That call also drops the table's share of the round,
  // but this scene's own pointer keeps it for the summary and the last look.
  const bool cleared = Round->IsCleared();
  const ResourceBag bonus = Table.FinishRound(*Round);
  Finished = true;
  Message = "The game is over. Everything went to the village.";
  // The buttons capture the table, not this scene, because starting a round replaces the scene
  // while the table stays.
  MemoryTable& table = Table;
  // Asked only after FinishRound has reported the result to the host.
  const std::string newBest = Table.Host.NewBestLine().empty() ? "" : "\n" + Table.Host.NewBestLine();
  gui.ShowDialog(cleared ? "You found every set!" : "Game over", Summary(cleared, bonus) + newBest,
                 {{"Play again", [&table] { table.StartRound(); }, true},
                  {"Surprise me", [&table] { table.SurpriseMe(); }},
                  {"Visit the village", [&table] { table.Host.Leave(); }}});
}

void MemoryScene::Back() { Table.Scene = std::make_shared<MenuScene>(Table); }

// An open dialog blocks these keys. Escape is tested before Finished, so it still leads back to
// the menu from a finished board.
void MemoryScene::HandleKeys(Gui& gui) {
  if (gui.Dialog()) return;
  if (gui.EscapePressed()) {
    Back();
    return;
  }
  if (Finished) return;
  // Off while the ring is shown, which leaves the choosing key to the ring.
  if (Round->IsWaiting() && !gui.RingShown() && gui.KeyChose())
    KeepPlaying(gui);
  else if (IsKeyPressed(KEY_P))
    PeekAtCards(gui);
  TypeCard(gui);
}

// The letter and the number may come in different frames, with TypedColumn holding the letter
// between them; another letter replaces it. Typing B then 2 stores column 1 and asks for CardAt(1,
// 2): columns count from 0, rows from 1.
void MemoryScene::TypeCard(Gui& gui) {
  const int columns = Round->Columns;
  for (int column = 0; column < columns && column < MemoryRound::MostColumns; ++column) {
    if (!IsKeyPressed(KEY_A + column)) continue;
    TypedColumn = column;
    Message = std::string(1, static_cast<char>('A' + column)) + " and which number?";
  }
  if (!TypedColumn || columns <= 0) return;
  const int rows = static_cast<int>(Round->Cards.size()) / columns;
  for (int row = 1; row <= rows && row <= MemoryRound::MostRows; ++row) {
    if (!IsKeyPressed(KEY_ONE + row - 1) && !IsKeyPressed(KEY_KP_1 + row - 1)) continue;
    const std::optional<int> card = Round->CardAt(*TypedColumn, row);
    // Cleared even when there is no card at that place, so the next label starts with a letter
    // again.
    TypedColumn.reset();
    if (card) FlipCard(gui, *card);
    return;
  }
}

}  // namespace pairfinder
