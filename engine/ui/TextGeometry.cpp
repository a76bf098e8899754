/*
 * Holds text and layout settings and turns them into four-cornered character meshes. Setters only
 * mark the mesh dirty, and only on a real change, so several edits cost one rebuild when
 * DisplayedVertices is next called. Edited vertices replace the built ones until a rebuild clears
 * them.
 */
#include "engine/ui/TextGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Utf8.h"

namespace engine {

void TextGeometry::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        Invalidate();
    }
}

void TextGeometry::SetFontSize(float size) {
    // Negative, infinite and NaN sizes become 0; a stored NaN would also differ from itself and
    // mark the mesh dirty on every call.
    const float clean = std::isfinite(size) ? std::max(size, 0.0f) : 0.0f;
    if (clean != _settings.fontSize) {
        _settings.fontSize = clean;
        Invalidate();
    }
}

void TextGeometry::SetAlignment(TextAnchor alignment) {
    if (alignment != _settings.alignment) {
        _settings.alignment = alignment;
        Invalidate();
    }
}

void TextGeometry::SetWrap(bool wrap) {
    if (wrap != _settings.wrap) {
        _settings.wrap = wrap;
        Invalidate();
    }
}

void TextGeometry::SetLineSpacing(float spacing) {
    if (spacing != _settings.lineSpacing) {
        _settings.lineSpacing = spacing;
        Invalidate();
    }
}

float TextGeometry::PreferredWidth() const {
    return TextLayout::PreferredWidth(DecodeUtf8(_text), _settings.fontSize);
}

float TextGeometry::PreferredHeight(float width) const {
    return TextLayout::PreferredHeight(DecodeUtf8(_text), _settings, width);
}

// Lays the text out anew on every call and overwrites the stored info in place, so indices and
// iterators into the earlier vertices must not be kept.
TextInfo& TextGeometry::ForceMeshUpdate(const Rect& rect) {
    const std::u32string text = DecodeUtf8(_text);
    const TextLayoutResult layout =
        TextLayout::Layout(text, _settings, rect.x, rect.y, rect.width, rect.height);
    _info = TextInfo{};
    _info.characterCount = static_cast<int>(layout.characters.size());
    _info.lineCount = layout.lineCount;
    _info.bounds = {layout.xMin, layout.yMin, layout.xMax - layout.xMin, layout.yMax - layout.yMin};
    _info.characterInfo.reserve(layout.characters.size());
    for (const LaidOutCharacter& laid : layout.characters) {
        CharacterInfo info;
        info.character = laid.character;
        info.isVisible = laid.isVisible;
        info.lineNumber = laid.lineIndex;
        info.baseLine = laid.baseline;
        info.ascender = laid.top;
        info.descender = laid.bottom;
        info.bottomLeft = {laid.left, laid.bottom, 0.0f};
        info.topLeft = {laid.left, laid.top, 0.0f};
        info.topRight = {laid.right, laid.top, 0.0f};
        info.bottomRight = {laid.right, laid.bottom, 0.0f};
        if (laid.isVisible) {
            // Only visible characters add vertices, so the index is not four times the character's
            // position: if the second of three is invisible, the first starts at 0 and the third
            // at 4.
            info.vertexIndex = static_cast<int>(_info.vertices.size());
            _info.vertices.insert(_info.vertices.end(),
                                  {info.bottomLeft, info.topLeft, info.topRight, info.bottomRight});
        }
        _info.characterInfo.push_back(info);
    }
    _builtFor = rect;
    _dirty = false;
    // Edited vertices match the previous layout, so they are dropped with it.
    _hasUploaded = false;
    _uploaded.clear();
    return _info;
}

const std::vector<Vector3>& TextGeometry::DisplayedVertices(const Rect& rect) {
    // The rectangle is compared here because no setter reports a resize; moving it also forces a
    // rebuild, as vertices include its origin.
    if (_dirty || rect != _builtFor) {
        ForceMeshUpdate(rect);
    }
    return _hasUploaded ? _uploaded : _info.vertices;
}

}  // namespace engine
