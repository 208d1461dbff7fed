#pragma once

namespace Chainkeep {

/// What one panel of the picker after a battle offers.
enum class EBattleRewardKind { card, relic, synthesis, changeNumber, max };

/// The card boxes: `one` is the store's free box, `normal` is bought with tickets, the last three with
/// diamonds.
enum class ETreasureBox { one, reserve0, normal, reserve1, silver, gold, king };

enum class EUserProperty { gold, diamond, ticket, stamina };

}  // namespace Chainkeep
