#pragma once

#include <string>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/TextInfo.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// The text content and settings shared by widget texts and world texts, and their mesh. The mesh
// is rebuilt when the content, a setting or the rectangle changes; vertices handed back with
// UpdateVertexData are what is drawn until the next rebuild.
class TextGeometry final {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    const TextLayoutSettings& Settings() const { return _settings; }
    void SetFontSize(float size);
    void SetAlignment(TextAnchor alignment);
    void SetWrap(bool wrap);
    void SetLineSpacing(float spacing);

    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    // Builds the mesh for the rectangle (when anything changed since the last build) and drops
    // vertices handed back earlier.
    TextInfo& ForceMeshUpdate(const Rect& rect);
    // The last built mesh, for editing.
    TextInfo& Info() { return _info; }
    const TextInfo& Info() const { return _info; }
    void UpdateVertexData() {
        _uploaded = _info.vertices;
        _hasUploaded = true;
    }
    // What to draw for the rectangle: handed-back vertices while still valid, else a fresh mesh.
    const std::vector<Vector3>& DisplayedVertices(const Rect& rect);

private:
    void Invalidate() { _dirty = true; }

    std::string _text;
    TextLayoutSettings _settings;
    TextInfo _info;
    Rect _builtFor;
    bool _dirty = true;
    std::vector<Vector3> _uploaded;
    bool _hasUploaded = false;
};

}  // namespace engine
