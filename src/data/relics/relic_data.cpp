/*
 * Works out what follows from a relic's kind and level: the copies held, the twin, the scaled
 * parameter and the texts. Twins and text keys both come from the enumerator's name, so renaming
 * an enumerator can break its pairing and its texts.
 */
#include "data/relics/relic_data.h"

#include "data/parameters/parameters.h"
#include "framework/core/message_database.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {
namespace {

constexpr std::string_view MINOR_SUFFIX = "Minor";

struct Twins {
  ERelicKind major;
  ERelicKind minor;
};

/// Twins pair by name, not by position in the enumeration.
Twins TwinsOf(ERelicKind kind) {
  std::string name = EnumName(kind);
  if (kind == ERelicKind::none || !IsEnumerator(kind)) Log::Error("illegal Relic : {}", name);
  if (name.ends_with(MINOR_SUFFIX)) name.resize(name.size() - MINOR_SUFFIX.size());
  const ERelicKind major = ParseEnum<ERelicKind>(name).value_or(kind);
  // append changes name, so the major must be parsed before this line. Without a twin both fields
  // hold kind, and SwitchMinorMajor gives it back.
  return {major, ParseEnum<ERelicKind>(name.append(MINOR_SUFFIX)).value_or(kind)};
}

}  // namespace

int RelicData::GetRelicLevel(std::span<const ERelicKind> held, ERelicKind kind) {
  return static_cast<int>(std::ranges::count(held, kind));
}

ERelicKind RelicData::ToMinor(ERelicKind kind) { return TwinsOf(kind).minor; }

ERelicKind RelicData::ToMajor(ERelicKind kind) { return TwinsOf(kind).major; }

ERelicKind RelicData::SwitchMinorMajor(ERelicKind kind) {
  const auto [major, minor] = TwinsOf(kind);
  return kind == major ? minor : major;
}

float RelicData::GetLevelScaledParam(int index, int level) const {
  const std::vector<float>& scales = Parameters::Instance().relicLevelScale;
  // Levels beyond the table use its last scale: with 4 scales, level 6 reads index 3. A negative
  // level, a bad index or an empty table makes at() throw.
  return parameters.at(index).value * scales.at(std::min(static_cast<int>(scales.size()) - 1, level));
}

std::string RelicData::Name() const { return Tova::GetText("relic_name_" + EnumName(kind)); }

std::string RelicData::GetExplanation(int level, bool showDiff) const {
  std::string effect = Tova::GetText("relic_" + EnumName(kind));
  if (parameters.empty()) return effect;
  const auto valueAt = [&](int copies) {
    return fmt::format("{:.7g}{}", GetLevelScaledParam(0, copies), Tova::GetText(parameters[0].unit));
  };
  // With showDiff, level 2 gives the values for 2 and 3 copies with an arrow between them; level 0
  // gives only the value for 1.
  return effect + '\n' + (level > 0 && showDiff ? valueAt(level) + "→" : "") + valueAt(level + 1);
}

}  // namespace Chainkeep
