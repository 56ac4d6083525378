// The text-fit checker on small windows made to cut one text each, and on their twins that show it
// whole: each cut text is found with its kind, and nothing is found where the text shows.

#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "platform/statuslinebar.h"
#include "tests/textfit/textfitaudit.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString kLongText = QStringLiteral("Vornak KMR-6400-28 Management Module");
const QString kLongStatus =
    QStringLiteral("Get: No answer from the switch at 127.0.0.1:161 in time. Receive at 12:00:00.");

// Builds the window's content; `cut` chooses the size that cuts the text.
using Builder = std::function<void(QDialog& window, bool cut)>;

struct Case {
    const char* name;
    const char* kind;
    Builder build;
};

void FixedWindow(QDialog& window, int width, int height) {
    window.setFixedSize(width, height);
}

// A control in a window of 400 x 60, as wide as its size hint, or cut to the given width.
void PlaceControl(QDialog& window, QWidget* control, int cutWidth, bool cut) {
    control->setGeometry(5, 5, cut ? cutWidth : control->sizeHint().width(), control->sizeHint().height());
    FixedWindow(window, 400, 60);
}

const Case kCases[] = {
    {"label cut by its window", "label",
     [](QDialog& w, bool cut) {
         auto* label = new QLabel(kLongText, &w);
         label->move(65, 16);
         label->adjustSize();
         FixedWindow(w, cut ? 200 : label->width() + 80, 60);
     }},
    {"label narrower than its text", "label",
     [](QDialog& w, bool cut) { PlaceControl(w, new QLabel(kLongText, &w), 60, cut); }},
    {"label lower than its font", "label",
     [](QDialog& w, bool cut) {
         auto* label = new QLabel(QStringLiteral("Nway State"), &w);
         label->setGeometry(5, 5, 200, cut ? label->fontMetrics().height() / 2 : label->sizeHint().height());
         FixedWindow(w, 300, 60);
     }},
    {"button", "button",
     [](QDialog& w, bool cut) {
         PlaceControl(w, new QPushButton(QStringLiteral("Clear All Checked Ports"), &w), 60, cut);
     }},
    {"check box", "check box",
     [](QDialog& w, bool cut) {
         PlaceControl(w, new QCheckBox(QStringLiteral("Enable the 802.1X guest VLAN"), &w), 80, cut);
     }},
    {"radio button", "radio button",
     [](QDialog& w, bool cut) {
         PlaceControl(w, new QRadioButton(QStringLiteral("Shared VLAN learning"), &w), 60, cut);
     }},
    {"group title", "group title",
     [](QDialog& w, bool cut) {
         auto* group = new QGroupBox(QStringLiteral("Multicast Filtering Mode Settings"), &w);
         group->setGeometry(5, 5, cut ? 70 : group->minimumSizeHint().width(), 60);
         FixedWindow(w, 400, 80);
     }},
    {"tab that does not fit its bar", "tab",
     [](QDialog& w, bool cut) {
         auto* tabs = new QTabWidget(&w);
         tabs->setUsesScrollButtons(true);
         tabs->setElideMode(Qt::ElideNone);
         for (const char* caption : {"Port Settings", "Port Error Disabled", "Port Description"}) {
             tabs->addTab(new QWidget, QString::fromLatin1(caption));
         }
         tabs->setGeometry(0, 0, cut ? 150 : tabs->tabBar()->sizeHint().width() + 20, 80);
         FixedWindow(w, 500, 80);
     }},
    {"elided tab", "tab",
     [](QDialog& w, bool cut) {
         auto* tabs = new QTabWidget(&w);
         tabs->setElideMode(cut ? Qt::ElideRight : Qt::ElideNone);
         tabs->setUsesScrollButtons(!cut);
         for (const char* caption : {"Port Settings", "Port Error Disabled", "Port Description"}) {
             tabs->addTab(new QWidget, QString::fromLatin1(caption));
         }
         tabs->setGeometry(0, 0, cut ? 180 : tabs->tabBar()->sizeHint().width() + 20, 80);
         FixedWindow(w, 500, 80);
     }},
    {"combo box", "combo box",
     [](QDialog& w, bool cut) {
         auto* combo = new QComboBox(&w);
         combo->addItems({QStringLiteral("enabled"), QStringLiteral("notInService-destroyPending")});
         combo->setGeometry(5, 5, cut ? 121 : combo->sizeHint().width(), combo->sizeHint().height());
         FixedWindow(w, 400, 60);
     }},
    {"column caption", "column caption",
     [](QDialog& w, bool cut) {
         auto* model = new QStandardItemModel(0, 2, &w);
         model->setHorizontalHeaderLabels({QStringLiteral("Port"), QStringLiteral("Administrative Key")});
         auto* view = new QTreeView(&w);
         view->setModel(model);
         view->header()->setStretchLastSection(false);
         view->header()->resizeSection(1, cut ? 40 : view->header()->sectionSizeHint(1));
         view->setGeometry(0, 0, 400, 100);
         FixedWindow(w, 400, 100);
     }},
    {"status line", "status line",
     [](QDialog& w, bool cut) {
         auto* bar = new QStatusBar(&w);
         bar->setGeometry(0, 0, cut ? 150 : 500, 22);
         bar->showMessage(QStringLiteral("Get: Ok! Request:. Receive at 12:00:00."));
         FixedWindow(w, 500, 40);
     }},
    {"status panel that wraps, lower than its lines", "status line",
     [](QDialog& w, bool cut) {
         auto* bar = new QStatusBar(&w);
         auto* panel = new QLabel(kLongStatus, bar);
         panel->setWordWrap(true);
         bar->addWidget(panel, 1);
         bar->setGeometry(0, 0, 200, cut ? 22 : 120);
         FixedWindow(w, 200, 120);
     }},
    {"message of a bar that wraps it, lower than its lines", "status line",
     [](QDialog& w, bool cut) {
         auto* bar = new StatusLineBar(&w);
         bar->showMessage(kLongStatus);
         bar->setGeometry(0, 0, 200, cut ? 22 : 120);
         FixedWindow(w, 200, 120);
     }},
    {"port selector with a scroll bar", "port selector",
     [](QDialog& w, bool cut) {
         auto* layout = new QVBoxLayout(&w);
         auto* sheet = new QWidget(&w);
         layout->addWidget(sheet);
         auto* selector = new TStackingPortUitForm(sheet);
         EmbedPortSelector(selector, sheet);
         for (QCheckBox* box : selector->PortBoxes) {
             box->show();
         }
         // Narrower than one column of ports: the grid must scroll sideways.
         FixedWindow(w, cut ? 50 : 300, 400);
     }},
    {"edit narrower than its value", "edit",
     [](QDialog& w, bool cut) {
         auto* edit = new QLineEdit(QStringLiteral("65535"), &w);
         edit->setGeometry(5, 5, cut ? 28 : edit->sizeHint().width(), edit->sizeHint().height());
         FixedWindow(w, 400, 60);
     }},
    {"list cell elided beside free width", "list cell",
     [](QDialog& w, bool cut) {
         auto* list = new ReportListView(&w);
         list->SetColumns({{QStringLiteral("Hop")}, {QStringLiteral("Metric")}});
         list->AddItem({QStringLiteral("10.90.90.254"), QStringLiteral("1")});
         list->Model()->Flush();
         if (cut) {
             list->setColumnWidth(0, list->header()->sectionSizeHint(0));
         }
         list->setGeometry(0, 0, 400, 150);
         FixedWindow(w, 400, 150);
     }},
    {"list cell elided in a full list, within the bound", "list cell",
     [](QDialog& w, bool cut) {
         auto* list = new ReportListView(&w);
         list->SetColumns({{QStringLiteral("Hop")}, {QStringLiteral("Description")}});
         list->AddItem({QStringLiteral("10.90.90.254"), QStringLiteral("uplink to the core")});
         list->Model()->Flush();
         list->setColumnWidth(0, cut ? list->header()->sectionSizeHint(0) : 1000);
         list->setGeometry(0, 0, 200, 150);
         FixedWindow(w, 200, 150);
     }},
    {"window beyond its screen", "screen",
     [](QDialog& w, bool cut) {
         FixedWindow(w, 200, 100);
         const QRect area = w.screen()->availableGeometry();
         w.move(area.left() + 10, cut ? area.top() - 50 : area.top() + 10);
     }},
    {"list cell beyond the bound, the list full", nullptr,
     [](QDialog& w, bool) {
         auto* list = new ReportListView(&w);
         list->SetColumns({{QStringLiteral("Name")}, {QStringLiteral("Status")}});
         list->AddItem({QString(200, u'x'), QStringLiteral("active")});
         list->Model()->Flush();
         list->setGeometry(0, 0, 200, 150);
         FixedWindow(w, 200, 150);
     }},
    {"label in a scrolled area, beyond its viewport", nullptr,
     [](QDialog& w, bool) {
         auto* area = new QScrollArea(&w);
         auto* content = new QWidget;
         auto* label = new QLabel(kLongText, content);
         label->move(250, 10);
         label->adjustSize();
         content->resize(label->geometry().right() + 10, 50);
         area->setWidget(content);
         area->setGeometry(0, 0, 200, 80);
         FixedWindow(w, 200, 80);
     }},
};

