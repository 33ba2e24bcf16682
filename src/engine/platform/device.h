#pragma once

#include <string>
#include <vector>

namespace engine {

/// The odds and ends of the machine that the game runs on. A service.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    /// Hands the address to the system's opener, through no shell. An empty address opens nothing.
    virtual void OpenLink(const std::string& address) = 0;
    /// The user's locale, as "zh_CN"; empty when it is unknown.
    virtual std::string Locale() const = 0;
};

/// A device that only remembers what was asked of it.
class SimulatedDevice final : public Device {
public:
    std::string clipboard;
    std::vector<std::string> openedLinks;
    std::string locale = "en_US";

    std::string ClipboardText() const override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    void OpenLink(const std::string& address) override {
        if (!address.empty()) openedLinks.push_back(address);
    }
    std::string Locale() const override { return locale; }
};

}  // namespace engine
