// Every whole number in a board the games write, replaced by a number at or past the 32-bit
// limits: past them the board must read as no round (the game starts a fresh one); at them, a round
// the reader accepts must take every next step without an overflow and still read back.
#include <climits>
#include <functional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "jadestack/core/MahjongSave.h"
#include "pairfinder/core/MemorySave.h"
#include "quadrille/core/CardSave.h"

namespace {

using Json = nlohmann::ordered_json;

struct Game {
  const char* Name;
  // A board part-way through a round, as the game writes it.
  std::function<Json()> Board;
  // Reads a board; when it is accepted, takes every single next step on copies of the round and
  // checks each still writes and reads back equal. Returns whether the board was accepted.
  std::function<bool(const Json&)> ReadAndPlay;
};

VillageHelp Help() {
  VillageHelp help;
  help.ExtraHints = 1;
  help.StreakBonus = 2;
  return help;
}

bool PlayPairfinder(const Json& board) {
  using namespace pairfinder;
  const auto read = MemorySave::ReadRound(board);
  if (!read) return false;
  for (int card = 0; card < static_cast<int>(read->Cards.size()); ++card) {
    MemoryRound round = *read;
    (void)round.Flip(card, Help());
    round.CarryOn();
    EXPECT_EQ(MemorySave::ReadRound(MemorySave::Write(round)), round) << "after flipping " << card;
  }
  return true;
}

bool PlayQuadrille(const Json& board) {
  using namespace quadrille;
  const auto read = CardSave::Read(board);
  if (!read) return false;
  std::vector<std::function<void(CardRound&)>> steps{[](CardRound& r) { (void)r.Skip(); },
                                                     [](CardRound& r) { (void)r.Undo(); },
                                                     [](CardRound& r) { (void)r.NextGrid(); }};
  for (std::int32_t place = 0; place < static_cast<std::int32_t>(read->Grid.size()); ++place) {
    steps.push_back([place](CardRound& r) { (void)r.Place(place, Help()); });
  }
  for (const auto& step : steps) {
    CardRound round = *read;
    step(round);
    EXPECT_EQ(CardSave::Read(CardSave::Write(round)), round);
  }
  return true;
}

bool PlayJadestack(const Json& board) {
  using namespace jadestack;
  const auto read = MahjongSave::Read(board);
  if (!read) return false;
  std::mt19937 random(3);
  const std::vector<std::function<void(MahjongRound&)>> steps{
      [](MahjongRound& r) {
        if (const auto pair = r.Board.FindPair()) (void)r.Match(pair->First, pair->Second, Help());
      },
      [](MahjongRound& r) { (void)r.UseHint(); },
      [](MahjongRound& r) { (void)r.Undo(); },
      [&](MahjongRound& r) { (void)r.UseShuffle(random); },
  };
  for (const auto& step : steps) {
    MahjongRound round = *read;
    step(round);
    EXPECT_EQ(MahjongSave::Read(MahjongSave::Write(round)), round);
  }
  return true;
}

const Game kGames[]{
    {"pairfinder",
     [] {
       std::mt19937 random(1);
       pairfinder::MemorySetup setup;
       setup.Mode = pairfinder::PlayMode::TakingTurns;
       setup.LookFirst = false;
       auto round = pairfinder::MemoryRound::Start(setup, Help(), random);
       for (int card = 0; card < 4; ++card) (void)round.Flip(card, Help());
       (void)round.Flip(5, Help());
       return pairfinder::MemorySave::Write(round);
     },
     PlayPairfinder},
    {"quadrille",
     [] {
       std::mt19937 random(2);
       auto round = quadrille::CardRound::Start(quadrille::CardGame::Make21, Help(), random);
       for (std::int32_t place = 0; place < 4; ++place) (void)round.Place(place, Help());
       (void)round.Skip();
       return quadrille::CardSave::Write(round);
     },
     PlayQuadrille},
    {"jadestack",
     [] {
       std::mt19937 random(3);
       auto round = jadestack::MahjongRound::Start(Help(), random);
       for (int i = 0; i < 3; ++i) {
         if (const auto pair = round.Board.FindPair()) (void)round.Match(pair->First, pair->Second, Help());
       }
       return jadestack::MahjongSave::Write(round);
     },
     PlayJadestack},
};

// The JSON pointers of every whole number inside value.
void CollectIntegers(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& found) {
  if (value.is_number_integer()) found.push_back(at);
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) CollectIntegers(item, at / key, found);
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) CollectIntegers(value[i], at / i, found);
  }
}

TEST(HostileBoards, NumbersPastThe32BitLimitsGiveAFreshRound) {
  const Json pastTheLimits[]{Json(2147483648ll), Json(-2147483649ll), Json(4294967296ll), Json(1e300),
                             Json(18446744073709551615ull)};
  for (const Game& game : kGames) {
    const Json board = game.Board();
    ASSERT_TRUE(game.ReadAndPlay(board)) << game.Name << " refuses its own board";
    std::vector<Json::json_pointer> numbers;
    CollectIntegers(board, Json::json_pointer(), numbers);
    for (const auto& at : numbers) {
      for (const Json& number : pastTheLimits) {
        Json hostile = board;
        hostile[at] = number;
        EXPECT_FALSE(game.ReadAndPlay(hostile)) << game.Name << " took " << number << " at " << at;
      }
    }
  }
}

TEST(HostileBoards, NumbersAtThe32BitLimitsArePlayableOrRefused) {
  for (const Game& game : kGames) {
    const Json board = game.Board();
    std::vector<Json::json_pointer> numbers;
    CollectIntegers(board, Json::json_pointer(), numbers);
    for (const auto& at : numbers) {
      for (const int number : {INT_MAX, INT_MIN, INT_MAX - 1}) {
        Json hostile = board;
        hostile[at] = number;
        SCOPED_TRACE(std::string(game.Name) + " with " + std::to_string(number) + " at " + at.to_string());
        game.ReadAndPlay(hostile);
      }
    }
  }
}

}  // namespace
