/*
 * Keeps the process-wide settings and requests in one State object and builds the platform, path
 * and link functions on it. Setting the data folder also moves DataFiles, which holds its own copy
 * of the path. A link must pass IsAcceptedUrl before OpenURL gives it to the installed handler, or
 * to LogOnly when there is none. Quitting and content errors only set flags that the caller has to
 * poll. The state has no lock.
 */
#include "engine/core/Application.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/core/DataFiles.h"
#include "engine/core/Log.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

// Handed to posix_spawnp so that the browser starts with this process's environment.
extern char** environ;

namespace engine {
namespace {

// The initial values here are also what Application::Reset goes back to. An unset dataPath means
// the default folder, which is different from a path set to an empty string.
struct State {
    std::optional<std::string> dataPath;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Application::OpenUrlHandler openUrl;
    bool quitRequested = false;
    std::string contentError;
};

// Built on the first call, so it can be used even while other statics are still being initialised.
State& S() {
    // Reset by EngineState::Reset (engine/core/EngineState.cpp): add new statics there.
    static State state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[i]) return false;
    }
    return true;
}

bool IsAcceptedUrl(std::string_view url) {
    size_t schemeLength = 0;
    for (std::string_view scheme : {"http://", "https://"})
        if (StartsWithNoCase(url, scheme)) schemeLength = scheme.size();
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    for (const char c : url) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the <= 0x20
        // test without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

// Printable form for log lines: control characters shown as '?'.
std::string Printable(std::string_view text) {
    // Cut to 200 bytes first, so a huge refused link cannot flood the log.
    std::string out(text.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

bool LogOnly(const std::string& url) {
    Log::Info("OpenURL: " + url);
    return true;
}

}  // namespace

// The iPhone test has to come before the plain __APPLE__ one, because both hold on that platform.
// A target that matches no branch reports LinuxPlayer.
RuntimePlatform Application::platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return RuntimePlatform::IPhonePlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

std::string Application::version() { return ISLE_VERSION; }

std::string Application::DefaultPersistentDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are to be ignored.
    if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / "islemine").string();
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // Without HOME the folder comes from the user's password entry, and if that is missing
        // too, from the current directory.
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return (std::filesystem::path(home ? home : ".") / ".local" / "share" / "islemine").string();
}

// The default is worked out again on each call and is not passed on to DataFiles; only
// SetPersistentDataPath does that.
std::string Application::persistentDataPath() {
    const auto& path = S().dataPath;
    return path ? *path : DefaultPersistentDataPath();
}

// The new path is stored here and in DataFiles before the folder is created, so both keep it even
// when this returns false.
bool Application::SetPersistentDataPath(const std::string& path) {
    S().dataPath = path;
    DataFiles::SetFolder(path);
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path, ec)) {
        Log::Error("Application: cannot create the data folder " + path + ": " +
                   (ec ? ec.message() : std::string("not a directory")));
        return false;
    }
    return true;
}

void Application::Reset() {
    S() = State{};
    // DataFiles keeps its folder outside State, so it has to be cleared separately. Named file
    // operations are then refused until a folder is set again.
    DataFiles::SetFolder({});
}

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { S().targetFrameRate = framesPerSecond; }
float Application::FixedFrameInterval() {
    const int fps = targetFrameRate();
    // A rate of 50 gives 0.02 s; 0 and the initial -1 both give 1/60 s.
    return fps > 0 ? 1.0f / static_cast<float>(fps) : 1.0f / 60.0f;
}
int Application::vSyncCount() { return S().vSyncCount; }
void Application::SetVSyncCount(int count) { S().vSyncCount = count; }

NetworkReachability Application::internetReachability() { return S().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { S().reachability = reachability; }

bool Application::OpenURL(const std::string& url) {
    if (!IsAcceptedUrl(url)) {
        Log::Error("OpenURL: refused '" + Printable(url) + "' (only http and https links)");
        return false;
    }
    const auto& handler = S().openUrl;
    // The result is the handler's own, so an accepted link can still return false.
    return handler ? handler(url) : LogOnly(url);
}

void Application::SetOpenUrlHandler(OpenUrlHandler handler) { S().openUrl = std::move(handler); }

bool Application::LaunchBrowser(const std::string& url) {
    // argv needs writable char pointers, hence the local copies. The link is a single argument, so
    // no character in it is split or expanded.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so rc is used here and not errno.
    if (rc != 0) {
        Log::Error("OpenURL: cannot start xdg-open: " + std::string(std::strerror(rc)));
        return false;
    }
    // Waiting on a detached thread keeps the caller from blocking and the finished child from
    // staying a zombie. The exit status is dropped, so true means that the program started, not
    // that a page opened.
    std::thread([pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    Log::Info("OpenURL: " + url);
    return true;
}

void Application::Quit() { S().quitRequested = true; }
bool Application::IsQuitRequested() { return S().quitRequested; }
void Application::ClearQuitRequest() {
    S().quitRequested = false;
    S().contentError.clear();
}

void Application::ReportContentError(const std::string& message) {
    Log::Error("Content error: " + message);
    // Later errors are logged but do not replace the first one.
    if (S().contentError.empty()) S().contentError = message;
    S().quitRequested = true;
}
// Refers to the live state: copy the text if it is needed after ClearQuitRequest or Reset.
const std::string& Application::ContentError() { return S().contentError; }

}  // namespace engine
