#pragma once

#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/random.h"
#include "platform/storage/record.h"

// Resumed runs and the shared tower are rebuilt from seeds, so the number and order of these helpers' draws
// is part of the save format.
namespace Chainkeep::Tova {

namespace CollectionExtension {

/// One uniformly drawn element; one draw. Throws for an empty list.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Random(const List& list, Chainkeep::Random& generator) {
  const int index = generator.Next(0, static_cast<int>(std::ranges::size(list)));
  if (std::ranges::empty(list)) throw std::out_of_range("picked from an empty list");
  return std::ranges::begin(list)[index];
}

/// The same with a fresh generator.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Random(const List& list) {
  auto generator = Chainkeep::Random::Fresh();
  return Random(list, generator);
}

/// Swaps each position with one drawn from the whole list; one draw per element.
template <std::ranges::random_access_range List>
void Shuffle(List&& list, Chainkeep::Random& generator = Chainkeep::Random::Global()) {
  const int count = static_cast<int>(std::ranges::size(list));
  const auto first = std::ranges::begin(list);
  for (int i = 0; i < count; ++i) std::ranges::iter_swap(first + i, first + generator.Next(0, count));
}

}  // namespace CollectionExtension

using CollectionExtension::Shuffle;

/// Weighted picks by Walker's alias method: one draw each. An index of weight 0 never comes, unless all are
/// 0.
class WAM {
 public:
  explicit WAM(std::span<const float> weights);

  /// With the global generator. Both throw for a table without weights.
  int SelectOne() const { return Select(Random::Global().Value()); }
  int SelectOne(Random& generator) const { return Select(static_cast<float>(generator.NextDouble())); }
  /// The index that a uniform draw in 0..1 stands for.
  int Select(float draw) const;

 private:
  std::vector<float> p;  // The chance that a slot gives its own index.
  std::vector<int> a;    // The index that it gives otherwise.
};

/// A bag of the indices below `maxIndex` that refills itself, shuffled, when it runs empty. Both fields are
/// stored in saved runs under these names.
struct FixedRandomizer {
  /// One character per index still in the bag: '0' plus the index.
  std::string arrayString;
  int maxIndex = 0;

  FixedRandomizer() = default;
  explicit FixedRandomizer(int maxIndex) : maxIndex(maxIndex) {}

  void Reset(int newMaxIndex) { *this = FixedRandomizer(newMaxIndex); }
  int Birth(Random& generator);
  bool operator==(const FixedRandomizer&) const = default;
};
CHAINKEEP_RECORD(FixedRandomizer, arrayString, maxIndex)

/// Hands out a table's elements lap after lap, each lap in a fresh order from the global generator.
template <class T>
class RandomTable {
 public:
  explicit RandomTable(std::vector<T> table) : table(std::move(table)) {}

  void SetTable(std::vector<T> newTable) { table = std::move(newTable); }
  T Get() {
    if (index == 0) Shuffle(table);
    T element = table.at(index);
    index = (index + 1) % table.size();
    return element;
  }

 private:
  std::vector<T> table;
  size_t index = 0;
};

}  // namespace Chainkeep::Tova
