/*
 * Checks text lookup and banned words against a small table of its own. The fixture loads the rows
 * into the shared message database and links the shared tag processor, so parameters set by one
 * lookup are still there for the next.
 */
#include "data/text/ng_word_database.h"
#include "data/text/tag_processor.h"
#include "framework/core/config.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

class Texts : public WorldTest {
 protected:
  Texts() {
    const std::vector<std::string> rows[] = {
        {"floor", "古い", "old"},
        {"floor", "#{paramS0}の#{paramI0}階", "#{paramI0th} of #{paramI1} in #{paramS0}#{paramS1}#{paramI2}"},
        {"untranslated", "だけ"}};
    texts.RegisterData(rows);
    texts.Init(&TagProcessor::Instance());
  }

  Tova::MessageDatabase& texts = Tova::MessageDatabase::Instance();
};

TEST_F(Texts, ComeInTheLanguageOfTheMomentWithTagsFilled) {
  // Numbers and strings are counted separately: 3 fills paramI0, 26 fills paramI1 and the string
  // fills paramS0. The tag inside that string is not expanded again, paramS1 leaves nothing, and
  // paramI2 stays as written.
  EXPECT_EQ(GetTextWith("floor", 3, "#{paramS0}", 26), "3rd of 26 in #{paramS0}#{paramI2}");
  EXPECT_EQ(texts.GetText("untranslated"), "");
  Tova::Config::ChangeLanguage(ELanguage::japanese);
  // paramI0 still holds the 3 from the GetTextWith call above, so setting the string is enough for
  // 塔の3階.
  TagProcessor::Instance().paramS[0] = "塔";
  EXPECT_EQ(texts.GetText("floor"), "塔の3階");
  EXPECT_EQ(texts.GetTextRaw("floor"), "#{paramS0}の#{paramI0}階");
  // An unknown key throws, while a known key without an English text gave "" above.
  EXPECT_THROW(texts.GetText("ceiling"), std::out_of_range);
}

TEST_F(Texts, OrdinalsAreEnglish) {
  // 11, 12, 13 and 111 take "th" in spite of their last digit, unlike 21, 22 and 23.
  for (const std::string ordinal :
       {"0th", "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "23rd", "111th"}) {
    EXPECT_THAT(GetTextWith("floor", std::stoi(ordinal)), testing::StartsWith(ordinal));
  }
}

TEST_F(Texts, BannedWordsAreFoundAnywhereInTheirOwnLetterCase) {
  const NGWordDatabase banned{.words = {"rat", "ねずみ"}};
  // The match ignores word borders: "rat" sits inside "pirate".
  EXPECT_TRUE(banned.IsContainsNGWords("pirate"));
  EXPECT_TRUE(banned.IsContainsNGWords("はりねずみ"));
  EXPECT_FALSE(banned.IsContainsNGWords("Rat"));
}

}  // namespace
}  // namespace Chainkeep
