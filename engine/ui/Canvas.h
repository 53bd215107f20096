#pragma once
// A canvas: the root of a UI tree, sized to the screen in reference units (1080x1920 by default,
// matched on width or height). Canvases draw in sort order, each subtree in sibling order.
#include "engine/ui/DrawContext.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

class Canvas : public Component {
public:
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r) { reference_ = r; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }

    float ScaleFactor() const; // viewport pixels per canvas unit
    // The scale factor of a canvas with this reference resolution and match over a viewport.
    static float ScaleFor(Vec2 viewport, Vec2 reference = kDefaultReference,
                          float match = kDefaultMatch);
    static constexpr Vec2 kDefaultReference{1080, 1920};
    static constexpr float kDefaultMatch = 0.5f;
    Vec2 Size() const; // canvas size in canvas units
    Vec2 ScreenToCanvas(Vec2 viewportPixels) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;

    // Sizes the root rect to the screen; the runtime calls it every frame before drawing.
    void LayoutRoot();
    void Draw(DrawContext& ctx);

    // Active canvases, lowest sort order first (stable by creation).
    static std::vector<Canvas*> All();
    // The viewport in pixels that every canvas fills (set by the runtime).
    static void SetViewport(Vec2 pixels);
    static Vec2 Viewport();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortOrder_ = 0;
    Vec2 reference_ = kDefaultReference;
    float match_ = kDefaultMatch;
    uint64_t serial_ = 0;
};

// Creates a root object with a RectTransform and a Canvas.
Canvas* NewCanvas(const std::string& name, int sortOrder = 0, GameObject* parent = nullptr);

// Draws one subtree (used by Canvas::Draw and by captures of a single object).
void DrawSubtree(GameObject* go, DrawContext& ctx, const Mat3& parentWorld, float alpha);

} // namespace engine
