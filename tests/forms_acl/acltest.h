#pragma once

#include "forms/acl/acldialogs.h"
#include "framework/validationlist.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

// The ACL dialogs' tests: the shared dialog fixture with the ACL dialogs registered.
class AclDialogTest : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterAclDialogs); }
};

using Sets = std::vector<std::vector<std::string>>;

inline void Choose(QComboBox* combo, const char* text) {
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(text)));
}

// "oid.column.index=value" of an entry.
inline std::string Varbind(const std::string& entry, int column, const std::string& index,
                           const std::string& value) {
    return entry + "." + std::to_string(column) + "." + index + "=" + value;
}

// A check list case: the texts put into edits (ticking their boxes), and the prompts the list shows.
struct CheckCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> boxAndText;
    std::vector<std::string> prompts;
};

template <typename Form>
inline void RunChecks(Form& form, const std::vector<std::pair<const char*, const char*>>& required,
                      const std::vector<CheckCase>& cases) {
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The edit a failed check focused is left empty, so that leaving it breaks no input rule.
        if (auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            focused->clear();
            focused->clearFocus();
        }
        form.ClearChecksClick();
        for (const auto& [edit, text] : required) {
            form.template Find<QLineEdit>(edit)->setText(QString::fromLatin1(text));
        }
        TickPorts(form.PortSelector, {1});
        for (const auto& [box, text] : c.boxAndText) {
            auto* tick = form.template Find<QCheckBox>(box);
            tick->setChecked(true);
            auto* edit = qobject_cast<QLineEdit*>(form.GovernedControls[static_cast<std::size_t>(
                std::find(form.GoverningBoxes.begin(), form.GoverningBoxes.end(), tick) -
                form.GoverningBoxes.begin())]);
            ASSERT_NE(edit, nullptr) << box;
            edit->setText(QString::fromLatin1(text));
        }
        TakePromptTexts();
        EXPECT_EQ(PassValidation(form.Validation, &form), c.prompts.empty());
        EXPECT_EQ(TakePromptTexts(), c.prompts);
    }
}
