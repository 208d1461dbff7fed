#pragma once

#include "theme/widget.h"

namespace Chainkeep {

class BattleLeader;

/// The picture of one side's FullComboCannon: it rises from the fortress, kicks, and sends its bullets across
/// the field.
class FullComboCannonView final : public Component {
 public:
  FullComboCannonView(BattleLeader& leader, Node& barrel) : leader(leader), barrel(barrel) {}

 private:
  void Awake() override;
  Task<> FlyBullet(int index);

  BattleLeader& leader;
  Node& barrel;
};

/// Aims at the leader's opponent. Place it over the leader's fortress.
Widget<FullComboCannonView> AddFullComboCannon(Node& parent, std::string name, BattleLeader& leader);

}  // namespace Chainkeep
