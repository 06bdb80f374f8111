#include "quadrille/core/CardSave.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace quadrille {

namespace {

using Json = nlohmann::ordered_json;

Json CardJson(const Card& card) { return Json{{"Rank", card.Rank}, {"Suit", SuitName(card.Suit)}}; }

Json BagJson(const ResourceBag& bag) {
    Json counts = Json::object();
    for (const auto& [kind, count] : bag.Counts) counts[std::string(ResourceName(kind))] = count;
    return Json{{"Counts", counts}};
}

Json MoveJson(const CardMove& move) {
    return Json{{"Card", CardJson(move.Card)},
                {"Place", move.Place ? Json(*move.Place) : Json(nullptr)},
                {"Gains", BagJson(move.Gains)}};
}

// A whole JSON number that fits a long long; none for any other value.
std::optional<long long> ReadWhole(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) return std::nullopt;
        return static_cast<long long>(n);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

std::optional<std::int32_t> ReadInt(const Json& value) {
    const std::optional<long long> n = ReadWhole(value);
    if (!n || *n < std::numeric_limits<std::int32_t>::min() ||
        *n > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*n);
}

// An enumeration value written as its member name or its number.
template <typename E, typename ByName, typename ByNumber>
std::optional<E> ReadEnum(const Json& value, ByName byName, ByNumber byNumber) {
    if (value.is_string()) return byName(value.get_ref<const std::string&>());
    const std::optional<long long> n = ReadWhole(value);
    return n ? byNumber(*n) : std::nullopt;
}

std::optional<Resource> ReadResourceName(std::string_view text) {
    if (const auto kind = ParseResource(text)) return kind;
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return ResourceFromNumber(number);
}

std::optional<Resource> ReadResource(const Json& value) {
    return ReadEnum<Resource>(value, ReadResourceName, ResourceFromNumber);
}

std::optional<Card> ReadCard(const Json& value) {
    if (!value.is_object() || !value.contains("Rank") || !value.contains("Suit")) return std::nullopt;
    const auto rank = ReadInt(value["Rank"]);
    const auto suit = ReadEnum<Suit>(value["Suit"], ParseSuit, SuitFromNumber);
    if (!rank || !suit) return std::nullopt;
    return Card{*rank, *suit};
}

// A grid place: null for an empty place, else a card.
std::optional<std::optional<Card>> ReadPlace(const Json& value) {
    if (value.is_null()) return std::optional<Card>{};
    const auto card = ReadCard(value);
    if (!card) return std::nullopt;
    return std::optional<Card>{*card};
}

std::optional<ResourceBag> ReadBag(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    ResourceBag bag;
    const auto counts = value.find("Counts");
    if (counts == value.end()) return bag;
    if (!counts->is_object()) return std::nullopt;
    for (const auto& [key, count] : counts->items()) {
        const auto kind = ReadResourceName(key);
        const auto n = ReadInt(count);
        if (!kind || !n) return std::nullopt;
        bag.Add(*kind, *n);
    }
    return bag;
}

std::optional<CardMove> ReadMove(const Json& value) {
    if (!value.is_object() || !value.contains("Card") || !value.contains("Gains")) return std::nullopt;
    const auto card = ReadCard(value["Card"]);
    const auto gains = ReadBag(value["Gains"]);
    if (!card || !gains) return std::nullopt;
    CardMove move{*card, std::nullopt, *gains};
    const auto place = value.find("Place");
    if (place != value.end() && !place->is_null()) {
        move.Place = ReadInt(*place);
        if (!move.Place) return std::nullopt;
    }
    return move;
}

template <typename ReadItem>
auto ReadList(const Json& value, ReadItem readItem)
    -> std::optional<std::vector<typename decltype(readItem(value))::value_type>> {
    if (!value.is_array()) return std::nullopt;
    std::vector<typename decltype(readItem(value))::value_type> items;
    for (const Json& entry : value) {
        auto item = readItem(entry);
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

// Reads a property into field when it is present; a missing property keeps the field as it is.
template <typename T, typename Read>
bool ReadInto(const Json& board, const char* name, T& field, Read read) {
    const auto found = board.find(name);
    if (found == board.end()) return true;
    auto value = read(*found);
    if (!value) return false;
    field = std::move(*value);
    return true;
}

bool ReadFields(const Json& board, CardRound& round) {
    const auto readGame = [](const Json& v) {
        return ReadEnum<CardGame>(v, ParseCardGame, CardGameFromNumber);
    };
    return ReadInto(board, "Game", round.Game, readGame) &&
           ReadInto(board, "Deck", round.Deck, [](const Json& v) { return ReadList(v, ReadCard); }) &&
           ReadInto(board, "Grid", round.Grid, [](const Json& v) { return ReadList(v, ReadPlace); }) &&
           ReadInto(board, "Signs", round.Signs, [](const Json& v) { return ReadList(v, ReadResource); }) &&
           ReadInto(board, "GridNumber", round.GridNumber, ReadInt) &&
           ReadInto(board, "SkipsLeft", round.SkipsLeft, ReadInt) &&
           ReadInto(board, "UndosLeft", round.UndosLeft, ReadInt) &&
           ReadInto(board, "Earned", round.Earned, ReadBag) &&
           ReadInto(board, "History", round.History, [](const Json& v) { return ReadList(v, ReadMove); });
}

}  // namespace

Json CardSave::Write(const CardRound& round) {
    Json deck = Json::array();
    for (const Card& card : round.Deck) deck.push_back(CardJson(card));
    Json grid = Json::array();
    for (const auto& place : round.Grid) grid.push_back(place ? CardJson(*place) : Json(nullptr));
    Json signs = Json::array();
    for (Resource sign : round.Signs) signs.push_back(ResourceName(sign));
    Json history = Json::array();
    for (const CardMove& move : round.History) history.push_back(MoveJson(move));
    return Json{{"Game", CardGameName(round.Game)},
                {"Deck", deck},
                {"Grid", grid},
                {"Signs", signs},
                {"GridNumber", round.GridNumber},
                {"SkipsLeft", round.SkipsLeft},
                {"UndosLeft", round.UndosLeft},
                {"Earned", BagJson(round.Earned)},
                {"History", history}};
}

std::optional<CardRound> CardSave::Read(const std::optional<Json>& board) {
    if (!board || !board->is_object()) return std::nullopt;
    CardRound round;
    if (!ReadFields(*board, round) || !round.IsValid()) return std::nullopt;
    return round;
}

}  // namespace quadrille
