#pragma once

#include <array>

#include "battle/engine/battle_view.h"
#include "battle/engine/field_geometry.h"
#include "platform/core/node.h"

namespace Chainkeep {

class Battle;
class BattleLeader;
class BattleLeaderView;
class BattleStatusFlagManager;
class Camera;
class CameraView;
class ChantPlaceView;
class FortressAnimator;
class WaveView;

/// All that shows a battle's field: ground, fortresses, fighters, effects, bars and waves. It answers the
/// rules' calls, and hooks its parts up to their streams.
class BattlefieldView final : public Component, public IBattleView {
 public:
  struct Side {
    Handle<FortressAnimator> fortress;
    Handle<BattleLeaderView> hpBar;
    std::array<Handle<ChantPlaceView>, Field::MAX_LANES> places;
  };

  /// Call it once, before the battle's first Reset. It then shows every battle that this object serves.
  void Attach(Battle& battle);

  Side& SideOf(ETeam team) { return sides.at(static_cast<size_t>(team)); }

  Handle<IFighterView> CreateFighterView(BattleFighter& fighter) override;
  Handle<IAttackObjView> CreateAttackObjView(AttackObj& obj) override;
  void PlaySe(std::string_view name) override;
  void BirthSummonEffect(Vec3 pos, int combo) override;
  void PlayManaPod(Vec3 from, ETeam receiver) override;

  // Set by the builder.
  Handle<Camera> camera;
  Handle<CameraView> cameraView;
  /// The parent of the fighters' views, at the world's origin and scale.
  Handle<Node> units;
  Handle<BattleStatusFlagManager> flags;
  Handle<WaveView> waveView;

 private:
  void AttachSide(BattleLeader& leader);
  /// The rules keep them on the ground, but they look right on the walls.
  void MountBallistas(Battle& battle);

  std::array<Side, 2> sides;
};

/// Shows a battlefield on `layer`, behind whatever is added later. Its camera and all that stands on it lie
/// outside the canvas, under a node of the world's root that goes when the layer does. The field fills the
/// screen; fields/field_picture.h says where things lie.
///
/// It brings the singletons FieldsViewManager (zone and kind of room), CanvasPosManager and UIEffectManager,
/// whose mana pods fly to the fortresses' bars until it is given the mana bars.
BattlefieldView& AddBattlefield(Node& layer);

}  // namespace Chainkeep
