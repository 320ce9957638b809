/*
 * Turns the argument list into a CommandLine value, reading flags from left to right. Flags that
 * take a value pull in the following argument through one shared lambda, and numbers pass through
 * two strict helpers built on std::from_chars. The first problem ends the parse with error filled
 * and nullopt returned, so a half-filled result never reaches the caller. A repeated flag
 * overwrites its earlier value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace {

// Succeeds only if from_chars used up the whole text: "2.5" passes, "2.5s" stops at the s and
// fails, and empty text fails too. from_chars also reads "inf" and "nan", which is why isfinite is
// tested. out may already be changed when the result is false.
bool ParseNumber(const std::string& text, double& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Whole decimal numbers only: "1e3" stops at the e and fails, a leading plus is refused by
// from_chars, and a number too large for long long comes back with an error code.
bool ParseCount(const std::string& text, long long& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: islemine [--headless] [--data DIR] [--seconds S] [--frames N] [--input FILE]\n"
           "                [--screenshot FILE] [--fullscreen] [--verbose] [--log FILE]\n"
           "  --headless         run without a window (also when no display is present)\n"
           "  --data DIR         folder for saved progress (default: the user's data folder)\n"
           "  --seconds S        stop after S seconds of frame time\n"
           "  --frames N         stop after N frames\n"
           "  --input FILE       play scripted input from FILE\n"
           "  --screenshot FILE  write the last frame as PNG\n"
           "  --fullscreen       open the window full screen\n"
           "  --verbose          show every log line (default: warnings, errors and the run's status)\n"
           "  --log FILE         write the full log to FILE\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Captures i by reference, so handing out a value also moves the loop past it. With
        // "--frames" at i = 0 and "10" at 1, i becomes 1 here and the loop goes on at 2.
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--fullscreen") {
            cl.fullscreen = true;
        } else if (a == "--verbose") {
            cl.verbose = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing carries on after a help flag, so a bad flag later in the line still ends in
            // an error.
            cl.help = true;
        } else if (a == "--data") {
            const std::string* v = value("--data");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--data needs a folder";
                return std::nullopt;
            }
            cl.run.dataFolder = *v;
        } else if (a == "--seconds") {
            const std::string* v = value("--seconds");
            if (!v) return std::nullopt;
            // The number is written straight into cl, which is fine because cl is dropped on
            // failure. NaN has to be stopped inside ParseNumber, since NaN <= 0 is false.
            if (!ParseNumber(*v, cl.run.seconds) || cl.run.seconds <= 0) {
                error = "--seconds needs a positive number, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return std::nullopt;
            if (!ParseCount(*v, cl.run.frames) || cl.run.frames <= 0) {
                error = "--frames needs a positive whole number, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--input") {
            const std::string* v = value("--input");
            if (!v) return std::nullopt;
            cl.run.inputFile = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v) return std::nullopt;
            cl.run.screenshot = *v;
        } else if (a == "--log") {
            const std::string* v = value("--log");
            if (!v) return std::nullopt;
            // An empty name is refused because an empty logFile stands for no log at all.
            if (v->empty()) {
                error = "--log needs a file";
                return std::nullopt;
            }
            cl.logFile = *v;
        } else {
            error = "unknown flag '" + a + "'";
            return std::nullopt;
        }
    }
    return cl;
}
