#include "platform/graphics/text_layout.h"

#include <span>

#include <linebreak.h>

#include "platform/core/world.h"
#include "platform/graphics/font.h"

namespace Chainkeep {
namespace {

/// The line breaker would let these start a line; Japanese typesetting does not.
constexpr std::u32string_view NEVER_FIRST = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー～";
constexpr std::u32string_view PHRASE_ENDS = U"を、。！？・）」…-/";
/// A line ends with a phrase, or failing that a word, rather than inside one, unless that leaves less of its
/// width filled than these.
constexpr float LEAST_PHRASE_FILL = 0.45f, LEAST_WORD_FILL = 0.3f;
/// How far the middle of a capital or a kanji lies above the baseline, as a multiple of the size.
constexpr float MIDLINE = 0.38f;
/// Lets a text fit the very box that was measured for it, whatever the rounding; in units.
constexpr float FIT_SLACK = 0.05f;
constexpr float SHRINK_STEP = 0.95f;

bool IsBlank(char32_t code) { return code <= U' ' || code == U'　'; }

bool IsHiragana(char32_t code) { return code >= U'ぁ' && code <= U'ゖ'; }

/// Japanese has no spaces, but a phrase ends where its hiragana give way to the next word, or at punctuation.
bool EndsPhrase(char32_t code, char32_t next) {
  if (PHRASE_ENDS.find(code) != PHRASE_ENDS.npos || IsBlank(code)) return true;
  return IsHiragana(code) && !IsHiragana(next) && code != U'お' && code != U'ご';
}

enum class EScript { hiragana, katakana, kanji, digit, other };

EScript ScriptOf(char32_t code) {
  if (IsHiragana(code)) return EScript::hiragana;
  if (code >= U'゠' && code <= U'ヿ') return EScript::katakana;
  if ((code >= U'一' && code <= U'鿿') || code == U'々') return EScript::kanji;
  if ((code >= U'0' && code <= U'9') || (code >= U'０' && code <= U'９')) return EScript::digit;
  return EScript::other;
}

/// Failing a phrase, a line had better end between words than inside one. Elsewhere any break is one, but in
/// Japanese a word ends where the script changes, and not before the kana that finish it, after a polite
/// prefix, or between a number and its counter.
bool EndsWord(char32_t code, char32_t next) {
  const EScript script = ScriptOf(code), nextScript = ScriptOf(next);
  const auto isJapanese = [](EScript s) {
    return s == EScript::hiragana || s == EScript::katakana || s == EScript::kanji;
  };
  if (!isJapanese(script) && !isJapanese(nextScript)) return true;
  return script != nextScript && nextScript != EScript::hiragana && script != EScript::digit &&
         code != U'お' && code != U'ご';
}

/// For each letter, whether a line may end after it.
std::vector<bool> FindBreaks(const std::vector<Letter>& letters) {
  std::vector<utf32_t> codes;
  codes.reserve(letters.size());
  for (const Letter& letter : letters) codes.push_back(letter.code);
  std::string verdicts(codes.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf32(codes.data(), codes.size(), "ja", verdicts.data());

  std::vector<bool> breaks(codes.size());
  for (size_t i = 0; i + 1 < codes.size(); ++i) {
    breaks[i] = verdicts[i] == LINEBREAK_ALLOWBREAK && NEVER_FIRST.find(codes[i + 1]) == NEVER_FIRST.npos;
  }
  return breaks;
}

float AlignedFraction(EAlign align) { return static_cast<float>(align) / 2; }

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
  const std::vector<Letter> source = ParseMarkup(text, style);
  if (source.empty()) return;
  const std::vector<bool> breaks = FindBreaks(source);
  const float width = style.wrap && box.x > 0 ? box.x + FIT_SLACK : INFINITY;
  const float minScale = style.minSize > 0 ? style.minSize / style.size : 1;

  Place(source, breaks, style, width);
  while (scale > minScale && (cutsWord || !FitsIn(box))) {
    scale = std::max(scale * SHRINK_STEP, minScale);
    Place(source, breaks, style, width);
  }
}

bool TextLayout::FitsIn(Vec2 box) const {
  return (box.x <= 0 || size.x <= box.x + FIT_SLACK) && (box.y <= 0 || size.y <= box.y + FIT_SLACK);
}

void TextLayout::Place(const std::vector<Letter>& source, const std::vector<bool>& breaks,
                       const TextStyle& style, float width) {
  Font& font = Service<Font>();
  const auto advance = [&](const Letter& letter) {
    return letter.code < U' ' ? 0 : font.Advance(letter.code) * letter.size * scale;
  };

  const auto endOfLine = [&](size_t begin) {
    float pen = 0;
    size_t lastBreak = begin, lastWord = begin, lastPhrase = begin;
    for (size_t i = begin; i < source.size(); ++i) {
      if (source[i].code == U'\n') return i + 1;
      pen += advance(source[i]);
      if (pen > width && i > begin && !IsBlank(source[i].code)) {
        if (lastPhrase != begin) return lastPhrase;
        if (lastWord != begin) return lastWord;
        cutsWord |= lastBreak == begin;
        return lastBreak == begin ? i : lastBreak;
      }
      if (!breaks[i]) continue;
      lastBreak = i + 1;
      if (pen >= width * LEAST_WORD_FILL && EndsWord(source[i].code, source[i + 1].code)) lastWord = i + 1;
      if (pen >= width * LEAST_PHRASE_FILL && EndsPhrase(source[i].code, source[i + 1].code))
        lastPhrase = i + 1;
    }
    return source.size();
  };

  const auto addLine = [&](std::span<const Letter> line) {
    const float largest = std::ranges::max(line, {}, &Letter::size).size * scale;
    const float height = largest * style.lineHeight;
    const size_t first = letters.size();
    float pen = 0, lineWidth = 0;
    for (const Letter& letter : line) {
      const Vec2 position(pen, -size.y - height / 2 - largest * MIDLINE);
      pen += advance(letter);
      if (IsBlank(letter.code)) continue;
      letters.push_back({letter.code, letter.size * scale, letter.color, position});
      lineWidth = pen;
    }
    for (Letter& letter : std::span(letters).subspan(first)) {
      letter.position.x -= lineWidth * AlignedFraction(style.align);
    }
    size = {std::max(size.x, lineWidth), size.y + height};
  };

  letters.clear();
  size = {};
  cutsWord = false;
  for (size_t begin = 0; begin < source.size();) {
    const size_t end = endOfLine(begin);
    addLine(std::span(source).subspan(begin, end - begin));
    begin = end;
  }
}

}  // namespace Chainkeep
