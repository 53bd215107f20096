#pragma once
// Sizes an element to its parent's width (or height) minus an offset, keeping its anchors; done
// when shown with _defaultOffset, and on request.
#include "engine/ui/RectTransform.h"

class ScaleByParent : public engine::Component {
public:
    float _defaultOffset = 0;
    bool _byParentW = true; // width from the parent's width, else height from its height

    void Fit(float offset);

protected:
    void OnEnable() override { Fit(_defaultOffset); }
};
