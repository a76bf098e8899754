#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/sprite/Color.h"
#include "engine/ui/TextGeometry.h"

namespace engine {

// Text placed in the world (a brick's hit count, a counter over the board): a box of `size`
// world units centred on the object, font size in world units, drawn among the sprites by
// sorting order.
class WorldText final : public Component {
public:
    WorldText();

    const std::string& GetText() const { return _geometry.GetText(); }
    void SetText(std::string text) { _geometry.SetText(std::move(text)); }
    float FontSize() const { return _geometry.Settings().fontSize; }
    void SetFontSize(float size) { _geometry.SetFontSize(size); }
    TextAnchor Alignment() const { return _geometry.Settings().alignment; }
    void SetAlignment(TextAnchor alignment) { _geometry.SetAlignment(alignment); }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    Rect LocalRect() const { return {-_size.x * 0.5f, -_size.y * 0.5f, _size.x, _size.y}; }
    TextInfo& ForceMeshUpdate() { return _geometry.ForceMeshUpdate(LocalRect()); }
    TextInfo& GetTextInfo() { return _geometry.Info(); }
    void UpdateVertexData() { _geometry.UpdateVertexData(); }
    const std::vector<Vector3>& DisplayedVertices() { return _geometry.DisplayedVertices(LocalRect()); }

private:
    TextGeometry _geometry;
    Vector2 _size{1.0f, 1.0f};
    Color _color = Color::White();
    int _sortingOrder = 0;
};

}  // namespace engine
