// Start-up of the program against an empty Qt window of the same size: both
// launched in turn, several times each, under the same platform (a private
// Xvfb display where Xvfb is installed, else Qt's offscreen platform), each
// timed from launch to the first paint of its main window by the start-up
// probe. Reports the medians and their ratio; the program should start within
// twice the empty window's time.
//   bench_startup [RUNS [PROGRAM]]   (default 9 runs each, after one warm-up
//   each, of the program built beside it)

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kTargetRatio = 2.0;
constexpr auto kLaunchTimeout = std::chrono::seconds(60);

struct Paint {
    double ms = 0;  // from launch to the first paint
    int width = 0;
    int height = 0;
};

std::optional<std::string> FindOnPath(const std::string& name)
{
    // An unset PATH falls back to the two standard folders. An empty entry gives the bare name,
    // which is looked up in the working folder.
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    // The bound is <= so that an empty last entry is still tried. For "/a:/b" (size 5) start goes
    // 0, 3, 6: the second find returns npos, min clamps it to 5, and 6 ends the loop.
    for (size_t start = 0; start <= folders.size();) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        start = end + 1;
    }
    return std::nullopt;
}

// A display of our own, so that no other window or window manager takes part.
class VirtualDisplay {
public:
    // With -displayfd, Xvfb picks a free display number itself and writes it to the pipe once it
    // is ready, so the blocking read below is also the wait for start-up. If the pipe, the fork or
    // the exec fails, the name stays empty, which main checks.
    explicit VirtualDisplay(const std::string& xvfb)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1200x24", "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        // The parent must drop its copy of the write end, or read would never see end-of-file when
        // Xvfb exits without writing a number.
        close(fds[1]);
        char number[32] = {};
        const ssize_t got = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        // The number arrives with a newline: "99\n" becomes the display name ":99". The buffer
        // starts zeroed and read leaves its last byte alone, so strcspn always finds an end.
        if (got > 0) {
            m_name.push_back(':');
            m_name.append(number, std::strcspn(number, "\n"));
        }
    }
    ~VirtualDisplay()
    {
        // The check matters beyond tidiness: m_pid is -1 when nothing was forked, and kill(-1)
        // would signal every process this user may signal.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    const std::string& Name() const { return m_name; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};

class Launcher {
public:
    explicit Launcher(fs::path folder) : m_folder(std::move(folder)) {}

    // Runs the program with the probe in the private folder (its working
    // folder and settings folder); nothing when it paints no window.
    std::optional<Paint> Run(const std::vector<std::string>& command) const
    {
        const fs::path report = m_folder / "probe.txt";
        // Without this, a launch that paints nothing could be credited with the report of the
        // launch before it.
        fs::remove(report);
        // Taken before the fork, so that process creation and program loading count towards the
        // measured time.
        const Clock::time_point launched = Clock::now();
        const pid_t pid = fork();
        if (pid == 0)
            Exec(command, report);
        if (pid < 0 || !Finished(pid))
            return std::nullopt;
        long long paintedNs = 0;
        Paint paint;
        std::ifstream in(report);
        if (!(in >> paintedNs >> paint.width >> paint.height))
            return std::nullopt;
        // The report's time must be on steady_clock's own scale, since the launch time is
        // subtracted directly: painted at 5,120,000,000 ns and launched at 5,000,000,000 ns gives
        // 120 ms.
        const auto since = std::chrono::nanoseconds(paintedNs) - launched.time_since_epoch();
        paint.ms = std::chrono::duration<double, std::milli>(since).count();
        return paint;
    }

private:
    // Runs in the forked child and must not return, or the child would carry on as a second copy
    // of the benchmark. Its exit codes 126 and 127 make Finished report a failed launch.
    // command[0] should be an absolute path: execv does not search PATH, and the working folder
    // has changed by then.
    [[noreturn]] void Exec(const std::vector<std::string>& command, const fs::path& report) const
    {
        if (chdir(m_folder.c_str()) != 0)
            _exit(126);
        setenv("DSP_STARTUP_PROBE", report.c_str(), 1);
        setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& part : command)
            argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }

    // True only for a normal exit with status 0, so a launched program has to end by itself after
    // its paint. One still running at the deadline is killed, then reaped so that no zombie stays
    // behind. The polling interval does not affect the result, as the paint time comes from the
    // report.
    static bool Finished(pid_t pid)
    {
        const Clock::time_point deadline = Clock::now() + kLaunchTimeout;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    fs::path m_folder;
};

// Sorts its own copy, so the caller's order is kept. An even count averages the two middle values:
// 80, 90, 100, 120 gives 95. The list must not be empty; main ensures this by doing at least one
// run.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int Fail(const std::string& what)
{
    std::fprintf(stderr, "bench_startup: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // atoi gives 0 for text that is no number, so "abc", "0" and negative counts all end up as one
    // run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    // Declared at the top level of main because its destructor stops Xvfb: the display has to
    // outlive every launch. The environment set below is inherited by the launched programs.
    std::optional<VirtualDisplay> display;
    if (const auto xvfb = FindOnPath("Xvfb")) {
        display.emplace(*xvfb);
        if (display->Name().empty())
            return Fail("Xvfb did not start");
        setenv("DISPLAY", display->Name().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        unsetenv("DISPLAY");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // mkdtemp overwrites the X's in place, so this has to be a writable array and not a pointer to
    // a literal.
    char folderTemplate[] = "/tmp/bench_startup.XXXXXX";
    if (!mkdtemp(folderTemplate))
        return Fail("no temporary folder");
    const fs::path folder = folderTemplate;
    const Launcher launcher(folder);

    const std::vector<std::string> program = {argc > 2 ? argv[2] : DSP_TUNER_PROGRAM};
    // The warm-up run also gives the size of the main window.
    const std::optional<Paint> first = launcher.Run(program);
    if (!first)
        return Fail("the program painted no window: " + program.front());
    const std::vector<std::string> empty = {EMPTY_WINDOW_PROGRAM, std::to_string(first->width),
                                            std::to_string(first->height)};
    if (!launcher.Run(empty))
        return Fail("the empty window painted nothing");

    std::vector<double> programTimes, emptyTimes;
    // The two programs alternate, so that a slow drift in machine load falls on both medians
    // alike.
    for (int run = 0; run < runs; ++run) {
        const std::optional<Paint> a = launcher.Run(program);
        const std::optional<Paint> b = launcher.Run(empty);
        if (!a || !b)
            return Fail("a launch painted no window");
        programTimes.push_back(a->ms);
        emptyTimes.push_back(b->ms);
        std::printf("run %2d  program %7.1f ms  empty window %7.1f ms\n", run + 1, a->ms, b->ms);
    }
    fs::remove_all(folder);

    const double programMedian = Median(programTimes);
    const double emptyMedian = Median(emptyTimes);
    const double ratio = programMedian / emptyMedian;
    std::printf("platform %s, window %dx%d, %d runs each\n", display ? "xcb (Xvfb)" : "offscreen", first->width,
                first->height, runs);
    // A missed target is only printed; the exit status stays 0.
    std::printf("median program %.1f ms, empty window %.1f ms, ratio %.2f (at most %.1f: %s)\n", programMedian,
                emptyMedian, ratio, kTargetRatio, ratio <= kTargetRatio ? "met" : "NOT met");
    return 0;
}
