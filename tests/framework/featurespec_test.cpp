// What a description decides beyond the kit's defaults: a dialog that keeps its designed size on any
// screen, its name, a field's caption (the dictionary's label unless it gives its own); and about the editing
// of a table's rows, a click beside the rows that keeps the editor, the dialog's own way of emptying it, a
// step after every change of mode, and the buttons of a table of fixed rows that follow the selection.

#include "framework/featureform.h"
#include "mib/oid_bridging.h"
#include "mib/oid_multicast.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace Profile = McastFilterDescriptionTable1;
namespace Port = QBridgePortNumber;

// A table whose editor a click beside the rows leaves as it is, emptied by the dialog's own step, which
// presets the description; every change of mode is recorded.
class TKeptEditorForm : public TFeatureForm {
public:
    explicit TKeptEditorForm(QWidget* owner)
        : TFeatureForm(owner, {.Name = "KeptEditorForm", .Width = 500, .Height = 400}) {
        Profiles = AddRequest(
            {.Array = &Profile::Array,
             .Kind = MVT_UMV,
             .Fields = {{"Index", "IndexEdit", Profile::Index, FieldKind::Edit, "%i{n1x100}"},
                        {"Description", "DescriptionEdit", Profile::Description}},
             .List = "ProfileList",
             .Rows = {.ClickBesideClears = false,
                      .ClearEditor =
                          [this] {
                              Profiles->ClearFields();
                              Profiles->ControlAs<QLineEdit>(Profile::Description)->setText("preset");
                          },
                      .AfterModeChange = [this](bool rowSelected) { Modes.push_back(rowSelected); }},
             .Buttons = {RefreshButton("RefreshBtn"),
                         {.Name = "SetBtn", .Caption = "Set", .Mode = ButtonMode::RowMode}}});
    }

    FeatureRequest* Profiles = nullptr;
    std::vector<bool> Modes;
};

// The ports' VLAN settings, rows the switch made, with a Set button that needs a selected row.
class TFixedRowsForm : public TFeatureForm {
public:
    explicit TFixedRowsForm(QWidget* owner)
        : TFeatureForm(owner, {.Name = "FixedRowsForm", .Width = 500, .Height = 300}) {
        Ports = AddRequest(
            {.Array = &Port::Array,
             .Kind = MVT_FMV,
             .IndexCount = 1,
             .Fields = {{"Port VLAN ID", "PvidEdit", Port::PortVlanId, FieldKind::Edit, "%i{}"}},
             .List = "PortList",
             .Rows = {.Fixed = true,
                      .AfterModeChange = [this](bool rowSelected) { Modes.push_back(rowSelected); }},
             .Buttons = {{.Name = "SetBtn", .Caption = "Set", .Mode = ButtonMode::RowMode}}});
    }

    FeatureRequest* Ports = nullptr;
    std::vector<bool> Modes;
};

// A table whose fields leave their captions to the dictionary, give their own, or have no variable.
class TCaptionsForm : public TFeatureForm {
public:
    explicit TCaptionsForm(QWidget* owner) : TFeatureForm(owner, {.Name = "CaptionsForm"}) {
        AddRequest({.Array = &Profile::Array,
                    .Kind = MVT_UMV,
                    .Fields = {{.Name = "IndexEdit", .Var = Profile::Index, .Rule = "%i{n1x100}"},
                               {"Text", "DescriptionEdit", Profile::Description},
                               {.Name = "NoteLabel", .Kind = FieldKind::Label}}});
    }
};

// A dialog of no table, at its designed size or scaled.
class TSizedForm : public TFeatureForm {
public:
    TSizedForm(QWidget* owner, bool scaled)
        : TFeatureForm(owner, {.Name = "SizedForm", .Width = 400, .Height = 300, .Scaled = scaled}) {}
};

// A dialog that leaves its name out of its description.
class TNamedByClassForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TNamedByClassForm(QWidget* owner) : TFeatureForm(owner, {.Width = 300, .Height = 200}) {}
};

TEST(FeatureFormName, ADialogThatGivesNoNameIsNamedAfterItsClassWithoutTheT) {
    TNamedByClassForm unnamed(nullptr);
    TSizedForm named(nullptr, true);
    unnamed.show();
    named.show();
    EXPECT_EQ(unnamed.objectName(), QStringLiteral("NamedByClassForm"));
    EXPECT_EQ(named.objectName(), QStringLiteral("SizedForm")) << "a name the description gives stays";
}

