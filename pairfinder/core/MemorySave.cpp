/*
 * Turns rounds and setups into JSON and back. The two Write functions build their objects from
 * small helpers, one per kind of field; reading hands each property to a matching reader, and one
 * unreadable field fails the whole object. After that the paths part: ReadRound refuses a board
 * that breaks an invariant, whereas ReadSetup repairs what it read or starts from a new setup.
 * Property names are spelled out separately for writing and reading, so a name must change on both
 * sides together, and boards already stored keep the old one.
 */
#include "pairfinder/core/MemorySave.h"

#include <charconv>
#include <ostream>
#include <string>

#include "village/JsonValues.h"
#include "village/MemberNames.h"

namespace pairfinder::MemorySave {

namespace {

using namespace JsonValues;

// The member name, or the number of a value that is no member, so that it reads back as it was.
template <typename E>
Json WriteEnum(E value) {
  return WriteMember(MemberName(value), static_cast<long long>(value));
}

// The JSON library makes an object of a brace list whose entries are all pairs starting with a
// text; WriteSet and WriteCards rely on the same rule.
Json WritePlayer(const MemoryPlayer& player) { return Json{{"Name", player.Name}, {"Look", WriteEnum(player.Look)}}; }

Json WritePlayers(const std::vector<MemoryPlayer>& players) {
  // A default Json is null, so the list is started as an array: a round without players then
  // writes [] and not null. The other list writers do the same.
  Json list = Json::array();
  for (const MemoryPlayer& player : players) list.push_back(WritePlayer(player));
  return list;
}

Json WriteSet(const CardSet& set) {
  return Json{{"Name", set.Name}, {"Pack", set.Pack}, {"Resource", WriteResource(set.Resource)}, {"Cards", set.Cards}};
}

Json WriteSets(const std::vector<CardSet>& sets) {
  Json list = Json::array();
  for (const CardSet& set : sets) list.push_back(WriteSet(set));
  return list;
}

Json WriteCards(const std::vector<MemoryCard>& cards) {
  Json list = Json::array();
  for (const MemoryCard& card : cards) list.push_back(Json{{"Set", card.Set}, {"Item", card.Item}});
  return list;
}

// One entry per card in card order, with null for a card not yet found, such as [null, 1, 1].
// Leaving out the nulls would shift the later owners onto other cards.
Json WriteOwners(const std::vector<std::optional<int>>& owners) {
  Json list = Json::array();
  for (const auto& owner : owners) list.push_back(owner ? Json(*owner) : Json(nullptr));
  return list;
}

Json WriteSurprises(const std::map<int, Surprise>& surprises) {
  // JSON keys are text, so the surprise on card 7 is stored under "7". Starting from an object
  // makes an empty map write as {}, which passes the is_object test in ReadSurprises.
  Json hidden = Json::object();
  for (const auto& [index, surprise] : surprises) hidden[std::to_string(index)] = WriteEnum(surprise);
  return hidden;
}

// Boards keep only enumeration members; choices keep any number for Repair to mend
// (MemberOrAnyNumber).
template <typename E>
std::optional<E> Member(const Json& value) {
  return ReadMember<E>(value, ParseMember<E>, MemberFromNumber<E>);
}

// Unlike ReadChoicePlayers this takes only a declared Look, because no repair follows the reading
// of a round.
std::optional<MemoryPlayer> ReadRoundPlayer(const Json& value) {
  MemoryPlayer player;
  if (!ReadProperty(value, "Name", player.Name, ReadText) ||
      !ReadProperty(value, "Look", player.Look, Member<PlayerLook>)) {
    return std::nullopt;
  }
  return player;
}

// A set is stored whole; its resource alone may be left out.
std::optional<CardSet> ReadSet(const Json& value) {
  // These three are tested for presence before anything is read; Resource gets no such test, which
  // is what lets it be missing.
  if (!Find(value, "Name") || !Find(value, "Pack") || !Find(value, "Cards")) return std::nullopt;
  CardSet set;
  const bool read = ReadProperty(value, "Name", set.Name, ReadText) &&
                    ReadProperty(value, "Pack", set.Pack, ReadText) &&
                    ReadProperty(value, "Resource", set.Resource, ReadResource) &&
                    ReadProperty(value, "Cards", set.Cards, ArrayOf(ReadText));
  if (!read) return std::nullopt;
  return set;
}

// Both numbers may be any int here. Whether they point at a stored set and at one of its cards is
// settled by IsValid, once the whole table has been read.
std::optional<MemoryCard> ReadCard(const Json& value) {
  MemoryCard card;
  if (!ReadProperty(value, "Set", card.Set, ReadInt) || !ReadProperty(value, "Item", card.Item, ReadInt)) {
    return std::nullopt;
  }
  return card;
}

// The outer optional tells whether the value could be read, the inner one whether the card has an
// owner; a stored null is thus a good value and not a failure.
std::optional<std::optional<int>> ReadOwner(const Json& value) { return ReadOrNull(value, ReadInt); }

// Keys are card indices in plain decimal ("7"); anything else is not a board of ours.
std::optional<std::map<int, Surprise>> ReadSurprises(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  std::map<int, Surprise> surprises;
  for (const auto& [key, stored] : value.items()) {
    int index = 0;
    // The parse stops at the first character that does not fit, so it must also have reached the
    // end of the key: "7x" stops after the 7 and is refused. A number too large for an int sets
    // the error. "-1" does parse, and is refused later by IsValid.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    const std::optional<Surprise> surprise = Member<Surprise>(stored);
    if (key.empty() || error != std::errc() || end != key.data() + key.size() || !surprise) return std::nullopt;
    // "7" and "07" name one card: a board naming it twice was not written by the game.
    if (!surprises.emplace(index, *surprise).second) return std::nullopt;
  }
  return surprises;
}

// The chain stops at the first field that cannot be read and may leave the round half filled, so
// the caller must drop the round on false, as Read does. ReadTable and ReadProgress work the same
// way.
bool ReadRules(const Json& value, MemoryRound& round) {
  return ReadProperty(value, "Mode", round.Mode, Member<PlayMode>) &&
         ReadProperty(value, "Kind", round.Kind, Member<SetKind>) &&
         ReadProperty(value, "Face", round.Face, Member<CardFace>) &&
         ReadProperty(value, "SetSize", round.SetSize, ReadInt) &&
         ReadProperty(value, "Columns", round.Columns, ReadInt);
}

bool ReadTable(const Json& value, MemoryRound& round) {
  return ReadProperty(value, "Sets", round.Sets, ArrayOf(ReadSet)) &&
         ReadProperty(value, "Cards", round.Cards, ArrayOf(ReadCard)) &&
         ReadProperty(value, "Owners", round.Owners, ArrayOf(ReadOwner)) &&
         ReadProperty(value, "Players", round.Players, ArrayOf(ReadRoundPlayer)) &&
         ReadProperty(value, "Open", round.Open, ArrayOf(ReadInt)) &&
         ReadProperty(value, "Surprises", round.Surprises, ReadSurprises) &&
         ReadProperty(value, "Earned", round.Earned, ReadBag);
}

// The counters get no upper bound here: a Tries of 1000000 is read, and then fails IsValid, whose
// limit is 999999.
bool ReadProgress(const Json& value, MemoryRound& round) {
  return ReadProperty(value, "Turn", round.Turn, ReadInt) && ReadProperty(value, "Tries", round.Tries, ReadInt) &&
         ReadProperty(value, "PeeksLeft", round.PeeksLeft, ReadInt) &&
         ReadProperty(value, "OnAStreak", round.OnAStreak, ReadBool) &&
         ReadProperty(value, "IsLooking", round.IsLooking, ReadBool);
}

// Stored choices are mended rather than refused: a null text reads as empty and a null player is
// left out, both of which Repair puts right.
std::optional<std::string> ReadTextOrEmpty(const Json& value) {
  if (value.is_null()) return std::string();
  return ReadText(value);
}

std::optional<std::vector<MemoryPlayer>> ReadChoicePlayers(const Json& value) {
  std::vector<MemoryPlayer> players;
  // A null list means no players, but any other value that is not a list fails the choices as a
  // whole, and so does one unreadable player. A list of null and a player with a null name gives
  // one player with an empty name.
  if (value.is_null()) return players;
  if (!value.is_array()) return std::nullopt;
  for (const Json& item : value) {
    if (item.is_null()) continue;
    MemoryPlayer player;
    if (!ReadProperty(item, "Name", player.Name, ReadTextOrEmpty) ||
        !ReadProperty(item, "Look", player.Look, MemberOrAnyNumber<PlayerLook>)) {
      return std::nullopt;
    }
    players.push_back(player);
  }
  return players;
}

// Undeclared enumeration numbers and any int as SetSize pass through, so the result must go
// through Repair before it is used; ReadSetup sees to that.
std::optional<MemorySetup> ReadChoices(const Json& value) {
  MemorySetup setup;
  const bool read = ReadProperty(value, "Mode", setup.Mode, MemberOrAnyNumber<PlayMode>) &&
                    ReadProperty(value, "Kind", setup.Kind, MemberOrAnyNumber<SetKind>) &&
                    ReadProperty(value, "Face", setup.Face, MemberOrAnyNumber<CardFace>) &&
                    ReadProperty(value, "SetSize", setup.SetSize, ReadInt) &&
                    ReadProperty(value, "Pack", setup.Pack, ReadTextOrEmpty) &&
                    ReadProperty(value, "LookFirst", setup.LookFirst, ReadBool) &&
                    ReadProperty(value, "SurpriseCards", setup.SurpriseCards, ReadBool) &&
                    ReadProperty(value, "Players", setup.Players, ReadChoicePlayers);
  if (!read) return std::nullopt;
  return setup;
}

}  // namespace

// Cards refer to Sets, and Owners, Open and Surprises refer to Cards, by position, so each list is
// written in the order it has in the round.
Json Write(const MemoryRound& round) {
  return Json{{"Mode", WriteEnum(round.Mode)},
              {"Kind", WriteEnum(round.Kind)},
              {"Face", WriteEnum(round.Face)},
              {"SetSize", round.SetSize},
              {"Columns", round.Columns},
              {"Sets", WriteSets(round.Sets)},
              {"Cards", WriteCards(round.Cards)},
              {"Owners", WriteOwners(round.Owners)},
              {"Players", WritePlayers(round.Players)},
              {"Open", round.Open},
              {"Surprises", WriteSurprises(round.Surprises)},
              {"Earned", WriteBag(round.Earned)},
              {"Turn", round.Turn},
              {"Tries", round.Tries},
              {"PeeksLeft", round.PeeksLeft},
              {"OnAStreak", round.OnAStreak},
              {"IsLooking", round.IsLooking}};
}

Json Write(const MemorySetup& setup) {
  return Json{{"Mode", WriteEnum(setup.Mode)},
              {"Kind", WriteEnum(setup.Kind)},
              {"Face", WriteEnum(setup.Face)},
              {"SetSize", setup.SetSize},
              {"Pack", setup.Pack},
              {"LookFirst", setup.LookFirst},
              {"SurpriseCards", setup.SurpriseCards},
              {"Players", WritePlayers(setup.Players)}};
}

template <>
std::optional<MemoryRound> Read<MemoryRound>(const std::optional<Json>& value) {
  // A stored null is present but is no object, so it gives none, just like an absent value.
  if (!value || !value->is_object()) return std::nullopt;
  MemoryRound round;
  if (!ReadRules(*value, round) || !ReadTable(*value, round) || !ReadProgress(*value, round)) return std::nullopt;
  return round;
}

template <>
std::optional<MemorySetup> Read<MemorySetup>(const std::optional<Json>& value) {
  if (!value || !value->is_object()) return std::nullopt;
  return ReadChoices(*value);
}

std::optional<MemoryRound> ReadRound(const std::optional<Json>& board) {
  auto round = Read<MemoryRound>(board);
  // Later play depends on this check: IsFaceUp and Judge index Owners without a bounds test, so
  // there must be one owner entry per card and each open index must lie on the table.
  if (round && !round->IsValid()) return std::nullopt;
  return round;
}

MemorySetup ReadSetup(const std::optional<Json>& choices) {
  // Unreadable choices are replaced whole, so one bad field loses the good ones too. Repair then
  // runs on the new setup as well.
  MemorySetup setup = Read<MemorySetup>(choices).value_or(MemorySetup{});
  setup.Repair();
  return setup;
}

}  // namespace pairfinder::MemorySave

namespace pairfinder {

// GoogleTest finds PrintTo through the namespace of its argument, so both overloads stand in
// pairfinder and not in MemorySave.
void PrintTo(const MemoryRound& round, std::ostream* out) { *out << MemorySave::Write(round).dump(); }

void PrintTo(const MemorySetup& setup, std::ostream* out) { *out << MemorySave::Write(setup).dump(); }

}  // namespace pairfinder
