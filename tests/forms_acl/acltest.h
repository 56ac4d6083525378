#pragma once

#include "forms/acl/acldialogs.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/rulechecks.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <algorithm>
#include <string>
#include <vector>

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
