#include "tests/common/taborder.h"

#include "tests/common/scriptedprompt.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// A part of a window as the reader meets it: a widget (read, then its content), or a group that a
// layout makes (a layout's items, a form row's label and field).
struct Block {
    QRect rect; // in the window's coordinates
    QWidget* widget = nullptr;
    std::vector<Block> parts;
};

bool Shown(const QWidget* widget, const QWidget* window) {
    return widget != nullptr && !widget->isWindow() && widget->isVisibleTo(window);
}

QRect RectIn(const QWidget* window, const QWidget* widget) {
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

Block WidgetBlock(QWidget* widget, const QWidget* window) {
    return {RectIn(window, widget), widget, {}};
}

Block GroupBlock(std::vector<Block> parts) {
    QRect rect;
    for (const Block& part : parts) {
        rect = rect.isNull() ? part.rect : rect.united(part.rect);
    }
    return {rect, nullptr, std::move(parts)};
}

void AddLayoutBlocks(QLayout* layout, const QWidget* window, std::vector<Block>& blocks,
                     std::set<const QWidget*>& laidOut);

// A layout item as blocks: a shown widget, or a nested layout's blocks as one group. The rows of a form
// layout stand at the level of the layout that holds them, so that two forms side by side read row by
// row, across both columns.
void AddItemBlocks(QLayoutItem* item, const QWidget* window, std::vector<Block>& blocks,
                   std::set<const QWidget*>& laidOut) {
    if (item == nullptr) {
        return;
    }
    if (QWidget* widget = item->widget()) {
        laidOut.insert(widget);
        if (Shown(widget, window)) {
            blocks.push_back(WidgetBlock(widget, window));
        }
        return;
    }
    if (QLayout* nested = item->layout()) {
        if (qobject_cast<QFormLayout*>(nested) != nullptr) {
            AddLayoutBlocks(nested, window, blocks, laidOut);
            return;
        }
        std::vector<Block> parts;
        AddLayoutBlocks(nested, window, parts, laidOut);
        if (!parts.empty()) {
            blocks.push_back(GroupBlock(std::move(parts)));
        }
    }
}

void AddLayoutBlocks(QLayout* layout, const QWidget* window, std::vector<Block>& blocks,
                     std::set<const QWidget*>& laidOut) {
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        for (int row = 0; row < form->rowCount(); ++row) {
            std::vector<Block> parts;
            for (QFormLayout::ItemRole role :
                 {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole}) {
                AddItemBlocks(form->itemAt(row, role), window, parts, laidOut);
            }
            if (!parts.empty()) {
                blocks.push_back(GroupBlock(std::move(parts)));
            }
        }
        return;
    }
    for (int k = 0; k < layout->count(); ++k) {
        AddItemBlocks(layout->itemAt(k), window, blocks, laidOut);
    }
}

// What a widget holds, as blocks: a page control's tab bar and current page, a splitter's panes, a
// scroll area's content, else its layout's items and the children it places itself.
std::vector<Block> ContentOf(QWidget* widget, const QWidget* window) {
    std::vector<Block> blocks;
    const auto add = [&](QWidget* child) {
        if (Shown(child, window)) {
            blocks.push_back(WidgetBlock(child, window));
        }
    };
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        add(tabs->tabBar());
        add(tabs->currentWidget());
        return blocks;
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(widget)) {
        add(stack->currentWidget());
        return blocks;
    }
    if (auto* splitter = qobject_cast<QSplitter*>(widget)) {
        for (int k = 0; k < splitter->count(); ++k) {
            add(splitter->widget(k));
        }
        return blocks;
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
        add(scroll->widget());
        return blocks;
    }
    std::set<const QWidget*> laidOut;
    if (QLayout* layout = widget->layout()) {
        AddLayoutBlocks(layout, window, blocks, laidOut);
    }
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (laidOut.count(child) == 0) {
            add(child);
        }
    }
    return blocks;
}

