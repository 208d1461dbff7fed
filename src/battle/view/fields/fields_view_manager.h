#pragma once

#include "framework/core/singleton.h"
#include "platform/graphics/drawable.h"
#include "platform/graphics/sprite.h"

namespace Chainkeep {

enum class EFieldModel { Normal, Elite, Boss, max };

/// A field's painting, in canvas units from its top left corner, with ground and props all around it.
class FieldModel final : public Drawable {
 public:
  void Set(int zone, EFieldModel model);
  const Sprite& Painting() const { return painting; }

  void Draw(DrawList& list) const override;

 private:
  Sprite painting;
  std::array<Sprite, 2> ground;
  std::array<Sprite, 4> props;
};

/// Chooses the ground of the battles: by the run's zone, and by the kind of the room. Until a zone is loaded
/// it shows the first.
class FieldsViewManager final : public Tova::SingletonComponent<FieldsViewManager> {
 public:
  explicit FieldsViewManager(FieldModel& field) : field(field) {}

  /// OnCompleteLoad fires in the next frame.
  void LoadZoneModels(int zone);
  const Stream<>& OnCompleteLoad() const { return onCompleteLoad; }
  void SetModel(EFieldModel model);

 private:
  void doAwake() override { SetModel(currentField); }

  FieldModel& field;
  EFieldModel currentField = EFieldModel::Normal;
  int currentZone = 0;
  Subject<> onCompleteLoad;
};

}  // namespace Chainkeep
