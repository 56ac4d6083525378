// Benchmark of the memory a closed dialog keeps. Against the simulated switch, the main window opens each
// kind of dialog from its menu item, as a user clicks it, waits for the dialog's first reads and closes
// it, many times over: a generic editor, a generic list, a generic page dialog, several purpose-built
// dialogs (the ACL IPv4 Rule Table among them), the DDM dialog, and a mix of twenty of them in turn. For
// each kind it prints the resident memory (all of it, and the process's own without the pages of its
// program and libraries), the heap in use, the live QObjects and the widgets before, after the first N
// opens, after the next N, after a time idle and after the heap has given its free memory back to the
// system (malloc_trim), the growth per open over each N, and the classes of the QObjects made during
// the next N opens that are still alive after them. Memory a closed dialog keeps grows with every open;
// a cache, or code run for the first time, grows over the first opens and levels off.
//
// Usage: dialog_memory_bench [--model 28|52] [--opens N] [--idle-seconds S] [--kind NAME]
// N defaults to 50 (the mix: three times N); S to 60. Each kind runs in a process of its own (the
// benchmark runs itself with --kind), so that one kind's caches do not count for the next; they share
// one simulated switch, started for the run on a loopback port and stopped afterwards. --kind alone runs
// that kind with a switch of its own.

#include "bench/benchmainwindow.h"
#include "bench/benchswitch.h"
#include "forms/featuredialogs.h"
#include "framework/featureform.h"
#include "framework/guiconfigform.h"
#include "main/mainmenu.h"
#include "main/mainunit.h"
#include "platform/safeapplication.h"
#include "snmp/vksnmprequest2edits.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <malloc.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

// Qt's hooks for tools that follow every QObject (the table of its private header qhooks_p.h): entry 3
// is called with each QObject as it is made, entry 4 as it goes.
extern quintptr qtHookData[];

namespace {

constexpr int kHookDataSize = 1;
constexpr int kAddQObjectHook = 3;
constexpr int kRemoveQObjectHook = 4;

// Every live QObject of the process, followed through Qt's hooks.
class ObjectCensus {
public:
    static ObjectCensus& Instance() {
        static ObjectCensus census;
        return census;
    }

    void Install() {
        if (qtHookData[kHookDataSize] <= static_cast<quintptr>(kRemoveQObjectHook)) {
            Fail("this Qt has no hooks for the QObjects made and gone");
        }
        previousAdd_ = reinterpret_cast<Hook>(qtHookData[kAddQObjectHook]);
        previousRemove_ = reinterpret_cast<Hook>(qtHookData[kRemoveQObjectHook]);
        qtHookData[kAddQObjectHook] = reinterpret_cast<quintptr>(&Added);
        qtHookData[kRemoveQObjectHook] = reinterpret_cast<quintptr>(&Removed);
    }

    std::size_t Count() {
        const std::lock_guard lock(mutex_);
        return live_.size();
    }

    std::unordered_set<QObject*> Snapshot() {
        const std::lock_guard lock(mutex_);
        return live_;
    }