// Groups the blocks whose extents overlap along one axis (beyond a few pixels of slack), in order of
// their start: the lines of a page (vertical) or the columns of a line (horizontal).
std::vector<std::vector<Block>> Cut(std::vector<Block> blocks, bool vertical) {
    constexpr int kSlack = 3;
    const auto low = [vertical](const Block& b) { return vertical ? b.rect.top() : b.rect.left(); };
    const auto high = [vertical](const Block& b) { return vertical ? b.rect.bottom() : b.rect.right(); };
    std::stable_sort(blocks.begin(), blocks.end(),
                     [&](const Block& a, const Block& b) { return low(a) < low(b); });
    std::vector<std::vector<Block>> groups;
    int end = INT_MIN;
    for (Block& block : blocks) {
        const int slack = std::min(kSlack, std::max(0, (high(block) - low(block)) / 4));
        const int from = low(block) + slack;
        const int to = high(block) - slack;
        if (groups.empty() || from > end) {
            groups.emplace_back();
            end = to;
        } else {
            end = std::max(end, to);
        }
        groups.back().push_back(std::move(block));
    }
    return groups;
}

// Reading order of the blocks: lines top to bottom, each line's columns left to right, each column
// again by lines, until nothing can be cut; what overlaps both ways goes by its top left corner.
std::vector<Block> InReadingOrder(std::vector<Block> blocks) {
    if (blocks.size() < 2) {
        return blocks;
    }
    for (const bool vertical : {true, false}) {
        std::vector<std::vector<Block>> groups = Cut(blocks, vertical);
        if (groups.size() > 1) {
            std::vector<Block> ordered;
            for (std::vector<Block>& group : groups) {
                for (Block& block : InReadingOrder(std::move(group))) {
                    ordered.push_back(std::move(block));
                }
            }
            return ordered;
        }
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
        return std::make_pair(a.rect.top(), a.rect.left()) < std::make_pair(b.rect.top(), b.rect.left());
    });
    return blocks;
}

void Read(std::vector<Block> blocks, const QWidget* window, std::vector<QWidget*>& out) {
    for (Block& block : InReadingOrder(std::move(blocks))) {
        if (block.widget != nullptr) {
            out.push_back(block.widget);
            Read(ContentOf(block.widget, window), window, out);
        } else {
            Read(std::move(block.parts), window, out);
        }
    }
}

// A control the user gives input to, as a keyboard user must reach it.
bool TakesInput(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return !edit->isReadOnly();
    }
    return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

bool IsTabStop(const QWidget* widget, const QWidget* window) {
    return widget != window && Shown(widget, window) && widget->window() == window && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->focusProxy() == nullptr;
}

void Activate(QWidget* window) {
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        // A window that does not become active leaves the focus elsewhere: the walk says so.
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window, 2000);
    }
}

bool Contains(const std::vector<QPointer<QWidget>>& widgets, const QWidget* widget) {
    return std::any_of(widgets.begin(), widgets.end(),
                       [widget](const QPointer<QWidget>& w) { return w.data() == widget; });
}

// Radio buttons of one exclusive group share one tab stop: Tab reaches the checked one.
bool SameExclusiveGroup(const QWidget* a, const QWidget* b) {
    const auto* first = qobject_cast<const QAbstractButton*>(a);
    const auto* second = qobject_cast<const QAbstractButton*>(b);
    if (first == nullptr || second == nullptr || first == second) {
        return false;
    }
    if (first->group() != nullptr) {
        return first->group() == second->group() && first->group()->exclusive();
    }
    return first->autoExclusive() && second->autoExclusive() &&
           first->parentWidget() == second->parentWidget();
}

bool ReachedOrGroupReached(const std::vector<QPointer<QWidget>>& reached, const QWidget* stop) {
    return Contains(reached, stop) || std::any_of(reached.begin(), reached.end(), [stop](const auto& w) {
               return w && SameExclusiveGroup(w.data(), stop);
           });
}

QString FormLabelOf(const QWidget* widget) {
    for (const QWidget* field = widget; field != nullptr && !field->isWindow();
         field = field->parentWidget()) {
        const QWidget* parent = field->parentWidget();
        if (parent == nullptr) {
            break;
        }
        QList<QFormLayout*> forms = parent->findChildren<QFormLayout*>();
        if (auto* own = qobject_cast<QFormLayout*>(parent->layout())) {
            forms.push_back(own);
        }
        for (QFormLayout* form : forms) {
            QWidget* label = form->labelForField(const_cast<QWidget*>(field));
            if (auto* text = qobject_cast<QLabel*>(label)) {
                return text->text();
            }
            if (auto* box = qobject_cast<QAbstractButton*>(label)) {
                return box->text();
            }
        }
    }
    return {};
}

