#include "quadrille/screens/GridScene.h"

#include <algorithm>
#include <utility>

#include "quadrille/screens/CardTable.h"
#include "quadrille/screens/GridLayout.h"
#include "village/GameMessage.h"

namespace quadrille {

namespace {

// A held or bouncing S key must not pass over two cards.
constexpr float SkipGuardSeconds = 0.5f;

}  // namespace

GridScene::GridScene(CardTable& table, std::shared_ptr<CardRound> round) : Table(table), Round(std::move(round)) {
  if (Round->IsGridFull() && !Round->IsComplete()) Message = FullGridHint;
}

void GridScene::Frame(Gui& gui) {
  Table.Host.DrawHeader(gui, Table.Title);
  if (gui.Enabled()) HandleKeys(gui);
  DrawGrid(gui);
  DrawSide(gui);
  DrawFloating(gui);
  if (Round->IsComplete() && !Finished) Finish(gui);
}

bool GridScene::CanUndo() const {
  if (Finished) return false;
  std::optional<ResourceBag> gains = Round->LastGains();
  return gains && Table.Host.Accepts(TakenBack{*gains});
}

void GridScene::HandleKeys(Gui& gui) {
  if (gui.EscapePressed())
    Table.Host.Leave();
  else if (IsKeyPressed(KEY_U))
    Undo(gui);
  else if (IsKeyPressed(KEY_S))
    Skip(gui);
}

void GridScene::Place(Gui& gui, std::int32_t place) {
  std::optional<CardMove> move = Round->Place(place, Table.Host.Help());
  if (!move) return;

  std::vector<std::int32_t> completed;
  for (std::int32_t line : Round->LinesThrough(place))
    if (Round->ScoreOf(line)) completed.push_back(line);
  Flashed = completed;
  gui.Play(completed.empty() ? Cue::CardPlaced : Cue::LinePays);
  ShowLast = true;
  LastPlace = place;
  Message = completed.empty() ? std::string(PlaceHint) : Describe(completed, move->Gains);

  if (move->Gains.IsEmpty()) {
    Table.Host.Report(BoardChanged{});
  } else {
    Rectangle area = GridLayout::PlaceRect(Round->Rules().Size(), place);
    Floating.push_back(
        {move->Gains.Describe("+"), gui.Time(), {area.x + area.width * 0.5f, area.y + area.height * 0.5f}});
    Table.Host.Report(Earned{move->Gains});
  }
  if (Round->IsGridFull()) {
    if (completed.empty() && !Round->IsComplete()) Message = FullGridHint;  // a line paid says so instead
    gui.MoveScan(GridLayout::NextGridButton, 0);
    return;
  }
  // The ring goes on to the next free place, wrapping round, never to Skip or Undo.
  const std::int32_t places = Round->Rules().Places();
  for (std::int32_t step = 1; step < places; ++step) {
    const std::int32_t next = (place + step) % places;
    if (!Round->Grid[static_cast<std::size_t>(next)]) {
      gui.MoveScan(GridLayout::PlaceRect(Round->Rules().Size(), next), 0);
      return;
    }
  }
}

void GridScene::Skip(Gui& gui) {
  if (Finished || gui.Time() - LastSkipTime < SkipGuardSeconds) return;
  if (!Round->Skip()) return;
  LastSkipTime = gui.Time();
  ClearMarks();
  Message = std::string("A new card. ") + PlaceHint;
  Table.Host.Report(BoardChanged{});
}

void GridScene::Undo(Gui& gui) {
  if (Finished) return;
  std::optional<ResourceBag> gains = Round->LastGains();
  if (!gains) return;
  // The village gives the gains back first; when it no longer holds them, the
  // round stays as it is, so the two never disagree.
  if (Table.Host.Send(TakenBack{*gains}) == Delivery::Refused) return;
  [[maybe_unused]] const bool undone = Round->Undo();  // LastGains said there is a step to take back
  gui.Play(Cue::Undo);
  ClearMarks();
  Message = std::string("You have your last card back. ") + PlaceHint;
}

void GridScene::NextGrid(Gui& gui) {
  const int bestLine = CardTable::BestLineOf(*Round);
  if (!Round->NextGrid()) return;
  Table.EarlierBestLine = std::max(Table.EarlierBestLine, bestLine);
  ClearMarks();
  Message = PlaceHint;
  gui.MoveScan(GridLayout::PlaceRect(Round->Rules().Size(), 0), 0);
  Table.Host.Report(BoardChanged{});
}

void GridScene::ClearMarks() {
  ShowLast = false;
  Flashed.clear();
}

}  // namespace quadrille