    // The QObjects made since the snapshot and still alive, counted by class, most first, and how many of
    // the snapshot's are gone.
    struct Turnover {
        std::vector<std::pair<std::string, int>> madeAndAlive;
        std::size_t gone = 0;
    };
    Turnover Since(const std::unordered_set<QObject*>& before) {
        const std::unordered_set<QObject*> now = Snapshot();
        std::map<std::string, int> byClass;
        for (QObject* object : now) {
            if (!before.contains(object)) {
                ++byClass[object->metaObject()->className()];
            }
        }
        Turnover turnover;
        turnover.madeAndAlive.assign(byClass.begin(), byClass.end());
        std::stable_sort(turnover.madeAndAlive.begin(), turnover.madeAndAlive.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        turnover.gone = static_cast<std::size_t>(std::count_if(
            before.begin(), before.end(), [&now](QObject* object) { return !now.contains(object); }));
        return turnover;
    }

private:
    using Hook = void (*)(QObject*);

    static void Added(QObject* object) { Instance().Follow(object, true); }
    static void Removed(QObject* object) { Instance().Follow(object, false); }

    void Follow(QObject* object, bool live) {
        {
            const std::lock_guard lock(mutex_);
            if (live) {
                live_.insert(object);
            } else {
                live_.erase(object);
            }
        }
        if (const Hook previous = live ? previousAdd_ : previousRemove_) {
            previous(object);
        }
    }

    std::mutex mutex_;
    std::unordered_set<QObject*> live_;
    Hook previousAdd_ = nullptr;
    Hook previousRemove_ = nullptr;
};

// One kind of dialog: the menu commands opened in turn, and how many times N its opens per phase are.
struct DialogKind {
    const char* name;
    std::vector<const char*> handlers;
    int opensFactor = 1;
};

const std::vector<DialogKind>& Kinds() {
    static const std::vector<DialogKind> kinds = [] {
        std::vector<DialogKind> list = {
            {"generic editor (System Log Global Settings)", {"SystemLogState1Click"}},
            {"generic list (802.1D Base Port Table)", {"BasePortTable1Click"}},
            {"generic pages (OSPF Area Settings)", {"OSPFGeneral2Click"}},
            {"ACL IPv4 Rule Table", {"IPRule1Click"}},
            {"802.1Q VLAN Static Table", {"StaticForm1Click"}},
            {"LLDP Port Configuration Table", {"PortConfig1Click"}},
            {"Port Mirror", {"PortMirrorTable1Click"}},
            {"Summer Time", {"SummerTime1Click"}},
            {"DDM Settings", {"ControlTable6Click"}},
        };
        DialogKind mix{"mix of 20 dialogs", {}, 3};
        for (const DialogKind& kind : list) {
            mix.handlers.push_back(kind.handlers.front());
        }
        for (const char* handler :
             {"ACLCounterTable1Click", "EthernetMask1Click", "IPMaskInformation1Click", "PortTrunk2Click",
              "GroupTable1Click", "SSLManagement1Click", "TrafficSegmentationTable1Click",
              "BasicConfigure2Click", "UnicastForwardingInformation1Click", "CurrentTime1Click",
              "GlobalSettings3Click"}) {
            mix.handlers.push_back(handler);
        }
        list.push_back(std::move(mix));
        return list;
    }();
    return kinds;
}

struct Figures {
    double rssBytes = 0;
    // Of the resident memory, what the process's own (its heap and the like) takes, without the pages
    // of its program and libraries.
    double anonymousBytes = 0;
    double heapBytes = 0;
    std::size_t objects = 0;
    std::size_t widgets = 0;
};

// A "Name:  <n> kB" line of /proc/self/status, in bytes.
double StatusBytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double kilobytes = 0;
        if (key == name + ":" && status >> kilobytes) {
            return kilobytes * 1024.0;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

Figures Measure() {
    return {StatusBytes("VmRSS"), StatusBytes("RssAnon"), HeapBytesInUse(), ObjectCensus::Instance().Count(),
            static_cast<std::size_t>(QApplication::allWidgets().size())};
}

void PrintFigures(const char* when, const Figures& figures) {
    std::printf("  %-22s %8.1f %8.1f %8.1f %9zu %8zu\n", when, figures.rssBytes / 1048576.0,
                figures.anonymousBytes / 1048576.0, figures.heapBytes / 1048576.0, figures.objects,
                figures.widgets);
}

void PrintGrowth(const char* over, const Figures& from, const Figures& to, int opens) {
    const auto perOpen = [opens](double a, double b) { return (b - a) / opens; };
    std::printf("  per open, %-11s RSS %+7.1f KB, anon %+7.1f KB, heap %+7.1f KB, QObjects %+5.1f, "
                "widgets %+5.1f\n",
                over, perOpen(from.rssBytes, to.rssBytes) / 1024.0,
                perOpen(from.anonymousBytes, to.anonymousBytes) / 1024.0,
                perOpen(from.heapBytes, to.heapBytes) / 1024.0,
                perOpen(static_cast<double>(from.objects), static_cast<double>(to.objects)),
                perOpen(static_cast<double>(from.widgets), static_cast<double>(to.widgets)));
}

void PrintTurnover(int opens, const ObjectCensus::Turnover& turnover) {
    std::printf("  QObjects made during the next %d opens and alive after them:", opens);
    if (turnover.madeAndAlive.empty()) {
        std::printf(" none");
    }
    constexpr std::size_t kShown = 12;
    const std::size_t shown = std::min(kShown, turnover.madeAndAlive.size());
    for (std::size_t k = 0; k < shown; ++k) {
        const auto& [name, count] = turnover.madeAndAlive[k];
        std::printf("%s %s %d", k == 0 ? "" : ",", name.c_str(), count);
    }
    std::printf("%s; of those alive before them, %zu are gone\n",
                turnover.madeAndAlive.size() > kShown ? ", ..." : "", turnover.gone);
}

// Lets the event loop run for that long, as an idle window does.
void RunIdle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Whether a shown dialog's first reads have ended: a feature dialog's once all its requests are idle, a
// generic dialog's once its request is; any other dialog at once.
bool ReadsEnded(QDialog* dialog) {
    if (const auto* form = qobject_cast<const TFeatureForm*>(dialog)) {
        return form->FirstReadsEnded();
    }
    if (const auto* form = qobject_cast<const TConfigForm*>(dialog)) {
        return form->CurrentRequest != nullptr && form->CurrentRequest->Busy == 0;
    }
    return true;
}

// Closes each modal dialog once its first reads have ended (again while it refuses), as a user does who
// looks at it and closes it; one whose reads take longer than the limit is closed all the same, and
// counted.
class DialogCloser {
public:
    DialogCloser() {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
        poll_.start();
    }

    int LateReads() const { return lateReads_; }

private:
    static constexpr int kReadLimitMs = 20000;

    void Look() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        if (dialog != seen_) {
            seen_ = dialog;
            clock_.start();
        }
        const bool late = clock_.elapsed() > kReadLimitMs;
        if (!ReadsEnded(dialog) && !late) {
            return;
        }
        if (late && !countedLate_) {
            ++lateReads_;
            countedLate_ = true;
        }
        dialog->close();
        if (!dialog->isVisible()) {
            seen_ = nullptr;
            countedLate_ = false;
        }
    }

    QTimer poll_;
    QPointer<QDialog> seen_;
    QElapsedTimer clock_;
    bool countedLate_ = false;
    int lateReads_ = 0;
};

struct Options {
    int model = 28;
    int opens = 50;
    int idleSeconds = 60;
    int port = 0;
    std::string kind;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--model") {
            options.model = std::atoi(value);
        } else if (option == "--opens") {
            options.opens = std::max(1, std::atoi(value));
        } else if (option == "--idle-seconds") {
            options.idleSeconds = std::max(0, std::atoi(value));
        } else if (option == "--port") {
            options.port = std::atoi(value);
        } else if (option == "--kind") {
            options.kind = value;
        }
    }
    return options;
}

