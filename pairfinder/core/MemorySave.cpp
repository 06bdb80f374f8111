#include "pairfinder/core/MemorySave.h"

#include <charconv>
#include <string>

#include "pairfinder/core/JsonFields.h"

namespace pairfinder::MemorySave {

using namespace JsonFields;

namespace {

Json WritePlayer(const MemoryPlayer& player) { return Json{{"Name", player.Name}, {"Look", WriteEnum(player.Look)}}; }

Json WritePlayers(const std::vector<MemoryPlayer>& players) {
    Json list = Json::array();
    for (const MemoryPlayer& player : players) list.push_back(WritePlayer(player));
    return list;
}

Json WriteSet(const CardSet& set) {
    return Json{{"Name", set.Name},
                {"Pack", set.Pack},
                {"Resource", std::string(ResourceName(set.Resource))},
                {"Cards", set.Cards}};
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

Json WriteOwners(const std::vector<std::optional<int>>& owners) {
    Json list = Json::array();
    for (const auto& owner : owners) list.push_back(owner ? Json(*owner) : Json(nullptr));
    return list;
}

Json WriteSurprises(const std::map<int, Surprise>& surprises) {
    Json hidden = Json::object();
    for (const auto& [index, surprise] : surprises) hidden[std::to_string(index)] = WriteEnum(surprise);
    return hidden;
}

// Enumeration readers in the two strengths: boards keep only members, choices keep any number
// for Repair to mend.
template <typename E>
E Member(const Json& value) {
    return ReadEnum<E>(value);
}

template <typename E>
E AnyNumber(const Json& value) {
    return ReadEnum<E>(value, true);
}

// Reads the named property with read when the object has it; an absent property keeps its value.
template <typename T, typename ReadValue>
void ReadInto(const Json& object, const char* name, T& field, ReadValue read) {
    if (const Json* value = Find(object, name)) field = read(*value);
}

template <typename T, typename ReadItem>
std::vector<T> ReadList(const Json& value, ReadItem read) {
    std::vector<T> items;
    for (const Json& item : Array(value)) items.push_back(read(item));
    return items;
}

MemoryPlayer ReadRoundPlayer(const Json& value) {
    MemoryPlayer player;
    ReadInto(Object(value), "Name", player.Name, ReadString);
    ReadInto(value, "Look", player.Look, Member<PlayerLook>);
    return player;
}

CardSet ReadSet(const Json& value) {
    CardSet set;
    const Json* name = Find(value, "Name");
    const Json* pack = Find(value, "Pack");
    const Json* cards = Find(value, "Cards");
    if (name == nullptr || pack == nullptr || cards == nullptr) throw BadBoard();
    set.Name = ReadString(*name);
    set.Pack = ReadString(*pack);
    ReadInto(value, "Resource", set.Resource, ReadResource);
    set.Cards = ReadList<std::string>(*cards, ReadString);
    return set;
}

MemoryCard ReadCard(const Json& value) {
    MemoryCard card;
    ReadInto(Object(value), "Set", card.Set, ReadInt);
    ReadInto(value, "Item", card.Item, ReadInt);
    return card;
}

std::optional<int> ReadOwner(const Json& value) {
    if (value.is_null()) return std::nullopt;
    return ReadInt(value);
}

// Keys are card indices in plain decimal ("7"); anything else is not a board of ours.
std::map<int, Surprise> ReadSurprises(const Json& value) {
    std::map<int, Surprise> surprises;
    for (const auto& [key, surprise] : Object(value).items()) {
        int index = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
        if (key.empty() || error != std::errc() || end != key.data() + key.size()) throw BadBoard();
        surprises[index] = ReadEnum<Surprise>(surprise);
    }
    return surprises;
}

void ReadRules(const Json& value, MemoryRound& round) {
    ReadInto(value, "Mode", round.Mode, Member<PlayMode>);
    ReadInto(value, "Kind", round.Kind, Member<SetKind>);
    ReadInto(value, "Face", round.Face, Member<CardFace>);
    ReadInto(value, "SetSize", round.SetSize, ReadInt);
    ReadInto(value, "Columns", round.Columns, ReadInt);
}

void ReadTable(const Json& value, MemoryRound& round) {
    ReadInto(value, "Sets", round.Sets, [](const Json& v) { return ReadList<CardSet>(v, ReadSet); });
    ReadInto(value, "Cards", round.Cards, [](const Json& v) { return ReadList<MemoryCard>(v, ReadCard); });
    ReadInto(value, "Owners", round.Owners, [](const Json& v) { return ReadList<std::optional<int>>(v, ReadOwner); });
    ReadInto(value, "Players", round.Players, [](const Json& v) { return ReadList<MemoryPlayer>(v, ReadRoundPlayer); });
    ReadInto(value, "Open", round.Open, [](const Json& v) { return ReadList<int>(v, ReadInt); });
    ReadInto(value, "Surprises", round.Surprises, ReadSurprises);
    ReadInto(value, "Earned", round.Earned, ReadBag);
}

void ReadProgress(const Json& value, MemoryRound& round) {
    ReadInto(value, "Turn", round.Turn, ReadInt);
    ReadInto(value, "Tries", round.Tries, ReadInt);
    ReadInto(value, "PeeksLeft", round.PeeksLeft, ReadInt);
    ReadInto(value, "OnAStreak", round.OnAStreak, ReadBool);
    ReadInto(value, "IsLooking", round.IsLooking, ReadBool);
}

// Stored choices are mended rather than refused: a null player is left out and a null name is
// read as empty, both of which Repair puts right.
std::vector<MemoryPlayer> ReadChoicePlayers(const Json& value) {
    std::vector<MemoryPlayer> players;
    if (value.is_null()) return players;
    for (const Json& item : Array(value)) {
        if (item.is_null()) continue;
        MemoryPlayer player;
        ReadInto(Object(item), "Name", player.Name, [](const Json& v) { return v.is_null() ? std::string() : ReadString(v); });
        ReadInto(item, "Look", player.Look, AnyNumber<PlayerLook>);
        players.push_back(player);
    }
    return players;
}

MemorySetup ReadChoices(const Json& value) {
    MemorySetup setup;
    ReadInto(Object(value), "Mode", setup.Mode, AnyNumber<PlayMode>);
    ReadInto(value, "Kind", setup.Kind, AnyNumber<SetKind>);
    ReadInto(value, "Face", setup.Face, AnyNumber<CardFace>);
    ReadInto(value, "SetSize", setup.SetSize, ReadInt);
    ReadInto(value, "Pack", setup.Pack, [](const Json& v) { return v.is_null() ? std::string() : ReadString(v); });
    ReadInto(value, "LookFirst", setup.LookFirst, ReadBool);
    ReadInto(value, "SurpriseCards", setup.SurpriseCards, ReadBool);
    ReadInto(value, "Players", setup.Players, ReadChoicePlayers);
    return setup;
}

}  // namespace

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
    return Json{{"Mode", WriteEnum(setup.Mode)},       {"Kind", WriteEnum(setup.Kind)},
                {"Face", WriteEnum(setup.Face)},       {"SetSize", setup.SetSize},
                {"Pack", setup.Pack},                  {"LookFirst", setup.LookFirst},
                {"SurpriseCards", setup.SurpriseCards}, {"Players", WritePlayers(setup.Players)}};
}

template <>
std::optional<MemoryRound> Read<MemoryRound>(const std::optional<Json>& value) {
    if (!value) return std::nullopt;
    try {
        MemoryRound round;
        ReadRules(Object(*value), round);
        ReadTable(*value, round);
        ReadProgress(*value, round);
        return round;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <>
std::optional<MemorySetup> Read<MemorySetup>(const std::optional<Json>& value) {
    if (!value) return std::nullopt;
    try {
        return ReadChoices(*value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<MemoryRound> ReadRound(const std::optional<Json>& board) {
    auto round = Read<MemoryRound>(board);
    if (round && !round->IsValid()) return std::nullopt;
    return round;
}

MemorySetup ReadSetup(const std::optional<Json>& choices) {
    MemorySetup setup = Read<MemorySetup>(choices).value_or(MemorySetup{});
    setup.Repair();
    return setup;
}

}  // namespace pairfinder::MemorySave
