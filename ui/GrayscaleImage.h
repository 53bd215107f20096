#pragma once
// Swaps a picture between its own sprite and a grey copy (locked items, spent rewards). The two
// copies are made when the element is first shown, only when it has an image with a sprite whose
// pixels are kept; before that SetState does nothing.
#include "engine/ui/UIImage.h"

class GrayscaleImage : public engine::Component {
public:
    void SetState(bool gray);
    bool HasCopies() const { return _colorSprite && _graySprite; }
    bool IsGray() const { return _gray; }

    // grey = 0.299 R + 0.587 G + 0.114 B, alpha kept.
    static engine::Image ToGray(const engine::Image& colour);
    // The sprite's own rectangle of its pixels; empty when it keeps none.
    static engine::Image CopyPixels(const engine::Sprite& sprite);

protected:
    void OnEnable() override;

private:
    void MakeCopies();

    engine::Handle<engine::UIImage> _image;
    std::shared_ptr<const engine::Sprite> _colorSprite, _graySprite;
    bool _tried = false;
    bool _gray = false;
};
