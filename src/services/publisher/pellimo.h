#pragma once

#include <functional>
#include <string>

namespace tolvane {

struct PellimoUser {
    std::string id;
    std::string name;
    std::string token;
};

/// The publisher's service library: its start-up, its ads, its customer contact and its exit. Callbacks come later, on
/// the frame loop. The game reaches it only through PellimoManager.
class Pellimo {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    virtual ~Pellimo() = default;

    /// The library that the program has provided, or else a DesktopPellimo.
    static Pellimo& Instance();

    /// Exactly one of the two is called.
    virtual void Start(std::function<void(const PellimoUser&)> onSuccess, TextAction onFailure) = 0;
    virtual bool AreAdsEnabled() const = 0;
    /// `onCompleted` is called only when the player has watched to the end.
    virtual void ShowRewardedVideo(Action onLoaded, Action onCompleted) = 0;
    virtual void ShowInterstitial() = 0;
    /// Exactly one of the two is called.
    virtual void QueryContactText(TextAction onSuccess, Action onFailure) = 0;
    virtual void ShowContactDialog(const std::string& title, const std::string& text) = 0;
    virtual bool ShouldUseOwnExit() const = 0;
    virtual void Exit() = 0;
};

}  // namespace tolvane
