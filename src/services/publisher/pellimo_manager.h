#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/publisher/pellimo.h"

/// The game's only door to the publisher's library. It starts the library once, at launch, and remembers for the rest
/// of the run what that reported.
namespace tolvane::PellimoManager {

void Init();

bool Initialized();
bool AdsEnabled();
/// A contact text has arrived.
bool CustomerSupportEnabled();
const std::optional<PellimoUser>& UserInfo();
const std::optional<std::string>& ContactInformation();

// Without a started library that has ads enabled, these do nothing and call nothing.
void ShowAd(std::function<void()> onLoadedCallback, std::function<void()> onCompletedCallback);
void ShowInterstitialAd();

void ShowContactInformationDialog();
/// Through the library when it asks for that.
void ExitGame();

}  // namespace tolvane::PellimoManager
