#pragma once

#include "data/parameters/constants.h"
#include "platform/core/stream.h"

namespace Chainkeep {

/// Whatever paces a side's summons, as relics and skills see it.
class ISummonGauge {
 public:
  virtual ~ISummonGauge() = default;

  virtual void SetSpeedRate(float value) = 0;
  virtual float SpeedRate() const = 0;
  virtual void Recover(float mana) = 0;
};

/// One side's mana: it fills with battle time, within 0 and its maximum, and pays for cards and deck resets.
class ManaGauge final : public ISummonGauge {
 public:
  explicit ManaGauge(float firstMana = 0, float manaMax = MAX_MANA) : mana(firstMana), manaMax(manaMax) {}

  /// Back to an empty gauge that fills at the base rate. Listeners stay.
  void Reset();
  void Update(float deltaTime);

  const Reactive<float>& Mana() const { return mana; }
  float ManaMax() const { return manaMax; }
  bool IsFull() const { return mana.Value() >= manaMax; }
  bool CanPay(int cost) const { return mana.Value() >= static_cast<float>(cost); }
  void SetMana(float value);
  void Consume(float amount) { SetMana(mana.Value() - amount); }
  void Recover(float amount) override { SetMana(mana.Value() + amount); }
  void RecoverManaOnDeath();
  void Set90Percent() { mana.Set(manaMax * 0.9f); }

  static float BaseAccumulationPerSecond();
  float SpeedRate() const override { return speedRate; }
  void SetSpeedRate(float value) override { speedRate = value; }
  bool Accumulates() const { return accumulates; }
  void SetAccumulates(bool value) { accumulates = value; }

  /// Each lasts for its time in Parameters.
  void Pause();
  void BeginBonusTime();
  bool InPause() const { return pauseSecondsLeft > 0; }
  const Reactive<bool>& InBonusTime() const { return inBonusTime; }

 private:
  void SetBonusSeconds(float seconds);

  Reactive<float> mana;
  float manaMax;
  bool accumulates = true;
  float speedRate = 1;
  float bonusSecondsLeft = 0;
  Reactive<bool> inBonusTime;
  float pauseSecondsLeft = 0;
};

}  // namespace Chainkeep