// Opens and closes the kind's dialogs from their menu items, `opens` times in turn. Each click is made
// from the top of the event loop, as a user's is, so that what a closed dialog put off to the loop
// (a deferred delete) has run before the next.
bool OpenAndClose(TMainForm& form, const DialogKind& kind, int opens, std::size_t& next) {
    bool clicked = true;
    QEventLoop loop;
    int done = 0;
    std::function<void()> step = [&] {
        if (done == opens || !clicked) {
            loop.quit();
            return;
        }
        const char* handler = kind.handlers[next++ % kind.handlers.size()];
        const std::vector<QAction*> actions = form.Menu->HandlerActions(handler);
        if (actions.empty() || !actions.front()->isEnabled()) {
            std::fprintf(stderr, "no enabled menu item for %s\n", handler);
            clicked = false;
        } else {
            actions.front()->trigger();
            ++done;
        }
        QTimer::singleShot(0, &loop, step);
    };
    QTimer::singleShot(0, &loop, step);
    loop.exec();
    return clicked;
}

// Runs the kind against the switch on that port, with the main window's files in `folder`.
int RunKind(const Options& options, int port, const QString& folder) {
    const auto found = std::find_if(Kinds().begin(), Kinds().end(),
                                    [&](const DialogKind& kind) { return options.kind == kind.name; });
    if (found == Kinds().end()) {
        std::fprintf(stderr, "no kind \"%s\"\n", options.kind.c_str());
        return 1;
    }
    const DialogKind& kind = *found;
    const std::vector<std::string> parameters = PrepareMainWindowStart(folder, port);
    RegisterFeatureDialogs();
    TMainForm form(parameters);
    form.FormCreate();
    form.show();
    form.FormActivate();
    if (!WaitForPaintedPanel(form, 20000)) {
        std::fprintf(stderr, "no painted front panel\n");
        return 1;
    }
    // The main window's first LED reads and menus settle before the first figure.
    RunIdle(1000);

    const int opens = options.opens * kind.opensFactor;
    DialogCloser closer;
    std::size_t next = 0;
    const Figures before = Measure();
    if (!OpenAndClose(form, kind, opens, next)) {
        return 1;
    }
    RunIdle(200);
    const Figures afterFirst = Measure();
    const std::unordered_set<QObject*> firstSnapshot = ObjectCensus::Instance().Snapshot();
    if (!OpenAndClose(form, kind, opens, next)) {
        return 1;
    }
    RunIdle(200);
    const Figures afterNext = Measure();
    const ObjectCensus::Turnover turnover = ObjectCensus::Instance().Since(firstSnapshot);
    RunIdle(options.idleSeconds * 1000);
    const Figures afterIdle = Measure();
    malloc_trim(0);
    const Figures afterTrim = Measure();

    std::printf("%s (%zu dialog%s): %d + %d opens\n", kind.name, kind.handlers.size(),
                kind.handlers.size() == 1 ? "" : "s", opens, opens);
    std::printf("  %-22s %8s %8s %8s %9s %8s\n", "", "RSS MB", "anon MB", "heap MB", "QObjects", "widgets");
    char first[48];
    char second[48];
    char idle[48];
    std::snprintf(first, sizeof first, "after %d opens", opens);
    std::snprintf(second, sizeof second, "after %d opens", 2 * opens);
    std::snprintf(idle, sizeof idle, "after %d s idle", options.idleSeconds);
    PrintFigures("before", before);
    PrintFigures(first, afterFirst);
    PrintFigures(second, afterNext);
    PrintFigures(idle, afterIdle);
    PrintFigures("after malloc_trim(0)", afterTrim);
    std::snprintf(first, sizeof first, "first %d:", opens);
    std::snprintf(second, sizeof second, "next %d:", opens);
    PrintGrowth(first, before, afterFirst, opens);
    PrintGrowth(second, afterFirst, afterNext, opens);
    PrintTurnover(opens, turnover);
    if (closer.LateReads() > 0) {
        std::printf("  dialogs whose first reads took longer than 20 s: %d\n", closer.LateReads());
    }
    std::fflush(stdout);
    return 0;
}