TEST(FeatureFormSize, ScaledUnlessTheDescriptionKeepsTheDesignedSize) {
    UiScale = 1.25;
    const TSizedForm scaled(nullptr, true);
    const TSizedForm designed(nullptr, false);
    UiScale = 1.0;
    EXPECT_EQ(scaled.size(), QSize(500, 375));
    EXPECT_EQ(designed.size(), QSize(400, 300));
}

class RowEditSpec : public DialogTest {
protected:
    template <typename Form>
    static std::unique_ptr<Form> Shown() {
        auto form = std::make_unique<Form>(nullptr);
        form->show();
        EXPECT_TRUE(WaitUntil([&] { return form->FirstReadsStarted(); }));
        return form;
    }
};

TEST_F(RowEditSpec, AClickBesideTheRowsKeepsTheEditorWhereTheDialogSaysSo) {
    std::unique_ptr<TKeptEditorForm> form = Shown<TKeptEditorForm>();
    ASSERT_TRUE(WaitIdle(form->Profiles));
    auto* list = form->Find<ReportListView>("ProfileList");
    auto* index = form->Find<QLineEdit>("IndexEdit");
    auto* description = form->Find<QLineEdit>("DescriptionEdit");
    auto* set = form->Find<QPushButton>("SetBtn");
    EXPECT_TRUE(form->Modes.empty()) << "the mode a table starts in is the dialog's to set";

    ASSERT_TRUE(ClickRowOf(list, "2"));
    const QString shown = description->text();
    EXPECT_NE(shown, "preset");
    EXPECT_TRUE(set->isEnabled());
    EXPECT_FALSE(index->isEnabled());
    EXPECT_EQ(form->Modes.back(), true);

    ClickEmptyPart(list);
    EXPECT_LT(list->SelectedRow(), 0);
    EXPECT_FALSE(set->isEnabled());
    EXPECT_TRUE(index->isEnabled());
    EXPECT_EQ(index->text(), "2");
    EXPECT_EQ(description->text(), shown);
    EXPECT_EQ(form->Modes.back(), false);

    // Refresh empties the editor, the dialog's way.
    Click(form->Find<QPushButton>("RefreshBtn"));
    ASSERT_TRUE(WaitIdle(form->Profiles));
    EXPECT_TRUE(index->text().isEmpty());
    EXPECT_EQ(description->text(), "preset");
}

TEST_F(RowEditSpec, AFieldWithoutCaptionShowsItsVariablesLabel) {
    TCaptionsForm form(nullptr);
    const auto captionOf = [&form](const char* name) {
        const auto* label =
            qobject_cast<const QLabel*>(form.FormRows()->labelForField(form.Find<QWidget>(name)));
        return label != nullptr ? label->text() : QStringLiteral("(no label)");
    };
    EXPECT_EQ(captionOf("IndexEdit").toStdString(), Profile::Array.defs[Profile::Index].label);
    EXPECT_EQ(captionOf("DescriptionEdit"), QStringLiteral("Text")) << "a caption of its own stays";
    EXPECT_EQ(captionOf("NoteLabel"), QStringLiteral("(no label)"))
        << "neither caption nor variable: it spans its row";
}

TEST_F(RowEditSpec, TheButtonsOfFixedRowsFollowTheSelection) {
    std::unique_ptr<TFixedRowsForm> form = Shown<TFixedRowsForm>();
    auto* set = form->Find<QPushButton>("SetBtn");
    EXPECT_FALSE(set->isEnabled());
    ASSERT_TRUE(WaitIdle(form->Ports));
    auto* list = form->Find<ReportListView>("PortList");
    ASSERT_TRUE(ClickRowOf(list, "3"));
    EXPECT_TRUE(set->isEnabled());
    EXPECT_EQ(form->Modes.back(), true);
    list->SelectRow(-1);
    EXPECT_FALSE(set->isEnabled());
    EXPECT_EQ(form->Modes.back(), false);
    // A read empties the list: the selection goes with it.
    ASSERT_TRUE(ClickRowOf(list, "3"));
    form->Refresh();
    EXPECT_FALSE(set->isEnabled());
    ASSERT_TRUE(WaitIdle(form->Ports));
}

} // namespace

#include "featurespec_test.moc"
