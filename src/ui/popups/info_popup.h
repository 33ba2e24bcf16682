#pragma once

#include <string>

#include "ui/popups/dismissible_popup.h"

namespace tolvane {

/// A text to read and tap away. The map does not move while it is shown.
class InfoPopup : public DismissiblePopup {
public:
    static InfoPopup* Spawn(const std::string& text);
    void Init(const std::string& text);

protected:
    void OnShownChanged(bool shown) override;
};

}  // namespace tolvane
