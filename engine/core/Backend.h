#pragma once
#include <string>

namespace engine {

class World;

// What a platform front gives the frame loop: events in, frame out, and the clock between frames.
class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;
    // Called once the world exists; the backend adds its systems (input, drawing, sound).
    virtual bool Start(World& world, std::string& error) = 0;
    // Reads platform events (input, focus, close) before the frame.
    virtual void PumpEvents(World& world) = 0;
    // Shows the finished frame.
    virtual void Present(World& world) = 0;
    // Seconds since the last frame, in real time (the headless backend answers with its virtual clock).
    virtual float FrameDeltaTime() = 0;
    // The player closed the window.
    virtual bool CloseRequested() const { return false; }
    // Writes the last frame as PNG; false when this backend cannot.
    virtual bool CaptureScreenshot(const std::string& /*file*/, std::string& /*error*/) { return false; }
    virtual void Shutdown(World& /*world*/) {}
};

}  // namespace engine
