#pragma once

#include "framework/core/singleton.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/label.h"

namespace Chainkeep {

/// The small bar over a unit. A fighter's shows its level, and no bar until its hit points first change; that
/// of a gun or a gimmick shows the hit points as a number.
class FighterHpBar final : public Component {
 public:
  struct Parts {
    FillBar& progressBar;
    Image& levelBadge;
    Label &levelText, &hpText;
    Image& iconImage;
  };

  explicit FighterHpBar(Parts parts) : parts(parts) {}

  /// In canvas units.
  static float GetBarWidth(float maxHp);

  void InitializeCannon(Color barColor, float maxHp);
  void InitializeFighter(Color barColor, int level);
  void SetValue(float value, float maxValue);

 private:
  void Initialize(Color barColor, float barWidth, bool isNumeric);
  void SetWidth(float width);

  Parts parts;
  bool isCannon = false;
};

/// Makes the units' bars, all under one node of the battle's canvas.
class HPBarManager final : public Tova::SingletonComponent<HPBarManager> {
 public:
  explicit HPBarManager(Node& parent) : parent(parent) {}

  FighterHpBar& Birth() const;

 private:
  Handle<Node> parent;
};

/// A fortress's large bar with its number.
class BattleLeaderView final : public Component {
 public:
  BattleLeaderView(Label& hpText, FillBar& hpBar, FillBar& lossBar)
      : hpText(hpText), hpBar(hpBar), lossBar(lossBar) {}

  void SetHP(float hp, float maxHp);

 private:
  Label& hpText;
  FillBar& hpBar;
  /// Lies behind the bar and follows it late, to show what was just lost.
  FillBar& lossBar;
};

/// 260 x 32.
BattleLeaderView& AddFortressBar(Node& parent, std::string name, std::string_view icon, Color color);

}  // namespace Chainkeep
