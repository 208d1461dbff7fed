#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/storage/enum_name.h"
#include "platform/storage/record.h"

namespace Chainkeep {

/// The events. `addSkill`, `addNumber` and `getRelic` cost hit points; `deleteCard` and the spare ones do
/// nothing.
enum class EOccurenceKind {
  deleteCard,
  addSkill,
  addNumber,
  getRelic,
  changeNumber,
  changeSkills,
  relicBox,
  register0,
  register1,
  register2,
  register3,
  register4,
  register5,
  register6,
  register7,
  register8,
  max
};

struct OccurenceParam {
  std::string name;
  float value = 0;
};
CHAINKEEP_RECORD(OccurenceParam, name, value)

/// One row of the event table.
struct OccurenceData {
  using Param = OccurenceParam;

  /// In hit points. The first parameter, if there is one, is its share of the maximum.
  int Price(float maxHp) const {
    return parameters.empty() ? 0 : static_cast<int>(parameters[0].value * maxHp);
  }
  std::string Picture() const { return "events/" + EnumName(kind); }
  std::string TitleKey() const { return "occurence_title_" + EnumName(kind); }
  /// An event that never has a price says the same either way.
  std::string SpeechKey(bool isNoDamage) const {
    return std::string("occurence_speech_") + (isNoDamage && !parameters.empty() ? "no_damage_" : "") +
           EnumName(kind);
  }

  EOccurenceKind kind = EOccurenceKind::deleteCard;
  std::vector<Param> parameters;
};
CHAINKEEP_RECORD(OccurenceData, kind, parameters)

/// The event table.
struct OccurenceDatabase : Tova::SingletonDataAsset<OccurenceDatabase> {
  static constexpr std::string_view TABLE_NAME = "events";
  static OccurenceDatabase Load();

  /// Throws if there is none.
  const OccurenceData& Get(EOccurenceKind kind) const;

  std::vector<OccurenceData> datas;
  std::string chestOpenSprite = "boxes/chest_open";
  std::string chestCloseSprite = "boxes/chest";
};
CHAINKEEP_RECORD(OccurenceDatabase, datas, chestOpenSprite, chestCloseSprite)

}  // namespace Chainkeep
