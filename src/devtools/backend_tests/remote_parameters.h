#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/storage/record.h"

// Two samples of how tuning values could come from the backend's title data.
namespace Chainkeep {

/// Vectors as title data holds them: objects with a member for each axis.
struct RemoteVec2 {
  float x = 0, y = 0;
};
CHAINKEEP_RECORD(RemoteVec2, x, y)

struct RemoteVec3 : RemoteVec2 {
  float z = 0;
};
CHAINKEEP_DERIVED_RECORD(RemoteVec3, (RemoteVec2), z)

/// Logs in when it starts. It has records to fill, but loads none.
class ParameterLoader final : public Component {
 public:
  /// A record that can be replaced by the title data under its key.
  class IApplyParams {
   public:
    virtual ~IApplyParams() = default;

    virtual std::string ParamsToJson() const = 0;
    /// Throws RecordError.
    virtual void ApplyParams(std::string_view json) = 0;
    virtual std::string Key() const = 0;
  };

  static void Load() {}

  std::vector<std::shared_ptr<IApplyParams>> datasToLoad;

 private:
  void Start() override;
};

struct BackendTestData final : ParameterLoader::IApplyParams {
  std::string ParamsToJson() const override;
  void ApplyParams(std::string_view json) override;
  std::string Key() const override { return "testData"; }

  int dataint = 0;
  std::string dataStr;
  RemoteVec3 dataVec;
};
CHAINKEEP_RECORD(BackendTestData, dataint, dataStr, dataVec)

/// Three values under title-data keys of their names. One that is missing or unreadable stays as it is.
struct RemoteParameters : Tova::SingletonDataAsset<RemoteParameters> {
  void LoginAndLoad();
  void LoadRemoteData();

  int paramInt = 42;
  std::string paramStr = "hoge";
  RemoteVec2 paramVec{-1, -1};
};
CHAINKEEP_RECORD(RemoteParameters, paramInt, paramStr, paramVec)

}  // namespace Chainkeep
