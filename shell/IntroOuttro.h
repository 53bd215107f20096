#pragma once
// The entrance/exit contract shared by screens, popups and the motion components of ui/.
// Screens implement IScreen (activated by ShowIntro, deactivated by ShowOuttro); slide-and-fade
// components implement IIntro and IOuttro; UIAnim, which drives an element's pair with its
// buttons blocked, implements IUIAnim so the shell's popups can play it without knowing ui/.
#include <functional>

using UICallback = std::function<void()>;

class IIntro {
public:
    virtual ~IIntro() = default;
    virtual void ShowIntro(UICallback callbackOnComplete) = 0;
};

class IOuttro {
public:
    virtual ~IOuttro() = default;
    virtual void ShowOuttro(UICallback callbackOnComplete) = 0;
};

// A screen of the game: ShowIntro activates it, ShowOuttro deactivates it; each calls back at
// once or after the screen's own motion.
class IScreen : public IIntro, public IOuttro {};

// An element's intro/outro driver (UIAnim). Each request calls back exactly once.
class IUIAnim {
public:
    virtual ~IUIAnim() = default;
    virtual void ShowIntro(UICallback callbackOnComplete) = 0;
    virtual void ShowOuttro(UICallback callbackOnComplete) = 0;
};
