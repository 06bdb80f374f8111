#include "jadestack/screens/MahjongScene.h"

#include <string>
#include <utility>

#include "jadestack/core/ScanPath.h"
#include "jadestack/screens/StreakLength.h"
#include "village/GameMessage.h"

namespace jadestack {

MahjongScene::MahjongScene(IGameHost& host, std::shared_ptr<MahjongRound> round, std::mt19937& random,
                           std::function<void()> onFinished)
    : Host(host), Round(std::move(round)), Random(random), OnFinished(std::move(onFinished)) {}

void MahjongScene::Frame(Gui& gui) {
  Host.DrawHeader(gui, Title);
  // After leaving, this scene is no longer current: its last frame is drawn
  // but takes no clicks, so nothing changes a round the host has already stored.
  if (HandleKeys(gui)) gui.BlockInput();
  DrawBoard(gui);
  DrawEffects(gui);
  DrawPanel(gui);
}

bool MahjongScene::CanUndo() const {
  const std::optional<ResourceBag> gains = Round->LastGains();
  return gains.has_value() && Host.Accepts(TakenBack{*gains});
}

bool MahjongScene::CanRedo() const {
  const std::optional<MatchRecord> next = Round->NextRedo(Host.Help());
  return next.has_value() && Host.Accepts(Earned{next->Gains});
}

void MahjongScene::ClearMarks() {
  Selected.reset();
  HintPair.reset();
}

void MahjongScene::OnFreeTileClicked(Gui& gui, int tile) {
  HintPair.reset();
  if (Selected == tile) {
    Selected.reset();
    return;
  }
  if (Selected && Round->Board.CanMatch(*Selected, tile)) {
    Match(gui, *Selected, tile);
    return;
  }
  if (Selected) Message = "Those two do not match, so the new tile is now selected.";
  gui.Play(Selected ? Cue::Mismatch : Cue::TileSelected);
  Selected = tile;
  // The ring goes on to the tile most likely wanted next: a partner.
  if (const std::optional<int> partner = ScanPath::NextPartner(Round->Board, tile)) gui.OfferScan(TileRect(*partner));
}

void MahjongScene::Match(Gui& gui, int a, int b) {
  const std::optional<MatchRecord> record = Round->Match(a, b, Host.Help());
  if (!record) return;
  Host.Report(Earned{record->Gains});
  Taken(gui, *record);
}

void MahjongScene::Redo(Gui& gui) {
  const std::optional<MatchRecord> next = Round->NextRedo(Host.Help());
  if (!next) return;
  // The village takes the pay first; a refusal leaves both sides as they were.
  if (Host.Send(Earned{next->Gains}) == Delivery::Refused) return;
  if (const std::optional<MatchRecord> record = Round->Redo(Host.Help())) Taken(gui, *record);
}

void MahjongScene::Taken(Gui& gui, const MatchRecord& record) {
  const int a = record.A, b = record.B;
  gui.Play(Cue::PairTaken, StreakLength(Round->History));

  Selected.reset();
  HintPair.reset();
  Vanishing.push_back({a, gui.Time()});
  Vanishing.push_back({b, gui.Time()});
  const Rectangle ra = TileRect(a), rb = TileRect(b);
  Floaters.push_back({record.Gains.Describe("+"), gui.Time(), {(ra.x + rb.x + TileWidth) / 2, (ra.y + rb.y) / 2}});
  gui.Say(Floaters.back().Text);

  const std::string kind(MemberName(record.Kind));
  Message = record.IsStreak() ? "Streak bonus! Match another " + kind + " pair for even more."
                              : "Well done! Match another " + kind + " pair for a streak bonus.";
  RingToAMatch(gui, b);
  if (Round->Board.IsCleared())
    Finish(gui);
  else if (Round->IsStuck())
    ShowStuck(gui);
}

void MahjongScene::RingToAMatch(Gui& gui, int after) {
  // Only a tile that can be matched now: one without a free partner would be
  // selected and put down again for nothing. None is left only on a stuck
  // board, where the stuck dialog takes the ring.
  if (const std::optional<int> next = ScanPath::NextWithPartner(Round->Board, after))
    gui.MoveScan(TileRect(*next), gui.ScanIndex());
}

void MahjongScene::Hint(Gui& gui) {
  if (std::optional<TilePair> pair = Round->UseHint()) {
    HintPair = pair;
    gui.Play(Cue::Hint);
    HintUntil = gui.Time() + 4;
    Selected.reset();
    Message = "The two glowing tiles match.";
    if (gui.Speaking()) gui.Say("Hint: " + TileName(pair->First) + ", and " + TileName(pair->Second) + ".");
    gui.MoveScan(TileRect(pair->First), gui.ScanIndex());  // the ring to the glowing pair
    Host.Report(BoardChanged{});
  } else if (Round->IsStuck()) {
    ShowStuck(gui);
  }
}

void MahjongScene::Undo(Gui& gui) {
  const std::optional<ResourceBag> gains = Round->LastGains();
  if (!gains) return;
  // The village gives the gains back first; a refusal leaves both sides as they were.
  if (Host.Send(TakenBack{*gains}) == Delivery::Refused) return;
  [[maybe_unused]] const bool undone = Round->Undo();  // LastGains said there is a step to take back
  gui.Play(Cue::Undo);
  ClearMarks();
  Message = "Your last match is back on the board.";
}

void MahjongScene::Shuffle(Gui& gui) {
  if (!Round->UseShuffle(Random)) {
    // Kept when it could not give a match: the player is told what is left instead.
    if (Round->IsStuck()) ShowStuck(gui);
    return;
  }
  gui.Play(Cue::Shuffle);
  ClearMarks();
  Message = "The tiles are shuffled. You can still clear the board.";
  RingToAMatch(gui, -1);
  Host.Report(BoardChanged{});
  if (Round->IsStuck()) ShowStuck(gui);
}

bool MahjongScene::HandleKeys(Gui& gui) {
  if (!gui.Enabled()) return false;
  if (gui.EscapePressed()) {
    if (Selected) {
      Selected.reset();
      return false;
    }
    Host.Leave();
    return true;
  }
  if (Finished) return false;
  if (IsKeyPressed(KEY_H))
    Hint(gui);
  else if (IsKeyPressed(KEY_U))
    Undo(gui);
  else if (IsKeyPressed(KEY_R))
    Redo(gui);
  else if (IsKeyPressed(KEY_S))
    Shuffle(gui);
  return false;
}

}  // namespace jadestack
