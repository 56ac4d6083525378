#include "tests/forms_security/securitytest.h"

#include <QComboBox>

std::string TextIndex(const std::string& text) {
    std::string suffix = std::to_string(text.size());
    for (unsigned char c : text) {
        suffix += "." + std::to_string(c);
    }
    return suffix;
}

std::string ColumnOid(const std::string& entry, int column, const std::string& suffix) {
    return entry + "." + std::to_string(column) + "." + suffix;
}

void Choose(QComboBox* combo, const QString& caption) {
    const int index = combo->findText(caption);
    ASSERT_GE(index, 0) << caption.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
