#pragma once

#include <numeric>
#include <string>

#include <fmt/format.h>

namespace Chainkeep::Tova {

/// An exact rational number in lowest terms, its sign in the numerator. A denominator of 0 marks a division
/// by zero and is kept as it was given. Cross products must fit 32 bits.
class Fraction {
 public:
  constexpr Fraction(int n, int d = 1) : numerator(n), denominator(d) {
    if (d == 0) return;
    const int divisor = d < 0 ? -std::gcd(n, d) : std::gcd(n, d);
    numerator /= divisor;
    denominator /= divisor;
  }

  constexpr int Numerator() const { return numerator; }
  constexpr int Denominator() const { return denominator; }
  constexpr float Decimal() const { return static_cast<float>(numerator) / static_cast<float>(denominator); }
  constexpr bool IsZeroDivide() const { return denominator == 0; }
  constexpr int GetHashCode() const { return numerator ^ denominator; }
  /// Negative, zero or positive as this is less than, equal to or greater than `other`.
  constexpr int CompareTo(Fraction other) const {
    return numerator * other.denominator - other.numerator * denominator;
  }
  std::string ToString() const {
    return denominator == 1 ? std::to_string(numerator) : fmt::format("{0}/{1}", numerator, denominator);
  }

  friend constexpr Fraction operator+(Fraction a, Fraction b) {
    return {a.numerator * b.denominator + a.denominator * b.numerator, a.denominator * b.denominator};
  }
  friend constexpr Fraction operator*(Fraction a, Fraction b) {
    return {a.numerator * b.numerator, a.denominator * b.denominator};
  }
  friend constexpr Fraction operator/(Fraction a, Fraction b) {
    return {a.numerator * b.denominator, a.denominator * b.numerator};
  }
  friend constexpr Fraction operator-(Fraction a, Fraction b) { return a + b * -1; }
  friend constexpr bool operator==(Fraction, Fraction) = default;

 private:
  int numerator, denominator;
};

}  // namespace Chainkeep::Tova
