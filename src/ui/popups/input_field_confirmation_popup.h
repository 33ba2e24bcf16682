#pragma once

#include "ui/popups/confirmation_popup.h"

namespace tolvane {

/// What an input field is for. Each kind takes only its own characters.
enum class InputContentType { Standard, IntegerNumber, Alphanumeric };
/// Which characters an input field takes, whatever it is for.
enum class CharacterValidation { None, Digit, Alphanumeric };
/// The case that typed letters are forced into.
enum class InputCharacterValidation { None, ToUpper, ToLower };

/// A confirmation with a line to type or paste into. OK hands the line to a callback; Close hands nothing.
class InputFieldConfirmationPopup : public ConfirmationPopup {
public:
    using InputAction = std::function<void(const std::string&)>;

    Handle<Button> pasteButton;
    Handle<InputField> inputField;

    static InputFieldConfirmationPopup* Spawn(const std::string& text, const std::string& placeholderText,
                                              InputContentType contentType, CharacterValidation characterValidation,
                                              InputCharacterValidation inputValidation, int characterLimit,
                                              InputAction confirmInputAction, bool hideCloseButton = false,
                                              float okLockedTime = 0, const Caption& okTextOverride = {},
                                              const Caption& closeTextOverride = {});
    void Init(const std::string& text, const std::string& placeholderText, InputContentType contentType,
              CharacterValidation characterValidation, InputCharacterValidation inputValidation, int characterLimit,
              InputAction confirmInputAction, float okLockedTime, bool hideCloseButton, const Caption& okTextOverride,
              const Caption& closeTextOverride);

    void Confirm() override;
    /// Adds the clipboard's text as if it were typed.
    void Paste();

    static char32_t ToUpperValidation(char32_t character);
    static char32_t ToLowerValidation(char32_t character);

private:
    bool Accepts(char32_t character) const;
    /// Shows as much of the text as the rules let through.
    void Enter(const std::string& text);

    InputContentType contentType_ = InputContentType::Standard;
    CharacterValidation characterValidation_ = CharacterValidation::None;
    InputCharacterValidation inputValidation_ = InputCharacterValidation::None;
    InputAction confirmInputAction_;
};

}  // namespace tolvane
