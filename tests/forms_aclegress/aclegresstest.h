#pragma once

#include "forms/aclegress/aclegressdialogs.h"
#include "snmp/mibvardef.h"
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

// The egress ACL and counter dialogs' tests: the shared dialog fixture with the library's dialogs.
class AclEgressDialogTest : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterAclEgressDialogs); }
};

using Sets = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

inline const std::string kAcl = "1.3.6.1.4.1.77413.12.";

inline void Choose(QComboBox* combo, const char* text) {
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(text)));
}

// "entry.column.index=value".
inline std::string Varbind(const std::string& entry, int column, const std::string& index,
                           const std::string& value) {
    return entry + "." + std::to_string(column) + "." + index + "=" + value;
}

inline bool Mentions(const std::vector<std::string>& varbinds, const std::string& prefix) {
    return std::any_of(varbinds.begin(), varbinds.end(),
                       [&](const std::string& each) { return each.rfind(prefix, 0) == 0; });
}

// Removes a row a test made, by its row status.
inline void Destroy(const std::string& entry, int statusColumn, const std::string& index) {
    RawSet({{entry + "." + std::to_string(statusColumn) + "." + index, VkSyntax::integer, "6"}});
}
