#include "tests/realdisplay/displaytest.h"

#include "forms/featuredialogs.h"
#include "platform/reportlistview.h"
#include "tests/common/waitfor.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// How long the program is watched after the last SET for a second one.
constexpr int kSettleMs = 400;
// How long a window may take to get the keyboard focus at the server once the program asked for it.
constexpr int kFocusMs = 10000;

} // namespace

std::vector<std::string> PerSet(const std::vector<SimSet>& sets) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& set : SetsOf(sets)) {
        std::string line;
        for (const std::string& varbind : set) {
            line += (line.empty() ? "" : ", ") + varbind;
        }
        all.push_back(line);
    }
    return all;
}

bool KeyWitness::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        watched->isWidgetType()) {
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        // A key a widget ignores goes on to its parents: one delivery is one event.
        const auto* key = static_cast<const QKeyEvent*>(event);
        seen_.push_back({window, watched, window->windowTitle(), event->type() == QEvent::KeyPress,
                         key->key(), key->isAutoRepeat(), key->timestamp()});
    }
    return false;
}

std::vector<std::string> KeyWitness::ElsewhereThan(const QWidget* window) const {
    // One line per kind of delivery, with how many times it came.
    std::vector<std::pair<std::string, int>> counted;
    for (const Seen& seen : seen_) {
        if (seen.Window == window) {
            continue;
        }
        const std::string line =
            QKeySequence(seen.Key).toString().toStdString() + (seen.Press ? " press in " : " release in ") +
            (seen.Title.isEmpty() ? std::string("an untitled window") : seen.Title.toStdString());
        const auto it = std::find_if(counted.begin(), counted.end(),
                                     [&line](const auto& each) { return each.first == line; });
        if (it != counted.end()) {
            ++it->second;
        } else {
            counted.emplace_back(line, 1);
        }
    }
    std::vector<std::string> lines;
    for (const auto& [line, times] : counted) {
        lines.push_back(line + " (" + std::to_string(times) + "x)");
    }
    return lines;
}

std::vector<quint64> KeyWitness::UnmarkedAt(const QWidget* widget, int key, bool press) const {
    std::vector<quint64> stamps;
    for (const Seen& seen : seen_) {
        if (seen.Receiver == widget && seen.Key == key && seen.Press == press && !seen.AutoRepeat) {
            stamps.push_back(seen.Stamp);
        }
    }
    return stamps;
}

void RealDisplayTest::SetUpTestSuite() {
    UseDialogs(&RegisterFeatureDialogs);
}

void RealDisplayTest::SetUp() {
    REQUIRE_REAL_DISPLAY();
    DialogTest::SetUp();
    set_ = true;
    QWidget* main = MainWindow();
    main->setWindowTitle(QStringLiteral("KMR-6400 main window"));
    main->setGeometry(0, 0, 900, 700);
    main->show();
    FocusOn(main);
    qApp->installEventFilter(&keys_);
}

void RealDisplayTest::TearDown() {
    qApp->removeEventFilter(&keys_);
    if (set_) {
        DialogTest::TearDown();
    }
}

QWidget* RealDisplayTest::MainWindow() const {
    return session_->Window();
}

void RealDisplayTest::FocusOn(QWidget* widget) {
    QWidget* window = widget->window();
    window->activateWindow();
    // Active as Qt sees it is not enough: a dialog counts as active while the window it belongs to is,
    // and a window not mapped yet asks the server for the focus only once it is. A key made before the
    // server has moved the focus goes to the window that had it (one a modal dialog blocks, which drops
    // it), and the key's repeats then reach the dialog as the repeats of a key pressed elsewhere. So the
    // focus must be the window's at the server, and the program must have taken the news.
    EXPECT_TRUE(WaitUntil(
        [window] {
            return RealDisplay::FocusAtServer() == window->winId() &&
                   QGuiApplication::focusWindow() == window->windowHandle();
        },
        kFocusMs))
        << window->windowTitle().toStdString() << ": the window did not get the keyboard focus at the server";
    widget->setFocus(Qt::TabFocusReason);
}

quint64 RealDisplayTest::HoldOn(QWidget* widget, int key, ServerHands::Repeats repeats, int heldMs) {
    FocusOn(widget);
    // The pointer stays where the user's last click left it.
    ServerHands hands;
    hands.Hold(key, heldMs, repeats);
    EXPECT_TRUE(hands.Finish(heldMs + 10000)) << "the key was not let go in time";
    return hands.LetGoAt();
}

void RealDisplayTest::PressTwice(QWidget* widget, int key, int gapMs) {
    FocusOn(widget);
    ServerHands hands;
    hands.Tap(key);
    hands.Pause(gapMs);
    hands.Tap(key);
    EXPECT_TRUE(hands.Finish());
}

QPoint RealDisplayTest::RowOnScreen(ReportListView* list, const QString& first) {
    list->Model()->Flush();
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (list->ItemText(row, 0) == first) {
            const QModelIndex index = list->model()->index(row, 0);
            list->scrollTo(index);
            return list->viewport()->mapToGlobal(list->visualRect(index).center());
        }
    }
    return {};
}

bool RealDisplayTest::SettleAfterSets(int limitMs) {
    QElapsedTimer clock;
    clock.start();
    const bool written = WaitUntil([this] { return !NewSets().empty(); }, limitMs);
    std::size_t count = NewSets().size();
    // Quiet for a while: no further SET logged while the program handles what came after the first.
    for (int quiet = 0; quiet < kSettleMs && clock.elapsed() < limitMs; quiet += 50) {
        QTest::qWait(50);
        if (NewSets().size() != count) {
            count = NewSets().size();
            quiet = 0;
        }
    }
    return written;
}
