#include "tests/forms_l2/l2test.h"

#include "forms/l2/layer2dialogs.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "main/commandcatalogue.h"
#include "main/dialogregistry.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "tests/common/scriptedprompt.h"

#include <memory>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

void WithDialog(const char* handler, const std::function<void(QDialog*)>& steps) {
    const CommandRow* row = FindCommand(handler);
    ASSERT_NE(row, nullptr) << handler;
    ASSERT_EQ(row->kind, CommandKind::FeatureDialog) << handler;
    const FeatureDialogFactory factory = FindFeatureDialog(row->dialog.className);
    ASSERT_NE(factory, nullptr) << row->dialog.className;
    std::unique_ptr<QDialog> dialog(factory(nullptr, row->dialog));
    ASSERT_NE(dialog, nullptr);
    dialog->setWindowTitle(QString::fromLatin1(row->title) + QStringLiteral(": ") +
                           QString::fromStdString(DeviceAddress));
    dialog->show();
    steps(dialog.get());
    // However the steps ended, the dialog goes the way a modal one does: closed (once its reads allow
    // it), then deleted.
    QPointer<QDialog> open(dialog.get());
    for (int tries = 0; open && open->isVisible() && tries < 100; ++tries) {
        open->close();
        WaitUntil([&] { return !open || !open->isVisible(); }, 200);
    }
    dialog.reset();
}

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
    ResetSessionContext();
    DeviceAddress = "127.0.0.1";
    ModelName = std::string(kModel28Name);
    StackingMode = "disabled";
}

void L2DialogTest::TearDown() {
    SwitchTest::TearDown();
    ResetSessionContext();
}
