/*
 * Ties one callback to a button's clicks; listening on a null button just drops the previous
 * listener.
 */
#include "modes/common/DoneListener.h"

#include "engine/ui/Button.h"

void DoneListener::Listen(engine::Button* b, UICallback fn) {
    Stop();
    if (!b) return;
    _button = b;
    _id = b->onClick.Add(std::move(fn));
}

void DoneListener::Stop() {
    if (auto* b = _button.Get(); b && _id) b->onClick.Remove(_id);
    _button = {};
    _id = 0;
}
