#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/time/tween.h"

namespace engine {

/// A set of flip-books, of which the value of one float parameter chooses the one that plays.
struct AnimationSet {
    struct FlipBook {
        /// The book whose value is nearest to the parameter's plays.
        float value = 0;
        std::vector<const Sprite*> frames;
        bool flipX = false;
    };

    std::string parameter;
    float framesPerSecond = 6;
    std::vector<FlipBook> books;
};

/// Animates an object by named parameters: floats choose the flip-book that its SpriteRenderer shows or set a pose, and
/// triggers start motions. Its template binds the poses and motions.
class Animator : public Component {
public:
    /// 0 holds the present frame.
    float speed = 1;

    /// Null shows nothing.
    void SetAnimations(std::shared_ptr<const AnimationSet> animations);
    /// The pose is applied whenever the parameter is set.
    void BindFloat(std::string name, std::function<void(float)> pose);
    void SetFloat(std::string_view name, float value);

    void BindTrigger(std::string name, std::function<Tween()> motion);
    /// Completes the motion that is running and starts the bound one. An unknown name is logged as an error.
    void SetTrigger(std::string_view name);

private:
    void OnUpdate() override;
    void ShowFrame();

    std::shared_ptr<const AnimationSet> animations_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::function<void(float)>, std::less<>> poses_;
    std::map<std::string, std::function<Tween()>, std::less<>> triggers_;
    Handle<SpriteRenderer> target_;
    Tween motion_;
    /// In frames.
    float time_ = 0;
};

}  // namespace engine
