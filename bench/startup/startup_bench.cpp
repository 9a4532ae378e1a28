// Measures how long programs take from their start until their main window is mapped on the X
// display, over several interleaved runs, and prints medians and their ratios.
//
//   startup_bench <program folder> <minimal window program> [runs] [program list]
//
// Timed side by side in every run, in an order that turns from run to run so that whatever the
// machine does meanwhile hits all of them alike: the minimal Qt window, the minimal main window
// with a menu bar, and every program of the pack: those named one a line in the program list, or
// without a list every executable file of the program folder. A program counts as started when a
// window of its own process is mapped; korimbo with the splash switched off shows nothing itself
// and is timed until the main menu it starts appears (two program starts in a row). Each run uses
// a fresh copy of the settings with the splash, music and first run off. Ratios are given against
// the minimal window and against startlap, the yardstick of the games.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Display
{
    xcb_connection_t *conn = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t netWmName = 0, netWmPid = 0, utf8 = 0;
};

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    auto cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

std::string windowTitle(const Display &d, xcb_window_t w)
{
    for (xcb_atom_t prop : {d.netWmName, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        auto cookie = xcb_get_property(d.conn, 0, w, prop, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
        xcb_get_property_reply_t *r = xcb_get_property_reply(d.conn, cookie, nullptr);
        if (r) {
            std::string s(static_cast<const char *>(xcb_get_property_value(r)),
                          std::size_t(xcb_get_property_value_length(r)));
            std::free(r);
            if (!s.empty())
                return s;
        }
    }
    return {};
}

std::optional<pid_t> windowPid(const Display &d, xcb_window_t w)
{
    auto cookie = xcb_get_property(d.conn, 0, w, d.netWmPid, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t *r = xcb_get_property_reply(d.conn, cookie, nullptr);
    std::optional<pid_t> pid;
    if (r && xcb_get_property_value_length(r) == 4)
        pid = pid_t(*static_cast<uint32_t *>(xcb_get_property_value(r)));
    std::free(r);
    return pid;
}

// Starts the program and returns the milliseconds until its window is mapped: a window with the
// given title, or without a title a window of the started process itself. Then ends every process
// that took part.
std::optional<double> timeStart(Display &d, const std::string &program, const std::string &argument,
                                const std::string &title, const fs::path &folder)
{
    while (xcb_generic_event_t *e = xcb_poll_for_event(d.conn))
        std::free(e);
    const auto started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        if (argument.empty())
            execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        else
            execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    std::optional<double> result;
    const auto deadline = started + std::chrono::seconds(20);
    while (!result && Clock::now() < deadline) {
        xcb_generic_event_t *e = xcb_poll_for_event(d.conn);
        if (!e) {
            usleep(200);
            continue;
        }
        if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(e);
            const auto mapped = Clock::now();
            const auto pid = windowPid(d, map->window);
            if (title.empty() ? pid == child : windowTitle(d, map->window) == title) {
                result = std::chrono::duration<double, std::milli>(mapped - started).count();
                if (pid && *pid != child)
                    kill(*pid, SIGTERM);
            }
        }
        std::free(e);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    usleep(150 * 1000); // let the windows go before the next run
    return result;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The programs to time: the names in the list file, or every executable file of the folder.
std::vector<std::string> programsToTime(const fs::path &bin, const char *listFile)
{
    std::vector<std::string> names;
    if (listFile) {
        std::ifstream list(listFile);
        for (std::string line; std::getline(list, line);)
            if (!line.empty() && fs::is_regular_file(bin / line))
                names.push_back(line);
    } else {
        for (const auto &entry : fs::directory_iterator(bin)) {
            const fs::path &p = entry.path();
            if (entry.is_regular_file() && p.extension() != ".so" && access(p.c_str(), X_OK) == 0)
                names.push_back(p.filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// A private copy of the program folder (programs, modules, data), without the player's settings.
void copyProgramFolder(const fs::path &from, const fs::path &to)
{
    fs::create_directories(to);
    for (const auto &entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (name == "korimbo.cfg" || name.ends_with(".lock"))
            continue;
        fs::copy(entry.path(), to / name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench <program folder> <minimal window program> [runs] [program list]\n");
        return 2;
    }
    const fs::path bin = fs::absolute(argv[1]);
    const std::string minimal = fs::absolute(argv[2]).string();
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    const std::vector<std::string> programs = programsToTime(bin, argc > 4 ? argv[4] : nullptr);
    if (std::find(programs.begin(), programs.end(), "startlap") == programs.end()) {
        std::fprintf(stderr, "startup_bench: no startlap in %s\n", bin.c_str());
        return 1;
    }

    Display d;
    int screen = 0;
    d.conn = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(d.conn)) {
        std::fprintf(stderr, "startup_bench: no X display\n");
        return 1;
    }
    d.root = xcb_setup_roots_iterator(xcb_get_setup(d.conn)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(d.conn, d.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(d.conn);
    d.netWmName = atom(d.conn, "_NET_WM_NAME");
    d.netWmPid = atom(d.conn, "_NET_WM_PID");

    // A private program folder with quiet settings.
    const fs::path folder = fs::temp_directory_path() / ("korimbo-startup-" + std::to_string(getpid()));
    copyProgramFolder(bin, folder);

    struct Subject
    {
        std::string label;
        std::string program;
        std::string argument;
        std::string title; // empty: the started process's own window
        bool game = false;  // held to the target against startlap
        std::vector<double> ms;
    };
    std::vector<Subject> subjects = {
        {"minimal Qt window", minimal, "", "Minimal window", false, {}},
        {"minimal main window with menu bar", minimal, "--menu", "Minimal main window", false, {}},
        // The price of Qt's Hungarian texts, which every program of the pack loads.
        {"minimal Qt window + Qt's Hungarian", minimal, "--hungarian", "Minimal window", false, {}},
    };
    std::size_t startlapIndex = 0;
    for (const std::string &name : programs) {
        if (name == "korimbo") {
            subjects.push_back({"korimbo (splash off) to main menu", (folder / name).string(), "", "Korimbo - Főmenü",
                                false, {}});
        } else {
            if (name == "startlap")
                startlapIndex = subjects.size();
            subjects.push_back({name, (folder / name).string(), "", "", name != "startlap", {}});
        }
    }

    for (int run = -1; run < runs; ++run) { // run -1 warms the caches and is not counted
        for (std::size_t i = 0; i < subjects.size(); ++i) {
            Subject &s = subjects[(i + std::size_t(run + 1)) % subjects.size()];
            std::ofstream(folder / "korimbo.cfg", std::ios::trunc)
                << "[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\nMusic=0\r\n";
            const auto ms = timeStart(d, s.program, s.argument, s.title, folder);
            if (!ms) {
                std::fprintf(stderr, "startup_bench: %s showed no window\n", s.label.c_str());
                fs::remove_all(folder);
                return 1;
            }
            if (run >= 0)
                s.ms.push_back(*ms);
        }
    }
    fs::remove_all(folder);

    const double base = median(subjects[0].ms);
    const double yardstick = median(subjects[startlapIndex].ms);
    constexpr double kTarget = 1.10;
    bool allWithin = true;
    std::printf("%-36s %9s %8s %8s %9s %10s\n", "program", "median ms", "min ms", "max ms", "/minimal", "/startlap");
    for (const Subject &s : subjects) {
        const auto [mn, mx] = std::minmax_element(s.ms.begin(), s.ms.end());
        const double m = median(s.ms);
        const bool within = m <= kTarget * yardstick;
        if (s.game && !within)
            allWithin = false;
        std::printf("%-36s %9.1f %8.1f %8.1f %9.2f %10.2f%s\n", s.label.c_str(), m, *mn, *mx, m / base, m / yardstick,
                    s.game ? (within ? "  ok" : "  OVER") : "");
    }
    std::printf("target: every game within %.2f x startlap (%d interleaved runs each, medians): %s\n", kTarget, runs,
                allWithin ? "met" : "NOT met");
    return 0;
}
