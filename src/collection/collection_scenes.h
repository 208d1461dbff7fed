#pragma once

namespace Chainkeep {

class Node;

/// The card picker, with the layers of synthesis and of the number change.
void BuildCardSelectScene(Node& scene);
void BuildDeckInfoScene(Node& scene);
/// The mode bar's page of fighters. It needs an ICollectionHome.
void BuildFighterInfoScene(Node& scene);
void BuildPlayerLevelUpScene(Node& scene);

}  // namespace Chainkeep
