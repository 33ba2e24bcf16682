#include "core/startup/critical_error.h"

#include <fmt/format.h>

#include "core/foundation/prefab_manager.h"
#include "ui/hud/hud.h"
#include "ui/localization/localization.h"
#include "ui/popups/critical_error_popup.h"

namespace tolvane {
namespace {

/// Not a ProcessWide: the program asks once its Runtime has ended.
bool shown = false;

}  // namespace

void ShowCriticalError(std::string_view term) {
    ShowCriticalErrorText(Localization::Translate(term));
}

void ShowCriticalErrorText(const std::string& text) {
    PrefabManager::Instance()
        ->SpawnPrefab<CriticalErrorPopup>(PrefabID::CriticalErrorPopup, &HUD::Instance()->GetObject())
        ->Init(text, CriticalErrorExitCode);
    shown = true;
}

bool CriticalErrorShown() {
    return shown;
}

int ColumnsOfByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x80 ? 1 : value < 0xc0 ? 0 : value < 0xe0 ? 1 : 2;
}

std::string ShortenedPath(std::string_view path) {
    // Two paths of 120 columns of small letters, in the longest text that names them, just fit in the popup sideways;
    // capitals are wider.
    constexpr int Most = 100, Half = (Most - 1) / 2;
    int columns = 0;
    for (const char byte : path) columns += ColumnsOfByte(byte);
    if (columns <= Most) return std::string(path);

    // The bytes that follow the first of a character have no columns, so neither end cuts a character.
    std::size_t head = 0;
    for (int used = 0; (used += ColumnsOfByte(path[head])) <= Half;) ++head;
    std::size_t tail = path.size();
    for (int used = 0; tail > head;) {
        std::size_t start = tail - 1;
        while (start > head && ColumnsOfByte(path[start]) == 0) --start;
        if ((used += ColumnsOfByte(path[start])) > Half) break;
        tail = start;
    }
    return fmt::format("{}…{}", path.substr(0, head), path.substr(tail));
}

}  // namespace tolvane
