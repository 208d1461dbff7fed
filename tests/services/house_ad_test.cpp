/*
 * Drives the ad listener against the house ad service in a running world and records its reward
 * and close callbacks in one string, so that a check covers both which calls came and their order.
 * Time passes only through Run and Step, which also give the listener its chance to load.
 */
#include "framework/ads/mediation_ad_listener.h"
#include "framework/layers/layer_manager.h"
#include "platform/ui/input.h"
#include "services/house_ads/house_ad_service.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

struct HouseAdTest : WorldTest {
  HouseAdTest() {
    world.Provide<Tova::IAdService>(service);
    ads.userCallbackOnReward = [this] { trace += "reward "; };
    ads.userCallbackOnRewardClose = [this] { trace += "close "; };
  }

  std::shared_ptr<HouseAdService> service = std::make_shared<HouseAdService>();
  // Members are built before the constructor's body runs, so the listener is already on the root
  // when the service is provided.
  Tova::MediationAdListener& ads = root.Add<Tova::MediationAdListener>(Tova::MediationAdListener::Settings{});
  std::string trace;
};

TEST_F(HouseAdTest, OnlyAVideoWatchedToItsEndPays) {
  Step(2);
  ASSERT_TRUE(ads.ShowRewardBasedVideo());
  // A second video is refused while one is showing.
  EXPECT_FALSE(ads.ShowRewardBasedVideo());
  world.Run(4.8f);
  // Closed by hand after 4.8 s, the video pays nothing; left alone for 5.2 s, the next one pays,
  // and the reward comes before the close.
  Service<Input>().PressKey(EKey::escape);
  world.Run(1);
  EXPECT_EQ(trace, "close ");

  ASSERT_TRUE(ads.ShowRewardBasedVideo());
  world.Run(5.2f);
  EXPECT_EQ(trace, "close reward close ");
  EXPECT_EQ(Tova::LayerManager::Instance().TopLayer(), nullptr);
}

TEST_F(HouseAdTest, AFailedLoadIsRetriedAndAFailedDisplayStillCloses) {
  service->failsToLoad = service->failsToDisplay = true;
  world.Run(1);
  service->failsToLoad = false;
  // Loading works again, but nothing is loaded until the retry, which comes within the next three
  // seconds.
  EXPECT_FALSE(ads.ShowRewardBasedVideo());
  world.Run(3);
  // The show is accepted and fails only afterwards, so the caller still gets its close, without a
  // reward, and another video is loaded.
  ASSERT_TRUE(ads.ShowRewardBasedVideo());
  Step(3);
  EXPECT_EQ(trace, "close ");
  EXPECT_TRUE(ads.IsLoadedRewardBasedVideo());
}

TEST_F(HouseAdTest, InterstitialsKeepTheirDistance) {
  ads.settings.intersitialDuration = std::chrono::seconds(10);
  world.Run(9);
  // The ten seconds also hold for the first one: it is refused at 9 s and shown at 11 s. At 17 s
  // only six have passed since then.
  EXPECT_FALSE(ads.ShowInterstitial());
  world.Run(2);
  EXPECT_TRUE(ads.ShowInterstitial());
  world.Run(6);
  EXPECT_FALSE(ads.ShowInterstitial());
  EXPECT_EQ(trace, "");
}

}  // namespace
}  // namespace Chainkeep
