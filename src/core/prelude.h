#pragma once

// The game is written in the engine's terms and uses its names unqualified. The engine's types are declared here, so
// that a header which only holds handles to them need not include them.
namespace engine {

class Animator;
class BoxCollider;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Dropdown;
class Image;
class InputField;
class ParticleSystem;
class RectTransform;
class Renderer;
class SaveSettings;
class SceneObject;
class ScrollView;
class Slider;
class SpriteRenderer;
class Text;
class Toggle;
struct Sprite;

}  // namespace engine

namespace tolvane {

using namespace engine;

}  // namespace tolvane
