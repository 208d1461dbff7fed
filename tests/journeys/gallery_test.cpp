/*
 * Drives the gallery's page of moving things with taps and measured waits, checking what can be
 * touched while layers move, which track plays and how loud, and the texts in Japanese. The
 * fixture only picks the scene; each test launches through OpenMotionPage, so options must be set
 * before that call.
 */
#include "framework/layers/layer_manager.h"
#include "framework/sound/sound_manager.h"
#include "journeys/journey_test.h"
#include "platform/ui/canvas.h"

namespace Chainkeep {
namespace {

using testing::Contains;
using testing::Not;

/// The widget gallery's page of moving things, as a developer reaches it.
class GalleryJourney : public JourneyTest {
 protected:
  GalleryJourney() { options.scene = "Gallery"; }

  void OpenMotionPage() {
    Launch();
    driver.Tap("Tab4");
    driver.Wait(0.5f);
  }

  static std::vector<std::string> Layers() { return Tova::LayerManager::Instance().ActiveNames(); }
};

TEST_F(GalleryJourney, LayersMoveUntouchableAndTheBackKeyClosesOnlyTheTop) {
  OpenMotionPage();
  driver.Tap("Slide");
  const Node& sliding = driver.Find("SlidingLayer");
  EXPECT_GT(sliding.LocalPosition().x, 0) << "it comes in from the right";
  EXPECT_FALSE(driver.CanTap("OpenAnother"));
  driver.Wait(0.6f);
  EXPECT_EQ(sliding.LocalPosition(), Vec3(0));
  driver.Tap("OpenAnother");

  // Five steps are enough for the fade to begin but not to end, so the alpha lies strictly between
  // 0 and 1.
  driver.Step(5);
  const float alpha = ShownAlpha(driver.Find("FadingLayer"));
  EXPECT_GT(alpha, 0);
  EXPECT_LT(alpha, 1);
  EXPECT_FALSE(driver.CanTap("FadingLayer/Close"));
  EXPECT_FALSE(driver.CanTap("SlidingLayer/Back")) << "a layer below takes no touches while another moves";
  driver.Wait(0.6f);
  EXPECT_TRUE(driver.CanTap("FadingLayer/Close"));

  // Two layers are open here. The first Back takes away FadingLayer alone and makes SlidingLayer
  // touchable again; the second uncovers the page.
  driver.Back();
  driver.Wait(0.6f);
  EXPECT_THAT(Layers(), Not(Contains("FadingLayer")));
  EXPECT_THAT(Layers(), Contains("SlidingLayer"));
  EXPECT_TRUE(driver.CanTap("SlidingLayer/Back"));
  driver.Back();
  driver.Wait(0.6f);
  EXPECT_THAT(Layers(), Not(Contains("SlidingLayer")));
  EXPECT_TRUE(driver.CanTap("Slide"));
}

TEST_F(GalleryJourney, MusicStartsFromItsBeginningAtTheStoredVolume) {
  OpenMotionPage();
  // The volume is saved and the game relaunched before any music plays, so the 0.4 checked below
  // has to come from storage.
  Tova::SoundManager::Instance().Volume().bgm = 0.4f;
  Tova::SoundManager::Instance().Save();
  QuitAndRelaunch();
  driver.Tap("Tab4");
  driver.Wait(0.5f);

  driver.Tap("NextTrack");
  const Audio& audio = Service<Audio>();
  EXPECT_EQ(audio.Music(), audio.MusicNames().front());
  EXPECT_EQ(audio.MusicStartSeconds(), 0) << "from the intro; the file's loop points do the rest";
  driver.Step();
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.4f);
  driver.Tap("NextTrack");
  EXPECT_EQ(audio.Music(), audio.MusicNames().at(1));
}

TEST_F(GalleryJourney, TextsFollowTheLanguage) {
  options.language = ELanguage::japanese;
  OpenMotionPage();
  driver.Expect("Slide", "スライド");
  driver.Expect("NextTrack", "次の曲");
}

}  // namespace
}  // namespace Chainkeep
