#include "village/SaveFormat.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "village/JsonValues.h"
#include "village/RecordsFormat.h"

namespace {

using namespace JsonValues;

// Deeper files are refused before they can exhaust the stack of the recursive
// writer and comparisons; real saves nest fewer than ten levels.
constexpr int kMaxDepth = 256;

// Thrown by the parser's callback to stop at the first level past kMaxDepth.
struct TooDeep {};

// Watches the parse for values nested past kMaxDepth. One inside an entry of "Games" or
// "Choices" is left out and its entry noted, so that the entry alone is dropped afterwards:
// a bad board costs that board, not the village. Anywhere else the file is refused.
class DepthLimit {
 public:
  bool operator()(int depth, Json::parse_event_t event, const Json& parsed) {
    // Depth 1 holds the root's properties, depth 2 the entries of the one being read.
    if (event == Json::parse_event_t::key && depth <= 2 && parsed.is_string()) {
      if (depth == 1) {
        section_ = parsed.get<std::string>();
        entry_.reset();
      } else if (section_ == "Games" || section_ == "Choices") {
        entry_ = parsed.get<std::string>();
      }
    }
    if (depth <= kMaxDepth) return true;
    if (!entry_) throw TooDeep{};
    tooDeep_[section_].insert(*entry_);
    return false;
  }

  // Removes every entry that held a value nested too deeply.
  void DropFrom(Json& root) const {
    for (const auto& [section, entries] : tooDeep_) {
      for (const std::string& entry : entries) root[section].erase(entry);
    }
  }

 private:
  std::string section_;
  std::optional<std::string> entry_;
  std::map<std::string, std::set<std::string>> tooDeep_;
};

// Thrown by the parser's callback at the second property of one name in one object: which of
// the two the writer meant cannot be told, so the file is refused rather than guessed.
struct NameTwice {};

// Watches the parse for an object that names one property twice, at any depth.
class OneNameEach {
 public:
  void operator()(int depth, Json::parse_event_t event, const Json& parsed) {
    // An object starting at depth d reports its keys at depth d + 1; values past kMaxDepth are
    // dropped or refuse the file, so their names need no watching.
    const auto level = static_cast<std::size_t>(depth);
    if (event == Json::parse_event_t::object_start && depth < kMaxDepth) {
      if (names_.size() <= level + 1) names_.resize(level + 2);
      names_[level + 1].clear();
    } else if (event == Json::parse_event_t::key && depth <= kMaxDepth && level < names_.size() && parsed.is_string()) {
      if (!names_[level].insert(parsed.get<std::string>()).second) throw NameTwice{};
    }
  }