std::string Names(const std::vector<QPointer<QWidget>>& widgets) {
    constexpr std::size_t kListed = 8;
    std::string text;
    for (std::size_t k = 0; k < widgets.size() && k < kListed; ++k) {
        text += (k == 0 ? "" : ", ") + DescribeTabStop(widgets[k]);
    }
    if (widgets.size() > kListed) {
        text += " and " + std::to_string(widgets.size() - kListed) + " more";
    }
    return text;
}

void AddWalkFindings(const TabWalk& walk, std::vector<std::string>& findings) {
    const std::string key = walk.direction == TabDirection::Forward ? "Tab" : "Shift+Tab";
    if (walk.reached.empty()) {
        findings.push_back(key + ": the first control takes no focus");
    } else if (walk.stuckAt) {
        findings.push_back(key + " is refused at " + DescribeTabStop(walk.stuckAt) +
                           (walk.prompts.empty() ? "" : " (\"" + walk.prompts.back() + "\")"));
    } else if (walk.reachedTwice) {
        findings.push_back(key + " goes round a part of the window: " + DescribeTabStop(walk.reachedTwice) +
                           " reached again before the first control");
    } else if (walk.leftWindow) {
        findings.push_back(key + " leaves the window after " + DescribeTabStop(walk.reached.back()));
    } else if (!walk.roundClosed) {
        findings.push_back(key + " does not come back to the first control");
    }
}

} // namespace

std::vector<QWidget*> TabStopsInReadingOrder(QWidget* window) {
    std::vector<QWidget*> read;
    Read(ContentOf(window, window), window, read);
    std::vector<QWidget*> stops;
    for (QWidget* widget : read) {
        if (IsTabStop(widget, window) && std::find(stops.begin(), stops.end(), widget) == stops.end()) {
            stops.push_back(widget);
        }
    }
    // A tab stop the reading missed (a child placed where no block shows it) still counts, at the end.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (IsTabStop(widget, window) && std::find(stops.begin(), stops.end(), widget) == stops.end()) {
            stops.push_back(widget);
        }
    }
    return stops;
}

namespace {

// What a key press set going that acts on the focus (a queued move to the next control), without the
// paints it asks for: many presses are cheap.
void DeliverQueuedCalls() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

TabWalk Walk(QWidget* window, const std::vector<QWidget*>& stops, TabDirection direction) {
    TabWalk walk;
    walk.direction = direction;
    if (stops.empty()) {
        walk.roundClosed = true;
        return walk;
    }
    const std::size_t promptsBefore = TestPrompt().shown.size();
    Activate(window);
    stops.front()->setFocus(Qt::TabFocusReason);
    // The window system's part of activating the window (a dialog just shown over another) comes in
    // as events.
    QCoreApplication::processEvents();
    QWidget* start = QApplication::focusWidget();
    if (start == nullptr || start->window() != window) {
        walk.leftWindow = true;
        return walk;
    }
    walk.reached.emplace_back(start);
    const std::size_t presses = 2 * stops.size() + 8;
    for (std::size_t press = 0; press < presses; ++press) {
        QWidget* before = QApplication::focusWidget();
        if (direction == TabDirection::Forward) {
            QTest::keyClick(before, Qt::Key_Tab);
        } else {
            QTest::keyClick(before, Qt::Key_Backtab, Qt::ShiftModifier);
        }
        DeliverQueuedCalls();
        QWidget* after = QApplication::focusWidget();
        if (after == nullptr || after->window() != window) {
            walk.leftWindow = true;
            break;
        }
        // Back at the start (a window of one tab stop keeps the focus on it), or refused.
        if (after == start) {
            walk.roundClosed = true;
            break;
        }
        if (after == before) {
            walk.stuckAt = after;
            break;
        }
        if (Contains(walk.reached, after)) {
            walk.reachedTwice = after;
            break;
        }
        walk.reached.emplace_back(after);
    }
    const std::vector<ScriptedPrompt::Shown>& shown = TestPrompt().shown;
    for (std::size_t k = std::min(promptsBefore, shown.size()); k < shown.size(); ++k) {
        walk.prompts.push_back(shown[k].text.toStdString());
    }
    return walk;
}

} // namespace

