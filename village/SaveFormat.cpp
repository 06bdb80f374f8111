#include "village/SaveFormat.h"

#include <cstdint>
#include <limits>
#include <set>

namespace {

using Json = nlohmann::ordered_json;

// Deeper files are refused before they can exhaust the stack of the recursive
// writer and comparisons; real saves nest fewer than ten levels.
constexpr int kMaxDepth = 256;

// Thrown while reading when the text does not fit the save file's shapes.
struct FormatError {};

[[noreturn]] void Fail() { throw FormatError{}; }

const Json* Find(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

const Json& RequireObject(const Json& value) {
    if (!value.is_object()) Fail();
    return value;
}

int ReadInt(const Json& value) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(kMax)) Fail();
        return static_cast<int>(n);
    }
    if (!value.is_number_integer()) Fail();
    const auto n = value.get<std::int64_t>();
    if (n < kMin || n > kMax) Fail();
    return static_cast<int>(n);
}

bool ReadBool(const Json& value) {
    if (!value.is_boolean()) Fail();
    return value.get<bool>();
}

// An enumeration given by member name or by number.
template <typename E, typename ParseName, typename FromNumber>
E ReadMember(const Json& value, ParseName parseName, FromNumber fromNumber) {
    std::optional<E> member;
    if (value.is_string()) {
        member = parseName(value.get_ref<const std::string&>());
    } else {
        member = fromNumber(ReadInt(value));
    }
    if (!member) Fail();
    return *member;
}

// A number outside the setting's members is kept as it is.
template <typename E>
std::optional<E> AnyNumber(long long number) {
    return static_cast<E>(number);
}

// A resource named as a property key: the member name or its number in digits.
Resource ReadResourceKey(const std::string& key) {
    if (auto kind = ParseResource(key)) return *kind;
    if (key.empty() || key.size() > 2 || key.find_first_not_of("0123456789") != std::string::npos) Fail();
    if (auto kind = ResourceFromNumber(std::stoll(key))) return *kind;
    Fail();
}

ResourceBag ReadBag(const Json& value) {
    ResourceBag bag;
    const Json* counts = Find(RequireObject(value), "Counts");
    if (!counts) return bag;
    std::set<Resource> seen;
    for (const auto& [key, count] : RequireObject(*counts).items()) {
        const Resource kind = ReadResourceKey(key);
        if (!seen.insert(kind).second) Fail();  // "Stone" and "1" both given
        bag.Add(kind, ReadInt(count));
    }
    return bag;
}

std::vector<std::optional<BuildingKind>> ReadPlots(const Json& value) {
    if (!value.is_array()) Fail();
    std::vector<std::optional<BuildingKind>> plots;
    for (const auto& entry : value) {
        if (entry.is_null()) {
            plots.emplace_back();
        } else {
            plots.emplace_back(ReadMember<BuildingKind>(entry, ParseBuildingKind, BuildingKindFromNumber));
        }
    }
    return plots;
}

void ReadVillage(const Json& value, VillageState& village) {
    RequireObject(value);
    if (const Json* v = Find(value, "Plots")) village.Plots = ReadPlots(*v);
    if (const Json* v = Find(value, "Resources")) village.Resources = ReadBag(*v);
    if (const Json* v = Find(value, "SeasonsPlayed")) village.SeasonsPlayed = ReadInt(*v);
    if (const Json* v = Find(value, "Rank")) village.Rank = ReadInt(*v);
}

void ReadSettings(const Json& value, Settings& settings) {
    RequireObject(value);
    if (const Json* v = Find(value, "TextSize")) {
        settings.TextSize = ReadMember<TextSize>(*v, ParseTextSize, AnyNumber<TextSize>);
    }
    if (const Json* v = Find(value, "OneButton")) {
        settings.OneButton = ReadMember<ScanSpeed>(*v, ParseScanSpeed, AnyNumber<ScanSpeed>);
    }
    if (const Json* v = Find(value, "Fullscreen")) settings.Fullscreen = ReadBool(*v);
    if (const Json* v = Find(value, "Maximized")) settings.Maximized = ReadBool(*v);
    if (const Json* v = Find(value, "WindowWidth")) settings.WindowWidth = ReadInt(*v);
    if (const Json* v = Find(value, "WindowHeight")) settings.WindowHeight = ReadInt(*v);
}

SaveData ReadSave(const Json& root) {
    SaveData data;
    RequireObject(root);
    if (const Json* v = Find(root, "Version")) data.Version = ReadInt(*v);
    if (const Json* v = Find(root, "Village")) ReadVillage(*v, data.Village);
    if (const Json* v = Find(root, "Games")) data.Games = RequireObject(*v);
    if (const Json* v = Find(root, "Choices")) data.Choices = RequireObject(*v);
    if (const Json* v = Find(root, "Settings")) ReadSettings(*v, data.Settings);
    return data;
}

template <typename E>
Json WriteSetting(E value, bool isMember, const std::string& name) {
    if (isMember) return name;
    return static_cast<int>(value);
}

Json WriteVillage(const VillageState& village) {
    Json plots = Json::array();
    for (const auto& plot : village.Plots) {
        plots.push_back(plot ? Json(std::string(BuildingKindName(*plot))) : Json(nullptr));
    }
    Json counts = Json::object();
    for (const auto& [kind, n] : village.Resources.Counts) counts[std::string(ResourceName(kind))] = n;
    Json resources = Json::object();
    resources["Counts"] = counts;

    Json out = Json::object();
    out["Plots"] = plots;
    out["Resources"] = resources;
    out["SeasonsPlayed"] = village.SeasonsPlayed;
    out["Rank"] = village.Rank;
    return out;
}

Json WriteSettings(const Settings& settings) {
    Json out = Json::object();
    out["TextSize"] = WriteSetting(settings.TextSize, TextSizes::IsMember(settings.TextSize),
                                   TextSizeName(settings.TextSize));
    out["OneButton"] = WriteSetting(settings.OneButton, ScanSpeeds::IsMember(settings.OneButton),
                                    ScanSpeedName(settings.OneButton));
    out["Fullscreen"] = settings.Fullscreen;
    out["Maximized"] = settings.Maximized;
    out["WindowWidth"] = settings.WindowWidth;
    out["WindowHeight"] = settings.WindowHeight;
    return out;
}

// nlohmann writes LF line ends; line breaks inside strings are escaped, so
// every raw LF is a line end.
std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out + "\r\n";
}

}  // namespace

namespace SaveFormat {

std::string Write(const SaveData& data) {
    Json root = Json::object();
    root["Version"] = data.Version;
    root["Village"] = WriteVillage(data.Village);
    root["Games"] = data.Games;
    root["Choices"] = data.Choices;
    root["Settings"] = WriteSettings(data.Settings);
    // Replacing invalid UTF-8 (which only a program fault could put into a
    // board) keeps the save writable instead of failing every frame.
    return WithCrLf(root.dump(2, ' ', false, Json::error_handler_t::replace));
}

std::optional<SaveData> Read(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) Fail();
        return true;
    };
    // The parser takes a NUL byte for the end of the text and would accept what stands before it.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    try {
        const Json root = Json::parse(text.begin(), text.end(), limitDepth, true, false);
        if (root.is_null()) return SaveData{};
        return ReadSave(root);
    } catch (const FormatError&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace SaveFormat