 private:
  std::vector<std::set<std::string>> names_;  // by depth, the names of the object open there
};

std::optional<Json> ReadObject(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  return value;
}

std::optional<std::optional<BuildingKind>> ReadPlot(const Json& value) {
  return ReadOrNull(value, [](const Json& v) {
    return ReadMember<BuildingKind>(v, ParseMember<BuildingKind>, MemberFromNumber<BuildingKind>);
  });
}

// The village's store: a negative count is no amount a village can hold, and would be written back.
std::optional<ResourceBag> ReadStore(const Json& value) {
  std::optional<ResourceBag> bag = ReadBag(value);
  if (bag && std::any_of(bag->Counts.begin(), bag->Counts.end(), [](const auto& entry) { return entry.second < 0; }))
    return std::nullopt;
  return bag;
}

std::optional<VillageState> ReadVillage(const Json& value) {
  VillageState village;
  const bool read = ReadProperty(value, "Plots", village.Plots, ArrayOf(ReadPlot)) &&
                    ReadProperty(value, "Resources", village.Resources, ReadStore) &&
                    ReadProperty(value, "SeasonsPlayed", village.SeasonsPlayed, ReadInt) &&
                    ReadProperty(value, "Rank", village.Rank, ReadInt);
  if (!read) return std::nullopt;
  return village;
}

// A reader of a number brought into [lowest, highest], for a setting a hand-edited file may push too far.
auto NumberIn(double lowest, double highest) {
  return [=](const Json& v) -> std::optional<float> {
    if (!v.is_number()) return std::nullopt;
    return static_cast<float>(std::clamp(v.get<double>(), lowest, highest));
  };
}

// A number outside the setting's members is kept as it is.
std::optional<Settings> ReadSettings(const Json& value) {
  Settings settings;
  bool sound = true;
  std::optional<int> volume;
  std::optional<bool> ringTick;
  const bool read = ReadProperty(value, "TextSize", settings.TextSize, MemberOrAnyNumber<TextSize>) &&
                    ReadProperty(value, "OneButton", settings.OneButton, MemberOrAnyNumber<ScanSpeed>) &&
                    ReadProperty(value, "OneButtonLast", settings.OneButtonLast, MemberOrAnyNumber<ScanSpeed>) &&
                    ReadProperty(value, "Scan", settings.Scan, MemberOrAnyNumber<ScanMode>) &&
                    ReadProperty(value, "Fullscreen", settings.Fullscreen, ReadBool) &&
                    ReadProperty(value, "Maximized", settings.Maximized, ReadBool) &&
                    ReadProperty(value, "WindowWidth", settings.WindowWidth, ReadInt) &&
                    ReadProperty(value, "WindowHeight", settings.WindowHeight, ReadInt) &&
                    ReadProperty(value, "Sound", sound, ReadBool) && ReadProperty(value, "Volume", volume, ReadInt) &&
                    ReadProperty(value, "RingTick", ringTick, ReadBool) &&
                    ReadProperty(value, "Speech", settings.Speech, ReadBool) &&
                    ReadProperty(value, "Dwell", settings.Dwell, NumberIn(0, 8)) &&
                    ReadProperty(value, "FirstTargetExtra", settings.FirstTargetExtra, ReadBool) &&
                    ReadProperty(value, "AcceptDelay", settings.AcceptDelay, NumberIn(0, 0.5)) &&
                    ReadProperty(value, "ToggleHold", settings.ToggleHold, NumberIn(0, 10)) &&
                    ReadProperty(value, "LateGrace", settings.LateGrace, NumberIn(0, 1)) &&
                    ReadProperty(value, "ReduceMotion", settings.ReduceMotion, ReadBool);
  float passes = static_cast<float>(settings.RowPasses);
  if (!read || !ReadProperty(value, "RowPasses", passes, NumberIn(1, 2))) return std::nullopt;
  settings.RowPasses = static_cast<int>(passes);
  // Older saves have only "Sound" (on or off); a newer one's "Volume" wins.
  settings.Volume = std::clamp(volume.value_or(sound ? Settings::LoudestVolume : 0), 0, Settings::LoudestVolume);
  settings.RingTick = ringTick.value_or(sound);
  return settings;
}

// The properties of object that written, the same level as the writer makes it, does not hold.
Json Unwritten(const Json* object, const Json& written) {
  Json kept = Json::object();
  if (!object || !object->is_object()) return kept;
  for (const auto& [name, value] : object->items()) {
    if (!written.contains(name)) kept[name] = value;
  }
  return kept;
}

// out with the kept properties after its own (which they never name: see KeptFrom).
Json WithKept(Json out, const Json& kept) {
  for (const auto& [name, value] : kept.items()) out[name] = value;
  return out;
}

Json WriteSave(const SaveData& data);

// Everything the reader does not take is what the writer does not write.
KeptProperties KeptFrom(const Json& root) {
  const Json written = WriteSave(SaveData{});
  return {Unwritten(&root, written), Unwritten(Find(root, "Village"), written.at("Village")),
          Unwritten(Find(root, "Settings"), written.at("Settings"))};
}

std::optional<SaveData> ReadSave(const Json& root) {
  SaveData data;
  const bool read = ReadProperty(root, "Version", data.Version, ReadInt) &&
                    ReadProperty(root, "Village", data.Village, ReadVillage) &&
                    ReadProperty(root, "Games", data.Games, ReadObject) &&
                    ReadProperty(root, "Choices", data.Choices, ReadObject) &&
                    ReadProperty(root, "Settings", data.Settings, ReadSettings);
  if (!read) return std::nullopt;
  data.Records = RecordsFormat::Read(Find(root, "Records"));
  data.Kept = KeptFrom(root);
  return data;
}

Json WriteVillage(const VillageState& village) {
  Json plots = Json::array();
  for (const auto& plot : village.Plots) {
    plots.push_back(plot ? WriteMember(MemberName(*plot), static_cast<long long>(*plot)) : Json(nullptr));
  }
  Json out = Json::object();
  out["Plots"] = plots;
  out["Resources"] = WriteBag(village.Resources);
  out["SeasonsPlayed"] = village.SeasonsPlayed;
  out["Rank"] = village.Rank;
  return out;
}

// A setting that is no member is written as its number, so that it reads back as it was.
template <typename E>
Json WriteSetting(E value, bool isMember, const std::string& name) {
  if (isMember) return name;
  return static_cast<int>(value);
}

// Seconds as the file shows them: 0.3, not the float's 0.30000001192092896.
double InMilliseconds(float seconds) { return std::round(static_cast<double>(seconds) * 1000) / 1000; }

Json WriteSettings(const Settings& settings) {
  Json out = Json::object();
  out["TextSize"] = WriteSetting(settings.TextSize, IsMember(settings.TextSize), NameOrNumber(settings.TextSize));
  out["OneButton"] = WriteSetting(settings.OneButton, IsMember(settings.OneButton), NameOrNumber(settings.OneButton));
  out["Fullscreen"] = settings.Fullscreen;
  out["Maximized"] = settings.Maximized;
  out["WindowWidth"] = settings.WindowWidth;
  out["WindowHeight"] = settings.WindowHeight;
  out["OneButtonLast"] =
      WriteSetting(settings.OneButtonLast, IsMember(settings.OneButtonLast), NameOrNumber(settings.OneButtonLast));
  out["Scan"] = WriteSetting(settings.Scan, IsMember(settings.Scan), NameOrNumber(settings.Scan));
  out["Sound"] = settings.Volume > 0;  // for older copies of the game
  out["Volume"] = settings.Volume;
  out["RingTick"] = settings.RingTick;
  out["Speech"] = settings.Speech;
  out["Dwell"] = InMilliseconds(settings.Dwell);
  out["FirstTargetExtra"] = settings.FirstTargetExtra;
  out["AcceptDelay"] = InMilliseconds(settings.AcceptDelay);
  out["ToggleHold"] = InMilliseconds(settings.ToggleHold);
  out["RowPasses"] = settings.RowPasses;
  out["LateGrace"] = InMilliseconds(settings.LateGrace);
  out["ReduceMotion"] = settings.ReduceMotion;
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

Json WriteSave(const SaveData& data) {
  Json root = Json::object();
  root["Version"] = data.Version;
  root["Village"] = WithKept(WriteVillage(data.Village), data.Kept.Village);
  root["Games"] = data.Games;
  root["Choices"] = data.Choices;
  root["Settings"] = WithKept(WriteSettings(data.Settings), data.Kept.Settings);
  root["Records"] = RecordsFormat::Write(data.Records);
  return WithKept(std::move(root), data.Kept.Root);
}

}  // namespace

namespace SaveFormat {

std::string Write(const SaveData& data) {
  // Replacing invalid UTF-8 (which only a program fault could put into a
  // board) keeps the save writable instead of failing every frame.
  return WithCrLf(WriteSave(data).dump(2, ' ', false, Json::error_handler_t::replace));
}

std::optional<SaveData> Read(std::string_view text) {
  DepthLimit limit;
  OneNameEach names;
  const auto limitDepth = [&limit, &names](int depth, Json::parse_event_t event, Json& parsed) {
    names(depth, event, parsed);
    return limit(depth, event, parsed);
  };
  // The parser takes a NUL byte for the end of the text and would accept what stands before it.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  try {
    Json root = Json::parse(text.begin(), text.end(), limitDepth, true, false);
    if (root.is_null()) return SaveData{};
    limit.DropFrom(root);
    return ReadSave(root);
  } catch (const TooDeep&) {
    return std::nullopt;
  } catch (const NameTwice&) {
    return std::nullopt;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace SaveFormat

void PrintTo(const SaveData& data, std::ostream* out) {
  *out << WriteSave(data).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void PrintTo(const VillageState& village, std::ostream* out) {
  *out << WriteVillage(village).dump(-1, ' ', false, Json::error_handler_t::replace);
}
