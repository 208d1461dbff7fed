/*
 * Turns the texts of title data into typed fields. RemoteParameters logs in, asks for three keys
 * and hands each to Take, so that one bad value does not hold up the others. BackendTestData
 * instead replaces itself whole from a single JSON text.
 */
#include "devtools/backend_tests/remote_parameters.h"

#include "data/backend/backend_manager.h"
#include "platform/core/timers.h"

namespace Chainkeep {
namespace {

template <class T>
void Take(const TextsByKey& values, const std::string& key, T& field) {
  const auto found = values.find(key);
  if (found == values.end()) return Log::Warning("The title data has no {}", key);
  // A plain text is not valid JSON without its quotes, so strings skip the parser.
  if constexpr (std::same_as<T, std::string>) {
    field = found->second;
  } else {
    try {
      // The assignment happens only once parsing has succeeded, so an error leaves the old value.
      field = FromJson<T>(found->second);
    } catch (const RecordError& error) {
      Log::Warning("The title data's {} cannot be read: {}", key, error.what());
    }
  }
}

}  // namespace

void ParameterLoader::Start() {
  BackendManager::Instance().LogIn(false, [self = Handle(*this)] {
    if (self) NextFrame().Subscribe(*self, Load);
  });
}

std::string BackendTestData::ParamsToJson() const { return ToJson(*this); }

void BackendTestData::ApplyParams(std::string_view json) {
  // Logged before parsing, so that the text can be seen even when FromJson throws.
  Log::Info("{}", json);
  *this = FromJson<BackendTestData>(json);
}

void RemoteParameters::LoginAndLoad() {
  BackendManager::Instance().LogIn(false, [this] { LoadRemoteData(); });
}

void RemoteParameters::LoadRemoteData() {
  BackendManager::Instance().GetCommonDatas({"paramInt", "paramStr", "paramVec"},
                                            [this](const TextsByKey& values) {
                                              Take(values, "paramInt", paramInt);
                                              Take(values, "paramStr", paramStr);
                                              Take(values, "paramVec", paramVec);
                                            });
}

}  // namespace Chainkeep
