#pragma once
// Pointer routing. Down, drag, up and click go to the topmost raycast target under the pointer;
// each event goes to the first object from the hit upwards that handles it. The pressed target
// keeps the pointer until release; a drag starts once the pointer has moved past a small threshold.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Graphic;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;      // canvas units
    Vec2 delta;         // since the last event
    Vec2 pressPosition; // where the press began
    GameObject* pointerCurrentRaycast = nullptr;
    GameObject* pointerPress = nullptr; // receiver of down / up / click
    GameObject* pointerDrag = nullptr;  // receiver of drag events
    bool dragging = false;
    bool eligibleForClick = false;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

class EventSystem {
public:
    // Pointer input in canvas units.
    static void PointerDown(Vec2 canvasPoint, int pointerId = 0);
    static void PointerMove(Vec2 canvasPoint, int pointerId = 0);
    static void PointerUp(Vec2 canvasPoint, int pointerId = 0);

    // Topmost raycast target under the point across all canvases, or null.
    static Graphic* Raycast(Vec2 canvasPoint);
    // All hits, topmost first.
    static void RaycastAll(Vec2 canvasPoint, std::vector<Graphic*>& out);

    static bool IsPointerDown(int pointerId = 0);
    static Vec2 PointerPosition(int pointerId = 0);
    static GameObject* PressedObject(int pointerId = 0);
    static float DragThreshold() { return dragThreshold_; }
    static void SetDragThreshold(float units) { dragThreshold_ = units; }
    // While false, input is ignored (a full-screen touch block).
    static void SetEnabled(bool enabled) { enabled_ = enabled; }
    static bool Enabled() { return enabled_; }
    static void Reset();

    // The first object from go upwards with a component implementing Handler.
    template <typename Handler> static GameObject* FindHandler(GameObject* go) {
        for (GameObject* g = go; g; g = g->Parent()) {
            if (g->IsDestroyed()) continue;
            for (auto& c : g->Components())
                if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return g;
        }
        return nullptr;
    }

private:
    static inline float dragThreshold_ = 10.0f;
    static inline bool enabled_ = true;
};

} // namespace engine
