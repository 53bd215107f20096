/*
 * Shows _on for ON and _off for anything else.
 */
#include "ui/ImageState.h"

void ImageState::SetState(IMGState state) {
    if (!_image) _image = GetComponent<engine::UIImage>();
    if (!_image) return;
    _image->SetSprite(state == IMGState::ON ? _on : _off);
}
