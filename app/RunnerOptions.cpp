/*
 * Turns command line arguments into a RunnerOptions through two lookup tables, one for flags and
 * one for options with a value. The table entries point straight into the result being built, so a
 * match writes its field at once. Parsing stops at the first argument it cannot accept and reports
 * it in the error; fields set before that keep their values. The help text is written by hand
 * around a generated list of settings, so a new option needs both a table entry and a help entry.
 */
#include "app/RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "app/GameSettings.h"

namespace app {
namespace {

// The whole text must be one number: "2.5s" stops at the 's' and fails, and so does an empty text.
// from_chars also reads "nan" and "inf", which would slip past a check such as seconds <= 0, hence
// the isfinite test. The output may be written even when the result is false, so callers read into
// a local first.
bool ParseDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && next == end && std::isfinite(out);
}

// Base ten with an optional minus; a leading plus or space, trailing characters and values beyond
// 64 bits fail. Ranges are left to the caller, since "-5" is read without complaint.
bool ParseInteger(const std::string& text, std::int64_t& out) {
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && next == end;
}

// For "720x1280" the 'x' is at 3, so the parts are "720" and "1280". Width and height are written
// together or not at all. A second 'x' ends up in the height part and makes it fail.
bool ParseScreen(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    std::int64_t w = 0;
    std::int64_t h = 0;
    // The npos test has to come first: npos + 1 wraps to 0, so without it "1080" would be read as
    // both width and height. The upper limit also keeps both casts to int within range.
    if (x == std::string::npos || !ParseInteger(text.substr(0, x), w) ||
        !ParseInteger(text.substr(x + 1), h) || w <= 0 || h <= 0 || w > 100000 || h > 100000) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

// An option given twice keeps its last value. --help does not end the parse, so a bad option after
// it still gives an error.
RunnerOptionsResult ParseRunnerOptions(const std::vector<std::string>& arguments) {
    RunnerOptionsResult result;
    RunnerOptions& o = result.options;
    using Setter = std::function<bool(const std::string&)>;
    // The setter lives longer than this call, but its capture refers to the field passed in, so it
    // stays valid as long as result does. An empty path is refused, because an empty field is how
    // an option not given looks.
    auto path = [](std::filesystem::path& target) {
        return Setter([&target](const std::string& v) {
            target = v;
            return !v.empty();
        });
    };
    // The optional is filled only by a good value, as HasRunLength takes any filled one for a
    // limit on the run.
    auto positiveSeconds = [](std::optional<double>& target) {
        return Setter([&target](const std::string& v) {
            double seconds = 0;
            if (!ParseDouble(v, seconds) || seconds <= 0) {
                return false;
            }
            target = seconds;
            return true;
        });
    };
    // A flag can only be switched on; there is no form that turns one off again.
    const std::map<std::string, bool*> flags = {{"--headless", &o.headless},
                                                {"--help", &o.help},
                                                {"-h", &o.help},
                                                {"--autoplay", &o.autoplay},
                                                {"--autoplay-errands", &o.autoplayErrands},
                                                {"--wall-clock", &o.wallClock}};
    // Each setter stores the value and returns true, or returns false to have the loop below
    // report a bad value. The setters hold references into result, so they must not be kept beyond
    // this call.
    const std::map<std::string, Setter> withValue = {
        {"--data-dir", path(o.dataDir)},
        {"--settings", path(o.settingsFile)},
        {"--script", path(o.scriptFile)},
        {"--dump-prefs", path(o.dumpPrefs)},
        {"--dump-ml", path(o.dumpMl)},
        {"--dump-log", path(o.dumpLog)},
        {"--dump-ui", path(o.dumpUi)},
        {"--screenshot", path(o.screenshot)},
        {"--scene",
         [&o](const std::string& v) {
             o.scene = v;
             return !v.empty();
         }},
        {"--frame-time",
         [&o](const std::string& v) {
             double seconds = 0;
             // The limit of 10 seconds keeps the nanosecond count far inside 64 bits.
             if (!ParseDouble(v, seconds) || seconds <= 0 || seconds > 10) {
                 return false;
             }
             // "0.01" becomes 10,000,000 ns. A positive value under half a nanosecond rounds to 0
             // and is refused on the next line, so a frame always lasts some time.
             o.frameTime = std::chrono::nanoseconds{std::llround(seconds * 1e9)};
             return o.frameTime.count() > 0;
         }},
        {"--frames",
         [&o](const std::string& v) {
             std::int64_t frames = 0;
             if (!ParseInteger(v, frames) || frames <= 0) {
                 return false;
             }
             o.frames = frames;
             return true;
         }},
        {"--game-seconds", positiveSeconds(o.gameSeconds)},
        {"--real-seconds", positiveSeconds(o.realSeconds)},
        {"--device-time",
         [&o](const std::string& v) {
             std::int64_t ms = 0;
             // Any 64-bit value is accepted, negative ones included, which are instants before
             // 1970.
             if (!ParseInteger(v, ms)) {
                 return false;
             }
             o.deviceTimeMs = ms;
             return true;
         }},
        {"--screen", [&o](const std::string& v) { return ParseScreen(v, o.screenWidth, o.screenHeight); }},
        {"--dpi",
         [&o](const std::string& v) {
             double dpi = 0;
             // Bounded on both sides before it is narrowed to float.
             if (!ParseDouble(v, dpi) || dpi <= 0 || dpi > 2000) {
                 return false;
             }
             o.screenDpi = static_cast<float>(dpi);
             return true;
         }},
        {"--levels",
         [&o](const std::string& v) {
             std::int64_t levels = 0;
             // Zero passes here, unlike for --frames, because it means no limit.
             if (!ParseInteger(v, levels) || levels < 0 || levels > 100000) {
                 return false;
             }
             o.autoplayLevels = static_cast<int>(levels);
             return true;
         }},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        // Only names starting with "--" are split, and at the first '=', so "--settings=a=b" gives
        // the value "a=b". "-h=1" stays whole and ends as an unknown option.
        if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // Flags are looked up first because they must not use up the next argument.
        if (const auto flag = flags.find(name); flag != flags.end()) {
            if (value) {
                result.error = "option " + name + " takes no value";
                return result;
            }
            *flag->second = true;
            continue;
        }
        const auto setter = withValue.find(name);
        if (setter == withValue.end()) {
            result.error = "unknown option '" + name + "' (see --help)";
            return result;
        }
        // A missing value differs from an empty one: "--data-dir=" has a value, the empty text, so
        // the next argument is not taken for it.
        if (!value) {
            if (i + 1 >= arguments.size()) {
                result.error = "option " + name + " needs a value";
                return result;
            }
            // The next argument is taken whatever it looks like, which lets "--levels -1" reach
            // its range check but also makes "--scene --headless" name a scene "--headless".
            // Advancing i keeps the value from being read as an option.
            value = arguments[++i];
        }
        if (!setter->second(*value)) {
            result.error = "bad value '" + *value + "' for " + name;
            return result;
        }
    }
    return result;
}

// The defaults quoted in the text (1080x1920, 160, 3 levels, 0.0166667) repeat the initial values
// in RunnerOptions and have to be changed along with them.
std::string HelpText() {
    // Raw text, printed exactly as laid out here; a closing parenthesis directly followed by a
    // double quote would end it early.
    return R"(Usage: quendle [options]

Runs Quendle in a window until it is closed. With --headless (or where no window can be opened)
it runs without a window on a fixed frame time, so the same options and script give the same
run every time (unless --wall-clock).

Options:
  --headless             run without a window
  --data-dir DIR         the data folder (preferences, records, log); default
                         $XDG_DATA_HOME/quendle, else ~/.local/share/quendle
  --settings FILE        a settings override file (JSON); default settings.json in the data
                         folder when there is one
  --scene NAME           the first scene; default the starter scene when the game has one,
                         else an empty scene
  --frame-time SECONDS   real time one headless frame lasts (default 0.0166667, 60 per second)
  --wall-clock           headless: each frame waits for its turn on the wall clock and real time
                         is the system's, so network replies take as long as they do on a
                         device. The run is then not deterministic: the same options and script
                         may give another run
  --frames N             run N frames
  --game-seconds S       run until S seconds of game time have passed
  --real-seconds S       run until S seconds of real time have passed (headless: the frame
                         time summed, not the wall clock, unless --wall-clock)
  --script FILE          play a script of inputs (below)
  --device-time UNIX_MS  start the device calendar at this UTC instant (milliseconds); it then
                         moves with the run's real time. Default: the system clock
  --screen WxH           the screen size in pixels (default 1080x1920)
  --dpi DPI              the screen density in dots per inch (default 160)
  --dump-prefs FILE      at exit, write the preferences as one JSON object
  --dump-ml FILE         at exit, write the player-modelling features, probabilities and model
                         results as one JSON object
  --dump-log FILE        at exit, write every log line of the run
  --dump-ui FILE         at exit, write the widget tree
  --screenshot FILE      at exit, write the last frame as PNG (drawn offscreen: no display needed)
  --autoplay             the game plays itself: it answers a fresh install's consent pop-up
                         yes, presses the menu's play button (unless a --script is given),
                         aims at the lowest brick and shoots whenever it
                         may, and logs one line per level end ("Autoplay: level L, V volleys,
                         won|lost|endless end")
  --autoplay-errands     with --autoplay, also claim a quest chest in the menu whenever one is
                         claimable and prepare a power-up at each level's first shot, bought
                         with gold when none is left ("Autoplay: claiming/claimed a quest
                         chest", "Autoplay: buying/bought power-up NAME")
  --levels N             with --autoplay, end the run after N level ends (default 3; 0: no limit)
  --help, -h             print this text

The first run length reached ends the run. Without any, a scripted run ends with its script, an
autoplay run after its levels and any other one after 600 frames. Options also take the form --name=value.

Script: one command a line; '#' starts a comment.
  tap X Y         press and release at the screen point (pixels, origin at the bottom left)
  click PATH      click the widget at the path of object names, e.g. Canvas/Menu/PlayButton
  key NAME        press and release a key (letters, digits, Space and Backspace also type into
                  a focused field): A-Z, Alpha0-Alpha9, Space, Return, Escape, Backspace,
                  Tab, Delete, LeftArrow, RightArrow, UpArrow, DownArrow, LeftShift, RightShift,
                  LeftControl, RightControl, F1-F12
  wait SECONDS    let that much real time pass: frames run, or none while the app is paused
  wait-for PATH   let frames run until the object at the path is active (at most 60 s of real
                  time; then it counts as an input not handled)
  wait-frames N   let N frames run
  pause           the app goes to the background (OnApplicationPause(true))
  resume          the app comes back (OnApplicationPause(false))
  focus-lost      the app loses focus (OnApplicationFocus(false))
  focus-gained    the app regains focus (OnApplicationFocus(true))
  quit            end the run (OnApplicationQuit)

Settings: each record below is read from assets/config/NAME.json, then from the member NAME of
the settings file, member by member, e.g. {"GameBackend": {"caFile": "/etc/ssl/ca.pem"}}. A
member of the wrong type, or one that its record does not have, ends the run before it starts.
)" + GameSettings().Describe(96) +
           R"(
Exit status: 0 after a run; 1 when a scripted tap or click found nothing to take it; 2 for a bad
command line, script or settings file.
)";
}

}  // namespace app
