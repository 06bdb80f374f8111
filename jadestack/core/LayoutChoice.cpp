/*
 * Turns a layout choice into JSON and back, storing a layout by its name.
 */
#include "jadestack/core/LayoutChoice.h"

#include "village/JsonValues.h"

namespace jadestack {

using namespace JsonValues;

Json LayoutChoice::Write(const LayoutChoice& choice) {
  // A choice without a layout is written as a surprise, so it reads back with Surprise set.
  if (choice.Surprise || !choice.Layout) return Json{{"Surprise", true}};
  return Json{{"Layout", choice.Layout->Name}};
}

LayoutChoice LayoutChoice::Read(const std::optional<Json>& value) {
  if (!value) return {};
  if (const Json* surprise = Find(*value, "Surprise"); surprise && ReadBool(*surprise) == true) return {nullptr, true};
  const Json* layout = Find(*value, "Layout");
  const std::optional<std::string> name = layout ? ReadText(*layout) : std::nullopt;
  // A missing or non-text name gives no layout.
  return {name ? TileLayout::Named(*name) : nullptr, false};
}

}  // namespace jadestack
