#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

// One character of a built text mesh, in the text's local space. Visible characters own four
// vertices from vertexIndex on: lower-left, upper-left, upper-right, lower-right.
struct CharacterInfo {
    char32_t character = 0;
    bool isVisible = false;
    int lineNumber = 0;
    int vertexIndex = -1;
    float baseLine = 0.0f;
    float ascender = 0.0f;
    float descender = 0.0f;
    Vector3 bottomLeft;
    Vector3 topLeft;
    Vector3 topRight;
    Vector3 bottomRight;
};

// The built mesh of a text: what a component that bends or animates characters reads, edits in
// `vertices`, and hands back with UpdateVertexData.
struct TextInfo {
    int characterCount = 0;
    int lineCount = 0;
    std::vector<CharacterInfo> characterInfo;
    std::vector<Vector3> vertices;
    Rect bounds;  // of the visible characters
};

}  // namespace engine
