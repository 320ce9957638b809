#pragma once
#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The running application: platform, version, data folder, frame pacing,
// network setting, opening links and quitting.
class Application {
public:
    using OpenUrlHandler = std::function<bool(const std::string& url)>;

    static RuntimePlatform platform();
    static std::string version();

    // The data folder; until set, the default below.
    static std::string persistentDataPath();
    // $XDG_DATA_HOME/islemine, else ~/.local/share/islemine.
    static std::string DefaultPersistentDataPath();
    // Sets the data folder, creates it and points DataFiles at it. False (logged)
    // when the folder cannot be created.
    static bool SetPersistentDataPath(const std::string& path);

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // The frame step of runs that do not follow the wall clock (headless, scripted input):
    // 1 / targetFrameRate, or 1/60 s while no rate is set.
    static float FixedFrameInterval();
    static int vSyncCount();
    static void SetVSyncCount(int count);

    // A setting, not a probe: nothing here touches the network.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Hands http:// and https:// links without spaces or control characters to
    // the handler; anything else is refused with one log line. Returns whether
    // the link was accepted and handled.
    static bool OpenURL(const std::string& url);
    // The default handler only logs the link; a desktop backend installs
    // LaunchBrowser. An empty handler restores the default.
    static void SetOpenUrlHandler(OpenUrlHandler handler);
    // Starts "xdg-open <url>" directly (no shell) and reaps it in the background.
    static bool LaunchBrowser(const std::string& url);

    static void Quit();
    static bool IsQuitRequested();
    // The frame loop clears a handled request and any content error (and tests between cases).
    static void ClearQuitRequest();
    // Content the game cannot run without failed to load (a scene, or a file it needs): logged
    // with the file, kept for the exit code, and the run is asked to stop.
    static void ReportContentError(const std::string& message);
    // The first content error since the last clear, or empty.
    static const std::string& ContentError();
    // Back to how the process starts (default data folder, frame rate, reachability, link handler).
    static void Reset();

    static bool isPlaying() { return true; }
};

}  // namespace engine