std::vector<TextFitFinding> AuditBuilt(const Case& c, bool cut) {
    QDialog window;
    c.build(window, cut);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(0);
    return AuditTextFit(&window);
}

std::string Describe(const std::vector<TextFitFinding>& findings) {
    std::string text;
    for (const TextFitFinding& finding : findings) {
        text += "\n  " + DescribeFinding(finding);
    }
    return text;
}

} // namespace

TEST(TextFitAudit, FindsEachCutTextByItsKindAndNothingWhereTheTextShows) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<TextFitFinding> cut = AuditBuilt(c, true);
        if (c.kind == nullptr) {
            EXPECT_TRUE(cut.empty()) << Describe(cut);
            continue;
        }
        ASSERT_FALSE(cut.empty());
        for (const TextFitFinding& finding : cut) {
            EXPECT_EQ(finding.kind, c.kind) << Describe(cut);
            EXPECT_LT(finding.shown, finding.needed);
        }
        const std::vector<TextFitFinding> whole = AuditBuilt(c, false);
        EXPECT_TRUE(whole.empty()) << Describe(whole);
    }
}

TEST(TextFitAudit, NamesTheOffenderAndItsText) {
    QDialog window;
    window.setObjectName("AboutForm");
    auto* label = new QLabel(kLongText, &window);
    label->setObjectName("AboutLabel");
    label->move(65, 16);
    label->adjustSize();
    auto* unnamed = new QLabel(kLongText, &window);
    unnamed->move(65, 40);
    unnamed->adjustSize();
    window.setFixedSize(150, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<TextFitFinding> findings = AuditTextFit(&window);
    ASSERT_EQ(findings.size(), 2u) << Describe(findings);
    EXPECT_EQ(findings[0].object, "AboutLabel");
    EXPECT_EQ(findings[0].text, kLongText.toStdString());
    EXPECT_EQ(findings[0].shown, 150 - 65);
    EXPECT_EQ(findings[1].object, "AboutForm > QLabel");
    EXPECT_EQ(DescribeFinding(findings[0]).rfind("label AboutLabel \"Vornak", 0), 0u)
        << DescribeFinding(findings[0]);
}
