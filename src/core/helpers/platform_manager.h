#pragma once

namespace tolvane {

/// Platforms and Android stores. Mobile stands for Android or iOS.
enum class ZQVPlatform { Standalone, Android, iOS, Mobile, GooglePlay, Amazon, UDP, NotAndroid, UnknownAndroid };

/// The platform and the store that the game is made for. Both are fixed when it is built.
namespace ZQVPlatformManager {

constexpr ZQVPlatform CurrentPlatform() {
    return ZQVPlatform::Android;
}

constexpr ZQVPlatform CurrentAndroidPlatform() {
    return ZQVPlatform::UnknownAndroid;
}

constexpr bool CurrentPlatformIs(ZQVPlatform platform) {
    if (platform != ZQVPlatform::Mobile) return platform == CurrentPlatform();
    return CurrentPlatform() == ZQVPlatform::Android || CurrentPlatform() == ZQVPlatform::iOS;
}

constexpr bool CurrentAndroidPlatformIs(ZQVPlatform platform) {
    return platform == CurrentAndroidPlatform();
}

constexpr bool ShouldAdsInitialise() {
    return CurrentAndroidPlatformIs(ZQVPlatform::GooglePlay) || CurrentPlatformIs(ZQVPlatform::iOS);
}

}  // namespace ZQVPlatformManager
}  // namespace tolvane