TabWalk WalkTabs(QWidget* window, TabDirection direction) {
    return Walk(window, TabStopsInReadingOrder(window), direction);
}

TabOrderCheck CheckTabOrder(QWidget* window) {
    TabOrderCheck check;
    const std::vector<QWidget*> stops = TabStopsInReadingOrder(window);
    check.stops.assign(stops.begin(), stops.end());
    // Before the walks: entering a radio group takes the tab stop off its other buttons.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (Shown(widget, window) && widget->window() == window && widget->isEnabled() &&
            widget->focusProxy() == nullptr && TakesInput(widget) && !IsTabStop(widget, window) &&
            std::none_of(stops.begin(), stops.end(),
                         [widget](const QWidget* stop) { return SameExclusiveGroup(stop, widget); })) {
            check.noTabStop.emplace_back(widget);
        }
    }
    check.forward = Walk(window, stops, TabDirection::Forward);
    check.backward = Walk(window, stops, TabDirection::Backward);
    for (const QPointer<QWidget>& stop : check.stops) {
        if (stop && !ReachedOrGroupReached(check.forward.reached, stop)) {
            check.notReached.push_back(stop);
            if (qobject_cast<QPushButton*>(stop.data()) != nullptr) {
                check.buttonsNotReached.push_back(stop);
            }
        }
    }
    std::map<const QWidget*, std::size_t> position;
    for (std::size_t k = 0; k < stops.size(); ++k) {
        position.emplace(stops[k], k);
    }
    const std::vector<QPointer<QWidget>>& reached = check.forward.reached;
    for (std::size_t k = 1; k < reached.size(); ++k) {
        const auto from = position.find(reached[k - 1].data());
        const auto to = position.find(reached[k].data());
        if (from != position.end() && to != position.end() && to->second < from->second) {
            check.againstReadingOrder.emplace_back(reached[k - 1], reached[k]);
        }
    }
    for (QWidget* w = window->nextInFocusChain(); w != window && !stops.empty(); w = w->nextInFocusChain()) {
        if (IsTabStop(w, window)) {
            if (w != stops.front()) {
                check.startsElsewhere = w;
            }
            break;
        }
    }
    if (check.forward.roundClosed && check.backward.roundClosed) {
        std::vector<QPointer<QWidget>> expected{reached.empty() ? QPointer<QWidget>() : reached.front()};
        expected.insert(expected.end(), reached.rbegin(), reached.rend() - (reached.empty() ? 0 : 1));
        check.backwardDiffers = expected != check.backward.reached;
    } else if (check.forward.roundClosed) {
        check.backwardDiffers = true;
    }
    return check;
}

bool TabOrderCheck::Passed() const {
    return Findings().empty();
}

std::vector<std::string> TabOrderCheck::Findings() const {
    std::vector<std::string> findings;
    AddWalkFindings(forward, findings);
    if (!notReached.empty()) {
        findings.push_back("not reached by Tab: " + Names(notReached));
    }
    if (!buttonsNotReached.empty()) {
        findings.push_back("buttons not reached by Tab: " + Names(buttonsNotReached));
    }
    if (!noTabStop.empty()) {
        findings.push_back("controls Tab never stops at: " + Names(noTabStop));
    }
    for (const auto& [from, to] : againstReadingOrder) {
        findings.push_back("Tab goes back against reading order from " + DescribeTabStop(from) + " to " +
                           DescribeTabStop(to));
    }
    const std::size_t before = findings.size();
    AddWalkFindings(backward, findings);
    if (backwardDiffers && findings.size() == before) {
        findings.push_back("Shift+Tab does not go back the way Tab came");
    }
    return findings;
}

std::string DescribeTabStop(const QWidget* widget) {
    if (widget == nullptr) {
        return "(gone)";
    }
    std::string text = widget->metaObject()->className();
    if (!widget->objectName().isEmpty()) {
        text += " " + widget->objectName().toStdString();
    }
    QString shown;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        shown = button->text();
    } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
        shown = bar->currentIndex() >= 0 ? bar->tabText(bar->currentIndex()) : QString();
    } else {
        shown = FormLabelOf(widget);
    }
    shown.remove(u'&');
    if (!shown.isEmpty()) {
        text += " \"" + shown.toStdString() + "\"";
    }
    return text;
}
