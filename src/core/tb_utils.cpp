/*
 * Picks frame timing and render size from the device's API level and deals weighted random numbers
 * from a shuffled deck. Both screen methods split at the same level, 22 against 23, so their 40
 * and 60 rates agree. InitFrameRate also builds the deck that GetRandom100 walks.
 */
#include "core/tb_utils.h"

#include "core/util.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"
#include "platform/services/device_info.h"
#include "platform/services/services.h"

int TBUtils::getSDKInt() {
    const rt::DeviceInfo* d = rt::Services::Get().device;
    return d ? d->apiLevel : deviceApiLevel;
}

void TBUtils::SetFrameRate() {
    vSync = false;
    if (!rt::World::Current()) return;
    if (getSDKInt() < 23) {
        rt::Time::SetTargetFrameRate(40);
        fixedDeltaTime = 1.0f;
        rt::Time::SetMaximumDeltaTime(5.0f);
    } else {
        rt::Time::SetTargetFrameRate(60);
        fixedDeltaTime = 1.0f / 12.0f;
        // The cap is five fixed steps, as in the other branch.
        rt::Time::SetMaximumDeltaTime(5.0f / 12.0f);
    }
}

void TBUtils::SetQualityScreen() {
    fullScreen = true;
    const rt::DeviceInfo* d = rt::Services::Get().device;
    const int w = d ? d->screenWidth : screenWidth, h = d ? d->screenHeight : screenHeight;
    if (getSDKInt() > 22) {
        // A 540 x 960 screen renders at 378 x 672.
        renderWidth = int(float(w) * 0.7f);
        renderHeight = int(float(h) * 0.7f);
        refreshRate = 60;
    } else {
        renderWidth = w;
        renderHeight = h;
        refreshRate = 40;
    }
}

void TBUtils::InitFrameRate() {
    SetFrameRate();
    if (!isInit) {
        isInit = true;
        listIntForRandom100.clear();
        listIntForRandom100.reserve(2950);
        for (int v = 0; v <= 100; ++v) {
            // Integer division weights by tens: 37 gets 9 copies, 100 gets 100 and values below 10
            // get none, which adds up to 2950 cards.
            int copies = (v / 10) * (v / 10);
            for (int i = 0; i < copies; ++i) listIntForRandom100.push_back(v);
            Util::Shuffle(listIntForRandom100);
        }
        lengthRandom100 = int(listIntForRandom100.size());
    }
    Util::Shuffle(listIntForRandom100);
}

int TBUtils::GetRandom100() {
    if (lengthRandom100 <= 0) InitFrameRate();  // a deal before start-up still gets a card
    ++countRandom100;
    // The remainder restarts the deck after its last card.
    return listIntForRandom100[size_t(countRandom100 % lengthRandom100)];
}

void TBUtils::ResetStatics() {
    deviceApiLevel = 33;
    screenWidth = 540;
    screenHeight = 960;
    vSync = false;
    fixedDeltaTime = 1.0f / 12.0f;
    renderWidth = renderHeight = refreshRate = 0;
    fullScreen = false;
    // Must be cleared together with the length, or InitFrameRate would skip the rebuild and
    // GetRandom100 would divide by zero.
    isInit = false;
    listIntForRandom100.clear();
    countRandom100 = 0;
    lengthRandom100 = 0;
}
