#pragma once
// The device's vibration motor. Phones implement it; on desktop and in tests it only logs.
namespace engine {

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

class LogVibration : public Vibration {
public:
    void Vibrate(int milliseconds) override;
    int Count() const { return _count; }

private:
    int _count = 0;
};

} // namespace engine
