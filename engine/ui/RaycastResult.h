#pragma once

namespace engine {

class GameObject;
class Graphic;

// One widget under a screen point; results come top-most first.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int depth = 0;  // draw position within the sorting order: higher is drawn later, on top
};

}  // namespace engine
