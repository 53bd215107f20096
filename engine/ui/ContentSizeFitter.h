#pragma once
// Sizes its own rect to the preferred (or minimum) size its contents ask for, per axis, keeping
// the anchors (a list content that grows with its rows, a label that hugs its text).
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component, public ILayoutController {
public:
    FitMode HorizontalFit() const { return fit_[0]; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode m) { fit_[0] = m, SetDirty(); }
    void SetVerticalFit(FitMode m) { fit_[1] = m, SetDirty(); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsOwnSize() const override { return true; }
    std::unique_ptr<Component> Clone() const override;

protected:
    void OnEnable() override { SetDirty(); }
    void LateUpdate() override { LayoutRebuilder::RebuildDirty(); }

private:
    void SetDirty();
    void Fit(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace engine
