#pragma once

namespace Chainkeep::Tova {

/// Two or three named, writable items.
template <class... Items>
struct Tuple;

template <class T1, class T2>
struct Tuple<T1, T2> {
  T1 Item1;
  T2 Item2;
};

template <class T1, class T2, class T3>
struct Tuple<T1, T2, T3> {
  T1 Item1;
  T2 Item2;
  T3 Item3;
};

}  // namespace Chainkeep::Tova
