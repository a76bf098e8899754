#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextGeometry.h"

namespace engine {

// A label in a widget tree: UTF-8 content laid out in the rectangle with the game's font
// metrics (so sizes are the same with or without a renderer).
class Text final : public Graphic {
public:
    const std::string& GetText() const { return _geometry.GetText(); }
    void SetText(std::string text) { _geometry.SetText(std::move(text)); }
    float FontSize() const { return _geometry.Settings().fontSize; }
    void SetFontSize(float size) { _geometry.SetFontSize(size); }
    TextAnchor Alignment() const { return _geometry.Settings().alignment; }
    void SetAlignment(TextAnchor alignment) { _geometry.SetAlignment(alignment); }
    bool WordWrap() const { return _geometry.Settings().wrap; }
    void SetWordWrap(bool wrap) { _geometry.SetWrap(wrap); }
    float LineSpacing() const { return _geometry.Settings().lineSpacing; }
    void SetLineSpacing(float spacing) { _geometry.SetLineSpacing(spacing); }

    float PreferredWidth() const { return _geometry.PreferredWidth(); }
    // Height when wrapped to the current rectangle width.
    float PreferredHeight() const;
    float PreferredHeightFor(float width) const { return _geometry.PreferredHeight(width); }
    // Width of the drawn characters.
    float RenderedWidth();

    TextInfo& ForceMeshUpdate();
    TextInfo& GetTextInfo() { return _geometry.Info(); }
    void UpdateVertexData() { _geometry.UpdateVertexData(); }
    const std::vector<Vector3>& DisplayedVertices();
    TextGeometry& Geometry() { return _geometry; }

private:
    TextGeometry _geometry;
};

}  // namespace engine
