#include "tests/forms_l2/l2test.h"

#include "forms/l2/layer2dialogs.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "main/commandcatalogue.h"
#include "main/dialogregistry.h"
#include "main/mainmenu.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "tests/common/scriptedprompt.h"

#include <fstream>
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

bool WaitIdle(const FeatureRequest* request, int milliseconds) {
    return WaitUntil([&] { return request->Busy == 0; }, milliseconds);
}

void Press(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void TypeText(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

bool ClickRowOf(ReportListView* list, const QString& first) {
    list->Model()->Flush();
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (list->ItemText(row, 0) == first) {
            const QModelIndex index = list->model()->index(row, 0);
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            return true;
        }
    }
    return false;
}

void ClickEmptyPart(ReportListView* list) {
    const QRect area = list->viewport()->rect();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(area.center().x(), area.bottom() - 2));
}

void TickPorts(TStackingPortUitForm* selector, const std::vector<int>& ports) {
    QWidget* sheet = selector->parentWidget();
    for (QWidget* above = sheet; above != nullptr; above = above->parentWidget()) {
        if (auto* pages = qobject_cast<QTabWidget*>(above)) {
            pages->setCurrentWidget(sheet);
            break;
        }
    }
    selector->UncheckAll();
    for (int port : ports) {
        QCheckBox* box = selector->PortBoxes[static_cast<std::size_t>(port - 1)];
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
}

std::vector<int> TickedPorts(const TStackingPortUitForm* selector) {
    std::vector<int> ports;
    for (std::size_t k = 0; k < selector->PortBoxes.size(); ++k) {
        if (selector->PortBoxes[k]->isChecked()) {
            ports.push_back(static_cast<int>(k) + 1);
        }
    }
    return ports;
}

int ShownBoxes(const TStackingPortUitForm* selector) {
    int shown = 0;
    for (const QCheckBox* box : selector->PortBoxes) {
        shown += box->isHidden() ? 0 : 1;
    }
    return shown;
}

std::vector<std::vector<std::string>> SetsOf(const std::vector<SimSet>& sets) {
    std::vector<std::vector<std::string>> out;
    for (const SimSet& set : sets) {
        std::vector<std::string> varbinds;
        for (const SimVarbind& vb : set.varbinds) {
            varbinds.push_back(vb.oid + "=" + vb.value);
        }
        out.push_back(std::move(varbinds));
    }
    return out;
}

bool RawSet(const std::vector<RawVarbind>& varbinds) {
    std::vector<MibVarDef> defs;
    for (const RawVarbind& vb : varbinds) {
        defs.push_back({vb.oid.c_str(), "raw", vb.syntax, VkAccess::readwrite});
    }
    defs.push_back({});
    FeatureRequest request(nullptr, defs.data(), MVT_SV, 0);
    request.Asynchronous = 0;
    for (std::size_t i = 0; i < varbinds.size(); ++i) {
        request.VarList.Item(static_cast<int>(i)).value = varbinds[i].value;
    }
    return request.Set(false, false);
}

void L2DialogTest::SetUpTestSuite() {
    SwitchTest::SetUpTestSuite();
    RegisterLayer2Dialogs();
}

void L2DialogTest::SetUp() {
    SwitchTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    const std::string folder = dir_.path().toStdString() + "/";
    std::ofstream(folder + "registry.ini")
        << "[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\nPath=" << folder << "\n";
    std::ofstream(folder + "127.0.0.1.cfg")
        << "[Program Information]\nAgentPort=" << switch_.Port()
        << "\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
    setenv("KMR6400_REGISTRY", (folder + "registry.ini").c_str(), 1);
    ResetSessionContext();
    main_ =
        std::make_unique<TMainForm>(std::vector<std::string>{"/I127.0.0.1", "/Rpublic", "/Wprivate", "/v1"});
    main_->FormCreate();
    ASSERT_EQ(ModelName, std::string(kModel28Name));
    SetStacking("disabled");
}

void L2DialogTest::TearDown() {
    main_.reset();
    unsetenv("KMR6400_REGISTRY");
    ResetSessionContext();
    SwitchTest::TearDown();
}

void L2DialogTest::SetStacking(const char* mode) {
    StackingMode = mode;
    if (MainWindow.ST_StackMode) {
        MainWindow.ST_StackMode->setText(QString::fromLatin1(mode));
    }
}

void L2DialogTest::WithDialog(const char* handler, const std::function<void(QDialog*)>& steps) {
    const CommandRow* row = FindCommand(handler);
    ASSERT_NE(row, nullptr) << handler;
    const std::vector<QAction*> items = main_->Menu->HandlerActions(handler);
    ASSERT_FALSE(items.empty()) << handler;
    bool shown = false;
    // Gone when the command returns, so that it never acts on a later dialog.
    const auto watch = std::make_unique<QTimer>();
    watch->setInterval(5);
    QObject::connect(watch.get(), &QTimer::timeout, watch.get(), [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        watch->stop();
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(row->title) + QStringLiteral(": 127.0.0.1"));
        QPointer<QDialog> open(dialog);
        steps(dialog);
        for (int tries = 0; open && open->isVisible() && tries < 100; ++tries) {
            open->close();
            WaitUntil([&] { return !open || !open->isVisible(); }, 200);
        }
    });
    watch->start();
    if (items.front()->isVisible()) {
        ASSERT_TRUE(items.front()->isEnabled()) << handler << " is not wired";
        items.front()->trigger();
    } else {
        main_->RunCommand(handler);
    }
    EXPECT_TRUE(shown) << handler << " showed no dialog";
    const char* global = row->dialog.global;
    if (global != nullptr) {
        EXPECT_EQ(DialogGlobal(global), nullptr) << global;
    }
}