// Runs every kind in a process of its own against one simulated switch.
int RunAllKinds(const Options& options, const char* program) {
    QTemporaryDir work;
    const BenchSwitch sim(work.path(), options.model);
    if (!sim.Started()) {
        std::fprintf(stderr, "the simulated switch did not start\n");
        return 1;
    }
    std::printf("model KMR-6400-%d\n", options.model);
    std::fflush(stdout);
    int status = 0;
    for (const DialogKind& kind : Kinds()) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(program),
                    {"--kind", QString::fromLatin1(kind.name), "--port", QString::number(sim.Port()),
                     "--opens", QString::number(options.opens), "--idle-seconds",
                     QString::number(options.idleSeconds)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::fprintf(stderr, "%s: the run failed\n", kind.name);
            status = 1;
        }
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const Options options = ParseOptions(argc, argv);
    if (!options.kind.empty()) {
        ObjectCensus::Instance().Install();
    }
    SafeApplication application(argc, argv);
    if (options.kind.empty()) {
        return RunAllKinds(options, argv[0]);
    }
    SetPromptService(std::make_unique<SilentPrompt>());
    if (options.port != 0) {
        const QTemporaryDir work;
        return RunKind(options, options.port, work.path());
    }
    // One kind alone: with a switch of its own.
    QTemporaryDir work;
    const BenchSwitch sim(work.path(), options.model);
    if (!sim.Started()) {
        std::fprintf(stderr, "the simulated switch did not start\n");
        return 1;
    }
    return RunKind(options, sim.Port(), work.path());
}
