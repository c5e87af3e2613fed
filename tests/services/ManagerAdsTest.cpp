#include "services/ManagerAds.h"

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class ManagerAdsTest : public testing_support::EngineFixture {};

TEST_F(ManagerAdsTest, OneShotCallbacksRunOnceAndClear) {
    Entity& e = engine().ActiveScene().CreateEntity("Ads");
    auto& ads = e.AddComponent<ManagerAds>();
    int runs = 0;
    ads.OnInterstitialClosed = [&] { ++runs; };
    ads.CompleteInterstitial();
    ads.CompleteInterstitial();
    EXPECT_EQ(runs, 1);
}

}  // namespace
